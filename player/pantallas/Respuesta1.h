#pragma once
// Mode 1 ("Curso calificado"): each question's explanation, then the question itself
// (TEST_1), then the next explanation, round and round until the student leaves.

#include "player/pantallas/Vista_Explicacion.h"

class Respuesta1 : public Pantalla_Run
{
public:
    explicit Respuesta1(Contexto_Pantalla& c);

    Vista_Explicacion& vista() { return v_; }

protected:
    // Only leaving with yes closes it.
    void reject() override {}

private:
    void mostrar();

    Vista_Explicacion v_;
};
