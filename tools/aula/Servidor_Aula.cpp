/*
 * Accepts student computers, keeps a Conexion for each and passes messages both ways at the
 * protocol's pace. A socket's signals lead to alLeer, whose blocks go on to atender to update the
 * computer's record or queue a notice, or to alPerder, which removes it. conexiones_ (by id) and
 * porSocket_ (socket to id) are filled together in alConectarse and emptied together in alPerder.
 * Orders pass through enviar into a queue; vaciar and avisar release one item per call, and ritmo_
 * repeats them through avanzar while vigia_ runs vigilar.
 */
#include "tools/aula/Servidor_Aula.h"

#include "core/aula/Protocolo_Aula.h"
#include "tools/aula/Texto_Consola.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

namespace pa = protocolo_aula;

namespace {

// A fifth of kPausaEnvio, so a message that falls due leaves about 20 ms late at worst.
constexpr int kPeriodoRitmo = 20; // ms between two looks at the queues while any waits
// What one computer may have waiting in this process before the socket stops reading.
constexpr qint64 kBufferLectura = 8 * pa::kMaximoBloque;

} // namespace

Servidor_Aula::Servidor_Aula(Reloj_Ms reloj, QObject* padre)
    : QObject(padre), escucha_(new QTcpServer(this)), reloj_(std::move(reloj))
{
    // The timer is held by shared pointer, so copies of the clock function go on counting from the
    // same start.
    if (!reloj_) {
        auto t = std::make_shared<QElapsedTimer>();
        t->start();
        reloj_ = [t] { return t->elapsed(); };
    }
    connect(escucha_, &QTcpServer::newConnection, this, &Servidor_Aula::alConectarse);
    ritmo_.setInterval(kPeriodoRitmo);
    connect(&ritmo_, &QTimer::timeout, this, &Servidor_Aula::avanzar);
    vigia_.setInterval(kPeriodoVigia);
    connect(&vigia_, &QTimer::timeout, this, &Servidor_Aula::vigilar);
}

Servidor_Aula::~Servidor_Aula()
{
    // The signals are cut before abort(): its disconnected signal would enter alPerder, which
    // erases from conexiones_ while this loop walks it.
    for (auto& [id, c] : conexiones_) {
        c.socket->disconnect(this);
        c.socket->abort();
    }
}

bool Servidor_Aula::escuchar(const QHostAddress& direccion, quint16 puerto, QString* error)
{
    if (escucha_->listen(direccion, puerto)) {
        vigia_.start();
        return true;
    }
    if (error) *error = escucha_->errorString();
    return false;
}

quint16 Servidor_Aula::puerto() const { return escucha_->serverPort(); }

// Read only when a connection arrives: lowering it closes none of those already open.
void Servidor_Aula::ponerMaximoPorDireccion(int maximo) { maximoPorDireccion_ = qMax(1, maximo); }

qint64 Servidor_Aula::ahora() const { return reloj_(); }

