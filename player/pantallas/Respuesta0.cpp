#include "pantallas/Respuesta0.h"

#include "pantallas/Tema_Run.h"
#include "pantallas/Ventanas_Run.h"

Respuesta0::Respuesta0(Contexto_Pantalla& c)
    : Pantalla_Run(c, QStringLiteral("Respuesta0"), tema_run::kFondo), v_(*this, c, Vista_Explicacion::Ventana::Respuesta0)
{
    v_.boton[0]->alPulsar = [this] {
        v_.media.detener();
        accept();
    };
    v_.boton[1]->alPulsar = [this] { v_.marcar(); };
    v_.mostrar(e_.preguntaActual(), QStringLiteral("%1/%2").arg(e_.Posicion).arg(e_.cabecera.Num_Preguntas));
}

void Mostrar_Respuesta0(Contexto_Pantalla& c)
{
    Respuesta0 ventana(c);
    c.modales.mostrar(ventana);
}
