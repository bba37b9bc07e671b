#include "player/pantallas/TEST_4.h"

#include "player/controles/cRONOMETRO.h"
#include "player/pantallas/Cronometro_Run.h"
#include "player/pantallas/Ventanas_Run.h"

TEST_4::TEST_4(Contexto_Pantalla& c)
    : Pantalla_Run(c, QStringLiteral("TEST_4"), Imagen_Tema::Fondo), v_(*this, c, Vista_Explicacion::Ventana::TEST_4)
{
    setAccessibleName(QStringLiteral("Curso"));
    e_.ponerActividad(actividad::kTest4);
    cRONo_ = new cRONOMETRO(this);
    cRONo_->setObjectName(QStringLiteral("cRONo"));
    Preparar_Cronometro(*cRONo_, e_);
    connect(cRONo_, &cRONOMETRO::Ring, this, [this](int) { alAgotarPregunta(); });
    // The total time running out changes nothing: the bar counts the overtime.

    v_.boton[boton::kSalir]->alPulsar = [this] {
        parar();
        Mostrar_SINO(c_);
        e_.ponerActividad(actividad::kTest4);
        update();
        if (e_.Resultado_Dialogo == dialogo::kSalir) cerrar();
        else reanudar();
    };
    v_.boton[boton::kMarcar]->alPulsar = [this] {
        // The bar waits while the notice is up, as around every modal window, so the
        // course cannot move on underneath it.
        parar();
        v_.marcar();
        reanudar();
    };
    v_.boton[boton::kAnterior]->alPulsar = [this] {
        e_.anterior();
        mostrar();
    };
    v_.boton[boton::kSiguiente]->alPulsar = [this] {
        e_.siguiente();
        mostrar();
    };

    e_.irA(1);
    mostrar();
}

void TEST_4::parar() { Parar_Cuentas(cRONo_->estado(), v_.pregunta()); }

void TEST_4::reanudar() { Reanudar_Cuentas(cRONo_->estado(), v_.pregunta()); }

void TEST_4::mostrar()
{
    parar();
    v_.mostrar(e_.preguntaActual(), QStringLiteral("%1/%2").arg(e_.posicion()).arg(e_.Cabecera.Num_Preguntas));
    update();
    reanudar();
}

void TEST_4::cerrar()
{
    parar();
    v_.media.detener();
    accept();
}

void TEST_4::alAgotarPregunta()
{
    // Whatever the next button's state: the author asked for the course to go on by time.
    if (!e_.Cabecera.Paso_Por_Tiempo) return;
    if (e_.enUltima()) {
        cerrar();
        return;
    }
    e_.siguiente();
    mostrar();
}

void Mostrar_TEST_4(Contexto_Pantalla& c)
{
    TEST_4 ventana(c);
    c.modales.mostrar(ventana);
}
