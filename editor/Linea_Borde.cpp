/*
 * Paints a draggable line and turns pointer and arrow-key moves into the slider's value, which
 * QSlider keeps within -1 to 801. A line that runs top to bottom is a horizontal slider, since its
 * value is an x.
 */
#include "editor/Linea_Borde.h"

#include "editor/Paso_Flecha.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

Linea_Borde::Linea_Borde(QWidget* padre, const QString& nombre, bool vertical)
    : QSlider(vertical ? Qt::Horizontal : Qt::Vertical, padre), vertical_(vertical)
{
    setObjectName(nombre);
    setRange(-1, 801);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(vertical ? Qt::SizeHorCursor : Qt::SizeVerCursor);
}

void Linea_Borde::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), hasFocus() ? QColor(0, 128, 0) : QColor(0, 255, 0));
}

void Linea_Borde::llevar(QPointF puntero)
{
    // Measured in the parent, because the line's own coordinates move along with it: x 3 inside a
    // line placed at x 100 gives the value 103.
    const QPoint enPadre = mapToParent(puntero.toPoint());
    setValue(vertical_ ? enPadre.x() : enPadre.y());
}

void Linea_Borde::mousePressEvent(QMouseEvent* ev)
{
    if (ev->button() == Qt::LeftButton) setSliderDown(true);
    ev->accept();
}

void Linea_Borde::mouseMoveEvent(QMouseEvent* ev)
{
    if (ev->buttons() & Qt::LeftButton) llevar(ev->position());
    ev->accept();
}

void Linea_Borde::mouseReleaseEvent(QMouseEvent* ev)
{
    setSliderDown(false);
    ev->accept();
}

void Linea_Borde::keyPressEvent(QKeyEvent* ev)
{
    // A line moves only across itself, in the direction the arrow points.
    const QPoint paso = Paso_Flecha(ev);
    const int d = vertical_ ? paso.x() : paso.y();
    if (d == 0) return QWidget::keyPressEvent(ev);
    setValue(value() + d);
    ev->accept();
}
