#pragma once
// The pieces of the designers' surfaces: a theme picture the author drags with the
// mouse or moves with the arrow keys (Shift: ten pixels at a time), and a green edge
// line that does the same along one axis. Neither holds a rule: each asks its window
// where the wanted place is allowed and goes there.

#include "ui/Imagen_Pulsable.h"

#include <QSlider>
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

// An edge line: its value is its place on the surface (x for a vertical line, y for a
// horizontal one), so assistive technology reads and sets it as a slider's value.
class Linea_Borde : public QSlider
{
public:
    // `vertical`: the line runs top to bottom and moves left and right.
    Linea_Borde(QWidget* padre, const QString& nombre, bool vertical);

    bool vertical() const { return vertical_; }

protected:
    void paintEvent(QPaintEvent* ev) override;
    void mousePressEvent(QMouseEvent* ev) override;
    void mouseMoveEvent(QMouseEvent* ev) override;
    void mouseReleaseEvent(QMouseEvent* ev) override;
    void keyPressEvent(QKeyEvent* ev) override;

private:
    void llevar(QPointF punteroEnPantalla);
    bool vertical_;
};

// A designer's surface: a theme picture drawn at its own size from the top left
// corner, as the player draws it, and the dotted red frame around the selected object.
class Superficie_Diseno : public QWidget
{
public:
    Superficie_Diseno(QWidget* padre, const QString& nombre);
    void ponerImagen(const QPixmap& p);
    // The frame; an empty rectangle draws none.
    void ponerMarco(const QRect& r);
    QRect marco() const { return marco_; }

protected:
    void paintEvent(QPaintEvent* ev) override;

private:
    QPixmap imagen_;
    QRect marco_;
};

// The cross-hatched cover of an object that is in its invisible mode: it shows that
// the object will not be seen, and lets the pointer through to drag it.
class Tapa_Invisible : public QLabel
{
public:
    Tapa_Invisible(QWidget* padre, const QString& nombre);

protected:
    void paintEvent(QPaintEvent* ev) override;
};

// Arrow keys move by one pixel, with Shift by this many.
inline constexpr int kPasoLargo = 10;
