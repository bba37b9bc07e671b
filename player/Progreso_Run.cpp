/*
 * Draws the progress box and moves its bar by shifting a full-width child widget sideways, so the
 * box's own edge clips the part not reached yet. The caller drives it through mostrar(), which
 * shows or hides the box, places the bar and paints at once.
 */
#include "player/Progreso_Run.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace {
class Barra : public QWidget
{
public:
    using QWidget::QWidget;
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient g(0, 0, width(), 0);
        g.setColorAt(0, QColor(0x2b, 0x7b, 0xd0));
        g.setColorAt(1, QColor(0x5f, 0xb4, 0xf0));
        p.fillRect(rect(), g);
    }
};
} // namespace

Progreso_Run::Progreso_Run(QWidget* padre) : QWidget(padre)
{
    setObjectName(QStringLiteral("Progreso"));
    setAccessibleName(QStringLiteral("Progreso"));
    setFixedSize(kAncho, kAlto);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xf4, 0xf6, 0xfa));
    setPalette(pal);
    barra_ = new Barra(this);
    barra_->setObjectName(QStringLiteral("Picture_BARRA"));
    barra_->resize(kAncho - 2, kAlto - kArribaBarra - 1);
    QFont f(QStringLiteral("Arial"), 12);
    // The shadow is created before the text, so the text is stacked above it; the shadow sits one
    // pixel to the right and down.
    sombra_ = new QLabel(this);
    sombra_->setObjectName(QStringLiteral("Label9"));
    texto_ = new QLabel(this);
    texto_->setObjectName(QStringLiteral("Label8"));
    for (QLabel* l : {sombra_, texto_}) {
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
    }
    sombra_->setStyleSheet(QStringLiteral("color: #808080;"));
    texto_->setStyleSheet(QStringLiteral("color: #0b2a6b;"));
    sombra_->setGeometry(1, 1, kAncho, 20);
    texto_->setGeometry(0, 0, kAncho, 20);
    hide();
}

int Progreso_Run::izquierdaBarra(int anchoInterior, int porcentaje)
{
    // With an inner width of 424 and 25 percent, r is 75 and the result -318, leaving 106 pixels
    // in view. At 0 the bar lies wholly outside; at 100 the offset is 0.
    const int r = 100 - qBound(0, porcentaje, 100);
    return -(anchoInterior * r / 100);
}

void Progreso_Run::mostrar(bool visible, int porcentaje, const QString& texto)
{
    const int interior = width() - 2;
    // Position and caption are taken only when the box comes out of hiding; a different text
    // passed while it is shown has no effect.
    if (visible && isHidden()) {
        if (parentWidget())
            move((parentWidget()->width() - kAncho) / 2, (parentWidget()->height() - kAlto) / 2);
        sombra_->setText(texto);
        texto_->setText(texto);
    }
    if (visible != isVisible()) setVisible(visible);
    if (isVisible()) {
        barra_->move(1 + izquierdaBarra(interior, porcentaje), kArribaBarra);
        barra_->repaint();
        repaint();
    }
}
