#pragma once
// The class list in and out of the classroom as CSV: a spreadsheet of number, name
// and code for importing many students at once, and the list with the codes for
// printing and handing out.
//
// Import reads rows of "number; name; code" (";" — or "," or a tab when a row holds
// no ";" — between cells, cells in double quotes as spreadsheets write them), with
// or without a header row (a first row whose number cell is not a number), in UTF-8
// (with or without a byte-order mark) or Windows-1252 (any file that is not valid
// UTF-8). Empty rows are skipped and cells beyond the third ignored. An empty number
// takes the number of the student already listed with that name, else the first
// free one; an empty code keeps the listed student's code, else a random four-digit
// one is made. A number that already belongs to someone else is refused unless
// `reemplazar`. The file is checked whole before anything is written: any row in
// error writes nothing, and every such row is named with its line.

#include "tools/aula/Carpeta_Aula.h"
#include "tools/aula/logica/Tabla_Aula.h"

#include <QByteArray>

namespace lista_clase {
inline constexpr qint64 kMayorArchivo = 4 * 1024 * 1024; // bytes: 9999 long rows fit easily
inline constexpr int kLargoNombre = 64;                  // Registro_Alumno::Nombre
} // namespace lista_clase

struct Fila_Importada
{
    int linea = 0;   // 1-based line of the file
    int numero = 0;  // 0 when the row gave none
    QString nombre;
    QString clave;   // empty when the row gave none
};

struct Lectura_Lista
{
    QList<Fila_Importada> filas;
    QStringList errores; // "línea N: ..."
    bool cabecera = false;
    QString codificacion; // "UTF-8" or "Windows-1252"
};

// What an import did (or would do): the students as they end up.
struct Importacion_Lista
{
    QStringList errores;
    QList<Alumno_Aula> nuevos;
    QList<Alumno_Aula> cambiados; // already listed: code changed, or replaced
    QList<Alumno_Aula> iguales;   // already listed as the file says
    bool ok() const { return errores.isEmpty(); }
};

namespace Lista_Clase {

// The text of a file's bytes, UTF-8 or Windows-1252 as said above.
QString Decodificar(const QByteArray& bytes, QString* codificacion = nullptr);
// The rows of the text, checked one by one (numbers, names, codes), not yet against
// the classroom.
Lectura_Lista Leer(const QString& texto);
// Reads the file and writes its students into alu/Alumnos.alm (nothing when
// `soloComprobar`).
Importacion_Lista Importar(const QString& carpeta, const QString& archivo, bool reemplazar, bool soloComprobar = false);
// The list as a table: Número, Nombre, Clave; the same columns Importar reads.
Tabla_Aula Tabla_Alumnos(const QList<Alumno_Aula>& alumnos);

} // namespace Lista_Clase
