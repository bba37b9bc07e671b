// Classroom lessons as a teacher and the students hold them on one machine: the real
// classroom server (quizarion-aula) and real players (Quizpilot) talk over 127.0.0.1,
// each player with its own settings, folders and computer name. The test is the
// teacher: it prepares the shared folder with the server's commands, sets a computer
// up through the player's own windows, types orders into the server's console and
// judges only what the teacher can see there (the computers' activity and student),
// the files the players write into the shared folder, read back with the core's
// readers, and what a student's screen showed. Every wait is for output or a file,
// with generous limits; every child process dies with the test.
#include "core/formatos/Archivo_Slots.h"
#include "core/ajustes/ClavesAjustes.h"
#include "tests/comun/Configuracion_Por_Ventanas.h"
#include "core/formatos/Elementos_Diseno.h"
#include "tests/comun/Fabrica_Paquetes.h"
#include "core/aula/Modulo_Asistencias.h"
#include "core/aula/Modulo_Eventos.h"
#include "core/formatos/Modulo_Trabajos.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <optional>
#include <sys/prctl.h>

namespace {

// Generous: two shared cores, and a player that starts its media and screens cold.
constexpr int kEspera = 90000;

constexpr int kAna = 1;
constexpr int kBruno = 2;
const QString kClaveAna = QStringLiteral("4321");
const QString kClaveBruno = QStringLiteral("8765");
const QString kPaquete = QStringLiteral("repaso.trk");
const QString kMensaje = QStringLiteral("Hoy repasamos el tema 3");

// A child process whose output (both channels) is kept for the test to read.
struct Proceso
{
    QString nombre;
    QProcess p;
    QByteArray salida;

    explicit Proceso(QString n) : nombre(std::move(n))
    {
        p.setProcessChannelMode(QProcess::MergedChannels);
        // Dies with the test, even when the test itself is killed.
        p.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        QObject::connect(&p, &QProcess::readyRead, [this] { salida += p.readAll(); });
    }
    ~Proceso() { parar(); }

    QString texto() const { return QString::fromUtf8(salida); }
    bool vivo() const { return p.state() != QProcess::NotRunning; }
    void escribir(const QString& linea) { p.write((linea + u'\n').toUtf8()); }
    void parar()
    {
        if (p.state() == QProcess::NotRunning) return;
        p.kill();
        p.waitForFinished(30000);
    }
};

// Waits, the event loop running, until `cond` holds; false when the time ran out.
// `pausa` spaces the looks, for a look that costs the server a round trip.
template <class F> bool esperarQue(F cond, int ms = kEspera, int pausa = 20)
{
    QDeadlineTimer limite(ms);
    while (!cond()) {
        if (limite.hasExpired()) return false;
        QTest::qWait(pausa);
    }
    return true;
}

// One row of the server's table of computers.
struct Fila_Equipo
{
    QString id, nombre, actividad, alumno;
};

} // namespace

class AulaExtremo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void leccion();
    void leccionConfigurada();
    void cleanup();

private:
    // Runs a one-shot command of the server program; its output.
    QString aula(const QStringList& args);
    Proceso& arrancarServidor();
    // A computer's own user: settings, folders, scratch and lock under the test's
    // folder; `host` is its name in the classroom.
    QProcessEnvironment entornoEquipo(const QString& host);
    // A player on computer `host`; by default with the shared folder already in its
    // settings and started in classroom mode ("@").
    Proceso& arrancarPlayer(const QString& host, bool configurado = false, const QStringList& argumentos = {"@"},
                            const QProcessEnvironment& extra = {});
    // The server's record for this test's folder and port, and two students.
    void prepararAula();
    // Types a line into the server's console and waits until it has been carried out.
    QString consola(const QString& orden);
    QList<Fila_Equipo> equipos();
    std::optional<Fila_Equipo> equipo(const QString& nombre);
    // Waits until the server lists the computer `nombre` with that activity and student.
    bool esperarEquipo(const QString& nombre, const QString& actividad, const QString& alumno);
    Registro_Trabajo trabajo(int alumno, int slot = 1) const;
    QList<Registro_Asistencia> asistencias(int alumno) const;
    void informar() const;

    QString programaAula_ = QStringLiteral(QUIZ_AULA);
    QString programaPlayer_ = QStringLiteral(QUIZ_PLAYER);
    QTemporaryDir tmp_;
    QString carpeta_;
    quint16 puerto_ = 0;
    Proceso* servidor_ = nullptr;
    std::vector<std::unique_ptr<Proceso>> procesos_;
    int marcas_ = 0;
};

