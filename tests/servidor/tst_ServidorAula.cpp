// The classroom server against student computers played by local sockets: what it
// asks a computer that arrives, what it learns from the answers, the teacher's orders
// as the exact bytes a player reads, and computers that stay silent, vanish or flood.
// Everything waits on socket events; the server's pacing runs on a test clock.
#include "tests/comun/Equipos_De_Prueba.h"
#include "tools/aula/Carpeta_Aula.h"
#include "tools/aula/Consola_Aula.h"
#include "tools/aula/Servidor_Aula.h"

#include <QSignalSpy>
#include <algorithm>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

class tst_ServidorAula : public QObject
{
    Q_OBJECT
    QTemporaryDir tmp;
    QString aula;
    qint64 reloj = 0;
    std::unique_ptr<Servidor_Aula> servidor;
    QString consolaTexto;
    std::unique_ptr<QTextStream> consolaOut;
    std::unique_ptr<Consola_Aula> consola;
    std::vector<std::unique_ptr<QTcpSocket>> clientes;

    // Lets the paced queue send its next message.
    void pasar()
    {
        reloj += Servidor_Aula::kPausaEnvio;
        servidor->avanzar();
    }

    QTcpSocket* conectar()
    {
        auto s = equipos_prueba::Conectar(*servidor);
        if (!s) return nullptr;
        clientes.push_back(std::move(s));
        return clientes.back().get();
    }

    static QByteArray recibir(QTcpSocket* s, qsizetype n) { return equipos_prueba::Recibir(s, n); }

    // A computer that answers the server's three questions.
    QTcpSocket* equipoPresentado(const QByteArray& nombre, int alumno, int actividad)
    {
        QTcpSocket* s = conectar();
        return s && equipos_prueba::Presentar(*servidor, s, nombre, alumno, actividad, [this] { pasar(); }) ? s : nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        aula = tmp.filePath("aula");
        QVERIFY(Carpeta_Aula::Inicializar(aula, {}).ok());
        QVERIFY(Carpeta_Aula::Anadir_Alumno(aula, "Ana", 12, QStringLiteral("1234"), false).ok());
    }

    void init()
    {
        reloj = 0;
        servidor = std::make_unique<Servidor_Aula>([this] { return reloj; });
        QVERIFY(servidor->escuchar(QHostAddress::LocalHost, 0));
        consolaTexto.clear();
        consolaOut = std::make_unique<QTextStream>(&consolaTexto);
        consola = std::make_unique<Consola_Aula>(*servidor, aula, *consolaOut);
    }

    void cleanup()
    {
        clientes.clear();
        consola.reset();
        servidor.reset();
    }

    // A computer is asked its name, its student and its activity, one question at a
    // time, and the console shows what it answered.
    void estadoDeUnEquipo()
    {
        QTcpSocket* s = conectar();
        QVERIFY(s);
        QCOMPARE(recibir(s, 8), QByteArray("[Comput]"));
        // The next questions wait their turn.
        QCOMPARE(servidor->pendientes(), 2);
        s->write("[Comput]aula-07");
        pasar();
        QCOMPARE(recibir(s, 8), QByteArray("[AlumnO]"));
        s->write("[AlumnO]12");
        pasar();
        QCOMPARE(recibir(s, 8), QByteArray("[Status]"));
        s->write("[Status]1[Status]");
        QTRY_VERIFY(servidor->equipo(1) && servidor->equipo(1)->actividadConocida);

        const Equipo_Aula e = *servidor->equipo(1);
        QCOMPARE(e.nombre, QStringLiteral("aula-07"));
        QCOMPARE(e.alumno, 12);
        QCOMPARE(e.actividad, 1);
        QVERIFY(consola->ejecutar("equipos"));
        QVERIFY2(consolaTexto.contains(QRegularExpression("^1 +aula-07 +127\\.0\\.0\\.1 +teclado de entrada +12 Ana$",
                                                          QRegularExpression::MultilineOption)),
                 qPrintable(consolaTexto));

        // A change reported by the player, and a notice it sends, reach the teacher.
        s->write("[Status]2[Status]");
        QTRY_COMPARE(servidor->equipo(1)->actividad, 2);
        QSignalSpy avisos(servidor.get(), &Servidor_Aula::avisoRecibido);
        s->write("[MensaJ]Multiples errores de identificaci\xf3n"); // Windows-1252, as players send
        QVERIFY(avisos.wait(5000));
        QVERIFY(consolaTexto.contains("! equipo 1 (aula-07): Multiples errores de identificación"));
    }

