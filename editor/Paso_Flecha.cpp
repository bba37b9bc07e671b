/*
 * Turns an arrow key into a signed pixel step; another key gives a null point, which
 * keyPressEvent() hands on.
 */
#include "editor/Paso_Flecha.h"

#include <QKeyEvent>

QPoint Paso_Flecha(const QKeyEvent* ev)
{
    const int n = ev->modifiers() & Qt::ShiftModifier ? kPasoLargo : 1;
    switch (ev->key()) {
    case Qt::Key_Left: return QPoint(-n, 0);
    case Qt::Key_Right: return QPoint(n, 0);
    case Qt::Key_Up: return QPoint(0, -n);
    case Qt::Key_Down: return QPoint(0, n);
    default: return {};
    }
}
