#pragma once
// The run driver: takes the work at Ruta_Trabajo from its path to a taken work with
// its result stored. Opens and checks the package, extracts the questions with a
// progress box, runs the screens of the work's mode and stores the result. The file
// run window, the CD-ROM menu and the classroom window all drive runs through it.

#include "ui/Avisos.h"
#include "player/logica/Carga_Paquete.h"
#include "player/logica/Pantallas_Run.h"

#include <functional>

class Conductor_Run
{
public:
    // How the run was started: a file or the CD-ROM menu (BASE_Alumno), or the
    // classroom (BASE_RED).
    enum class Variante { Archivo, CDROM, Aula };
    // What the run window does afterwards.
    enum class Despues { Terminar_Programa, Cerrar_Ventana, Volver_Al_Menu, Seguir_En_Aula };

    // Shows or hides the progress box: visible, percent, caption.
    using Progreso = std::function<void(bool, int, const QString&)>;

    Conductor_Run(Estado_Run& estado, Carga_Paquete& carga, Pantallas_Run& pantallas, Avisos& avisos,
                  Progreso progreso = {});

    Despues Abrir_Y_Ejecutar(Variante variante);
    // Whether the last Abrir_Y_Ejecutar ended on a refusal: a message instead of the
    // work (the player then ends with a non-zero status).
    bool rechazado() const { return rechazado_; }

    // Stores the work record in the player's copy of the CD list (errors ignored).
    void Guarda_Trabajo_CDROM();
    // The classroom's store of a finished work (set by the classroom window).
    std::function<void(const Registro_Trabajo&)> guardarTrabajoAula;
    // Whether the program is ending (the server's or the administrator's end order):
    // the screens then close at once, and a run so cut short is neither scored nor
    // stored, so the work stays as it was (pending). Unset: never.
    std::function<bool()> terminando;
    // Called when the package's background picture is ready (granfondo.jpg).
    std::function<void(const QString&)> alCambiarFondo;
    // Called once before the run when one of its questions or explanations holds a Flash
    // animation: the player's engine takes seconds to start, better spent before the
    // student reaches that question than when it shows.
    std::function<void()> alHaberAnimaciones;

    // The progress of extracting question q of n: (q x 100) / n to the nearest, ties to even.
    static int Porcentaje(int q, int n);

private:
    Despues ejecutarModo(Variante variante);
    // Shows a refusal, after emptying the scratch folder; the check value and a newer
    // version end the player in every mode.
    Despues fallo(Variante v, const QString& texto, const QString& titulo, Avisos::Icono icono,
                  Despues despues = Despues::Terminar_Programa);

    Estado_Run& e_;
    Carga_Paquete& carga_;
    Pantallas_Run& pantallas_;
    Avisos& avisos_;
    Progreso progreso_;
    bool rechazado_ = false;
};