    // Notices that come together (joined by the network, or in a burst) are each
    // shown on their own line, one a second and in order; beyond the bound the
    // teacher is told how many were not kept.
    void avisosSeguidos()
    {
        QTcpSocket* s = equipoPresentado("aula-07", 12, 2);
        QVERIFY(s);
        QSignalSpy avisos(servidor.get(), &Servidor_Aula::avisoRecibido);
        s->write("[MensaJ]aviso uno[MensaJ]aviso dos[MensaJ]aviso tres");
        QVERIFY(avisos.wait(5000));
        QCOMPARE(avisos.count(), 1); // the others wait their turn
        QCOMPARE(avisos.at(0).at(1).toString(), QStringLiteral("aviso uno"));
        for (int i = 2; i <= 3; ++i) {
            reloj += Servidor_Aula::kPausaAvisos;
            servidor->avanzar();
            QCOMPARE(avisos.count(), i);
        }
        QCOMPARE(avisos.at(1).at(1).toString(), QStringLiteral("aviso dos"));
        QCOMPARE(avisos.at(2).at(1).toString(), QStringLiteral("aviso tres"));
        QVERIFY(consolaTexto.contains("! equipo 1 (aula-07): aviso dos\n"));

        // A flood: the bound's worth wait, the rest are counted on the last one shown.
        QByteArray rafaga;
        const int n = Servidor_Aula::kMaximoAvisos + 5;
        for (int i = 1; i <= n; ++i) rafaga += QByteArray("[MensaJ]rafaga ") + QByteArray::number(i);
        reloj += Servidor_Aula::kPausaAvisos;
        s->write(rafaga);
        QTRY_COMPARE(avisos.count(), 4); // the first at once
        for (int i = 0; i < Servidor_Aula::kMaximoAvisos; ++i) {
            reloj += Servidor_Aula::kPausaAvisos;
            servidor->avanzar();
        }
        QCOMPARE(avisos.count(), 4 + Servidor_Aula::kMaximoAvisos);
        QCOMPARE(avisos.last().at(1).toString(),
                 QStringLiteral("rafaga %1 (y 4 avisos más que no se han guardado)").arg(Servidor_Aula::kMaximoAvisos + 1));
    }

    // Messages the network joined into one block are each taken; a name with control
    // characters is shown without them.
    void mensajesJuntos()
    {
        QTcpSocket* s = conectar();
        QVERIFY(s);
        QSignalSpy cambios(servidor.get(), &Servidor_Aula::equipoCambiado);
        s->write("[Comput]\x1b[31mrojo\x07[AlumnO]12[Status]14[Status]");
        while (cambios.count() < 3) QVERIFY(cambios.wait(5000));
        const Equipo_Aula e = *servidor->equipo(1);
        QCOMPARE(e.nombre, QStringLiteral("[31mrojo"));
        QCOMPARE(e.alumno, 12);
        QCOMPARE(e.actividad, 14);
    }

