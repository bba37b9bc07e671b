#pragma once
// A theme picture of the introduction and confirmation designers that the author
// drags with the mouse or moves with the arrow keys (Shift: ten pixels at a time). It
// holds no rule: it asks its window where the wanted place is allowed and goes there.

#include "ui/Imagen_Pulsable.h"

#include <functional>

class Objeto_Arrastrable : public Imagen_Pulsable
{
public:
    Objeto_Arrastrable(QWidget* padre, const QString& nombre);

    // Gets the wanted top left corner (in the parent's coordinates), returns the
    // place taken; the object moves there.
    std::function<QPoint(const QPoint&)> alArrastrar;
    // A mouse button went down on it, or it got the keyboard focus.
    std::function<void()> alTocar;

protected:
    void mousePressEvent(QMouseEvent* ev) override;
    void mouseMoveEvent(QMouseEvent* ev) override;
    void keyPressEvent(QKeyEvent* ev) override;
    void focusInEvent(QFocusEvent* ev) override;

private:
    void llevar(const QPoint& deseado);
    QPoint agarre_; // where the pointer holds it, inside it
};
