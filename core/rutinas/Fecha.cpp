/*
 * Converts between QDateTime and day-count doubles.
 */
#include "core/rutinas/Fecha.h"

#include <cmath>

namespace fecha {

QDate origen() { return QDate(1899, 12, 30); }

double aFecha(const QDateTime& t)
{
    const qint64 dias = origen().daysTo(t.date());
    const double fraccion = t.time().msecsSinceStartOfDay() / 86400000.0;
    // Before day 0 the fraction is subtracted: 1899-12-29 06:00 is day -1 and 0.25, giving -1.25.
    return dias >= 0 ? double(dias) + fraccion : double(dias) - fraccion;
}

QDateTime deFecha(double d)
{
    // Also keeps the integer conversions below in range.
    if (!std::isfinite(d) || std::fabs(d) > 3.0e6) return {};
    const double entero = std::trunc(d);
    const double fraccion = std::fabs(d - entero);
    // Rounding may reach 86400000; addMSecs then carries into the next day.
    const qint64 ms = qint64(std::llround(fraccion * 86400000.0));
    return QDateTime(origen().addDays(qint64(entero)), QTime(0, 0)).addMSecs(ms);
}

double ahora() { return aFecha(QDateTime::currentDateTime()); }

double hoy() { return double(origen().daysTo(QDate::currentDate())); }

} // namespace fecha

Reloj_Fecha Reloj_Sistema() { return [] { return fecha::ahora(); }; }
