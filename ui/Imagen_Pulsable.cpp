#include "Imagen_Pulsable.h"

#include <QMouseEvent>

Imagen_Pulsable::Imagen_Pulsable(QWidget* padre, const QString& nombre) : QLabel(padre)
{
    setObjectName(nombre);
    setScaledContents(true);
    setCursor(Qt::PointingHandCursor);
    hide();
}

void Imagen_Pulsable::ponerImagen(const QPixmap& p) { setPixmap(p); }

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
    if (clic && activo && rect().contains(ev->position().toPoint()) && alPulsar) alPulsar();
}
