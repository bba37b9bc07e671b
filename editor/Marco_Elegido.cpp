/*
 * Draws a one-pixel frame, kept one pixel short on the right and bottom so both sides stay
 * visible.
 */
#include "editor/Marco_Elegido.h"

#include <QPainter>

Marco_Elegido::Marco_Elegido(QWidget* padre) : QWidget(padre) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Marco_Elegido::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setPen(QPen(Qt::red, 1, Qt::DotLine));
    g.drawRect(rect().adjusted(0, 0, -1, -1));
}