    // The teacher's orders arrive as the exact protocol bytes, each in its own block.
    void ordenes_data()
    {
        QTest::addColumn<QString>("linea");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("mensaje") << "mensaje aula-07 Hola, Ana" << QByteArray("[MensaJ]Hola, Ana[10]");
        QTest::newRow("mensaje en 1252") << "mensaje 1 Atención, ñandú" << QByteArray("[MensaJ]Atenci\xf3n, \xf1\x61nd\xfa[10]");
        QTest::newRow("entrar") << "entrar aula-07 12" << QByteArray("[aCEPTa]12");
        QTest::newRow("teclas") << "teclas AULA-07 hola{ENTER}" << QByteArray("[Teclad]hola{ENTER}");
        QTest::newRow("cerrar") << "cerrar 1" << QByteArray("[ENDAPP]");
        QTest::newRow("estado") << "estado todos" << QByteArray("[Status]");
    }
    void ordenes()
    {
        QFETCH(QString, linea);
        QFETCH(QByteArray, bytes);
        QTcpSocket* s = equipoPresentado("aula-07", 0, 1);
        QVERIFY(s);
        pasar();
        QVERIFY(consola->ejecutar(linea));
        QCOMPARE(recibir(s, bytes.size()), bytes);
        QCOMPARE(servidor->pendientes(), 0); // nothing else is on its way
        QCOMPARE(s->bytesAvailable(), 0);
        QVERIFY2(consolaTexto.contains("-> equipo 1"), qPrintable(consolaTexto));
    }

    // Orders to an unknown computer or student are refused with a message and send nothing.
    void ordenesRechazadas_data()
    {
        QTest::addColumn<QString>("linea");
        QTest::addColumn<QString>("respuesta");
        QTest::newRow("equipo desconocido") << "mensaje aula-99 Hola" << "No hay ningún equipo conectado que sea 'aula-99'";
        QTest::newRow("alumno desconocido") << "entrar 1 77" << "El alumno '77' no está en la lista";
        QTest::newRow("sin texto") << "mensaje 1" << "Faltan datos.";
        QTest::newRow("orden desconocida") << "apagar 1" << "Orden desconocida: 'apagar'";
    }
    void ordenesRechazadas()
    {
        QFETCH(QString, linea);
        QFETCH(QString, respuesta);
        QTcpSocket* s = equipoPresentado("aula-07", 0, 1);
        QVERIFY(s);
        pasar();
        QVERIFY(consola->ejecutar(linea));
        QVERIFY2(consolaTexto.contains(respuesta), qPrintable(consolaTexto));
        QCOMPARE(servidor->pendientes(), 0);
        QCOMPARE(s->bytesAvailable(), 0);
        QVERIFY(!consola->ejecutar("salir"));
    }

    // Two orders in a row reach the player as two blocks: the second waits its turn.
    void ordenesSeguidasSeparadas()
    {
        QTcpSocket* s = equipoPresentado("aula-07", 0, 1);
        QVERIFY(s);
        pasar();
        QVERIFY(consola->ejecutar("mensaje 1 uno"));
        QVERIFY(consola->ejecutar("mensaje 1 dos"));
        QCOMPARE(servidor->pendientes(), 1);
        QCOMPARE(recibir(s, 15), QByteArray("[MensaJ]uno[10]"));
        QCOMPARE(servidor->pendientes(), 1);
        pasar();
        QCOMPARE(recibir(s, 15), QByteArray("[MensaJ]dos[10]"));
    }

    // A computer that never says a word, and one that goes away, leave the others alone.
    void silenciosoYDesaparecido()
    {
        QTcpSocket* mudo = conectar();
        QVERIFY(mudo);
        QTcpSocket* fugaz = conectar();
        QVERIFY(fugaz);
        QSignalSpy idas(servidor.get(), &Servidor_Aula::equipoDesconectado);
        fugaz->abort();
        QVERIFY(idas.wait(5000));
        QCOMPARE(idas.at(0).at(0).toInt(), 2);

        QTcpSocket* s = equipoPresentado("aula-07", 12, 2);
        QVERIFY(s);
        pasar();
        QVERIFY(consola->ejecutar("mensaje aula-07 Sigue"));
        QCOMPARE(recibir(s, 17), QByteArray("[MensaJ]Sigue[10]"));
        QList<int> ids;
        for (const Equipo_Aula& e : servidor->equipos()) ids << e.id;
        QCOMPARE(ids, (QList<int>{1, 3}));
        QVERIFY(consolaTexto.contains("- equipo 2 desconectado"));
    }

