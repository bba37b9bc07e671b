#pragma once
// Attendance of the classroom, summed up from the stays the players record when a
// student leaves a computer (asistencias/NNNN.dat: when the student left and how
// many seconds after logging in). A stay belongs to the day its student left.
//
// A stay whose seconds are negative or longer than a day (a login the player never
// timed, which the stored record cannot tell apart) counts as a stay without time:
// it is counted, its time is not added, and it is shown as such.

#include "tools/aula/Carpeta_Aula.h"
#include "tools/aula/logica/Tabla_Aula.h"

#include <QDate>
#include <QDateTime>

namespace asistencia_aula {
inline constexpr qint32 kMayorEstancia = 24 * 60 * 60; // seconds
} // namespace asistencia_aula

struct Dia_Alumno
{
    QDate dia;
    int alumno = 0;
    QString nombre;
    int estancias = 0;
    int sinTiempo = 0;       // stays whose time is unknown
    qint64 segundos = 0;     // of the stays with a time
    QDateTime entrada;       // earliest login of the day among the timed stays (invalid if none)
    QDateTime salida;        // latest leaving
};

struct Total_Alumno
{
    int alumno = 0;
    QString nombre;
    int dias = 0;
    int estancias = 0;
    int sinTiempo = 0;
    qint64 segundos = 0;
    QDate primerDia;
    QDate ultimoDia;
};

namespace Asistencia_Aula {

// Stays left on days `desde`..`hasta` (an invalid date leaves that end open).
QList<Fila_Asistencia> Filtrar(const QList<Fila_Asistencia>& filas, QDate desde, QDate hasta);
// One row per day and student, by day then student.
QList<Dia_Alumno> Por_Dia(const QList<Fila_Asistencia>& filas);
// One row per student, by student.
QList<Total_Alumno> Por_Alumno(const QList<Fila_Asistencia>& filas);

Tabla_Aula Tabla_Estancias(const QList<Fila_Asistencia>& filas);
Tabla_Aula Tabla_Por_Dia(const QList<Dia_Alumno>& filas);
Tabla_Aula Tabla_Por_Alumno(const QList<Total_Alumno>& filas);

} // namespace Asistencia_Aula
