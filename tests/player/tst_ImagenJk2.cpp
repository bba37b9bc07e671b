// The question's picture reaches the player as 1.jk2 / 2.jk2, an extension no image
// reader knows: the picture area reads it by its content.
#include "tests/comun/Avisos_Grabados.h"
#include "player/logica/Estado_Run.h"
#include "core/formatos/Multimedia.h"
#include "player/logica/Ordenes_Run.h"
#include "player/pantallas/Area_Multimedia.h"

#include <QTemporaryDir>
#include <QtTest>

// Saves a plain reddish picture under the jk2 name once per format row, hands that path to the
// media area and checks the size, colour and place of what Image1 then holds.
class tst_ImagenJk2 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void imagen_por_contenido_data()
    {
        QTest::addColumn<QByteArray>("formato");
        QTest::newRow("jpeg") << QByteArray("JPEG");
        QTest::newRow("png") << QByteArray("PNG");
    }
    void imagen_por_contenido()
    {
        QFETCH(QByteArray, formato);
        QTemporaryDir dir;
        QImage original(QSize(64, 32), QImage::Format_RGB32);
        original.fill(QColor(200, 30, 30));
        const QString ruta = dir.filePath(QStringLiteral("1.jk2"));
        // The format is given explicitly because save() would otherwise choose it from the suffix,
        // and jk2 matches no writer.
        QVERIFY(original.save(ruta, formato.constData()));

        Estado_Run e;
        Ordenes_Run ordenes(e);
        Avisos_Grabados avisos;
        Contexto_Pantalla c(e, ordenes, avisos);
        QWidget ventana;
        Area_Multimedia area(&ventana, c);
        area.iniciar(clase_multimedia::kImagen, ruta, QRect(10, 20, 128, 64), QPixmap());
        const QImage mostrada = area.Image1->pixmap().toImage();
        // The pixmap must keep the file's own 64 x 32 although the area is 128 x 64, so (32, 16)
        // below is its centre.
        QCOMPARE(mostrada.size(), QSize(64, 32));
        const QColor centro = mostrada.pixelColor(32, 16);
        // JPEG is lossy, so red may be 185 to 215 and green only has to stay under 50.
        QVERIFY2(qAbs(centro.red() - 200) < 16 && centro.green() < 50, qPrintable(centro.name()));
        QCOMPARE(area.Image1->geometry(), QRect(10, 20, 128, 64));
    }
};

QTEST_MAIN(tst_ImagenJk2)
#include "tst_ImagenJk2.moc"
