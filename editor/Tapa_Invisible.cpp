/*
 * Paints a translucent white veil, a black diagonal cross hatch and an outline in place of the
 * label's own drawing, ignoring the mouse.
 */
#include "editor/Tapa_Invisible.h"

#include <QPainter>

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
    // Without shrinking by one pixel, the right and bottom edges would fall outside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
