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

void Imagen_Pulsable::mouseReleaseEvent(QMouseEvent* ev)
{
    if (ev->button() == Qt::LeftButton && activo && rect().contains(ev->position().toPoint()) && alPulsar) alPulsar();
}
