#pragma once
// A full disk shows only on a real file system: a test runs one of its own test
// functions in a new process that has a small file system of its own (a tmpfs of a
// few KiB mounted in private user and mount namespaces, so no privilege and nothing
// outside the process is needed or touched). The function finds the folder in
// QUIZ_DISCO and does its work only when it is the process so started.

#include "tests/comun/Proceso_Propio.h"

#include <QProcess>
#include <optional>

namespace disco_pequeno {

inline constexpr const char* kVariable = "QUIZ_DISCO";
inline constexpr int kSinDisco = 77; // the child could not mount its file system

// Runs `funcion` of this test program with a tmpfs of `kib` KiB at `carpeta` (an
// existing, empty folder). True when it passed; nothing when this machine cannot
// give a process its own file system (no `unshare`, or namespaces not allowed).
inline std::optional<bool> Ejecutar(const QString& funcion, const QString& carpeta, int kib)
{
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QString::fromLatin1(proceso_propio::kVariable), funcion);
    entorno.insert(QString::fromLatin1(kVariable), carpeta);
    QProcess p;
    p.setProcessEnvironment(entorno);
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The folder and the program go as arguments of the shell, never inside its line.
    p.start(QStringLiteral("unshare"),
            {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"),
             QStringLiteral("mount -t tmpfs -o size=%1k quizdisco \"$1\" 2>/dev/null || exit %2; shift; exec \"$@\"")
                 .arg(kib)
                 .arg(kSinDisco),
             QStringLiteral("sh"), carpeta, QCoreApplication::applicationFilePath(), funcion});
    if (!p.waitForStarted()) return std::nullopt;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        qWarning("%s did not end", qPrintable(funcion));
        return false;
    }
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == kSinDisco) return std::nullopt;
    const bool bien = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!bien) qWarning("%s", p.readAll().constData());
    return bien;
}

// The small file system's folder, in the process Ejecutar started; empty elsewhere.
inline QString Carpeta() { return qEnvironmentVariable(kVariable); }

} // namespace disco_pequeno
