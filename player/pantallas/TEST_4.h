#pragma once
// The course screen of modes 3 and 4: pages through every explanation with the
// countdown bar running. It closes when the student leaves with yes or, with
// Paso_Por_Tiempo set, when the last explanation's time runs out. It records no times.

#include "player/pantallas/Vista_Explicacion.h"

class cRONOMETRO;

class TEST_4 : public Pantalla_Run
{
public:
    explicit TEST_4(Contexto_Pantalla& c);

    Vista_Explicacion& vista() { return v_; }
    cRONOMETRO& cronometro() { return *cRONo_; }

protected:
    // Only leaving with yes or the last explanation's time closes it.
    void reject() override {}

private:
    void mostrar();
    void parar();
    void reanudar();
    void cerrar();
    void alAgotarPregunta();

    Vista_Explicacion v_;
    cRONOMETRO* cRONo_;
};