void Servidor_Aula::alConectarse()
{
    // One newConnection signal may stand for several waiting connections, so the loop takes them
    // until none is left.
    while (QTcpSocket* s = escucha_->nextPendingConnection()) {
        if (int(conexiones_.size()) >= kMaximoEquipos) {
            s->abort();
            s->deleteLater();
            continue;
        }
        const QString direccion = s->peerAddress().toString();
        int enUso = 0;
        for (const auto& [id, c] : conexiones_) enUso += c.equipo.direccion == direccion ? 1 : 0;
        // With the limit at 4, a fifth connection finds enUso at 4 and is refused. Unlike the
        // room-wide refusal above, this one is signalled.
        if (enUso >= maximoPorDireccion_) {
            s->abort();
            s->deleteLater();
            Q_EMIT conexionRechazada(direccion, enUso);
            continue;
        }
        s->setParent(this);
        // A flooding peer waits in the network, not in this process's memory.
        s->setReadBufferSize(kBufferLectura);
        // Small messages go out at once, each in its own segment where possible.
        s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // A computer switched off without a goodbye is noticed by the system in time.
        s->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
        // Ids are not reused, so an old id kept by a caller finds nothing instead of another
        // computer.
        const int id = siguienteId_++;
        Conexion& c = conexiones_[id];
        c.socket = s;
        c.equipo.id = id;
        c.equipo.direccion = direccion;
        // Silence counts from the connection. Left at 0, a clock already past kSilencioMaximo
        // would have vigilar close the computer before it spoke.
        c.ultimoOido = ahora();
        porSocket_.insert(s, id);
        connect(s, &QTcpSocket::readyRead, this, [this, s] { alLeer(s); });
        connect(s, &QTcpSocket::disconnected, this, [this, s] { alPerder(s); });
        // Queued, so the socket is not aborted inside its own signal; dropped with it.
        connect(s, &QTcpSocket::errorOccurred, s, [this, s] { alPerder(s); }, Qt::QueuedConnection);
        // Emitted once both maps hold the connection, so a receiver can already look it up or send
        // to it.
        Q_EMIT equipoConectado(id);
        // Who is it, who works there, and what is it doing: asked one at a time.
        enviar(id, pa::Mensaje(pa::kComput));
        // If nothing else was queued, kComput has left at once and these two wait their turn,
        // about 100 and 200 ms later.
        enviar(id, pa::Mensaje(pa::kAlumnO));
        enviar(id, pa::Mensaje(pa::kStatus));
    }
}

void Servidor_Aula::alPerder(QTcpSocket* s)
{
    const auto it = porSocket_.find(s);
    // A socket can get here from its disconnected signal, from the queued error and from vigilar.
    // The first call removes it from porSocket_ and later ones end here.
    if (it == porSocket_.end()) return;
    const int id = it.value();
    porSocket_.erase(it);
    const QString nombre = conexiones_[id].equipo.nombre;
    conexiones_.erase(id);
    s->disconnect(this);
    s->abort();
    // Deleted later, not now, because this may be running inside one of the socket's own signals.
    s->deleteLater();
    // Both maps have already let go of the id, so a receiver that asks for it gets nothing; that
    // is why the name travels in the signal.
    Q_EMIT equipoDesconectado(id, nombre);
    // A computer refused this name (it may be this one, come back) is asked again.
    if (!nombre.isEmpty())
        for (auto& [otro, c] : conexiones_)
            if (c.nombreNegado.compare(nombre, Qt::CaseInsensitive) == 0) {
                // Cleared before asking, and set again in atender if the name is still taken. When
                // two computers wait for one name, both are asked and the first to answer gets it.
                c.nombreNegado.clear();
                enviar(otro, pa::Mensaje(pa::kComput));
            }
}

void Servidor_Aula::alLeer(QTcpSocket* s)
{
    // An unknown socket gives 0, which no connection has since ids start at 1, so the search below
    // ends the read.
    const int id = porSocket_.value(s, 0);
    // Each read is one block, at most the protocol's bound; the buffer is emptied so
    // the socket keeps reading, and holds at most kBufferLectura meanwhile.
    while (s->bytesAvailable() > 0) {
        const QByteArray bloque = s->read(pa::kMaximoBloque);
        if (bloque.isEmpty()) break;
        const auto it = conexiones_.find(id);
        if (it == conexiones_.end()) return;
        it->second.equipo.recibidos += bloque.size();
        it->second.ultimoOido = ahora();
        // Whatever arrives counts as a sign of life, even a message atender ignores, and starts
        // the silence count afresh.
        it->second.preguntado = false;
        for (const QByteArray& m : pa::Separar_Mensajes_Alumno(bloque)) atender(it->second, m);
    }
}

