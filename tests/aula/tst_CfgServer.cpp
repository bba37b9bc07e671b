// The classroom configuration's rules: the folder's trailing separator, the server's
// record read and applied, the attempts every 10 s with the picture blinking, the
// computer's registration, the settings, and the autostart entry written or deleted.
#include "tests/comun/Avisos_Grabados.h"
#include "core/ajustes/ClavesAjustes.h"
#include "player/aula/logica/Configuracion_Aula.h"
#include "player/aula/logica/Logica_CFG_SERVER.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Stands in for the connection without any network. It notes where the logic wanted to connect,
// drops what is sent, and changes to connected only when a test sets conectado_ itself.
class Enlace_Falso : public Enlace_Aula
{
public:
    bool conectado() const override { return conectado_; }
    // Noting the attempt leaves conectado_ as it was, so from the logic's side no attempt ever
    // succeeds and the retries can be counted. An entry looks like profesor:4400.
    void conectar(const QString& host, quint16 puerto) override { intentos << host + u':' + QString::number(puerto); }
    void cerrar() override { conectado_ = false; }
    void enviar(const QByteArray&) override {}
    QStringList intentos;
    bool conectado_ = false;
};

// Starts from a blank record, so the fields not set here, such as Atendido and IP, keep their
// blank values. The marker is set because a record without it is refused as a server's.
Registro_Servidor servidor(const QString& nombre, qint32 puerto, qint16 autoconect)
{
    Registro_Servidor s = Registro_En_Blanco<Registro_Servidor>();
    s.Marca = kMarca;
    s.Nombre = nombre;
    s.Puerto = puerto;
    s.Autoconect = autoconect;
    return s;
}

// Puts the record in slot 1, the slot the tests read back. The cfg folder is made first, since a
// file cannot be created in a folder that does not exist. The file closes on return, before the
// logic opens it.
bool escribirServidor(const QString& carpeta, const Registro_Servidor& s)
{
    QDir(carpeta).mkpath("cfg");
    Archivo_Slots f(Ruta_Config_Servidor(carpeta), Registro_Servidor::kTamano);
    return f.abrir() && f.escribir(1, s.A_Bytes());
}

} // namespace

class tst_CfgServer : public QObject
{
    Q_OBJECT
    QTemporaryDir tmp;
    // QtTest runs all the functions and rows on one object, so these members are shared between
    // them. init() restores them before each row.
    Avisos_Grabados avisos;
    Enlace_Falso enlace;
    QHash<QString, QString> ajustesGuardados;
    QString ordenador = QStringLiteral("aula-07");

    // Builds the logic over the fixture's notices, link and settings, which the tests inspect
    // afterwards. A test that needs another computer name or stored setting has to put it in the
    // fixture before the logic uses it, the name before this call. The clock is fixed at 46000.5,
    // so the date written to a record can be compared exactly.
    std::unique_ptr<Logica_CFG_SERVER> logica()
    {
        Logica_CFG_SERVER::Servicios s{
            avisos, enlace,
            [this](const ClaveAjuste& c) { return ajustesGuardados.value(QString::fromLatin1(c.clave), QString::fromUtf8(c.defecto)); },
            [this](const ClaveAjuste& c, const QString& v) {
                // The write goes to memory and reports success, so no test here covers a settings
                // store that fails.
                ajustesGuardados.insert(QString::fromLatin1(c.clave), v);
                return true;
            },
            ordenador, QStringLiteral("10.1.2.3"), [] { return 46000.5; }};
        return std::make_unique<Logica_CFG_SERVER>(s, QStringLiteral("/opt/quizpilot/"));
    }
    // Reads without the default that the logic's own reader falls back to. An empty result
    // therefore means that nothing was stored, which is how the tests show that a setting was left
    // alone.
    QString ajuste(const ClaveAjuste& c) const { return ajustesGuardados.value(QString::fromLatin1(c.clave)); }

    // Returns the path with its trailing slash, because callers append relative paths straight to
    // it. The folder lives as long as the test object: rows that use the same name find what the
    // previous row left there.
    QString carpeta(const QString& nombre)
    {
        const QString c = tmp.filePath(nombre) + u'/';
        QDir().mkpath(c);
        return c;
    }

private Q_SLOTS:
    void init()
    {
        avisos = Avisos_Grabados();
        enlace = Enlace_Falso();
        ajustesGuardados.clear();
        ordenador = QStringLiteral("aula-07");
        // The entry's path does not come from the temporary folder, so a file left by one row
        // would otherwise still be there for the next and spoil the check that it is absent.
        QFile::remove(Ruta_Autoarranque());
    }

