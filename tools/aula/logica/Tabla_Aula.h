#pragma once
// A report of the classroom as a table of texts, the one shape every listing takes:
// the terminal prints it in columns or as CSV, the window shows it in a grid and
// saves the same CSV. CSV here is what Spanish spreadsheets open as they are: UTF-8
// with a byte-order mark (or the accents come out garbled), ";" between cells,
// decimal comma, CRLF line ends; a free text a spreadsheet would run as a formula
// gets a leading apostrophe.
//
// Texts in the cells may come from files the students can write: every writer here
// replaces their control characters (Texto_Consola).

#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;
class QTextStream;

struct Columna_Tabla
{
    QString titulo;
    bool texto = false; // free text (a name, a title), not a number or a date
};

struct Tabla_Aula
{
    QList<Columna_Tabla> columnas;
    QList<QStringList> filas; // each as long as `columnas`
};

namespace Tabla {

// A number with `decimales` decimals and a decimal comma, no grouping: 65.5 -> "65,5".
QString Decimal(double valor, int decimales = 1);
// One CSV cell.
QString Celda_Csv(const QString& valor, bool texto);
// The whole CSV, byte-order mark first.
QString Csv(const Tabla_Aula& tabla);
// Padded columns for the terminal; "(ninguno)" under the titles when empty.
QString Columnas(const Tabla_Aula& tabla);
void Escribir(const Tabla_Aula& tabla, bool csv, QTextStream& out);
// Several tables one after another, an empty line between them (one mark in CSV).
QString Csv(const QList<Tabla_Aula>& tablas);
void Escribir(const QList<Tabla_Aula>& tablas, bool csv, QTextStream& out);
// The CSV into a file, replaced whole or not at all; the reason on failure.
[[nodiscard]] QString Guardar_Csv(const Tabla_Aula& tabla, const QString& ruta);
[[nodiscard]] QString Guardar_Csv(const QList<Tabla_Aula>& tablas, const QString& ruta);

} // namespace Tabla
