#pragma once
// Date values as the files store them: a double counting days since
// 1899-12-30 00:00 local time, the fraction being the time of day.

#include <QDateTime>
#include <functional>

namespace fecha {
// Day 0 of the stored Dates.
QDate origen();
double aFecha(const QDateTime& t);
// Negative Dates count days back from the origin, with the fraction still
// the time of day forward from that day's midnight.
QDateTime deFecha(double d);
double ahora();
// Midnight of today, as a Date.
double hoy();
} // namespace fecha

// The current date and time as a stored Date. Routines that stamp what they write
// or ask for "today" take one, so that tests can fix the time.
using Reloj_Fecha = std::function<double()>;
Reloj_Fecha Reloj_Sistema();
