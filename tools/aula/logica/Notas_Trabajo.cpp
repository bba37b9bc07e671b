/*
 * Turns the classroom's work-list rows into the figures of a work. Trabajos groups the rows by
 * file name, Buscar finds one of those works from a name, and Notas takes a file name and picks
 * one entry per student. Resultados_Hechos then narrows those rows to the ones done with the usual
 * number of questions. Done means passed or failed, by the same test throughout, and the figures
 * come from the arguments alone, with no state kept between calls.
 */
#include "tools/aula/logica/Notas_Trabajo.h"

#include "core/formatos/Paquete.h"

#include <QHash>
#include <QMap>

#include <algorithm>

Conteo_Trabajo Contar_Trabajo(const Registro_Trabajo& t)
{
    Conteo_Trabajo c;
    c.preguntas = qMin(int(t.Num_Preguntas), parte_paquete::kPreguntas);
    for (int q = 0; q < c.preguntas; ++q) {
        const quint8 codigo = t.Resultado[size_t(q)];
        switch (Registro_Trabajo::Clase_Resultado(codigo)) {
        case Registro_Trabajo::Clase::Acierto: ++c.aciertos; break;
        case Registro_Trabajo::Clase::Fallo: ++c.fallos; break;
        case Registro_Trabajo::Clase::Sin_Responder: ++c.sinResponder; break;
        // A code of no known class adds to none of these three counts, so right, wrong and
        // unanswered may come to less than preguntas.
        case Registro_Trabajo::Clase::Ninguna: break;
        }
        if (Registro_Trabajo::Es_Marcada(codigo)) ++c.marcadas;
    }
    return c;
}

