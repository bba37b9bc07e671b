// The CD/DVD builder without widgets: the folder written for a group (packages under
// neutral names, the list read back entry by entry, the description, autorun.inf byte
// for byte, autorun.sh that starts the launcher), the options and the autorun rule, the
// identifier's case and its refusal when it is no plain name, a rebuild that leaves
// nothing stale and never writes through a link, a rebuild from works on the disc
// itself, a failed build that leaves the disc as it was, a folder that is no disc
// emptied only when agreed; where the installer package is found; the group file saved
// and reopened, a damaged one, the 200 limit, removing and moving.
#include "core/formatos/Archivos_Texto.h"
#include "distribucion/Construir_CDROM.h"
#include "tests/comun/Fabrica_CDROM.h"
#include "distribucion/Grupo_CDROM.h"
#include "core/formatos/Registro_Texto.h"
#include "core/formatos/Registro_Trabajo.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace fabrica_cd;

namespace {
// Fixed time that Banco hands to the build as its clock. The dates written in the list can then be
// checked against a known value, which the real time would not allow.
constexpr double kAhora = 46000.5;

// Holds what one build needs inside its own temporary folder: the shipped files, three works, and
// the path of a disc the constructor does not create. A test makes its own Banco, so files it
// deletes or replaces do not reach another test.
struct Banco
{
    QTemporaryDir tmp;
    // programa keeps a trailing slash because the tests append paths to it directly, as in
    // programa + "wrk/00000.wrk". destino goes through en(), which adds the separator itself.
    QString instalar, programa, destino;
    QStringList trabajos;
    // Progress messages in the order the build sends them. It grows across builds on the same
    // Banco, so a test that builds twice must clear it before checking the second run.
    QStringList pasos;

    Banco()
    {
        instalar = tmp.filePath(QStringLiteral("instalar"));
        programa = tmp.filePath(QStringLiteral("Quizmak")) + u'/';
        destino = tmp.filePath(QStringLiteral("cd"));
        // The qualified name is needed: inside Banco, plain instalar means the QString member,
        // which hides the function of fabrica_cd. The result is kept for the test to check, since
        // a failed QVERIFY here would leave only this constructor.
        instalar_ok = fabrica_cd::instalar(instalar);
        // Title and mode of each work. The modes 0, 1 and 2 differ so that a mix-up between list
        // entries shows, and the ñ tests the text encoding on the way to the list and back.
        const QList<std::pair<QString, quint8>> datos{
            {QStringLiteral("Sumas"), 0}, {QStringLiteral("Restas con ñ"), 1}, {QStringLiteral("Curso de mapas"), 2}};
        for (int i = 0; i < datos.size(); ++i) {
            const QString r = tmp.filePath(QStringLiteral("fuente/t%1.trk").arg(i + 1));
            // The last three numbers also differ per work. For i = 1 they are 6, 10 and 120, which
            // tresTrabajos expects for n = 2 as questions 4 + n, difficulty 10 * (n - 1) and time
            // 60 * n.
            paquete(r, datos[i].first, datos[i].second, quint8(5 + i), quint8(10 * i), 60 * (i + 1));
            trabajos << r;
        }
    }
    // This initializer runs before the constructor body, although it is written below it, so the
    // value assigned there is kept.
    bool instalar_ok = false;

    Entorno_CDROM entorno()
    {
        // The paths are copied at the call, so a test may change programa or instalar first and
        // ask for a new environment. The progress function captures this, so the environment must
        // not be used after its Banco is gone.
        return {instalar, programa, [] { return kAhora; }, [this](const QString& s) { pasos << s; }, {}};
    }
    // The flags are, in order, autostart, icon and installer, all on by default. The blanks around
    // the title are deliberate: the description on the disc must hold it trimmed.
    Proyecto_CDROM proyecto(bool a = true, bool i = true, bool s = true)
    {
        return {QStringLiteral("Curso3b"), QStringLiteral("  Matemáticas  "), a, i, s, trabajos};
    }
    // Works from the current destino, so a test that moves the disc elsewhere must do it before
    // asking for paths.
    QString en(const QString& relativa) const { return QDir(destino).filePath(relativa); }
};

// Names only, one level deep, in QDir's default order by name without regard to case, which the
// expected lists follow. Hidden and System bring in dot files and broken links. A missing folder
// gives an empty list, just as an empty one does.
QStringList todos(const QString& carpeta) { return QDir(carpeta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System); }

// Every entry under `carpeta`, links as links, with the bytes of its files: what must
// not change when a build fails.
QMap<QString, QByteArray> estado(const QString& carpeta)
{
    // Keys are relative paths and the map sorts them, so two snapshots compare equal whatever
    // order the folder was listed in. The root itself has no entry: a missing folder and an empty
    // one give the same empty map.
    QMap<QString, QByteArray> m;
    const QDir raiz(carpeta);
    // A std::function because the lambda has to call itself for subfolders.
    std::function<void(const QString&)> recorrer = [&](const QString& c) {
        for (const QFileInfo& f : QDir(c).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
            const QString r = raiz.relativeFilePath(f.absoluteFilePath());
            // The link test must come before isDir(), which follows links: a link to a folder
            // would otherwise be walked as if its files were on the disc. The target is part of
            // the key, so a link that points elsewhere counts as a change.
            if (f.isSymLink()) m.insert(r + QStringLiteral(" -> ") + f.symLinkTarget(), {});
            else if (f.isDir()) {
                // The final slash records empty folders too, and keeps a folder "icono/" apart
                // from a file "icono" of the same name.
                m.insert(r + u'/', {});
                recorrer(f.absoluteFilePath());
            } else
                m.insert(r, leer(f.absoluteFilePath()));
        }
    };
    recorrer(carpeta);
    return m;
}
} // namespace

