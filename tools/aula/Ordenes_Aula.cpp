/*
 * Runs one command line, from its words to an exit code. Ejecutar_Aula picks the order, analizar
 * sorts the words into positional ones, options with a value and flags, and the function for the
 * order checks them, calls the classroom classes and prints the outcome. Usage mistakes leave
 * through uso, operations that fail give kError, and success gives kBien; results go to `out` and
 * errors to `err`. The exception to this short path is servir, which joins server, console and
 * line reader in an event loop and stays there until the console asks to end.
 */
#include "tools/aula/Ordenes_Aula.h"

#include "tools/aula/Carpeta_Aula.h"
#include "tools/aula/Consola_Aula.h"
#include "tools/aula/Informes_Aula.h"
#include "tools/aula/Texto_Consola.h"
#include "tools/aula/Servidor_Aula.h"
#include "tools/aula/logica/Asistencia_Aula.h"
#include "tools/aula/logica/Lista_Clase.h"

#include <QEventLoop>
#include <QHash>
#include <QSet>
#include <optional>

using namespace salida_aula;

// Printed whole after each usage error and for ayuda. An option described here must also be in the
// lists given to analizar, or it is rejected as unknown.
const char* const kUsoAula =
    "uso: quizarion-aula ORDEN ...\n"
    "  init CARPETA [--puerto N] [--host NOMBRE] [--autoconect S]\n"
    "        crea o completa la carpeta compartida del aula (nunca borra nada);\n"
    "        --host es el nombre o la dirección a la que se conectan los alumnos\n"
    "  alumno añadir CARPETA NOMBRE [--numero N] [--clave CIFRAS] [--reemplazar]\n"
    "  alumno listar CARPETA [--csv]\n"
    "  alumno importar CARPETA LISTA.csv [--reemplazar] [--comprobar]\n"
    "        añade los alumnos de una hoja (número; nombre; clave), con o sin fila de\n"
    "        títulos, en UTF-8 o Windows-1252; sin número o sin clave se ponen;\n"
    "        --comprobar solo dice lo que haría\n"
    "  alumno exportar CARPETA [LISTA.csv]\n"
    "        la lista con las claves, para imprimirla o repartirla (sin archivo, a la salida)\n"
    "  programar CARPETA PAQUETE.trk (ALUMNO | --grupo N,N,... | --todos) [--reemplazar]\n"
    "        copia el paquete en tes/ y lo añade como pendiente a cada alumno\n"
    "  mensaje CARPETA ALUMNO TEXTO [--desde AAAA-MM-DD] [--hasta AAAA-MM-DD] [--codigo XXXX]\n"
    "        mensaje para el menú del alumno (por defecto: desde hoy, durante 7 días)\n"
    "  resultados CARPETA [TRABAJO] [--csv]\n"
    "        sin TRABAJO, cada entrada de cada alumno; con él (su archivo o su título),\n"
    "        las notas de ese trabajo, un alumno por fila\n"
    "  estadisticas CARPETA TRABAJO [--csv]\n"
    "        análisis de las preguntas del trabajo según las respuestas de los alumnos\n"
    "  asistencia CARPETA [--por-dia | --por-alumno] [--desde AAAA-MM-DD] [--hasta AAAA-MM-DD] [--csv]\n"
    "        cada estancia, o sumadas por día y alumno, o por alumno\n"
    "  servir CARPETA [--escuchar DIRECCION] [--puerto N]\n"
    "        atiende a los equipos (por defecto en todas las interfaces y en el puerto de\n"
    "        cfg/server.cfg) y lee órdenes del profesor; escriba ayuda para verlas\n"
    "  ventana [CARPETA]\n"
    "        la consola del profesor en una ventana: el aula en vivo, alumnos, trabajos,\n"
    "        notas, estadísticas y asistencia (sin CARPETA la pregunta)\n"
    "  ayuda\n"
    "(alumno anadir también vale)\n"
    "Los CSV son UTF-8 con BOM, separados por ';' y con coma decimal, como los abren las hojas de cálculo.\n";

