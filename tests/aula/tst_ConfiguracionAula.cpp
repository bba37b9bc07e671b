// The connection settings read at a classroom start: the interval rules between the
// server's record and the computer's own, the own record refreshed in place with the
// server's fields carried, and names that cannot lead a write out of cfg/.
#include "player/aula/logica/Configuracion_Aula.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A fixed time passed in as the clock, so the date in the record can be compared with a known
// value.
constexpr double kAhora = 46000.5;

// The marker is a parameter with the valid value as default, so a test can write a record that is
// well formed in everything but its marker.
Registro_Servidor registro(const QString& nombre, qint32 puerto, qint16 autoconect, qint32 marca = kMarca)
{
    Registro_Servidor r = Registro_En_Blanco<Registro_Servidor>();
    r.Marca = marca;
    r.Nombre = nombre;
    r.Puerto = puerto;
    r.Autoconect = autoconect;
    return r;
}

bool escribir(const QString& ruta, const Registro_Servidor& r)
{
    Archivo_Slots a(ruta, Registro_Servidor::kTamano);
    return a.abrir() && a.escribir(1, r.A_Bytes());
}

// Reads the record back from disk through its own handle, so the checks see what was really
// written and not what the loader returned. A file that does not open gives a default record.
Registro_Servidor leer(const QString& ruta)
{
    Archivo_Slots a(ruta, Registro_Servidor::kTamano);
    return a.abrir() ? Registro_Servidor::Desde_Bytes(a.leerOCeros(1)) : Registro_Servidor{};
}

} // namespace

class tst_ConfiguracionAula : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    // Ends in a slash because the tests build the other paths by plain concatenation.
    QString aula() const { return dir.path() + QStringLiteral("/aula/"); }

