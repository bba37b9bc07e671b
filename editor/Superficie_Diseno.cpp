/*
 * Paints a pixmap and a dotted red frame over the button colour; each setter stores its value and
 * asks for a repaint.
 */
#include "editor/Superficie_Diseno.h"

#include <QPainter>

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
    // A one-pixel pen draws one pixel beyond the given size, so a 100 by 50 frame is passed as 99
    // by 49.
    p.drawRect(marco_.adjusted(0, 0, -1, -1));
}
