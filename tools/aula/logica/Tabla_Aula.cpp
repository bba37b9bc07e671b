/*
 * Turns tables of text into CSV or padded columns and sends them to a stream or a file. Both forms
 * take their rows from limpias(), so control characters are replaced before any quoting or
 * measuring. The single-table versions of Csv() and Escribir() wrap their table in a list and call
 * the list versions, which keeps the separators and the byte-order mark in one place.
 */
#include "tools/aula/logica/Tabla_Aula.h"

#include "tools/aula/Texto_Consola.h"

#include <QSaveFile>
#include <QTextStream>

#include <cmath>

namespace Tabla {

namespace {

QList<QStringList> limpias(const Tabla_Aula& t)
{
    // The cells are changed in a copy, and the caller's table stays as it was.
    QList<QStringList> filas = t.filas;
    for (QStringList& f : filas)
        for (QString& celda : f) celda = Texto_Consola(celda);
    return filas;
}

// Titles and rows, without the byte-order mark.
QString filasCsv(const Tabla_Aula& tabla)
{
    QStringList cab;
    // Titles count as free text whatever their column holds.
    for (const Columna_Tabla& c : tabla.columnas) cab << Celda_Csv(c.titulo, true);
    QString s = cab.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    for (const QStringList& f : limpias(tabla)) {
        QStringList celdas;
        for (qsizetype i = 0; i < f.size(); ++i)
            celdas << Celda_Csv(f[i], i < tabla.columnas.size() && tabla.columnas[i].texto);
        s += celdas.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    return s;
}

} // namespace

// With one decimal the limit is 0.05, so -0.04 gives "0,0" while -0.06 gives "-0,1".
QString Decimal(double valor, int decimales)
{
    // No "-0,0" for a value that rounds to nothing.
    if (std::abs(valor) < 0.5 * std::pow(10.0, -decimales)) valor = 0;
    return QString::number(valor, 'f', decimales).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The apostrophe goes in before the quoting, so it ends up inside the quotes: the text =A1;"x"
// becomes "'=A1;""x""". A cell that is not free text, such as -3, gets no apostrophe and stays a
// number.
QString Celda_Csv(const QString& valor, bool texto)
{
    QString v = valor;
    // A text a spreadsheet would run as a formula is kept as text.
    if (texto && !v.isEmpty() && QStringLiteral("=+-@\t\r").contains(v.front())) v.prepend(QLatin1Char('\''));
    if (v.contains(QLatin1Char(';')) || v.contains(QLatin1Char('"')) || v.contains(QLatin1Char('\n')) ||
        v.contains(QLatin1Char('\r')))
        v = QLatin1Char('"') + v.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return v;
}

QString Csv(const QList<Tabla_Aula>& tablas)
{
    QString s(QChar(0xFEFF));
    for (qsizetype i = 0; i < tablas.size(); ++i) s += (i ? QStringLiteral("\r\n") : QString()) + filasCsv(tablas[i]);
    return s;
}

QString Csv(const Tabla_Aula& tabla) { return Csv(QList<Tabla_Aula>{tabla}); }

QString Columnas(const Tabla_Aula& tabla)
{
    const QList<QStringList> filas = limpias(tabla);
    QStringList cab;
    for (const Columna_Tabla& c : tabla.columnas) cab << c.titulo;
    // Each width is the longest of the title and its cells. Cells beyond the last title are
    // printed without padding.
    QList<qsizetype> ancho;
    for (const QString& c : cab) ancho << c.size();
    for (const QStringList& f : filas)
        for (qsizetype i = 0; i < f.size() && i < ancho.size(); ++i) ancho[i] = qMax(ancho[i], f[i].size());
    QString s;
    const auto linea = [&](const QStringList& f) {
        QString l;
        for (qsizetype i = 0; i < f.size(); ++i)
            l += (i ? QStringLiteral("  ") : QString()) + f[i].leftJustified(i < ancho.size() ? ancho[i] : 0);
        s += l.trimmed() + QLatin1Char('\n');
    };
    linea(cab);
    for (const QStringList& f : filas) linea(f);
    if (filas.isEmpty()) s += QStringLiteral("(ninguno)\n");
    return s;
}

void Escribir(const QList<Tabla_Aula>& tablas, bool csv, QTextStream& out)
{
    if (csv) {
        out << Csv(tablas);
    } else {
        for (qsizetype i = 0; i < tablas.size(); ++i) out << (i ? QStringLiteral("\n") : QString()) << Columnas(tablas[i]);
    }
    out.flush();
}

void Escribir(const Tabla_Aula& tabla, bool csv, QTextStream& out) { Escribir(QList<Tabla_Aula>{tabla}, csv, out); }

namespace {

QString guardar(const QByteArray& bytes, const QString& ruta)
{
    // QSaveFile writes to a temporary file and puts it in place at commit(), so each early return
    // leaves an existing file untouched. An empty result means success.
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly)) return f.errorString();
    if (f.write(bytes) != bytes.size()) {
        // The reason is taken before cancelWriting(), which could change the error state.
        const QString e = f.errorString();
        f.cancelWriting();
        return e;
    }
    if (!f.commit()) return f.errorString();
    return {};
}

} // namespace

QString Guardar_Csv(const Tabla_Aula& tabla, const QString& ruta) { return guardar(Csv(tabla).toUtf8(), ruta); }

QString Guardar_Csv(const QList<Tabla_Aula>& tablas, const QString& ruta) { return guardar(Csv(tablas).toUtf8(), ruta); }

} // namespace Tabla
