// The student menu's rules: summary and message texts, the package comparison and
// the local copy (plain names only, never written through a link), the change of
// user's attendance entry, and a classroom work stored after its run.
#include "core/formatos/Cabecera_Test.h"
#include "tests/comun/Fabrica_Paquetes.h"
#include "player/aula/logica/Logica_Menu_RED.h"
#include "core/aula/Modulo_Asistencias.h"
#include "core/formatos/Modulo_Trabajos.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

namespace {

// A fixed clock counted in days, so one second is 1.0 / 86400 and recorded times can be compared
// exactly.
constexpr double kAhora = 46200.5;

// A package header alone (all the comparison reads).
bool cabecera(const QString& ruta, const QString& identidad, double fecha, const QByteArray& cola = {})
{
    // Starts from the header that decoding no bytes gives, then sets the two fields the comparison
    // depends on.
    Cabecera_Test c = Cabecera_Test::Desde_Bytes({});
    c.Identidad = identidad;
    c.Fecha = fecha;
    // The tail follows the header and tells two otherwise equal packages apart, which is how the
    // copy tests know whose bytes they read.
    return fabrica::escribir(ruta, c.A_Bytes() + cola);
}

} // namespace

// The tests share one temporary directory. init rebuilds aula/ and app/ before each test and each
// data row, but files placed directly in the root survive from row to row.
class tst_MenuRED : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    // Ends in a slash because relative names are appended to it directly; the same holds for
    // aplicacion().
    QString servidor() const { return dir.path() + QStringLiteral("/aula/"); }
    QString aplicacion() const { return dir.path() + QStringLiteral("/app/"); }

