// The image importer without its window: the scaling table, every accepted format
// becoming a house "jk2" picture whose tags read back, a WMF made here converted for
// real, what is only shown, broken and absurd files, and a picture pasted from the
// clipboard.
#include "tests/comun/Avisos_Grabados.h"
#include "editor/logica/Importar_Imagen.h"
#include "editor/logica/Svg_Seguro.h"
#include "tests/comun/Wmf_De_Prueba.h"

#include <QBuffer>
#include <QClipboard>
#include <QDataStream>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImageReader>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

namespace {

// RGB32 has no alpha channel, so these pictures are opaque. One flat colour lets a test read a
// single pixel after scaling and JPEG encoding and still know what to expect.
QImage lleno(QSize s, QColor color)
{
    QImage i(s, QImage::Format_RGB32);
    i.fill(color);
    return i;
}

// JPEG is lossy, so colours are compared channel by channel with a strict limit of 24, not for
// equality. Against QColor(20, 160, 40), a red of 43 passes and 44 fails. Alpha is ignored.
bool parecido(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 && qAbs(a.blue() - b.blue()) < 24;
}

// A small metafile drawing a red filled rectangle over its whole 200 x 100 frame:
// the placeable header, the standard header and six records.
QByteArray wmfRectanguloRojo()
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    // QDataStream writes big-endian by default, while every multi-byte field of a metafile is
    // little-endian.
    s.setByteOrder(QDataStream::LittleEndian);
    // The first two words are the placeable key; 200 and 100 are the right and bottom edges of the
    // frame, with 96 units to the inch.
    const quint16 placeable[10] = {0xCDD7, 0x9AC6, 0, 0, 0, 200, 100, 96, 0, 0};
    quint16 suma = 0;
    for (quint16 p : placeable) {
        s << p;
        // The header's checksum is the XOR of its ten words, here 0x57DD. Accumulating it while
        // writing keeps it right if the frame is changed.
        suma ^= p;
    }
    s << suma;
    // A record's length counts 16-bit words, itself included: two for the length, one for the
    // function and one for each parameter. The rectangle has four parameters, so its length is 7.
    const auto registro = [&](quint16 funcion, std::initializer_list<quint16> parametros) {
        s << quint32(3 + parametros.size()) << funcion;
        for (quint16 p : parametros) s << p;
    };
    // The sizes here must follow the records below: 9 words of header plus 5 + 5 + 7 + 4 + 7 + 3
    // makes 40, and the largest record has 7. The placeable header is not counted. Adding or
    // lengthening a record means updating both numbers; the 1 after the 40 is the object count,
    // for the single brush.
    s << quint16(1) << quint16(9) << quint16(0x0300) << quint32(40) << quint16(1) << quint32(7) << quint16(0);
    registro(0x020B, {0, 0});                  // window origin
    registro(0x020C, {100, 200});              // window extent (y, x)
    registro(0x02FC, {0, 0x00FF, 0x0000, 0}); // solid brush, red
    registro(0x012D, {0});                     // select it
    registro(0x041B, {100, 200, 0, 0});        // rectangle (bottom, right, top, left)
    registro(0x0000, {});                      // end
    return b;
}

// The encoder has to be named because a memory buffer has no file suffix from which Qt could
// choose one.
QByteArray bytesDe(const QImage& i, const char* formato)
{
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    i.save(&buf, formato);
    return b;
}

