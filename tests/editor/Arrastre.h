#pragma once
// A drag as the mouse makes it: a press, one move with the left button held and a
// release, at points in `w`'s own coordinates.

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

inline void Arrastrar(QWidget* w, QPoint desde, QPoint hasta)
{
    QMouseEvent pulsar(QEvent::MouseButtonPress, desde, w->mapToGlobal(desde), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(w, &pulsar);
    QMouseEvent mover(QEvent::MouseMove, hasta, w->mapToGlobal(hasta), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(w, &mover);
    QMouseEvent soltar(QEvent::MouseButtonRelease, hasta, w->mapToGlobal(hasta), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(w, &soltar);
}
