/*
 * Builds tables of texts from classroom records and hands them to Tabla::Escribir, which puts them
 * on a stream. The Tabla_* functions only build, so a caller may write, save or combine the
 * result, while the Escribir_* ones build and write in one step. The Texto_* functions turn stored
 * codes, seconds and dates into words for the cells. Nothing is kept between calls. A row is
 * matched to its columns by position alone, so a column added, removed or moved needs the same
 * change wherever its rows are filled.
 */
#include "tools/aula/Informes_Aula.h"

#include "core/rutinas/Fecha.h"
#include "tools/aula/logica/Asistencia_Aula.h"
#include "tools/aula/logica/Lista_Clase.h"

namespace Informes_Aula {

namespace {

// Takes a share of one: 0.25 is passed on as 25, with one decimal.
QString porcentaje(double parte) { return Tabla::Decimal(100 * parte, 1); }

// The dash marks a figure that has no value, which a 0 would hide.
QString opcional(const std::optional<double>& v, int decimales = 2)
{
    return v ? Tabla::Decimal(*v, decimales) : QStringLiteral("—");
}

} // namespace

// A code outside the four known ones is shown with its number, so an unexpected value in a record
// stays visible.
QString Texto_Estado(quint8 estado)
{
    switch (estado) {
    case Registro_Trabajo::kPendiente: return QStringLiteral("Pendiente");
    case Registro_Trabajo::kAprobado: return QStringLiteral("Superado");
    case Registro_Trabajo::kSuspendido: return QStringLiteral("No superado");
    case Registro_Trabajo::kNoTerminado: return QStringLiteral("No terminado");
    default: return QStringLiteral("Estado %1").arg(estado);
    }
}

// Codes 10, 11, 12 and 14 share one text; gaps such as 5 or 13 fall to the default, which shows
// the number. Consola_Aula compares with code 1 directly before sending entrar, so the two must
// agree on its meaning.
QString Texto_Actividad(qint32 codigo)
{
    switch (codigo) {
    case -1: return QStringLiteral("arrancando");
    case 1: return QStringLiteral("teclado de entrada");
    case 2: return QStringLiteral("menú del alumno");
    case 3: return QStringLiteral("menú del CD");
    case 4: return QStringLiteral("introducción");
    case 6: return QStringLiteral("resultado: marcada");
    case 7: return QStringLiteral("resultado: fallo");
    case 8: return QStringLiteral("resultado: acierto");
    case 9: return QStringLiteral("diálogo sí/no");
    case 10: case 11: case 12: case 14: return QStringLiteral("haciendo un trabajo");
    case 20: return QStringLiteral("preparando un trabajo");
    case 22: return QStringLiteral("aula en espera");
    default: return QStringLiteral("actividad %1").arg(codigo);
    }
}

QString Texto_Duracion(qint64 segundos)
{
    // The sign is taken off first, since / and % on a negative number would put a minus in each
    // part. 3725 gives 1:02:05 and -65 gives -0:01:05; hours do not wrap, so 90000 gives 25:00:00.
    const bool negativo = segundos < 0;
    const qint64 s = negativo ? -segundos : segundos;
    return QStringLiteral("%1%2:%3:%4")
        .arg(negativo ? QStringLiteral("-") : QString())
        .arg(s / 3600)
        .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString Texto_Fecha(double d)
{
    // 0 stands for no date; without this test it would be converted and shown as if it were a real
    // day.
    if (d == 0) return {};
    return fecha::deFecha(d).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

Tabla_Aula Tabla_Resultados(const QList<Fila_Resultado>& filas)
{
    Tabla_Aula t;
    t.columnas = {{QStringLiteral("Alumno"), false},     {QStringLiteral("Nombre"), true},
                  {QStringLiteral("Trabajo"), true},     {QStringLiteral("Archivo"), true},
                  {QStringLiteral("Estado"), false},     {QStringLiteral("Aciertos"), false},
                  {QStringLiteral("Fallos"), false},     {QStringLiteral("Sin responder"), false},
                  {QStringLiteral("Marcadas"), false},   {QStringLiteral("Puntuación"), false},
                  {QStringLiteral("Porcentaje"), false}, {QStringLiteral("Tiempo"), false},
                  {QStringLiteral("Realizado"), false}};
    for (const Fila_Resultado& f : filas) {
        const Registro_Trabajo& r = f.trabajo;
        // Passed and failed works count as done. In any other state the eight cells from Aciertos
        // to Realizado stay blank, so a work not done is not read as one with zero right answers.
        const bool hecho = r.Estado == Registro_Trabajo::kAprobado || r.Estado == Registro_Trabajo::kSuspendido;
        const Conteo_Trabajo c = Contar_Trabajo(r);
        // Chooses after the fact: its argument is built even when it is then dropped, so the
        // counts are also worked out for works not done.
        const auto si = [hecho](const QString& v) { return hecho ? v : QString(); };
        t.filas << QStringList{QString::number(f.alumno),       f.nombre,
                               r.Titulo.trimmed(),              r.Archivo.trimmed(),
                               Texto_Estado(r.Estado),          si(QString::number(c.aciertos)),
                               si(QString::number(c.fallos)),   si(QString::number(c.sinResponder)),
                               si(QString::number(c.marcadas)), si(QString::number(r.Puntuacion)),
                               si(Tabla::Decimal(c.porcentaje())), si(Texto_Duracion(r.Tiempo)),
                               si(Texto_Fecha(r.Fecha_Realizado))};
    }
    return t;
}

Tabla_Aula Tabla_Notas(const QList<Nota_Alumno>& notas)
{
    Tabla_Aula t;
    t.columnas = {{QStringLiteral("Alumno"), false},     {QStringLiteral("Nombre"), true},
                  {QStringLiteral("Estado"), false},     {QStringLiteral("Aciertos"), false},
                  {QStringLiteral("Fallos"), false},     {QStringLiteral("Sin responder"), false},
                  {QStringLiteral("Marcadas"), false},   {QStringLiteral("Puntuación"), false},
                  {QStringLiteral("Porcentaje"), false}, {QStringLiteral("Resultado"), false},
                  {QStringLiteral("Tiempo"), false},     {QStringLiteral("Fecha"), false}};
    for (const Nota_Alumno& n : notas) {
        // Here Estado tells whether the work was done and Resultado whether it was passed, while
        // Tabla_Resultados says both in its Estado column.
        const QString estado = n.hecho ? QStringLiteral("Hecho") : Texto_Estado(n.estado);
        if (!n.hecho) {
            // Nine empty cells after the first three complete the twelve columns.
            t.filas << QStringList{QString::number(n.alumno), n.nombre, estado, {}, {}, {}, {}, {}, {}, {}, {}, {}};
            continue;
        }
        const Conteo_Trabajo& c = n.conteo;
        t.filas << QStringList{QString::number(n.alumno),
                               n.nombre,
                               estado,
                               QString::number(c.aciertos),
                               QString::number(c.fallos),
                               QString::number(c.sinResponder),
                               QString::number(c.marcadas),
                               QString::number(n.puntuacion),
                               Tabla::Decimal(c.porcentaje()),
                               n.superado ? QStringLiteral("Superado") : QStringLiteral("No superado"),
                               Texto_Duracion(n.segundos),
                               Texto_Fecha(n.fecha)};
    }
    return t;
}

Tabla_Aula Tabla_Preguntas(const Estadisticas_Trabajo& e)
{
    Tabla_Aula t;
    t.columnas = {{QStringLiteral("Pregunta"), false},       {QStringLiteral("Facilidad %"), false},
                  {QStringLiteral("Sin responder %"), false}, {QStringLiteral("Marcadas %"), false},
                  {QStringLiteral("Discriminación"), false},  {QStringLiteral("Revisar"), false}};
    for (const Estadistica_Pregunta& p : e.porPregunta) {
        QStringList motivos;
        // Both limits are strict, so a value equal to one of them is not flagged. Reasons can add
        // up, as in "muy difícil, discrimina poco"; without one the cell is empty.
        if (p.facilidad < estadisticas::kFacilidadMinima) motivos << QStringLiteral("muy difícil");
        if (p.facilidad > estadisticas::kFacilidadMaxima) motivos << QStringLiteral("muy fácil");
        // The flag comes ready from the statistics; it is not worked out here from the figure
        // shown in the Discriminación column.
        if (p.discriminacionBaja) motivos << QStringLiteral("discrimina poco");
        t.filas << QStringList{QString::number(p.pregunta), porcentaje(p.facilidad), porcentaje(p.sinResponder),
                               porcentaje(p.marcadas), opcional(p.discriminacion), motivos.join(QStringLiteral(", "))};
    }
    return t;
}

// `alumnos` is the size of the whole group and comes from the caller, because `e` counts those who
// did the work: 18 and 25 give "18 de 25".
Tabla_Aula Tabla_Resumen(const Trabajo_Aula& trabajo, const Estadisticas_Trabajo& e, int alumnos)
{
    Tabla_Aula t;
    t.columnas = {{QStringLiteral("Medida"), false}, {QStringLiteral("Valor"), true}};
    // Title and file go into one arg() call, so a "%2" inside a title is left as it is instead of
    // being replaced by the file.
    t.filas << QStringList{QStringLiteral("Trabajo"), QStringLiteral("%1 (%2)").arg(trabajo.titulo, trabajo.archivo)}
            << QStringList{QStringLiteral("Preguntas"), QString::number(e.preguntas)}
            << QStringList{QStringLiteral("Alumnos que lo han hecho"), QStringLiteral("%1 de %2").arg(e.alumnos).arg(alumnos)}
            << QStringList{QStringLiteral("Media de aciertos"), Tabla::Decimal(e.media, 2)}
            << QStringList{QStringLiteral("Mediana de aciertos"), Tabla::Decimal(e.mediana, 1)}
            << QStringList{QStringLiteral("Desviación típica"), Tabla::Decimal(e.desviacion, 2)}
            << QStringList{QStringLiteral("Fiabilidad (KR-20)"), opcional(e.kr20)};
    return t;
}

void Escribir_Alumnos(const QList<Alumno_Aula>& alumnos, bool csv, QTextStream& out)
{
    // Lista_Clase defines the columns, and the alumno exportar order takes its table from there
    // too, so a change to them reaches both the listing and the exported file.
    Tabla::Escribir(Lista_Clase::Tabla_Alumnos(alumnos), csv, out);
}

void Escribir_Resultados(const QList<Fila_Resultado>& filas, bool csv, QTextStream& out)
{
    Tabla::Escribir(Tabla_Resultados(filas), csv, out);
}

void Escribir_Asistencia(const QList<Fila_Asistencia>& filas, bool csv, QTextStream& out)
{
    Tabla::Escribir(Asistencia_Aula::Tabla_Estancias(filas), csv, out);
}

void Escribir_Equipos(const QList<Equipo_Aula>& equipos, const QHash<int, QString>& nombres, QTextStream& out)
{
    Tabla_Aula t;
    t.columnas = {{QStringLiteral("Equipo"), false},
                  {QStringLiteral("Nombre"), true},
                  {QStringLiteral("Dirección"), false},
                  {QStringLiteral("Actividad"), false},
                  {QStringLiteral("Alumno"), true}};
    for (const Equipo_Aula& e : equipos) {
        // Three cases: "?" while the student is not known, "nadie" for a known 0, otherwise number
        // and name. A number missing from `nombres` gives "7 " with an empty name, and the
        // trimmed() below removes that blank.
        QString alumno = QStringLiteral("?");
        if (e.alumnoConocido)
            alumno = e.alumno == 0 ? QStringLiteral("nadie") : QStringLiteral("%1 %2").arg(e.alumno).arg(nombres.value(e.alumno));
        t.filas << QStringList{QString::number(e.id), e.nombre.isEmpty() ? QStringLiteral("?") : e.nombre, e.direccion,
                               e.actividadConocida ? Texto_Actividad(e.actividad) : QStringLiteral("?"), alumno.trimmed()};
    }
    Tabla::Escribir(t, false, out);
}

} // namespace Informes_Aula