// Qt writes no GIF: one of a single colour, every two pixels after a clear code so
// that the codes stay three bits wide and need no compression.
QByteArray gifLleno(QSize t, QColor color)
{
    QByteArray b("GIF89a");
    // Append starts writing after the six signature bytes; plain WriteOnly would start at position
    // 0 and overwrite them.
    QDataStream s(&b, QIODevice::Append);
    s.setByteOrder(QDataStream::LittleEndian);
    // 0x81 announces a global colour table of four entries, so twelve bytes of colours must
    // follow.
    s << quint16(t.width()) << quint16(t.height()) << quint8(0x81) << quint8(0) << quint8(0);
    s << quint8(color.red()) << quint8(color.green()) << quint8(color.blue());
    // Index 0 holds the colour asked for; these nine zeros fill the other three table entries,
    // which no pixel uses.
    for (int i = 0; i < 9; ++i) s << quint8(0);
    s << quint8(0x2C) << quint16(0) << quint16(0) << quint16(t.width()) << quint16(t.height()) << quint8(0);
    // A minimum code size of 2 makes 4 the clear code and 5 the end code, and codes start at three
    // bits.
    s << quint8(2);
    QByteArray datos;
    quint32 acumulado = 0;
    int bits = 0;
    // Codes are packed from the lowest bit upwards and may straddle bytes. For 4, 0, 0 the nine
    // bits give the byte 0x04 and leave one bit waiting, so the next 4 is shifted by one. At most
    // seven bits are left over between calls.
    const auto codigo = [&](quint32 c) {
        acumulado |= c << bits;
        bits += 3;
        while (bits >= 8) {
            datos.append(char(acumulado & 0xFF));
            acumulado >>= 8;
            bits -= 8;
        }
    };
    // Each turn writes two pixels of index 0. After a clear, the first index adds no table entry
    // and the second adds number 6, still below the 8 at which codes would widen to four bits. The
    // pixel count should be even: 700 x 350 gives 122500 turns.
    for (qint64 i = 0; i < qint64(t.width()) * t.height(); i += 2) {
        codigo(4); // clear
        codigo(0);
        codigo(0);
    }
    codigo(5); // end
    // The last byte is padded with zero bits; without it the end code could be lost.
    if (bits) datos.append(char(acumulado & 0xFF));
    // GIF stores its data in blocks preceded by a one-byte length, so none may exceed 255 bytes.
    for (qsizetype i = 0; i < datos.size(); i += 255) {
        const QByteArray trozo = datos.mid(i, 255);
        s << quint8(trozo.size());
        s.writeRawData(trozo.constData(), int(trozo.size()));
    }
    // An empty block ends the image data, and 0x3B ends the file.
    s << quint8(0) << quint8(0x3B);
    return b;
}

// A BMP header claiming 100000 x 100000 pixels of 24 bits, without its pixels.
QByteArray bmpEnorme()
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s.writeRawData("BM", 2);
    // The pixel offset of 54 is 14 bytes of file header plus 40 of picture header. The declared
    // file size of 118 matches the bytes really present, so only the dimensions are absurd.
    s << quint32(54 + 64) << quint32(0) << quint32(54);
    // At three bytes a pixel these dimensions would need about 30 GB.
    s << quint32(40) << qint32(100000) << qint32(100000) << quint16(1) << quint16(24) << quint32(0)
      << quint32(0) << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
    b.append(64, '\0');
    return b;
}

// A PNG whose header chunk claims 100000 x 100000 pixels, with no image data.
QByteArray pngEnorme()
{
    // Starting from a really encoded 2 x 2 picture gives a well-formed PNG; only its width, height
    // and header checksum are overwritten, in place.
    QByteArray png = bytesDe(lleno({2, 2}, Qt::blue), "PNG");
    // IHDR's width and height follow the signature (8), length (4) and type (4).
    QDataStream s(&png, QIODevice::ReadWrite);
    s.device()->seek(16);
    // The stream keeps its default big-endian order, which is the one PNG uses.
    s << quint32(100000) << quint32(100000);
    // The chunk's CRC-32 over its type and data (12..28), so the header reads as valid.
    quint32 crc = 0xFFFFFFFF;
    // This covers 17 bytes, four of type and thirteen of data, and must run after the new
    // dimensions are written, since they are part of the sum.
    for (int i = 12; i < 29; ++i) {
        crc ^= quint8(png[i]);
        // The subtraction gives a mask of all ones when the low bit is set and zero otherwise, so
        // the polynomial is applied only for set bits.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
    }
    // The checksum sits right after the thirteen data bytes: 16 + 13 = 29. PNG stores the
    // complement of the running value.
    s.device()->seek(29);
    s << ~crc;
    return png;
}

} // namespace

// Most tests put a source path in e.multimedia for one screen, run an importer, and then check
// four things: the returned view, the question, the recorded messages and the files in the
// question's scratch folder. Screen 0 goes with media 0, kind 12, design element 6 and "1.jk2";
// screen 1 with media 1, kind 13, element 47 and "2.jk2".
class tst_ImportarImagen : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    // The importer is given these three objects and the tests read its results back from them, so
    // init() has to reset them between rows.
    Carpetas_Editor carpetas;
    Avisos_Grabados avisos;
    Edicion_Pregunta e;

    std::unique_ptr<Importador_Imagen> importador(int pantalla)
    {
        auto i = std::make_unique<Importador_Imagen>(e, carpetas, avisos, pantalla);
        // A fixed clock makes the Date tag predictable: 07/03/2026.
        i->reloj = [] { return fecha::aFecha(QDateTime(QDate(2026, 3, 7), QTime(10, 30))); };
        return i;
    }
    // Returns an empty path when the file cannot be written in full. The file is closed on return,
    // so the importer finds all its bytes on disk. Writing zero bytes counts as success, which the
    // empty-file row needs.
    QString escribir(const QString& nombre, const QByteArray& bytes)
    {
        const QString ruta = dir.filePath(nombre);
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return {};
        return ruta;
    }
    // The drawings the converter left in the copy's scratch folder.
    QStringList dibujos() const { return QDir(carpetas.tmp_pregunta()).entryList({QStringLiteral("*.svg")}, QDir::Files | QDir::Hidden); }
    // Searches the PATH; tests that need the real converter are skipped where it is not installed.
    static bool hayConversor() { return !QStandardPaths::findExecutable(QStringLiteral("wmf2svg")).isEmpty(); }
    // Joining title and text lets one comparison check the number of messages, their order and
    // their wording.
    QStringList textos() const
    {
        QStringList l;
        for (const auto& m : avisos.mostrados) l << m.titulo + QStringLiteral("|") + m.texto;
        return l;
    }

