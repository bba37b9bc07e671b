/*
 * Wires an explanation view into a modal window for the current question, with actions for leaving
 * and marking.
 */
#include "player/pantallas/Respuesta0.h"

#include "player/pantallas/Ventanas_Run.h"

Respuesta0::Respuesta0(Contexto_Pantalla& c)
    : Pantalla_Run(c, QStringLiteral("Respuesta0"), Imagen_Tema::Fondo), v_(*this, c, Vista_Explicacion::Ventana::Respuesta0)
{
    setAccessibleName(QStringLiteral("Explicación de la pregunta"));
    v_.boton[boton::kSalir]->alPulsar = [this] {
        v_.media.detener();
        accept();
    };
    v_.boton[boton::kMarcar]->alPulsar = [this] { v_.marcar(); };
    // Counts by position, not by question number: question 7 shown second of 20 reads 2/20.
    v_.mostrar(e_.preguntaActual(), QStringLiteral("%1/%2").arg(e_.posicion()).arg(e_.Cabecera.Num_Preguntas));
}

void Mostrar_Respuesta0(Contexto_Pantalla& c)
{
    Respuesta0 ventana(c);
    c.modales.mostrar(ventana);
}