namespace Notas_Trabajo {

namespace {

bool hecho(const Registro_Trabajo& t)
{
    return t.Estado == Registro_Trabajo::kAprobado || t.Estado == Registro_Trabajo::kSuspendido;
}

QString sinExtension(const QString& nombre)
{
    return nombre.endsWith(QLatin1String(".trk"), Qt::CaseInsensitive) ? nombre.chopped(4) : nombre;
}

// A repeated work's title carries "(R) " in front.
QString tituloBase(const QString& titulo)
{
    const QString t = titulo.trimmed();
    return t.startsWith(QLatin1String("(R) ")) ? t.mid(4).trimmed() : t;
}

// Whether `nueva` is the entry to show rather than `vieja`.
bool mejor(const Registro_Trabajo& nueva, const Registro_Trabajo& vieja)
{
    // A done entry beats one not done whatever the dates; otherwise the later date wins, and a tie
    // keeps the entry already held.
    if (hecho(nueva) != hecho(vieja)) return hecho(nueva);
    return nueva.Fecha_Realizado > vieja.Fecha_Realizado;
}

} // namespace

QList<Trabajo_Aula> Trabajos(const QList<Fila_Resultado>& filas)
{
    QMap<QString, Trabajo_Aula> porArchivo;
    QMap<QString, double> fechaTitulo;
    QHash<QString, QSet<int>> alumnos, hechos;
    for (const Fila_Resultado& f : filas) {
        const QString archivo = f.trabajo.Archivo.trimmed();
        if (archivo.isEmpty()) continue;
        Trabajo_Aula& t = porArchivo[archivo];
        t.archivo = archivo;
        // An empty title takes the one of any row; a filled one gives way only to a row at least
        // as recent.
        if (t.titulo.isEmpty() || f.trabajo.Fecha_Realizado >= fechaTitulo.value(archivo)) {
            t.titulo = tituloBase(f.trabajo.Titulo);
            fechaTitulo[archivo] = f.trabajo.Fecha_Realizado;
        }
        // Sets of student numbers, so a student holding the work twice counts once.
        alumnos[archivo].insert(f.alumno);
        if (hecho(f.trabajo)) hechos[archivo].insert(f.alumno);
    }
    QList<Trabajo_Aula> lista;
    for (Trabajo_Aula t : porArchivo) {
        t.alumnos = int(alumnos.value(t.archivo).size());
        t.hechos = int(hechos.value(t.archivo).size());
        lista << t;
    }
    // The map hands the works over by file name, and the stable sort keeps that order among equal
    // titles.
    std::stable_sort(lista.begin(), lista.end(), [](const Trabajo_Aula& a, const Trabajo_Aula& b) {
        return a.titulo.localeAwareCompare(b.titulo) < 0;
    });
    return lista;
}

std::optional<Trabajo_Aula> Buscar(const QList<Fila_Resultado>& filas, const QString& nombre, QString* error)
{
    const QList<Trabajo_Aula> trabajos = Trabajos(filas);
    const QString buscado = nombre.trimmed();
    QList<Trabajo_Aula> hallados;
    // The file name is unique and wins over a title that happens to read the same.
    for (const Trabajo_Aula& t : trabajos)
        if (sinExtension(t.archivo).compare(sinExtension(buscado), Qt::CaseInsensitive) == 0) hallados << t;
    if (hallados.isEmpty())
        for (const Trabajo_Aula& t : trabajos)
            if (t.titulo.compare(tituloBase(buscado), Qt::CaseInsensitive) == 0) hallados << t;
    // Two files may share a title, so several can match; the message then lists just those, and
    // with no match it lists every work.
    if (hallados.size() == 1) return hallados.first();
    if (error) {
        QStringList nombres;
        for (const Trabajo_Aula& t : hallados.isEmpty() ? trabajos : hallados)
            nombres << QStringLiteral("%1 (%2)").arg(t.archivo, t.titulo);
        if (hallados.isEmpty())
            *error = trabajos.isEmpty() ? QStringLiteral("no hay ningún trabajo programado en el aula")
                                        : QStringLiteral("ningún trabajo se llama '%1'; hay: %2").arg(buscado, nombres.join(QStringLiteral(", ")));
        else
            *error = QStringLiteral("varios trabajos se titulan '%1': indique el archivo: %2").arg(buscado, nombres.join(QStringLiteral(", ")));
    }
    return std::nullopt;
}

QList<Nota_Alumno> Notas(const QList<Fila_Resultado>& filas, const QString& archivo)
{
    QMap<int, Nota_Alumno> porAlumno;
    for (const Fila_Resultado& f : filas) {
        // The comparison is exact, case included, so archivo has to be the trimmed name that
        // Trabajos gives.
        if (f.trabajo.Archivo.trimmed() != archivo) continue;
        const auto it = porAlumno.find(f.alumno);
        if (it != porAlumno.end() && !mejor(f.trabajo, it->entrada)) continue;
        Nota_Alumno n;
        n.alumno = f.alumno;
        n.nombre = f.nombre;
        n.entrada = f.trabajo;
        n.estado = f.trabajo.Estado;
        n.hecho = hecho(f.trabajo);
        // An entry not done keeps the zero defaults in these fields, whatever its record holds.
        if (n.hecho) {
            n.conteo = Contar_Trabajo(f.trabajo);
            n.puntuacion = f.trabajo.Puntuacion;
            n.superado = f.trabajo.Estado == Registro_Trabajo::kAprobado;
            n.segundos = f.trabajo.Tiempo;
            n.fecha = f.trabajo.Fecha_Realizado;
        }
        porAlumno.insert(f.alumno, n);
    }
    return porAlumno.values();
}

QList<Resultados_Alumno> Resultados_Hechos(const QList<Nota_Alumno>& notas)
{
    // Rows of another size are left out, so that each question is measured over students who all
    // had it.
    const int preguntas = Preguntas_Habituales(notas);
    QList<Resultados_Alumno> r;
    for (const Nota_Alumno& n : notas)
        if (n.hecho && n.conteo.preguntas == preguntas) r << n.entrada.Resultado;
    return r;
}

int Preguntas_Habituales(const QList<Nota_Alumno>& notas)
{
    QMap<int, int> veces;
    for (const Nota_Alumno& n : notas)
        if (n.hecho) ++veces[n.conteo.preguntas];
    int mejor = 0, cuantas = 0;
    // Keys come in ascending order and only a larger count replaces, so a tie goes to the shorter
    // work: five rows of 20 questions and five of 25 give 20.
    for (auto it = veces.cbegin(); it != veces.cend(); ++it)
        if (it.value() > cuantas) {
            mejor = it.key();
            cuantas = it.value();
        }
    return mejor;
}

} // namespace Notas_Trabajo
