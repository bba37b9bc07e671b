#pragma once
// What every run screen needs: the run state, the question and answer orders, the
// message service, the window to centre on, and the seams tests use to answer modal
// windows and to play media without a real backend.

#include "ui/Avisos.h"
#include "player/logica/Estado_Run.h"
#include "player/logica/Ordenes_Run.h"
#include "media/Reproductor_Multimedia.h"
#include "ui/Ventanas_Modales.h"

struct Contexto_Pantalla
{
    Contexto_Pantalla(Estado_Run& estado, Ordenes_Run& o, Avisos& a) : e(estado), ordenes(o), avisos(a) {}

    Estado_Run& e;
    Ordenes_Run& ordenes;
    Avisos& avisos;
    QWidget* padre = nullptr;
    // Every run window is shown modally through this seam.
    Ventanas_Modales modales;
    // Backends of the media players (empty: the real ones).
    Reproductor_Multimedia::Fabrica_Motores fabricaMedia;
};
