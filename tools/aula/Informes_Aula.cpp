#include "tools/aula/Informes_Aula.h"

#include "core/rutinas/Fecha.h"
#include "tools/aula/Texto_Consola.h"

namespace Informes_Aula {

namespace {

QString celdaCsv(const QString& valor, bool esTexto)
{
    QString v = valor;
    // A text a spreadsheet would run as a formula is kept as text.
    if (esTexto && !v.isEmpty() && QStringLiteral("=+-@\t\r").contains(v.front())) v.prepend(QLatin1Char('\''));
    if (v.contains(QLatin1Char(';')) || v.contains(QLatin1Char('"')) || v.contains(QLatin1Char('\n')) ||
        v.contains(QLatin1Char('\r')))
        v = QLatin1Char('"') + v.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return v;
}

struct Columna
{
    QString titulo;
    bool texto; // free text (names, titles), not a number or a date
};

// The rows in columns (padded) or as CSV.
void tabla(const QList<Columna>& columnas, const QList<QStringList>& filasDadas, bool csv, QTextStream& out)
{
    // Names and titles come from files the students can write.
    QList<QStringList> filas = filasDadas;
    for (QStringList& f : filas)
        for (QString& celda : f) celda = Texto_Consola(celda);
    if (csv) {
        QStringList cab;
        for (const Columna& c : columnas) cab << c.titulo;
        out << cab.join(QLatin1Char(';')) << "\r\n";
        for (const QStringList& f : filas) {
            QStringList celdas;
            for (int i = 0; i < f.size(); ++i) celdas << celdaCsv(f[i], columnas[i].texto);
            out << celdas.join(QLatin1Char(';')) << "\r\n";
        }
        out.flush();
        return;
    }
    QList<qsizetype> ancho;
    for (const Columna& c : columnas) ancho << c.titulo.size();
    for (const QStringList& f : filas)
        for (int i = 0; i < f.size(); ++i) ancho[i] = qMax(ancho[i], f[i].size());
    const auto linea = [&](const QStringList& f) {
        QString l;
        for (int i = 0; i < f.size(); ++i) l += (i ? QStringLiteral("  ") : QString()) + f[i].leftJustified(ancho[i]);
        out << l.trimmed() << '\n';
    };
    QStringList cab;
    for (const Columna& c : columnas) cab << c.titulo;
    linea(cab);
    for (const QStringList& f : filas) linea(f);
    if (filas.isEmpty()) out << "(ninguno)\n";
    out.flush();
}

QString textoFecha(double d)
{
    if (d == 0) return {};
    return fecha::deFecha(d).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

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

QString Texto_Actividad(qint32 codigo)
{
    switch (codigo) {
    case -1: return QStringLiteral("arrancando");
    case 1: return QStringLiteral("teclado de entrada");
    case 2: return QStringLiteral("menú del alumno");
    case 3: return QStringLiteral("menú del CD");
    case 4: return QStringLiteral("introducción");
    case 6: case 7: case 8: return QStringLiteral("aviso de respuesta");
    case 9: return QStringLiteral("diálogo sí/no");
    case 10: case 11: case 12: case 14: return QStringLiteral("haciendo un trabajo");
    case 20: return QStringLiteral("preparando un trabajo");
    case 22: return QStringLiteral("aula en espera");
    default: return QStringLiteral("actividad %1").arg(codigo);
    }
}

QString Texto_Duracion(qint64 segundos)
{
    const bool negativo = segundos < 0;
    const qint64 s = negativo ? -segundos : segundos;
    return QStringLiteral("%1%2:%3:%4")
        .arg(negativo ? QStringLiteral("-") : QString())
        .arg(s / 3600)
        .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

void Escribir_Alumnos(const QList<Alumno_Aula>& alumnos, bool csv, QTextStream& out)
{
    QList<QStringList> filas;
    for (const Alumno_Aula& a : alumnos) filas << QStringList{QString::number(a.numero), a.nombre, a.clave};
    tabla({{QStringLiteral("Número"), false}, {QStringLiteral("Nombre"), true}, {QStringLiteral("Clave"), true}}, filas,
          csv, out);
}

void Escribir_Resultados(const QList<Fila_Resultado>& filas, bool csv, QTextStream& out)
{
    QList<QStringList> texto;
    for (const Fila_Resultado& f : filas) {
        const Registro_Trabajo& t = f.trabajo;
        const bool hecho = t.Estado == Registro_Trabajo::kAprobado || t.Estado == Registro_Trabajo::kSuspendido;
        texto << QStringList{QString::number(f.alumno),
                             f.nombre,
                             t.Titulo.trimmed(),
                             t.Archivo.trimmed(),
                             Texto_Estado(t.Estado),
                             hecho ? QString::number(t.Puntuacion) : QString(),
                             hecho ? QString::number(t.Num_Errores) : QString(),
                             hecho ? QString::number(t.Num_Marcadas) : QString(),
                             hecho ? Texto_Duracion(t.Tiempo) : QString(),
                             hecho ? textoFecha(t.Fecha_Realizado) : QString()};
    }
    tabla({{QStringLiteral("Alumno"), false},
           {QStringLiteral("Nombre"), true},
           {QStringLiteral("Trabajo"), true},
           {QStringLiteral("Archivo"), true},
           {QStringLiteral("Estado"), false},
           {QStringLiteral("Puntuación"), false},
           {QStringLiteral("Errores"), false},
           {QStringLiteral("Marcadas"), false},
           {QStringLiteral("Tiempo"), false},
           {QStringLiteral("Realizado"), false}},
          texto, csv, out);
}

void Escribir_Asistencia(const QList<Fila_Asistencia>& filas, bool csv, QTextStream& out)
{
    QList<QStringList> texto;
    for (const Fila_Asistencia& f : filas)
        texto << QStringList{QString::number(f.alumno), f.nombre, textoFecha(f.estancia.Fecha),
                             Texto_Duracion(f.estancia.Segundos)};
    tabla({{QStringLiteral("Alumno"), false},
           {QStringLiteral("Nombre"), true},
           {QStringLiteral("Salida"), false},
           {QStringLiteral("Tiempo"), false}},
          texto, csv, out);
}

void Escribir_Equipos(const QList<Equipo_Aula>& equipos, const QHash<int, QString>& nombres, QTextStream& out)
{
    QList<QStringList> filas;
    for (const Equipo_Aula& e : equipos) {
        QString alumno = QStringLiteral("?");
        if (e.alumnoConocido) alumno = e.alumno == 0 ? QStringLiteral("nadie") : QStringLiteral("%1 %2").arg(e.alumno).arg(nombres.value(e.alumno));
        filas << QStringList{QString::number(e.id), e.nombre.isEmpty() ? QStringLiteral("?") : e.nombre, e.direccion,
                             e.actividadConocida ? Texto_Actividad(e.actividad) : QStringLiteral("?"), alumno.trimmed()};
    }
    tabla({{QStringLiteral("Equipo"), false},
           {QStringLiteral("Nombre"), true},
           {QStringLiteral("Dirección"), false},
           {QStringLiteral("Actividad"), false},
           {QStringLiteral("Alumno"), true}},
          filas, false, out);
}

} // namespace Informes_Aula
