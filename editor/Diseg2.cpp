/*
 * Opens the explanation screen by calling abrir() after the shared constructor has built the
 * widgets.
 */
#include "editor/Diseg2.h"

using namespace disenador;

Diseg2::Diseg2(Contexto_Editor& c, Edicion_Pregunta& e, QWidget* padre, Reproductor_Multimedia::Fabrica_Motores fabrica)
    : Disenador_Pantalla(c, e, Pantalla::Explicacion, padre, std::move(fabrica))
{
    abrir();
}
