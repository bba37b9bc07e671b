// The carried default theme, sounds and icon: every item is there, decodes, has the
// format and size the theme expects, and the sounds are playable wave files.
#include "Tema_Predeterminado.h"

#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QtEndian>
#include <QtTest>

using namespace Tema_Predeterminado;

namespace {

bool esGif(const QByteArray& b) { return b.startsWith("GIF87a") || b.startsWith("GIF89a"); }
bool esJpeg(const QByteArray& b) { return b.startsWith("\xFF\xD8\xFF"); }

} // namespace

class tst_TemaPredeterminado : public QObject
{
    Q_OBJECT
private slots:
    void tabla()
    {
        const auto g = Graficos();
        QCOMPARE(int(g.size()), kGraficos);
        QSet<QString> titulos, archivos;
        for (int i = 0; i < kGraficos; ++i) {
            QCOMPARE(g[size_t(i)].k, i + 1);
            QCOMPARE(Grafico_K(i + 1), &g[size_t(i)]);
            QCOMPARE(g[size_t(i)].recurso, QString(QStringLiteral(":/tema/") + g[size_t(i)].archivo.toString()));
            QVERIFY(!g[size_t(i)].pista.isEmpty());
            titulos.insert(g[size_t(i)].titulo.toString());
            archivos.insert(g[size_t(i)].archivo.toString());
        }
        QCOMPARE(titulos.size(), kGraficos);
        QCOMPARE(archivos.size(), kGraficos);
        // Accented captions survive the source encoding.
        QCOMPARE(Grafico_K(20)->titulo, QString::fromUtf8("Imagen 'PANTALLA DE CONFIRMACI\xC3\x93N'"));
        QCOMPARE(Grafico_K(23)->titulo, QString::fromUtf8("HOJA EVALUACI\xC3\x93N"));
        QCOMPARE(Ranura(1), 100);
        QCOMPARE(Elemento(26), 126);
    }

    void fueraDeRango_data()
    {
        QTest::addColumn<int>("k");
        QTest::newRow("cero es la pagina de herramientas") << 0;
        QTest::newRow("negativo") << -1;
        QTest::newRow("tras el ultimo") << kGraficos + 1;
    }
    void fueraDeRango()
    {
        QFETCH(int, k);
        QVERIFY(Grafico_K(k) == nullptr);
        QVERIFY(Bytes(k).isEmpty());
        QVERIFY(!Tamano(k).isValid());
    }

