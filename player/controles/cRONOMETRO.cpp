#include "player/controles/cRONOMETRO.h"

#include "player/controles/Relojes.h"

#include <QEvent>
#include <QPainter>
#include <QResizeEvent>

namespace {
constexpr int kTwips = Estado_Cronometro::kTwipsPorPixel;
constexpr int kAltoPx = Estado_Cronometro::kAltoTwips / kTwips;
// Top row of each 3-pixel line, centred on its twip position.
constexpr int kArribaTotal = Estado_Cronometro::kLineaTotalTwips / kTwips - Estado_Cronometro::kGrosorLineaPx / 2;
constexpr int kArribaParcial = Estado_Cronometro::kLineaParcialTwips / kTwips - Estado_Cronometro::kGrosorLineaPx / 2;
} // namespace

cRONOMETRO::cRONOMETRO(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cRONOMETRO"));
    setAccessibleName(QStringLiteral("Tiempo restante"));
    setFixedHeight(kAltoPx);
    setAttribute(Qt::WA_OpaquePaintEvent);

    conectarRelojes(this, estado_, relojes_);
    connect(&estado_, &Estado_Cronometro::redibujado, this, qOverload<>(&QWidget::update));
    connect(&estado_, &Estado_Cronometro::Ring, this, &cRONOMETRO::Ring);
    connect(&estado_, &Estado_Cronometro::RingTOTAL, this, &cRONOMETRO::RingTOTAL);

    if (parent) parent->installEventFilter(this);
    acoplar();
}

QSize cRONOMETRO::sizeHint() const { return {800, kAltoPx}; }

// Docked to the top edge: as wide as the window, whatever the window does.
void cRONOMETRO::acoplar()
{
    if (QWidget* p = parentWidget()) setGeometry(0, 0, p->width(), kAltoPx);
    // A hidden widget gets its resize event only when shown; the state needs it now.
    seguirAncho();
}

// Qt also sends resize events that keep the size (on first show); only a new width is
// a resize for the bar, which would otherwise lose its overtime count.
void cRONOMETRO::seguirAncho()
{
    const double ancho = double(width()) * kTwips;
    if (ancho != estado_.Ancho_Twips()) estado_.Redimensionar(ancho);
}

bool cRONOMETRO::eventFilter(QObject* objeto, QEvent* event)
{
    if (objeto == parentWidget() && event->type() == QEvent::Resize) acoplar();
    return QWidget::eventFilter(objeto, event);
}

void cRONOMETRO::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    seguirAncho();
}

void cRONOMETRO::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgb(Estado_Cronometro::kColorFondo));
    const auto pintar = [&](const Estado_Cronometro::Linea& l, int arriba) {
        const int largo = qRound(qBound(0.0, double(l.fin) / kTwips, double(width())));
        if (!l.visible || largo <= 0) return;
        p.fillRect(QRect(0, arriba, largo, Estado_Cronometro::kGrosorLineaPx), QColor::fromRgb(l.color));
    };
    pintar(estado_.Linea_Total(), kArribaTotal);
    pintar(estado_.Linea_Parcial(), kArribaParcial);
}
