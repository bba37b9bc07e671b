#pragma once
// Some facts show only in a process of their own: the peak memory of one operation,
// a lock another process holds. A test runs one of its own test functions (or one row
// of it, "funcion:fila") as a new process of the same test program and takes its
// verdict; that function does its work only when it is the process so started.

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

#include <sys/resource.h>

namespace proceso_propio {

inline constexpr const char* kVariable = "QUIZ_PROCESO_PROPIO";

// Runs `funcion` of this test program in a new process with `entorno`; true when it
// passed. Its output is shown when it did not.
inline bool Ejecutar(const QString& funcion,
                     QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment())
{
    entorno.insert(QString::fromLatin1(kVariable), funcion);
    QProcess p;
    p.setProcessEnvironment(entorno);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(), {funcion});
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        qWarning("%s did not end", qPrintable(funcion));
        return false;
    }
    const bool bien = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!bien) qWarning("%s", p.readAll().constData());
    return bien;
}

// Whether this process is one Ejecutar started (the function then does its work).
inline bool Es_Propio() { return qEnvironmentVariableIsSet(kVariable); }

// The most memory this process has held so far, in bytes.
inline qint64 Pico_Memoria()
{
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return qint64(u.ru_maxrss) * 1024;
}

} // namespace proceso_propio
