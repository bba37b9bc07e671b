#pragma once
// Small routines both programs share: scratch-file name stems, work identities and
// the duration text.

#include <QDateTime>
#include <QString>

// Upper-case hexadecimal, no leading zeros, of year, month, day, hour, minute,
// second and the whole part of random x 1000, joined without separators.
QString Nombre_Aleatorio();
QString Nombre_Aleatorio(const QDateTime& ahora, double aleatorio);

// Year-month-day-hour-minute-second-R in hexadecimal joined by "-", padded to 20
// characters, then 20 spaces and the installation's owner name (setting Nom).
QString Nueva_Identidad();
QString Nueva_Identidad(const QDateTime& ahora, double aleatorio, const QString& propietario);

// 95 -> 1'35", 7 -> 7", 0 -> -, 3600 -> 1h0'0".
QString Texto_Duracion(qint64 segundos);
