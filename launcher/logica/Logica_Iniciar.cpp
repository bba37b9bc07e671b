/*
 * Decides whether the disc's launcher starts the player or offers to install it. Cargar() comes
 * first: it sets the folder the other paths are built on, probes the components and arms just one
 * of the two waits. Avanzar() counts that wait down, while Tecla() goes straight to the player. A
 * launch attempt or an answered install question ends in Terminar(), after which time and keys are
 * ignored.
 */
#include "launcher/logica/Logica_Iniciar.h"

#include "core/ajustes/ClavesAjustes.h"
#include "core/rutinas/Resultado.h"

#include <QFileInfo>

namespace {

const int kVersionMayor = 1, kVersionMenor = 0, kVersionRevision = 19;

const char* const kComoConfigurar =
    "Ejecute desde la barra ''INICIO'' / ''TODOS LOS PROGRAMAS'', el reproductor por primera vez,\r\n"
    "para que se configure automáticamente el entorno de trabajo del reproductor.\r\n";

} // namespace

// Goes from the most precise cause to the least: missing, then not a runnable file (a folder lands
// here too), and only then the system's own reason.
Resultado Error_Arranque(const QString& programa, const QString& error)
{
    const QFileInfo f(programa);
    if (!f.exists()) return Resultado::error(errores::kNoEncontrado, QStringLiteral("No se encontró el archivo '%1'").arg(programa));
    if (!f.isFile() || !f.isExecutable())
        return Resultado::error(errores::kPermiso, QStringLiteral("Permiso denegado: '%1'").arg(programa));
    // Both texts are filled in by one call, so a "%2" within the path stays as it is.
    return Resultado::error(errores::kAccesoRuta,
                            QStringLiteral("No se pudo iniciar '%1' (%2)").arg(programa, error));
}

Logica_Iniciar::Logica_Iniciar(Avisos& avisos, Arrancador arrancar, Sonda_Componentes sonda)
    : avisos_(avisos), arrancar_(std::move(arrancar)), sonda_(std::move(sonda))
{
}

QString Logica_Iniciar::Etiqueta() const
{
    return QStringLiteral("Corvanta Autorun V.:%1.%2.%3").arg(kVersionMayor).arg(kVersionMenor).arg(kVersionRevision);
}

QString Logica_Iniciar::Fondo() const { return carpeta_ + QStringLiteral("icono/fondo.bmp"); }

QString Logica_Iniciar::Instalador() const { return carpeta_ + QStringLiteral("instalar/instalar.sh"); }

void Logica_Iniciar::Cargar(const QString& carpetaPrograma)
{
    carpeta_ = carpetaPrograma;
    // Fondo() and Instalador() append to this without a separator: "/media/cd" must become
    // "/media/cd/".
    if (!carpeta_.endsWith(u'/')) carpeta_ += u'/';
    // First, so that even a start that goes no further leaves the player on this disc.
    (void)ajustes::CDROM.guardar(carpeta_);
    // With no probe given, the components count as absent.
    ausentes_ = !(sonda_ && sonda_());
    if (ausentes_)
        timer2_ = kEsperaInstalar;
    else
        timer1_ = kEsperaPlayer;
}

void Logica_Iniciar::Avanzar(int ms)
{
    // A message box being open holds the clock (its own event loop would otherwise
    // let the other question come up over it).
    if (ocupado_ || terminado_ || ms < 0) return;
    if (timer1_ >= 0) {
        // With ticks of 100 ms, the 5000 ms wait fires on the 50th; a single late tick of 7000 ms
        // fires it at once.
        timer1_ -= ms;
        if (timer1_ <= 0) Iniciar_Player();
    }
    if (terminado_) return;
    if (timer2_ >= 0) {
        timer2_ -= ms;
        if (timer2_ <= 0) Ofrecer_Instalar();
    }
}

void Logica_Iniciar::Tecla()
{
    if (ocupado_ || terminado_) return;
    Iniciar_Player();
}

void Logica_Iniciar::Iniciar_Player()
{
    // Stopped before anything else, so the early returns below cannot leave a spent wait that
    // fires again on the next tick.
    timer1_ = -1;
    const QString player = ajustes::RutaAPP_Player.leer();
    if (player.isEmpty()) {
        ocupado_ = true;
        avisos_.mensaje(QStringLiteral("No se inicializó el reproductor ''Quizpilot''\r\n\r\n") + QString::fromUtf8(kComoConfigurar),
                        QStringLiteral("Aplicación no inicializada"), Avisos::Icono::Informacion);
        ocupado_ = false;
        // Returns without ending the launcher, so a pending install wait goes on once the message
        // is closed.
        return;
    }
    // With components absent the player is not started, even on a key press; the install question
    // decides what follows.
    if (ausentes_) return;
    QString error;
    if (!arrancar_(player, {QStringLiteral("#")}, &error)) {
        const Resultado r = Error_Arranque(player, error);
        ocupado_ = true;
        avisos_.mensaje(r.descripcion + QStringLiteral("\r\n\r\nPosiblemente no se inició nunca el reproductor ''Quizpilot''\r\n\r\n")
                            + QString::fromUtf8(kComoConfigurar),
                        QStringLiteral("Error nº:%1").arg(r.numero), Avisos::Icono::Critico);
        ocupado_ = false;
    }
    // Reached after a failed start too, once its message is closed.
    Terminar();
}

void Logica_Iniciar::Ofrecer_Instalar()
{
    timer2_ = -1;
    // Held until the error message below is closed as well, so a key pressed meanwhile cannot
    // start the player.
    ocupado_ = true;
    const auto r = avisos_.mensaje(QStringLiteral("Es necesario instalar Quizarion Quizpilot. ¿Desea instalarlo ahora?"),
                                   QStringLiteral("Instalar"), Avisos::Icono::Pregunta, Avisos::Botones::SiNo,
                                   Avisos::Respuesta::Si);
    if (r == Avisos::Respuesta::Si) {
        // Through the system's sh, so a disc copied to a file system without modes
        // (which drops the script's execute bit) still installs; checked first, since
        // sh itself would start and fail unseen.
        const QString instalador = Instalador();
        QString error;
        const bool existe = QFileInfo(instalador).isFile();
        if (!existe || !arrancar_(QStringLiteral("/bin/sh"), {instalador}, &error)) {
            // Names the culprit: the script when it is not there, otherwise the shell that failed
            // to start. In the first case nothing was run and the error text is still empty, but
            // Error_Arranque finds the cause from the path.
            const Resultado r = existe ? Error_Arranque(QStringLiteral("/bin/sh"), error)
                                       : Error_Arranque(instalador, error);
            avisos_.mensaje(r.descripcion, QStringLiteral("Error nº:%1").arg(r.numero), Avisos::Icono::Critico);
        }
    }
    ocupado_ = false;
    // The launcher ends whatever the answer, and also when the installer could not be started.
    Terminar();
}

void Logica_Iniciar::Terminar()
{
    if (terminado_) return;
    // Set before the callback runs, so a call that comes back here from inside it returns at once
    // and alTerminar runs only once.
    terminado_ = true;
    timer1_ = timer2_ = -1;
    if (alTerminar) alTerminar();
}