// A case that ends in break has changed the record and reaches equipoCambiado at the end; one that
// returns emits no such signal.
void Servidor_Aula::atender(Conexion& c, const QByteArray& mensaje)
{
    const pa::Bloque b = pa::Leer_Bloque(mensaje, pa::Lado::Del_Alumno);
    Equipo_Aula& e = c.equipo;
    const QString contenido = pa::Contenido(b);
    bool ok = false;
    switch (b.orden) {
    case pa::Orden::Status: {
        const qint32 codigo = contenido.trimmed().toInt(&ok);
        if (!ok) return;
        // The flag is needed because actividad starts at 0: without it a first report of 0 would
        // look like no change.
        if (e.actividadConocida && e.actividad == codigo) return;
        e.actividadConocida = true;
        e.actividad = codigo;
        break;
    }
    case pa::Orden::aCEPTa:
    case pa::Orden::AlumnO: {
        const qint32 n = contenido.trimmed().toInt(&ok);
        // 0 is accepted, as it means nobody is logged in. A number such as 10000 is ignored and
        // the previous student stays.
        if (!ok || n < 0 || n > 9999) return;
        e.alumnoConocido = true;
        e.alumno = n;
        break;
    }
    case pa::Orden::Comput: {
        const QString nombre = Texto_Consola(contenido, kLargoNombre);
        // An exact comparison, while the search below ignores case: a computer may change "pc1" to
        // "PC1" for itself, but not take "PC1" while another is "pc1".
        if (nombre == e.nombre) return;
        for (const auto& [otro, o] : conexiones_)
            if (otro != e.id && !nombre.isEmpty() && o.equipo.nombre.compare(nombre, Qt::CaseInsensitive) == 0) {
                // The computer keeps the name it had, if any. The refused one is remembered so
                // that alPerder can ask again when its owner leaves.
                c.nombreNegado = nombre;
                Q_EMIT nombreRepetido(e.id, nombre, otro);
                return;
            }
        e.nombre = nombre;
        c.nombreNegado.clear();
        break;
    }
    case pa::Orden::MensaJ: {
        // Shown one a second at most, in order; a burst waits its turn rather than
        // being lost, up to a bound, so a flooding computer cannot hold memory.
        if (c.avisos.size() < kMaximoAvisos) c.avisos.append(Texto_Consola(contenido, kLargoAviso));
        else ++c.descartados;
        // After a quiet second the notice is shown right here; otherwise it stays in avisos and
        // ritmo_ brings it out through avanzar.
        avisar(c, ahora());
        if (!c.avisos.isEmpty() && !ritmo_.isActive()) ritmo_.start();
        return;
    }
    default:
        return; // unknown tags and junk: nothing
    }
    Q_EMIT equipoCambiado(e.id);
}

QList<Equipo_Aula> Servidor_Aula::equipos() const
{
    QList<Equipo_Aula> lista;
    for (const auto& [id, c] : conexiones_) lista << c.equipo;
    return lista;
}

std::optional<Equipo_Aula> Servidor_Aula::equipo(int id) const
{
    const auto it = conexiones_.find(id);
    if (it == conexiones_.end()) return std::nullopt;
    return it->second.equipo;
}

QList<int> Servidor_Aula::buscar(const QString& quien) const
{
    QList<int> ids;
    const QString q = quien.trimmed();
    if (q.compare(QLatin1String("todos"), Qt::CaseInsensitive) == 0) {
        for (const auto& [id, c] : conexiones_) ids << id;
        return ids;
    }
    // A number is taken as an id and nothing else: "12" gives computer 12 or an empty list, even
    // if some computer is named "12".
    bool numero = false;
    const int id = q.toInt(&numero);
    if (numero) {
        if (conexiones_.count(id)) ids << id;
        return ids;
    }
    for (const auto& [i, c] : conexiones_)
        if (!c.equipo.nombre.isEmpty() && c.equipo.nombre.compare(q, Qt::CaseInsensitive) == 0) ids << i;
    return ids;
}

// True means the message was queued for a connected computer, not that it arrived. It joins the
// queue even when it could leave at once, so older messages keep their place.
bool Servidor_Aula::enviar(int id, const QByteArray& mensaje)
{
    const auto it = conexiones_.find(id);
    if (it == conexiones_.end()) return false;
    it->second.cola.append(mensaje);
    vaciar(it->second, ahora());
    if (!it->second.cola.isEmpty() && !ritmo_.isActive()) ritmo_.start();
    return true;
}

