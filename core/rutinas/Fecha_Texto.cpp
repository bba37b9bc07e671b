/*
 * Turns a stored Date into locale text, joining the parts that carry information.
 */
#include "core/rutinas/Fecha_Texto.h"

#include "core/rutinas/Fecha.h"

#include <QStringList>

#include <cmath>

namespace fecha {

QString Texto_General(double d, const QLocale& local)
{
    const QDateTime momento = deFecha(d);
    QStringList partes;
    if (std::trunc(d) != 0) partes << local.toString(momento.date(), QLocale::ShortFormat);
    // 2.0 gives only a date and 0.5 only a time; 0.0 has neither, so isEmpty makes it show
    // midnight.
    if (d - std::trunc(d) != 0 || partes.isEmpty()) {
        // The short time format with seconds added where it shows minutes.
        QString formato = local.timeFormat(QLocale::ShortFormat);
        if (!formato.contains(u's')) formato.replace(QStringLiteral("mm"), QStringLiteral("mm:ss"));
        partes << local.toString(momento.time(), formato);
    }
    return partes.join(u' ');
}

} // namespace fecha