    // A flood of junk is read a bounded piece at a time: the others are served
    // meanwhile, and what the flooder says after it is still understood.
    void inundacionAcotada()
    {
        QTcpSocket* s = equipoPresentado("aula-07", 0, 1);
        QVERIFY(s);
        QTcpSocket* inundador = conectar();
        QVERIFY(inundador);
        QByteArray basura(1 << 20, '\0');
        for (qsizetype i = 0; i < basura.size(); ++i) basura[i] = char((i * 131) & 0xff);
        for (int i = 0; i < 4; ++i) inundador->write(basura);

        s->write("[Status]10[Status]");
        QTRY_COMPARE(servidor->equipo(1)->actividad, 10);
        pasar();
        QVERIFY(consola->ejecutar("mensaje 1 Hola"));
        QCOMPARE(recibir(s, 16), QByteArray("[MensaJ]Hola[10]"));
        for (QTcpSocket* interno : servidor->findChildren<QTcpSocket*>())
            QCOMPARE(interno->readBufferSize(), 8 * 8192);
        // All of it was read and let go, and the flooder is still understood.
        QTRY_COMPARE_WITH_TIMEOUT(servidor->equipo(2)->recibidos, qint64(4 * basura.size()), 30000);
        inundador->write("[Comput]inundado");
        QTRY_COMPARE(servidor->equipo(2)->nombre, QStringLiteral("inundado"));
    }

    // One host opening connection after connection gets at most the per-address
    // share; idle connections are asked, then closed; a real computer still gets in
    // and is served.
    void unHostNoTomaElAula()
    {
        QSignalSpy rechazos(servidor.get(), &Servidor_Aula::conexionRechazada);
        std::vector<std::unique_ptr<QTcpSocket>> ociosos;
        for (int i = 0; i < 12; ++i) {
            auto o = std::make_unique<QTcpSocket>();
            o->connectToHost(QHostAddress::LocalHost, servidor->puerto());
            QVERIFY(o->waitForConnected(5000));
            ociosos.push_back(std::move(o));
        }
        QTRY_COMPARE(int(servidor->equipos().size()) + int(rechazos.count()), 12);
        QCOMPARE(int(servidor->equipos().size()), Servidor_Aula::kMaximoPorDireccion);
        QVERIFY2(consolaTexto.contains("! conexión rechazada desde 127.0.0.1: ya tiene 4 abiertas"), qPrintable(consolaTexto));
        // The refused ones were closed by the server.
        const auto cerrados = [&] {
            return int(std::count_if(ociosos.begin(), ociosos.end(),
                                     [](const auto& o) { return o->state() == QAbstractSocket::UnconnectedState; }));
        };
        QTRY_COMPARE(cerrados(), 12 - Servidor_Aula::kMaximoPorDireccion);

        // Silent past the first bound: asked their activity; past the second: closed.
        QSignalSpy callados(servidor.get(), &Servidor_Aula::equipoCallado);
        for (int i = 0; i < 3; ++i) pasar(); // the three questions of the arrival go out
        reloj += Servidor_Aula::kSilencioPregunta;
        servidor->vigilar();
        QCOMPARE(callados.count(), 0);
        reloj += Servidor_Aula::kSilencioMaximo - Servidor_Aula::kSilencioPregunta;
        servidor->vigilar();
        QCOMPARE(callados.count(), Servidor_Aula::kMaximoPorDireccion);
        QVERIFY(servidor->equipos().isEmpty());
        QVERIFY(consolaTexto.contains("cerrado: no respondió en 20 s"));

        // A computer that answers is never closed for silence, and is served.
        QTcpSocket* s = equipoPresentado("aula-07", 0, 1);
        QVERIFY(s);
        const int id = servidor->buscar("aula-07").value(0);
        for (int ronda = 0; ronda < 5; ++ronda) {
            reloj += Servidor_Aula::kSilencioPregunta;
            servidor->vigilar();
            pasar();
            QCOMPARE(recibir(s, 8), QByteArray("[Status]"));
            const qint64 oido = servidor->equipo(id)->recibidos;
            s->write("[Status]1[Status]");
            QTRY_VERIFY(servidor->equipo(id)->recibidos > oido);
        }
        QCOMPARE(servidor->buscar("aula-07").size(), 1);
        QCOMPARE(callados.count(), Servidor_Aula::kMaximoPorDireccion);
    }

