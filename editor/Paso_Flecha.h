#pragma once
// How far an arrow key moves a designer's piece: one pixel, with Shift kPasoLargo.

#include <QPoint>

class QKeyEvent;

// Arrow keys move by one pixel, with Shift by this many.
inline constexpr int kPasoLargo = 10;

// The step an arrow key asks for, or nothing for another key.
QPoint Paso_Flecha(const QKeyEvent* ev);
