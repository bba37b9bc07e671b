/*
 * Keeps the strip's text and icon labels in step with logica_, which holds the state of the
 * notices. Mensaje() and tick() hand their input to the logic and then call sincronizar(), the one
 * place that copies its state into the labels. The logic's move callback also synchronizes, before
 * the host hears the new position, so the host moves a panel that already carries the current
 * notice.
 */
#include "player/aula/MIMSG.h"

#include "player/aula/Recursos_Aula.h"

#include <QAccessible>
#include <QLabel>
#include <QPainter>

namespace {

// The noted value is in blue, green, red order: &H00C0C0FF gives red 0xff, green 0xc0, blue 0xc0.
const QColor kFondo(0xff, 0xc0, 0xc0);  // &H00C0C0FF
const QColor kSombra(0x80, 0x80, 0xff); // &H00FF8080, the copy behind the text
const QColor kTexto(0x20, 0x20, 0x20);

// The notice's text. Its light blue copy one pixel right of and below it is painted
// here rather than kept as a second label, so a screen reader reads the text once.
class Texto_Aviso : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setFont(font());
        // Both passes share these flags, so the copy breaks its lines exactly where the text does.
        const int banderas = int(alignment()) | Qt::TextWordWrap;
        p.setPen(kSombra);
        p.drawText(rect().translated(1, 1), banderas, text());
        p.setPen(kTexto);
        p.drawText(rect(), banderas, text());
    }
};

} // namespace

MIMSG::MIMSG(QWidget* padre)
    : QWidget(padre),
      logica_(Logica_MIMSG::Servicios{
          [this](int y) {
              sincronizar();
              if (Mueve) Mueve(y);
          },
          [this](int n) {
              if (Sonido) Sonido(n);
          },
          {},
          {}})
{
    setObjectName(QStringLiteral("MIMSG1"));
    setAccessibleName(QStringLiteral("Panel de mensajes"));
    setFixedSize(kAncho, kAlto);
    // Qt no longer clears the background, so paintEvent() has to fill the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);

    for (int i = 0; i < Logica_MIMSG::kIconos; ++i) BRAFIC_[size_t(i)] = recursos_aula::Icono(i, QSize(kIcono, kIcono));

    auto* texto = new Texto_Aviso(QStringLiteral("-"), this);
    texto->setObjectName(QStringLiteral("Label2"));
    // Read by its text, the notice itself.
    texto->setAccessibleDescription(QStringLiteral("Mensaje"));
    texto->setTextFormat(Qt::PlainText); // a server's text is never markup
    texto->setWordWrap(true);
    texto->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(13.5);
    texto->setFont(f);
    Label2_ = texto;

    Image_ICO_ = new QLabel(this);
    Image_ICO_->setObjectName(QStringLiteral("Image_ICO"));
    Image_ICO_->setAccessibleName(QStringLiteral("Icono del mensaje"));
    colocarPartes();
    sincronizar();
}

void MIMSG::colocarPartes()
{
    // At the full 685 pixels the text spans 12 to 613 and the icon 625 to 673, which leaves 12
    // pixels between them and at the right edge.
    Label2_->setGeometry(12, 4, width() - kIcono - 36, kVisible - 8);
    Image_ICO_->setGeometry(width() - kIcono - 12, (kVisible - kIcono) / 2, kIcono, kIcono);
}

void MIMSG::ponerAncho(int ancho)
{
    ancho = qBound(kIcono + 120, ancho, kAncho);
    if (ancho == width()) return;
    setFixedSize(ancho, kAlto);
    colocarPartes();
}

void MIMSG::Mensaje(const QString& texto)
{
    logica_.Mensaje(texto);
    sincronizar();
}

void MIMSG::tick(qint64 ms)
{
    logica_.avanzar(ms);
    sincronizar();
}

QString MIMSG::textoMostrado() const { return static_cast<QLabel*>(Label2_)->text(); }

// isHidden() reads the label's own flag; isVisible() would also be false while the host is not
// shown.
bool MIMSG::iconoVisible() const { return !Image_ICO_->isHidden(); }

void MIMSG::sincronizar()
{
    auto* texto = static_cast<QLabel*>(Label2_);
    // Shown once a notice has been taken; "-" until the first.
    if (logica_.ocupado() && texto->text() != logica_.texto()) {
        texto->setText(logica_.texto());
        QAccessibleEvent cambio(texto, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&cambio);
    }
    if (logica_.ocupado() && iconoMostrado_ != logica_.icono()) {
        iconoMostrado_ = logica_.icono();
        // A number outside the table shows the nearest icon, while iconoMostrado_ keeps the number
        // as given.
        Image_ICO_->setPixmap(BRAFIC_[size_t(qBound(0, iconoMostrado_, Logica_MIMSG::kIconos - 1))]);
    }
    Image_ICO_->setVisible(iconoMostrado_ >= 0 && logica_.iconoVisible());
}

void MIMSG::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kFondo);
    p.setPen(QColor(0xc0, 0x80, 0x80));
    p.drawLine(0, 0, width(), 0);
}
