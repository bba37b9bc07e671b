#pragma once
// The modal-window seam: every modal window of a program is shown through one object,
// which runs it with exec() in the program and lets a test answer it instead of
// blocking. It counts how many are open one over another, so a window knows when a
// notice or dialog is up over it.

#include <QDialog>
#include <functional>

struct Ventanas_Modales
{
    // Runs a modal window until it closes; tests replace it.
    std::function<void(QDialog&)> ejecutar = [](QDialog& d) { d.exec(); };

    // How many are open now, one over another.
    int profundidad = 0;

    void mostrar(QDialog& d)
    {
        ++profundidad;
        ejecutar(d);
        --profundidad;
    }
};