private Q_SLOTS:
    // Qt Test calls this before every test function and again before each data row.
    void init()
    {
        // The temporary directory is shared by the whole run, so each row gets its own random
        // program folder; otherwise a "1.jk2" left by one row could satisfy or spoil the next. The
        // final slash matters because the tests build paths by plain concatenation.
        carpetas.Programa = dir.filePath(QStringLiteral("prog%1/").arg(QRandomGenerator::global()->generate()));
        carpetas.Preparar();
        avisos = Avisos_Grabados();
        e.cargar(Registro_Pregunta::Nueva({}), {});
        // The surrounding spaces check that the Author tag is trimmed, and the accented letters
        // that they survive being stored in the picture.
        e.registro.Autor = QStringLiteral("  Ana Núñez  ");
        e.multimedia = {};
    }

    void escala_data()
    {
        QTest::addColumn<QSize>("original");
        QTest::addColumn<QSize>("importada");
        // A picture wider than high is brought down to a width of 640, any other to a height of
        // 480, and smaller ones are not enlarged.
        QTest::newRow("ancha") << QSize(1024, 768) << QSize(640, 480);
        QTest::newRow("alta") << QSize(600, 900) << QSize(320, 480);
        // For a wide picture only the width is bounded: 900 x 640 / 1000 gives 576, which is
        // accepted although it is over 480.
        QTest::newRow("ancha, alto sobre 480") << QSize(1000, 900) << QSize(640, 576);
        QTest::newRow("pequeña") << QSize(300, 200) << QSize(300, 200);
        QTest::newRow("justa") << QSize(640, 480) << QSize(640, 480);
        // A square counts as high, not wide, so its limit is 480 and not 640.
        QTest::newRow("cuadrada grande") << QSize(800, 800) << QSize(480, 480);
        QTest::newRow("cuadrada 481") << QSize(481, 481) << QSize(480, 480);
        QTest::newRow("cuadrada 480") << QSize(480, 480) << QSize(480, 480);
        QTest::newRow("media par") << QSize(1280, 2) << QSize(640, 1);
        // 3 x 640 / 5000 is 0.384, yet the height expected is 1: a side must not shrink to zero.
        QTest::newRow("tira") << QSize(5000, 3) << QSize(640, 1);
    }
    void escala()
    {
        QFETCH(QSize, original);
        QTEST(Medidas_Importadas(original), "importada");
    }

    // Each format becomes a JPEG behind the house extension, with its three tags and
    // nothing of the source's own text keys, at the scaled size, recorded in the question.
    void importa_formatos_data()
    {
        QTest::addColumn<QString>("formato");
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<QSize>("original");
        QTest::addColumn<QSize>("importada");
        // The rows alternate between the two screens and mix sizes that shrink with one that stays
        // as it is.
        QTest::newRow("jpg") << "jpg" << 0 << QSize(1024, 768) << QSize(640, 480);
        QTest::newRow("png") << "png" << 1 << QSize(600, 900) << QSize(320, 480);
        QTest::newRow("tif") << "tif" << 0 << QSize(300, 200) << QSize(300, 200);
        QTest::newRow("bmp") << "bmp" << 1 << QSize(1000, 900) << QSize(640, 576);
    }
    void importa_formatos()
    {
        QFETCH(QString, formato);
        QFETCH(int, pantalla);
        QFETCH(QSize, original);
        QFETCH(QSize, importada);
        QImage fuente = lleno(original, QColor(20, 160, 40));
        // A text key of the source's own, to prove below that it is not carried over into the
        // imported picture.
        fuente.setText(QStringLiteral("Comment"), QStringLiteral("ajeno"));
        const QString ruta = escribir("foto." + formato, bytesDe(fuente, formato.toUtf8().constData()));
        QVERIFY(!ruta.isEmpty());
        e.multimedia[size_t(pantalla)] = ruta;
        auto imp = importador(pantalla);

        const auto vista = imp->Iniciar();
        QVERIFY2(avisos.mostrados.isEmpty(), qPrintable(textos().join('\n')));
        QVERIFY(!vista.cerrar);
        const QString destino = carpetas.tmp_pregunta() + (pantalla == 0 ? "1.jk2" : "2.jk2");
        QCOMPARE(e.multimedia[size_t(pantalla)], destino);
        QCOMPARE(e.multimedia[size_t(1 - pantalla)], QString());
        QCOMPARE(e.registro.Parte_Tipo[size_t(12 + pantalla)], QStringLiteral("jk2"));
        // 13 - pantalla is the other screen's kind (13 for screen 0, 12 for screen 1), which must
        // stay empty.
        QCOMPARE(e.registro.Parte_Tipo[size_t(13 - pantalla)], QString());
        const size_t el = pantalla == 0 ? 6 : 47;
        QCOMPARE(QSize(e.registro.Diseno_Ancho[el], e.registro.Diseno_Alto[el]), importada);
        QCOMPARE(vista.imagen.size(), importada);
        // The size shown is that of the jk2 file on disk, not of the source, so the view's text
        // depends on the file having been written.
        QCOMPARE(vista.medidas, QStringLiteral("Medidas:  %1 X  %2  Tamaño:  %3 bytes.")
                                    .arg(importada.width())
                                    .arg(importada.height())
                                    .arg(QFileInfo(destino).size()));

        QImageReader lector(destino);
        // Qt knows no "jk2" suffix, so the format has to be recognised from the content.
        lector.setDecideFormatFromContent(true);
        QCOMPARE(lector.format(), QByteArray("jpeg"));
        QCOMPARE(lector.size(), importada);
        QStringList claves = lector.textKeys();
        // Sorting removes any dependence on the order of the keys; comparing the whole list also
        // proves that "Comment" is gone.
        claves.sort();
        QCOMPARE(claves, (QStringList{"Author", "Creator", "Date"}));
        QCOMPARE(lector.text("Author"), QStringLiteral("Ana Núñez"));
        QCOMPARE(lector.text("Date"), QStringLiteral("07/03/2026"));
        QCOMPARE(lector.text("Creator"), QStringLiteral("Importador IMAGIRO"));
        const QImage leida = lector.read();
        QVERIFY(parecido(leida.pixelColor(importada.width() / 2, importada.height() / 2), QColor(20, 160, 40)));
    }

    // A transparent PNG does not come out black.
    void transparencia_sobre_blanco()
    {
        QImage fuente(QSize(40, 40), QImage::Format_ARGB32);
        // Qt::transparent is black with zero alpha. JPEG stores no alpha, so simply dropping it
        // would give a black picture.
        fuente.fill(Qt::transparent);
        e.multimedia[0] = escribir("clara.png", bytesDe(fuente, "PNG"));
        const auto vista = importador(0)->Iniciar();
        QVERIFY(parecido(QImage(carpetas.tmp_pregunta() + "1.jk2").pixelColor(20, 20), Qt::white));
        QVERIFY(!vista.imagen.isNull());
    }

    void wmf_convertido()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("wmf2svg")).isEmpty())
            QSKIP("wmf2svg is not installed (scripts/install-deps installs libwmf-bin)");
        e.multimedia[1] = escribir("dibujo.wmf", wmfRectanguloRojo());
        const auto vista = importador(1)->Iniciar();
        QVERIFY2(avisos.mostrados.isEmpty(), qPrintable(textos().join('\n')));
        // The format is named because the file's suffix does not tell it.
        const QImage leida(carpetas.tmp_pregunta() + "2.jk2", "JPEG");
        QVERIFY(!leida.isNull());
        QCOMPARE(leida.size(), vista.imagen.size());
        QCOMPARE(QSize(e.registro.Diseno_Ancho[47], e.registro.Diseno_Alto[47]), leida.size());
        // The frame is twice as wide as high and the fill covers it.
        QVERIFY2(qAbs(double(leida.width()) / leida.height() - 2.0) < 0.05,
                 qPrintable(QStringLiteral("%1x%2").arg(leida.width()).arg(leida.height())));
        // Three points along the diagonal show that the red fill reaches across the frame and not
        // just its centre.
        for (QPoint p : {QPoint(leida.width() / 2, leida.height() / 2), QPoint(leida.width() / 4, leida.height() / 4),
                         QPoint(leida.width() * 3 / 4, leida.height() * 3 / 4)})
            QVERIFY2(parecido(leida.pixelColor(p), Qt::red), qPrintable(leida.pixelColor(p).name()));
    }

    // A WMF's text passes into the drawing unescaped: an image element naming a local
    // file must draw nothing of that file, and the import still succeeds.
    void wmf_no_trae_archivos_locales()
    {
        if (!hayConversor()) QSKIP("wmf2svg is not installed (scripts/install-deps installs libwmf-bin)");
        // The short name helps to keep the whole text record below the 128 bytes checked further
        // down.
        const QString secreto = dir.filePath(QStringLiteral("s.png"));
        // A plain red picture makes any leak easy to see: at 9999 x 9999 it would paint large
        // areas red.
        QVERIFY(lleno({400, 400}, Qt::red).save(secreto, "PNG"));
        wmf_prueba::Metarchivo m;
        // Short: the converter keeps a text record of up to 128 bytes whole.
        const QByteArray trampa = "</text><image xlink:href=\"" + secreto.toUtf8() + "\" width=\"9999\" height=\"9999\"/><text>";
        // If a long temporary path pushed the record to the limit, the converter might not keep
        // the element whole, and the test would pass without having tried anything.
        QVERIFY(trampa.size() < 128);
        m.texto(trampa, 10, 50);
        e.multimedia[0] = escribir("trampa.wmf", m.bytes());
        const auto vista = importador(0)->Iniciar();
        QVERIFY2(avisos.mostrados.isEmpty(), qPrintable(textos().join('\n')));
        const QImage leida(carpetas.tmp_pregunta() + "1.jk2", "JPEG");
        QVERIFY(!leida.isNull());
        // A grid of one pixel in every seven each way is enough to find a picture stretched that
        // large, and far cheaper than reading every pixel.
        for (int y = 0; y < leida.height(); y += 7)
            for (int x = 0; x < leida.width(); x += 7)
                QVERIFY2(!parecido(leida.pixelColor(x, y), Qt::red), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        QCOMPARE(dibujos(), QStringList());
    }

    // The drawing is rewritten before it is rendered: what links outside goes, the rest stays.
    void svg_seguro_data()
    {
        QTest::addColumn<QByteArray>("svg");
        QTest::addColumn<int>("estado");
        QTest::addColumn<QStringList>("quedan");
        QTest::addColumn<QStringList>("no_quedan");
        // This prologue names an external DTD, and rows built on it still expect Bien: a document
        // type alone is no reason to refuse a drawing.
        const QByteArray inicio = "<?xml version=\"1.0\"?>\n<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 20001102//EN\" "
                                  "\"http://www.w3.org/TR/2000/CR-SVG-20001102/DTD/svg-20001102.dtd\">\n"
                                  "<svg width=\"10\" height=\"10\"><rect id=\"r\" width=\"5\" height=\"5\"/>";
        QTest::newRow("imagen local") << inicio + "<image xlink:href=\"/etc/x.png\" width=\"9\"/></svg>" << int(Svg_Limpio::Bien)
                                      << QStringList{"<rect"} << QStringList{"image", "/etc/x.png"};
        // The leading space and the capitals check that the link is recognised however it is
        // written. The image's child goes with it, while the group around it stays.
        QTest::newRow("imagen file:") << inicio + "<g><image href=\" FILE:///etc/x.png\"><title>t</title></image></g></svg>"
                                      << int(Svg_Limpio::Bien) << QStringList{"<g"} << QStringList{"image", "title"};
        // An embedded picture reaches nothing outside the drawing, so it is kept.
        QTest::newRow("imagen data:") << inicio + "<image xlink:href=\"data:image/png;base64,AAAA\"/></svg>" << int(Svg_Limpio::Bien)
                                      << QStringList{"<image", "data:image/png"} << QStringList{};
        // A link to a fragment of the same drawing stays; one that names another document goes,
        // even with the same fragment.
        QTest::newRow("use interno y externo") << inicio + "<use xlink:href=\"#r\"/><use xlink:href=\"otro.svg#r\"/></svg>"
                                               << int(Svg_Limpio::Bien) << QStringList{"\"#r\""} << QStringList{"otro.svg"};
        QTest::newRow("url externa") << inicio + "<rect fill=\"url(/etc/x.svg#p)\" stroke=\"url(#r)\"/></svg>"
                                     << int(Svg_Limpio::Bien) << QStringList{"url(#r)"} << QStringList{"/etc/x.svg"};
        // The style element itself remains, but its import rule must not.
        QTest::newRow("hoja de estilo") << inicio + "<style>@import url(/etc/x.css);</style></svg>" << int(Svg_Limpio::Bien)
                                        << QStringList{"<style"} << QStringList{"@import", "x.css"};
        QTest::newRow("instrucción") << QByteArray("<?xml-stylesheet href=\"/etc/x.css\"?><svg width=\"1\" height=\"1\"/>")
                                     << int(Svg_Limpio::Bien) << QStringList{"<svg"} << QStringList{"x.css"};
        // Nested entities multiply: here b would expand to three times ten letters. Drawings that
        // declare and use entities are refused as unreadable, not expanded.
        QTest::newRow("entidades") << QByteArray("<!DOCTYPE svg [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;\">]>"
                                                 "<svg><text>&b;</text></svg>")
                                   << int(Svg_Limpio::Ilegible) << QStringList{} << QStringList{};
        QTest::newRow("entidad externa") << QByteArray("<!DOCTYPE svg [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><svg><text>&x;</text></svg>")
                                         << int(Svg_Limpio::Ilegible) << QStringList{} << QStringList{};
        QTest::newRow("entidad sin declarar") << inicio + "<text>&x;</text></svg>" << int(Svg_Limpio::Ilegible) << QStringList{}
                                              << QStringList{};
        // The drawing has 102 elements, the svg, the first rectangle and these 100, against the
        // limit of 50 passed by the test.
        QByteArray muchos = inicio;
        for (int i = 0; i < 100; ++i) muchos += "<rect width=\"1\" height=\"1\"/>";
        QTest::newRow("demasiados elementos") << muchos + "</svg>" << int(Svg_Limpio::Demasiados_Elementos) << QStringList{}
                                              << QStringList{};
    }
    void svg_seguro()
    {
        QFETCH(QByteArray, svg);
        QFETCH(int, estado);
        QFETCH(QStringList, quedan);
        QFETCH(QStringList, no_quedan);
        const Svg_Limpio l = Limpiar_Svg(svg, 50);
        QCOMPARE(int(l.estado), estado);
        const QString salida = QString::fromUtf8(l.svg);
        for (const QString& q : quedan) QVERIFY2(salida.contains(q), qPrintable(salida));
        // What must be gone is searched for in any case, so a change of capitals cannot hide it;
        // what must stay has to match exactly.
        for (const QString& q : no_quedan) QVERIFY2(!salida.contains(q, Qt::CaseInsensitive), qPrintable(salida));
    }

    // A drawing past its bounds (elements, or bytes while the converter writes it) is
    // refused with the importer's message, and nothing of it stays.
    void wmf_demasiado_complejo_data()
    {
        QTest::addColumn<int>("maxElementos");
        QTest::addColumn<qint64>("maxBytes");
        // Each row tightens one bound and leaves the other wide, so the refusal can be put down to
        // that bound: 200 elements for 400 rectangles, or 20000 bytes.
        QTest::newRow("elementos") << 200 << qint64(16 << 20);
        QTest::newRow("bytes") << 100000 << qint64(20000);
    }
    void wmf_demasiado_complejo()
    {
        if (!hayConversor()) QSKIP("wmf2svg is not installed (scripts/install-deps installs libwmf-bin)");
        QFETCH(int, maxElementos);
        QFETCH(qint64, maxBytes);
        wmf_prueba::Metarchivo m;
        m.rectangulos(400);
        e.multimedia[0] = escribir("complejo.wmf", m.bytes());
        auto imp = importador(0);
        // The bounds belong to this importer's converter and must be set before Iniciar() runs it.
        imp->conversor.maxElementos = maxElementos;
        imp->conversor.maxBytes = maxBytes;
        const auto vista = imp->Iniciar();
        QVERIFY(vista.cerrar);
        QCOMPARE(textos(), QStringList{"Error.|Error al importar la imagen.\nLa imagen WMF es demasiado compleja para importarla."});
        QCOMPARE(e.multimedia[0], QString());
        QVERIFY(!QFile::exists(carpetas.tmp_pregunta() + "1.jk2"));
        QCOMPARE(dibujos(), QStringList());
        // Within the default bounds the same picture imports.
        avisos = Avisos_Grabados();
        // The refusal emptied the screen's media, so the path is set again. The new importer has
        // the default bounds.
        e.multimedia[0] = dir.filePath(QStringLiteral("complejo.wmf"));
        QVERIFY(!importador(0)->Iniciar().cerrar);
        QVERIFY2(avisos.mostrados.isEmpty(), qPrintable(textos().join('\n')));
        QCOMPARE(dibujos(), QStringList());
    }

    // A converter that is cancelled or takes too long is stopped, and its drawing removed.
    void wmf_cancelado_o_lento_data()
    {
        QTest::addColumn<bool>("cancelado");
        QTest::newRow("cancelado") << true;
        QTest::newRow("tiempo agotado") << false;
    }
    void wmf_cancelado_o_lento()
    {
        QFETCH(bool, cancelado);
        wmf_prueba::Metarchivo m;
        e.multimedia[0] = escribir("lento.wmf", m.bytes());
        auto imp = importador(0);
        imp->conversor.programa = wmf_prueba::Conversor_Lento(dir.path());
        // When cancelling, the time limit of 60 seconds lies well past the 20 allowed below, so
        // only the cancellation can explain an early end. The other row lets 300 ms run out.
        imp->conversor.esperaMs = cancelado ? 60000 : 300;
        QElapsedTimer reloj;
        reloj.start();
        // Replaces the way the importer runs its long reading. The reading receives a flag to
        // watch, and here it runs on the test's thread while a second thread raises that flag.
        imp->ejecutar = [&](const Lectura_Larga& l) {
            // The author cancels once the converter has begun its drawing.
            std::atomic_bool si{false};
            std::thread marca([&] {
                // In the time-out row the flag is never raised.
                if (!cancelado) return;
                while (dibujos().isEmpty() && reloj.elapsed() < 20000) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                // Waiting for a drawing to appear first means the test also proves that a
                // half-written one is removed. The 20 second cap keeps the thread from waiting for
                // ever if none appears.
                si = true;
            });
            const Imagen_Importada r = l(si);
            // The thread uses the flag and the test's locals by reference, so it must finish
            // before they go out of scope; destroying a thread that was not joined would also end
            // the program.
            marca.join();
            return r;
        };
        const auto vista = imp->Iniciar();
        QVERIFY(reloj.elapsed() < 20000);
        QVERIFY(vista.cerrar);
        QCOMPARE(e.multimedia[0], QString());
        QCOMPARE(dibujos(), QStringList());
        // Cancelling is the author's own choice and shows no message; running out of time does.
        if (cancelado) QCOMPARE(textos(), QStringList());
        else QCOMPARE(textos(), QStringList{"Error.|La conversión de la imagen WMF tardó demasiado."});
    }

    void wmf_sin_conversor()
    {
        e.multimedia[0] = escribir("dibujo.wmf", wmfRectanguloRojo());
        auto imp = importador(0);
        // A path that does not exist makes this test independent of whether the real converter is
        // installed.
        imp->conversor.programa = dir.filePath(QStringLiteral("no-existe/wmf2svg"));
        const auto vista = imp->Iniciar();
        QVERIFY(vista.cerrar);
        QCOMPARE(avisos.mostrados.size(), 1);
        QVERIFY(avisos.mostrados[0].texto.contains(QStringLiteral("falta el programa")));
        QCOMPARE(e.multimedia[0], QString());
        QVERIFY(!QFile::exists(carpetas.tmp_pregunta() + "1.jk2"));
    }

    // "gif" and "jk2" are shown as they are: exactly as written for the question
    // screen, in any case for the explanation screen; anything else is imported.
    void mostrar_o_importar_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<bool>("mostrada");
        QTest::newRow("gif, pregunta") << "anim.gif" << 0 << true;
        // The only row that ends in an import: for the question screen "GIF" in capitals does not
        // count as "gif".
        QTest::newRow("GIF, pregunta") << "anim.GIF" << 0 << false;
        QTest::newRow("GIF, explicación") << "anim.GIF" << 1 << true;
        QTest::newRow("jk2, explicación") << "casa.JK2" << 1 << true;
    }
    void mostrar_o_importar()
    {
        QFETCH(QString, nombre);
        QFETCH(int, pantalla);
        QFETCH(bool, mostrada);
        // Only the jk2 name ends in '2', so it gets JPEG bytes and the others a real GIF. Both are
        // 700 x 350, larger than the import limits, so an unwanted scaling would show.
        const QString ruta = escribir(nombre, nombre.endsWith(u'2') ? bytesDe(lleno({700, 350}, Qt::yellow), "JPEG")
                                                                    : gifLleno({700, 350}, Qt::yellow));
        e.multimedia[size_t(pantalla)] = ruta;
        // The kind is recorded exactly as the suffix is written, capitals included, as the rows
        // about case require.
        e.registro.Parte_Tipo[size_t(12 + pantalla)] = nombre.right(3);
        const auto vista = importador(pantalla)->Iniciar();
        QVERIFY(avisos.mostrados.isEmpty());
        QVERIFY(!vista.cerrar);
        const size_t el = pantalla == 0 ? 6 : 47;
        const QSize registrada(e.registro.Diseno_Ancho[el], e.registro.Diseno_Alto[el]);
        if (mostrada) {
            QCOMPARE(e.multimedia[size_t(pantalla)], ruta);
            QCOMPARE(e.registro.Parte_Tipo[size_t(12 + pantalla)], nombre.right(3));
            QCOMPARE(registrada, QSize(700, 350));
            // Showing a picture must leave no copy in the scratch folder.
            QVERIFY(QDir(carpetas.tmp_pregunta()).entryList(QDir::Files).isEmpty());
            // Unlike the text for an imported picture, this one ends with the number, without
            // "bytes.".
            QCOMPARE(vista.medidas, QStringLiteral("Medidas:  700 X  350  Tamaño:  %1").arg(QFileInfo(ruta).size()));
        } else {
            QCOMPARE(e.multimedia[size_t(pantalla)], carpetas.tmp_pregunta() + "1.jk2");
            QCOMPARE(e.registro.Parte_Tipo[size_t(12 + pantalla)], QStringLiteral("jk2"));
            // 350 x 640 / 700 gives 320.
            QCOMPARE(registrada, QSize(640, 320));
        }
        QCOMPARE(vista.imagen.size(), registrada);
    }

    // A file that is no picture, or one claiming absurd dimensions (refused by its
    // header, never decoded), says so, clears the screen's media and closes.
    void archivo_rechazado_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("roto") << "roto.jpg" << QByteArray("esto no es una imagen") << "Error al importar la imagen.";
        QTest::newRow("vacío") << "vacio.bmp" << QByteArray() << "Error al importar la imagen.";
        // Qt's own BMP reader refuses such a header before reading pixels.
        QTest::newRow("bmp enorme") << "enorme.bmp" << bmpEnorme() << "Error al importar la imagen.";
        // The content is PNG although the name says jpg. The message quotes the dimensions, so the
        // header was read in spite of the suffix.
        QTest::newRow("png enorme") << "enorme.jpg" << pngEnorme()
                                    << "La imagen mide 100000 X 100000 píxeles: es demasiado grande para importarla.";
    }
    void archivo_rechazado()
    {
        QFETCH(QString, nombre);
        QFETCH(QByteArray, bytes);
        e.multimedia[0] = escribir(nombre, bytes);
        // A copy of the whole record, compared byte by byte at the end: a refused file may change
        // nothing in it, neither kind nor measures.
        const Registro_Pregunta antes = e.registro;
        const auto vista = importador(0)->Iniciar();
        QVERIFY(vista.cerrar);
        QVERIFY(vista.imagen.isNull());
        QCOMPARE(avisos.mostrados.size(), 1);
        QTEST(avisos.mostrados[0].texto, "mensaje");
        QCOMPARE(avisos.mostrados[0].titulo, QStringLiteral("Error."));
        QCOMPARE(e.multimedia[0], QString());
        QCOMPARE(e.registro.A_Bytes(), antes.A_Bytes());
        QVERIFY(!QFile::exists(carpetas.tmp_pregunta() + "1.jk2"));
    }

    // A picture that cannot be written leaves the name and kind set to the jk2 file.
    void escritura_fallida()
    {
        // A folder that already has the destination's name makes writing the picture fail, without
        // relying on file permissions.
        QVERIFY(QDir().mkpath(carpetas.tmp_pregunta() + "1.jk2"));
        e.multimedia[0] = escribir("foto.png", bytesDe(lleno({30, 20}, Qt::blue), "PNG"));
        const auto vista = importador(0)->Iniciar();
        QCOMPARE(textos(), QStringList{"Error.|Error al procesar la imagen."});
        // Unlike a file that cannot be read, a failed write does not close the window.
        QVERIFY(!vista.cerrar);
        QCOMPARE(e.multimedia[0], carpetas.tmp_pregunta() + "1.jk2");
        QCOMPARE(e.registro.Parte_Tipo[12], QStringLiteral("jk2"));
    }

    void pegar()
    {
        QClipboard* portapapeles = QGuiApplication::clipboard();
        portapapeles->setImage(lleno({800, 600}, Qt::magenta));
        auto imp = importador(1);
        // The picture is taken back from the clipboard, so the test covers that round trip as
        // well.
        const auto vista = imp->Pegar(portapapeles->image());
        QVERIFY2(avisos.mostrados.isEmpty(), qPrintable(textos().join('\n')));
        QCOMPARE(e.multimedia[1], carpetas.tmp_pregunta() + "2.jk2");
        QCOMPARE(e.registro.Parte_Tipo[13], QStringLiteral("jk2"));
        QCOMPARE(QImage(e.multimedia[1], "JPEG").size(), QSize(640, 480));
        QCOMPARE(vista.imagen.size(), QSize(640, 480));
        // Pasting also leaves a "zz.bmp" in the scratch folder, beside the imported picture.
        QVERIFY(QFile::exists(carpetas.tmp_pregunta() + "zz.bmp"));

        avisos.mostrados.clear();
        // A known value, to show that an empty clipboard leaves the current media alone, where a
        // failed Iniciar() would clear it.
        e.multimedia[1] = QStringLiteral("x.gif");
        const auto nada = imp->Pegar(QImage());
        QCOMPARE(textos(), QStringList{"ERROR|Problemas al abrir el portapapeles."});
        QVERIFY(!nada.cerrar);
        QCOMPARE(e.multimedia[1], QStringLiteral("x.gif"));
    }
};

// The clipboard and the image classes need the GUI application this macro creates. The moc file is
// included afterwards because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(tst_ImportarImagen)
#include "tst_ImportarImagen.moc"