void AulaExtremo::initTestCase()
{
    QVERIFY(tmp_.isValid());
    QVERIFY2(QFileInfo(programaAula_).isExecutable(), qPrintable(programaAula_));
    QVERIFY2(QFileInfo(programaPlayer_).isExecutable(), qPrintable(programaPlayer_));
}

void AulaExtremo::init()
{
    // Each lesson has its own room.
    carpeta_ = tmp_.filePath(QStringLiteral("aula-") + QLatin1String(QTest::currentTestFunction()));
    // A free port: the system gives one, and it is released for the server.
    QTcpServer libre;
    QVERIFY(libre.listen(QHostAddress::LocalHost, 0));
    puerto_ = libre.serverPort();
}

void AulaExtremo::cleanup()
{
    if (QTest::currentTestFailed()) informar();
    for (auto& p : procesos_) p->parar();
    procesos_.clear();
    servidor_ = nullptr;
}

void AulaExtremo::informar() const
{
    for (const auto& p : procesos_)
        qWarning("---- %s ----\n%s", qPrintable(p->nombre), p->salida.right(6000).constData());
}

QString AulaExtremo::aula(const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programaAula_, args);
    if (!p.waitForFinished(kEspera) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        p.waitForFinished();
        QTest::qFail(qPrintable(QStringLiteral("quizarion-aula %1: %2").arg(args.join(u' '), QString::fromUtf8(p.readAll()))),
                     __FILE__, __LINE__);
        return {};
    }
    return QString::fromUtf8(p.readAll());
}

Proceso& AulaExtremo::arrancarServidor()
{
    auto proceso = std::make_unique<Proceso>(QStringLiteral("servidor"));
    proceso->p.start(programaAula_, {QStringLiteral("servir"), carpeta_, QStringLiteral("--escuchar"),
                                     QStringLiteral("127.0.0.1")});
    servidor_ = proceso.get();
    procesos_.push_back(std::move(proceso));
    return *servidor_;
}

QProcessEnvironment AulaExtremo::entornoEquipo(const QString& host)
{
    const QString casa = tmp_.filePath(host);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [variable, sub] : {std::pair{"HOME", "home"}, {"XDG_CONFIG_HOME", "config"},
                                        {"XDG_CACHE_HOME", "cache"}, {"XDG_DATA_HOME", "data"},
                                        {"QUIZARION_HOME", "quizarion"}, {"XDG_RUNTIME_DIR", "run"}}) {
        const QString ruta = QDir(casa).filePath(QString::fromLatin1(sub));
        QDir().mkpath(ruta);
        QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QString::fromLatin1(variable), ruta);
    }
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QUIZARION_HOST"), host);
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

Proceso& AulaExtremo::arrancarPlayer(const QString& host, bool configurado, const QStringList& argumentos,
                                     const QProcessEnvironment& extra)
{
    QProcessEnvironment env = entornoEquipo(host);
    for (const QString& k : extra.keys()) env.insert(k, extra.value(k));
    if (!configurado) {
        const QString ajustes = QDir(tmp_.filePath(host)).filePath(QStringLiteral("config/Quizarion"));
        QDir().mkpath(ajustes);
        // The computer's settings as whoever set the room up left them.
        fabrica::escribir(QDir(ajustes).filePath(QStringLiteral("quizarion.ini")),
                          QStringLiteral("[Quizpilot]\nDelayInicio=100\nSERVIDOR=%1\n").arg(carpeta_).toUtf8());
    }

    auto proceso = std::make_unique<Proceso>(host);
    proceso->p.setProcessEnvironment(env);
    proceso->p.start(programaPlayer_, argumentos);
    Proceso& p = *proceso;
    procesos_.push_back(std::move(proceso));
    return p;
}

QString AulaExtremo::consola(const QString& orden)
{
    // An order the console does not know comes back by name, after everything before it.
    const QString marca = QStringLiteral("fin-%1").arg(++marcas_);
    const qsizetype desde = servidor_->salida.size();
    servidor_->escribir(orden);
    servidor_->escribir(marca);
    const QByteArray eco = QStringLiteral("'%1'").arg(marca).toUtf8();
    if (!esperarQue([&] { return servidor_->salida.indexOf(eco, desde) >= 0 || !servidor_->vivo(); })) return {};
    const qsizetype hasta = servidor_->salida.indexOf(eco, desde);
    if (hasta < 0) return {};
    return QString::fromUtf8(servidor_->salida.mid(desde, hasta - desde));
}

