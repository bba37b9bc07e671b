#pragma once
// The classroom window: full screen behind everything the classroom shows. It runs the
// classroom loop (login keypad, student menu, then the chosen work or a change of
// user), owns the connection to the teacher's server and the message panel, and does
// what the server orders: type keys into the focused widget of the active window,
// close the keypad, end the player. The rules live in the classroom logic; this only
// draws, forwards events and paces it.

#include "player/logica/Carga_Paquete.h"
#include "player/logica/Conductor_Run.h"
#include "player/aula/logica/Enlace_Tcp.h"
#include "player/aula/logica/Estado_Aula.h"
#include "player/logica/Estado_Run.h"
#include "ui/Lanzador.h"
#include "player/aula/logica/Logica_Base_Red.h"
#include "player/aula/logica/Motor_Aula.h"
#include "player/logica/Ordenes_Run.h"
#include "media/Reproductor_Multimedia.h"
#include "ui/Ventanas_Modales.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

class Avisos;
class MIMSG;
class Pantallas_Run;
class Progreso_Run;
class QLabel;

class Base_Red : public QWidget
{
public:
    // `pantallas` shows the screens of the works run from the student menu.
    Base_Red(Estado_Run& estado, Estado_Aula& aula, Avisos& avisos, Pantallas_Run& pantallas, QWidget* padre = nullptr);
    ~Base_Red() override;

    // Reads the connection settings from the shared folder and starts the connection
    // attempts and the loop. False when server.cfg is not a server's record: the
    // player was told and must end.
    bool Cargar();

    // The loop's steps, each modal. The keypad sets Numero_Alumno, the menu Eleccion
    // (and clears the student on a change of user); by default the login keypad
    // Teclado_RED, the student menu Menu_RED, and the chosen work run through the run
    // driver with its result stored in the student's list. Tests replace them.
    std::function<void()> mostrarTeclado;
    std::function<void()> mostrarMenu;
    std::function<void()> ejecutarTrabajo;
    // Ends the player at once (tests replace it).
    std::function<void()> terminar;
    // How the keypad starts the shutdown command (tests replace it).
    Lanzador lanzador = Lanzador_Sistema();
    // The keypad and the menu are shown through this (tests answer them here).
    Ventanas_Modales modales;
    // The backend of the message sounds' player (empty: the real one).
    Reproductor_Multimedia::Fabrica_Motores fabricaMedia;

    // The default steps.
    void Mostrar_Teclado();
    void Mostrar_Menu();
    // Runs the work the menu chose (Ruta_Trabajo, the work record), classroom variant;
    // its result goes into the student's list of the shared folder.
    void Ejecutar_Trabajo();
    // Plays message sound n: 0 a beep, 1..9 the file add/<n>.wav of the player's
    // folder, at the volume SND_V.
    void Sonar(int n);
    // Writes the carried notice sounds as add/1.wav .. add/9.wav where none is there,
    // so a room's own sounds are kept.
    static void Preparar_Sonidos(const QString& ruta_aplicacion);

    // One tick of the loop's timer; callable directly.
    void alVisivilidad();
    QTimer& visivilidad() { return visivilidad_; }

    Logica_Base_Red& red() { return red_; }
    MIMSG& mensajes() { return *mimsg_; }
    Reproductor_Multimedia* reproductorSonidos() const { return WMP_; }
    Enlace_Tcp& enlace() { return enlace_; }
    QWidget* panelInformacion() const { return panelInfo_; }

    // Key strokes to the focused widget of the player's active window (its top modal
    // window, else the window with the focus, else `principal`), whether or not the
    // player has the keyboard focus of the desktop; each is processed before the next,
    // and a widget that goes away meanwhile gets the rest no more.
    static void Teclear(const QList<Tecla_Pulsada>& teclas, QWidget* principal = nullptr);
    // An Escape press and release to the active window (closes the login keypad).
    static void Pulsar_Escape();

    // The window the message panel shows in now: this one, or the top window of the
    // loop or the run (the keypad, the menu, a run screen, a dialog over one) when that
    // window covers the panel's place at the bottom of the screen.
    QWidget* anfitrionPanel() const;

protected:
    bool eventFilter(QObject* o, QEvent* ev) override;
    void keyPressEvent(QKeyEvent* ev) override;
    void resizeEvent(QResizeEvent* ev) override;

private:
    void actualizarInfo();
    // Puts the message panel in its host window at its current position (Mueve).
    void colocarPanel();

    Estado_Run& e_;
    Estado_Aula& aula_;
    Avisos& avisos_;
    Enlace_Tcp enlace_;
    Logica_Base_Red red_;
    Ordenes_Run ordenes_;
    Carga_Paquete carga_;
    Conductor_Run conductor_;
    Motor_Aula motor_;
    QTimer visivilidad_;
    bool enBucle_ = false;     // a modal step is up: a tick meanwhile does nothing
    bool terminando_ = false;  // after an end order no further step starts
    MIMSG* mimsg_ = nullptr;
    QPointer<QWidget> anfitrion_; // the panel's host when not this window
    Progreso_Run* progreso_ = nullptr;
    Reproductor_Multimedia* WMP_ = nullptr; // made at the first sound
    QWidget* panelInfo_ = nullptr;
    QLabel* info_ = nullptr;
    QLabel* ajustesInfo_ = nullptr;
    QString textoAjustes_;
};
