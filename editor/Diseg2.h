#pragma once
// The explanation screen's layout designer: the five buttons, the explanation text
// and its media box, all of which the shared designer holds.

#include "editor/Disenador_Pantalla.h"

class Diseg2 : public Disenador_Pantalla
{
    Q_OBJECT
public:
    Diseg2(Contexto_Editor& c, Edicion_Pregunta& e, QWidget* padre = nullptr,
           Reproductor_Multimedia::Fabrica_Motores fabrica = {});
};
