/*
 * Builds the introduction screen from the package header: the text, an optional countdown and an
 * optional continue button. The button and the end of the countdown both lead to cerrar, which
 * stops the clock and accepts the dialog, returning control to the run.
 */
#include "player/pantallas/Intro.h"

#include "player/controles/cRONOMETRO.h"
#include "player/pantallas/Ventanas_Run.h"

using namespace elemento_cabecera;

Intro::Intro(Contexto_Pantalla& c) : Pantalla_Run(c, QStringLiteral("intro"), Imagen_Tema::Fondo)
{
    const Cabecera_Test& h = e_.Cabecera;
    e_.ponerActividad(actividad::kIntroduccion);

    setAccessibleName(QStringLiteral("Introducción"));
    RTB_ = new Caja_Rtf(this, QStringLiteral("RTB"));
    RTB_->setAccessibleName(QStringLiteral("Texto de la introducción"));
    RTB_->cargar(e_.Partes[parte_paquete::kIntroduccion]);
    RTB_->ponerFondo(Color_VB(h.Intro_Color));
    RTB_->setGeometry(Rect_Elemento(h, kTextoIntroduccion));
    RTB_->show();

    cRONo_ = new cRONOMETRO(this);
    cRONo_->setObjectName(QStringLiteral("cRONo"));
    cRONo_->hide();
    // Zero seconds means no time limit: the bar stays hidden and its ring is not connected.
    if (h.Intro_Segundos != 0) {
        // One countdown only: with no question slot started, both lines show slot 0.
        cRONo_->show();
        cRONo_->PuT_Timer(0, h.Intro_Segundos);
        cRONo_->Timer_Start(0);
        connect(cRONo_, &cRONOMETRO::RingTOTAL, this, [this] { cerrar(); });
    }

    Boton_ = new Imagen_Pulsable(this, QStringLiteral("Boton"));
    Boton_->setAccessibleName(QStringLiteral("Continuar"));
    const int estado = h.Diseno_Opcion[kBotonContinuar];
    if (estado != opcion_boton::kOculto) {
        const QPixmap p = tema(Imagen_Tema::Continuar);
        // The button takes its picture's size; without the picture, the size the
        // editor measured for it.
        const QSize tamano = !p.isNull() ? p.size() : Rect_Elemento(h, Elemento_Tema(Imagen_Tema::Continuar)).size();
        Boton_->ponerImagen(p);
        // The layout gives only the position here; the size was settled above.
        Boton_->setGeometry(QRect(Rect_Elemento(h, kBotonContinuar).topLeft(), tamano));
        // An inactive button is still shown, with a plain arrow as its cursor.
        Boton_->activo = estado == opcion_boton::kActivo;
        if (!Boton_->activo) Boton_->setCursor(Qt::ArrowCursor);
        Boton_->alPulsar = [this] { cerrar(); };
        Boton_->show();
    }
}

void Intro::cerrar()
{
    // The bar exists even without a countdown, so this needs no check. Stopping it keeps the clock
    // from ringing after the button has closed the screen.
    cRONo_->Timer_STOP(0);
    accept();
}

void Mostrar_Intro(Contexto_Pantalla& c)
{
    Intro ventana(c);
    c.modales.mostrar(ventana);
}
