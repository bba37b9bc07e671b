// The theme table and the carried default theme, sounds and icon: every item is
// there, decodes, has the format and size the theme expects, fits the layouts a new
// work starts with, and the sounds are playable wave files.
#include "core/formatos/Cabecera_Test.h"
#include "core/formatos/Registro_Pregunta.h"
#include "core/formatos/Tema_Predeterminado.h"

#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QtEndian>
#include <QtTest>

using namespace Tema_Predeterminado;

namespace {

// Both helpers look at the first bytes, not at the name: a GIF opens with one of two six-letter
// signatures, a JPEG with FF D8 FF.
bool esGif(const QByteArray& b) { return b.startsWith("GIF87a") || b.startsWith("GIF89a"); }
bool esJpeg(const QByteArray& b) { return b.startsWith("\xFF\xD8\xFF"); }

// The picture count comes from the package's own constant, so a table that grows or shrinks
// without it fails in tabla.
constexpr int kGraficos = parte_paquete::kPicturasTema;

} // namespace

// The theme is reached by a number k that starts at 1, through Grafico_K, or by an Imagen_Tema
// whose integer value is that same k. The tests check the table first, then what Bytes and Tamano
// give for its entries, then the layouts, sounds and icon.
class tst_TemaPredeterminado : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tabla()
    {
        const auto g = Graficos_Tema();
        QCOMPARE(int(g.size()), kGraficos);
        QSet<QString> titulos, editor, player;
        for (int i = 0; i < kGraficos; ++i) {
            QCOMPARE(g[size_t(i)].k(), i + 1);
            // The addresses are compared, so Grafico_K must point into the very table that
            // Graficos_Tema gives and not to a copy.
            QCOMPARE(Grafico_K(i + 1), &g[size_t(i)]);
            // The resource path is built from the editor's file name, so renaming one without the
            // other breaks the lookup.
            QCOMPARE(g[size_t(i)].recurso, QString(QStringLiteral(":/tema/") + g[size_t(i)].archivo_editor.toString()));
            QVERIFY(!g[size_t(i)].pista.isEmpty());
            titulos.insert(g[size_t(i)].titulo.toString());
            editor.insert(g[size_t(i)].archivo_editor.toString());
            player.insert(g[size_t(i)].archivo_player.toString());
        }
        // A set drops duplicates, so a full count means that no two entries share a caption or a
        // file name. Two pictures with one name would overwrite each other when written to the
        // same folder.
        QCOMPARE(titulos.size(), kGraficos);
        QCOMPARE(editor.size(), kGraficos);
        QCOMPARE(player.size(), kGraficos); // the empty name of the continue button included
        // Accented captions survive the source encoding.
        QCOMPARE(Grafico_K(20)->titulo, QString::fromUtf8("Imagen 'PANTALLA DE CONFIRMACI\xC3\x93N'"));
        // Writing Ó as its UTF-8 bytes C3 93 keeps the expected text independent of how this
        // source is saved. The N after it is no hexadecimal digit, so it does not get drawn into
        // the escape.
        QCOMPARE(Grafico_K(23)->titulo, QString::fromUtf8("HOJA EVALUACI\xC3\x93N"));
    }

    // Where each picture lives: part slot 99 + k, size at header element 100 + k,
    // the buttons by index, and the four the player extracts under names of its own.
    void ranuras_data()
    {
        QTest::addColumn<Imagen_Tema>("imagen");
        QTest::addColumn<int>("ranura");
        QTest::addColumn<int>("elemento");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("player");
        QTest::newRow("on") << Imagen_Tema::On << 100 << 101 << "on.gif" << "on.gif";
        // Button indices start at 0 and the idle pictures are k 3 to 7: index 0 gives slot 99 + 3
        // = 102 and index 4 gives 106.
        QTest::newRow("boton1") << Imagen_Boton_Inactivo(0) << 102 << 103 << "boton1.gif" << "boton1.gif";
        QTest::newRow("boton5") << Imagen_Boton_Inactivo(4) << 106 << 107 << "boton5.gif" << "boton5.gif";
        // The active pictures follow the five idle ones directly, so the same button's active slot
        // is its idle slot plus 5: 102 becomes 107.
        QTest::newRow("boton1c") << Imagen_Boton_Activo(0) << 107 << 108 << "boton1c.gif" << "boton1c.gif";
        QTest::newRow("boton5c") << Imagen_Boton_Activo(4) << 111 << 112 << "boton5c.gif" << "boton5c.gif";
        QTest::newRow("logotipo") << Imagen_Tema::Logotipo << 112 << 113 << "logotipo.jpg" << "logotipo.jpg";
        QTest::newRow("granfondo") << Imagen_Tema::Granfondo << 113 << 114 << "granfondo.jpg" << "granfondo.jpg";
        QTest::newRow("fondo") << Imagen_Tema::Fondo << 114 << 115 << "fondo.jpg" << "fondo.jpg";
        QTest::newRow("error") << Imagen_Tema::Error << 115 << 116 << "error.gif" << "error.gif";
        QTest::newRow("bien") << Imagen_Tema::Bien << 116 << 117 << "bien.jpg" << "bien.jpg";
        QTest::newRow("marca") << Imagen_Tema::Marca << 118 << 119 << "marca.jpg" << "marca.jpg";
        // The same picture ends in .jpg for the editor and in .bmp for the player, so neither
        // ending can be relied on for the format.
        QTest::newRow("confirmar") << Imagen_Tema::Confirmar << 119 << 120 << "confirmar.jpg" << "confirmar.bmp";
        QTest::newRow("nosuperado") << Imagen_Tema::No_Superado << 121 << 122 << "nosuperado.gif" << "nosuperado.gif";
        QTest::newRow("evalfondo") << Imagen_Tema::Evalfondo << 122 << 123 << "evalfondo.jpg" << "evalfondo.jpg";
        QTest::newRow("confirmar_sal") << Imagen_Tema::Confirmar_Sal << 123 << 124 << "confirmar_sal.gif" << "monsal.gif";
        QTest::newRow("confirmar_ret") << Imagen_Tema::Confirmar_Ret << 124 << 125 << "confirmar_ret.gif" << "monret.gif";
        QTest::newRow("continuar") << Imagen_Tema::Continuar << 125 << 126 << "continuar.gif" << "";
    }
    void ranuras()
    {
        QFETCH(Imagen_Tema, imagen);
        QFETCH(int, ranura);
        QFETCH(int, elemento);
        QFETCH(QString, editor);
        QFETCH(QString, player);
        QCOMPARE(Ranura_Tema(imagen), ranura);
        QCOMPARE(Elemento_Tema(imagen), elemento);
        // Converting the enumerator to int gives k, which ties the enumeration's values to the
        // order of the table.
        const Grafico_Tema* g = Grafico_K(int(imagen));
        QVERIFY(g);
        QCOMPARE(g->archivo_editor, editor);
        QCOMPARE(g->archivo_player, player);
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
        // The integer is forced into the enumeration, so Bytes and Tamano must cope with values
        // that name no picture and answer with empty bytes and an invalid size.
        QVERIFY(Bytes(Imagen_Tema(k)).isEmpty());
        QVERIFY(!Tamano(Imagen_Tema(k)).isValid());
    }

    void grafico_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QSize>("tamano");
        QTest::addColumn<bool>("transparente"); // corner pixel see-through
        // These names stand for sizes only: marca is the 50 x 50 size of rows 1, 2 and 16, while
        // the picture Imagen_Tema::Marca is row 19 and measures 320 x 240.
        const QSize boton(70, 70), ancho(140, 35), marca(50, 50), aviso(320, 240);
        // Row 13 is logotipo.jpg and is expected to be transparent. JPEG has no transparency, so
        // the table must list that picture as a GIF despite its name.
        const struct { int k; QSize s; bool t; } filas[] = {
            {1, marca, true},   {2, marca, true},   {3, boton, true},   {4, boton, true},
            {5, boton, true},   {6, boton, true},   {7, boton, true},   {8, boton, true},
            {9, boton, true},   {10, boton, true},  {11, boton, true},  {12, boton, true},
            {13, {160, 120}, true}, {14, {1024, 768}, false}, {15, {800, 600}, false},
            {16, marca, true},  {17, aviso, false}, {18, aviso, false}, {19, aviso, false},
            {20, aviso, false}, {21, {240, 240}, true}, {22, {240, 240}, true},
            {23, {800, 600}, false}, {24, ancho, true}, {25, ancho, true}, {26, ancho, true},
        };
        // Grafico_K is followed without a check here, so each k in the list must exist in the
        // table. The row name joins k and the editor's file name, as in "1 on.gif".
        for (const auto& f : filas)
            QTest::addRow("%d %s", f.k, qPrintable(Grafico_K(f.k)->archivo_editor.toString())) << f.k << f.s << f.t;
    }
    void grafico()
    {
        QFETCH(int, k);
        QFETCH(QSize, tamano);
        QFETCH(bool, transparente);
        const Grafico_Tema* g = Grafico_K(k);
        QVERIFY(g);
        const QByteArray b = Bytes(g->imagen);
        QVERIFY(!b.isEmpty());
        // The real format is what the table says, whatever the file name suggests.
        QVERIFY(g->formato == Formato_Grafico::Gif ? esGif(b) : esJpeg(b));
        // No format is named, so Qt recognises it from the bytes, and a misleading file ending
        // does no harm.
        const QImage img = QImage::fromData(b);
        QVERIFY(!img.isNull());
        QCOMPARE(img.size(), tamano);
        // Tamano is held against the decoded picture, because the layout checks in cabenEnLoNuevo
        // trust its answer without decoding anything.
        QCOMPARE(Tamano(g->imagen), tamano);
        if (transparente) {
            // The alpha channel is checked first because an image without one reports every pixel
            // as opaque. The corner must then be fully transparent, not just faint.
            QVERIFY(img.hasAlphaChannel());
            QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
        }
        // Backgrounds hold no transparency at all: JPEG cannot, and the player paints them whole.
        if (g->formato == Formato_Grafico::Jpeg) QVERIFY(!img.hasAlphaChannel());
    }

    // A work made without opening a designer shows the carried pictures unstretched:
    // every button of a new question is exactly its pictures' size, and the
    // confirmation's two buttons sit side by side inside its picture, in its lower half
    // (the upper half holds the question to the student); the introduction's continue
    // button sits under the introduction text.
    void cabenEnLoNuevo()
    {
        // Both records come from default initial values, so the sizes and positions below are the
        // ones a new work really starts with.
        const Registro_Pregunta r = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
        for (int k = 0; k < boton::kTotal; ++k) {
            // Each button has a place in the question and another on the explanation, and both
            // must match the idle and the active picture, or a change of state would stretch one
            // of them.
            for (int e : {elemento::Boton(k), elemento::Boton_Explicacion(k)}) {
                const QSize sitio(r.Diseno_Ancho[size_t(e)], r.Diseno_Alto[size_t(e)]);
                QCOMPARE(Tamano(Imagen_Boton_Activo(k)), sitio);
                QCOMPARE(Tamano(Imagen_Boton_Inactivo(k)), sitio);
            }
        }
        const Cabecera_Test c = Cabecera_Test::Nueva(Iniciales_Cabecera{});
        // The rectangle starts at 0,0 because the positions of the two confirmation buttons are
        // measured from the picture's own corner.
        const QRect confirmar(QPoint(0, 0), Tamano(Imagen_Tema::Confirmar));
        // The position comes from the header's layout and the size from the picture itself, so a
        // picture of another size moves the edges checked below.
        const auto sitio = [&c](int e, Imagen_Tema i) { return QRect(QPoint(c.Diseno_X[size_t(e)], c.Diseno_Y[size_t(e)]), Tamano(i)); };
        const QRect salir = sitio(elemento_cabecera::kBotonSalir, Imagen_Tema::Confirmar_Sal);
        const QRect regresar = sitio(elemento_cabecera::kBotonRegresar, Imagen_Tema::Confirmar_Ret);
        for (const QRect& b : {salir, regresar}) {
            QVERIFY(confirmar.contains(b));
            // The confirmation is 240 high, so a button's top must be at 120 or lower. Being 35
            // high, it can start no further down than 205 and still be inside.
            QVERIFY(b.top() >= confirmar.height() / 2);
        }
        QCOMPARE(salir.top(), regresar.top());
        // Equal tops and no overlap together mean side by side. Two buttons 140 wide take 280 of
        // the 320 available.
        QVERIFY(!salir.intersects(regresar));
        // The introduction's continue button under its text, inside the screen.
        const QRect texto(c.Diseno_X[0], c.Diseno_Y[0], c.Diseno_Ancho[0], c.Diseno_Alto[0]);
        const QRect continuar = sitio(elemento_cabecera::kBotonContinuar, Imagen_Tema::Continuar);
        QVERIFY(QRect(0, 0, 800, 600).contains(continuar));
        // QRect::bottom() is the last row inside the rectangle, top + height - 1, so a button
        // starting on the very next row is accepted.
        QVERIFY(continuar.top() > texto.bottom());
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
        // A plain PCM wave spends 44 bytes on headers: 12 for RIFF, 24 for the format chunk and 8
        // for the data chunk's head. More than that means there is some sound.
        QVERIFY(b.size() > 44);
        QCOMPARE(b.left(4), QByteArray("RIFF"));
        QCOMPARE(b.mid(8, 4), QByteArray("WAVE"));
        // The size in the RIFF header leaves out its own first 8 bytes, the tag and the size
        // field.
        QCOMPARE(qFromLittleEndian<quint32>(b.constData() + 4), quint32(b.size() - 8));
        // Walk the chunks: a PCM format chunk, then data that fits inside the file.
        int pos = 12;
        quint16 formato = 0, canales = 0, bits = 0;
        quint32 muestreo = 0, datos = 0;
        while (pos + 8 <= b.size()) {
            const QByteArray id = b.mid(pos, 4);
            const quint32 largo = qFromLittleEndian<quint32>(b.constData() + pos + 4);
            // The sum is done in 64 bits, as a length near 2^32 would wrap in 32. Passing this
            // also makes the later conversion of the length to int harmless, since it is bounded
            // by the size of the data.
            QVERIFY(quint64(pos) + 8 + largo <= quint64(b.size()));
            if (id == "fmt ") {
                // The fields read below end 16 bytes into the chunk's body: bits sits at offset 22
                // from the chunk's start, 8 of which are its head.
                QVERIFY(largo >= 16);
                formato = qFromLittleEndian<quint16>(b.constData() + pos + 8);
                canales = qFromLittleEndian<quint16>(b.constData() + pos + 10);
                muestreo = qFromLittleEndian<quint32>(b.constData() + pos + 12);
                bits = qFromLittleEndian<quint16>(b.constData() + pos + 22);
            } else if (id == "data") {
                datos = largo;
            }
            // Chunks start on even offsets, so an odd length is followed by one filler byte: a
            // length of 5 moves on by 8 + 5 + 1 = 14.
            pos += 8 + int(largo) + int(largo & 1);
        }
        // Format 1 is uncompressed PCM. If no format chunk was found these values are still 0, and
        // the checks stop the test before the division by them.
        QCOMPARE(formato, quint16(1));
        QVERIFY(canales == 1 || canales == 2);
        QVERIFY(bits == 8 || bits == 16);
        QVERIFY(muestreo >= 8000 && muestreo <= 48000);
        // Short notices: between a fifth of a second and two seconds.
        const double segundos = double(datos) / (muestreo * canales * (bits / 8));
        // As an example, 22050 bytes at 22050 samples a second, one channel and 16 bits, last 0.5
        // seconds. Without a data chunk the length is 0 and fails the lower bound.
        QVERIFY2(segundos > 0.2 && segundos < 2.0, qPrintable(QString::number(segundos)));
    }

    void sonidoFueraDeRango()
    {
        // Sounds are numbered from 1 to kSonidos, so 0 has neither a name nor bytes.
        QVERIFY(Archivo_Sonido(0).isEmpty());
        QVERIFY(Sonido(0).isEmpty());
        QVERIFY(Sonido(kSonidos + 1).isEmpty());
    }

    void icono()
    {
        const QByteArray b = Icono();
        // The explicit length of 4 is needed because the literal starts with a zero byte and would
        // otherwise read as empty. The bytes are the ICO header: a reserved zero and type 1, low
        // byte first.
        QCOMPARE(b.left(4), QByteArray("\x00\x00\x01\x00", 4));
        QBuffer buf;
        buf.setData(b);
        // The buffer has not been opened; QImageReader opens it for reading by itself. Naming the
        // format keeps other decoders from being tried.
        QImageReader r(&buf, "ico");
        QVERIFY(r.imageCount() >= 4);
        QSet<int> lados;
        for (int i = 0; i < r.imageCount(); ++i) {
            QVERIFY(r.jumpToImage(i));
            const QImage img = r.read();
            QVERIFY2(!img.isNull(), qPrintable(r.errorString()));
            // Only widths are gathered, so the order of the pictures in the icon is free and two
            // of the same width count once.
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

// No QGuiApplication is made, so pictures are handled as QImage; a QPixmap would need one.
QTEST_GUILESS_MAIN(tst_TemaPredeterminado)
#include "tst_TemaPredeterminado.moc"
