#pragma once
// The classroom window: full screen behind everything the classroom shows. It runs the
// classroom loop (login keypad, student menu, then the chosen work or a change of
// user), owns the connection to the teacher's server and the message panel, and does
// what the server orders: type keys into the focused widget of the active window,
// close the keypad, end the player. The rules live in the classroom logic; this only
// draws, forwards events and paces it.

#include "Enlace_Tcp.h"
#include "Estado_Aula.h"
#include "Estado_Run.h"
#include "Logica_Base_Red.h"
#include "Logica_MIMSG.h"
#include "Motor_Aula.h"

#include <QTimer>
#include <QWidget>
#include <functional>

class Avisos;
class QLabel;

class Base_Red : public QWidget
{
public:
    Base_Red(Estado_Run& estado, Estado_Aula& aula, Avisos& avisos, QWidget* padre = nullptr);

    // Reads the connection settings from the shared folder and starts the connection
    // attempts and the loop. False when server.cfg is not a server's record: the
    // player was told and must end.
    bool Cargar();

    // The loop's steps, each modal. The keypad sets Numero_Alumno, the menu Eleccion
    // (and clears the student on a change of user); main gives the real windows.
    std::function<void()> mostrarTeclado;
    std::function<void()> mostrarMenu;
    std::function<void()> ejecutarTrabajo;
    // Ends the player at once (tests replace it).
    std::function<void()> terminar;

    // One tick of the loop's timer; callable directly.
    void alVisivilidad();
    QTimer& visivilidad() { return visivilidad_; }

    Logica_Base_Red& red() { return red_; }
    Logica_MIMSG& mensajes() { return mimsg_; }
    Enlace_Tcp& enlace() { return enlace_; }
    QWidget* panelInformacion() const { return panelInfo_; }

    // Key strokes to the focused widget of the active window, each processed before the
    // next; a widget that goes away meanwhile gets the rest no more.
    static void Teclear(const QList<Tecla_Pulsada>& teclas);
    // An Escape press and release to the active window (closes the login keypad).
    static void Pulsar_Escape();

protected:
    void keyPressEvent(QKeyEvent* ev) override;
    void resizeEvent(QResizeEvent* ev) override;

private:
    void actualizarInfo();
    void alMueve(int y);

    Estado_Run& e_;
    Estado_Aula& aula_;
    Avisos& avisos_;
    Enlace_Tcp enlace_;
    Logica_Base_Red red_;
    Logica_MIMSG mimsg_;
    Motor_Aula motor_;
    QTimer visivilidad_;
    bool enBucle_ = false;     // a modal step is up: a tick meanwhile does nothing
    bool terminando_ = false;  // after an end order no further step starts
    QLabel* panelMensaje_ = nullptr;
    QWidget* panelInfo_ = nullptr;
    QLabel* info_ = nullptr;
    QLabel* ajustesInfo_ = nullptr;
    QString textoAjustes_;
};