QList<Fila_Equipo> AulaExtremo::equipos()
{
    // Columns are set apart by two spaces at least; a value never holds two.
    QList<Fila_Equipo> filas;
    static const QRegularExpression columnas(QStringLiteral("\\s{2,}"));
    for (const QString& linea : consola(QStringLiteral("equipos")).split(u'\n')) {
        const QStringList c = linea.trimmed().split(columnas);
        if (c.size() != 5 || c[0] == u"Equipo") continue;
        filas << Fila_Equipo{c[0], c[1], c[3], c[4]};
    }
    return filas;
}

std::optional<Fila_Equipo> AulaExtremo::equipo(const QString& nombre)
{
    for (const Fila_Equipo& f : equipos())
        if (f.nombre == nombre) return f;
    return std::nullopt;
}

bool AulaExtremo::esperarEquipo(const QString& nombre, const QString& actividad, const QString& alumno)
{
    std::optional<Fila_Equipo> visto;
    const bool ok = esperarQue([&] {
        visto = equipo(nombre);
        return visto && visto->actividad == actividad && visto->alumno == alumno;
    }, kEspera, 100);
    if (!ok)
        qWarning("%s: esperado '%s' / '%s', visto '%s' / '%s'", qPrintable(nombre), qPrintable(actividad),
                 qPrintable(alumno), visto ? qPrintable(visto->actividad) : "(no está)",
                 visto ? qPrintable(visto->alumno) : "");
    return ok;
}

Registro_Trabajo AulaExtremo::trabajo(int alumno, int slot) const
{
    // Read only: the test never creates a file in the shared folder.
    QFile archivo(Modulo_Trabajos::Ruta_Lista(carpeta_, alumno));
    if (!archivo.open(QIODevice::ReadOnly)) return {};
    Archivo_Slots f(archivo, Registro_Trabajo::kTamano);
    return Registro_Trabajo::Desde_Bytes(f.leerOCeros(slot));
}

QList<Registro_Asistencia> AulaExtremo::asistencias(int alumno) const
{
    QList<Registro_Asistencia> lista;
    QFile archivo(Modulo_Asistencias::Ruta_Asistencias(carpeta_, alumno));
    if (!archivo.open(QIODevice::ReadOnly)) return lista;
    Archivo_Slots f(archivo, Registro_Asistencia::kTamano);
    for (qint64 n = 1;; ++n) {
        const Registro_Asistencia a = Registro_Asistencia::Desde_Bytes(f.leerOCeros(n));
        if (a.Marca == 0) break;
        lista << a;
    }
    return lista;
}

void AulaExtremo::prepararAula()
{
    // The teacher prepares the room: the shared folder, two students and a work for
    // the first one.
    aula({QStringLiteral("init"), carpeta_, QStringLiteral("--host"), QStringLiteral("127.0.0.1"),
          QStringLiteral("--puerto"), QString::number(puerto_), QStringLiteral("--autoconect"), QStringLiteral("1")});
    aula({QStringLiteral("alumno"), QStringLiteral("añadir"), carpeta_, QStringLiteral("Ana"), QStringLiteral("Ruiz"),
          QStringLiteral("--numero"), QString::number(kAna), QStringLiteral("--clave"), kClaveAna});
    aula({QStringLiteral("alumno"), QStringLiteral("añadir"), carpeta_, QStringLiteral("Bruno"), QStringLiteral("Gil"),
          QStringLiteral("--numero"), QString::number(kBruno), QStringLiteral("--clave"), kClaveBruno});
    const QString paquete = tmp_.filePath(kPaquete);
    // One question, answers in their order, no time pressure and no result sheet:
    // the student marks the first answer (the right one) and leaves.
    QVERIFY(fabrica::paquete(
        paquete, 1, 3,
        [](Cabecera_Test& c) {
            c.Titulo = QStringLiteral("Repaso del tema 3");
            c.Azar = 0;
            c.Mostrar_Evaluacion = 0;
        },
        [](int, Registro_Pregunta& r, Contenido_Pregunta&) {
            r.Tiempo_Respuesta = 3600;
            // Only the leave button, so the keys go answers A, B, C, then "Salir".
            for (int k = 0; k < boton::kTotal; ++k)
                r.Diseno_Opcion[size_t(elemento::Boton(k))] = k == boton::kSalir ? opcion_boton::kActivo : opcion_boton::kOculto;
        }));
    aula({QStringLiteral("programar"), carpeta_, paquete, QString::number(kAna)});
    QCOMPARE(trabajo(kAna).Estado, Registro_Trabajo::kPendiente);
    QCOMPARE(trabajo(kAna).Archivo.trimmed(), kPaquete);
}

