#include "pantallas/Intro.h"

#include "controles/cRONOMETRO.h"
#include "pantallas/Tema_Run.h"
#include "pantallas/Ventanas_Run.h"

namespace {
constexpr int kElementoTexto = 0;
constexpr int kElementoBoton = 3;
// The header records the size of theme picture k at element 100 + k.
constexpr int kElementoTamanoContinuar =
    parte_paquete::kElementoTamanoTema + parte_paquete::kContinuar - parte_paquete::kPrimerTema + 1;
} // namespace

Intro::Intro(Contexto_Pantalla& c) : Pantalla_Run(c, QStringLiteral("intro"), tema_run::kFondo)
{
    const Cabecera_Test& h = e_.cabecera;
    e_.ponerActividad(actividad::kIntroduccion);

    RTB_ = new Caja_Rtf(this, QStringLiteral("RTB"));
    RTB_->cargar(e_.partes[parte_paquete::kIntroduccion]);
    RTB_->ponerFondo(Color_VB(h.Intro_Color));
    RTB_->setGeometry(Rect_Elemento(h, kElementoTexto));
    RTB_->show();

    cRONo_ = new cRONOMETRO(this);
    cRONo_->setObjectName(QStringLiteral("cRONo"));
    cRONo_->hide();
    if (h.Intro_Segundos != 0) {
        // One countdown only: with no question slot started, both lines show slot 0.
        cRONo_->show();
        cRONo_->PuT_Timer(0, h.Intro_Segundos);
        cRONo_->Timer_Start(0);
        connect(cRONo_, &cRONOMETRO::RingTOTAL, this, [this] { cerrar(); });
    }

    Boton_ = new Imagen_Pulsable(this, QStringLiteral("Boton"));
    const int estado = h.Diseno_Opcion[kElementoBoton];
    if (estado != 0) {
        const QPixmap p = tema(parte_paquete::kContinuar);
        // The button takes its picture's size; without the picture, the size the
        // editor measured for it.
        const QSize tamano = !p.isNull() ? p.size() : Rect_Elemento(h, kElementoTamanoContinuar).size();
        Boton_->ponerImagen(p);
        Boton_->setGeometry(QRect(QPoint(h.Diseno_X[kElementoBoton], h.Diseno_Y[kElementoBoton]), tamano));
        Boton_->activo = estado == 1;
        if (!Boton_->activo) Boton_->setCursor(Qt::ArrowCursor);
        Boton_->alPulsar = [this] { cerrar(); };
        Boton_->show();
    }
}

void Intro::cerrar()
{
    cRONo_->Timer_STOP(0);
    accept();
}

void Mostrar_Intro(Contexto_Pantalla& c)
{
    Intro ventana(c);
    c.modales.mostrar(ventana);
}
