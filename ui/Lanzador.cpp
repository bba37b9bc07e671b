#include "Lanzador.h"

#include <QProcess>

Lanzador Lanzador_Sistema()
{
    return [](const QString& programa, const QStringList& argumentos) {
        QProcess::startDetached(programa, argumentos);
    };
}
