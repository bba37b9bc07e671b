/*
 * Gives the run's screens their shared window behaviour: fixed size, centring over the parent and
 * a painted background. The background setters only store what to show and ask for a repaint;
 * paintEvent then picks a valid colour first, the picture next and the palette's button colour
 * last. The focus guard and the two tab-order functions serve screens that hide and show controls
 * again.
 */
#include "player/pantallas/Pantalla_Run.h"

#include "core/formatos/Imagenes_Tema.h"
#include "core/rtf/Rtf.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

Foco_Conservado::Foco_Conservado(QWidget* ventana)
    : ventana_(ventana), control_(ventana->focusWidget()), teclado_(false)
{
    // A control that is not an Imagen_Pulsable restores with OtherFocusReason.
    if (const auto* b = qobject_cast<const Imagen_Pulsable*>(control_)) teclado_ = b->focoDeTeclado();
}

Foco_Conservado::~Foco_Conservado()
{
    // The remembered control may have ended up hidden or disabled; focus then stays where it is.
    if (!control_ || control_ == ventana_ || control_->isHidden() || !control_->isEnabled()) return;
    if (ventana_->focusWidget() == control_ && control_->hasFocus()) return;
    control_->setFocus(teclado_ ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

void Ordenar_Botones(std::vector<QWidget*>& orden, std::vector<QWidget*> botones)
{
    std::erase_if(botones, [](const QWidget* w) { return !w || w->isHidden(); });
    std::stable_sort(botones.begin(), botones.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair(a->x(), a->y()) < std::pair(b->x(), b->y());
    });
    orden.insert(orden.end(), botones.begin(), botones.end());
}

void Poner_Orden_Tabulacion(const std::vector<QWidget*>& orden)
{
    QWidget* anterior = nullptr;
    for (QWidget* w : orden) {
        if (!w || w->isHidden()) continue;
        if (anterior) QWidget::setTabOrder(anterior, w);
        // Only advances on shown widgets, so a hidden one is bridged: A, hidden B, C links A to C.
        anterior = w;
    }
}

Pantalla_Run::Pantalla_Run(Contexto_Pantalla& c, const QString& nombre, std::optional<Imagen_Tema> fondo)
    : QDialog(c.padre, Qt::FramelessWindowHint | Qt::Dialog), c_(c), e_(c.e)
{
    setObjectName(nombre);
    setWindowTitle(QStringLiteral("Quizarion Quizpilot"));
    setFixedSize(kAncho, kAlto);
    setModal(true);
    if (fondo) fondo_ = tema(*fondo);
}

QPixmap Pantalla_Run::tema(Imagen_Tema i) const
{
    const int slot = Ranura_Tema(i);
    // Gives a null pixmap, which paintEvent replaces with the button colour.
    if (slot < 0 || slot >= parte_paquete::kSlots) return {};
    return QPixmap::fromImage(Leer_Imagen_Tema(e_.Partes[size_t(slot)], i));
}

void Pantalla_Run::ponerFondo(const QPixmap& p)
{
    fondo_ = p;
    // Without this, a screen at an unchanged scale would keep drawing the previous picture. The
    // invalid colour lets the picture show again.
    escalado_ = QPixmap();
    color_ = QColor();
    update();
}

void Pantalla_Run::ponerColorFondo(const QColor& c)
{
    color_ = c;
    update();
}

void Pantalla_Run::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (color_.isValid()) p.fillRect(rect(), color_);
    else if (!fondo_.isNull()) {
        // Drawn at its own size, as a form picture is. Scaled screens get it scaled
        // smoothly, once: the screens repaint often while a question is set up.
        const qreal escala = devicePixelRatio();
        if (escala == 1.0) {
            p.drawPixmap(0, 0, fondo_);
        } else {
            if (escalado_.isNull() || escalado_.devicePixelRatio() != escala) {
                // At scale 1.5 an 800 x 600 picture becomes 1200 x 900 pixels; tagged with that
                // ratio, it still covers 800 x 600 units.
                escalado_ = fondo_.scaled((QSizeF(fondo_.size()) * escala).toSize(), Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation);
                escalado_.setDevicePixelRatio(escala);
            }
            p.drawPixmap(0, 0, escalado_);
        }
    }
    else p.fillRect(rect(), palette().color(QPalette::Button));
}

void Pantalla_Run::showEvent(QShowEvent* ev)
{
    if (parentWidget()) {
        const QRect r = parentWidget()->window()->geometry();
        move(r.center() - rect().center());
    }
    QDialog::showEvent(ev);
}
