// Writing inside the classroom's shared folder, where students may plant links: a link
// at the file or at any folder between the root and the file is refused and named,
// and nothing outside the folder changes; the root itself may be a link.
#include "core/aula/Carpeta_Compartida.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// WriteOnly empties a file that already stands at the path, and the folder must exist already. A
// failed open or a short write gives false.
bool escribir(const QString& ruta, const QByteArray& datos)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size();
}

// An unreadable file and an empty one both give an empty array, so a comparison with non-empty
// text also proves that the file is there.
QByteArray leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The temporary folder is shared by all rows, so each test calls preparar() first to drop the
// links and files an earlier row left.
class tst_CarpetaCompartida : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString ruta(const QString& n) const { return dir.filePath(n); }

    // A fresh shared folder "aula" with wrk/ and cfg/ and a file outside, "fuera/x.wrk",
    // that a link may point at.
    void preparar()
    {
        QDir(ruta("aula")).removeRecursively();
        QDir(ruta("fuera")).removeRecursively();
        // cfg/sub is there for the row that puts a link at a folder in the middle of the path.
        QVERIFY(QDir().mkpath(ruta("aula/wrk")) && QDir().mkpath(ruta("aula/cfg/sub")) && QDir().mkpath(ruta("fuera/wrk")));
        QVERIFY(escribir(ruta("fuera/x.wrk"), "ajeno") && escribir(ruta("fuera/wrk/00012.wrk"), "ajeno"));
        QVERIFY(escribir(ruta("aula/wrk/00007.wrk"), "propio"));
    }
    // The count notices a file newly made in fuera/wrk through a link at "wrk". A new file
    // directly in "fuera" is not noticed here, so enlacesRechazados() looks for fuera/nuevo.wrk
    // itself.
    bool fueraIntacto() const
    {
        return leer(ruta("fuera/x.wrk")) == "ajeno" && leer(ruta("fuera/wrk/00012.wrk")) == "ajeno"
            && QDir(ruta("fuera/wrk")).entryList(QDir::Files).size() == 1;
    }

