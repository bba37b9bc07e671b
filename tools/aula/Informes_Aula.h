#pragma once
// The classroom's lists as the teacher reads them: a table of texts (Tabla_Aula) the
// terminal prints in columns or as CSV and the window shows and saves.

#include "tools/aula/Carpeta_Aula.h"
#include "tools/aula/Servidor_Aula.h"
#include "tools/aula/logica/Estadisticas_Trabajo.h"
#include "tools/aula/logica/Notas_Trabajo.h"
#include "tools/aula/logica/Tabla_Aula.h"

#include <QTextStream>

namespace Informes_Aula {

QString Texto_Estado(quint8 estado);     // "Pendiente", "Superado", ...
QString Texto_Actividad(qint32 codigo);  // what a computer is doing
QString Texto_Duracion(qint64 segundos); // h:mm:ss
QString Texto_Fecha(double fecha);       // a stored Date as yyyy-MM-dd HH:mm:ss, empty for 0

// Every entry of every list, with the counts of its per-question results.
Tabla_Aula Tabla_Resultados(const QList<Fila_Resultado>& filas);
// The marks of one work, one row per student.
Tabla_Aula Tabla_Notas(const QList<Nota_Alumno>& notas);
// The item analysis: one row per question, and the work's figures as rows of
// "Medida; Valor".
Tabla_Aula Tabla_Preguntas(const Estadisticas_Trabajo& e);
Tabla_Aula Tabla_Resumen(const Trabajo_Aula& trabajo, const Estadisticas_Trabajo& e, int alumnos);

void Escribir_Alumnos(const QList<Alumno_Aula>& alumnos, bool csv, QTextStream& out);
void Escribir_Resultados(const QList<Fila_Resultado>& filas, bool csv, QTextStream& out);
void Escribir_Asistencia(const QList<Fila_Asistencia>& filas, bool csv, QTextStream& out);
// `nombres` gives the student names by number.
void Escribir_Equipos(const QList<Equipo_Aula>& equipos, const QHash<int, QString>& nombres, QTextStream& out);

} // namespace Informes_Aula
