#pragma once
// The introduction shown before a work when its author designed one: the introduction
// text, an optional countdown that closes the screen, and an optional continue button
// (state 1 closes the screen, state 2 only shows). Every step ignores its own failure.

#include "player/pantallas/Pantalla_Run.h"

class cRONOMETRO;

class Intro : public Pantalla_Run
{
public:
    explicit Intro(Contexto_Pantalla& c);

    cRONOMETRO& cronometro() { return *cRONo_; }

protected:
    // The student closes it only with the continue button; without button and countdown
    // it stays, as its author designed it.
    void reject() override {}

private:
    void cerrar();

    Caja_Rtf* RTB_;
    cRONOMETRO* cRONo_;
    Imagen_Pulsable* Boton_;
};