namespace {

// Positional words and --options of one command line. Options named in `conValor`
// take the next word.
struct Linea
{
    // In the order typed; options may stand before, between or after them.
    QStringList posicionales;
    // Keyed by the option's name with its dashes. An option given twice keeps the last value.
    QHash<QString, QString> valores;
    QSet<QString> banderas;
    // Empty when the line was understood. Callers look at it first, because after an error the
    // other fields hold just what was read before it.
    QString error;
};

// "aula p.trk --grupo 3,5 --reemplazar" gives the positional words aula and p.trk, the value 3,5
// for --grupo and the flag --reemplazar. A single dash is not special, so -5 is a positional word.
Linea analizar(const QStringList& args, const QSet<QString>& conValor, const QSet<QString>& sinValor)
{
    Linea l;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (!a.startsWith(QLatin1String("--"))) {
            l.posicionales << a;
        } else if (conValor.contains(a)) {
            if (i + 1 >= args.size()) {
                l.error = QStringLiteral("falta el valor de %1").arg(a);
                return l;
            }
            // The index moves past the value so that it is not read again as a word of its own.
            // The value is taken whatever it looks like, even if it begins with dashes.
            l.valores.insert(a, args[++i]);
        } else if (sinValor.contains(a)) {
            l.banderas.insert(a);
        } else {
            l.error = QStringLiteral("opción desconocida: %1").arg(a);
            return l;
        }
    }
    return l;
}

