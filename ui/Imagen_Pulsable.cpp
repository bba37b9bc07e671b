#include "ui/Imagen_Pulsable.h"

#include "ui/Accesibilidad.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

Imagen_Pulsable::Imagen_Pulsable(QWidget* padre, const QString& nombre) : QLabel(padre)
{
    Instalar_Accesibilidad();
    setObjectName(nombre);
    setScaledContents(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    hide();
}

void Imagen_Pulsable::ponerImagen(const QPixmap& p) { setPixmap(p); }

void Imagen_Pulsable::ponerElegido(bool e)
{
    if (e == elegido_) return;
    elegido_ = e;
    QAccessible::State cambio;
    cambio.checked = true;
    QAccessibleStateChangeEvent ev(this, cambio);
    QAccessible::updateAccessibility(&ev);
}

void Imagen_Pulsable::pulsar()
{
    // Whatever pressed it, a mouse press still pending is not a second click.
    pulsado_ = false;
    espacio_ = false;
    if (activo && alPulsar) alPulsar();
}

void Imagen_Pulsable::mousePressEvent(QMouseEvent* ev)
{
    if (ev->button() == Qt::LeftButton) pulsado_ = true;
    QLabel::mousePressEvent(ev);
}

void Imagen_Pulsable::mouseDoubleClickEvent(QMouseEvent* ev)
{
    // Qt delivers the second press of a double click as this event (after or instead of
    // a plain press); its release must not click again.
    if (ev->button() == Qt::LeftButton) pulsado_ = false;
    ev->accept();
}

void Imagen_Pulsable::mouseReleaseEvent(QMouseEvent* ev)
{
    if (ev->button() != Qt::LeftButton) return;
    const bool clic = pulsado_;
    pulsado_ = false;
    if (clic && rect().contains(ev->position().toPoint())) pulsar();
}

void Imagen_Pulsable::keyPressEvent(QKeyEvent* ev)
{
    // As a push button: Space acts when released, Enter at once; a held key repeats nothing.
    const bool sinModificador = (ev->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (sinModificador && ev->key() == Qt::Key_Space) {
        if (!ev->isAutoRepeat()) espacio_ = true;
        ev->accept();
        return;
    }
    if (sinModificador && (ev->key() == Qt::Key_Return || ev->key() == Qt::Key_Enter)) {
        if (!ev->isAutoRepeat()) pulsar();
        ev->accept();
        return;
    }
    QLabel::keyPressEvent(ev); // other keys go on to the window
}

void Imagen_Pulsable::keyReleaseEvent(QKeyEvent* ev)
{
    if (ev->key() == Qt::Key_Space && !ev->isAutoRepeat()) {
        ev->accept();
        if (espacio_) pulsar();
        return;
    }
    QLabel::keyReleaseEvent(ev);
}

void Imagen_Pulsable::focusInEvent(QFocusEvent* ev)
{
    focoTeclado_ = ev->reason() == Qt::TabFocusReason || ev->reason() == Qt::BacktabFocusReason
                   || ev->reason() == Qt::ShortcutFocusReason;
    QLabel::focusInEvent(ev);
    update();
}

void Imagen_Pulsable::focusOutEvent(QFocusEvent* ev)
{
    focoTeclado_ = false;
    espacio_ = false;
    QLabel::focusOutEvent(ev);
    update();
}

QRect Imagen_Pulsable::parteVisible(const QRect& contenido) const
{
    const QWidget* padre = parentWidget();
    if (!padre || isWindow()) return contenido;
    return contenido.intersected(QRect(mapFromParent(QPoint(0, 0)), padre->size()));
}

void Imagen_Pulsable::pintarEscalada(QPainter& p)
{
    const QPixmap imagen = pixmap();
    const QRect contenido = contentsRect();
    const Clave_Escalado clave{imagen.cacheKey(), contenido, parteVisible(contenido), devicePixelRatio(), isEnabled()};
    if (clave.visible.isEmpty()) {
        escalada_ = QPixmap();
        clave_ = clave;
        return;
    }
    if (escalada_.isNull() || !(clave == clave_)) {
        const qreal dpr = clave.escala;
        QImage parte;
        if (clave.visible == contenido) {
            // All of it shows: scaled as a label scales its picture, so the look is the same.
            parte = imagen.toImage().scaled(contenido.size() * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        } else {
            // Only the part that shows is made: the picture is drawn scaled into it, and
            // the rest of the stretched picture is never computed.
            parte = QImage(clave.visible.size() * dpr, QImage::Format_ARGB32_Premultiplied);
            parte.fill(Qt::transparent);
            QPainter q(&parte);
            q.setRenderHint(QPainter::SmoothPixmapTransform);
            const QPointF origen = QPointF(contenido.topLeft() - clave.visible.topLeft()) * dpr;
            q.drawPixmap(QRectF(origen, QSizeF(contenido.size()) * dpr), imagen, QRectF(imagen.rect()));
        }
        escalada_ = QPixmap::fromImage(std::move(parte));
        escalada_.setDevicePixelRatio(dpr);
        if (!clave.habilitado) {
            QStyleOption opt;
            opt.initFrom(this);
            escalada_ = style()->generatedIconPixmap(QIcon::Disabled, escalada_, &opt);
        }
        clave_ = clave;
    }
    style()->drawItemPixmap(&p, clave.visible, int(alignment()), escalada_);
}

void Imagen_Pulsable::paintEvent(QPaintEvent* ev)
{
    if (hasScaledContents() && !pixmap().isNull()) {
        QPainter p(this);
        drawFrame(&p);
        pintarEscalada(p);
    } else {
        escalada_ = QPixmap();
        QLabel::paintEvent(ev);
    }
    if (!focoTeclado_ || !hasFocus()) return;
    // A ring that shows over light and dark pictures alike.
    QPainter p(this);
    const QRect r = rect().adjusted(1, 1, -2, -2);
    p.setPen(QPen(Qt::white, 3));
    p.drawRect(r);
    p.setPen(QPen(QColor(0x10, 0x3a, 0x8c), 2, Qt::DashLine));
    p.drawRect(r);
}
