/*
 * Turns attendance rows, each a stay with its exit moment and length in seconds, into filtered
 * lists, totals and text tables. Filtrar narrows the rows by day; Por_Dia and Por_Alumno add them
 * up, and the Tabla_ functions format either the rows or those totals. A stay belongs to the day
 * of its exit throughout, and one without a usable length is still counted but adds no time. The
 * functions share no state.
 */
#include "tools/aula/logica/Asistencia_Aula.h"

#include "core/rutinas/Fecha.h"
#include "tools/aula/Informes_Aula.h"

#include <QMap>
#include <QSet>

using namespace asistencia_aula;

namespace Asistencia_Aula {

namespace {

// Both ends are valid: a stay of 0 seconds has a time, while a negative length or one above
// kMayorEstancia counts as unknown.
bool conTiempo(qint32 s) { return s >= 0 && s <= kMayorEstancia; }

// The stored date is the moment of leaving; the entry is worked out from it where needed.
QDateTime salidaDe(const Fila_Asistencia& f) { return fecha::deFecha(f.estancia.Fecha); }

QString hora(const QDateTime& t) { return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : QString(); }
QString dia(const QDate& d) { return d.isValid() ? d.toString(Qt::ISODate) : QString(); }

} // namespace

QList<Fila_Asistencia> Filtrar(const QList<Fila_Asistencia>& filas, QDate desde, QDate hasta)
{
    QList<Fila_Asistencia> r;
    for (const Fila_Asistencia& f : filas) {
        const QDate d = salidaDe(f).date();
        // Both days are included, and an invalid date leaves that end open.
        if ((desde.isValid() && d < desde) || (hasta.isValid() && d > hasta)) continue;
        r << f;
    }
    return r;
}

QList<Dia_Alumno> Por_Dia(const QList<Fila_Asistencia>& filas)
{
    // The map's key order gives the result its order: by day, then by student number.
    QMap<std::pair<QDate, int>, Dia_Alumno> m;
    for (const Fila_Asistencia& f : filas) {
        const QDateTime salida = salidaDe(f);
        Dia_Alumno& d = m[{salida.date(), f.alumno}];
        d.dia = salida.date();
        d.alumno = f.alumno;
        // Overwritten by each row, so the last name in the list is the one kept.
        d.nombre = f.nombre;
        ++d.estancias;
        // Taken before the length is checked, so a stay without time can still set the day's last
        // exit.
        if (!d.salida.isValid() || salida > d.salida) d.salida = salida;
        const qint32 s = f.estancia.Segundos;
        if (!conTiempo(s)) {
            ++d.sinTiempo;
            continue;
        }
        d.segundos += s;
        // An exit at 10:30:00 after 1800 s gives an entry at 10:00:00. Past midnight, an exit at
        // 00:10:00 gives 23:40:00 of the day before, yet it stays under the exit's day.
        const QDateTime entrada = salida.addSecs(-s);
        if (!d.entrada.isValid() || entrada < d.entrada) d.entrada = entrada;
    }
    return m.values();
}

QList<Total_Alumno> Por_Alumno(const QList<Fila_Asistencia>& filas)
{
    QMap<int, Total_Alumno> m;
    // Sets, so that repeated days count once: three stays over two days give estancias 3 and dias
    // 2.
    QHash<int, QSet<QDate>> dias;
    for (const Fila_Asistencia& f : filas) {
        const QDate d = salidaDe(f).date();
        Total_Alumno& t = m[f.alumno];
        t.alumno = f.alumno;
        t.nombre = f.nombre;
        ++t.estancias;
        dias[f.alumno].insert(d);
        if (!t.primerDia.isValid() || d < t.primerDia) t.primerDia = d;
        if (!t.ultimoDia.isValid() || d > t.ultimoDia) t.ultimoDia = d;
        if (conTiempo(f.estancia.Segundos)) t.segundos += f.estancia.Segundos;
        else ++t.sinTiempo;
    }
    // Done after the loop, when each student's set of days is complete.
    for (Total_Alumno& t : m) t.dias = int(dias.value(t.alumno).size());
    return m.values();
}

Tabla_Aula Tabla_Estancias(const QList<Fila_Asistencia>& filas)
{
    Tabla_Aula t;
    t.columnas = {{QStringLiteral("Alumno"), false}, {QStringLiteral("Nombre"), true},
                  {QStringLiteral("Salida"), false}, {QStringLiteral("Tiempo"), false}};
    for (const Fila_Asistencia& f : filas) {
        const QDateTime s = salidaDe(f);
        // A date of 0 leaves the cell empty, and an unusable length is written out so it is not
        // mistaken for a stay of 0 seconds.
        t.filas << QStringList{QString::number(f.alumno), f.nombre,
                               f.estancia.Fecha == 0 ? QString() : s.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                               conTiempo(f.estancia.Segundos) ? Informes_Aula::Texto_Duracion(f.estancia.Segundos)
                                                              : QStringLiteral("sin tiempo")};
    }
    return t;
}

Tabla_Aula Tabla_Por_Dia(const QList<Dia_Alumno>& filas)
{
    Tabla_Aula t;
    t.columnas = {{QStringLiteral("Día"), false},      {QStringLiteral("Alumno"), false},
                  {QStringLiteral("Nombre"), true},    {QStringLiteral("Entrada"), false},
                  {QStringLiteral("Salida"), false},   {QStringLiteral("Estancias"), false},
                  {QStringLiteral("Tiempo"), false},   {QStringLiteral("Sin tiempo"), false}};
    // Entrada comes out empty when none of the day's stays had a usable length, since Por_Dia then
    // never set it.
    for (const Dia_Alumno& d : filas)
        t.filas << QStringList{dia(d.dia), QString::number(d.alumno), d.nombre, hora(d.entrada), hora(d.salida),
                               QString::number(d.estancias), Informes_Aula::Texto_Duracion(d.segundos),
                               QString::number(d.sinTiempo)};
    return t;
}

// Rows keep the order received, which from Por_Alumno is by student number.
Tabla_Aula Tabla_Por_Alumno(const QList<Total_Alumno>& filas)
{
    Tabla_Aula t;
    t.columnas = {{QStringLiteral("Alumno"), false},     {QStringLiteral("Nombre"), true},
                  {QStringLiteral("Días"), false},       {QStringLiteral("Estancias"), false},
                  {QStringLiteral("Tiempo"), false},     {QStringLiteral("Sin tiempo"), false},
                  {QStringLiteral("Primer día"), false}, {QStringLiteral("Último día"), false}};
    for (const Total_Alumno& a : filas)
        t.filas << QStringList{QString::number(a.alumno), a.nombre, QString::number(a.dias), QString::number(a.estancias),
                               Informes_Aula::Texto_Duracion(a.segundos), QString::number(a.sinTiempo),
                               dia(a.primerDia), dia(a.ultimoDia)};
    return t;
}

} // namespace Asistencia_Aula