// The whole text must be a number that fits in an int: "12a" and an empty text give nullopt, which
// is kept apart from a valid 0.
std::optional<int> entero(const QString& texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

std::optional<QDate> dia(const QString& texto)
{
    // With slashes the day comes first, so 05/03/2024 is 5 March. An impossible date such as
    // 2024-02-30 matches no format and gives nullopt.
    for (const char* formato : {"yyyy-MM-dd", "dd/MM/yyyy", "d/M/yyyy"}) {
        const QDate d = QDate::fromString(texto.trimmed(), QString::fromLatin1(formato));
        if (d.isValid()) return d;
    }
    return std::nullopt;
}

// For an order that was understood but could not be done. It returns the code, so a caller prints
// and leaves in one statement.
int fallo(QTextStream& err, const QString& texto, int codigo = kError)
{
    // Errors may quote names read from the shared folder.
    err << "quizarion-aula: " << Texto_Consola(texto) << Qt::endl;
    return codigo;
}

// For a mistake in how the command was written: the whole help follows the message, and the code
// differs from the one fallo gives by default.
int uso(QTextStream& err, const QString& texto)
{
    err << "quizarion-aula: " << texto << "\n" << kUsoAula << Qt::flush;
    return kUso;
}

int informar(const Hecho_Aula& h, QTextStream& out, QTextStream& err)
{
    // The notes are printed whether or not the operation succeeded.
    for (const QString& n : h.notas) out << Texto_Consola(n) << '\n';
    // Flushed before a possible error so that, with both streams on one terminal, the notes appear
    // first.
    out.flush();
    return h.ok() ? kBien : fallo(err, h.error);
}

int init(const Linea& l, QTextStream& out, QTextStream& err)
{
    if (l.posicionales.size() != 1) return uso(err, QStringLiteral("init necesita una CARPETA"));
    // An option that is not given leaves its field in `o` at the default.
    Opciones_Inicio o;
    if (l.valores.contains("--puerto")) {
        o.puerto = entero(l.valores["--puerto"]);
        // Without this check a mistyped number would leave the field empty and pass for an option
        // not given.
        if (!o.puerto) return uso(err, QStringLiteral("--puerto no es un número"));
    }
    if (l.valores.contains("--autoconect")) {
        o.autoconect = entero(l.valores["--autoconect"]);
        if (!o.autoconect) return uso(err, QStringLiteral("--autoconect no es un número"));
    }
    if (l.valores.contains("--host")) o.host = l.valores["--host"];
    return informar(Carpeta_Aula::Inicializar(l.posicionales[0], o), out, err);
}

int importar(const Linea& l, QTextStream& out, QTextStream& err)
{
    if (l.posicionales.size() != 2) return uso(err, QStringLiteral("alumno importar necesita CARPETA y LISTA.csv"));
    const bool comprobar = l.banderas.contains("--comprobar");
    // `comprobar` goes to Importar and also picks the heading below; the rest of the report is
    // built the same way, so a trial run reads like the real one.
    const Importacion_Lista r =
        Lista_Clase::Importar(l.posicionales[0], l.posicionales[1], l.banderas.contains("--reemplazar"), comprobar);
    if (!r.ok()) {
        // Each error is printed, not just the first, so the sheet can be corrected in one go.
        for (const QString& e : r.errores) err << "quizarion-aula: " << Texto_Consola(e) << '\n';
        err << "quizarion-aula: no se ha importado nada" << Qt::endl;
        return kError;
    }
    const auto listar = [&](const QList<Alumno_Aula>& alumnos) {
        for (const Alumno_Aula& a : alumnos)
            out << "  " << a.numero << ": " << Texto_Consola(a.nombre) << "  clave " << a.clave << '\n';
    };
    // Unchanged students are just counted; the new and the changed ones are also listed with their
    // keys.
    out << (comprobar ? "Se importarían: " : "Importados: ") << r.nuevos.size() << " alumnos nuevos, "
        << r.cambiados.size() << " cambiados, " << r.iguales.size() << " sin cambios\n";
    listar(r.nuevos);
    listar(r.cambiados);
    out.flush();
    return kBien;
}

int exportar(const Linea& l, QTextStream& out, QTextStream& err)
{
    if (l.posicionales.isEmpty() || l.posicionales.size() > 2)
        return uso(err, QStringLiteral("alumno exportar necesita CARPETA y, si se quiere, LISTA.csv"));
    QString error;
    // Listar_Alumnos hands back a plain list with no error, so the folder is tested first by
    // reading its server settings. Otherwise a wrong path could pass for an empty class.
    if (!Carpeta_Aula::Leer_Servidor(l.posicionales[0], &error)) return fallo(err, error);
    const Tabla_Aula t = Lista_Clase::Tabla_Alumnos(Carpeta_Aula::Listar_Alumnos(l.posicionales[0]));
    if (l.posicionales.size() == 1) {
        // Without a file the table is the only thing written to `out`, so the output can be
        // redirected to a file as it is.
        Tabla::Escribir(t, true, out);
        return kBien;
    }
    // Guardar_Csv returns the error text, and an empty one means the file was written.
    if (const QString e = Tabla::Guardar_Csv(t, l.posicionales[1]); !e.isEmpty())
        return fallo(err, QStringLiteral("no se puede escribir '%1': %2").arg(l.posicionales[1], e));
    out << t.filas.size() << " alumnos en " << l.posicionales[1] << Qt::endl;
    return kBien;
}

int alumno(const QStringList& args, QTextStream& out, QTextStream& err)
{
    const QString sub = args.value(0);
    // Parsed here with lists of its own, because --numero and --clave belong to alumno alone. The
    // four suborders share them, so one of them accepts an option meant for another and does not
    // read it.
    const Linea l = analizar(args.mid(1), {"--numero", "--clave"}, {"--reemplazar", "--csv", "--comprobar"});
    if (!l.error.isEmpty()) return uso(err, l.error);
    if (sub == u"importar") return importar(l, out, err);
    if (sub == u"exportar") return exportar(l, out, err);
    if (sub == u"listar") {
        if (l.posicionales.size() != 1) return uso(err, QStringLiteral("alumno listar necesita una CARPETA"));
        QString error;
        if (!Carpeta_Aula::Leer_Servidor(l.posicionales[0], &error)) return fallo(err, error);
        Informes_Aula::Escribir_Alumnos(Carpeta_Aula::Listar_Alumnos(l.posicionales[0]), l.banderas.contains("--csv"), out);
        return kBien;
    }
    // What remains must be añadir, in either spelling; anything else, a missing suborder included,
    // ends here.
    if (sub != u"añadir" && sub != u"anadir")
        return uso(err, QStringLiteral("alumno añadir|listar|importar|exportar ..."));
    if (l.posicionales.size() < 2) return uso(err, QStringLiteral("alumno añadir necesita CARPETA y NOMBRE"));
    // No value means the option was not given, and Anadir_Alumno receives it that way. The number
    // and key actually in use come back in `a`, which is printed at the end.
    std::optional<int> numero;
    if (l.valores.contains("--numero")) {
        numero = entero(l.valores["--numero"]);
        if (!numero) return uso(err, QStringLiteral("--numero no es un número"));
    }
    std::optional<QString> clave;
    // Kept as text, so a key such as 0042 does not lose its zeros here.
    if (l.valores.contains("--clave")) clave = l.valores["--clave"];
    // The name may come in several words.
    const QString nombre = l.posicionales.mid(1).join(QLatin1Char(' '));
    Alumno_Aula a;
    const Hecho_Aula h = Carpeta_Aula::Anadir_Alumno(l.posicionales[0], nombre, numero, clave,
                                                     l.banderas.contains("--reemplazar"), &a);
    if (!h.ok()) return fallo(err, h.error);
    out << "Alumno " << a.numero << ": " << a.nombre << "  clave " << a.clave << Qt::endl;
    return kBien;
}

int programar(const Linea& l, QTextStream& out, QTextStream& err)
{
    const bool grupo = l.valores.contains("--grupo"), todos = l.banderas.contains("--todos");
    const qsizetype esperados = (grupo || todos) ? 2 : 3;
    if (l.posicionales.size() != esperados || (grupo && todos))
        return uso(err, QStringLiteral("programar CARPETA PAQUETE.trk y un ALUMNO, --grupo o --todos"));
    const QString carpeta = l.posicionales[0];
    QList<int> alumnos;
    if (todos) {
        for (const Alumno_Aula& a : Carpeta_Aula::Listar_Alumnos(carpeta)) alumnos << a.numero;
    } else {
        const QStringList lista = grupo ? l.valores["--grupo"].split(QLatin1Char(','), Qt::SkipEmptyParts)
                                        : QStringList{l.posicionales[2]};
        for (const QString& n : lista) {
            const auto v = entero(n);
            // One bad number ends the order before Programar is called, so the rest of the group
            // is not scheduled either.
            if (!v) return uso(err, QStringLiteral("'%1' no es un número de alumno").arg(n));
            // A number repeated in the group is kept once: "3,5,3" gives 3 and 5.
            if (!alumnos.contains(*v)) alumnos << *v;
        }
    }
    return informar(Carpeta_Aula::Programar(carpeta, l.posicionales[1], alumnos, l.banderas.contains("--reemplazar")),
                    out, err);
}

int mensaje(const Linea& l, QTextStream& out, QTextStream& err)
{
    if (l.posicionales.size() < 3) return uso(err, QStringLiteral("mensaje necesita CARPETA, ALUMNO y TEXTO"));
    const auto alumno = entero(l.posicionales[1]);
    if (!alumno) return uso(err, QStringLiteral("'%1' no es un número de alumno").arg(l.posicionales[1]));
    QDate desde = QDate::currentDate();
    if (l.valores.contains("--desde")) {
        const auto d = dia(l.valores["--desde"]);
        if (!d) return uso(err, QStringLiteral("--desde no es una fecha (AAAA-MM-DD)"));
        desde = *d;
    }
    // Counted from `desde`, so it must come after --desde is read. The first day is one of the
    // days, hence the -1: seven days from 1 March end on 7 March.
    QDate hasta = desde.addDays(carpeta_aula::kDiasMensaje - 1);
    if (l.valores.contains("--hasta")) {
        const auto d = dia(l.valores["--hasta"]);
        if (!d) return uso(err, QStringLiteral("--hasta no es una fecha (AAAA-MM-DD)"));
        hasta = *d;
    }
    const QString codigo = l.valores.value("--codigo", QString::fromLatin1(carpeta_aula::kCodigoDefecto));
    const QString texto = l.posicionales.mid(2).join(QLatin1Char(' '));
    const Hecho_Aula h = Carpeta_Aula::Escribir_Mensaje(l.posicionales[0], *alumno, texto, desde, hasta, codigo);
    // Written before informar so that this line comes ahead of the notes; on failure it is left
    // out and informar reports the error.
    if (h.ok())
        out << "Mensaje para el alumno " << *alumno << " del " << desde.toString(Qt::ISODate) << " al "
            << hasta.toString(Qt::ISODate) << '\n';
    return informar(h, out, err);
}

int resultados(const Linea& l, QTextStream& out, QTextStream& err)
{
    if (l.posicionales.isEmpty() || l.posicionales.size() > 2)
        return uso(err, QStringLiteral("resultados necesita una CARPETA y, si se quiere, un TRABAJO"));
    QString error;
    if (!Carpeta_Aula::Leer_Servidor(l.posicionales[0], &error)) return fallo(err, error);
    const bool csv = l.banderas.contains("--csv");
    const QList<Fila_Resultado> filas = Carpeta_Aula::Resultados(l.posicionales[0]);
    if (l.posicionales.size() == 1) {
        Informes_Aula::Escribir_Resultados(filas, csv, out);
        return kBien;
    }
    // The work may be named by file or title, but the marks are then taken by the file of the one
    // found, so both ways give the same table.
    const auto trabajo = Notas_Trabajo::Buscar(filas, l.posicionales[1], &error);
    if (!trabajo) return fallo(err, error);
    Tabla::Escribir(Informes_Aula::Tabla_Notas(Notas_Trabajo::Notas(filas, trabajo->archivo)), csv, out);
    return kBien;
}

int analisis(const Linea& l, QTextStream& out, QTextStream& err)
{
    if (l.posicionales.size() != 2) return uso(err, QStringLiteral("estadisticas necesita CARPETA y TRABAJO"));
    QString error;
    if (!Carpeta_Aula::Leer_Servidor(l.posicionales[0], &error)) return fallo(err, error);
    const QList<Fila_Resultado> filas = Carpeta_Aula::Resultados(l.posicionales[0]);
    const auto trabajo = Notas_Trabajo::Buscar(filas, l.posicionales[1], &error);
    if (!trabajo) return fallo(err, error);
    // These rows can include students who have not done the work. They count in the total given to
    // Tabla_Resumen, while the statistics are worked out from Resultados_Hechos.
    const QList<Nota_Alumno> notas = Notas_Trabajo::Notas(filas, trabajo->archivo);
    const Estadisticas_Trabajo e =
        Calcular_Estadisticas(Notas_Trabajo::Resultados_Hechos(notas), Notas_Trabajo::Preguntas_Habituales(notas));
    const QList<Tabla_Aula> tablas{Informes_Aula::Tabla_Resumen(*trabajo, e, int(notas.size())),
                                   Informes_Aula::Tabla_Preguntas(e)};
    Tabla::Escribir(tablas, l.banderas.contains("--csv"), out);
    return kBien;
}

int asistencia(const Linea& l, QTextStream& out, QTextStream& err)
{
    if (l.posicionales.size() != 1) return uso(err, QStringLiteral("asistencia necesita una CARPETA"));
    const bool porDia = l.banderas.contains("--por-dia"), porAlumno = l.banderas.contains("--por-alumno");
    if (porDia && porAlumno) return uso(err, QStringLiteral("asistencia: --por-dia o --por-alumno, no los dos"));
    QDate desde, hasta;
    // Both options go through the same steps, each writing to its own variable through the
    // pointer. One not given stays an invalid QDate, and Filtrar receives it like that.
    for (const auto& [opcion, destino] : {std::pair{"--desde", &desde}, std::pair{"--hasta", &hasta}}) {
        if (!l.valores.contains(opcion)) continue;
        const auto d = dia(l.valores[opcion]);
        if (!d) return uso(err, QStringLiteral("%1 no es una fecha (AAAA-MM-DD)").arg(QLatin1String(opcion)));
        *destino = *d;
    }
    QString error;
    if (!Carpeta_Aula::Leer_Servidor(l.posicionales[0], &error)) return fallo(err, error);
    // Filtered before grouping, so the sums by day or by student take in just the stays that
    // passed the filter.
    const QList<Fila_Asistencia> filas =
        Asistencia_Aula::Filtrar(Carpeta_Aula::Asistencias(l.posicionales[0]), desde, hasta);
    const Tabla_Aula t = porDia      ? Asistencia_Aula::Tabla_Por_Dia(Asistencia_Aula::Por_Dia(filas))
                         : porAlumno ? Asistencia_Aula::Tabla_Por_Alumno(Asistencia_Aula::Por_Alumno(filas))
                                     : Asistencia_Aula::Tabla_Estancias(filas);
    Tabla::Escribir(t, l.banderas.contains("--csv"), out);
    return kBien;
}

int servir(const Linea& l, QTextStream& out, QTextStream& err)
{
    if (l.posicionales.size() != 1) return uso(err, QStringLiteral("servir necesita una CARPETA"));
    const QString carpeta = l.posicionales[0];
    QString error;
    const auto cfg = Carpeta_Aula::Leer_Servidor(carpeta, &error);
    if (!cfg) return fallo(err, error);
    // --puerto changes where this run listens, not the configuration; cfg->Puerto is kept for the
    // comparison and the text below.
    int puerto = cfg->Puerto;
    if (l.valores.contains("--puerto")) {
        const auto p = entero(l.valores["--puerto"]);
        if (!p) return uso(err, QStringLiteral("--puerto no es un número"));
        puerto = *p;
    }
    // Checked while still an int: the cast to quint16 further down would turn 70000 into 4464
    // without an error.
    if (puerto < 1 || puerto > 65535) return fallo(err, QStringLiteral("puerto fuera de 1..65535: %1").arg(puerto));
    QHostAddress direccion(QHostAddress::Any);
    if (l.valores.contains("--escuchar") && !direccion.setAddress(l.valores["--escuchar"]))
        return uso(err, QStringLiteral("--escuchar no es una dirección IP: %1").arg(l.valores["--escuchar"]));

    Servidor_Aula servidor;
    // Listening is settled before the console exists, so a port already in use ends the order with
    // an error instead of leaving a console without a server.
    if (!servidor.escuchar(direccion, quint16(puerto), &error))
        return fallo(err, QStringLiteral("no se puede escuchar en %1:%2: %3").arg(direccion.toString()).arg(puerto).arg(error));
    if (puerto != cfg->Puerto)
        out << "Aviso: cfg/server.cfg dice el puerto " << cfg->Puerto << "; los equipos no vendrán a este\n";
    // Two addresses are shown: the one listened on, and the name and port from the configuration
    // that the computers use.
    out << "Servidor del aula en " << direccion.toString() << ':' << puerto << " (equipos: " << cfg->Nombre.trimmed()
        << ':' << cfg->Puerto << "). Escriba ayuda para ver las órdenes." << Qt::endl;

    // The order of these declarations matters. Locals are destroyed in reverse, so the reader,
    // whose callbacks refer to the loop and the console, goes first, and the server outlives the
    // console that holds a reference to it.
    QEventLoop bucle;
    Consola_Aula consola(servidor, carpeta, out);
    // Descriptor 0 is standard input. Nothing is read until the loop runs, so the callbacks can
    // still be set after this.
    Lector_Consola lector(0);
    lector.linea = [&](const QString& linea) {
        // ejecutar only reports that the teacher wants to leave; ending the loop is done here.
        if (!consola.ejecutar(linea)) bucle.quit();
    };
    lector.fin = [&] {
        // Without a console (started in the background) the server keeps serving.
        out << "Sin consola: el servidor sigue atendiendo; termínelo con una señal (Ctrl+C)." << Qt::endl;
    };
    bucle.exec();
    out << "Servidor cerrado." << Qt::endl;
    return kBien;
}

} // namespace

