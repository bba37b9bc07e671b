#include "player/pantallas/Respuesta1.h"

#include "player/pantallas/Ventanas_Run.h"

Respuesta1::Respuesta1(Contexto_Pantalla& c)
    : Pantalla_Run(c, QStringLiteral("Respuesta1"), Imagen_Tema::Fondo), v_(*this, c, Vista_Explicacion::Ventana::Respuesta1)
{
    setAccessibleName(QStringLiteral("Explicaciones"));
    v_.boton[boton::kSalir]->alPulsar = [this] {
        Mostrar_SINO(c_);
        e_.ponerActividad(actividad::kTest0);
        update();
        if (e_.Resultado_Dialogo == dialogo::kSalir) {
            v_.media.detener();
            accept();
        }
    };
    v_.boton[boton::kMarcar]->alPulsar = [this] {
        v_.marcar();
        e_.ponerActividad(actividad::kTest0);
    };
    v_.boton[boton::kAnterior]->alPulsar = [this] {
        e_.anterior();
        mostrar();
    };
    v_.boton[boton::kSiguiente]->alPulsar = [this] {
        // The question window's next button steps the position; its other buttons leave it,
        // so the same explanation comes back.
        v_.media.detener();
        Mostrar_Test(c_, Variante_Test::TEST_1);
        mostrar();
    };
    e_.irA(1);
    mostrar();
}

void Respuesta1::mostrar()
{
    // The counter shows the question's own number, not the position.
    const int q = e_.preguntaActual();
    v_.mostrar(q, QStringLiteral("%1/%2").arg(q).arg(e_.Cabecera.Num_Preguntas));
}

void Mostrar_Respuesta1(Contexto_Pantalla& c)
{
    Respuesta1 ventana(c);
    c.modales.mostrar(ventana);
}
