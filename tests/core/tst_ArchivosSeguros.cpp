// Making and removing files and folders where something may already stand: links are
// removed, never followed; a new file is never written through a link or over a file;
// a copy that fails leaves nothing and says whether the disk was full.
#include "core/rutinas/Archivos_Seguros.h"
#include "tests/comun/Dispositivo_Fallido.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

bool escribir(const QString& ruta, const QByteArray& datos)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size();
}

QByteArray leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class tst_ArchivosSeguros : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString ruta(const QString& n) const { return dir.filePath(n); }

    // A folder outside with two files, which nothing below may touch.
    void prepararAjena()
    {
        QDir(ruta("ajena")).removeRecursively();
        QVERIFY(QDir().mkpath(ruta("ajena/sub")));
        QVERIFY(escribir(ruta("ajena/a.txt"), "a") && escribir(ruta("ajena/sub/b.txt"), "b"));
    }
    bool ajenaIntacta() const { return leer(ruta("ajena/a.txt")) == "a" && leer(ruta("ajena/sub/b.txt")) == "b"; }

private Q_SLOTS:
    void quitarYCrearSinSeguir_data()
    {
        QTest::addColumn<QString>("sitio");
        QTest::newRow("enlace a una carpeta") << "enlace";
        QTest::newRow("carpeta con un enlace dentro") << "dentro";
        QTest::newRow("archivo") << "archivo";
        QTest::newRow("nada") << "nada";
    }
    void quitarYCrearSinSeguir()
    {
        QFETCH(QString, sitio);
        prepararAjena();
        // With a trailing separator, as callers name folders: it must not make the link followed.
        const QString lugar = ruta("lugar") + '/';
        QDir(ruta("lugar")).removeRecursively();
        QFile::remove(ruta("lugar"));
        if (sitio == "enlace") QVERIFY(QFile::link(ruta("ajena"), ruta("lugar")));
        if (sitio == "dentro") QVERIFY(QDir().mkdir(ruta("lugar")) && QFile::link(ruta("ajena"), ruta("lugar/dentro")));
        if (sitio == "archivo") QVERIFY(escribir(ruta("lugar"), "x"));

        QVERIFY(Crear_Carpeta_Vacia(lugar).ok());
        QVERIFY(ajenaIntacta());
        QVERIFY(Es_Carpeta_Propia(lugar));
        QVERIFY(QDir(lugar).isEmpty());
        QCOMPARE(int(QFileInfo(ruta("lugar")).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup)), 0);

        QVERIFY(Quitar_Sin_Seguir(lugar));
        QVERIFY(!QFileInfo::exists(ruta("lugar")));
        QVERIFY(ajenaIntacta());
    }

    void archivoNuevoNuncaPorEncima()
    {
        prepararAjena();
        QVERIFY(QFile::link(ruta("ajena/a.txt"), ruta("enlace.prk")));
        QVERIFY(QFile::link(ruta("no-existe"), ruta("roto.prk")));
        QVERIFY(escribir(ruta("viejo.prk"), "viejo"));
        for (const char* n : {"enlace.prk", "roto.prk", "viejo.prk"}) {
            QFile f;
            const Resultado r = Crear_Archivo_Nuevo(ruta(n), f);
            QVERIFY2(!r.ok(), n);
            QVERIFY(r.descripcion.contains(n));
        }
        QVERIFY(ajenaIntacta());
        QVERIFY(!QFileInfo::exists(ruta("no-existe")));
        QCOMPARE(leer(ruta("viejo.prk")), QByteArray("viejo"));

        QFile f;
        QVERIFY(Crear_Archivo_Nuevo(ruta("nuevo.prk"), f).ok());
        QVERIFY(f.write("n") == 1);
    }

    // A disk that fills up shows at the copy (the bytes still buffered included), as a
    // full disk of the destination, not as an error of the source.
    void discoLleno()
    {
#ifdef Q_OS_LINUX
        QBuffer origen;
        origen.setData(QByteArray(1000, 'p'));
        QVERIFY(origen.open(QIODevice::ReadOnly));
        QFile lleno(QStringLiteral("/dev/full"));
        if (!lleno.open(QIODevice::WriteOnly)) QSKIP("no /dev/full here");
        bool enDestino = false;
        const Resultado r = Copiar_A_Archivo(origen, 1, 1000, lleno, &enDestino);
        QVERIFY2(r.numero == errores::kDiscoLleno, qPrintable(r.descripcion));
        QVERIFY(enDestino);
#else
        QSKIP("needs /dev/full");
#endif
    }

    // A source that stops answering half-way: the new file goes again, the source is blamed.
    void origenQueFallaNoDejaNada()
    {
        Dispositivo_Fallido origen(100000, QByteArray(300000, 'q'));
        QVERIFY(origen.open(QIODevice::ReadOnly));
        bool enDestino = true;
        const Resultado r = Copiar_A_Archivo_Nuevo(origen, 1, 300000, ruta("medio.avi"), &enDestino);
        QVERIFY(!r.ok());
        QVERIFY(!enDestino);
        QVERIFY(!QFileInfo::exists(ruta("medio.avi")));

        bool enNueva = false;
        const Resultado sinCarpeta = Copiar_A_Archivo_Nuevo(origen, 1, 10, ruta("no-hay/medio.avi"), &enNueva);
        QVERIFY(!sinCarpeta.ok());
        QVERIFY(enNueva);
    }
};

QTEST_GUILESS_MAIN(tst_ArchivosSeguros)
#include "tst_ArchivosSeguros.moc"
