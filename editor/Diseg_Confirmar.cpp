/*
 * Shows the confirmation picture with two buttons the author can select and drag, and hands the
 * result to Diseno_Confirmar. The constructor builds the widgets first, because the rules object
 * needs the measured sizes of the picture and both buttons. After that, a drag goes from the
 * button's callback to logica_, and the position it returns is what the widget, the frame and the
 * title show. Closing runs the storing rule once.
 */
#include "editor/Diseg_Confirmar.h"

#include "core/formatos/Imagenes_Tema.h"
#include "editor/Objeto_Arrastrable.h"
#include "editor/Superficie_Diseno.h"

using namespace diseno_intro;

namespace {
// A button whose picture is missing shows its caption at this size, as the player does.
constexpr QSize kBotonSustituto(140, 35);
// Without its picture the surface still leaves room to place the buttons.
constexpr QSize kFondoMinimo(320, 240);
} // namespace

Diseg_Confirmar::Diseg_Confirmar(Contexto_Editor& c, QWidget* padre)
    : QDialog(padre, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      c_(c)
{
    setObjectName(QStringLiteral("Diseg_Confirmar"));
    setWindowTitle(kTitulo);
    setAccessibleName(QStringLiteral("Diseño de la confirmación"));
    const Documento_Test& d = c_.documento;
    const auto imagen = [&d](Imagen_Tema i) {
        return QPixmap::fromImage(Leer_Imagen_Tema(d.Partes[size_t(Ranura_Tema(i))], i));
    };
    Comprobar_Graficos(d.Partes, {Imagen_Tema::Confirmar, Imagen_Tema::Confirmar_Sal, Imagen_Tema::Confirmar_Ret},
                       c_.avisos);

    const QPixmap fondo = imagen(Imagen_Tema::Confirmar);
    const QSize tamano = fondo.isNull() ? kFondoMinimo : fondo.size();
    Fondo_ = new Superficie_Diseno(this, QStringLiteral("Fondo"));
    Fondo_->setAccessibleName(QStringLiteral("Pantalla de confirmación"));
    Fondo_->setGeometry(QRect(QPoint(0, 0), tamano));
    Fondo_->ponerImagen(fondo);
    // The frame's caption is the window system's: the client area is the picture.
    setFixedSize(tamano);

    const struct
    {
        Imagen_Tema imagen;
        const char16_t* texto;
    } botones[] = {{Imagen_Tema::Confirmar_Sal, u"Salir"}, {Imagen_Tema::Confirmar_Ret, u"Regresar"}};
    // Both sizes are collected in the loop because Diseno_Confirmar takes them together when it is
    // built below.
    std::array<QSize, 2> tamanos;
    for (int n = 1; n <= 2; ++n) {
        const auto& b = botones[n - 1];
        auto* w = new Objeto_Arrastrable(Fondo_, QStringLiteral("BOTON_%1").arg(n));
        const QString texto = QString::fromUtf16(b.texto);
        w->setAccessibleName(QStringLiteral("Botón ") + texto);
        w->setToolTip(QStringLiteral("Arrastre el botón, o muévalo con las flechas"));
        const QPixmap p = imagen(b.imagen);
        if (p.isNull()) {
            w->setText(texto);
            w->setAlignment(Qt::AlignCenter);
            w->setFrameShape(QFrame::Box);
            w->resize(kBotonSustituto);
        } else {
            w->ponerImagen(p);
            w->resize(p.size());
        }
        tamanos[size_t(n - 1)] = w->size();
        // These callbacks use logica_, which is still null here; they are safe to install because
        // they run on input, after construction has finished.
        w->alTocar = [this, n] { Seleccionar(n); };
        w->alPulsar = [this, n] { Seleccionar(n); };
        w->alArrastrar = [this, n](const QPoint& deseado) {
            const QPoint q = logica_->Mover(n, deseado);
            Seleccionar(n); // the frame follows
            setWindowTitle(Titulo_Diseno(q));
            return q;
        };
        botones_[size_t(n - 1)] = w;
    }
    logica_ = std::make_unique<Diseno_Confirmar>(c_.documento, tamano, tamanos[0], tamanos[1]);
    // Positions come from the rules object, so the buttons can be placed only once it exists.
    // Numbers are 1 and 2; boton() subtracts one for the array.
    for (int n = 1; n <= 2; ++n) {
        boton(n)->move(logica_->boton(n).topLeft());
        boton(n)->show();
    }
    Seleccionar(1);
}

void Diseg_Confirmar::Seleccionar(int n)
{
    logica_->Seleccionar(n);
    Fondo_->ponerMarco(logica_->marcador());
}

void Diseg_Confirmar::reject()
{
    // The flag is set before Cerrar(), so a repeated reject() closes the dialog without storing
    // again.
    if (!cerrado_) {
        cerrado_ = true;
        logica_->Cerrar();
    }
    QDialog::reject();
}
