#pragma once
// The teacher's end of the classroom connections: one TCP connection per student
// computer, read and written with the core's classroom protocol. It keeps what each
// computer said of itself (name, activity, student) and sends it the teacher's orders.
//
// The protocol has no framing: the player reads every block that arrives as one
// message. Two sends close together may arrive as one block and the second would be
// lost, so sends to one computer are queued and go out at least kPausaEnvio apart;
// time comes from an injectable clock and avanzar() sends what is due (a timer calls
// it while anything waits; tests call it directly). What the players send is read a
// bounded block at a time and messages the network joined are split again, so a
// silent, vanishing or flooding computer costs the others nothing.
//
// One host cannot take the room: a room has one connection per computer, so an
// address gets at most kMaximoPorDireccion (room for a computer reconnecting before
// its old connection is noticed gone); a computer that has said nothing for
// kSilencioPregunta is asked its activity (players always answer that), and one
// silent for kSilencioMaximo is closed. vigilar() does this; a timer calls it every
// second, tests call it directly. A name already used by another connected computer
// is not given to a second one (the first keeps it): it would receive the first
// one's orders.

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <functional>
#include <map>
#include <optional>

class QTcpServer;
class QTcpSocket;

struct Equipo_Aula
{
    int id = 0;            // given by the server at connection, from 1
    QString nombre;        // its "[Comput]" answer, cleaned for display; empty until known
    QString direccion;     // the peer's address
    bool actividadConocida = false;
    qint32 actividad = 0;  // Codigo_Actividad last reported
    bool alumnoConocido = false;
    qint32 alumno = 0;     // student logged in there, 0 = nobody
    QString ultimoAviso;   // the last "[MensaJ]" it sent
    qint64 recibidos = 0;  // bytes read from it
};

class Servidor_Aula : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kPausaEnvio = 100;    // ms between two sends to one computer
    static constexpr qint64 kPausaAvisos = 1000;  // ms: a computer's notices shown at most this often
    static constexpr int kMaximoAvisos = 20;      // a computer's notices waiting their turn; more are counted, not kept
    static constexpr int kMaximoEquipos = 1000;   // connections beyond are closed at once
    static constexpr int kLargoNombre = 32;       // a computer's name as shown
    static constexpr int kLargoAviso = 1024;      // a notice as shown
    static constexpr int kMaximoPorDireccion = 4; // connections from one address, by default
    static constexpr qint64 kSilencioPregunta = 5000; // ms of silence before the computer is asked
    static constexpr qint64 kSilencioMaximo = 20000;  // ms of silence before it is closed
    static constexpr int kPeriodoVigia = 1000;        // ms between two looks at the silences

    using Reloj_Ms = std::function<qint64()>;

    // Without a clock the real monotonic time is used.
    explicit Servidor_Aula(Reloj_Ms reloj = {}, QObject* padre = nullptr);
    ~Servidor_Aula() override;

    [[nodiscard]] bool escuchar(const QHostAddress& direccion, quint16 puerto, QString* error = nullptr);
    quint16 puerto() const;
    // How many connections one address may hold (at least 1).
    void ponerMaximoPorDireccion(int maximo);
    // The server's clock, in ms.
    qint64 ahora() const;

    // Connected computers by id.
    QList<Equipo_Aula> equipos() const;
    std::optional<Equipo_Aula> equipo(int id) const;
    // "todos", an id, or a name (without case): the ids it names, none when unknown.
    QList<int> buscar(const QString& quien) const;

    // Orders to a computer; false when it is not connected. Queued and paced.
    bool enviar(int id, const QByteArray& mensaje);
    bool mensaje(int id, const QString& texto); // texto carries its display code
    bool entrar(int id, int alumno);
    bool teclas(int id, const QString& cadena);
    bool cerrar(int id);
    bool pedirEstado(int id);

    // Sends what is due in every queue.
    void avanzar();
    // Messages still waiting for their turn, over all computers.
    int pendientes() const;
    // Asks the computers silent for kSilencioPregunta, closes those silent for
    // kSilencioMaximo.
    void vigilar();

Q_SIGNALS:
    void equipoConectado(int id);
    void equipoDesconectado(int id, const QString& nombre);
    void equipoCambiado(int id);
    void avisoRecibido(int id, const QString& texto);
    // A connection refused because its address already holds `enUso`.
    void conexionRechazada(const QString& direccion, int enUso);
    // Closed for saying nothing for kSilencioMaximo (equipoDesconectado follows).
    void equipoCallado(int id);
    // Computer `id` claimed `nombre`, which computer `otro` already has.
    void nombreRepetido(int id, const QString& nombre, int otro);

private:
    struct Conexion
    {
        QTcpSocket* socket = nullptr;
        Equipo_Aula equipo;
        QList<QByteArray> cola;
        qint64 ultimoEnvio = 0;
        bool enviado = false;
        qint64 ultimoAviso = 0;
        bool avisado = false;
        QStringList avisos;  // notices that came sooner than kPausaAvisos after the last
        int descartados = 0; // notices beyond kMaximoAvisos, told with the next one shown
        qint64 ultimoOido = 0;     // when it last sent anything (or connected)
        qint64 ultimaPregunta = 0; // when it was last asked for being silent
        bool preguntado = false;
        QString nombreNegado; // a name it claimed while another computer had it
    };

    void alConectarse();
    void alLeer(QTcpSocket* s);
    void alPerder(QTcpSocket* s);
    void atender(Conexion& c, const QByteArray& mensaje);
    void vaciar(Conexion& c, qint64 ahora);
    // Shows the computer's next waiting notice when its turn has come.
    void avisar(Conexion& c, qint64 ahora);

    QTcpServer* escucha_;
    Reloj_Ms reloj_;
    std::map<int, Conexion> conexiones_;
    QHash<QTcpSocket*, int> porSocket_;
    int siguienteId_ = 1;
    int maximoPorDireccion_ = kMaximoPorDireccion;
    QTimer ritmo_;
    QTimer vigia_;
};