int Ejecutar_Aula(const QStringList& argumentos, QTextStream& out, QTextStream& err)
{
    // value(0) gives an empty text when there are no arguments, so a bare call needs no separate
    // check.
    const QString orden = argumentos.value(0);
    const QStringList resto = argumentos.mid(1);
    if (orden.isEmpty() || orden == u"ayuda" || orden == u"--help" || orden == u"-h") {
        out << kUsoAula << Qt::flush;
        // The same help is a success when asked for and a usage error when no order was given.
        return orden.isEmpty() ? kUso : kBien;
    }
    // Sent on before the common parsing, which would reject --numero and --clave as unknown.
    if (orden == u"alumno") return alumno(resto, out, err);
    // One set of options serves the remaining orders, so one that belongs to another order is
    // accepted and not read: init with --csv gives no error. Parsing comes before the order is
    // recognised, so a bad option is reported ahead of an unknown order.
    const Linea l = analizar(resto, {"--puerto", "--host", "--autoconect", "--grupo", "--desde", "--hasta", "--codigo",
                                     "--escuchar"},
                             {"--csv", "--todos", "--reemplazar", "--por-dia", "--por-alumno"});
    if (!l.error.isEmpty()) return uso(err, l.error);
    if (orden == u"init") return init(l, out, err);
    if (orden == u"programar") return programar(l, out, err);
    if (orden == u"mensaje") return mensaje(l, out, err);
    if (orden == u"resultados") return resultados(l, out, err);
    if (orden == u"estadisticas" || orden == u"estadísticas") return analisis(l, out, err);
    if (orden == u"asistencia") return asistencia(l, out, err);
    if (orden == u"servir") return servir(l, out, err);
    return uso(err, QStringLiteral("orden desconocida: %1").arg(orden));
}
