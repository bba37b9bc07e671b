/*
 * Carries the class list from a spreadsheet file into the classroom and lays it out as a table.
 * Importar drives the import: Decodificar turns the bytes into text, Leer splits and checks the
 * rows on their own, and only a reading without errors is compared with the listed students. That
 * comparison sorts the rows into new, changed or the same, and gathers the new and changed ones.
 * They go out in a single Escribir_Alumnos call at the end, so an error at any step before it
 * leaves the list as it was.
 */
#include "tools/aula/logica/Lista_Clase.h"

#include "core/formatos/Texto1252.h"
#include "core/rutinas/Archivos_Seguros.h"

#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

using namespace lista_clase;

namespace Lista_Clase {

namespace {

// The cells of one line; `sep` between them, double quotes around a cell keep
// separators inside it and "" stands for one quote.
QStringList celdas(const QString& linea, QChar sep)
{
    QStringList r;
    QString actual;
    bool entreComillas = false;
    for (qsizetype i = 0; i < linea.size(); ++i) {
        const QChar c = linea[i];
        if (entreComillas) {
            // The doubled quote has to be tried before the closing one: "a""b" reads as a"b, and
            // the extra step of i skips the second quote of the pair.
            if (c == u'"' && i + 1 < linea.size() && linea[i + 1] == u'"') {
                actual += u'"';
                ++i;
            } else if (c == u'"') {
                entreComillas = false;
            } else {
                actual += c;
            }
        } else if (c == u'"') {
            entreComillas = true;
        } else if (c == sep) {
            r << actual;
            actual.clear();
        } else {
            actual += c;
        }
    }
    // The last cell has no separator after it, so a line ending in one yields a final empty cell:
    // "7;Ana;" gives three.
    r << actual;
    return r;
}

bool cabe1252(const QString& t)
{
    for (QChar c : t)
        if (texto1252::byteDe(c.unicode()) < 0 || !c.isPrint()) return false;
    return true;
}

// The export writes a name a spreadsheet would run as a formula behind an
// apostrophe; reading it back takes that apostrophe away.
QString sinApostrofo(const QString& celda)
{
    // '-Ana becomes -Ana, while 'Ana keeps its apostrophe; the size test guards the look at the
    // second character.
    if (celda.size() > 1 && celda.front() == u'\'' && QStringLiteral("=+-@").contains(celda[1])) return celda.mid(1);
    return celda;
}

// The upper bound is excluded, so codes run from 1000 to 9999: four digits, with no leading zero.
QString claveNueva() { return QString::number(QRandomGenerator::system()->bounded(1000, 10000)); }

} // namespace

QString Decodificar(const QByteArray& bytes, QString* codificacion)
{
    QByteArrayView datos(bytes);
    const bool bom = datos.startsWith("\xEF\xBB\xBF");
    if (bom) datos = datos.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder does its work when its result is converted to QString, so hasError means
    // something only after this line.
    const QString texto = utf8(datos);
    if (bom || !utf8.hasError()) {
        if (codificacion) *codificacion = QStringLiteral("UTF-8");
        return texto;
    }
    if (codificacion) *codificacion = QStringLiteral("Windows-1252");
    return texto1252::decodificar(datos);
}

Lectura_Lista Leer(const QString& texto)
{
    Lectura_Lista l;
    const QStringList lineas = texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    static const QRegularExpression clave(QStringLiteral("^[0-9]{1,%1}$").arg(carpeta_aula::kLargoClave));
    QHash<int, int> lineaDeNumero;
    bool primera = true;
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const int n = int(i + 1);
        const QString linea = lineas[i];
        if (linea.trimmed().isEmpty()) continue;
        // Picked for each line by itself, so 7,"Ana, B",1234 splits on commas and the quotes keep
        // the name whole.
        const QChar sep = linea.contains(u';') ? u';' : linea.contains(u'\t') ? u'\t' : u',';
        QStringList c = celdas(linea, sep);
        while (c.size() < 3) c << QString();
        const QString numero = c[0].trimmed(), nombre = sinApostrofo(c[1].trimmed()), codigo = c[2].trimmed();
        bool esNumero = false;
        const int valor = numero.toInt(&esNumero);
        // Only the first row that is not blank can be a header; one with an empty number cell is
        // read as a student.
        if (primera) {
            primera = false;
            // "Número; Nombre; Clave" or whatever the teacher titled the columns.
            if (!numero.isEmpty() && !esNumero) {
                l.cabecera = true;
                continue;
            }
        }
        // Gathers what is wrong in the row so that one message names it all. An empty number has
        // esNumero false, passes both number tests and ends up as 0.
        QStringList mal;
        if (!numero.isEmpty() && (!esNumero || valor < 1 || valor > carpeta_aula::kMayorAlumno))
            mal << QStringLiteral("el número debe ir de 1 a %1 ('%2')").arg(carpeta_aula::kMayorAlumno).arg(numero);
        else if (esNumero && lineaDeNumero.contains(valor))
            mal << QStringLiteral("el número %1 ya está en la línea %2").arg(valor).arg(lineaDeNumero.value(valor));
        if (nombre.isEmpty()) mal << QStringLiteral("falta el nombre");
        else if (nombre.size() > kLargoNombre || !cabe1252(nombre))
            mal << QStringLiteral("el nombre debe tener hasta %1 caracteres, sin símbolos especiales").arg(kLargoNombre);
        if (!codigo.isEmpty() && !clave.match(codigo).hasMatch())
            mal << QStringLiteral("la clave debe tener de 1 a %1 cifras ('%2')").arg(carpeta_aula::kLargoClave).arg(codigo);
        if (!mal.isEmpty()) {
            l.errores << QStringLiteral("línea %1: %2").arg(n).arg(mal.join(QStringLiteral("; ")));
            continue;
        }
        // Only rows that passed claim their number, so the duplicate message points to a row that
        // was accepted.
        if (esNumero) lineaDeNumero.insert(valor, n);
        l.filas << Fila_Importada{n, esNumero ? valor : 0, nombre, codigo};
    }
    if (l.filas.isEmpty() && l.errores.isEmpty()) l.errores << QStringLiteral("el archivo no tiene ningún alumno");
    return l;
}

