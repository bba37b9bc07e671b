/*
 * Dragging and arrow keys both end in llevar(), which moves to wherever alArrastrar answers, or
 * nowhere without that callback. Presses and focus report through alTocar.
 */
#include "editor/Objeto_Arrastrable.h"

#include "editor/Paso_Flecha.h"

#include <QKeyEvent>
#include <QMouseEvent>

Objeto_Arrastrable::Objeto_Arrastrable(QWidget* padre, const QString& nombre) : Imagen_Pulsable(padre, nombre)
{
    setCursor(Qt::SizeAllCursor);
}

void Objeto_Arrastrable::llevar(const QPoint& deseado)
{
    if (alArrastrar) move(alArrastrar(deseado));
}

void Objeto_Arrastrable::mousePressEvent(QMouseEvent* ev)
{
    agarre_ = ev->position().toPoint();
    if (alTocar) alTocar();
    Imagen_Pulsable::mousePressEvent(ev);
}

void Objeto_Arrastrable::mouseMoveEvent(QMouseEvent* ev)
{
    // Held at x 10 inside an object at 100, with the pointer now at 15 inside it, the wanted x is
    // 100 + 15 - 10 = 105.
    if (ev->buttons() & Qt::LeftButton) llevar(pos() + ev->position().toPoint() - agarre_);
    else agarre_ = ev->position().toPoint();
}

void Objeto_Arrastrable::keyPressEvent(QKeyEvent* ev)
{
    const QPoint paso = Paso_Flecha(ev);
    if (paso.isNull()) return Imagen_Pulsable::keyPressEvent(ev);
    llevar(pos() + paso);
    ev->accept();
}

void Objeto_Arrastrable::focusInEvent(QFocusEvent* ev)
{
    if (alTocar) alTocar();
    Imagen_Pulsable::focusInEvent(ev);
}
