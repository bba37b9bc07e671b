// The classroom connection over a real socket on 127.0.0.1: the attempt the logic's
// timer starts, a block each way, the server's close and the next attempt after the
// interval plus the random extra delay; the pacing timer hands over the real time.
// Everything waits on socket events, never on a clock.
#include "player/aula/logica/Enlace_Tcp.h"
#include "player/aula/logica/Logica_Base_Red.h"
#include "player/aula/logica/Motor_Aula.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

class tst_EnlaceTcp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void conectaIntercambiaYReconecta()
    {
        QTcpServer servidor;
        QVERIFY(servidor.listen(QHostAddress::LocalHost, 0));
        QSignalSpy llegadas(&servidor, &QTcpServer::newConnection);

        Estado_Aula aula;
        Enlace_Tcp enlace;
        QStringList mensajes;
        Logica_Base_Red red(aula, enlace, [] { return 22; }, QStringLiteral("aula-07"), [] { return 0.5; });
        red.acciones.mostrarMensaje = [&](const QString& t) { mensajes << t; };
        enlace.atender(&red);
        aula.Ultima_Actividad = 22;

        red.configurar(QStringLiteral("127.0.0.1"), servidor.serverPort(), 2);
        QVERIFY(!enlace.conectado());
        red.avanzar(2000); // the first attempt is due
        QTRY_COMPARE(llegadas.count(), 1);
        QTRY_VERIFY(enlace.conectado());
        QVERIFY(!red.timer1Activo()); // connected: no more attempts
        QCOMPARE(red.info(), QStringLiteral("Conexión realizada"));

        QTcpSocket* alumno = servidor.nextPendingConnection();
        QVERIFY(alumno);

        // Server to player: a notice reaches the message panel.
        alumno->write("[MensaJ]Hola a todos");
        QTRY_COMPARE(mensajes, QStringList{QStringLiteral("Hola a todos")});

        // Player to server: the activity, asked for.
        alumno->write("[Status]");
        QTRY_COMPARE(alumno->bytesAvailable(), qint64(sizeof("[Status]22[Status]") - 1));
        QCOMPARE(alumno->readAll(), QByteArray("[Status]22[Status]"));

        // The server goes: the next attempt waits the interval plus the random extra.
        alumno->close();
        QTRY_VERIFY(red.timer1Activo());
        QVERIFY(!enlace.conectado());
        QCOMPARE(red.intervaloTimer1(), 2000 + 500);
        QCOMPARE(red.info(), QStringLiteral("Conexión CERRADA"));
        red.avanzar(2499);
        QCoreApplication::processEvents();
        QCOMPARE(llegadas.count(), 1);
        red.avanzar(1);
        QTRY_COMPARE(llegadas.count(), 2);
        QTRY_VERIFY(enlace.conectado());
    }

    void destruidoConectadoNoAvisa()
    {
        // Destroyed while connected, as the player ends: the logic hears nothing of it.
        QTcpServer servidor;
        QVERIFY(servidor.listen(QHostAddress::LocalHost, 0));
        Estado_Aula aula;
        auto enlace = std::make_unique<Enlace_Tcp>();
        Logica_Base_Red red(aula, *enlace, [] { return 22; }, QStringLiteral("aula-07"), [] { return 0.5; });
        enlace->atender(&red);
        aula.Ultima_Actividad = 22;
        red.configurar(QStringLiteral("127.0.0.1"), servidor.serverPort(), 2);
        red.avanzar(2000);
        QTRY_VERIFY(enlace->conectado());
        QTRY_VERIFY(servidor.hasPendingConnections());
        QTcpSocket* alumno = servidor.nextPendingConnection();
        enlace.reset();
        QCOMPARE(red.info(), QStringLiteral("Conexión realizada"));
        QVERIFY(!red.timer1Activo());
        // The server sees the computer go.
        QTRY_VERIFY(alumno->state() == QAbstractSocket::UnconnectedState);
    }

    void sinServidorSigueIntentando()
    {
        // A port nobody listens on: refused, and the attempts go on.
        QTcpServer libre;
        QVERIFY(libre.listen(QHostAddress::LocalHost, 0));
        const quint16 puerto = libre.serverPort();
        libre.close();

        Estado_Aula aula;
        Enlace_Tcp enlace;
        Logica_Base_Red red(aula, enlace, [] { return 1; }, QStringLiteral("aula-07"), [] { return 0.0; });
        enlace.atender(&red);
        red.configurar(QStringLiteral("127.0.0.1"), puerto, 1);
        red.avanzar(1000);
        QTRY_COMPARE(red.info(), QStringLiteral("Conexión CERRADA"));
        QVERIFY(red.timer1Activo());
        QVERIFY(!enlace.conectado());
    }

    void motorEntregaElTiempoTranscurrido()
    {
        Motor_Aula motor(5);
        qint64 total = 0;
        int llamadas = 0;
        motor.anadir([&](qint64 ms) {
            QVERIFY(ms >= 0);
            total += ms;
            ++llamadas;
        });
        QElapsedTimer reloj;
        reloj.start();
        motor.arrancar();
        QTRY_VERIFY(llamadas >= 3);
        motor.parar();
        // What was handed over never exceeds the time really gone.
        QVERIFY(total <= reloj.elapsed());
    }
};

QTEST_GUILESS_MAIN(tst_EnlaceTcp)
#include "tst_EnlaceTcp.moc"
