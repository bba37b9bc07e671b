// `quizarion cd`: the folder it writes is the one the editor's window writes (the same
// routine with the same options), and a bad command line or a missing source is a
// clear error with a non-zero exit. A disc is rebuilt from its own works; without an
// installer package the disc is made without the installer, saying why; a folder that
// is no disc is refused, naming what would go.
#include "core/ajustes/ClavesAjustes.h"
#include "distribucion/Construir_CDROM.h"
#include "tests/comun/Fabrica_CDROM.h"
#include "tests/comun/Herramienta_En_Proceso.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace fabrica_cd;

namespace {
using herramienta_prueba::ejecutar;
using herramienta_prueba::Salida;
} // namespace

class tst_HerramientaCD : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString instalar;
    QStringList trabajos;

    QString ruta(const QString& n) const { return dir.filePath(n); }

private Q_SLOTS:
    void initTestCase()
    {
        instalar = ruta(QStringLiteral("instalar"));
        QVERIFY(fabrica_cd::instalar(instalar));
        for (int i = 1; i <= 3; ++i) {
            trabajos << ruta(QStringLiteral("t%1.trk").arg(i));
            QVERIFY(paquete(trabajos.last(), QStringLiteral("Tema %1").arg(i), quint8(i - 1)));
        }
    }

    void mismaCarpetaQueLaVentana_data()
    {
        QTest::addColumn<QStringList>("opciones");
        QTest::addColumn<bool>("autoejecucion");
        QTest::addColumn<bool>("icono");
        QTest::addColumn<bool>("instalador");
        QTest::newRow("todas") << QStringList() << true << true << true;
        QTest::newRow("ninguna") << QStringList{"--no-autorun", "--no-icon", "--no-installer"} << false << false << false;
        QTest::newRow("solo autoejecución") << QStringList{"--no-icon", "--no-installer"} << true << false << false;
    }
    void mismaCarpetaQueLaVentana()
    {
        QFETCH(QStringList, opciones);
        QFETCH(bool, autoejecucion);
        QFETCH(bool, icono);
        QFETCH(bool, instalador);
        QTemporaryDir t;
        const QString herramienta = t.filePath(QStringLiteral("herramienta"));
        const QString ventana = t.filePath(QStringLiteral("ventana"));
        const Salida s = ejecutar(QStringList{"cd", herramienta, "--id", "Mates3", "--title", "Matemáticas 3º",
                                              "--instalar", instalar}
                                  + opciones + trabajos);
        QVERIFY2(s.codigo == 0, qPrintable(s.err));
        QVERIFY(s.err.isEmpty());

        Entorno_CDROM e{instalar, t.filePath(QStringLiteral("Quizmak")), Reloj_Sistema(), {}, {}};
        QVERIFY(!Construir_CDROM(ventana, {"Mates3", "Matemáticas 3º", autoejecucion, icono, instalador, trabajos}, e));
        const auto a = arbol(herramienta), b = arbol(ventana);
        QCOMPARE(a.keys(), b.keys());
        QVERIFY(a.contains(QStringLiteral("trabajos/MATES3.wrk")));
        QVERIFY(sinFechas(a) == sinFechas(b));
    }

    // The works of a disc, reordered from the disc itself.
    void reconstruirDesdeElDisco()
    {
        QTemporaryDir t;
        const QString disco = t.filePath(QStringLiteral("disco2"));
        const QStringList base{"cd", disco, "--id", "Mates3", "--title", "Matemáticas 3º", "--instalar", instalar};
        QCOMPARE(ejecutar(base + trabajos.mid(0, 2)).codigo, 0);
        const QByteArray uno = leer(disco + QStringLiteral("/trabajos/001.trk"));
        const QByteArray dos = leer(disco + QStringLiteral("/trabajos/002.trk"));
        const Salida s = ejecutar(base + QStringList{disco + QStringLiteral("/trabajos/002.trk"), disco + QStringLiteral("/trabajos/001.trk")});
        QVERIFY2(s.codigo == 0, qPrintable(s.err));
        QCOMPARE(leer(disco + QStringLiteral("/trabajos/001.trk")), dos);
        QCOMPARE(leer(disco + QStringLiteral("/trabajos/002.trk")), uno);
    }

    // The installer: taken from --instalar-deb, the setting or the usual places; without
    // one the disc is made all the same and the tool says why.
    void instalador_data()
    {
        QTest::addColumn<QString>("deb");      // "opcion", "ajuste", "opcion que falta", "" none
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("mensaje");  // in stdout (success) or stderr
        QTest::addColumn<bool>("incluido");
        QTest::newRow("sin paquete") << "" << 0 << "Sin instalador de Quizpilot: No se encontró el paquete de instalación" << false;
        QTest::newRow("--instalar-deb") << "opcion" << 0 << "Carpeta para CD-ROM creada" << true;
        QTest::newRow("ajuste del editor") << "ajuste" << 0 << "Carpeta para CD-ROM creada" << true;
        QTest::newRow("--instalar-deb que falta") << "opcion que falta" << int(salida_herramienta::kError)
                                                  << "No se encontró el paquete de instalación indicado" << false;
    }
    void instalador()
    {
        QFETCH(QString, deb);
        QFETCH(int, codigo);
        QFETCH(QString, mensaje);
        QFETCH(bool, incluido);
        QTemporaryDir t;
        // The shipped files of an installed system: no package among them.
        const QString compartidos = t.filePath(QStringLiteral("share/instalar"));
        QVERIFY(fabrica_cd::instalar(compartidos));
        QVERIFY(QFile::remove(compartidos + QStringLiteral("/quizarion.deb")));
        const QString paquete = t.filePath(QStringLiteral("Descargas/quizarion_1_amd64.deb"));
        QVERIFY(escribir(paquete, "!<arch>\ndescargado\n"));
        const QString disco = t.filePath(QStringLiteral("disco"));
        QStringList args{"cd", disco, "--id", "A", "--title", "T", "--instalar", compartidos};
        if (deb == u"opcion") args << "--instalar-deb" << paquete;
        if (deb == u"opcion que falta") args << "--instalar-deb" << t.filePath(QStringLiteral("no.deb"));
        if (deb == u"ajuste") QVERIFY(ajustes::Paquete_Instalador.guardar(paquete));
        const Salida s = ejecutar(args + trabajos);
        ajustes::Paquete_Instalador.borrar();
        QCOMPARE(s.codigo, codigo);
        QVERIFY2((codigo == 0 ? s.out : s.err).contains(mensaje), qPrintable(s.out + s.err));
        QCOMPARE(leer(disco + QStringLiteral("/instalar/quizarion.deb")), incluido ? leer(paquete) : QByteArray());
        if (codigo == 0) QVERIFY(QFile::exists(disco + QStringLiteral("/trabajos/A.wrk")));
        else QVERIFY(!QFileInfo::exists(disco));
    }

    // A folder that is no disc (the home folder, say) is refused, its files named.
    void carpetaAjena()
    {
        QTemporaryDir t;
        QVERIFY(escribir(t.filePath(QStringLiteral("trabajos/informe.odt")), "mío"));
        const auto antes = arbol(t.path());
        const Salida s = ejecutar(QStringList{"cd", t.path(), "--id", "A", "--title", "T", "--instalar", instalar} + trabajos);
        QCOMPARE(s.codigo, salida_herramienta::kError);
        QVERIFY2(s.err.contains(QStringLiteral("no parece un disco de trabajos")) && s.err.contains(QStringLiteral("trabajos/informe.odt")),
                 qPrintable(s.err));
        QCOMPARE(s.err.count(u'\n'), 1);
        QVERIFY(arbol(t.path()) == antes);
    }

    void errores_data()
    {
        QTest::addColumn<QStringList>("argumentos"); // after "cd OUT"
        QTest::addColumn<QString>("mensaje");
        const QString t1 = ruta(QStringLiteral("t1.trk"));
        QTest::newRow("sin id") << QStringList{"--title", "T", t1} << "faltan --id y --title";
        QTest::newRow("id sin valor") << QStringList{"--title", "T", t1, "--id"} << "falta el valor de --id";
        QTest::newRow("sin trabajos") << QStringList{"--id", "A", "--title", "T"} << "no se ha dado ningún trabajo";
        QTest::newRow("opción desconocida") << QStringList{"--id", "A", "--title", "T", "--rapido", t1}
                                            << "opción desconocida: --rapido";
        QTest::newRow("id que sube") << QStringList{"--id", "../A", "--title", "T", t1} << "identificador no válido: '../A'";
        QTest::newRow("trabajo que falta") << QStringList{"--id", "A", "--title", "T", ruta(QStringLiteral("no.trk"))}
                                           << "No se encontró el archivo";
        QTest::newRow("sin instalador") << QStringList{"--id", "A", "--title", "T", "--instalar", ruta(QStringLiteral("nada")), t1}
                                        << "No se encontró el archivo '" + ruta(QStringLiteral("nada/iniciar")) + "'";
    }
    void errores()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, mensaje);
        QTemporaryDir t;
        if (!argumentos.contains(QStringLiteral("--instalar"))) argumentos = QStringList{"--instalar", instalar} + argumentos;
        const Salida s = ejecutar(QStringList{"cd", t.filePath(QStringLiteral("cd"))} + argumentos);
        QCOMPARE(s.codigo, salida_herramienta::kError);
        QVERIFY2(s.err.startsWith(QStringLiteral("quizarion: ")) && s.err.contains(mensaje), qPrintable(s.err));
        QCOMPARE(s.err.count(u'\n'), 1);
        QVERIFY(s.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_HerramientaCD)
#include "tst_HerramientaCD.moc"
