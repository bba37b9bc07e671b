#include "editor/Objeto_Arrastrable.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
// The step an arrow key asks for, or nothing for another key.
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
} // namespace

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

Superficie_Diseno::Superficie_Diseno(QWidget* padre, const QString& nombre) : QWidget(padre)
{
    setObjectName(nombre);
}

void Superficie_Diseno::ponerImagen(const QPixmap& p)
{
    imagen_ = p;
    update();
}

void Superficie_Diseno::ponerMarco(const QRect& r)
{
    marco_ = r;
    update();
}

void Superficie_Diseno::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    p.drawPixmap(0, 0, imagen_);
    if (marco_.isEmpty()) return;
    QPen pen(Qt::red, 1, Qt::DotLine);
    p.setPen(pen);
    p.drawRect(marco_.adjusted(0, 0, -1, -1));
}

Tapa_Invisible::Tapa_Invisible(QWidget* padre, const QString& nombre) : QLabel(padre)
{
    setObjectName(nombre);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Tapa_Invisible::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(255, 255, 255, 110));
    p.fillRect(rect(), QBrush(Qt::black, Qt::DiagCrossPattern));
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