    void completarCarpeta_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("sin separador") << "/srv/aula" << "/srv/aula/";
        QTest::newRow("con separador") << "/srv/aula/" << "/srv/aula/";
        // Empty has to stay empty: adding the separator would turn no folder at all into the root.
        QTest::newRow("vacio") << "" << "";
        QTest::newRow("raiz") << "/" << "/";
    }
    void completarCarpeta()
    {
        QFETCH(QString, texto);
        QFETCH(QString, resultado);
        QCOMPARE(Logica_CFG_SERVER::Completar_Carpeta(texto), resultado);
    }

    // A valid server.cfg with no server running: configured at once, the picture
    // blinks every 200 ms and an attempt goes out every 10 s; Autoconect kept in range.
    void sinServidor_data()
    {
        // The setting is shown between 3 and 30: 0 and -5 rise to 3, 45 drops to 30 and 10 stays.
        // The attempts below keep their 10 s in every row, so this value does not pace them.
        QTest::addColumn<int>("autoconect");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("10") << 10 << "10";
        QTest::newRow("0 es 3") << 0 << "3";
        QTest::newRow("negativo es 3") << -5 << "3";
        QTest::newRow("45 es 30") << 45 << "30";
    }
    void sinServidor()
    {
        QFETCH(int, autoconect);
        QFETCH(QString, mostrado);
        const QString c = carpeta("sinServidor");
        QVERIFY(escribirServidor(c, servidor("profesor", 4400, qint16(autoconect))));
        auto l = logica();
        // Accepting gives exactly one box and marks the folder as good before any connection
        // exists. The fields are filled from the record just read.
        l->Aceptar(c);
        QCOMPARE(avisos.mostrados.size(), 1);
        QCOMPARE(avisos.mostrados[0].texto, QStringLiteral("Ruta guardada..."));
        QCOMPARE(avisos.mostrados[0].titulo, QStringLiteral("Atención"));
        QCOMPARE(ajuste(ajustes::SERVIDORTEST), QStringLiteral("OK"));
        QCOMPARE(l->Text1, c);
        QCOMPARE(l->Text2, QStringLiteral("profesor"));
        QCOMPARE(l->Text3, QStringLiteral("4400"));
        QCOMPARE(l->Text4, mostrado);

        QVERIFY(!l->Image1_Visible);
        l->avanzar(200);
        QVERIFY(l->Image1_Visible);
        l->avanzar(200);
        QVERIFY(!l->Image1_Visible);
        // The clock only moves through avanzar, so the edge can be hit exactly: 200 + 200 + 9599
        // is 9999 ms with no attempt yet, and one more millisecond brings the first.
        l->avanzar(9599);
        QVERIFY(enlace.intentos.isEmpty());
        l->avanzar(1);
        QCOMPARE(enlace.intentos, QStringList{"profesor:4400"});
        // One long step must not swallow attempts: 20000 ms more covers those due at 20 s and 30
        // s, which makes three in all.
        l->avanzar(20000);
        QCOMPARE(enlace.intentos.size(), 3);
        QVERIFY(!l->Label4_Visible);
        QVERIFY(!l->StartupK_Habilitado);
        QCOMPARE(ajuste(ajustes::SERVIDORRUTA), QString()); // only a connection registers
    }

    // After the connection the computer's file holds its record: Atendido 0 and the
    // local port; the folder goes to SERVIDORRUTA and SERVIDOR.
    void conectado()
    {
        const QString c = carpeta("conectado");
        QVERIFY(escribirServidor(c, servidor("profesor", 4400, 5)));
        // An older record with values unlike the expected ones: port 1, Atendido 7 and interval 9.
        // Had any of them survived the registration, the checks at the end would show it.
        Registro_Servidor previo = servidor("viejo", 1, 9);
        previo.Atendido = 7;
        {
            // The block closes the file before the logic opens the same one.
            Archivo_Slots f(QDir(c).filePath("cfg/aula-07.cfg"), Registro_Servidor::kTamano);
            QVERIFY(f.abrir());
            QVERIFY(f.escribir(1, previo.A_Bytes()));
        }
        auto l = logica();
        l->Cargar(c);
        l->avanzar(10000);
        // The fake link does not report a connection by itself, so the test plays both parts: it
        // sets the state and then makes the call with the local port.
        enlace.conectado_ = true;
        l->alConectar(51234);
        QVERIFY(!l->timer1Activo());
        QVERIFY(!l->timer2Activo());
        // The picture has to be shown on purpose. In 10000 ms it changes 50 times at 200 ms each,
        // an even number that leaves it as it began, so stopping the blinking alone would not be
        // enough.
        QVERIFY(l->Image1_Visible);
        QVERIFY(l->Label4_Visible);
        QVERIFY(l->StartupK_Habilitado);
        QCOMPARE(avisos.pitidos, 1);

        Archivo_Slots f(QDir(c).filePath("cfg/aula-07.cfg"), Registro_Servidor::kTamano);
        QVERIFY(f.abrir());
        const Registro_Servidor r = Registro_Servidor::Desde_Bytes(f.leerOCeros(1));
        QCOMPARE(r.Marca, kMarca);
        QCOMPARE(r.Atendido, 0);
        QCOMPARE(r.Puerto, 51234);
        QCOMPARE(r.Nombre.trimmed(), QStringLiteral("aula-07"));
        QCOMPARE(r.IP.trimmed(), QStringLiteral("10.1.2.3"));
        QCOMPARE(r.Fecha_Actualizacion, 46000.5);
        QCOMPARE(r.Autoconect, 5); // the server's
        // Both settings hold the folder only now; in sinServidor, with no connection, the first
        // one stays empty.
        QCOMPARE(ajuste(ajustes::SERVIDORRUTA), c);
        QCOMPARE(ajuste(ajustes::SERVIDOR), c);
        QCOMPARE(ajuste(ajustes::SERVIDORTEST), QStringLiteral("OK"));
    }

    // A computer name that is no plain file name writes nothing and says so; the
    // settings stay as they were.
    void nombreDeEquipoPeligroso_data()
    {
        QTest::addColumn<QString>("nombre");
        // The name becomes part of a path below cfg, so one with a parent step would leave that
        // folder. The next row would land on the server's own file, and the empty one names no
        // file at all.
        QTest::newRow("sube") << "../fuera";
        QTest::newRow("server") << "server";
        QTest::newRow("vacio") << "";
    }
    void nombreDeEquipoPeligroso()
    {
        QFETCH(QString, nombre);
        // Has to come before logica(), which hands the name over.
        ordenador = nombre;
        const QString c = carpeta("peligroso");
        QVERIFY(escribirServidor(c, servidor("profesor", 4400, 5)));
        // Keeps the server file's bytes from before. With the name server, the registration would
        // write to this very file, and comparing the whole content shows any change. The lambda
        // closes the file before the logic runs.
        const QByteArray cfg = [&] { QFile f(Ruta_Config_Servidor(c)); return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(); }();
        auto l = logica();
        l->Cargar(c);
        l->alConectar(5000);
        QCOMPARE(avisos.mostrados.last().icono, Avisos::Icono::Critico);
        QVERIFY(avisos.mostrados.last().titulo.startsWith("Error nº: "));
        QVERIFY(!QFileInfo::exists(tmp.filePath("fuera.cfg")));
        QFile f(Ruta_Config_Servidor(c));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), cfg);
        QCOMPARE(ajuste(ajustes::SERVIDORRUTA), QString());
        QVERIFY(!l->StartupK_Habilitado);
    }

    // A link a student planted at the computer's file or at cfg/ is refused with a
    // box naming it; what it points at stays as it was.
    void enlaceEnCfg_data()
    {
        QTest::addColumn<QString>("enlace");
        QTest::newRow("el archivo") << "cfg/aula-07.cfg";
        QTest::newRow("la carpeta cfg") << "cfg";
    }
    void enlaceEnCfg()
    {
        // Hides the fixture's link of the same name inside this function; here it is the relative
        // path where the symbolic link goes.
        QFETCH(QString, enlace);
        const QString c = carpeta("enlazada");
        const QString fuera = carpeta("fuera");
        // Both folders outlast a row and the previous one leaves a link behind, so each row starts
        // by removing them and building real files again.
        QDir(c).removeRecursively();
        QDir(fuera).removeRecursively();
        QVERIFY(escribirServidor(c, servidor("profesor", 4400, 5)));
        QVERIFY(escribirServidor(fuera, servidor("profesor", 4400, 5)));
        QFile ajeno(fuera + "cfg/aula-07.cfg");
        QVERIFY(ajeno.open(QIODevice::WriteOnly) && ajeno.write("ajeno") == 5);
        ajeno.close();
        // The place must be free, since QFile::link does not replace what exists. For the second
        // row this removes the real cfg folder; for the first there is nothing there yet, and
        // removeRecursively returns true for a missing folder.
        QVERIFY(QDir(c + enlace).removeRecursively());
        // Both folders have the same layout, so one relative path names the link and its target.
        // With cfg linked, the computer's file resolves to the foreign one without being a link
        // itself, so checking only the last part of the path would miss it.
        QVERIFY(QFile::link(fuera + enlace, c + enlace));
        auto l = logica();
        l->Cargar(c);
        l->alConectar(5000);
        // One box over the two calls together, so loading and connecting do not both complain
        // about the same link.
        QCOMPARE(avisos.mostrados.size(), 1);
        QCOMPARE(avisos.mostrados.last().icono, Avisos::Icono::Critico);
        QVERIFY2(avisos.mostrados.last().texto.contains(u'\'' + enlace + u'\''), qPrintable(avisos.mostrados.last().texto));
        QVERIFY(ajeno.open(QIODevice::ReadOnly));
        QCOMPARE(ajeno.readAll(), QByteArray("ajeno"));
        QCOMPARE(ajuste(ajustes::SERVIDORRUTA), QString());
    }

    // The folder's failures: empty, without a server's record, not a folder.
    void carpetaMala_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("texto");     // the box, empty when none
        QTest::addColumn<QString>("servidorTest");
        // Only the blank folder stores NO. The other failures leave the setting untouched, which
        // here reads as empty.
        QTest::newRow("vacia") << "vacia" << cfg_server::textoCarpetaVacia() << "NO";
        QTest::newRow("sin server.cfg") << "sin" << cfg_server::textoSinMarca() << "";
        QTest::newRow("sin marca") << "marca" << cfg_server::textoSinMarca() << "";
        QTest::newRow("no existe") << "noexiste" << "" << "";
    }
    void carpetaMala()
    {
        QFETCH(QString, caso);
        QFETCH(QString, texto);
        QFETCH(QString, servidorTest);
        QString c;
        if (caso == "sin") c = carpeta("sin");
        if (caso == "marca") {
            c = carpeta("marca");
            Registro_Servidor s = servidor("profesor", 4400, 5);
            s.Marca = 1;
            QVERIFY(escribirServidor(c, s));
        }
        if (caso == "noexiste") c = tmp.filePath("no/existe/");
        // Spaces alone count as an empty folder.
        if (caso == "vacia") c = QStringLiteral("   ");
        auto l = logica();
        l->Aceptar(c);
        // The row without a box text is the folder that does not exist: its error is expected in
        // the window title and not as a notice.
        if (texto.isEmpty()) {
            QVERIFY(l->titulo.startsWith("Error nº: 76 descripción: "));
        } else {
            QCOMPARE(avisos.mostrados.last().texto, texto);
            QCOMPARE(avisos.mostrados.last().titulo, QStringLiteral("Error"));
            QCOMPARE(avisos.mostrados.last().icono, Avisos::Icono::Critico);
        }
        QCOMPARE(ajuste(ajustes::SERVIDORTEST), servidorTest);
        // A minute would hold six attempts at one every 10 s. None may go out, because a folder
        // that failed must not start the timer.
        l->avanzar(60000);
        QVERIFY(enlace.intentos.isEmpty());
        if (caso == "sin") QVERIFY(!QFileInfo::exists(Ruta_Config_Servidor(c))); // nothing created there
    }

    // A refused connection is told once, not at every attempt; a different failure is told again.
    void errorDeSocketUnaVez()
    {
        auto l = logica();
        // The repeat has the same number and the same text as the first, and the later failure
        // differs in both, so the test does not settle which of the two the logic compares.
        l->alErrorSocket(1, "Conexión rechazada");
        l->alErrorSocket(1, "Conexión rechazada");
        QCOMPARE(avisos.mostrados.size(), 1);
        QCOMPARE(avisos.mostrados[0].titulo, QStringLiteral("Error nº: 1"));
        QCOMPARE(avisos.mostrados[0].texto, QStringLiteral("Conexión rechazada"));
        l->alErrorSocket(2, "Host no encontrado");
        QCOMPARE(avisos.mostrados.size(), 2);
    }

    // Closing: the entry written with the option on, deleted with it off, also when
    // it was never written; the setting follows.
    void cerrar_data()
    {
        // The four combinations of an entry already there and the option. The file afterwards
        // depends on the option alone.
        QTest::addColumn<bool>("habia");
        QTest::addColumn<bool>("iniciar");
        QTest::newRow("apagada sin entrada") << false << false;
        QTest::newRow("apagada con entrada") << true << false;
        QTest::newRow("encendida") << false << true;
        QTest::newRow("encendida sobre otra") << true << true;
    }
    void cerrar()
    {
        QFETCH(bool, habia);
        QFETCH(bool, iniciar);
        const QString ruta = Ruta_Autoarranque();
        QVERIFY(ruta.endsWith("/autostart/Quizpilot.desktop"));
        if (habia) {
            QDir().mkpath(QFileInfo(ruta).absolutePath());
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // An entry with another command, so the last row proves that the old content is
            // replaced and not kept because a file was found.
            f.write("[Desktop Entry]\nExec=viejo\n");
        }
        auto l = logica();
        // The program path has a space on purpose: unquoted, the command would be split in two at
        // that point.
        l->Cerrar(iniciar, QStringLiteral("/opt/Quiz App/Quizpilot"));
        QCOMPARE(ajuste(ajustes::Windows_Startup), iniciar ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(QFileInfo::exists(ruta), iniciar);
        if (iniciar) {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString texto = QString::fromUtf8(f.readAll());
            QVERIFY(texto.startsWith("[Desktop Entry]\n"));
            // The line breaks on both sides make this match the complete line, so nothing extra
            // can stand before or after the command.
            QVERIFY2(texto.contains("\nExec=\"/opt/Quiz App/Quizpilot\" @\n"), qPrintable(texto));
        }
    }

    void exec_data()
    {
        QTest::addColumn<QString>("programa");
        QTest::addColumn<QString>("exec");
        QTest::newRow("simple") << "/usr/bin/Quizpilot" << "Exec=\"/usr/bin/Quizpilot\" @";
        // Without the C++ escapes the path is /x/a"b$c%d\e and the expected one /x/a\"b\$c%%d\\e.
        // The quote, the dollar and the backslash each take a backslash in front, while the
        // percent sign is doubled.
        QTest::newRow("reservados") << "/x/a\"b$c%d\\e" << "Exec=\"/x/a\\\"b\\$c%%d\\\\e\" @";
    }
    void exec()
    {
        QFETCH(QString, programa);
        QFETCH(QString, exec);
        // Compares complete lines of the generated text, so a command that only contains the
        // expected one does not pass.
        QVERIFY(Texto_Autoarranque(programa).split('\n').contains(exec));
    }

    // The start option as the settings hold it.
    void opcionDeInicio_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("marcada");
        // A null string means that no setting is stored at all, and the logic then gets the key's
        // default.
        QTest::newRow("sin ajuste") << QString() << false;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0") << "0" << false;
    }
    void opcionDeInicio()
    {
        QFETCH(QString, valor);
        QFETCH(bool, marcada);
        // The key is written out here, with its space, so the test also ties the option to that
        // stored name. Renaming the key would lose what users have saved.
        if (!valor.isNull()) ajustesGuardados.insert("Windows Startup", valor);
        auto l = logica();
        // Loading with no folder has to be silent, unlike accepting a blank one, which shows an
        // error box: opening the window before anything is configured is not a mistake.
        l->Cargar(QString());
        QCOMPARE(l->StartupK, marcada);
        QVERIFY(avisos.mostrados.isEmpty());
    }

    // The tutorials set the package to run unless the answer is No.
    void tutorial_data()
    {
        QTest::addColumn<bool>("conexion");
        // The answer travels as an int because a test column needs a type known to Qt's meta-type
        // system. It is turned back into the enumeration before use.
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<bool>("cierra");
        QTest::newRow("configuracion si") << false << int(Avisos::Respuesta::Si) << true;
        QTest::newRow("conexion no") << true << int(Avisos::Respuesta::No) << false;
    }
    void tutorial()
    {
        QFETCH(bool, conexion);
        QFETCH(int, respuesta);
        QFETCH(bool, cierra);
        // The answer is queued before the call, since the question is asked and answered inside
        // Tutorial.
        avisos.respuestas = {Avisos::Respuesta(respuesta)};
        auto l = logica();
        QCOMPARE(l->Tutorial(conexion), cierra);
        QCOMPARE(avisos.mostrados[0].titulo, QStringLiteral("Curso"));
        QCOMPARE(avisos.mostrados[0].texto, conexion ? QStringLiteral("¿Desea ver el curso de configuración de conexión IP?")
                                                     : QStringLiteral("¿Desea ver el curso de configuración?"));
        // The path is the program folder given in logica() plus the file name, which is why that
        // folder ends in a slash. After a No it stays empty, so nothing is set to run.
        QCOMPARE(l->Ruta_Trabajo,
                 cierra ? QStringLiteral("/opt/quizpilot/Como instalar Quizpilot en modo RED AULA.trk") : QString());
    }
};

QTEST_GUILESS_MAIN(tst_CfgServer)
#include "tst_CfgServer.moc"
