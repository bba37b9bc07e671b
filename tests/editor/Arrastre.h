#pragma once
// A drag as the mouse makes it: a press, one move with the left button held and a
// release, at points in `w`'s own coordinates.

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

inline void Arrastrar(QWidget* w, QPoint desde, QPoint hasta)
{
    QMouseEvent pulsar(QEvent::MouseButtonPress, desde, w->mapToGlobal(desde), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(w, &pulsar);
    QMouseEvent mover(QEvent::MouseMove, hasta, w->mapToGlobal(hasta), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(w, &mover);
    QMouseEvent soltar(QEvent::MouseButtonRelease, hasta, w->mapToGlobal(hasta), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(w, &soltar);
}

// The same through the shown window `ventana`, at points in its coordinates: the press
// goes to whichever widget is under the pointer there, as a real mouse's does, so what
// covers an element decides whether the element gets it.
inline void Arrastrar_En_Ventana(QWidget* ventana, QPoint desde, QPoint hasta, Qt::MouseButton b = Qt::LeftButton)
{
    QWindow* w = ventana->windowHandle();
    QTest::mousePress(w, b, {}, desde);
    QTest::mouseMove(w, hasta);
    QTest::mouseRelease(w, b, {}, hasta);
}
