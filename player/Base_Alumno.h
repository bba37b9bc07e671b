#pragma once
// The run window for a work opened from a file or from the CD-ROM menu: a borderless,
// maximised window with the package's background, the progress box, and the two
// timers that start the run (or the CD menu) once the window is visible. Closing it
// ends the player.

#include "player/logica/Conductor_Run.h"
#include "ui/Ventanas_Modales.h"

#include <QTimer>
#include <QWidget>
#include <functional>

class Progreso_Run;

class Base_Alumno : public QWidget
{
public:
    Base_Alumno(Estado_Run& estado, Pantallas_Run& pantallas, Avisos& avisos, QWidget* padre = nullptr);

    // The CD-ROM work menu: -1 closed, 1 a work was chosen (Ruta_Trabajo and the work
    // record set). By default Menu_CDROM, shown through `modales`.
    std::function<int()> menuCD;
    // The menu is shown modally through this seam (tests answer it).
    Ventanas_Modales modales;

    void Guarda_Trabajo_CDROM() { conductor_.Guarda_Trabajo_CDROM(); }
    // Starts the work now (what the start timer does once the window is visible).
    void Empezar();
    // The CD mode's menu timer: started 1 s after the window is visible and after each
    // run; its tick is Mostrar_Menu().
    QTimer& timerMenu() { return timer2_; }
    void Mostrar_Menu();
    // The player's exit status once this window closes: 1 when it ends on a refusal
    // (a package it would not run), else 0.
    int codigoSalida() const { return codigoSalida_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void alTimer1();
    void abrirYEjecutar();
    void ponerFondo(const QString& ruta);
    void cursorNormal();

    Estado_Run& e_;
    Avisos& avisos_;
    Ordenes_Run ordenes_;
    Carga_Paquete carga_;
    Conductor_Run conductor_;
    Progreso_Run* progreso_;
    QTimer timer1_, timer2_;
    QPixmap fondo_;
    QPixmap estirado_; // fondo_ at the window's size in pixels, made when first drawn
    bool modoCD_ = false;
    bool cursorOcupado_ = false;
    int codigoSalida_ = 0;
};
