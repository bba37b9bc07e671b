#pragma once
// The busy pointer while a command works, restored however the command ends.

#include <QApplication>

struct Cursor_Ocupado
{
    Cursor_Ocupado() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Cursor_Ocupado() { QApplication::restoreOverrideCursor(); }
    Cursor_Ocupado(const Cursor_Ocupado&) = delete;
    Cursor_Ocupado& operator=(const Cursor_Ocupado&) = delete;
};
