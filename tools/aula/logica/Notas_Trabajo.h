#pragma once
// The marks of one work in the classroom: one row per student who has it in the
// work list, read from what the player stored there. The counts of right, wrong,
// unanswered and marked questions come from the per-question results
// (Registro_Trabajo::Resultado); the score, the verdict, the time and the date are
// the ones the player stored with them.
//
// Why the counts come from the per-question results: the stored Num_Errores counts
// wrong answers only and Puntuacion is the total rounded to a whole number (halves to
// the even one), so a student with 2 right and 6 unanswered of a work scored +1 right
// and -0.25 unanswered stores "failed, score 0, errors 0" (0.5 rounds to 0, and the
// work's error rule counts the unanswered ones). Only the per-question results say
// what the student did.
//
// The percentage is the share of the work's questions answered right, 0..100; a
// work's points are not in the work list, so a share of points cannot be given.
//
// A student may hold a work more than once (done, then scheduled again): the row
// shows the latest done entry, or when none is done the latest entry.

#include "tools/aula/Carpeta_Aula.h"
#include "tools/aula/logica/Estadisticas_Trabajo.h"

#include <QList>
#include <QString>

struct Conteo_Trabajo
{
    int aciertos = 0;
    int fallos = 0;
    int sinResponder = 0;
    int marcadas = 0;
    int preguntas = 0; // Num_Preguntas of the entry, at most 100
    // Share right, 0..100; 0 for a work without questions.
    double porcentaje() const { return preguntas > 0 ? 100.0 * aciertos / preguntas : 0; }
};

// Questions 1..Num_Preguntas of the entry.
Conteo_Trabajo Contar_Trabajo(const Registro_Trabajo& t);

// A work of the classroom as the lists name it.
struct Trabajo_Aula
{
    QString archivo; // the package's file name in tes/, which names the work
    QString titulo;  // of its latest entry
    int alumnos = 0; // students who hold it
    int hechos = 0;  // of them, those who have done it
};

struct Nota_Alumno
{
    int alumno = 0;
    QString nombre;
    bool hecho = false;   // Estado 1 or 2: done and scored
    quint8 estado = 0;    // Registro_Trabajo::Estado of the entry shown
    Conteo_Trabajo conteo;
    qint32 puntuacion = 0;
    bool superado = false;
    qint32 segundos = 0;  // seconds used
    double fecha = 0;     // Fecha_Realizado, a stored Date
    Registro_Trabajo entrada;
};

namespace Notas_Trabajo {

// Every work of the lists, by file name, sorted by title.
QList<Trabajo_Aula> Trabajos(const QList<Fila_Resultado>& filas);
// The work `nombre` names: its file name (with or without ".trk") or its title, both
// without case; nothing, with the reason in `error`, when none or several match.
std::optional<Trabajo_Aula> Buscar(const QList<Fila_Resultado>& filas, const QString& nombre, QString* error = nullptr);
// One row per student holding the work `archivo`, by student number.
QList<Nota_Alumno> Notas(const QList<Fila_Resultado>& filas, const QString& archivo);
// The per-question results of the rows that are done, for the item analysis.
QList<Resultados_Alumno> Resultados_Hechos(const QList<Nota_Alumno>& notas);
// The number of questions most done rows have (a package replaced by a longer one
// leaves rows of both sizes); 0 when none is done.
int Preguntas_Habituales(const QList<Nota_Alumno>& notas);

} // namespace Notas_Trabajo
