// The classroom window's connection without widgets: what each block from the server
// does, the attempts every Autoconect seconds with the random extra delay after a
// close, sends dropped while disconnected, and the activity report every second.
// Time only moves through avanzar().
#include "core/formatos/Archivo_Slots.h"
#include "player/aula/logica/Logica_Base_Red.h"
#include "player/aula/logica/Logica_Menu_RED.h"
#include "player/aula/logica/Logica_Teclado_RED.h"
#include "core/aula/Modulo_Asistencias.h"
#include "core/aula/Protocolo_Aula.h"

#include <QDir>
#include <QTemporaryDir>

#include <QRandomGenerator>
#include <QtTest>

namespace {

struct Enlace_Falso : Enlace_Aula
{
    bool abierto = false;
    QStringList intentos; // "host:port"
    int cierres = 0;
    QByteArrayList enviados;
    bool conectado() const override { return abierto; }
    void conectar(const QString& host, quint16 puerto) override { intentos << QStringLiteral("%1:%2").arg(host).arg(puerto); }
    void cerrar() override { ++cierres; abierto = false; }
    void enviar(const QByteArray& datos) override { enviados << datos; }
};

struct Banco
{
    Estado_Aula aula;
    Enlace_Falso enlace;
    qint32 actividad = 22;
    double azar = 0;
    QStringList mensajes;
    int escapes = 0;
    int finales = 0;
    QList<QList<Tecla_Pulsada>> tecleado;
    Logica_Base_Red red{aula, enlace, [this] { return actividad; }, QStringLiteral("aula-07"), [this] { return azar; }};

    Banco()
    {
        red.acciones.mostrarMensaje = [this](const QString& t) { mensajes << t; };
        red.acciones.pulsarEscape = [this] { ++escapes; };
        red.acciones.teclear = [this](const QList<Tecla_Pulsada>& t) { tecleado << t; };
        red.acciones.terminar = [this] { ++finales; };
        aula.Ultima_Actividad = actividad; // nothing to report unless a test changes it
    }
};

} // namespace

