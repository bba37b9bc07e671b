#pragma once
// The player's start window: a splash picture with the version, shown while the
// start delay runs. It makes sure only one copy runs, prepares the folders, registers
// the file type, decides the run from the command line and hands over to the run
// window. Its small picture at the lower left (and the "R" key before it) lead to the
// classroom configuration and the hidden command box.

#include "player/logica/Estado_Run.h"

#include <QTimer>
#include <QWidget>
#include <functional>

class Avisos;
class QLabel;
class Imagen_Pulsable;

class Ventana_Inicio : public QWidget
{
public:
    // `programa` is the player's full path; `linea` the whole command line.
    Ventana_Inicio(Estado_Run& estado, Avisos& avisos, const QString& programa, const QString& linea,
                   QWidget* padre = nullptr);

    // Runs the start sequence; false when the player must end at once (second copy,
    // registration error).
    bool Iniciar();

    // Opens the window that runs the work (the run driver's window); set by main.
    std::function<void()> abrirRun;
    // Opens the classroom window with Ruta_Servidor set; false when it cannot start
    // (the player was told why). Set by main.
    std::function<bool()> abrirAula;
    // Ends the player (tests replace it).
    std::function<void()> terminar;
    // Shows the classroom configuration window modally; afterwards Ruta_Trabajo holds
    // the tutorial package when one was asked for. Tests replace it.
    std::function<void()> abrirConfiguracion;

    // The configuration entry: the small picture's click.
    void Entrada_Configuracion();
    // The timers' actions, callable directly.
    void alTimerRun();
    void alTimerAula();
    void alTimerAbrir();

    QTimer& timerRun() { return timerRun_; }
    QTimer& timerAula() { return timerAula_; }
    QTimer& timerAbrir() { return timerAbrir_; }

protected:
    void showEvent(QShowEvent* ev) override;
    void keyPressEvent(QKeyEvent* ev) override;
    void paintEvent(QPaintEvent*) override;

private:
    void pararTimers();
    void fin();

    Estado_Run& e_;
    Avisos& avisos_;
    QString programa_, linea_;
    QTimer timerRun_, timerAula_, timerAbrir_;
    QLabel* version_;
    Imagen_Pulsable* configuracion_;
    QString ultimaTecla_;
    QPixmap logo_;
};
