/*
 * Decides which copy of the editor this is and starts the player for previews. Lock files settle
 * the first question: whoever holds the program folder's lock is the first copy, and any other
 * takes the first free numbered folder. The returned instance owns its lock, so it must live as
 * long as the program uses those folders. A preview goes through questions and a search for the
 * player before the launcher is called.
 */
#include "editor/logica/Arranque_Editor.h"

#include "core/ajustes/ClavesAjustes.h"
#include "core/ajustes/Comandos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace arranque_editor {

QString Texto_Version() { return QStringLiteral("Quizarion V.:%1.%2.%3").arg(kMayor).arg(kMenor).arg(kRevision); }

// A failed write is ignored on purpose: it does not stop the start-up.
void Guardar_Ruta_Programa(const QString& programa) { (void)ajustes::RutaAPP_Editor.guardar(programa); }

std::unique_ptr<QLockFile> Tomar_Primera_Instancia(const Carpetas_Editor& c)
{
    // The lock file cannot be created in a folder that does not exist.
    QDir().mkpath(c.Programa);
    auto l = std::make_unique<QLockFile>(c.Programa + QStringLiteral(".quizmak.lock"));
    // Zero means that age alone never makes a lock stale; with the default of 30 seconds, a
    // long-running editor could lose its lock. The lock of a dead process can still be taken over.
    l->setStaleLockTime(0);
    // Does not wait. A lock that cannot be written also gives nullptr, and Tomar_Instancia then
    // goes on as a later copy.
    if (!l->tryLock(0)) return nullptr;
    return l;
}

Instancia_Editor Tomar_Instancia(const Carpetas_Editor& c)
{
    Instancia_Editor i{Tomar_Primera_Instancia(c), nullptr, c};
    // The first copy works in the program folder itself, whatever copy folder `c` carried.
    i.carpetas.Copia.clear();
    if (i.primera) return i;
    QDir().mkpath(c.copias());
    // The first folder no running copy holds; a dead copy's lock is taken over.
    for (int n = 1;; ++n) {
        // Example: with 1.lock held by a running copy, n moves on to 2, 2.lock is taken and the
        // folder is copias/2/.
        auto l = std::make_unique<QLockFile>(c.copias() + QStringLiteral("%1.lock").arg(n));
        l->setStaleLockTime(0);
        if (!l->tryLock(0)) {
            // A lock that cannot even be written leaves no folder to take: the process's own.
            if (l->error() != QLockFile::LockFailedError || n >= 10000) {
                // No lock is held in this case: `propia` stays empty and the process number alone
                // tells the folder apart.
                i.carpetas.Copia = c.copias() + QStringLiteral("p%1/").arg(QCoreApplication::applicationPid());
                return i;
            }
            continue;
        }
        // Destroying a QLockFile releases it, so the instance has to keep it.
        i.propia = std::move(l);
        i.carpetas.Copia = c.copias() + QStringLiteral("%1/").arg(n);
        return i;
    }
}

bool Ejecutar_Comando(const QString& respuesta, Avisos& avisos)
{
    const ::Efecto_Comando e = Ejecutar_Comando_Quizmak(respuesta);
    if (e.pitido) avisos.pitido();
    if (!e.mensaje.isEmpty()) avisos.mensaje(e.mensaje, e.titulo, Avisos::Icono::Informacion);
    return e.terminar;
}

namespace {
const QString kPlayer = QStringLiteral("Quizpilot");

bool Es_Programa(const QString& ruta)
{
    const QFileInfo f(ruta);
    return !ruta.isEmpty() && f.isFile() && f.isExecutable();
}
} // namespace

QString Buscar_Player(const QString& carpetaPrograma)
{
    // The stored path may name a player since moved or removed, so it is checked like the other
    // candidate.
    const QString registrado = ajustes::RutaAPP_Player.leer();
    if (Es_Programa(registrado)) return registrado;
    // QDir reads an empty path as the current directory, which would search the wrong place.
    if (!carpetaPrograma.isEmpty()) {
        const QString junto = QDir(carpetaPrograma).absoluteFilePath(kPlayer);
        if (Es_Programa(junto)) return junto;
    }
    return QStandardPaths::findExecutable(kPlayer);
}

bool Visualizar(const Documento_Test& d, Avisos& avisos, const Arrancador& arrancar, const QString& carpetaPrograma)
{
    // The player opens the file at d.Ruta, so unsaved changes would not show; any answer but Yes
    // stops here.
    if (!d.Guardado
        && avisos.mensaje(QStringLiteral("No se guardaron sus modificaciones, ¿Desea continuar?"),
                          QStringLiteral("Atención."), Avisos::Icono::Pregunta, Avisos::Botones::SiNo,
                          Avisos::Respuesta::No)
               != Avisos::Respuesta::Si)
        return false;
    const QString player = Buscar_Player(carpetaPrograma);
    if (player.isEmpty()) {
        avisos.mensaje(QStringLiteral("No se inicializó el reproductor ''Quizpilot''\n\n"
                                      "Instale el reproductor, o ábralo una vez desde el menú de aplicaciones del escritorio,\n"
                                      "para que se configure automáticamente el entorno de trabajo del reproductor.\n"),
                       QStringLiteral("Aplicación no inicializada"), Avisos::Icono::Informacion);
        return false;
    }
    if (avisos.mensaje(QStringLiteral("¿Desea visualizar con Quizpilot?"), QStringLiteral("Visualizar"),
                       Avisos::Icono::Pregunta, Avisos::Botones::SiNo)
        != Avisos::Respuesta::Si)
        return false;
    QString error;
    // `error` is filled in by the launcher and becomes the last part of the message below.
    if (arrancar(player, {d.Ruta}, &error)) return true;
    avisos.mensaje(QStringLiteral("No se inicializó reproductor ''Quizpilot''\n\n"
                                  "Ábralo una vez desde el menú de aplicaciones del escritorio,\n"
                                  "para que se configure automáticamente el entorno de trabajo del reproductor.\n\n%1")
                       .arg(error),
                   QStringLiteral("Aplicación no inicializada, ERROR Nº: %1").arg(errores::kNoEncontrado),
                   Avisos::Icono::Informacion);
    return false;
}

} // namespace arranque_editor
