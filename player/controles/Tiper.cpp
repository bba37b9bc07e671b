/*
 * Wires the widget to its state: the timers tick the state, and the state's signals leave again as
 * the widget's own.
 */
#include "player/controles/Tiper.h"

#include "player/controles/Relojes.h"

#include <QPainter>

namespace {
constexpr int kTwipsPorPixel = 15;
}

Tiper::Tiper(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Tiper"));
    setFixedSize(kAnchoTwips / kTwipsPorPixel, kAltoTwips / kTwipsPorPixel);
    // Qt no longer clears the background, so paintEvent must fill the whole 40 by 20 pixel box.
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();

    conectarRelojes(this, estado_, relojes_);
    connect(&estado_, &Estado_Tiper::Tipe, this, &Tiper::Tipe);
    connect(&estado_, &Estado_Tiper::Fin, this, &Tiper::Fin);
}

void Tiper::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgb(kColorFondo));
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    QFont f = font();
    f.setPixelSize(11);
    p.setFont(f);
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Tiper"));
}
