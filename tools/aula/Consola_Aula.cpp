/*
 * Turns typed lines into orders for the server or lists on a text stream, and prints what the
 * server reports. Lector_Consola gathers bytes from a descriptor and passes lines to its `linea`
 * callback; the owner connects that to Consola_Aula::ejecutar and stops when it returns false.
 * Orders aimed at computers go through enviarA, which finds the targets and confirms. In the other
 * direction, server signals are printed directly or through the limiter shared by avisar and
 * repasar. The reader and the delayed summary need a running event loop.
 */
#include "tools/aula/Consola_Aula.h"

#include "tools/aula/Carpeta_Aula.h"
#include "tools/aula/Informes_Aula.h"
#include "tools/aula/Servidor_Aula.h"
#include "tools/aula/Texto_Consola.h"

#include <QRegularExpression>
#include <unistd.h>

const char* const kAyudaConsola =
    "Órdenes (EQUIPO es el número de la lista de equipos, su nombre, o todos):\n"
    "  equipos                    equipos conectados: actividad y alumno\n"
    "  mensaje EQUIPO TEXTO       muestra TEXTO en el equipo (10 segundos)\n"
    "  entrar EQUIPO ALUMNO       da entrada al alumno (número) en el teclado del equipo\n"
    "  teclas EQUIPO CADENA       teclea en el equipo; {ENTER}, {ESC}, {TAB}; + Mayús, ^ Ctrl, % Alt\n"
    "  cerrar EQUIPO              cierra Quizpilot en el equipo\n"
    "  estado EQUIPO              vuelve a pedir al equipo su actividad\n"
    "  alumnos                    lista de alumnos y claves\n"
    "  resultados [--csv]         resultados de los trabajos\n"
    "  asistencia [--csv]         estancias de los alumnos en los equipos\n"
    "  ayuda                      esta ayuda\n"
    "  salir                      cierra el servidor (los equipos lo esperan y vuelven a conectar)\n";

namespace {

// The first word and what follows it (leading blanks removed).
std::pair<QString, QString> partir(const QString& texto)
{
    const QString t = texto.trimmed();
    const qsizetype i = t.indexOf(QRegularExpression(QStringLiteral("\\s")));
    if (i < 0) return {t, {}};
    return {t.left(i), t.mid(i + 1).trimmed()};
}

QHash<int, QString> nombresAlumnos(const QString& carpeta)
{
    QHash<int, QString> nombres;
    for (const Alumno_Aula& a : Carpeta_Aula::Listar_Alumnos(carpeta)) nombres.insert(a.numero, a.nombre);
    return nombres;
}

} // namespace

Consola_Aula::Consola_Aula(Servidor_Aula& servidor, QString carpeta, QTextStream& out, QObject* padre)
    : QObject(padre), servidor_(servidor), carpeta_(std::move(carpeta)), out_(out)
{
    // equipo(id) may give nothing, so the result is tested before a field is read. Arrivals and
    // departures go straight to out_ and do not count against the notice limit.
    connect(&servidor_, &Servidor_Aula::equipoConectado, this, [this](int id) {
        const auto e = servidor_.equipo(id);
        out_ << "+ equipo " << id << " conectado desde " << (e ? e->direccion : QString()) << Qt::endl;
    });
    connect(&servidor_, &Servidor_Aula::equipoDesconectado, this, [this](int id, const QString& nombre) {
        out_ << "- equipo " << id << (nombre.isEmpty() ? QString() : QStringLiteral(" (") + nombre + u')')
             << " desconectado" << Qt::endl;
    });
    connect(&servidor_, &Servidor_Aula::avisoRecibido, this, [this](int id, const QString& texto) {
        const auto e = servidor_.equipo(id);
        avisar(QStringLiteral("! equipo %1%2: %3")
                   .arg(id)
                   .arg(e && !e->nombre.isEmpty() ? QStringLiteral(" (") + e->nombre + u')' : QString())
                   .arg(texto));
    });
    connect(&servidor_, &Servidor_Aula::conexionRechazada, this, [this](const QString& direccion, int enUso) {
        avisar(QStringLiteral("! conexión rechazada desde %1: ya tiene %2 abiertas").arg(direccion).arg(enUso));
    });
    connect(&servidor_, &Servidor_Aula::equipoCallado, this, [this](int id) {
        out_ << "- equipo " << id << " cerrado: no respondió en " << Servidor_Aula::kSilencioMaximo / 1000 << " s"
             << Qt::endl;
    });
    connect(&servidor_, &Servidor_Aula::nombreRepetido, this, [this](int id, const QString& nombre, int otro) {
        const auto e = servidor_.equipo(id);
        avisar(QStringLiteral("! equipo %1 (%2) dice llamarse %3, que ya es el nombre del equipo %4: no se le da")
                   .arg(id)
                   .arg(e ? e->direccion : QString(), nombre)
                   .arg(otro));
    });
    // Single shot: it is started only while there are omitted notices to report, so a quiet room
    // causes no wake-ups.
    resumen_.setSingleShot(true);
    resumen_.setInterval(int(kVentanaAvisos));
    connect(&resumen_, &QTimer::timeout, this, &Consola_Aula::repasar);
}

