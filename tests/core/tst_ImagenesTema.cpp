// Theme pictures as the screens get them: decoded at most at the size they are shown
// at, and the carried default of the slot for a file that holds no decodable picture.
#include "tests/comun/Entradas_Hostiles.h"
#include "core/formatos/Imagenes_Tema.h"
#include "core/formatos/Tema_Predeterminado.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A picture with a different colour in each quarter, so a crop and a shrink differ.
QImage cuartos(int ancho, int alto)
{
    QImage im(ancho, alto, QImage::Format_RGB32);
    QPainter p(&im);
    const int x = ancho / 2, y = alto / 2;
    p.fillRect(0, 0, x, y, Qt::red);
    p.fillRect(x, 0, ancho - x, y, Qt::green);
    p.fillRect(0, y, x, alto - y, Qt::yellow);
    p.fillRect(x, y, ancho - x, alto - y, Qt::blue);
    return im;
}

QImage predeterminada(Imagen_Tema i) { return QImage::fromData(Tema_Predeterminado::Bytes(i)); }

} // namespace

class tst_ImagenesTema : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

    QString guardar(const QString& nombre, const QByteArray& bytes)
    {
        QFile f(dir.filePath(nombre));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write");
        return f.fileName();
    }
    QString guardar(const QString& nombre, const QImage& im, const char* formato)
    {
        if (!im.save(dir.filePath(nombre), formato)) qFatal("cannot save");
        return dir.filePath(nombre);
    }

private Q_SLOTS:
    // The size each picture is decoded at, and for the backgrounds, that what shows is
    // the picture's own top left corner.
    void tamanoMostrado_data()
    {
        QTest::addColumn<QSize>("tamano");
        QTest::addColumn<QByteArray>("formato");
        QTest::addColumn<int>("imagen");
        QTest::addColumn<QSize>("esperado");
        const auto fila = [](const char* n, QSize t, const char* f, Imagen_Tema i, QSize e) {
            QTest::newRow(n) << t << QByteArray(f) << int(i) << e;
        };
        fila("marca pequeña", {40, 30}, "PNG", Imagen_Tema::On, {40, 30});
        fila("marca de 2000 x 1500", {2000, 1500}, "PNG", Imagen_Tema::On, {800, 600});
        fila("aviso alto", {300, 3000}, "PNG", Imagen_Tema::Bien, {60, 600});
        fila("botón JPEG ancho", {4000, 400}, "JPEG", Imagen_Tema::Boton1c, {800, 80});
        fila("diálogo justo", {800, 600}, "PNG", Imagen_Tema::Confirmar, {800, 600});
        fila("fondo de 2000 x 1500", {2000, 1500}, "PNG", Imagen_Tema::Fondo, {800, 600});
        fila("hoja de resultados estrecha", {500, 2000}, "PNG", Imagen_Tema::Evalfondo, {500, 600});
        fila("fondo pequeño", {640, 480}, "PNG", Imagen_Tema::Fondo, {640, 480});
        fila("fondo de la ventana principal", {5120, 2000}, "JPEG", Imagen_Tema::Granfondo, {2560, 1000});
        fila("fondo de la ventana principal corriente", {1024, 768}, "JPEG", Imagen_Tema::Granfondo, {1024, 768});
    }
    void tamanoMostrado()
    {
        QFETCH(QSize, tamano);
        QFETCH(QByteArray, formato);
        QFETCH(int, imagen);
        QFETCH(QSize, esperado);
        const QImage original = cuartos(tamano.width(), tamano.height());
        // Saved under a name that says nothing of its format, as the player extracts it.
        const QString ruta = guardar(QStringLiteral("parte%1").arg(imagen), original, formato.constData());
        const QImage leida = Leer_Imagen_Tema(ruta, Imagen_Tema(imagen));
        QCOMPARE(leida.size(), esperado);
        const QImage completa(ruta, formato.constData());
        if (esperado == tamano) {
            QCOMPARE(leida.convertToFormat(QImage::Format_RGB32), completa.convertToFormat(QImage::Format_RGB32));
        } else if (imagen == int(Imagen_Tema::Fondo) || imagen == int(Imagen_Tema::Evalfondo)) {
            QCOMPARE(leida.convertToFormat(QImage::Format_RGB32),
                     completa.copy(QRect(QPoint(0, 0), esperado)).convertToFormat(QImage::Format_RGB32));
        } else {
            // Shrunk whole: the bottom right corner still shows the blue quarter.
            QCOMPARE(QColor(leida.pixel(esperado.width() - 2, esperado.height() - 2)).blue() > 200, true);
        }
    }

    // What no screen can show as the package has it gives way to the carried default
    // of the slot; a slot the package lacks stays empty.
    void sinImagenDecodificable_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("imagen");
        QTest::newRow("texto") << QByteArray("no es una imagen") << int(Imagen_Tema::On);
        QTest::newRow("vacío") << QByteArray() << int(Imagen_Tema::Boton3c);
        QTest::newRow("GIF cortado") << QByteArray("GIF89a\x10\x00\x10\x00", 10) << int(Imagen_Tema::Off);
        QTest::newRow("cabecera de 30000 x 30000 sin datos") << hostil::pngSinDatos(30000, 30000) << int(Imagen_Tema::Fondo);
        QTest::newRow("cabecera de 4000 x 4000 sin datos") << hostil::pngSinDatos(4000, 4000) << int(Imagen_Tema::Error);
    }
    void sinImagenDecodificable()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, imagen);
        const Imagen_Tema i = Imagen_Tema(imagen);
        const QImage leida = Leer_Imagen_Tema(guardar(QStringLiteral("rota%1").arg(imagen), bytes), i);
        QVERIFY(!leida.isNull());
        QCOMPARE(leida, predeterminada(i));
    }
    void sinParte()
    {
        QVERIFY(Leer_Imagen_Tema(QString(), Imagen_Tema::On).isNull());
        QVERIFY(Leer_Imagen_Tema(dir.filePath(QStringLiteral("no_existe")), Imagen_Tema::On).isNull());
        QVERIFY(Leer_Imagen_Tema(dir.path(), Imagen_Tema::On).isNull());
    }
};

QTEST_GUILESS_MAIN(tst_ImagenesTema)
#include "tst_ImagenesTema.moc"
