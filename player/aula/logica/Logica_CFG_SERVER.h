#pragma once
// The classroom configuration window's rules, without widgets: the shared folder
// typed by the user, the server's record read from it, the connection test (an
// attempt every 10 s, the picture blinking every 200 ms, both through avanzar()),
// this computer's registration in the folder, the settings SERVIDORTEST,
// SERVIDORRUTA, SERVIDOR and Windows Startup, and the "start with the session" entry
// (an XDG autostart file). The window draws this state and forwards the user's acts
// and the socket's events.

#include "player/aula/logica/Enlace_Aula.h"
#include "core/rutinas/Fecha.h"
#include "core/aula/Registro_Servidor.h"
#include "player/aula/logica/Temporizadores.h"

#include <QString>
#include <functional>

class Avisos;
struct ClaveAjuste;

namespace cfg_server {
inline constexpr qint64 kIntentos = 10000; // ms between connection attempts
inline constexpr qint64 kParpadeo = 200;   // ms between two states of the blinking picture
inline constexpr const char* kTutorial = "Como instalar Quizpilot en modo RED AULA.trk";
QString textoSinMarca();
QString textoCarpetaVacia();
} // namespace cfg_server

// The autostart entry of the player: $XDG_CONFIG_HOME/autostart/Quizpilot.desktop.
QString Ruta_Autoarranque();
// The entry's text: Exec = the player (quoted as desktop entries want) and "@".
QString Texto_Autoarranque(const QString& programa);

class Logica_CFG_SERVER
{
public:
    struct Servicios
    {
        Avisos& avisos;
        Enlace_Aula& enlace;
        std::function<QString(const ClaveAjuste&)> leer;
        std::function<bool(const ClaveAjuste&, const QString&)> guardar;
        QString ordenador;          // this computer's name (Nombre_Ordenador)
        QString ip;                 // its IP address
        Reloj_Fecha reloj = Reloj_Sistema();
    };

    Logica_CFG_SERVER(Servicios s, QString ruta_aplicacion);

    // Load: the start option from the settings, then the folder when there is one.
    void Cargar(const QString& ruta_servidor);
    void avanzar(qint64 ms);

    // The folder field lost the focus: a "/" is appended to a non-empty folder.
    static QString Completar_Carpeta(const QString& texto);
    // Command6 or Enter: accept the typed folder.
    void Aceptar(const QString& texto);
    // Command1 / Command3: the tutorial, unless the answer is No; true when the window
    // must close with Ruta_Trabajo set.
    bool Tutorial(bool conexion);
    // Closing: writes or deletes the autostart entry (failures silent) and the setting.
    void Cerrar(bool iniciar_con_sesion, const QString& programa);

    // Socket events.
    void alConectar(quint16 puerto_local);
    void alErrorSocket(int numero, const QString& descripcion);

    // What the window shows.
    QString Ruta_Servidor;
    QString Ruta_Trabajo;
    QString Text1, Text2 = QStringLiteral("0.0.0.0"), Text3 = QStringLiteral("0"), Text4 = QStringLiteral("0");
    QString titulo; // empty: the normal caption; else an error put there
    bool StartupK = false;
    bool StartupK_Habilitado = false;
    bool Image1_Visible = false;
    bool Label4_Visible = false;
    Registro_Servidor Registro;

    bool timer1Activo() const { return timers_.activo(Timer1_); }
    bool timer2Activo() const { return timers_.activo(Timer2_); }
    QString host() const { return host_; }
    quint16 puerto() const { return puerto_; }

private:
    void aplicar();
    void alTimer1();
    void alTimer2();
    void errorEnTitulo(int numero, const QString& descripcion);

    Servicios s_;
    QString rutaAplicacion_;
    QString host_;
    quint16 puerto_ = 0;
    QString ultimoErrorSocket_; // one box per kind of failure, not one every attempt
    Temporizadores timers_;
    int Timer1_ = timers_.crear([this] { alTimer1(); });
    int Timer2_ = timers_.crear([this] { alTimer2(); });
};