void Servidor_Aula::vaciar(Conexion& c, qint64 t)
{
    if (c.cola.isEmpty()) return;
    // After a send at 1000, one at 1080 waits and one at 1100 goes. enviado lets the first message
    // out at once even when the clock is still near 0.
    if (c.enviado && t - c.ultimoEnvio < kPausaEnvio) return;
    c.socket->write(c.cola.takeFirst());
    c.enviado = true;
    c.ultimoEnvio = t;
}

void Servidor_Aula::avisar(Conexion& c, qint64 t)
{
    if (c.avisos.isEmpty()) return;
    if (c.avisado && t - c.ultimoAviso < kPausaAvisos) return;
    c.avisado = true;
    c.ultimoAviso = t;
    QString texto = c.avisos.takeFirst();
    // The discarded count is told with the last waiting notice. Of 25 arriving within a second,
    // the first is shown at once, 20 wait and 4 are dropped, so the 21st shown ends with "(y 4
    // avisos más...".
    if (c.avisos.isEmpty() && c.descartados > 0) {
        texto += QStringLiteral(" (y %1 avisos más que no se han guardado)").arg(c.descartados);
        c.descartados = 0;
    }
    c.equipo.ultimoAviso = texto;
    // id and texto are local copies, so the signal does not depend on the connection's record
    // while receivers run.
    const int id = c.equipo.id;
    Q_EMIT avisoRecibido(id, texto);
}

void Servidor_Aula::avanzar()
{
    const qint64 t = ahora();
    bool quedan = false;
    // A receiver of a notice may act on the connections: the ids are taken first.
    std::vector<int> ids;
    for (const auto& [id, c] : conexiones_) ids.push_back(id);
    for (int id : ids) {
        const auto it = conexiones_.find(id);
        if (it == conexiones_.end()) continue;
        vaciar(it->second, t);
        avisar(it->second, t);
        quedan = quedan || !it->second.cola.isEmpty() || !it->second.avisos.isEmpty();
    }
    if (!quedan) ritmo_.stop();
}

void Servidor_Aula::vigilar()
{
    const qint64 t = ahora();
    // Gathered first and handled after the loop, because alPerder erases from conexiones_ and
    // would break the iteration.
    QList<QTcpSocket*> callados;
    QList<int> preguntar;
    for (auto& [id, c] : conexiones_) {
        const qint64 silencio = t - c.ultimoOido;
        if (silencio >= kSilencioMaximo) {
            callados << c.socket;
        } else if (silencio >= kSilencioPregunta && (!c.preguntado || t - c.ultimaPregunta >= kSilencioPregunta)) {
            c.preguntado = true;
            c.ultimaPregunta = t;
            preguntar << id;
        }
    }
    for (int id : preguntar) pedirEstado(id);
    for (QTcpSocket* s : callados) {
        // Emitted before alPerder, while the computer's record can still be read.
        Q_EMIT equipoCallado(porSocket_.value(s));
        alPerder(s);
    }
}

// Counts orders waiting to go out, not notices waiting to be shown.
int Servidor_Aula::pendientes() const
{
    int n = 0;
    for (const auto& [id, c] : conexiones_) n += int(c.cola.size());
    return n;
}

bool Servidor_Aula::mensaje(int id, const QString& texto) { return enviar(id, pa::Mensaje(pa::kMensaJ, texto)); }

// The local record is not touched: alumno changes when the computer itself reports a number to
// atender.
bool Servidor_Aula::entrar(int id, int alumno)
{
    return enviar(id, pa::Mensaje(pa::kaCEPTa, QString::number(alumno)));
}

bool Servidor_Aula::teclas(int id, const QString& cadena) { return enviar(id, pa::Mensaje(pa::kTeclad, cadena)); }

bool Servidor_Aula::cerrar(int id) { return enviar(id, pa::Mensaje(pa::kENDAPP)); }

bool Servidor_Aula::pedirEstado(int id) { return enviar(id, pa::Mensaje(pa::kStatus)); }