class tst_BaseRed : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bloquesDelServidor_data()
    {
        QTest::addColumn<int>("actividad");
        QTest::addColumn<QByteArray>("bloque");
        QTest::addColumn<QByteArray>("respuesta"); // empty: nothing sent
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<int>("escapes");
        QTest::addColumn<int>("alumno"); // Numero_Alumno after (5 before)
        QTest::addColumn<int>("finales");
        QTest::addColumn<int>("tecleados");
        QTest::addColumn<QString>("info");
        const QStringList nada;
        QTest::newRow("siete bytes") << 1 << QByteArray("[Statu") << QByteArray() << nada << 0 << 5 << 0 << 0 << "";
        QTest::newRow("Status") << 2 << QByteArray("[Status]") << QByteArray("[Status]2[Status]") << nada << 0 << 5 << 0 << 0 << "Comando: [Status]";
        QTest::newRow("aCEPTa 12345 en el teclado") << 1 << QByteArray("[aCEPTa]12345") << QByteArray() << nada << 1 << 0 << 0 << 0 << "Comando: [aCEPTa]";
        QTest::newRow("aCEPTa -12 en el teclado") << 1 << QByteArray("[aCEPTa]-12") << QByteArray() << nada << 1 << 12 << 0 << 0 << "Comando: [aCEPTa]";
        QTest::newRow("aCEPTa en el menu") << 2 << QByteArray("[aCEPTa]12") << QByteArray() << nada << 0 << 5 << 0 << 0 << "Comando: [aCEPTa]";
        QTest::newRow("aCEPTa en un test") << 10 << QByteArray("[aCEPTa]12") << QByteArray() << nada << 0 << 5 << 0 << 0 << "Comando: [aCEPTa]";
        QTest::newRow("MensaJ sin etiquetas") << 2 << QByteArray("[MensaJ]Hola[MensaJ] mundo[05]") << QByteArray()
                                              << QStringList{"Hola mundo[05]"} << 0 << 5 << 0 << 0 << "Comando: [MensaJ]";
        QTest::newRow("dos MensaJ en un bloque") << 2 << QByteArray("[MensaJ]uno[00][MensaJ]dos[00]") << QByteArray()
                                                 << QStringList{"uno[00]dos[00]"} << 0 << 5 << 0 << 0 << "Comando: [MensaJ]";
        QTest::newRow("MensaJ en 1252") << 2 << QByteArray("[MensaJ]Ma\xf1" "ana[00]") << QByteArray()
                                        << QStringList{QString::fromUtf8("Mañana[00]")} << 0 << 5 << 0 << 0 << "Comando: [MensaJ]";
        QTest::newRow("Comput") << 2 << QByteArray("[Comput]") << QByteArray("[Comput]aula-07") << nada << 0 << 5 << 0 << 0 << "Comando: [Comput]";
        QTest::newRow("AlumnO") << 2 << QByteArray("[AlumnO]") << QByteArray("[AlumnO]5") << nada << 0 << 5 << 0 << 0 << "Comando: [AlumnO]";
        QTest::newRow("ENDAPP") << 2 << QByteArray("[ENDAPP]") << QByteArray() << nada << 0 << 5 << 1 << 0 << "Comando: [ENDAPP]";
        QTest::newRow("Teclad") << 1 << QByteArray("[Teclad]12{ENTER}") << QByteArray() << nada << 0 << 5 << 0 << 1 << "Comando: [Teclad]";
        QTest::newRow("Teclad mal formado") << 1 << QByteArray("[Teclad]12{ENTER") << QByteArray() << nada << 0 << 5 << 0 << 0 << "Comando: [Teclad]";
        QTest::newRow("desconocida") << 2 << QByteArray("[Basura]xx") << QByteArray() << nada << 0 << 5 << 0 << 0 << "Comando: [Basura]";
        QTest::newRow("minusculas") << 2 << QByteArray("[endapp]") << QByteArray() << nada << 0 << 5 << 0 << 0 << "Comando: [endapp]";
    }
    void bloquesDelServidor()
    {
        QFETCH(int, actividad);
        QFETCH(QByteArray, bloque);
        QFETCH(QByteArray, respuesta);
        QFETCH(QStringList, mensajes);
        QFETCH(int, escapes);
        QFETCH(int, alumno);
        QFETCH(int, finales);
        QFETCH(int, tecleados);
        QFETCH(QString, info);
        Banco b;
        b.enlace.abierto = true;
        b.actividad = actividad;
        b.aula.Numero_Alumno = 5;
        b.red.alRecibir(bloque);
        QCOMPARE(b.enlace.enviados, respuesta.isEmpty() ? QByteArrayList{} : QByteArrayList{respuesta});
        QCOMPARE(b.mensajes, mensajes);
        QCOMPARE(b.escapes, escapes);
        QCOMPARE(int(b.aula.Numero_Alumno), alumno);
        QCOMPARE(b.finales, finales);
        QCOMPARE(b.tecleado.size(), tecleados);
        QCOMPARE(b.red.info(), info);
    }

    // Messages sent one right after another (two notices, a notice and a status) go
    // out as separate blocks, in order, one every kPausaEnvio; a flood beyond the
    // bound is dropped, and a lost connection drops what waited.
    void enviosEspaciados()
    {
        Banco b;
        b.enlace.abierto = true;
        QString uno = QStringLiteral("aviso uno"), dos = QStringLiteral("aviso dos");
        QVERIFY(b.red.Send_Mensaje(uno));
        QVERIFY(b.red.Send_Mensaje(dos));
        QVERIFY(b.red.Send_Status(QStringLiteral("10")));
        QCOMPARE(b.enlace.enviados, (QByteArrayList{"[MensaJ]aviso uno"}));
        b.red.avanzar(Logica_Base_Red::kPausaEnvio - 1);
        QCOMPARE(b.enlace.enviados.size(), 1);
        b.red.avanzar(1);
        QCOMPARE(b.enlace.enviados, (QByteArrayList{"[MensaJ]aviso uno", "[MensaJ]aviso dos"}));
        b.red.avanzar(Logica_Base_Red::kPausaEnvio);
        QCOMPARE(b.enlace.enviados.last(), QByteArray("[Status]10[Status]"));
        b.red.avanzar(10 * Logica_Base_Red::kPausaEnvio); // nothing waits: the next goes at once
        QVERIFY(b.red.Send_AlumnO());
        QCOMPARE(b.enlace.enviados.size(), 4);

        for (int i = 0; i < Logica_Base_Red::kMaximoEnEspera; ++i) QVERIFY(b.red.Send_Status(QString::number(i)));
        QVERIFY(!b.red.Send_Status(QStringLiteral("99")));
        QCOMPARE(b.red.enEspera(), qsizetype(Logica_Base_Red::kMaximoEnEspera));
        b.enlace.abierto = false;
        b.red.avanzar(Logica_Base_Red::kPausaEnvio);
        QCOMPARE(b.red.enEspera(), 0);
        QCOMPARE(b.enlace.enviados.size(), 4);
    }

    // A login by the server reads the student's record and starts the stay, as the
    // keypad's does: the menu shows this student's name (not the previous one's) and
    // the change of user records the real time spent.
    void entradaPorElServidor()
    {
        QTemporaryDir dir;
        const QString aula = dir.path() + QStringLiteral("/");
        QVERIFY(QDir().mkpath(aula + QStringLiteral("alu")));
        QVERIFY(QDir().mkpath(aula + QStringLiteral("asistencias")));
        Registro_Alumno bruno = Registro_En_Blanco<Registro_Alumno>();
        bruno.Nombre = QStringLiteral("Bruno Gil");
        bruno.Clave = QStringLiteral("8765");
        Archivo_Slots lista(Ruta_Alumnos(aula), Registro_Alumno::kTamano);
        QVERIFY(lista.abrir().ok());
        QVERIFY(lista.escribir(2, bruno.A_Bytes()).ok());

        constexpr double kEntrada = 46200.5;
        Banco b;
        b.red.rutaServidor = aula;
        b.red.reloj = [] { return kEntrada; };
        b.actividad = 1; // the keypad is up
        b.aula.Registro_Alumno.Nombre = QStringLiteral("Ana Ruiz"); // who was here before
        b.red.alRecibir("[aCEPTa]2");
        QCOMPARE(int(b.aula.Numero_Alumno), 2);
        QCOMPARE(b.aula.Registro_Alumno.Nombre.trimmed(), QStringLiteral("Bruno Gil"));
        QCOMPARE(b.aula.Hora_Entrada, kEntrada);
        QCOMPARE(b.escapes, 1);

        QVERIFY(Cambio_Usuario(b.aula, aula, [] { return kEntrada + 90.0 / 86400; }).ok());
        Archivo_Slots asistencia(Modulo_Asistencias::Ruta_Asistencias(aula, 2), Registro_Asistencia::kTamano);
        QVERIFY(asistencia.abrir().ok());
        QCOMPARE(Registro_Asistencia::Desde_Bytes(asistencia.leerOCeros(1)).Segundos, 90);
    }

    // Each arrival is one message: a notice cut in two segments shows its first part
    // and the second, which carries no tag, is dropped; two sends show two notices.
    void mensajeEnDosSegmentos()
    {
        Banco b;
        b.red.alRecibir("[MensaJ]Hola ");
        b.red.alRecibir("mundo y adios[00]");
        QCOMPARE(b.mensajes, QStringList{"Hola "});
        b.red.alRecibir("[MensaJ]segundo[00]");
        QCOMPARE(b.mensajes, (QStringList{"Hola ", "segundo[00]"}));
    }

    // A huge arrival is read as bounded blocks; only the first carries the tag.
    void llegadaEnorme()
    {
        Banco b;
        b.enlace.abierto = true;
        const QByteArray datos = QByteArray("[MensaJ]") + QByteArray(100000, 'x');
        b.red.alRecibir(datos);
        QCOMPARE(b.mensajes.size(), 1);
        QCOMPARE(b.mensajes[0].size(), 8192 - 8);
        // A flood of requests is answered one by one, nothing more.
        QByteArray peticiones;
        for (int i = 0; i < 1024; ++i) peticiones += "[Status]"; // 8 KB: one block
        b.red.alRecibir(peticiones);
        QCOMPARE(b.enlace.enviados.size(), 1);
    }

    // Hostile blocks (known tags followed by random bytes, or random bytes alone) are
    // answered at most once each and never stall: a fixed seed keeps the run the same.
    void bloquesAlAzar()
    {
        Banco b;
        b.enlace.abierto = true;
        b.actividad = 1;
        QRandomGenerator azar(20261215);
        const QByteArrayList etiquetas{"[MensaJ]", "[aCEPTa]", "[Teclad]", "[Status]", "[Comput]", "[AlumnO]", ""};
        int bloques = 0;
        for (int i = 0; i < 3000; ++i) {
            QByteArray datos = etiquetas[int(azar.bounded(etiquetas.size()))];
            const int n = int(azar.bounded(64));
            for (int k = 0; k < n; ++k) datos += char(azar.bounded(256));
            if (datos.size() >= 8) ++bloques;
            b.red.alRecibir(datos);
            QVERIFY(b.aula.Numero_Alumno >= 0 && b.aula.Numero_Alumno <= 9999);
        }
        QVERIFY(b.enlace.enviados.size() <= bloques);
        QCOMPARE(b.finales, 0);
        for (const auto& t : b.tecleado) QVERIFY(t.size() <= cadena_teclas::kMaximoTeclas);
    }

    // Attempts every interval until connected; none before configuring.
    void intentos()
    {
        Banco b;
        b.red.avanzar(60000);
        QVERIFY(b.enlace.intentos.isEmpty());
        b.red.configurar(QStringLiteral(" profesor "), 4000, 3);
        b.red.avanzar(2999);
        QVERIFY(b.enlace.intentos.isEmpty());
        b.red.avanzar(1);
        QCOMPARE(b.enlace.intentos, QStringList{"profesor:4000"});
        QCOMPARE(b.red.info(), QStringLiteral("Intentado conexión"));
        b.red.avanzar(3000);
        QCOMPARE(b.enlace.intentos.size(), 2);
        QCOMPARE(b.enlace.cierres, 2); // the socket is closed before each attempt
        b.enlace.abierto = true;
        b.red.alConectar();
        QCOMPARE(b.red.info(), QStringLiteral("Conexión realizada"));
        QVERIFY(!b.red.timer1Activo());
        b.red.avanzar(60000);
        QCOMPARE(b.enlace.intentos.size(), 2);
    }

    // After a close the attempts come every interval plus the random delay, in
    // milliseconds rounded to the nearest (halves to even).
    void retrasoAlCerrar_data()
    {
        QTest::addColumn<double>("azar");
        QTest::addColumn<int>("intervalo");
        QTest::newRow("0") << 0.0 << 3000;
        QTest::newRow("0.25") << 0.25 << 3250;
        QTest::newRow("medio milisegundo") << 0.0005 << 3000;
        QTest::newRow("1.5 ms") << 0.0015 << 3002;
        QTest::newRow("casi 1") << 0.99999 << 4000;
    }
    void retrasoAlCerrar()
    {
        QFETCH(double, azar);
        QFETCH(int, intervalo);
        Banco b;
        b.azar = azar;
        b.red.configurar(QStringLiteral("profesor"), 4000, 3);
        b.enlace.abierto = true;
        b.red.alConectar();
        b.enlace.abierto = false;
        b.red.alCerrar();
        QCOMPARE(b.red.info(), QStringLiteral("Conexión CERRADA"));
        QCOMPARE(b.red.intervaloTimer1(), qint64(intervalo));
        b.red.avanzar(intervalo - 1);
        QVERIFY(b.enlace.intentos.isEmpty());
        b.red.avanzar(1);
        QCOMPARE(b.enlace.intentos.size(), 1);
        b.red.avanzar(intervalo);
        QCOMPARE(b.enlace.intentos.size(), 2); // the same interval goes on
    }

    // A socket error closes the socket and rearms as a close does.
    void errorDelSocket()
    {
        Banco b;
        b.azar = 0.5;
        b.red.configurar(QStringLiteral("profesor"), 4000, 5);
        b.red.alError();
        QCOMPARE(b.enlace.cierres, 1);
        QCOMPARE(b.red.intervaloTimer1(), qint64(5500));
    }

    // Sending without a connection drops the message and rearms the attempts.
    void envioSinConexion()
    {
        Banco b;
        b.azar = 0.1;
        b.red.configurar(QStringLiteral("profesor"), 4000, 3);
        QVERIFY(!b.red.Send_Alumno(7));
        QVERIFY(b.enlace.enviados.isEmpty());
        QCOMPARE(b.red.intervaloTimer1(), qint64(3100));
        b.enlace.abierto = true;
        QVERIFY(b.red.Send_Alumno(7));
        QString texto = QStringLiteral("[MensaJ]Aviso");
        b.red.LLegadaMensaje(texto);
        QCOMPARE(texto, QStringLiteral("Aviso"));
        QCOMPARE(b.mensajes, QStringList{"Aviso"});
        QCOMPARE(b.enlace.enviados, QByteArrayList{"[aCEPTa]7[aCEPTa]"});
    }

    // A write refused in the shared folder (here a work list behind a link a student
    // planted at wrk/) is told to the teacher: at once when connected, and when it
    // happened before the first connection (the computer's record is written at
    // start), as soon as there is one, once.
    void avisoDeEscrituraRechazada()
    {
        QTemporaryDir dir;
        const QString aula = dir.filePath(QStringLiteral("aula"));
        QVERIFY(QDir().mkpath(aula) && QDir().mkpath(dir.filePath(QStringLiteral("fuera"))));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("fuera")), aula + QStringLiteral("/wrk")));
        const Resultado r = Guardar_Trabajo_Aula(aula, 12, Registro_En_Blanco<Registro_Trabajo>());
        QVERIFY(!r);
        QVERIFY(QDir(dir.filePath(QStringLiteral("fuera"))).isEmpty());
        QString texto = Texto_Escritura_Rechazada(QStringLiteral("aula-07"), r);
        const QByteArray aviso = protocolo_aula::Mensaje_MensaJ(texto);
        QVERIFY(aviso.contains("aula-07") && aviso.contains("'wrk'"));

        Banco b;
        b.red.configurar(QStringLiteral("profesor"), 4000, 3);
        b.red.Avisar_Escritura(r);
        b.red.Avisar_Escritura(r);
        b.red.Avisar_Escritura(Resultado::bien());
        QVERIFY(b.enlace.enviados.isEmpty());
        b.enlace.abierto = true;
        b.red.alConectar();
        QCOMPARE(b.enlace.enviados, QByteArrayList{aviso});
        b.red.avanzar(Logica_Base_Red::kPausaEnvio);
        b.red.Avisar_Escritura(r);
        b.red.Avisar_Escritura(Resultado::bien());
        QCOMPARE(b.enlace.enviados, (QByteArrayList{aviso, aviso}));
        b.red.alCerrar();
        b.red.alConectar();
        QCOMPARE(b.enlace.enviados.size(), 2); // told once
    }

    // Nothing is tried with a port no socket can reach, nor before a close rearms it.
    void configuracionInutil_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("puerto");
        QTest::newRow("puerto 0") << "profesor" << 0;
        QTest::newRow("puerto 70000") << "profesor" << 70000;
        QTest::newRow("sin host") << "  " << 4000;
    }
    void configuracionInutil()
    {
        QFETCH(QString, host);
        QFETCH(int, puerto);
        Banco b;
        b.red.configurar(host, puerto, 3);
        b.red.alCerrar();
        b.red.avanzar(60000);
        QVERIFY(b.enlace.intentos.isEmpty());
    }

    // Every second a changed activity is reported once, counted as reported even
    // when the send is dropped.
    void actividad()
    {
        Banco b;
        b.enlace.abierto = true;
        b.red.avanzar(5000);
        QVERIFY(b.enlace.enviados.isEmpty());
        b.actividad = 1;
        b.red.avanzar(999);
        QVERIFY(b.enlace.enviados.isEmpty());
        b.red.avanzar(1);
        QCOMPARE(b.enlace.enviados, QByteArrayList{"[Status]1[Status]"});
        b.red.avanzar(3000);
        QCOMPARE(b.enlace.enviados.size(), 1);
        b.enlace.abierto = false;
        b.actividad = 2;
        b.red.avanzar(1000);
        QCOMPARE(b.aula.Ultima_Actividad, 2);
        b.enlace.abierto = true;
        b.red.avanzar(1000);
        QCOMPARE(b.enlace.enviados.size(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_BaseRed)
#include "tst_BaseRed.moc"
