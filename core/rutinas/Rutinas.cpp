/*
 * Builds texts from a moment, a random number or a count of seconds. The variants with parameters
 * use nothing but what they are given, so equal input gives equal text; those without read the
 * clock and the global random generator (the identity also the owner setting) and call the first.
 */
#include "core/rutinas/Rutinas.h"

#include "core/ajustes/ClavesAjustes.h"

#include <QRandomGenerator>
#include <cmath>

namespace {

QString hex(qint64 v) { return QString::number(v, 16).toUpper(); }

double aleatorio() { return QRandomGenerator::global()->generateDouble(); }

} // namespace

QString Nombre_Aleatorio(const QDateTime& t, double r)
{
    const QDate d = t.date();
    const QTime h = t.time();
    return hex(d.year()) + hex(d.month()) + hex(d.day()) + hex(h.hour()) + hex(h.minute())
        + hex(h.second()) + hex(qint64(std::floor(r * 1000)));
}

QString Nombre_Aleatorio()
{
    // Two loads in the same second could draw the same stem; a run must never reuse
    // one, so draw again until it differs from the last one given out.
    static QString ultimo;
    QString n;
    do {
        n = Nombre_Aleatorio(QDateTime::currentDateTime(), aleatorio());
    } while (n == ultimo);
    ultimo = n;
    return n;
}

QString Nueva_Identidad(const QDateTime& t, double r, const QString& propietario)
{
    const QDate d = t.date();
    const QTime h = t.time();
    // At 2024-03-05 09:07:02 with r 0.5 this gives 7E8-3-5-9-7-2-1388, 18 characters, which the
    // cut below fills to 20 with KK.
    QString id = QStringList{hex(d.year()), hex(d.month()), hex(d.day()), hex(h.hour()),
                             hex(h.minute()), hex(h.second()), hex(qint64(std::floor(r * 10000)))}
                     .join(u'-');
    id += QStringLiteral("KKKKKKKKKK") + QString(15, u' ');
    id = id.left(20) + QString(20, u' ') + propietario;
    return id.left(60);
}

QString Nueva_Identidad()
{
    return Nueva_Identidad(QDateTime::currentDateTime(), aleatorio(), ajustes::Nom.leer());
}

QString Texto_Duracion(qint64 s)
{
    const qint64 h = s / 3600;
    const qint64 m = (s - 3600 * h) / 60;
    const qint64 r = s - 3600 * h - 60 * m;
    // Whole minutes under an hour match none of these three cases and take the long form: 120
    // gives 0h2'0".
    if (h == 0 && m != 0 && r != 0) return QStringLiteral("%1'%2\"").arg(m).arg(r);
    if (h == 0 && m == 0 && r != 0) return QStringLiteral("%1\"").arg(r);
    if (h == 0 && m == 0 && r == 0) return QStringLiteral("-");
    return QStringLiteral("%1h%2'%3\"").arg(h).arg(m).arg(r);
}