// Qt Test runs the private slots as tests, and a slot with the suffix _data supplies the rows for
// the one it is named after. State lives in locals of the test, so a test can be run alone or in
// another order.
class tst_Construir_CDROM : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Builds with every option on and compares the disc with its sources, down to the single
    // fields of the list.
    void tresTrabajos()
    {
        Banco b;
        QVERIFY(b.instalar_ok);
        // The result is empty when the build succeeds and holds the failure otherwise. This is why
        // success reads as !fallo here and in the other tests.
        const auto fallo = Construir_CDROM(b.destino, b.proyecto(), b.entorno());
        QVERIFY2(!fallo, qPrintable(fallo ? fallo->texto : QString()));

        // Works are named by their place, padded to three digits: for n = 2 the disc holds
        // 002.trk, with the bytes of the second source t2.trk.
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(leer(b.en(QStringLiteral("trabajos/%1.trk").arg(n, 3, 10, QChar(u'0')))), leer(b.trabajos[n - 1]));
        // The list is named by the identifier in upper case.
        QCOMPARE(todos(b.en(QStringLiteral("trabajos"))),
                 QStringList({"001.trk", "002.trk", "003.trk", "CURSO3B.wrk", "textos.dxt"}));
        const QByteArray lista = leer(b.en(QStringLiteral("trabajos/CURSO3B.wrk")));
        // The build also leaves the same list in the program's folder, byte for byte equal to the
        // one on the disc.
        QCOMPARE(lista, leer(b.programa + QStringLiteral("wrk/00000.wrk")));
        // The list has a fixed size of 200 records however many works there are, so record n can
        // be read at (n - 1) * kTamano.
        QCOMPARE(lista.size(), 200 * Registro_Trabajo::kTamano);
        const QStringList titulos{"Sumas", "Restas con ñ", "Curso de mapas"};
        for (int n = 1; n <= 3; ++n) {
            const auto t = Registro_Trabajo::Desde_Bytes(lista.mid((n - 1) * Registro_Trabajo::kTamano, Registro_Trabajo::kTamano));
            QCOMPARE(t.Marca, kMarca);
            QCOMPARE(t.Id_Trabajo, n);
            // Text fields come back with padding, so they are trimmed before comparing. The entry
            // names the file on the disc, 001.trk for n = 1, and not the path it was copied from.
            QCOMPARE(t.Archivo.trimmed(), QStringLiteral("%1.trk").arg(n, 3, 10, QChar(u'0')));
            QCOMPARE(t.Titulo.trimmed(), titulos[n - 1]);
            QCOMPARE(t.Estado, quint8(0));
            QCOMPARE(t.Modo_Test, quint8(n - 1));
            QCOMPARE(t.Num_Preguntas, quint8(4 + n));
            QCOMPARE(t.Dificultad, quint8(10 * (n - 1)));
            QCOMPARE(t.Tiempo, 60 * n);
            QCOMPARE(t.Fecha_Alta, kAhora);
            QCOMPARE(t.Fecha_Realizado, kAhora);
            QCOMPARE(t.Resultado, (std::array<quint8, 100>{}));
            QCOMPARE(t.Num_Errores + t.Puntuacion + t.Num_Marcadas, 0);
        }
        // The fourth record is the first unused one. Its marker of 0 is what separates it from the
        // three real entries.
        QCOMPARE(Registro_Trabajo::Desde_Bytes(lista.mid(3 * Registro_Trabajo::kTamano, Registro_Trabajo::kTamano)).Marca, 0);

        Archivos_Texto::Descripcion_CD d;
        QVERIFY(Archivos_Texto::Leer_Descripcion_CD(b.en(QStringLiteral("trabajos/textos.dxt")), d));
        QVERIFY(d.marca);
        // The title arrives without its outer blanks, while the identifier keeps its case here
        // even though the list's file name turns it into CURSO3B.
        QCOMPARE(d.titulo, QStringLiteral("Matemáticas"));
        QCOMPARE(d.identificador, QStringLiteral("Curso3b"));

        // The label keeps the identifier as typed.
        QCOMPARE(leer(b.en(QStringLiteral("autorun.inf"))),
                 QByteArray("[autorun]\r\nlabel=Curso3b\r\nicon=icono/icono.ico\r\nopen=iniciar\r\n"));
        QCOMPARE(leer(b.en(QStringLiteral("iniciar"))), leer(b.instalar + QStringLiteral("/iniciar")));
        // Equal bytes say nothing about permissions, so the executable bit is checked apart for
        // the files meant to be run.
        QVERIFY(QFileInfo(b.en(QStringLiteral("iniciar"))).isExecutable());
        QVERIFY(QFileInfo(b.en(QStringLiteral("instalar/instalar.sh"))).isExecutable());
        QCOMPARE(leer(b.en(QStringLiteral("instalar/quizarion.deb"))), leer(b.instalar + QStringLiteral("/quizarion.deb")));
        QCOMPARE(leer(b.en(QStringLiteral("icono/icono.ico"))), leer(b.instalar + QStringLiteral("/icono.ico")));
        // Pins both the text and the order of the progress messages: launcher, icon, installer and
        // then one message for each work.
        QCOMPARE(b.pasos, QStringList({"Creando carpeta de trabajo...", "Creando iniciador...", "copiando iniciar",
                                       "Creando icono...", "copiando ICONO", "Creando carpeta de instalar...",
                                       "copiando Instalador 1/2", "copiando Instalador 2/2", "copiando trabajo ... 1",
                                       "copiando trabajo ... 2", "copiando trabajo ... 3"}));
    }

    // The folders icono, instalar and trabajos appear in every row, empty when their option is
    // off. autorun.inf depends on the icon or the installer; autostart adds iniciar and
    // autorun.sh.
    void opciones_data()
    {
        QTest::addColumn<bool>("autoejecucion");
        QTest::addColumn<bool>("icono");
        QTest::addColumn<bool>("instalador");
        QTest::addColumn<QStringList>("raiz");
        QTest::addColumn<QByteArray>("autorun"); // empty: no autorun.inf
        QTest::newRow("ninguna") << false << false << false << QStringList{"icono", "instalar", "trabajos"} << QByteArray();
        // Autostart alone does not produce autorun.inf, so in this row the launcher has no open=
        // line pointing to it.
        QTest::newRow("solo autoejecución") << true << false << false
                                            << QStringList{"autorun.sh", "icono", "iniciar", "instalar", "trabajos"} << QByteArray();
        QTest::newRow("solo icono") << false << true << false
                                    << QStringList{"autorun.inf", "icono", "instalar", "trabajos"}
                                    << QByteArray("[autorun]\r\nlabel=Curso3b\r\nicon=icono/icono.ico\r\n");
        // With only the installer, autorun.inf exists but carries just the label: the icon and
        // open lines belong to the other two options.
        QTest::newRow("solo instalador") << false << false << true
                                         << QStringList{"autorun.inf", "icono", "instalar", "trabajos"}
                                         << QByteArray("[autorun]\r\nlabel=Curso3b\r\n");
        // Once the installer calls for autorun.inf, autostart contributes its open= line. The icon
        // line stays out because that option is off.
        QTest::newRow("autoejecución e instalador")
            << true << false << true << QStringList{"autorun.inf", "autorun.sh", "icono", "iniciar", "instalar", "trabajos"}
            << QByteArray("[autorun]\r\nlabel=Curso3b\r\nopen=iniciar\r\n");
    }
    void opciones()
    {
        QFETCH(bool, autoejecucion);
        QFETCH(bool, icono);
        QFETCH(bool, instalador);
        QFETCH(QStringList, raiz);
        QFETCH(QByteArray, autorun);
        Banco b;
        QVERIFY(!Construir_CDROM(b.destino, b.proyecto(autoejecucion, icono, instalador), b.entorno()));
        // The whole root is compared, so an extra file fails the row as much as a missing one.
        QCOMPARE(todos(b.destino), raiz);
        QCOMPARE(todos(b.en(QStringLiteral("icono"))), icono ? QStringList{"icono.ico"} : QStringList());
        QCOMPARE(todos(b.en(QStringLiteral("instalar"))),
                 instalador ? QStringList({"instalar.sh", "quizarion.deb"}) : QStringList());
        // In the rows without autorun.inf both sides are empty. That the file is absent, and not
        // merely empty, is shown by the listing of the root above.
        QCOMPARE(leer(b.en(QStringLiteral("autorun.inf"))), autorun);
    }

    // A rebuild empties the three folders (a link standing for one is replaced, its
    // target left alone) and only replaces files in the folder itself.
    void reconstruir()
    {
        Banco b;
        QVERIFY(!Construir_CDROM(b.destino, b.proyecto(), b.entorno()));
        const QString fuera = b.tmp.filePath(QStringLiteral("fuera"));
        QVERIFY(escribir(fuera + QStringLiteral("/ajeno.ico"), "ajeno"));
        // The folder has to go before the link can take its name, because QFile::link does not
        // replace an existing entry.
        QVERIFY(QDir(b.en(QStringLiteral("icono"))).removeRecursively());
        QVERIFY(QFile::link(fuera, b.en(QStringLiteral("icono"))));
        // A leftover that the new build does not write by itself: it disappears only if trabajos
        // is really emptied.
        QVERIFY(escribir(b.en(QStringLiteral("trabajos/viejo.wrk")), "viejo"));

        Proyecto_CDROM p = b.proyecto(false, false, false);
        // With a new identifier the list gets another name, so a CURSO3B.wrk left by the first
        // build would show up beside OTRO.wrk.
        p.identificador = QStringLiteral("otro");
        // The third work becomes the first and only one, so 001.trk must change its content and
        // 002.trk and 003.trk must vanish.
        p.trabajos = {b.trabajos[2]};
        QVERIFY(!Construir_CDROM(b.destino, p, b.entorno()));
        QCOMPARE(todos(b.en(QStringLiteral("trabajos"))), QStringList({"001.trk", "OTRO.wrk", "textos.dxt"}));
        QCOMPARE(leer(b.en(QStringLiteral("trabajos/001.trk"))), leer(b.trabajos[2]));
        QVERIFY(!QFileInfo(b.en(QStringLiteral("icono"))).isSymLink());
        // The icon option is off, so the real folder that replaced the link is empty, while
        // ajeno.ico is still in the link's target.
        QCOMPARE(todos(b.en(QStringLiteral("icono"))), QStringList());
        QCOMPARE(todos(fuera), QStringList{"ajeno.ico"});
        QCOMPARE(todos(b.en(QStringLiteral("instalar"))), QStringList());
        // Files directly in the folder stay from the first build.
        QVERIFY(QFile::exists(b.en(QStringLiteral("iniciar"))));
        // This build asked for neither icon nor installer and would not write autorun.inf. Finding
        // it shows that files in the root are not cleared.
        QVERIFY(QFile::exists(b.en(QStringLiteral("autorun.inf"))));
        const auto lista = leer(b.en(QStringLiteral("trabajos/OTRO.wrk")));
        // The second record must be blank again: the list is made anew, without entries of the
        // earlier three works.
        QCOMPARE(Registro_Trabajo::Desde_Bytes(lista.mid(Registro_Trabajo::kTamano, Registro_Trabajo::kTamano)).Marca, 0);
    }

    // Every source is checked before anything is touched: a missing one is named, no step
    // is taken and the disc built before stays as it was.
    void fuenteQueFalta_data()
    {
        QTest::addColumn<QString>("falta"); // a file of the instalar folder, or "trabajo"
        QTest::newRow("iniciar") << "iniciar";
        QTest::newRow("icono") << "icono.ico";
        QTest::newRow("instalador") << "instalar.sh";
        QTest::newRow("paquete del instalador") << "quizarion.deb";
        QTest::newRow("un trabajo") << "trabajo";
    }
    void fuenteQueFalta()
    {
        QFETCH(QString, falta);
        Banco b;
        // A complete disc is built first, so there is something to lose when the second build
        // fails.
        QVERIFY(!Construir_CDROM(b.destino, b.proyecto(), b.entorno()));
        const auto antes = estado(b.destino);
        // Drops the messages of the first build. The empty list expected below then speaks for the
        // second one only.
        b.pasos.clear();
        // For "trabajo" the second of three works is removed, so a check that stopped after the
        // first would miss it. Other values name a file in the instalar folder.
        const QString ruta = falta == u"trabajo" ? b.trabajos[1] : QDir(b.instalar).filePath(falta);
        QVERIFY(QFile::remove(ruta));
        const auto fallo = Construir_CDROM(b.destino, b.proyecto(), b.entorno());
        QVERIFY(fallo);
        // A missing source is an error, not a refusal by the user, so cancelado must stay false.
        QVERIFY(!fallo->cancelado);
        // The message shows the destination as an absolute path with a final slash, so the
        // expected text is put together the same way.
        const QString T = QDir(b.destino).absolutePath() + u'/';
        QCOMPARE(fallo->titulo, QStringLiteral("Error nº: 53"));
        QCOMPARE(fallo->texto, QStringLiteral("ERROR al crear carpeta para CD-ROM\n\nNo se encontró el archivo '%1'\n\nRuta: [%2]")
                                   .arg(ruta, T));
        QCOMPARE(b.pasos, QStringList());
        QCOMPARE(estado(b.destino), antes);
    }

    // The works of a disc rebuilt in another order, taken from the disc itself: each is
    // read before its place is emptied.
    void reconstruirDesdeElDisco()
    {
        Banco b;
        QVERIFY(!Construir_CDROM(b.destino, b.proyecto(), b.entorno()));
        // The bytes are taken before the rebuild, because afterwards both names hold the other
        // work's content.
        const QByteArray uno = leer(b.en(QStringLiteral("trabajos/001.trk")));
        const QByteArray dos = leer(b.en(QStringLiteral("trabajos/002.trk")));
        Proyecto_CDROM p = b.proyecto();
        // The two works trade places. Copying 002.trk straight over 001.trk would destroy the
        // source of the second work, so both must be read before either place is written.
        p.trabajos = {b.en(QStringLiteral("trabajos/002.trk")), b.en(QStringLiteral("trabajos/001.trk"))};
        const auto fallo = Construir_CDROM(b.destino, p, b.entorno());
        QVERIFY2(!fallo, qPrintable(fallo ? fallo->texto : QString()));
        QCOMPARE(leer(b.en(QStringLiteral("trabajos/001.trk"))), dos);
        QCOMPARE(leer(b.en(QStringLiteral("trabajos/002.trk"))), uno);
        QCOMPARE(todos(b.en(QStringLiteral("trabajos"))), QStringList({"001.trk", "002.trk", "CURSO3B.wrk", "textos.dxt"}));
        // The hidden folder of the build does not stay on the disc.
        QCOMPARE(todos(b.destino), QStringList({"autorun.inf", "autorun.sh", "icono", "iniciar", "instalar", "trabajos"}));
        const auto lista = leer(b.en(QStringLiteral("trabajos/CURSO3B.wrk")));
        // The list follows the new order as well: its first record now carries the title of what
        // used to be work 2.
        QCOMPARE(Registro_Trabajo::Desde_Bytes(lista.mid(0, Registro_Trabajo::kTamano)).Titulo.trimmed(), QStringLiteral("Restas con ñ"));
    }

    // A build that fails while moving the new disc into place puts back every file it had
    // moved, and a link that stood for a folder: here the place of the installer package
    // is taken by a folder, after the works and the icon were moved.
    void falloAlColocarDejaElDisco()
    {
        Banco b;
        Proyecto_CDROM p = b.proyecto();
        // The first disc has two works and the failing build has three. If a 003.trk stayed behind
        // after the failure, the comparison of snapshots would show it.
        p.trabajos = b.trabajos.mid(0, 2);
        QVERIFY(!Construir_CDROM(b.destino, p, b.entorno()));
        QVERIFY(QFile::remove(b.en(QStringLiteral("instalar/quizarion.deb"))));
        // The folder holds a file, so it is not empty and a package cannot simply take its name.
        QVERIFY(escribir(b.en(QStringLiteral("instalar/quizarion.deb/dentro")), "ocupado"));
        const QString fuera = b.tmp.filePath(QStringLiteral("fuera"));
        QVERIFY(escribir(fuera + QStringLiteral("/ajeno.ico"), "ajeno"));
        QVERIFY(QDir(b.en(QStringLiteral("icono"))).removeRecursively());
        QVERIFY(QFile::link(fuera, b.en(QStringLiteral("icono"))));
        // Taken after the folder and the link are in place, since that arranged state is what the
        // failed build has to restore.
        const auto antes = estado(b.destino);
        const auto fallo = Construir_CDROM(b.destino, b.proyecto(), b.entorno());
        QVERIFY(fallo);
        // The text confirms that the build got as far as moving files. A failure in the earlier
        // checks would leave the disc intact too, but would not exercise the return of moved
        // files.
        QVERIFY2(fallo->texto.contains(QStringLiteral("No se pudo mover")), qPrintable(fallo->texto));
        QCOMPARE(estado(b.destino), antes);
        QCOMPARE(todos(fuera), QStringList{"ajeno.ico"});
    }

    // A folder that does not look like a disc keeps its files unless the caller agrees
    // after seeing them; a disc (trabajos/ with textos.dxt, or with autorun.inf) is
    // rebuilt without asking.
    void carpetaQueNoEsDisco_data()
    {
        QTest::addColumn<QStringList>("hay");         // files made first ("x/" a folder, "x>" a link to elsewhere)
        QTest::addColumn<bool>("es_disco");
        QTest::addColumn<QStringList>("a_borrar");
        QTest::newRow("no existe") << QStringList() << false << QStringList();
        QTest::newRow("vacía") << QStringList{"./"} << false << QStringList();
        // Neither entry has a place on a disc, so nothing is to be deleted and no question is
        // needed.
        QTest::newRow("con otros archivos") << QStringList{"notas.txt", "fotos/a.jpg"} << false << QStringList();
        // A folder called trabajos is not enough to be a disc. What lies in the folders to be
        // emptied is listed, hidden files included, and notas.txt in the root is left out.
        QTest::newRow("carpeta personal") << QStringList{"trabajos/informe.odt", "instalar/.oculto", "notas.txt"} << false
                                          << QStringList{"trabajos/informe.odt", "instalar/.oculto"};
        // Files in the root count when the build would write the same names: here both would be
        // replaced.
        QTest::newRow("un iniciar ajeno") << QStringList{"iniciar", "autorun.sh"} << false << QStringList{"iniciar", "autorun.sh"};
        // The link itself is listed, by its name and without what its target holds, because only
        // the link would be replaced.
        QTest::newRow("enlace por icono") << QStringList{"icono>"} << false << QStringList{"icono"};
        // Expected order in a_borrar: the contents of the folders first, then the files in the
        // root.
        QTest::newRow("disco con autorun.inf") << QStringList{"autorun.inf", "trabajos/001.trk"} << true
                                               << QStringList{"trabajos/001.trk", "autorun.inf"};
        QTest::newRow("disco sin autorun.inf") << QStringList{"trabajos/textos.dxt", "trabajos/001.trk"} << true
                                               << QStringList{"trabajos/001.trk", "trabajos/textos.dxt"};
        // autorun.inf without a trabajos folder does not make a disc, so the file is treated as
        // somebody else's and is listed.
        QTest::newRow("autorun.inf sin trabajos") << QStringList{"autorun.inf"} << false << QStringList{"autorun.inf"};
    }
    void carpetaQueNoEsDisco()
    {
        QFETCH(QStringList, hay);
        QFETCH(bool, es_disco);
        QFETCH(QStringList, a_borrar);
        for (const int respuesta : {-1, 0, 1}) { // no question possible, No, Yes
            // A new Banco for each answer, since a build that goes ahead changes the folder the
            // next answer has to start from.
            Banco b;
            const QString fuera = b.tmp.filePath(QStringLiteral("fuera"));
            QVERIFY(QDir().mkpath(fuera));
            for (const QString& h : hay) {
                if (h.endsWith(u'/')) QVERIFY(QDir().mkpath(b.en(h)));
                else if (h.endsWith(u'>')) QVERIFY(QDir().mkpath(b.destino) && QFile::link(fuera, b.en(h.chopped(1))));
                else QVERIFY(escribir(b.en(h), "ajeno"));
            }
            // Called on its own before the build, with the same project, so that its answer can be
            // compared with the list the build asks about.
            const Destino_CDROM d = Revisar_Destino_CDROM(b.destino, b.proyecto());
            QCOMPARE(d.es_disco, es_disco);
            QCOMPARE(d.a_borrar, a_borrar);
            const auto antes = estado(b.destino);
            // Kept apart because the snapshot is an empty map both for a missing folder and for an
            // empty one. A refused build must not create the folder either.
            const bool existia = QFileInfo::exists(b.destino) || QFileInfo(b.destino).isSymLink();
            QStringList preguntado;
            Entorno_CDROM e = b.entorno();
            // For -1 the function is left unset, the case of a caller that has no way to ask.
            if (respuesta >= 0)
                e.confirmarBorrado = [&](const QStringList& l) {
                    preguntado = l;
                    return respuesta == 1;
                };
            const auto fallo = Construir_CDROM(b.destino, b.proyecto(), e);
            // A question is due only when something would be lost and the folder is not a disc. A
            // disc has a filled a_borrar too, but is rebuilt without asking.
            const bool pregunta = !es_disco && !a_borrar.isEmpty();
            // The question must show exactly the list found before. When none is due, or none can
            // be asked, preguntado stays empty.
            QCOMPARE(preguntado, respuesta >= 0 && pregunta ? a_borrar : QStringList());
            if (pregunta && respuesta != 1) {
                QVERIFY(fallo);
                // Only an answer of No counts as cancelled. Without a way to ask, the build also
                // stops, but as an ordinary failure.
                QCOMPARE(fallo->cancelado, respuesta == 0);
                QVERIFY2(fallo->texto.contains(QStringLiteral("no parece un disco de trabajos"))
                             && fallo->texto.contains(a_borrar.first()),
                         qPrintable(fallo->texto));
                QCOMPARE(estado(b.destino), antes);
                QCOMPARE(QFileInfo::exists(b.destino), existia);
                // No progress message may have been sent: the decision comes before the first
                // step.
                QVERIFY(b.pasos.isEmpty());
            } else {
                QVERIFY2(!fallo, qPrintable(fallo ? fallo->texto : QString()));
                QVERIFY(QFile::exists(b.en(QStringLiteral("trabajos/textos.dxt"))));
                // Files the build does not write stay.
                for (const QString& h : hay)
                    if (!h.endsWith(u'/') && !h.endsWith(u'>') && !a_borrar.contains(h))
                        QCOMPARE(leer(b.en(h)), QByteArray("ajeno"));
                // In the row with a link for icono the build writes an icon. The target folder
                // must stay empty, so the icon went into a real folder and not through the link.
                QCOMPARE(todos(fuera), QStringList());
            }
        }
    }

    // A build that fails in a folder it made removes that folder again; a file standing
    // where the folder should be is refused.
    void carpetaNuevaQueFalla()
    {
        Banco b;
        // The build list cannot be written (its folder is a file): the build fails after
        // the folder was made.
        QVERIFY(escribir(b.tmp.filePath(QStringLiteral("archivo")), "archivo"));
        // A path that passes through a file cannot be created, so writing the list in the
        // program's folder fails for any user, whatever the permissions.
        b.programa = b.tmp.filePath(QStringLiteral("archivo/Quizmak/"));
        const auto fallo = Construir_CDROM(b.destino, b.proyecto(), b.entorno());
        QVERIFY(fallo);
        QVERIFY2(fallo->texto.contains(QStringLiteral("relación de trabajos")), qPrintable(fallo->texto));
        // The last work had already been copied, so the folder existed with content when the build
        // failed and its removal below means something.
        QVERIFY(b.pasos.contains(QStringLiteral("copiando trabajo ... 3")));
        QVERIFY(!QFileInfo::exists(b.destino));

        QVERIFY(escribir(b.destino, "archivo"));
        // The program's folder is valid again, which leaves the file standing at destino as the
        // cause of the second failure.
        b.programa = b.tmp.filePath(QStringLiteral("Quizmak/"));
        const auto noCarpeta = Construir_CDROM(b.destino, b.proyecto(), b.entorno());
        QVERIFY(noCarpeta);
        QVERIFY2(noCarpeta->texto.contains(QStringLiteral("no es una carpeta")), qPrintable(noCarpeta->texto));
        QCOMPARE(leer(b.destino), QByteArray("archivo"));
    }

    // autorun.sh starts the launcher of its own disc, wherever it is called from and
    // whatever the disc's path holds.
    void autorunSh()
    {
        Banco b;
        // A path with blanks and a non-ASCII letter, which a script that does not quote its
        // variables would split. It is set before the build and before en() is used.
        b.destino = b.tmp.filePath(QStringLiteral("Mis discos/Curso 3º"));
        // A launcher that reports what it receives: its current folder, the number of arguments
        // and the first one.
        QVERIFY(escribir(b.instalar + QStringLiteral("/iniciar"), "#!/bin/sh\necho \"iniciar en $(pwd) con $#: $1\"\n"));
        QVERIFY(!Construir_CDROM(b.destino, b.proyecto(), b.entorno()));
        const QString sh = b.en(QStringLiteral("autorun.sh"));
        QCOMPARE(leer(sh), Contenido_Autorun_Sh());
        QVERIFY(QFileInfo(sh).isExecutable());
        QProcess p;
        // Started from outside the disc, so a script that looked for iniciar in the current folder
        // would not find it.
        p.setWorkingDirectory(b.tmp.path());
        p.start(sh, {QStringLiteral("uno")});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        // The launcher sees the caller's folder and the one argument, so autorun.sh changes
        // neither. canonicalPath() is used because the temporary folder may be reached through a
        // link.
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()),
                 QStringLiteral("iniciar en %1 con 1: uno\n").arg(QDir(b.tmp.path()).canonicalPath()));
    }

    // Where the installer package comes from: the one named, else quizarion.deb beside the
    // shipped files, else this version's package in apt's cache.
    void buscarInstalador_data()
    {
        QTest::addColumn<QStringList>("hay");  // files made: "instalar/…", "cache/…", "otro/…"
        QTest::addColumn<QString>("nombrado"); // relative to the temp folder
        QTest::addColumn<QString>("paquete");  // expected, relative; "" none
        QTest::addColumn<QString>("motivo");   // part of the reason when none
        // The version comes from the macro defined at build time, so the cache rows do not need
        // editing when it changes.
        const QString version = QStringLiteral(QUIZARION_VERSION);
        const QString deCache = QStringLiteral("cache/quizarion_%1_amd64.deb").arg(version);
        // Both places have a package. The one beside the shipped files wins over the cache.
        QTest::newRow("junto a los archivos") << QStringList{"instalar/instalar.sh", "instalar/quizarion.deb", deCache} << ""
                                              << "instalar/quizarion.deb" << "";
        // Two versions lie in the cache, and the one that matches this program must be picked.
        QTest::newRow("en la caché de apt") << QStringList{"instalar/instalar.sh", deCache, "cache/quizarion_0.1_amd64.deb"}
                                            << "" << deCache << "";
        // A package of another version is not accepted in place of the right one: the search
        // reports that there is none.
        QTest::newRow("en la caché, otra versión") << QStringList{"instalar/instalar.sh", "cache/quizarion_0.1_amd64.deb"} << ""
                                                   << "" << "No se encontró el paquete de instalación de Quizpilot (quizarion.deb)";
        QTest::newRow("ninguno (instalado)") << QStringList{"instalar/instalar.sh"} << "" << ""
                                             << "No se encontró el paquete de instalación de Quizpilot (quizarion.deb)";
        QTest::newRow("nombrado") << QStringList{"instalar/instalar.sh", "instalar/quizarion.deb", "otro/mio.deb"}
                                  << "otro/mio.deb" << "otro/mio.deb" << "";
        // A named package that is missing ends the search. The valid one beside the shipped files
        // is not used in its place.
        QTest::newRow("nombrado que falta") << QStringList{"instalar/instalar.sh", "instalar/quizarion.deb"} << "otro/mio.deb"
                                            << "" << "No se encontró el paquete de instalación indicado";
        QTest::newRow("nombrado que no es un paquete") << QStringList{"instalar/instalar.sh", "otro/notas.txt"} << "otro/notas.txt"
                                                       << "" << "no es un paquete de instalación (.deb)";
        // The package alone is not enough: without instalar.sh the result is "none", with a reason
        // that speaks of the script.
        QTest::newRow("sin guion") << QStringList{"instalar/quizarion.deb"} << "" << "" << "No se encontró el guion de instalación";
    }
    void buscarInstalador()
    {
        QFETCH(QStringList, hay);
        QFETCH(QString, nombrado);
        QFETCH(QString, paquete);
        QFETCH(QString, motivo);
        QTemporaryDir tmp;
        const QDir d(tmp.path());
        QVERIFY(d.mkpath(QStringLiteral("instalar")) && d.mkpath(QStringLiteral("cache")));
        // Files ending in .deb get the opening of a Debian package and the others plain text, so
        // the row with notas.txt offers a file that is no package by name or by content.
        for (const QString& h : hay)
            QVERIFY(escribir(d.filePath(h), h.endsWith(QStringLiteral(".deb")) ? "!<arch>\ndebian-binary\n" : "texto\n"));
        const Instalador_CDROM i = Buscar_Instalador_CDROM(d.filePath(QStringLiteral("instalar")),
                                                           nombrado.isEmpty() ? QString() : d.filePath(nombrado),
                                                           d.filePath(QStringLiteral("cache")));
        QCOMPARE(i.paquete, paquete.isEmpty() ? QString() : d.filePath(paquete));
        // The three results must agree: with a package, disponible() is true and the reason is
        // empty; without one, the path is empty and the reason says why.
        QCOMPARE(i.disponible(), !paquete.isEmpty());
        QVERIFY2(motivo.isEmpty() ? i.motivo.isEmpty() : i.motivo.contains(motivo), qPrintable(i.motivo));
    }

    // The build takes the package found, whatever its name, as instalar/quizarion.deb.
    void paqueteNombrado()
    {
        Banco b;
        const QString mio = b.tmp.filePath(QStringLiteral("otro/quizarion_9_amd64.deb"));
        QVERIFY(escribir(mio, "!<arch>\nmio\n"));
        // Without the shipped package, the copy can come only from the one named in the
        // environment. It also shows that the check of sources looks at the named file instead.
        QVERIFY(QFile::remove(b.instalar + QStringLiteral("/quizarion.deb")));
        Entorno_CDROM e = b.entorno();
        e.paquete = mio;
        QVERIFY(!Construir_CDROM(b.destino, b.proyecto(), e));
        QCOMPARE(leer(b.en(QStringLiteral("instalar/quizarion.deb"))), leer(mio));
    }

    // The identifier is trimmed and becomes the folder's name. One that is not a plain name, such
    // as "../x", gives way to the fixed name Disco, so the path stays inside the folder given.
    void destinoPredeterminado()
    {
        QCOMPARE(Destino_Predeterminado_CDROM(QStringLiteral("/home/ana/Documentos"), QStringLiteral(" Ciencias2 ")),
                 QStringLiteral("/home/ana/Documentos/Ciencias2"));
        QCOMPARE(Destino_Predeterminado_CDROM(QStringLiteral("/home/ana/Documentos"), QStringLiteral("../x")),
                 QStringLiteral("/home/ana/Documentos/Disco"));
    }

    void identificadorNoValido_data()
    {
        QTest::addColumn<QString>("identificador");
        QTest::newRow("sube") << "../fuera";
        QTest::newRow("barra") << "a/b";
        QTest::newRow("absoluto") << "/tmp/x";
        QTest::newRow("vacío") << "   ";
        // One character over the limit: 21 are refused, and the last check of the test accepts 20.
        QTest::newRow("largo") << QString(21, u'A');
    }
    void identificadorNoValido()
    {
        QFETCH(QString, identificador);
        Banco b;
        Proyecto_CDROM p = b.proyecto();
        p.identificador = identificador;
        const auto fallo = Construir_CDROM(b.destino, p, b.entorno());
        QVERIFY(fallo);
        QVERIFY(fallo->texto.startsWith(QStringLiteral("ERROR al crear carpeta para CD-ROM\n\nEl identificador")));
        QVERIFY(!QFileInfo::exists(b.destino));
        // For "../fuera" the list would be called FUERA.wrk in upper case. Looking for it beside
        // the disc confirms that nothing was written outside destino.
        QVERIFY(!QFileInfo::exists(b.tmp.filePath(QStringLiteral("FUERA.wrk"))));
        QVERIFY(Identificador_CDROM_Valido(QString(20, u'A')));
    }

    // Type shown for each mode, and the fallback when the package cannot be read: an empty title
    // and the type of mode 0. An unknown mode keeps its title but has no type.
    void filas_data()
    {
        QTest::addColumn<int>("modo"); // -1: no file, -2: a file shorter than a header
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("tipo");
        QTest::newRow("test") << 0 << "Sumas" << "Test";
        QTest::newRow("test y curso") << 1 << "Sumas" << "T/C";
        QTest::newRow("curso") << 2 << "Sumas" << "Curso";
        QTest::newRow("otro modo") << 3 << "Sumas" << "";
        QTest::newRow("sin archivo") << -1 << "" << "Test";
        QTest::newRow("corto") << -2 << "" << "Test";
    }
    void filas()
    {
        QFETCH(int, modo);
        QFETCH(QString, titulo);
        QFETCH(QString, tipo);
        QTemporaryDir tmp;
        const QString r = tmp.filePath(QStringLiteral("p.trk"));
        // Written only for real modes, so the row with -1 reads a path that does not exist. The
        // blanks around the title must be gone in the row.
        if (modo >= 0) QVERIFY(paquete(r, QStringLiteral("  Sumas "), quint8(modo)));
        if (modo == -2) QVERIFY(escribir(r, "corto"));
        const Fila_Grupo_CDROM f = Leer_Fila_CDROM(r);
        QCOMPARE(f.titulo, titulo);
        QCOMPARE(f.tipo, tipo);
    }

    void grupoGuardadoYAbierto()
    {
        QTemporaryDir tmp;
        Grupo_CDROM g;
        g.Nuevo(QStringLiteral("Mi CD"));
        g.titulo = QStringLiteral("Título del disco");
        g.poner_icono = false;
        QCOMPARE(g.Anadir({"/a/uno.trk", "/b/dos.trk", "/c/tres.trk"}), Grupo_CDROM::Anadido::Todos);
        // Selection counts from 1, so 3 is tres.trk. Moving it up swaps it with dos.trk, which
        // gives the order uno, tres, dos expected after reopening.
        g.seleccionado = 3;
        QVERIFY(g.Subir());
        // Moving a work marks the group as unsaved, and only a successful save sets the mark
        // again.
        QVERIFY(!g.guardado);
        const QString ruta = tmp.filePath(QStringLiteral("grupo.grk"));
        QVERIFY(g.Guardar(ruta));
        QVERIFY(g.guardado);

        Grupo_CDROM h;
        // Set to the opposite of what the file holds, so that finding true afterwards proves Abrir
        // loaded it and did not just leave the value alone.
        h.autoejecucion = false;
        QCOMPARE(h.Abrir(ruta), Grupo_CDROM::Abierto::Bien);
        QCOMPARE(h.trabajos, QStringList({"/a/uno.trk", "/c/tres.trk", "/b/dos.trk"}));
        QCOMPARE(h.identificador, QStringLiteral("Mi CD"));
        QCOMPARE(h.titulo, QStringLiteral("Título del disco"));
        QCOMPARE(std::tuple(h.autoejecucion, h.poner_icono, h.incluir_instalador), std::tuple(true, false, true));
        QVERIFY(h.guardado);
    }

    // A group file whose first slot lacks the marker changes only the identifier.
    void grupoDanado()
    {
        QTemporaryDir tmp;
        Registro_Texto r;
        r.Texto = QStringLiteral("Dañado");
        const QString ruta = tmp.filePath(QStringLiteral("grupo.grk"));
        // Thirteen text records: the first holds the identifier and the other twelve are zeros, so
        // the marker expected after it is not there.
        QVERIFY(escribir(ruta, r.A_Bytes() + QByteArray(Registro_Texto::kTamano * 12, '\0')));
        Grupo_CDROM g;
        // The group is given content that differs from a new one, so that a reset during the
        // failed opening would be noticed.
        g.Anadir({"/a/uno.trk"});
        g.titulo = QStringLiteral("Antes");
        g.poner_icono = false;
        QCOMPARE(g.Abrir(ruta), Grupo_CDROM::Abierto::Sin_Marca);
        QCOMPARE(g.identificador, QStringLiteral("Dañado"));
        QCOMPARE(g.trabajos, QStringList{"/a/uno.trk"});
        QCOMPARE(g.titulo, QStringLiteral("Antes"));
        QVERIFY(!g.poner_icono);
    }

    void limiteDeDoscientos()
    {
        Grupo_CDROM g;
        QStringList muchos;
        for (int i = 1; i <= 197; ++i) muchos << QStringLiteral("/t/%1.trk").arg(i);
        QCOMPARE(g.Anadir(muchos), Grupo_CDROM::Anadido::Todos);
        // 197 works leave three places. Of these five, 1 to 3 go in and 4 and 5 are dropped, so
        // the last is /n/3.trk and the result is Algunos.
        QCOMPARE(g.Anadir({"/n/1.trk", "/n/2.trk", "/n/3.trk", "/n/4.trk", "/n/5.trk"}), Grupo_CDROM::Anadido::Algunos);
        QCOMPARE(g.cuenta(), 200);
        QCOMPARE(g.trabajos.last(), QStringLiteral("/n/3.trk"));
        // With no place left nothing is added, and Lleno tells this apart from a partial addition.
        QCOMPARE(g.Anadir({"/n/6.trk"}), Grupo_CDROM::Anadido::Lleno);
        QCOMPARE(g.cuenta(), 200);
    }

    // Selections count from 1 and 0 means none. Removing keeps the position, so after taking out 2
    // of 3 the selection 2 points to "3"; only when the last goes does it drop by one. A move
    // takes the selection along with the work.
    void quitarYMover_data()
    {
        QTest::addColumn<QString>("orden"); // q = remove, s = up, b = down
        QTest::addColumn<int>("seleccion");
        QTest::addColumn<QStringList>("quedan");
        QTest::addColumn<int>("seleccion_final");
        QTest::newRow("quitar en medio") << "q" << 2 << QStringList{"1", "3"} << 2;
        QTest::newRow("quitar el último") << "q" << 3 << QStringList{"1", "2"} << 2;
        QTest::newRow("quitar sin selección") << "q" << 0 << QStringList{"1", "2", "3"} << 0;
        QTest::newRow("subir el primero") << "s" << 1 << QStringList{"1", "2", "3"} << 1;
        QTest::newRow("subir el último") << "s" << 3 << QStringList{"1", "3", "2"} << 2;
        QTest::newRow("bajar el último") << "b" << 3 << QStringList{"1", "2", "3"} << 3;
        QTest::newRow("bajar el primero") << "b" << 1 << QStringList{"2", "1", "3"} << 2;
    }
    void quitarYMover()
    {
        QFETCH(QString, orden);
        QFETCH(int, seleccion);
        QFETCH(QStringList, quedan);
        QFETCH(int, seleccion_final);
        Grupo_CDROM g;
        g.Anadir({"1", "2", "3"});
        // Marked as saved by hand, so that the check below sees just the effect of the one
        // operation.
        g.guardado = true;
        g.seleccionado = seleccion;
        const bool hecho = orden == u"q" ? g.Quitar() : orden == u"s" ? g.Subir() : g.Bajar();
        QCOMPARE(g.trabajos, quedan);
        QCOMPARE(g.seleccionado, seleccion_final);
        // An operation that changes nothing, such as moving up the first work, returns false and
        // must leave the group as saved. The next check ties that return value to a real change in
        // the list.
        QCOMPARE(g.guardado, !hecho);
        QCOMPARE(hecho, quedan != QStringList({"1", "2", "3"}));
    }

    // The test selects nothing itself: Anadir has to leave the new work selected, because Quitar
    // does nothing with a selection of 0. Once the list is empty the selection returns to 0.
    void quitarElUnico()
    {
        Grupo_CDROM g;
        g.Anadir({"1"});
        QVERIFY(!g.Quitar_Pregunta());
        QVERIFY(g.Quitar());
        QCOMPARE(g.cuenta(), 0);
        QCOMPARE(g.seleccionado, 0);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file below is included
// because a class with Q_OBJECT defined in a .cpp needs its generated code in the same unit.
QTEST_GUILESS_MAIN(tst_Construir_CDROM)
#include "tst_Construir_CDROM.moc"
