#pragma once
// A green edge line of the introduction designer, moved with the mouse or the arrow
// keys (Shift: ten pixels at a time) across itself.

#include <QSlider>

// Its value is its place on the surface (x for a vertical line, y for a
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