// A window opens with the first notice after the previous one ran out. With 25 notices in one
// second, 20 are printed, 5 only raise omitidos_, and the 21st starts the timer that later prints
// "  y 5 avisos más".
void Consola_Aula::avisar(const QString& linea)
{
    // Must come before a new window opens: once inicioVentana_ moves, the notices omitted in the
    // old window would be held back and added to the next summary.
    repasar();
    const qint64 t = servidor_.ahora();
    if (!hayVentana_ || t - inicioVentana_ >= kVentanaAvisos) {
        hayVentana_ = true;
        inicioVentana_ = t;
        mostrados_ = 0;
    }
    if (mostrados_ < kAvisosPorSegundo) {
        ++mostrados_;
        out_ << linea << Qt::endl;
        return;
    }
    ++omitidos_;
    if (!resumen_.isActive()) resumen_.start();
}

void Consola_Aula::repasar()
{
    if (omitidos_ == 0) return;
    // The timer and the server's clock are separate, so the timer can fire while the window is
    // still open by that clock; it is then armed again and the count kept.
    if (servidor_.ahora() - inicioVentana_ < kVentanaAvisos) {
        if (!resumen_.isActive()) resumen_.start();
        return;
    }
    out_ << "  y " << omitidos_ << (omitidos_ == 1 ? " aviso más" : " avisos más") << Qt::endl;
    omitidos_ = 0;
}

// `quien` can match several computers, and `orden` runs once for each. A false from it drops the
// confirmation for that computer without stopping the rest.
void Consola_Aula::enviarA(const QString& quien, const std::function<bool(int)>& orden, const QString& hecho)
{
    const QList<int> ids = servidor_.buscar(quien);
    if (ids.isEmpty()) {
        out_ << "No hay ningún equipo conectado que sea '" << quien << "' (vea: equipos)" << Qt::endl;
        return;
    }
    for (int id : ids)
        if (orden(id)) out_ << hecho << " -> equipo " << id << Qt::endl;
}

