// The room as the teacher's window shows it: the computers of the shared folder and
// those that connect, what each is doing in words and for how long, on a test clock.
#include "tools/aula/logica/Sala_Aula.h"

#include "core/formatos/Archivo_Slots.h"
#include "core/rutinas/Fecha.h"
#include "tools/aula/Informes_Aula.h"
#include "tools/aula/Servidor_Aula.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Writes a computer's record as slot 1 of its own file. The cfg folder must already exist. cuando
// is a date in the format of fecha::aFecha, with 0 used for the server's record.
void escribirEquipo(const QString& aula, const QString& archivo, const QString& nombre, const QString& ip, double cuando)
{
    Registro_Servidor r = Registro_En_Blanco<Registro_Servidor>();
    r.Marca = kMarca;
    r.Nombre = nombre;
    r.IP = ip;
    r.Fecha_Actualizacion = cuando;
    Archivo_Slots f(QDir(aula).filePath(QStringLiteral("cfg/") + archivo), Registro_Servidor::kTamano);
    QVERIFY(f.abrir());
    QVERIFY(f.escribir(1, r.A_Bytes()));
}

Equipo_Aula equipo(int id, const QString& nombre, std::optional<int> alumno, std::optional<int> actividad)
{
    Equipo_Aula e;
    e.id = id;
    e.nombre = nombre;
    e.direccion = QStringLiteral("10.0.0.%1").arg(id);
    e.alumnoConocido = alumno.has_value();
    e.alumno = alumno.value_or(0);
    e.actividadConocida = actividad.has_value();
    e.actividad = actividad.value_or(0);
    return e;
}

} // namespace

// The model is driven by calling its slots directly, in the order a server would, and each row is
// compared as one line of text. Time moves only when a test changes ahora, so the durations come
// out exact. Only conServidor uses a real socket, and there it waits for conditions instead of
// checking at once.
class tst_SalaAula : public QObject
{
    Q_OBJECT
    QTemporaryDir tmp;
    // The models' clock lambdas read it through this, so adding seconds here moves the time of a
    // room already built.
    QDateTime ahora;

    // Joins the cells with "|": name, address, connection, since when, student, activity, time in
    // it, notice. Empty cells still leave their bar, so a row not seen yet ends in "||||".
    QString fila(const Sala_Aula& s, int f) const
    {
        QStringList celdas;
        for (int c = 0; c < s.columnCount(); ++c) celdas << s.data(s.index(f, c)).toString();
        return celdas.join(QLatin1Char('|'));
    }
    // Exact match, including case; -1 if there is none. Rows are found by name because their
    // position can change when a provisional row is joined to another.
    int filaDe(const Sala_Aula& s, const QString& nombre) const
    {
        for (int f = 0; f < s.rowCount(); ++f)
            if (s.nombre(f) == nombre) return f;
        return -1;
    }

private Q_SLOTS:
    // Back to 09:00:00 for each test, since the tests move the clock forward.
    void init() { ahora = QDateTime(QDate(2026, 3, 4), QTime(9, 0, 0)); }

