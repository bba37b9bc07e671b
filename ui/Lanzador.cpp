/*
 * Supplies the launchers that really start detached processes, as callables a caller can hold.
 */
#include "ui/Lanzador.h"

#include <QProcess>

Lanzador Lanzador_Sistema()
{
    return [](const QString& programa, const QStringList& argumentos) {
        QProcess::startDetached(programa, argumentos);
    };
}

Arrancador Arrancador_Sistema()
{
    return [](const QString& programa, const QStringList& argumentos, QString* error) {
        QProcess p;
        p.setProgram(programa);
        p.setArguments(argumentos);
        if (p.startDetached()) return true;
        // The reason is written only on failure, and `error` may be null.
        if (error) *error = p.errorString();
        return false;
    };
}