bool Consola_Aula::ejecutar(const QString& linea)
{
    const auto [orden, resto] = partir(linea);
    const QString o = orden.toLower();
    if (o.isEmpty()) return true;
    // Worked out for each order but read just by resultados and asistencia, so a message may
    // contain "--csv" as plain text.
    const bool csv = resto.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(QStringLiteral("--csv"));

    if (o == u"salir") return false;
    if (o == u"ayuda" || o == u"?") {
        out_ << kAyudaConsola << Qt::flush;
    } else if (o == u"equipos") {
        Informes_Aula::Escribir_Equipos(servidor_.equipos(), nombresAlumnos(carpeta_), out_);
    } else if (o == u"alumnos") {
        Informes_Aula::Escribir_Alumnos(Carpeta_Aula::Listar_Alumnos(carpeta_), false, out_);
    } else if (o == u"resultados") {
        Informes_Aula::Escribir_Resultados(Carpeta_Aula::Resultados(carpeta_), csv, out_);
    } else if (o == u"asistencia") {
        Informes_Aula::Escribir_Asistencia(Carpeta_Aula::Asistencias(carpeta_), csv, out_);
    } else if (o == u"mensaje" || o == u"entrar" || o == u"teclas" || o == u"cerrar" || o == u"estado") {
        const auto [quien, argumento] = partir(resto);
        if (quien.isEmpty() || ((o == u"mensaje" || o == u"entrar" || o == u"teclas") && argumento.isEmpty())) {
            out_ << "Faltan datos. " << kAyudaConsola << Qt::flush;
            return true;
        }
        if (o == u"mensaje") {
            // The text is cut before the code is added, so a long message loses its own end and
            // not the code: 1100 characters become 1020 plus the code.
            const QString texto = argumento.left(kLargoMensaje) + QLatin1String(carpeta_aula::kCodigoDefecto);
            enviarA(quien, [&](int id) { return servidor_.mensaje(id, texto); }, QStringLiteral("Mensaje enviado"));
        } else if (o == u"entrar") {
            bool ok = false;
            const int alumno = argumento.toInt(&ok);
            const auto a = ok ? Carpeta_Aula::Leer_Alumno(carpeta_, alumno) : std::nullopt;
            if (!a) {
                out_ << "El alumno '" << argumento << "' no está en la lista (vea: alumnos)" << Qt::endl;
                return true;
            }
            enviarA(quien, [&](int id) {
                const auto e = servidor_.equipo(id);
                // Activity 1 is the sign-in keypad. An unknown activity gives no warning, and the
                // warning does not hold the order back.
                if (e && e->actividadConocida && e->actividad != 1)
                    out_ << "Aviso: el equipo " << id << " no muestra el teclado; el reproductor no hará nada" << Qt::endl;
                return servidor_.entrar(id, alumno);
            }, QStringLiteral("Entrada de %1 (%2)").arg(alumno).arg(Texto_Consola(a->nombre)));
        } else if (o == u"teclas") {
            enviarA(quien, [&](int id) { return servidor_.teclas(id, argumento); }, QStringLiteral("Teclas enviadas"));
        } else if (o == u"cerrar") {
            enviarA(quien, [&](int id) { return servidor_.cerrar(id); }, QStringLiteral("Orden de cierre"));
        } else {
            // This is estado: the outer condition lets in five orders and four are handled above,
            // so another one added there needs its own branch before this.
            enviarA(quien, [&](int id) { return servidor_.pedirEstado(id); }, QStringLiteral("Estado pedido"));
        }
    } else {
        out_ << "Orden desconocida: '" << orden << "'. Escriba ayuda para ver las órdenes." << Qt::endl;
    }
    return true;
}

Lector_Consola::Lector_Consola(int descriptor, QObject* padre)
    : QObject(padre), descriptor_(descriptor), notificador_(descriptor, QSocketNotifier::Read)
{
    connect(&notificador_, &QSocketNotifier::activated, this, &Lector_Consola::alLeer);
}

void Lector_Consola::alLeer()
{
    char trozo[4096];
    // One read for each activation: the notifier has reported data, so the read does not wait, and
    // what does not fit in the buffer brings another activation.
    const ssize_t n = ::read(descriptor_, trozo, sizeof trozo);
    if (n <= 0) {
        // The end of the input (or an error on it): no more lines, ever.
        notificador_.setEnabled(false);
        if (fin) fin();
        return;
    }
    pendiente_.append(trozo, n);
    for (;;) {
        // Lines are split as bytes and decoded afterwards, so a multi-byte character that arrives
        // in two reads is not broken.
        const qsizetype fin_linea = pendiente_.indexOf('\n');
        if (fin_linea < 0) break;
        const QByteArray l = pendiente_.left(fin_linea);
        pendiente_.remove(0, fin_linea + 1);
        if (descartando_) {
            descartando_ = false;
            continue;
        }
        if (linea) linea(QString::fromLocal8Bit(l).remove(QLatin1Char('\r')));
    }
    // What is left here has no newline yet. With 10000 bytes read 4096 at a time, the first read
    // is kept, the second makes 8192 and the first 4096 are delivered, and the third, with the
    // newline, is dropped above. While descartando_ is set, nothing more is delivered but the
    // buffer is still emptied past the limit.
    if (pendiente_.size() > kLargoLinea) {
        if (!descartando_ && linea) linea(QString::fromLocal8Bit(pendiente_.left(kLargoLinea)));
        pendiente_.clear();
        descartando_ = true;
    }
}