    // Every activity code the player sends, in the teacher's words.
    void actividades_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("arranque") << -1 << "arrancando";
        QTest::newRow("teclado") << 1 << "teclado de entrada";
        QTest::newRow("menú") << 2 << "menú del alumno";
        QTest::newRow("menú del CD") << 3 << "menú del CD";
        QTest::newRow("introducción") << 4 << "introducción";
        QTest::newRow("marcada") << 6 << "resultado: marcada";
        QTest::newRow("fallo") << 7 << "resultado: fallo";
        QTest::newRow("acierto") << 8 << "resultado: acierto";
        QTest::newRow("salir") << 9 << "diálogo sí/no";
        // Codes 10, 11, 12 and 14 share one text: the teacher sees that a work is being done, not
        // which kind.
        QTest::newRow("test") << 10 << "haciendo un trabajo";
        QTest::newRow("curso calificado") << 11 << "haciendo un trabajo";
        QTest::newRow("corrección") << 12 << "haciendo un trabajo";
        QTest::newRow("curso") << 14 << "haciendo un trabajo";
        QTest::newRow("preparando") << 20 << "preparando un trabajo";
        QTest::newRow("aula") << 22 << "aula en espera";
        // A code without words of its own shows its number instead of an empty cell.
        QTest::newRow("desconocido") << 37 << "actividad 37";
    }
    void actividades()
    {
        QFETCH(int, codigo);
        QFETCH(QString, texto);
        QCOMPARE(Informes_Aula::Texto_Actividad(codigo), texto);
    }

    // The room through a lesson: two computers of the folder not seen yet; one
    // connects, says its name and joins its row; a student logs in and works; time
    // passes; a notice; it leaves. A computer the folder does not know gets a row.
    void unaClase()
    {
        const QString aula = tmp.filePath(QStringLiteral("aula"));
        QVERIFY(QDir().mkpath(aula + QStringLiteral("/cfg")));
        // The server's own record is in the folder too, but must not get a row.
        escribirEquipo(aula, QStringLiteral("server.cfg"), QStringLiteral("profesor"), QStringLiteral("10.0.0.100"), 0);
        // Last seen the day before, so the row shows date and time; pc2, seen a minute ago, shows
        // the time alone.
        escribirEquipo(aula, QStringLiteral("pc1.cfg"), QStringLiteral("pc1"), QStringLiteral("10.0.0.1"),
                       fecha::aFecha(QDateTime(QDate(2026, 3, 3), QTime(12, 30, 0))));
        escribirEquipo(aula, QStringLiteral("pc2.cfg"), QStringLiteral("pc2"), QStringLiteral("10.0.0.2"), fecha::aFecha(ahora.addSecs(-60)));
        // A link to pc1's record must not list that computer twice.
        QVERIFY(QFile::link(aula + QStringLiteral("/cfg/pc1.cfg"), aula + QStringLiteral("/cfg/enlace.cfg")));
        // A file that is no computer's record.
        QFile basura(aula + QStringLiteral("/cfg/basura.cfg"));
        QVERIFY(basura.open(QIODevice::WriteOnly) && basura.write(QByteArray(67, 'x')) == 67);
        // Closing flushes the bytes, so cargarEquipos finds the file complete.
        basura.close();

        Sala_Aula sala([this] { return ahora; });
        sala.cargarEquipos(aula);
        sala.ponerAlumnos({{12, QStringLiteral("Ana Núñez"), QStringLiteral("1234")}});
        // Five entries in cfg, two rows: server.cfg, the link and the junk file are left out.
        QCOMPARE(sala.rowCount(), 2);
        QCOMPARE(fila(sala, 0), QStringLiteral("pc1|10.0.0.1|sin ver|visto 2026-03-03 12:30||||"));
        QCOMPARE(fila(sala, 1), QStringLiteral("pc2|10.0.0.2|sin ver|visto 08:59:00||||"));

        // It connects from pc2's listed address, yet gets a provisional row: the address alone
        // does not identify a computer, its name does.
        sala.alConectarse(7, QStringLiteral("10.0.0.2"));
        QCOMPARE(sala.rowCount(), 3);
        QCOMPARE(fila(sala, 2), QStringLiteral("(sin nombre aún)|10.0.0.2|conectado|09:00:00 (0:00:00)||conectando||"));
        ahora = ahora.addSecs(2);
        // The name matches pc2 regardless of case, so the provisional row disappears (3 rows
        // become 2) and the folder's spelling stays.
        sala.alCambiar(equipo(7, QStringLiteral("PC2"), 0, 1));
        QCOMPARE(sala.rowCount(), 2);
        const int pc2 = filaDe(sala, QStringLiteral("pc2"));
        // The connection time comes over from the provisional row, hence 0:00:02, while the
        // activity has only just begun. The address is now the one reported.
        QCOMPARE(fila(sala, pc2), QStringLiteral("pc2|10.0.0.7|conectado|09:00:00 (0:00:02)|nadie|teclado de entrada|0:00:00|"));
        QCOMPARE(sala.id(pc2), 7);
        QCOMPARE(sala.conectados(), QList<int>{pc2});

        ahora = ahora.addSecs(30);
        sala.alCambiar(equipo(7, QStringLiteral("PC2"), 12, 10));
        ahora = ahora.addSecs(65);
        // Created after the last alCambiar, so it counts only the signal from refrescar, which
        // must be a single one.
        QSignalSpy cambios(&sala, &Sala_Aula::dataChanged);
        sala.refrescar();
        QCOMPARE(cambios.size(), 1);
        // Connected for 2 + 30 + 65 = 97 s, that is 0:01:37; in the activity only for the last 65
        // s, 0:01:05.
        QCOMPARE(fila(sala, pc2),
                 QStringLiteral("pc2|10.0.0.7|conectado|09:00:00 (0:01:37)|12 Ana Núñez|haciendo un trabajo|0:01:05|"));

        QSignalSpy avisos(&sala, &Sala_Aula::aviso);
        // The escape character must come out as a space, both in the signal and in the row, since
        // the text arrives from another computer.
        sala.alAvisar(7, QStringLiteral("Multiples errores\x1b[2J de identificación"));
        QCOMPARE(avisos.size(), 1);
        QCOMPARE(avisos[0][1].toString(), QStringLiteral("pc2"));
        QCOMPARE(avisos[0][2].toString(), QStringLiteral("Multiples errores [2J de identificación"));
        QVERIFY(fila(sala, pc2).endsWith(QStringLiteral("|Multiples errores [2J de identificación")));

        // A computer the folder does not know keeps the row it came with.
        sala.alConectarse(8, QStringLiteral("10.0.0.8"));
        // The student is not known yet here, and no record has this name, so the row count stays
        // at 3.
        sala.alCambiar(equipo(8, QStringLiteral("portatil"), std::nullopt, 22));
        QCOMPARE(sala.rowCount(), 3);
        QVERIFY(fila(sala, 2).startsWith(QStringLiteral("portatil|10.0.0.8|conectado|")));

        ahora = ahora.addSecs(10);
        sala.alDesconectarse(7);
        // 107 s after nine is 09:01:47, and the duration starts again from the disconnection.
        // Student and activity are cleared; the address and last notice stay.
        QCOMPARE(fila(sala, pc2), QStringLiteral("pc2|10.0.0.7|desconectado|09:01:47 (0:00:00)||||Multiples errores [2J de identificación"));
        // 0 stands for no connection, so the old id can no longer be used to reach this row.
        QCOMPARE(sala.id(pc2), 0);
        QCOMPARE(sala.data(sala.index(pc2, 0), Sala_Aula::kRolConexion).toInt(), int(Sala_Aula::Conexion::Desconectado));
        // And comes back: its row again, with what it says now.
        sala.alConectarse(9, QStringLiteral("10.0.0.2"));
        // A new connection brings a new id, 9, but the name leads back to the same row, so no
        // fourth one appears.
        sala.alCambiar(equipo(9, QStringLiteral("pc2"), 0, 2));
        QCOMPARE(sala.rowCount(), 3);
        QCOMPARE(sala.id(filaDe(sala, QStringLiteral("pc2"))), 9);
    }

    // The notices also go to the shared folder's log, one line each; a link planted
    // there is refused and said, and what it points at stays untouched.
    void avisosAlRegistro()
    {
        const QString aula = tmp.filePath(QStringLiteral("registro"));
        QVERIFY(QDir().mkpath(aula));
        Sala_Aula sala([this] { return ahora; });
        QStringList fallos;
        // Write failures arrive through this callback; fallos collects them to check that there
        // are none at first and exactly one later.
        sala.anotarEn(aula, [&](const QString& e) { fallos << e; });
        sala.alConectarse(1, QStringLiteral("10.0.0.1"));
        sala.alCambiar(equipo(1, QStringLiteral("pc1"), 0, 1));
        sala.alAvisar(1, QStringLiteral("Multiples errores de identificación"));
        ahora = ahora.addSecs(61);
        // The line break becomes a space, otherwise one notice would take two lines of the log.
        sala.alAvisar(1, QStringLiteral("Problemas\nal procesar"));
        QFile f(QDir(aula).filePath(QStringLiteral("avisos.log")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()),
                 QStringLiteral("2026-03-04 09:00:00  pc1  Multiples errores de identificación\n"
                                "2026-03-04 09:01:01  pc1  Problemas al procesar\n"));
        QVERIFY(fallos.isEmpty());
        f.close();

        const QString fuera = tmp.filePath(QStringLiteral("fuera.txt"));
        QFile o(fuera);
        QVERIFY(o.open(QIODevice::WriteOnly) && o.write("no tocar") == 8);
        o.close();
        // The real log is removed so that a link of the same name can take its place, pointing to
        // a file outside the folder.
        QVERIFY(f.remove());
        QVERIFY(QFile::link(fuera, f.fileName()));
        // The notice must not be written through the link: one failure naming avisos.log is
        // expected, and the target keeps its 8 bytes.
        sala.alAvisar(1, QStringLiteral("otro"));
        QCOMPARE(fallos.size(), 1);
        QVERIFY2(fallos[0].contains(QStringLiteral("avisos.log")), qPrintable(fallos[0]));
        QVERIFY(o.open(QIODevice::ReadOnly));
        QCOMPARE(o.readAll(), QByteArray("no tocar"));
    }

    // Fed by the real server: a computer on loopback says its name and activity.
    void conServidor()
    {
        Servidor_Aula servidor([] { return qint64(0); });
        // Port 0 lets the system pick a free one, which puerto() then gives to the client.
        QVERIFY(servidor.escuchar(QHostAddress::LocalHost, 0));
        Sala_Aula sala([this] { return ahora; });
        sala.conectar(servidor);
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, servidor.puerto());
        QVERIFY(s.waitForConnected(5000));
        // Server and client share this thread, so the event loop has to run for the server to see
        // anything; the QTRY macros run it while they wait, up to 5 s.
        QTRY_COMPARE_WITH_TIMEOUT(sala.rowCount(), 1, 5000);
        s.write("[Comput]aula-3");
        // Waiting for the name before sending the status keeps the two messages from arriving
        // joined in one read.
        QTRY_COMPARE_WITH_TIMEOUT(sala.nombre(0), QStringLiteral("aula-3"), 5000);
        s.write("[Status]2[Status]");
        QTRY_COMPARE_WITH_TIMEOUT(sala.data(sala.index(0, Sala_Aula::Actividad)).toString(), QStringLiteral("menú del alumno"), 5000);
        s.disconnectFromHost();
        // The row stays after the computer leaves; only its state changes.
        QTRY_COMPARE_WITH_TIMEOUT(sala.conexion(0), Sala_Aula::Conexion::Desconectado, 5000);
    }
};

QTEST_GUILESS_MAIN(tst_SalaAula)
#include "tst_SalaAula.moc"