    void grafico_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QSize>("tamano");
        QTest::addColumn<bool>("transparente"); // corner pixel see-through
        const QSize boton(140, 35), marca(50, 50), aviso(320, 240);
        const struct { int k; QSize s; bool t; } filas[] = {
            {1, marca, true},   {2, marca, true},   {3, boton, true},   {4, boton, true},
            {5, boton, true},   {6, boton, true},   {7, boton, true},   {8, boton, true},
            {9, boton, true},   {10, boton, true},  {11, boton, true},  {12, boton, true},
            {13, {160, 120}, true}, {14, {1024, 768}, false}, {15, {800, 600}, false},
            {16, marca, true},  {17, aviso, false}, {18, aviso, false}, {19, aviso, false},
            {20, aviso, false}, {21, {240, 240}, true}, {22, {240, 240}, true},
            {23, {800, 600}, false}, {24, boton, true}, {25, boton, true}, {26, boton, true},
        };
        for (const auto& f : filas)
            QTest::addRow("%d %s", f.k, qPrintable(Grafico_K(f.k)->archivo.toString())) << f.k << f.s << f.t;
    }
    void grafico()
    {
        QFETCH(int, k);
        QFETCH(QSize, tamano);
        QFETCH(bool, transparente);
        const Grafico* g = Grafico_K(k);
        QVERIFY(g);
        const QByteArray b = Bytes(k);
        QVERIFY(!b.isEmpty());
        // The real format is what the table says, whatever the file name suggests.
        QVERIFY(g->formato == Formato::Gif ? esGif(b) : esJpeg(b));
        const QImage img = QImage::fromData(b);
        QVERIFY(!img.isNull());
        QCOMPARE(img.size(), tamano);
        QCOMPARE(Tamano(k), tamano);
        if (transparente) {
            QVERIFY(img.hasAlphaChannel());
            QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
        }
        // Backgrounds hold no transparency at all: JPEG cannot, and the player paints them whole.
        if (g->formato == Formato::Jpeg) QVERIFY(!img.hasAlphaChannel());
    }

    void sonidos_data()
    {
        QTest::addColumn<int>("n");
        for (int n = 1; n <= kSonidos; ++n) QTest::addRow("%d.wav", n) << n;
    }
    void sonidos()
    {
        QFETCH(int, n);
        QCOMPARE(Archivo_Sonido(n), QString::number(n) + QStringLiteral(".wav"));
        const QByteArray b = Sonido(n);
        QVERIFY(b.size() > 44);
        QCOMPARE(b.left(4), QByteArray("RIFF"));
        QCOMPARE(b.mid(8, 4), QByteArray("WAVE"));
        QCOMPARE(qFromLittleEndian<quint32>(b.constData() + 4), quint32(b.size() - 8));
        // Walk the chunks: a PCM format chunk, then data that fits inside the file.
        int pos = 12;
        quint16 formato = 0, canales = 0, bits = 0;
        quint32 muestreo = 0, datos = 0;
        while (pos + 8 <= b.size()) {
            const QByteArray id = b.mid(pos, 4);
            const quint32 largo = qFromLittleEndian<quint32>(b.constData() + pos + 4);
            QVERIFY(quint64(pos) + 8 + largo <= quint64(b.size()));
            if (id == "fmt ") {
                QVERIFY(largo >= 16);
                formato = qFromLittleEndian<quint16>(b.constData() + pos + 8);
                canales = qFromLittleEndian<quint16>(b.constData() + pos + 10);
                muestreo = qFromLittleEndian<quint32>(b.constData() + pos + 12);
                bits = qFromLittleEndian<quint16>(b.constData() + pos + 22);
            } else if (id == "data") {
                datos = largo;
            }
            pos += 8 + int(largo) + int(largo & 1);
        }
        QCOMPARE(formato, quint16(1));
        QVERIFY(canales == 1 || canales == 2);
        QVERIFY(bits == 8 || bits == 16);
        QVERIFY(muestreo >= 8000 && muestreo <= 48000);
        // Short notices: between a fifth of a second and two seconds.
        const double segundos = double(datos) / (muestreo * canales * (bits / 8));
        QVERIFY2(segundos > 0.2 && segundos < 2.0, qPrintable(QString::number(segundos)));
    }

    void sonidoFueraDeRango()
    {
        QVERIFY(Archivo_Sonido(0).isEmpty());
        QVERIFY(Sonido(0).isEmpty());
        QVERIFY(Sonido(kSonidos + 1).isEmpty());
    }

    void icono()
    {
        const QByteArray b = Icono();
        QCOMPARE(b.left(4), QByteArray("\x00\x00\x01\x00", 4));
        QBuffer buf;
        buf.setData(b);
        QImageReader r(&buf, "ico");
        QVERIFY(r.imageCount() >= 4);
        QSet<int> lados;
        for (int i = 0; i < r.imageCount(); ++i) {
            QVERIFY(r.jumpToImage(i));
            const QImage img = r.read();
            QVERIFY2(!img.isNull(), qPrintable(r.errorString()));
            lados.insert(img.width());
        }
        for (int lado : {16, 32, 48}) QVERIFY(lados.contains(lado));
        for (QStringView png : {kRecursoIconoPng, kRecursoIconoReproductor}) {
            const QImage img(png.toString());
            QVERIFY(!img.isNull());
            QCOMPARE(img.width(), img.height());
        }
    }
};

QTEST_GUILESS_MAIN(tst_TemaPredeterminado)
#include "tst_TemaPredeterminado.moc"
