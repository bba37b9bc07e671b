#pragma once
// The student menu: the summary of the student's works, the button that starts the
// next scheduled work (its package copied to the player's works/ folder first), the
// messages the teacher left with a blinking button, and the change of user that
// writes the attendance entry. Its rules live in Logica_Menu_RED and the core's work,
// event and attendance files; this draws them and forwards clicks and keys. Shown
// modally by the classroom window, which reads Eleccion when it closes.

#include "core/rutinas/Fecha.h"

#include <QDialog>
#include <QTimer>
#include <array>

class Avisos;
class Imagen_Pulsable;
class Logica_Base_Red;
class QLabel;
struct Estado_Aula;
struct Estado_Run;

class Menu_RED : public QDialog
{
public:
    static constexpr int kLlenar = 100;   // ms, Timer1: fills the menu once visible
    static constexpr int kParpadeo = 400; // ms, Timer_EVENTOS: the messages button blinks
    static constexpr int kAncho = 696;
    static constexpr int kAlto = 532;

    Menu_RED(Estado_Run& estado, Estado_Aula& aula, Logica_Base_Red& red, Avisos& avisos, QWidget* padre = nullptr);

    // The clock of the attendance entry and of the messages' days (tests fix it).
    Reloj_Fecha reloj = Reloj_Sistema();

    // Timer1's work: counts the works and messages and sets the buttons (once).
    void Llenar();
    bool llenado() const { return llenado_; }
    // One tick of Timer_EVENTOS: the messages button between its lit and unlit face.
    void alTimerEventos();
    QTimer& timer1() { return timer1_; }
    QTimer& timerEventos() { return timerEventos_; }

    // What the buttons and keys do.
    void Iniciar_Programado(); // End, "1": the next scheduled work (the menu closes with choice 1)
    void Leer_Mensaje();       // the next unread message into the message panel
    void Cambiar_Usuario();    // Insert, "0": attendance written, nobody logged in, choice 0

    int pendientes() const { return pendientes_; }
    int noTerminados() const { return noTerminados_; }
    // Whether the messages button shows its lit face now.
    bool mensajesEncendido() const { return encendido_; }

protected:
    void keyPressEvent(QKeyEvent* ev) override;
    bool eventFilter(QObject* objeto, QEvent* ev) override;
    void paintEvent(QPaintEvent* ev) override;
    void showEvent(QShowEvent* ev) override;
    void reject() override;

private:
    bool alTecla(QKeyEvent* ev);
    void refrescarMensajes();
    void ponerMensajesEncendido(bool encendido);
    Imagen_Pulsable* boton(const QString& nombre, int fila, int columna, QLabel*& rotulo, const QString& texto, int indice);
    static void ponerActivo(Imagen_Pulsable* b, QLabel* rotulo, bool activo);

    Estado_Run& e_;
    Estado_Aula& aula_;
    Logica_Base_Red& red_;
    Avisos& avisos_;
    QLabel* Label1_ = nullptr;
    QLabel* Label4_ = nullptr;
    std::array<QLabel*, 6> Label2_{};
    Imagen_Pulsable* Boton_Programados_ = nullptr;
    Imagen_Pulsable* Boton_noterminados_ = nullptr;
    Imagen_Pulsable* Image1_ = nullptr;
    Imagen_Pulsable* Image2_ = nullptr;
    Imagen_Pulsable* Image3_ = nullptr;
    Imagen_Pulsable* Image4_ = nullptr;
    QTimer timer1_;
    QTimer timerEventos_;
    int pendientes_ = 0;
    int noTerminados_ = 0;
    bool llenado_ = false;
    bool parpadea_ = false;
    bool encendido_ = false;
    bool cerrando_ = false;
};
