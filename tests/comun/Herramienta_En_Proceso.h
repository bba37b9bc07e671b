#pragma once
// Runs the quizarion tool in the test's own process and keeps what it printed.

#include "tools/Herramienta.h"

#include <QStringList>
#include <QTextStream>

namespace herramienta_prueba {

struct Salida
{
    int codigo;
    QString out, err;
};

inline Salida ejecutar(const QStringList& args)
{
    QString o, e;
    QTextStream out(&o), err(&e);
    const int c = Ejecutar_Herramienta(args, out, err);
    out.flush();
    err.flush();
    return {c, o, e};
}

} // namespace herramienta_prueba
