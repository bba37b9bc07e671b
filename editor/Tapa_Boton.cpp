/*
 * Paints a translucent white veil, a grey diagonal hatch and an outline over the whole widget,
 * while mouse events pass through.
 */
#include "editor/Tapa_Boton.h"

#include <QPainter>

Tapa_Boton::Tapa_Boton(QWidget* padre) : QWidget(padre) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Tapa_Boton::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(255, 255, 255, 120));
    g.fillRect(rect(), QBrush(QColor(90, 90, 90), Qt::BDiagPattern));
    g.setPen(QColor(90, 90, 90));
    // The outline is drawn one pixel beyond its rectangle's size, so the rectangle shrinks by one
    // to stay visible.
    g.drawRect(rect().adjusted(0, 0, -1, -1));
}