private Q_SLOTS:
    void enlacesRechazados_data()
    {
        QTest::addColumn<QString>("enlace");  // where the link stands, inside the shared folder
        QTest::addColumn<QString>("destino"); // what it points at
        QTest::addColumn<QString>("archivo"); // the file written
        QTest::addColumn<QString>("nombrado"); // the path the error names
        QTest::newRow("el archivo") << "wrk/00012.wrk" << "fuera/x.wrk" << "wrk/00012.wrk" << "wrk/00012.wrk";
        // The target does not exist: an ordinary open for writing would follow the link and create
        // it outside.
        QTest::newRow("el archivo, a nada") << "wrk/00012.wrk" << "fuera/nuevo.wrk" << "wrk/00012.wrk" << "wrk/00012.wrk";
        QTest::newRow("la carpeta") << "wrk" << "fuera/wrk" << "wrk/00012.wrk" << "wrk";
        // Through this link the path reaches the real fuera/wrk/00012.wrk, two levels below the
        // link; the error must name the link, not the file.
        QTest::newRow("una carpeta intermedia") << "cfg/sub" << "fuera" << "cfg/sub/wrk/00012.wrk" << "cfg/sub";
    }
    void enlacesRechazados()
    {
        QFETCH(QString, enlace);
        QFETCH(QString, destino);
        QFETCH(QString, archivo);
        QFETCH(QString, nombrado);
        preparar();
        const QString lugar = ruta("aula/" + enlace);
        // QFile::link() does not replace what exists, so the folder made by preparar() has to go
        // before the link can take its name.
        QDir(lugar).removeRecursively();
        QVERIFY(QFile::link(ruta(destino), lugar));
        for (const Apertura_Compartida modo : {Apertura_Compartida::Abrir_O_Crear, Apertura_Compartida::Crear_Nueva}) {
            QFile f;
            const Resultado r = Abrir_En_Carpeta_Compartida(ruta("aula"), ruta("aula/" + archivo), f, modo);
            QVERIFY(!r);
            QVERIFY(!f.isOpen());
            // The quotes are part of the check: 'wrk' does not match inside 'wrk/00012.wrk', so
            // naming the file instead of the linked folder fails.
            QVERIFY2(r.descripcion.contains("'" + nombrado + "'"), qPrintable(r.descripcion));
            QVERIFY2(r.descripcion.contains("enlace"), qPrintable(r.descripcion));
        }
        QVERIFY(fueraIntacto());
        QVERIFY(!QFile::exists(ruta("fuera/nuevo.wrk")));
    }

    void escribeDentro_data()
    {
        QTest::addColumn<bool>("raizEnlace");
        QTest::addColumn<bool>("relativa");
        QTest::newRow("ruta completa") << false << false;
        QTest::newRow("ruta relativa") << false << true;
        QTest::newRow("raíz que es un enlace") << true << false;
    }
    void escribeDentro()
    {
        QFETCH(bool, raizEnlace);
        QFETCH(bool, relativa);
        preparar();
        QString raiz = ruta("aula");
        if (raizEnlace) {
            QFile::remove(ruta("aula_enlace"));
            QVERIFY(QFile::link(raiz, ruta("aula_enlace")));
            // From here the full paths are built on the link's own name, so the root is reached
            // through the link.
            raiz = ruta("aula_enlace");
        }
        // An existing file is opened in place (its slots kept), a missing one made.
        for (const QString& n : {QStringLiteral("wrk/00007.wrk"), QStringLiteral("wrk/00008.wrk")}) {
            QFile f;
            const Resultado r = Abrir_En_Carpeta_Compartida(raiz, relativa ? n : raiz + '/' + n, f);
            QVERIFY2(r, qPrintable(r.descripcion));
            QVERIFY(f.isOpen() && f.isWritable() && f.isReadable());
            // Opening must not have emptied the file: 00007.wrk holds six bytes, the "+" goes in
            // at position 6 and gives "propio+". In the new 00008.wrk the end is position 0.
            QVERIFY(f.seek(f.size()));
            QCOMPARE(f.write("+"), 1);
        }
        QCOMPARE(leer(ruta("aula/wrk/00007.wrk")), QByteArray("propio+"));
        QCOMPARE(leer(ruta("aula/wrk/00008.wrk")), QByteArray("+"));
        // A new file only where nothing stands.
        QFile g;
        QCOMPARE(Abrir_En_Carpeta_Compartida(raiz, "wrk/00007.wrk", g, Apertura_Compartida::Crear_Nueva).ok(), false);
        QCOMPARE(leer(ruta("aula/wrk/00007.wrk")), QByteArray("propio+"));
        QVERIFY(fueraIntacto());
    }

    void otrosRechazos_data()
    {
        QTest::addColumn<QString>("archivo");
        QTest::addColumn<QString>("texto");
        // The path climbs out of "aula" to a file that exists, so the refusal cannot come from a
        // missing file.
        QTest::newRow("fuera por ..") << "wrk/../../fuera/x.wrk" << "fuera de la carpeta compartida";
        QTest::newRow("ruta absoluta ajena") << "@fuera/x.wrk" << "fuera de la carpeta compartida";
        QTest::newRow("una carpeta") << "wrk" << "no es un archivo normal";
        QTest::newRow("carpeta que falta") << "evn/0001.ele" << "no existe la carpeta 'evn'";
        QTest::newRow("un archivo donde va una carpeta") << "wrk/00007.wrk/x" << "no existe la carpeta 'wrk/00007.wrk'";
#ifdef Q_OS_UNIX
        QTest::newRow("una tubería") << "wrk/tubo" << "no es un archivo normal";
#endif
    }
    void otrosRechazos()
    {
        QFETCH(QString, archivo);
        QFETCH(QString, texto);
        preparar();
#ifdef Q_OS_UNIX
        // mkfifo() fails if the name is taken; preparar() has just rebuilt wrk/, so the pipe of
        // the previous row is gone.
        QVERIFY(::mkfifo(QFile::encodeName(ruta("aula/wrk/tubo")).constData(), 0600) == 0);
#endif
        // "@" marks a path to be made absolute under the temporary folder; the other rows stay
        // relative to the shared root.
        if (archivo.startsWith('@')) archivo = ruta(archivo.mid(1));
        QFile f;
        const Resultado r = Abrir_En_Carpeta_Compartida(ruta("aula"), archivo, f);
        QVERIFY(!r);
        QVERIFY2(r.descripcion.contains(texto), qPrintable(r.descripcion));
        QVERIFY(fueraIntacto());
        QCOMPARE(leer(ruta("aula/wrk/00007.wrk")), QByteArray("propio"));
    }

    void renombrar()
    {
        preparar();
        // A link at the destination name is replaced, never written through.
        QVERIFY(QFile::link(ruta("fuera/x.wrk"), ruta("aula/wrk/paquete.trk")));
        QVERIFY(escribir(ruta("aula/wrk/.nuevo"), "paquete"));
        // The source is given relative to the root and the destination in full: both forms have to
        // work in one call.
        QVERIFY(Renombrar_En_Carpeta_Compartida(ruta("aula"), "wrk/.nuevo", ruta("aula/wrk/paquete.trk")));
        QVERIFY(!QFileInfo(ruta("aula/wrk/paquete.trk")).isSymLink());
        QCOMPARE(leer(ruta("aula/wrk/paquete.trk")), QByteArray("paquete"));
        QVERIFY(fueraIntacto());
        // A link at the folder is refused.
        QDir(ruta("aula/wrk")).removeRecursively();
        QVERIFY(QFile::link(ruta("fuera/wrk"), ruta("aula/wrk")));
        // The source is placed outside, where the link leads, so a rename that followed the link
        // would find it and replace 00012.wrk.
        QVERIFY(escribir(ruta("fuera/wrk/.nuevo"), "x"));
        const Resultado r = Renombrar_En_Carpeta_Compartida(ruta("aula"), "wrk/.nuevo", "wrk/00012.wrk");
        QVERIFY(!r);
        QVERIFY(r.descripcion.contains("'wrk'"));
        QCOMPARE(leer(ruta("fuera/wrk/00012.wrk")), QByteArray("ajeno"));
    }
};

QTEST_GUILESS_MAIN(tst_CarpetaCompartida)
#include "tst_CarpetaCompartida.moc"
