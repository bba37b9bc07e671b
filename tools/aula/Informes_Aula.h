#pragma once
// The classroom's lists as the teacher reads them: plain text in columns, or CSV
// (";" separated, as Spanish spreadsheets expect; texts that a spreadsheet would
// take for a formula are written with a leading apostrophe).

#include "tools/aula/Carpeta_Aula.h"
#include "tools/aula/Servidor_Aula.h"

#include <QTextStream>

namespace Informes_Aula {

QString Texto_Estado(quint8 estado);     // "Pendiente", "Superado", ...
QString Texto_Actividad(qint32 codigo);  // what a computer is doing
QString Texto_Duracion(qint64 segundos); // h:mm:ss

void Escribir_Alumnos(const QList<Alumno_Aula>& alumnos, bool csv, QTextStream& out);
void Escribir_Resultados(const QList<Fila_Resultado>& filas, bool csv, QTextStream& out);
void Escribir_Asistencia(const QList<Fila_Asistencia>& filas, bool csv, QTextStream& out);
// `nombres` gives the student names by number.
void Escribir_Equipos(const QList<Equipo_Aula>& equipos, const QHash<int, QString>& nombres, QTextStream& out);

} // namespace Informes_Aula