Importacion_Lista Importar(const QString& carpeta, const QString& archivo, bool reemplazar, bool soloComprobar)
{
    Importacion_Lista r;
    QString error;
    if (!Carpeta_Aula::Leer_Servidor(carpeta, &error)) {
        r.errores << error;
        return r;
    }
    QFile f(archivo);
    if (const Resultado a = Abrir_Archivo_Lectura(f); !a) {
        r.errores << QStringLiteral("no se puede leer '%1': %2").arg(archivo, a.descripcion);
        return r;
    }
    if (f.size() > kMayorArchivo) {
        r.errores << QStringLiteral("'%1' es demasiado grande para una lista de alumnos").arg(archivo);
        return r;
    }
    const QByteArray bytes = f.read(kMayorArchivo + 1);
    const Lectura_Lista l = Leer(Decodificar(bytes));
    r.errores = l.errores;
    if (!r.ok()) return r;

    // Against the list as it is: by number, else by name.
    QHash<int, Alumno_Aula> actuales;
    QHash<QString, int> porNombre;
    for (const Alumno_Aula& a : Carpeta_Aula::Listar_Alumnos(carpeta)) {
        actuales.insert(a.numero, a);
        porNombre.insert(a.nombre.toLower(), a.numero);
    }
    // Numbers already listed and numbers given in the file are both set aside before any free one
    // is handed out. With 1 and 2 listed and a later row asking for 3, a new student without a
    // number gets 4 instead of clashing with it.
    QSet<int> ocupados(actuales.keyBegin(), actuales.keyEnd());
    for (const Fila_Importada& fila : l.filas)
        if (fila.numero) ocupados.insert(fila.numero);
    QList<Alumno_Aula> escribir;
    int libre = 1;
    for (const Fila_Importada& fila : l.filas) {
        int numero = fila.numero;
        if (!numero) numero = porNombre.value(fila.nombre.toLower(), 0);
        if (!numero) {
            while (libre <= carpeta_aula::kMayorAlumno && ocupados.contains(libre)) ++libre;
            if (libre > carpeta_aula::kMayorAlumno) {
                r.errores << QStringLiteral("línea %1: la lista de alumnos está llena").arg(fila.linea);
                continue;
            }
            numero = libre;
            ocupados.insert(numero);
        }
        const auto ya = actuales.constFind(numero);
        Alumno_Aula a{numero, fila.nombre, fila.clave};
        if (ya == actuales.cend()) {
            if (a.clave.isEmpty()) a.clave = claveNueva();
            r.nuevos << a;
            escribir << a;
            continue;
        }
        // Case is ignored here but not in the comparison below: "ana" for a listed "Ana" needs no
        // reemplazar, yet counts as changed and is written.
        if (ya->nombre.compare(fila.nombre, Qt::CaseInsensitive) != 0 && !reemplazar) {
            r.errores << QStringLiteral("línea %1: el número %2 ya es de '%3' (reemplazar para cambiarlo)")
                             .arg(fila.linea).arg(numero).arg(ya->nombre);
            continue;
        }
        if (a.clave.isEmpty()) a.clave = ya->clave;
        if (a.nombre == ya->nombre && a.clave == ya->clave) {
            r.iguales << a;
        } else {
            r.cambiados << a;
            escribir << a;
        }
    }
    // Errors found in the comparison stop the write too, even though the lists above may already
    // hold students.
    if (!r.ok() || soloComprobar || escribir.isEmpty()) return r;
    if (const Hecho_Aula h = Carpeta_Aula::Escribir_Alumnos(carpeta, escribir); !h.ok()) r.errores << h.error;
    return r;
}

Tabla_Aula Tabla_Alumnos(const QList<Alumno_Aula>& alumnos)
{
    Tabla_Aula t;
    t.columnas = {{QStringLiteral("Número"), false}, {QStringLiteral("Nombre"), true}, {QStringLiteral("Clave"), false}};
    for (const Alumno_Aula& a : alumnos) t.filas << QStringList{QString::number(a.numero), a.nombre, a.clave};
    return t;
}

} // namespace Lista_Clase
