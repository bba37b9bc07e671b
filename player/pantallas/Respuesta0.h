#pragma once
// The explanation of the current question, opened from a question screen. It returns
// to the question when its leave button is pressed; it can also mark the question.

#include "player/pantallas/Vista_Explicacion.h"

class Respuesta0 : public Pantalla_Run
{
public:
    explicit Respuesta0(Contexto_Pantalla& c);

    Vista_Explicacion& vista() { return v_; }

protected:
    // Only the leave button closes it.
    void reject() override {}

private:
    Vista_Explicacion v_;
};
