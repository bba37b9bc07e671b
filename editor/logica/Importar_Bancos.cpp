/*
 * Replaces the question banks in a chosen list by the question files made from them, keeping the
 * list's order; other files pass through untouched, and a failed bank is reported without stopping
 * the rest.
 */
#include "editor/logica/Importar_Bancos.h"

#include "core/intercambio/Banco_Preguntas.h"
#include "core/intercambio/Conversion_Pregunta.h"

#include <QDir>
#include <QFileInfo>

using namespace intercambio;

bool Es_Banco_Preguntas(const QString& ruta)
{
    // suffix() is the part after the last dot, so "tema.1.GIFT" counts as a bank.
    const QString ext = QFileInfo(ruta).suffix().toLower();
    return ext == u"gift" || ext == u"txt" || ext == u"xml";
}

Bancos_Importados Importar_Bancos(const QStringList& elegidos, const QString& carpeta, const Cabecera_Test& tema,
                                  const Iniciales_Pregunta& iniciales)
{
    Bancos_Importados r;
    for (const QString& a : elegidos) {
        if (!Es_Banco_Preguntas(a)) {
            r.archivos << a;
            continue;
        }
        const QString nombre = QFileInfo(a).fileName();
        Banco banco;
        std::vector<QString> rutas;
        QStringList dejados;
        // The steps chain through e: the folder is made only after the bank was read, and
        // questions are written only once the folder exists.
        Resultado e = Leer_Banco(a, banco);
        if (e && !QDir().mkpath(carpeta))
            e = Resultado::error(errores::kAccesoRuta, QStringLiteral("no se puede crear la carpeta '%1'").arg(carpeta));
        if (e) e = Escribir_Preguntas(banco, carpeta, iniciales, tema, rutas, Reloj_Sistema(), &dejados);
        if (!e) {
            r.fallo = true;
            r.avisos << QStringLiteral("%1: no se importó nada (%2)").arg(nombre, e.descripcion);
            continue;
        }
        for (const QString& p : rutas) r.archivos << p;
        r.avisos << QStringLiteral("%1: %2").arg(nombre, Resumen_Importacion(banco, int(rutas.size()), dejados));
    }
    return r;
}