private Q_SLOTS:
    void init()
    {
        // The whole folder goes, not only its files: an own record left by one row would change
        // the interval of the next, and the rows with no own file depend on its absence.
        QDir(aula()).removeRecursively();
        QVERIFY(QDir().mkpath(aula() + QStringLiteral("cfg")));
    }

    void intervalo_data()
    {
        // The computer's own value wins when it is above zero, otherwise the server's is taken,
        // and the result is then kept between 3 and 30. So 5 and 45 give 45, cut to 30; 12 and -1
        // give 12; 0 and 0 give 0, raised to 3.
        QTest::addColumn<int>("servidor");
        QTest::addColumn<int>("propio"); // -100: no own file
        QTest::addColumn<int>("intervalo");
        QTest::newRow("el del servidor") << 5 << -100 << 5;
        QTest::newRow("45 en el propio") << 5 << 45 << 30;
        QTest::newRow("0 y 0") << 0 << 0 << 3;
        QTest::newRow("negativo en el servidor") << -4 << -100 << 3;
        QTest::newRow("45 en el servidor") << 45 << 0 << 30;
        QTest::newRow("el propio manda") << 10 << 7 << 7;
        QTest::newRow("propio negativo") << 12 << -1 << 12;
    }
    void intervalo()
    {
        QFETCH(int, servidor);
        QFETCH(int, propio);
        QFETCH(int, intervalo);
        QVERIFY(escribir(Ruta_Config_Servidor(aula()), registro("profesor", 4000, qint16(servidor))));
        const QString ruta_propia = aula() + QStringLiteral("cfg/aula-07.cfg");
        // The own record starts with another name and port 1234. The name has to be replaced by
        // the computer's, while the port has to survive the refresh.
        if (propio != -100) QVERIFY(escribir(ruta_propia, registro("viejo", 1234, qint16(propio))));
        const Configuracion_Red c = Cargar_Configuracion(aula(), QStringLiteral("aula-07"), QStringLiteral("10.0.0.7"), [] { return kAhora; });
        QVERIFY(c.valida);
        QCOMPARE(c.Intervalo, intervalo);
        QCOMPARE(c.Host_Remoto, QStringLiteral("profesor"));
        QCOMPARE(c.Puerto_Remoto, 4000);
        QVERIFY(c.propio_escrito);
        const Registro_Servidor r = leer(ruta_propia);
        QCOMPARE(r.Marca, kMarca);
        // The interval written back is the final one and not the one read: an own 45 is stored as
        // 30, so the next start finds a value already in range.
        QCOMPARE(int(r.Autoconect), intervalo);
        QCOMPARE(r.Nombre, QStringLiteral("aula-07"));
        QCOMPARE(r.IP, QStringLiteral("10.0.0.7"));
        QCOMPARE(r.Fecha_Actualizacion, kAhora);
        QCOMPARE(r.Puerto, propio == -100 ? 0 : 1234); // the configuration window's port stays
    }

    // The server's mark on a computer is carried, never changed by the player.
    void atendidoSeConserva()
    {
        QVERIFY(escribir(Ruta_Config_Servidor(aula()), registro("profesor", 4000, 3)));
        Registro_Servidor propio = registro("aula-07", 0, 3);
        // Any value other than the blank one would do: it shows that the own record is read and
        // updated, not built anew.
        propio.Atendido = 1;
        QVERIFY(escribir(aula() + QStringLiteral("cfg/aula-07.cfg"), propio));
        QVERIFY(Cargar_Configuracion(aula(), QStringLiteral("aula-07"), QStringLiteral("10.0.0.7")).propio_escrito);
        QCOMPARE(int(leer(aula() + QStringLiteral("cfg/aula-07.cfg")).Atendido), 1);
    }

    // Without the marker (or without the file) classroom mode cannot start, and the
    // player writes nothing into the teacher's folder.
    void sinMarca_data()
    {
        QTest::addColumn<bool>("existe");
        QTest::newRow("sin archivo") << false;
        QTest::newRow("sin marca") << true;
    }
    void sinMarca()
    {
        QFETCH(bool, existe);
        // The record is complete except for a marker of 0, so the marker alone decides the
        // refusal.
        if (existe) QVERIFY(escribir(Ruta_Config_Servidor(aula()), registro("profesor", 4000, 3, 0)));
        const Configuracion_Red c = Cargar_Configuracion(aula(), QStringLiteral("aula-07"), QStringLiteral("10.0.0.7"));
        QVERIFY(!c.valida);
        // Compares with the state before the call: a missing server file must not be created by
        // the attempt to read it.
        QCOMPARE(QFileInfo::exists(Ruta_Config_Servidor(aula())), existe);
        QVERIFY(!QFileInfo::exists(aula() + QStringLiteral("cfg/aula-07.cfg")));
    }

    // A computer name is a file name inside cfg/ or no file at all; the computer then
    // goes on with the server's interval.
    void nombresPeligrosos_data()
    {
        QTest::addColumn<QString>("nombre");
        // Each name would lead somewhere else if it were pasted into a path: the slash and the
        // backslash separate folders, two dots are the parent, and spaces alone leave no name.
        // SERVER in capitals is refused too, because on a file system that ignores case it is the
        // server's own file.
        QTest::newRow("barra") << "../alu/Alumnos.alm";
        QTest::newRow("contrabarra") << "..\\server";
        QTest::newRow("dos puntos") << "..";
        QTest::newRow("vacio") << "  ";
        QTest::newRow("el del servidor") << "SERVER";
    }
    void nombresPeligrosos()
    {
        QFETCH(QString, nombre);
        QVERIFY(escribir(Ruta_Config_Servidor(aula()), registro("profesor", 4000, 45)));
        // Taken before the call to show that nothing new appears beside cfg, where the first name
        // would lead.
        const QStringList antes = QDir(aula()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const Configuracion_Red c = Cargar_Configuracion(aula(), nombre, QStringLiteral("10.0.0.7"));
        QVERIFY(c.valida);
        QVERIFY(!c.propio_escrito);
        // The server's 45 is still cut to 30, so the limits hold even when there is no own record
        // to read or write.
        QCOMPARE(c.Intervalo, 30);
        QCOMPARE(QDir(aula() + QStringLiteral("cfg")).entryList(QDir::Files), QStringList{"server.cfg"});
        QCOMPARE(QDir(aula()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), antes);
        // The server's record must still carry the teacher's name. If SERVER had been accepted,
        // the computer's name would now be in its place.
        QCOMPARE(leer(Ruta_Config_Servidor(aula())).Nombre, QStringLiteral("profesor"));
    }

    void nombreOrdenador()
    {
        // The variable takes precedence over the system's name, and the spaces around it are
        // dropped.
        qputenv("QUIZARION_HOST", " aula-09 ");
        QCOMPARE(Nombre_Ordenador(), QStringLiteral("aula-09"));
        // The environment belongs to the whole process, so the variable is removed again. Without
        // it the name has to come from elsewhere and still not be empty, since an empty one would
        // leave the computer without a record.
        qunsetenv("QUIZARION_HOST");
        QVERIFY(!Nombre_Ordenador().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_ConfiguracionAula)
#include "tst_ConfiguracionAula.moc"