void AulaExtremo::leccion()
{
    prepararAula();
    if (QTest::currentTestFailed()) return;
    aula({QStringLiteral("mensaje"), carpeta_, QString::number(kAna), kMensaje});
    QCOMPARE(Modulo_Eventos::Contar_No_Leidos(carpeta_, kAna), 1);
    if (QTest::currentTestFailed()) return;

    // The server with its console, then two student computers.
    Proceso& servidor = arrancarServidor();
    QVERIFY2(esperarQue([&] { return servidor.texto().contains(QStringLiteral("Servidor del aula en")) || !servidor.vivo(); }),
             "el servidor no arranca");
    QVERIFY2(servidor.vivo(), qPrintable(servidor.texto()));
    Proceso& pc1 = arrancarPlayer(QStringLiteral("pc1"));
    Proceso& pc2 = arrancarPlayer(QStringLiteral("pc2"));
    QVERIFY(esperarEquipo(QStringLiteral("pc1"), QStringLiteral("teclado de entrada"), QStringLiteral("nadie")));
    QVERIFY(esperarEquipo(QStringLiteral("pc2"), QStringLiteral("teclado de entrada"), QStringLiteral("nadie")));

    // Ana logs in on the keypad, the teacher typing for her; Bruno is let in by the teacher.
    consola(QStringLiteral("teclas pc1 %1{ENTER}%2{ENTER}").arg(kAna).arg(kClaveAna));
    QVERIFY(esperarEquipo(QStringLiteral("pc1"), QStringLiteral("menú del alumno"), QStringLiteral("1 Ana Ruiz")));
    consola(QStringLiteral("entrar pc2 %1").arg(kBruno));
    QVERIFY(esperarEquipo(QStringLiteral("pc2"), QStringLiteral("menú del alumno"), QStringLiteral("2 Bruno Gil")));

    // Ana's menu offers her message: the button before "change of user" reads it.
    // The two status requests ahead of the keys give the menu time to fill itself
    // (the server spaces what it sends to one computer).
    consola(QStringLiteral("estado pc1\nestado pc1\nteclas pc1 +{TAB}{ENTER}"));
    QVERIFY2(esperarQue([&] { return Modulo_Eventos::Contar_No_Leidos(carpeta_, kAna) == 0; }),
             "el mensaje no se ha leído");

    // She starts the scheduled work: its package comes to her computer and she takes it.
    consola(QStringLiteral("teclas pc1 1"));
    QVERIFY(esperarEquipo(QStringLiteral("pc1"), QStringLiteral("haciendo un trabajo"), QStringLiteral("1 Ana Ruiz")));
    QVERIFY(QFileInfo::exists(tmp_.filePath(QStringLiteral("pc1/quizarion/Quizpilot/works/")) + kPaquete));
    // The first answer has the keyboard: she marks it, goes back round to "Salir",
    // and confirms on the leave dialog (whose keyboard starts on "Regresar").
    consola(QStringLiteral("teclas pc1 {ENTER}+{TAB}{ENTER}"));
    QVERIFY(esperarEquipo(QStringLiteral("pc1"), QStringLiteral("diálogo sí/no"), QStringLiteral("1 Ana Ruiz")));
    consola(QStringLiteral("teclas pc1 {TAB}{ENTER}"));
    QVERIFY2(esperarQue([&] { return trabajo(kAna).Estado != Registro_Trabajo::kPendiente; }),
             "el resultado no llega a la lista de trabajos");
    const Registro_Trabajo hecho = trabajo(kAna);
    QCOMPARE(hecho.Estado, Registro_Trabajo::kAprobado);
    QCOMPARE(hecho.Archivo.trimmed(), kPaquete);
    QCOMPARE(hecho.Num_Preguntas, quint8(1));
    QCOMPARE(hecho.Resultado[0], Registro_Trabajo::kAcierto);
    QVERIFY(hecho.Fecha_Realizado > 0);
    QCOMPARE(trabajo(kAna, 2).Marca, 0); // the same slot, no second entry
    QVERIFY(esperarEquipo(QStringLiteral("pc1"), QStringLiteral("menú del alumno"), QStringLiteral("1 Ana Ruiz")));
    QVERIFY(consola(QStringLiteral("resultados")).contains(QStringLiteral("Superado")));

    // She leaves: the change of user writes her stay and the keypad comes back.
    QVERIFY(asistencias(kAna).isEmpty());
    consola(QStringLiteral("teclas pc1 0"));
    QVERIFY(esperarEquipo(QStringLiteral("pc1"), QStringLiteral("teclado de entrada"), QStringLiteral("nadie")));
    QVERIFY2(esperarQue([&] { return asistencias(kAna).size() == 1; }), "sin asistencia");
    const Registro_Asistencia estancia = asistencias(kAna).constFirst();
    QVERIFY(estancia.Fecha > 0);
    QVERIFY(estancia.Segundos >= 0);
    QVERIFY(consola(QStringLiteral("asistencia")).contains(QStringLiteral("Ana Ruiz")));

    // The teacher ends the second player.
    consola(QStringLiteral("cerrar pc2"));
    QVERIFY2(esperarQue([&] { return !pc2.vivo(); }), "pc2 sigue abierto");
    QCOMPARE(pc2.p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(pc2.p.exitCode(), 0);
    QVERIFY(esperarQue([&] { return servidor.texto().contains(QStringLiteral("(pc2) desconectado")); }));

    // The server dies and comes back on the same port: the remaining player finds it again.
    servidor.parar();
    Proceso& otro = arrancarServidor();
    QVERIFY2(esperarQue([&] { return otro.texto().contains(QStringLiteral("Servidor del aula en")) || !otro.vivo(); }),
             "el servidor no vuelve a arrancar");
    QVERIFY2(otro.vivo(), qPrintable(otro.texto()));
    QVERIFY(esperarEquipo(QStringLiteral("pc1"), QStringLiteral("teclado de entrada"), QStringLiteral("nadie")));
    QVERIFY(!equipo(QStringLiteral("pc2")));

    // End of the lesson: the last player and the server close on the teacher's orders.
    consola(QStringLiteral("cerrar pc1"));
    QVERIFY2(esperarQue([&] { return !pc1.vivo(); }), "pc1 sigue abierto");
    QCOMPARE(pc1.p.exitCode(), 0);
    otro.escribir(QStringLiteral("salir"));
    QVERIFY(esperarQue([&] { return !otro.vivo(); }));
    QCOMPARE(otro.p.exitCode(), 0);
}

// A new computer set up by the teacher through the player's own windows, a student let
// in by the server, a message that reaches her over the question, and the lesson
// ended while she is in the test: her work is still to do.
void AulaExtremo::leccionConfigurada()
{
    prepararAula();
    if (QTest::currentTestFailed()) return;
    Proceso& servidor = arrancarServidor();
    QVERIFY2(esperarQue([&] { return servidor.texto().contains(QStringLiteral("Servidor del aula en")) || !servidor.vivo(); }),
             "el servidor no arranca");
    QVERIFY2(servidor.vivo(), qPrintable(servidor.texto()));

    // pc3 is set up in this process, as its own user, through the real windows: the
    // player without a file, Escape, Yes, Yes, the folder, "Ruta guardada...", the
    // connection to the server, the window closed, "se cerrará".
    const QString carpeta = carpeta_ + u'/';
    const QProcessEnvironment env = entornoEquipo(QStringLiteral("pc3"));
    QList<std::pair<QByteArray, std::optional<QByteArray>>> antes;
    for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "QUIZARION_HOME",
                          "XDG_RUNTIME_DIR", "QUIZARION_HOST"}) {
        antes.append({v, qEnvironmentVariableIsSet(v) ? std::optional(qgetenv(v)) : std::nullopt});
        qputenv(v, env.value(QString::fromLatin1(v)).toLocal8Bit());
    }
    const configuracion_ventanas::Recorrido r = configuracion_ventanas::Configurar(carpeta);
    const QString servidorAjuste = ajustes::SERVIDOR.leer();
    for (const auto& [v, valor] : antes) {
        if (valor) qputenv(v.constData(), *valor);
        else qunsetenv(v.constData());
    }
    QCOMPARE(r.pasos, r.total);
    QCOMPARE(r.codigo, 0);
    QCOMPARE(servidorAjuste, carpeta);
    QVERIFY(QFileInfo::exists(carpeta + QStringLiteral("cfg/pc3.cfg")));

    // It starts as it will every morning: the player without a file, in classroom mode.
    // Its screen is low (1024 x 640), so a question screen covers the message panel's
    // place at the foot of the screen.
    const QString captura = tmp_.filePath(QStringLiteral("aviso-pc3.png"));
    const QString pantallaBaja = tmp_.filePath(QStringLiteral("pantalla-pc3.json"));
    QVERIFY(fabrica::escribir(pantallaBaja, R"({"screens": [{"name": "pc3", "x": 0, "y": 0, "width": 1024,
        "height": 640, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})"));
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + pantallaBaja);
    extra.insert(QStringLiteral("QUIZPILOT_CAPTURA_AVISO"), captura);
    Proceso& pc3 = arrancarPlayer(QStringLiteral("pc3"), true, {}, extra);
    QVERIFY(esperarEquipo(QStringLiteral("pc3"), QStringLiteral("teclado de entrada"), QStringLiteral("nadie")));

    // The teacher lets Ana in from the server; she starts her work.
    const QByteArray lista = fabrica::leer(Modulo_Trabajos::Ruta_Lista(carpeta_, kAna));
    consola(QStringLiteral("entrar pc3 %1").arg(kAna));
    QVERIFY(esperarEquipo(QStringLiteral("pc3"), QStringLiteral("menú del alumno"), QStringLiteral("1 Ana Ruiz")));
    consola(QStringLiteral("estado pc3\nestado pc3\nteclas pc3 1"));
    QVERIFY(esperarEquipo(QStringLiteral("pc3"), QStringLiteral("haciendo un trabajo"), QStringLiteral("1 Ana Ruiz")));

    // A message while she is in the question: her screen shows it over the question.
    QVERIFY(!QFileInfo::exists(captura));
    consola(QStringLiteral("mensaje pc3 Quedan cinco minutos"));
    QVERIFY2(esperarQue([&] { return QFileInfo::exists(captura); }), "el mensaje no se ve sobre la pregunta");
    const QImage pantalla(captura);
    const QString guardar = qEnvironmentVariable("QUIZ_CAPTURAS");
    if (!guardar.isEmpty()) pantalla.save(QDir(guardar).filePath(QStringLiteral("aula_mensaje_sobre_pregunta.png")));
    // The question screen as the student sees it (800 x 600, scaled to the screen's
    // height by the player).
    QVERIFY2(qAbs(pantalla.width() * 3 - pantalla.height() * 4) < 8, qPrintable(QStringLiteral("%1 x %2")
                                                                             .arg(pantalla.width()).arg(pantalla.height())));
    QCOMPARE(pantalla.height(), 639);
    const double f = pantalla.height() / 600.0;
    const QColor panel(0xff, 0xc0, 0xc0);
    // The panel's strip at the foot of the question, its left edge centred...
    QCOMPARE(pantalla.pixelColor(int(((800 - 685) / 2 + 4) * f), pantalla.height() - 4), panel);
    // ... and the question itself above it.
    QVERIFY(pantalla.pixelColor(pantalla.width() / 2, pantalla.height() / 2) != panel);

    // The lesson ends while she is in the test: the player ends, and her work is
    // still to do, its entry as the server wrote it.
    consola(QStringLiteral("cerrar pc3"));
    QVERIFY2(esperarQue([&] { return !pc3.vivo(); }), "pc3 sigue abierto");
    QCOMPARE(pc3.p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(pc3.p.exitCode(), 0);
    QCOMPARE(trabajo(kAna).Estado, Registro_Trabajo::kPendiente);
    QCOMPARE(fabrica::leer(Modulo_Trabajos::Ruta_Lista(carpeta_, kAna)), lista);
    QVERIFY(!consola(QStringLiteral("resultados")).contains(QStringLiteral("No superado")));
    servidor.escribir(QStringLiteral("salir"));
    QVERIFY(esperarQue([&] { return !servidor.vivo(); }));
}

QTEST_MAIN(AulaExtremo)
#include "tst_AulaExtremo.moc"
