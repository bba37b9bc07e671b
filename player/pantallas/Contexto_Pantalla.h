#pragma once
// What every run screen needs: the run state, the package loader (for the answer
// orders), the message service, the window to centre on, and the seams tests use to
// answer modal windows and to play media without a real backend.

#include "Avisos.h"
#include "Carga_Paquete.h"
#include "media/Reproductor_Multimedia.h"

#include <QDialog>
#include <functional>

struct Contexto_Pantalla
{
    Estado_Run& e;
    Carga_Paquete& carga;
    Avisos& avisos;
    QWidget* padre = nullptr;
    // Runs a modal window until it closes; tests answer it instead of blocking.
    std::function<void(QDialog&)> ejecutar = [](QDialog& d) { d.exec(); };
    // How many run windows are open one over another (see mostrarModal).
    int profundidad = 0;
    // Shows a run window modally through `ejecutar`, keeping count of the nesting so a
    // screen knows when a notice or dialog is up over it.
    void mostrarModal(QDialog& d)
    {
        ++profundidad;
        ejecutar(d);
        --profundidad;
    }
    // Backends of the media players (empty: the real ones).
    Reproductor_Multimedia::Fabrica_Motores fabricaMedia;
};
