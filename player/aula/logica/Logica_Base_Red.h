#pragma once
// The classroom window's connection to the teacher's server, without widgets: the
// connection attempts every Autoconect seconds, the random extra delay after a
// close (so a classroom whose server restarts does not reconnect all at one
// moment), the activity report every second, the messages the player sends and
// what it does with each block the server sends. Time comes in through avanzar();
// the window's timer calls it, tests call it directly.

#include "player/aula/logica/Cadena_Teclas.h"
#include "player/aula/logica/Enlace_Aula.h"
#include "player/aula/logica/Estado_Aula.h"
#include "core/rutinas/Fecha.h"
#include "core/rutinas/Resultado.h"
#include "player/aula/logica/Temporizadores.h"

#include <QByteArrayView>
#include <functional>

// What the teacher is told when this computer could not write into the shared folder.
QString Texto_Escritura_Rechazada(const QString& ordenador, const Resultado& r);

class Logica_Base_Red
{
public:
    // What the window does for the logic.
    struct Acciones
    {
        std::function<void(const QString&)> mostrarMensaje;             // the message panel's Mensaje
        std::function<void()> pulsarEscape;                              // to the active window
        std::function<void(const QList<Tecla_Pulsada>&)> teclear;        // to the focused widget, waiting
        std::function<void()> terminar;                                  // the player ends at once
    };

    static constexpr qint64 kIntervaloStatus = 1000;
    // The protocol has no framing: two sends close together may reach the server as
    // one block, and the second is lost or glued to the first (two notices read as
    // one line). Sends go out at least this far apart; those that come sooner wait
    // their turn, at most kMaximoEnEspera of them (beyond that they are dropped, as
    // a send without a connection is).
    static constexpr qint64 kPausaEnvio = 100;
    static constexpr int kMaximoEnEspera = 50;

    // `actividad` gives the current Codigo_Actividad; `aleatorio` a number in [0, 1).
    Logica_Base_Red(Estado_Aula& aula, Enlace_Aula& enlace, std::function<qint32()> actividad,
                    QString ordenador, std::function<double()> aleatorio);

    Acciones acciones;
    // The shared folder and the clock of a login by the server: like the keypad's, it
    // reads the student's record (the name the menu shows) and starts the stay that
    // the attendance entry counts.
    QString rutaServidor;
    Reloj_Fecha reloj = Reloj_Sistema();

    // Where to connect and how often to try (seconds). Attempts start only once
    // this is known; a port outside 1..65535 is never tried.
    void configurar(const QString& host, qint32 puerto, int intervalo);
    // Runs the timers that fall due within the next `ms` milliseconds, in order.
    void avanzar(qint64 ms);

    // Socket events.
    void alConectar();
    void alCerrar();
    void alError();
    // Data from the server: each block of at most kMaximoBloque bytes is one message.
    void alRecibir(QByteArrayView datos);

    // Sending. Each returns whether the message went out or waits its turn; without a
    // connection it is dropped and the reconnection delay is rearmed.
    bool Send_Status(const QString& codigo);
    bool Send_Mensaje(QString& texto);
    bool Send_Alumno(qint16 numero);
    bool Send_AlumnO(); // "[AlumnO]" + Numero_Alumno, after a change of user
    // A write into the shared folder that failed (a link a student planted there, a
    // full disk...) is told to the teacher as a notice naming this computer and the
    // path; without a connection yet (the computer's record is written before the
    // first) it waits for the next one. Nothing when `r` is a success.
    void Avisar_Escritura(const Resultado& r);
    // A notice for the message panel, every "[MensaJ]" removed from it.
    void LLegadaMensaje(QString& texto);

    QString info() const { return info_; } // the hidden panel's connection line
    QString host() const { return host_; }
    quint16 puerto() const { return puerto_; }
    int intervalo() const { return intervalo_; }
    bool timer1Activo() const { return timers_.activo(Timer1_); }
    qsizetype enEspera() const { return espera_.size(); }
    qint64 intervaloTimer1() const { return timers_.intervalo(Timer1_); }

private:
    void alTimer1();
    void alStatus_Compare();
    void alEnvio();
    bool enviar(const QByteArray& datos);
    void atenderBloque(QByteArrayView bloque);

    Estado_Aula& aula_;
    Enlace_Aula& enlace_;
    std::function<qint32()> actividad_;
    QString ordenador_;
    std::function<double()> aleatorio_;

    QString host_;
    quint16 puerto_ = 0;
    int intervalo_ = 0; // seconds; 0 until configured
    Temporizadores timers_;
    int Timer1_ = timers_.crear([this] { alTimer1(); });
    int Status_Compare_ = timers_.crear([this] { alStatus_Compare(); });
    int Envio_ = timers_.crear([this] { alEnvio(); }); // runs while a send is recent
    QList<QByteArray> espera_;
    QStringList avisosPendientes_; // write failures told on the next connection
    QString info_;
};