    // A second computer claiming a name in use is refused and reported; the first keeps
    // it and alone receives the orders for it. When the first leaves, the second is
    // asked again and may have it.
    void nombreRepetido()
    {
        QTcpSocket* primero = equipoPresentado("PC01", 0, 1);
        QVERIFY(primero);
        QTcpSocket* segundo = conectar();
        QVERIFY(segundo);
        QSignalSpy repetidos(servidor.get(), &Servidor_Aula::nombreRepetido);
        pasar();
        QCOMPARE(recibir(segundo, 8), QByteArray("[Comput]"));
        segundo->write("[Comput]pc01");
        QVERIFY(repetidos.wait(5000));
        QCOMPARE(servidor->equipo(2)->nombre, QString());
        QCOMPARE(servidor->buscar("PC01"), QList<int>{1});
        QVERIFY2(consolaTexto.contains("! equipo 2 (127.0.0.1) dice llamarse pc01, que ya es el nombre del equipo 1: no se le da"),
                 qPrintable(consolaTexto));
        while (servidor->pendientes() > 0) pasar();
        (void)recibir(segundo, 16); // the other two arrival questions
        QVERIFY(consola->ejecutar("mensaje PC01 Hola"));
        QVERIFY(consola->ejecutar("entrar PC01 12"));
        pasar();
        QCOMPARE(recibir(primero, 16), QByteArray("[MensaJ]Hola[10]"));
        pasar();
        QCOMPARE(recibir(primero, 10), QByteArray("[aCEPTa]12"));
        QCOMPARE(segundo->bytesAvailable(), 0);

        QSignalSpy idas(servidor.get(), &Servidor_Aula::equipoDesconectado);
        primero->abort();
        QVERIFY(idas.wait(5000));
        pasar();
        QCOMPARE(recibir(segundo, 8), QByteArray("[Comput]"));
        segundo->write("[Comput]pc01");
        QTRY_COMPARE(servidor->equipo(2)->nombre, QStringLiteral("pc01"));
    }

    // Many computers sending notices at once: the console shows at most its share a
    // second and sums up the rest.
    void avisosResumidos()
    {
        std::vector<QTcpSocket*> equipos;
        servidor->ponerMaximoPorDireccion(40);
        for (int i = 0; i < 30; ++i) {
            QTcpSocket* s = conectar();
            QVERIFY(s);
            equipos.push_back(s);
        }
        QSignalSpy avisos(servidor.get(), &Servidor_Aula::avisoRecibido);
        for (QTcpSocket* s : equipos) s->write("[MensaJ]Socorro");
        while (avisos.count() < 30) QVERIFY(avisos.wait(5000));
        QCOMPARE(int(consolaTexto.count("Socorro")), Consola_Aula::kAvisosPorSegundo);
        consola->repasar();
        QVERIFY(!consolaTexto.contains("avisos más")); // its second is not over yet
        reloj += Consola_Aula::kVentanaAvisos;
        consola->repasar();
        QVERIFY2(consolaTexto.contains("  y 10 avisos más\n"), qPrintable(consolaTexto.right(200)));
        // The next second shows notices again.
        reloj += Servidor_Aula::kPausaAvisos;
        equipos.front()->write("[MensaJ]Otra vez");
        QVERIFY(avisos.wait(5000));
        QVERIFY(consolaTexto.endsWith(": Otra vez\n"));
    }
};

QTEST_GUILESS_MAIN(tst_ServidorAula)
#include "tst_ServidorAula.moc"