private Q_SLOTS:
    // QtTest calls this before every data row too, so no row sees another's records, copies or
    // links. A failed QVERIFY here skips the row.
    void init()
    {
        QDir(servidor()).removeRecursively();
        QDir(aplicacion()).removeRecursively();
        for (const char* c : {"tes", "wrk", "asistencias"}) QVERIFY(QDir().mkpath(servidor() + QLatin1String(c)));
        QVERIFY(QDir().mkpath(aplicacion() + QStringLiteral("works")));
    }

    // Singular and plural have separate wordings, and unfinished works are left out when there are
    // none: 2 and 1 give "2 trabajos programados y un trabajo no terminado", while 0 and 3 give
    // "Sin trabajos programados y 3 NO terminados".
    void resumen_data()
    {
        QTest::addColumn<int>("pendientes");
        QTest::addColumn<int>("no_terminados");
        QTest::addColumn<QString>("texto");
        QTest::newRow("nada") << 0 << 0 << "Sin trabajos programados.";
        QTest::newRow("uno") << 1 << 0 << "Tiene un trabajo programado.";
        QTest::newRow("dos y uno") << 2 << 1 << "Tiene 2 trabajos programados y un trabajo no terminado.";
        QTest::newRow("solo no terminados") << 0 << 3 << "Sin trabajos programados y 3 NO terminados.";
    }
    void resumen()
    {
        QFETCH(int, pendientes);
        QFETCH(int, no_terminados);
        QFETCH(QString, texto);
        QCOMPARE(Texto_Resumen(pendientes, no_terminados), texto);
    }

    // The student's name is trimmed before it goes in: " Ana  " ends the text as "Ana".
    void mensajes()
    {
        QCOMPARE(Texto_Mensajes(0), QStringLiteral("Sin mensajes por leer"));
        QCOMPARE(Texto_Mensajes(1), QStringLiteral("1 mensaje por leer"));
        QCOMPARE(Texto_Mensajes(4), QStringLiteral("4 mensajes por leer"));
        QCOMPARE(Texto_Problemas_Servidor(12, QStringLiteral(" Ana  ")), QString::fromUtf8("Problemas al procesar sus tareas... Número[12] Ana"));
    }

    // Zero is the same package, 1 and 2 say the first is later or earlier, 3 is another identity,
    // 100 means the dates have no order, and -1 or -2 names the missing file. An empty identity in
    // a row means that its file is not written.
    void comparar_data()
    {
        QTest::addColumn<QString>("id_a");
        QTest::addColumn<double>("fecha_a");
        QTest::addColumn<QString>("id_b");
        QTest::addColumn<double>("fecha_b");
        QTest::addColumn<int>("resultado");
        // NaN is neither equal to, above nor below 100.5, so the date tests all fail and the
        // result is 100.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("igual") << "OBRA-1" << 100.5 << "OBRA-1" << 100.5 << 0;
        QTest::newRow("primero posterior") << "OBRA-1" << 101.0 << "OBRA-1" << 100.5 << 1;
        QTest::newRow("primero anterior") << "OBRA-1" << 100.0 << "OBRA-1" << 100.5 << 2;
        QTest::newRow("otra obra") << "OBRA-1" << 100.5 << "OBRA-2" << 100.5 << 3;
        // The identities differ only in their twenty-first character, so they count as equal.
        QTest::newRow("solo cuentan 20") << "12345678901234567890A" << 100.5 << "12345678901234567890B" << 100.5 << 0;
        QTest::newRow("no comparable") << "OBRA-1" << nan << "OBRA-1" << 100.5 << 100;
        QTest::newRow("falta el primero") << "" << 0.0 << "OBRA-1" << 100.5 << -1;
        QTest::newRow("falta el segundo") << "OBRA-1" << 100.5 << "" << 0.0 << -2;
    }
    void comparar()
    {
        QFETCH(QString, id_a);
        QFETCH(double, fecha_a);
        QFETCH(QString, id_b);
        QFETCH(double, fecha_b);
        QFETCH(int, resultado);
        const QString a = dir.filePath(QStringLiteral("a.trk")), b = dir.filePath(QStringLiteral("b.trk"));
        // Both files live in the root, which init does not clear; without these removals the
        // "falta" rows would find packages left by earlier rows.
        QFile::remove(a);
        QFile::remove(b);
        if (!id_a.isEmpty()) QVERIFY(cabecera(a, id_a, fecha_a));
        if (!id_b.isEmpty()) QVERIFY(cabecera(b, id_b, fecha_b));
        Resultado error;
        QCOMPARE(int(Comparar_Paquetes(a, b, &error)), resultado);
        // Only a missing file is an error. Different packages, and even dates that cannot be
        // ordered, are valid answers with error left ok.
        QCOMPARE(error.ok(), resultado >= 0);
    }

    // The local copy is made, kept while it is the same package and save, and
    // refreshed on any difference.
    void copiaLocal_data()
    {
        QTest::addColumn<double>("fecha_local"); // 0: no local copy
        QTest::addColumn<bool>("copiada");
        QTest::newRow("sin copia") << 0.0 << true;
        QTest::newRow("la misma") << 100.5 << false;
        QTest::newRow("local anterior") << 99.0 << true;
        // A later local date does not protect the copy: the shared folder's package replaces it
        // whenever the two differ.
        QTest::newRow("local posterior") << 101.0 << true;
    }
    void copiaLocal()
    {
        QFETCH(double, fecha_local);
        QFETCH(bool, copiada);
        QVERIFY(cabecera(servidor() + QStringLiteral("tes/001.trk"), QStringLiteral("OBRA"), 100.5, "SERVIDOR"));
        const QString l = aplicacion() + QStringLiteral("works/001.trk");
        if (fecha_local != 0) QVERIFY(cabecera(l, QStringLiteral("OBRA"), fecha_local, "LOCAL"));
        // The trailing spaces are dropped from the name, so the copy is works/001.trk.
        const auto r = Copia_Local(servidor(), aplicacion(), QStringLiteral("001.trk   "));
        // The path comes back both when the file was copied and when the existing copy was kept;
        // only the tail checked next tells the two cases apart.
        QCOMPARE(r, std::optional<QString>(l));
        QCOMPARE(fabrica::leer(l).endsWith("SERVIDOR"), copiada);
    }

    // Names that would leave tes/ or works/ are refused; a link where the copy goes
    // is replaced, its target untouched.
    void copiaSegura()
    {
        // A refused name gives nullopt instead of a path, and so does an empty one.
        QCOMPARE(Copia_Local(servidor(), aplicacion(), QStringLiteral("../cfg/server.cfg")), std::nullopt);
        QCOMPARE(Copia_Local(servidor(), aplicacion(), QStringLiteral("")), std::nullopt);
        QVERIFY(cabecera(servidor() + QStringLiteral("tes/002.trk"), QStringLiteral("OBRA"), 100.5, "SERVIDOR"));
        const QString fuera = dir.filePath(QStringLiteral("fuera.txt"));
        QVERIFY(fabrica::escribir(fuera, "intacto"));
        const QString l = aplicacion() + QStringLiteral("works/002.trk");
        // The link stands exactly where the copy has to go. Writing through it would overwrite
        // "intacto" outside; the checks below want that text unchanged and an ordinary file in the
        // link's place.
        QVERIFY(QFile::link(fuera, l));
        QCOMPARE(Copia_Local(servidor(), aplicacion(), QStringLiteral("002.trk")), std::optional<QString>(l));
        QCOMPARE(fabrica::leer(fuera), QByteArray("intacto"));
        QVERIFY(!QFileInfo(l).isSymLink());
        QVERIFY(fabrica::leer(l).endsWith("SERVIDOR"));
    }

    // Both the mark and a file name are needed: the mark alone still leaves the work invalid.
    void trabajoValido()
    {
        Registro_Trabajo t;
        QVERIFY(!Trabajo_Valido(t));
        t.Marca = kMarca;
        QVERIFY(!Trabajo_Valido(t));
        t.Archivo = QStringLiteral("001.trk");
        QVERIFY(Trabajo_Valido(t));
    }

    // The stay counts from Hora_Entrada; a login never timed records 0 seconds.
    void cambioUsuario_data()
    {
        QTest::addColumn<int>("alumno");
        QTest::addColumn<double>("entrada");
        QTest::addColumn<int>("segundos"); // -1: nothing recorded
        QTest::newRow("90 segundos") << 12 << kAhora - 90.0 / 86400 << 90;
        // A zero entry time means unset. Subtracting it would give 46200.5 days, or 3,991,723,200
        // seconds, which does not even fit a signed 32-bit count.
        QTest::newRow("entrada nunca puesta") << 12 << 0.0 << 0;
        // An entry one day in the future is recorded as 0 seconds, not as -86400.
        QTest::newRow("reloj atrasado") << 12 << kAhora + 1 << 0;
        QTest::newRow("nadie dentro") << 0 << kAhora - 1 << -1;
    }
    // The state is reset in every row, also with nobody inside: student 0, entry time now and the
    // choice back at kCambioUsuario. Only the attendance entry depends on there being a student.
    void cambioUsuario()
    {
        QFETCH(int, alumno);
        QFETCH(double, entrada);
        QFETCH(int, segundos);
        Estado_Aula aula;
        aula.Numero_Alumno = qint16(alumno);
        aula.Hora_Entrada = entrada;
        // Starts from another choice so that the change to kCambioUsuario can be seen.
        aula.Eleccion = Estado_Aula::kEjecutarTrabajo;
        QVERIFY(Cambio_Usuario(aula, servidor(), [] { return kAhora; }).ok());
        QCOMPARE(int(aula.Numero_Alumno), 0);
        QCOMPARE(aula.Hora_Entrada, kAhora);
        QCOMPARE(aula.Eleccion, Estado_Aula::kCambioUsuario);
        // Always looks at student 12's file, even when the row has nobody inside; there the file
        // must not exist.
        const QString ruta = Modulo_Asistencias::Ruta_Asistencias(servidor(), 12);
        QCOMPARE(QFileInfo::exists(ruta), segundos >= 0);
        if (segundos < 0) return;
        const Registro_Asistencia a = Registro_Asistencia::Desde_Bytes(fabrica::leer(ruta));
        QCOMPARE(a.Marca, kMarca);
        QCOMPARE(a.Segundos, segundos);
        QCOMPARE(a.Fecha, kAhora);
    }

    // After a scored run the entry replaces the scheduled one: one pending fewer.
    void guardarTrabajo()
    {
        // Two scheduled works are stored in order, and Primer_Pendiente returns the first of them
        // until it is done.
        for (int id : {1, 2}) {
            Registro_Trabajo t = Registro_En_Blanco<Registro_Trabajo>();
            t.Marca = kMarca;
            t.Archivo = QStringLiteral("00%1.trk").arg(id);
            t.Id_Trabajo = id;
            QVERIFY(Modulo_Trabajos::Guardar_Trabajo(servidor(), 12, t));
        }
        Registro_Trabajo hecho = Modulo_Trabajos::Primer_Pendiente(servidor(), 12);
        QCOMPARE(hecho.Id_Trabajo, 1);
        hecho.Estado = Registro_Trabajo::kAprobado;
        // The record keeps its Id_Trabajo, which ties it to the scheduled entry. Had it been added
        // beside that entry, two would still be pending.
        QVERIFY(Guardar_Trabajo_Aula(servidor(), 12, hecho, [] { return kAhora; }));
        // The -1 shows that the count was really written by the call.
        int pendientes = -1;
        QVERIFY(Modulo_Trabajos::Contar_Pendientes(servidor(), 12, pendientes).ok());
        QCOMPARE(pendientes, 1);
        QCOMPARE(Modulo_Trabajos::Primer_Pendiente(servidor(), 12).Id_Trabajo, 2);
        // Student 0 stands for nobody, so the save is refused.
        QVERIFY(!Guardar_Trabajo_Aula(servidor(), 0, hecho));
    }
};

// Calls the slots in the order they are declared, with init before each run.
QTEST_GUILESS_MAIN(tst_MenuRED)
#include "tst_MenuRED.moc"
