// The RTF reader and writer: documents as the rich-text control and word processors
// write them, plain text, round trips, the writer's style and damaged input.
#include "tests/core/RtfDescripcion.h"
#include "core/rtf/Rtf.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QtTest>

using rtf_prueba::describir;

namespace {

// Stops the whole run when a file cannot be opened, so that an absent fixture is not mistaken for
// an empty document.
QByteArray fixture(const QString& nombre)
{
    QFile f(QStringLiteral(QUIZ_FIXTURES "/rtf/") + nombre);
    if (!f.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", qPrintable(nombre));
    return f.readAll();
}

// Any .rtf file put in the folder joins the tests that loop over this list: plain text against
// document, round trip and damaged input. Sorting by name keeps the row order, and the use of the
// random sequence in entradaDanada, the same on each machine.
QStringList fixtures()
{
    return QDir(QStringLiteral(QUIZ_FIXTURES "/rtf")).entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name);
}

// A refused document gives a line of its own, so a comparison shows the refusal instead of an
// empty list. For an accepted one, describir gives a "P" line per paragraph and, below it, an
// indented line per run of equal formatting.
QStringList leido(const QByteArray& rtf)
{
    QTextDocument doc;
    if (!rtf::leer(rtf, doc)) return {QStringLiteral("(no es RTF)")};
    return describir(doc);
}

// What QTextDocument itself calls the plain text, without picture placeholders and
// soft hyphens, which the plain text of a question leaves out.
QString planoDelDocumento(const QTextDocument& doc)
{
    QString s = doc.toPlainText();
    // The reader puts an object replacement character in the document where a picture stands, and
    // toPlainText keeps it, so it has to go before the two texts can be compared.
    s.remove(QChar::ObjectReplacementCharacter).remove(QChar(0x00AD));
    return s;
}

} // namespace

// Checks reading in two ways, as a formatted document through leer and as bare text through
// textoPlano, and holds the two against each other. What escribir produces is checked both
// literally and by reading it again. Documents are compared through the text lines of describir,
// which makes a difference in font, colour or indent readable in the failure message.
class tst_Rtf : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void controlDeTexto()
    {
        // Indents and spacing are in twips, font sizes in points, and "-" stands for a colour that
        // is not set. A negative fi is a hanging first line. The expected list also fixes where
        // runs are split: a change of highlight alone starts a new one, as around "la luz". The
        // last paragraph has no text but still reports its font.
        const QStringList esperado = {
            QStringLiteral("P qc li0 ri0 fi0 sb0 sa0"),
            QStringLiteral("  \"¿Qué es la fotosíntesis?\" Arial 10 b i u fg=#000080 bg=-"),
            QStringLiteral("P ql li480 ri120 fi0 sb0 sa0"),
            QStringLiteral("  \"Respuesta: \" Times New Roman 12 fg=#ff0000 bg=-"),
            QStringLiteral("  \"la luz\" Times New Roman 12 fg=#ff0000 bg=#ffff00"),
            QStringLiteral("  \" se convierte en energía química.\" Times New Roman 12 fg=#ff0000 bg=-"),
            QStringLiteral("P ql li720 ri0 fi-360 sb0 sa0"),
            QStringLiteral("  \"tachado\" Times New Roman 12 s fg=- bg=-"),
            QStringLiteral("  \" y \" Times New Roman 12 fg=- bg=-"),
            QStringLiteral("  \"negrita\" Times New Roman 12 b fg=- bg=-"),
            QStringLiteral("  \", \" Times New Roman 12 fg=- bg=-"),
            QStringLiteral("  \"cursiva\" Times New Roman 12 i fg=- bg=-"),
            QStringLiteral("  \", \" Times New Roman 12 fg=- bg=-"),
            QStringLiteral("  \"subrayado\" Times New Roman 12 u fg=- bg=-"),
            QStringLiteral("  \".\" Times New Roman 12 fg=- bg=-"),
            QStringLiteral("P qr li0 ri0 fi0 sb0 sa0"),
            QStringLiteral("  \"¡Atención! Precio: 5 € – año\tfin\u2028segunda línea\" Courier New 8 fg=- bg=-"),
            QStringLiteral("P qj li0 ri0 fi0 sb0 sa0"),
            QStringLiteral("  \"Á É Í Ó Ú Ñ ü {llaves} y barra \\\" Arial 10 fg=#008000 bg=-"),
            QStringLiteral("P ql li720 ri0 fi-720 sb0 sa0"),
            QStringLiteral("  \"·\t\" Symbol 10 fg=#008000 bg=-"),
            QStringLiteral("  \"viñeta\" Arial 10 fg=- bg=-"),
            QStringLiteral("P ql li0 ri0 fi0 sb0 sa0"),
            QStringLiteral("  (vacío) Arial 10 fg=- bg=-"),
        };
        QCOMPARE(leido(fixture(QStringLiteral("control.rtf"))), esperado);
    }

    void procesadorDeTextos()
    {
        // The link is seen here only by its blue underlined result text, with no field instruction
        // among the runs, and the note number keeps its raised position as "sup".
        const QStringList esperado = {
            QStringLiteral("P qc li0 ri0 fi0 sb0 sa160"),
            QStringLiteral("  \"Título del documento\" Arial 14 b fg=#0000ff bg=-"),
            QStringLiteral("P qj li567 ri0 fi0 sb0 sa160"),
            QStringLiteral("  \"Texto con \" Times New Roman 11 fg=- bg=-"),
            QStringLiteral("  \"cursiva\" Times New Roman 11 i fg=- bg=-"),
            QStringLiteral("  \", un \" Times New Roman 11 fg=- bg=-"),
            QStringLiteral("  \"subrayado\" Times New Roman 11 u fg=- bg=-"),
            QStringLiteral("  \" y un enlace: \" Times New Roman 11 fg=- bg=-"),
            QStringLiteral("  \"ejemplo\" Times New Roman 11 u fg=#0000ff bg=-"),
            QStringLiteral("  \". \" Times New Roman 11 fg=- bg=-"),
            QStringLiteral("  \"Resaltado\" Times New Roman 11 fg=- bg=#ffff00"),
            QStringLiteral("  \" con “comillas”, puntos… y €.\" Times New Roman 11 fg=- bg=-"),
            QStringLiteral("P ql li0 ri0 fi0 sb0 sa160"),
            QStringLiteral("  \"Nota\" Times New Roman 11 fg=- bg=-"),
            QStringLiteral("  \"1\" Times New Roman 11 sup fg=- bg=-"),
        };
        QCOMPARE(leido(fixture(QStringLiteral("procesador.rtf"))), esperado);
    }

    void imagenes()
    {
        QTextDocument doc;
        QVERIFY(rtf::leer(fixture(QStringLiteral("imagen.rtf")), doc));
        // The PNG is shown at its goal size with the x scale (60 twips x 200 % = 8 px);
        // the metafiles, beside it and on their own, are skipped.
        const QStringList d = describir(doc);
        // The byte count is copied from the actual line (the fifth piece when split at blanks), so
        // this comparison fixes the shown size and the neighbours but not the length of the data.
        QCOMPARE(d.mid(1, 3), (QStringList{
            QStringLiteral("  \"Antes \" Arial 10 fg=- bg=-"),
            QStringLiteral("  [imagen 8x3 %1 bytes]").arg(d.value(2).section(' ', 4, 4)),
            QStringLiteral("  \" después\" Arial 10 fg=- bg=-")}));
        QCOMPARE(doc.blockCount(), 2);
        QCOMPARE(doc.lastBlock().text(), QStringLiteral("solo metarchivo"));
        auto it = doc.begin().begin();
        // The first fragment is the text before the picture; the second one is the picture.
        ++it;
        const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
        const QByteArray png = doc.resource(QTextDocument::ImageResource, QUrl(f.name())).toByteArray();
        QImage im;
        QVERIFY(im.loadFromData(png, "PNG"));
        // Scaling lives in the format only: the stored PNG keeps its own 4 x 3 pixels although it
        // is shown 8 wide.
        QCOMPARE(im.size(), QSize(4, 3));
        // Leaving the picture out does not join the blanks on either side of it, hence the two in
        // a row.
        QCOMPARE(rtf::textoPlano(fixture(QStringLiteral("imagen.rtf"))), QStringLiteral("Antes  después\nsolo metarchivo"));
    }

    void unicode()
    {
        // The face lies beyond U+FFFF and takes two UTF-16 units, so it comes out right only if
        // both halves are kept, in order.
        QCOMPARE(rtf::textoPlano(fixture(QStringLiteral("unicode.rtf"))),
                 QStringLiteral("Griego: αλφα αβ\nRuso: Привет\nChino: 中文 y 中文\nCara: \U0001F600 € — fin"));
    }

    // The plain text needs no QGuiApplication and says what the document says.
    void textoPlanoComoElDocumento_data()
    {
        QTest::addColumn<QString>("nombre");
        for (const QString& n : fixtures()) QTest::newRow(qPrintable(n)) << n;
    }
    void textoPlanoComoElDocumento()
    {
        QFETCH(QString, nombre);
        const QByteArray rtf = fixture(nombre);
        QTextDocument doc;
        QVERIFY(rtf::leer(rtf, doc));
        // Both routes must treat hidden text, skipped groups and paragraph ends alike; a rule
        // changed in one and not in the other shows up here.
        QCOMPARE(rtf::textoPlano(rtf), planoDelDocumento(doc));
    }

    void textoPlano_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("texto");
        // The header leaves its outer group open, so the rows built on it bring their own closing
        // brace, except where a missing or surplus one is the point.
        const QByteArray c = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}";
        // A \par ends a paragraph, but the last one before the closing brace adds no empty line:
        // three of them give just two line breaks.
        QTest::newRow("párrafos") << c + "uno\\par\\par tres\\par}" << QStringLiteral("uno\n\ntres");
        QTest::newRow("sin \\par final") << c + "uno\\par dos}" << QStringLiteral("uno\ndos");
        // Line ends in the file mean nothing by themselves, even inside a word. After a backslash
        // they count as \par.
        QTest::newRow("saltos de línea del archivo") << c + "u\r\nn\no\\\r\ndos}" << QStringLiteral("uno\ndos");
        QTest::newRow("símbolos") << c + "a\\~b\\-c\\_d\\{\\}\\\\\\tab e\\line f}" << QStringLiteral("a bc\u2011d{}\\\te\nf");
        // The length is given because the literal holds a NUL, at which the one-argument
        // constructor would stop. Whatever follows the brace that closes the document is ignored.
        QTest::newRow("NUL y texto tras la llave") << c + QByteArray("fin}\r\n\0basura}{\\par", 19) << QStringLiteral("fin");
        QTest::newRow("\\uc0") << c + "\\uc0\\u241 a}" << QStringLiteral("ña");
        QTest::newRow("\\uc2 con \\'hh") << c + "\\uc2\\u8364\\'80\\'80x}" << QStringLiteral("€x");
        // The count belongs to its group. Inside, three characters are skipped; outside it is 1
        // again, so only the first z goes.
        QTest::newRow("\\uc dentro de un grupo") << c + "{\\uc3\\u241 abc}\\u241 zz}" << QStringLiteral("ññz");
        // Skipping stops at the end of the group even when characters are still owed: only the a
        // is dropped, and bc is kept.
        QTest::newRow("respaldo cortado por el grupo") << c + "{\\uc3\\u241 a}bc}" << QStringLiteral("ñbc");
        // The parameter is a signed 16-bit number: -3913 + 65536 = 61623, which is U+F0B7.
        QTest::newRow("\\u negativo") << c + "\\u-3913?}" << QStringLiteral("\uF0B7");
        // After \bin3 and its blank, the three bytes }{x are raw data and must not be taken as
        // braces. The next brace then closes the group.
        QTest::newRow("\\bin fuera de una imagen") << c + "a{\\bin3 }{x}b}" << QStringLiteral("ab");
        QTest::newRow("destino ignorable") << c + "a{\\*\\desconocido {x}y}b}" << QStringLiteral("ab");
        QTest::newRow("palabra desconocida") << c + "a\\palabranueva123 b}" << QStringLiteral("ab");
        QTest::newRow("parámetro enorme") << c + "\\fs99999999999999999999 a\\li-99999999999999 b}" << QStringLiteral("ab");
        // A broken hex escape loses only its backslash and quote. The characters after it are read
        // as usual, so the brace after the 4 still closes the document.
        QTest::newRow("\\' roto") << c + "a\\'zb\\'4}" << QStringLiteral("azb4");
        // Hiding ends with its group or with \v0, whichever comes first.
        QTest::newRow("oculto") << c + "a{\\v oculto}b\\v c\\v0 d}" << QStringLiteral("abd");
        QTest::newRow("campo") << c + "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt enlace}}}" << QStringLiteral("enlace");
        // Each \cell becomes a tab, the last one included, and the end of the final row adds no
        // line break.
        QTest::newRow("tabla") << c + "\\trowd\\cellx100\\cellx200 a\\cell b\\cell\\row}" << QStringLiteral("a\tb\t");
        QTest::newRow("página 1250") << QByteArray("{\\rtf1\\ansi\\ansicpg1250 \\'b9\\'e6}") << QStringLiteral("ąć");
        // The byte is read as á, the same as in code page 1252, when the page named is not a known
        // one.
        QTest::newRow("página desconocida") << QByteArray("{\\rtf1\\ansi\\ansicpg99999 \\'e1}") << QStringLiteral("á");
        QTest::newRow("sin tabla de fuentes") << QByteArray("{\\rtf1 hola}") << QStringLiteral("hola");
        QTest::newRow("vacío") << QByteArray("{\\rtf1}") << QString();
        // Character set 128 is Japanese Shift-JIS, where 0x82 opens a two-byte character. With the
        // second byte missing, a replacement character marks the loss and the closing brace is not
        // swallowed.
        QTest::newRow("doble byte sin segundo") << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fcharset128 MS;}}\\f0 a\\'82}") << QStringLiteral("a\uFFFD");
        QTest::newRow("no es RTF") << QByteArray("hola") << QString();
        QTest::newRow("llave sin cerrar") << c + "{\\b uno" << QStringLiteral("uno");
        QTest::newRow("llaves de más") << c + "uno}}}dos" << QStringLiteral("uno");
    }
    void textoPlano()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, texto);
        QCOMPARE(rtf::textoPlano(rtf), texto);
    }

    void noEsRtf()
    {
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("anterior"));
        QString error;
        QVERIFY(!rtf::leer("Hola, mundo", doc, &error));
        QCOMPARE(error, QStringLiteral("El texto no es un documento RTF."));
        // The earlier content is gone after a refusal too, so a caller must not expect the
        // document to be left as it was.
        QVERIFY(doc.isEmpty());
    }

    // read -> write -> read keeps text and formatting, and writing is then stable.
    void idaYVuelta_data() { textoPlanoComoElDocumento_data(); }
    void idaYVuelta()
    {
        QFETCH(QString, nombre);
        QTextDocument a, b, c;
        QVERIFY(rtf::leer(fixture(nombre), a));
        // The output is not compared with the fixture, since the writer has its own layout. Its
        // own second pass must match byte for byte, or a document would change each time it is
        // saved.
        const QByteArray escrito = rtf::escribir(a);
        QVERIFY(rtf::leer(escrito, b));
        QCOMPARE(describir(b), describir(a));
        QVERIFY(rtf::leer(rtf::escribir(b), c));
        QCOMPARE(rtf::escribir(c), escrito);
    }

    void estiloDelEscritor()
    {
        QTextDocument doc;
        QTextCursor cur(&doc);
        QTextCharFormat normal;
        normal.setFontFamilies({QStringLiteral("Arial")});
        normal.setFontPointSize(10);
        QTextCharFormat resaltado = normal;
        resaltado.setFontWeight(QFont::Bold);
        resaltado.setBackground(QColor(255, 255, 0));
        resaltado.setForeground(QColor(0, 0, 128));
        cur.insertText(QStringLiteral("á€ {x}\\ "), normal);
        cur.insertText(QStringLiteral("αβ\U0001F600"), resaltado);
        QTextBlockFormat centro;
        centro.setAlignment(Qt::AlignHCenter);
        centro.setLeftMargin(8);
        cur.insertBlock(centro);
        cur.insertText(QStringLiteral("fin"), normal);

        const QByteArray r = rtf::escribir(doc);
        // Colours are numbered in the table from 1, because the empty entry before the first
        // semicolon is number 0, the automatic colour. Here the text colour gets 1 and the
        // background 2, which is what \cf1 and \highlight2 below refer to.
        QVERIFY2(r.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
                              "{\\colortbl ;\\red0\\green0\\blue128;\\red255\\green255\\blue0;}\r\n\\viewkind4\\uc1\\pard "),
                 r.constData());
        QVERIFY2(r.contains("\\f0\\fs20 \\'e1\\'80 \\{x\\}\\\\ \\cf1\\highlight2\\b \\u945?\\u946?\\u-10179?\\u-8704?\\par\r\n"
                            "\\pard\\qc\\li120 \\cf0\\highlight0\\b0 fin\\par\r\n}"),
                 r.constData());
        // Old readers see seven-bit text only.
        for (const char ch : r) QVERIFY(uchar(ch) < 0x80);
    }

    void imagenesDeIdaYVuelta()
    {
        QImage im(5, 2, QImage::Format_RGB32);
        im.fill(QColor(10, 200, 30));
        QByteArray jpeg;
        QBuffer b(&jpeg);
        b.open(QIODevice::WriteOnly);
        QVERIFY(im.save(&b, "JPEG"));

        QTextDocument doc;
        doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("a.jpg")), jpeg);
        // One picture is stored as encoded file bytes and the other as a decoded QImage. The first
        // can go out as it is; the second has to be encoded, and comes out as PNG.
        doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("pegada")), im);
        QTextCursor cur(&doc);
        QTextImageFormat f;
        f.setName(QStringLiteral("a.jpg"));
        f.setWidth(10);
        f.setHeight(4);
        cur.insertImage(f);
        // Starting from a fresh format drops the 10 x 4 size, so the second picture is written at
        // its own size.
        f = QTextImageFormat();
        f.setName(QStringLiteral("pegada"));
        cur.insertImage(f);

        const QByteArray r = rtf::escribir(doc);
        // picw and pich are the pixels of the image, the goal values its shown size in twips: 10 *
        // 15 = 150 and 4 * 15 = 60. Without a set size the image's own serves, so 5 x 2 gives 75
        // and 30.
        QVERIFY(r.contains("{\\pict\\jpegblip\\picw5\\pich2\\picwgoal150\\pichgoal60\r\n"));
        QVERIFY(r.contains("{\\pict\\pngblip\\picw5\\pich2\\picwgoal75\\pichgoal30\r\n"));
        QTextDocument leido;
        QVERIFY(rtf::leer(r, leido));
        QStringList imagenes;
        for (auto it = leido.begin().begin(); !it.atEnd(); ++it) {
            const QTextImageFormat g = it.fragment().charFormat().toImageFormat();
            const QByteArray datos = leido.resource(QTextDocument::ImageResource, QUrl(g.name())).toByteArray();
            QImage x;
            QVERIFY(x.loadFromData(datos));
            // The first pair is the shown size from the format, the last number the real width of
            // the decoded image, which must stay 5 in both.
            imagenes << QStringLiteral("%1x%2 %3").arg(g.width()).arg(g.height()).arg(x.width());
            if (imagenes.size() == 1) QCOMPARE(datos, jpeg); // the original bytes, not a re-encoding
        }
        QCOMPARE(imagenes, (QStringList{QStringLiteral("10x4 5"), QStringLiteral("5x2 5")}));
    }

    // Links and paragraph marks go out and come back; other readers see the link's
    // text alone and skip the marks.
    void enlacesYMarcas()
    {
        QTextDocument doc;
        QTextCursor c(&doc);
        c.insertText(QStringLiteral("Escucha "));
        QTextCharFormat enlace;
        enlace.setAnchor(true);
        // The quotes are there on purpose: a quote ends the address in a HYPERLINK field, so the
        // writer has to turn each into %22. The reader leaves it so, and the address compared
        // further down has that form.
        enlace.setAnchorHref(QStringLiteral("https://ejemplo.org/saludo?a=1&b=\"2\""));
        enlace.setFontUnderline(true);
        c.insertText(QStringLiteral("este saludo"), enlace);
        // The explicit empty format ends the link; otherwise the cursor would go on with the
        // format of the text before it.
        c.insertText(QStringLiteral(" ya."), QTextCharFormat());
        c.insertBlock();
        c.insertText(QStringLiteral("A) Bien"));
        rtf::marcar(c.block(), QStringLiteral("retro-A"));
        c.insertBlock(); // made inside a marked paragraph: it takes the mark
        c.insertText(QStringLiteral("y más"));
        const QByteArray r = rtf::escribir(doc);
        QVERIFY2(r.contains("{\\field{\\*\\fldinst{HYPERLINK \"https://ejemplo.org/saludo?a=1&b=%222%22\"}}{\\fldrslt{"), r.constData());
        QCOMPARE(rtf::textoPlano(r), QStringLiteral("Escucha este saludo ya.\nA) Bien\ny más"));

        QTextDocument leido;
        QVERIFY(rtf::leer(r, leido));
        QStringList tramos, marcas;
        for (QTextBlock b = leido.begin(); b.isValid(); b = b.next()) {
            marcas << rtf::marca(b);
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                // Writes a link as text>address|tooltip and underlined text with a final " _".
                // Reading sets the tooltip to the address, which is why the expected run holds it
                // twice.
                tramos << it.fragment().text() + (f.isAnchor() ? u'>' + f.anchorHref() + u'|' + f.toolTip() : QString())
                              + (f.fontUnderline() ? QStringLiteral(" _") : QString());
            }
        }
        const QString dir = QStringLiteral("https://ejemplo.org/saludo?a=1&b=%222%22");
        QCOMPARE(tramos, (QStringList{QStringLiteral("Escucha "), QStringLiteral("este saludo>") + dir + u'|' + dir + QStringLiteral(" _"),
                                      QStringLiteral(" ya."), QStringLiteral("A) Bien"), QStringLiteral("y más")}));
        QCOMPARE(marcas, (QStringList{QString(), QStringLiteral("retro-A"), QStringLiteral("retro-A")}));
        QCOMPARE(rtf::escribir(leido), r); // and the same bytes again

        // A word processor's field, its result in a group of its own.
        QTextDocument otro;
        // The four backslashes in the source are two in the RTF, that is, one literal backslash
        // before the o switch. The switch and its hint text must not end up in the address.
        QVERIFY(rtf::leer("{\\rtf1\\ansi{\\field{\\*\\fldinst HYPERLINK \"http://a.es/\" \\\\o \"pista\"}"
                          "{\\fldrslt {\\ul\\cf1 aqu\\'ed}}} y fin\\par}", otro));
        const QTextBlock b = otro.begin();
        QCOMPARE(b.text(), QStringLiteral("aquí y fin"));
        QCOMPARE(b.begin().fragment().charFormat().anchorHref(), QStringLiteral("http://a.es/"));
        // The link ends with the field's group and must not spread to the text after it.
        QVERIFY(!(++b.begin()).fragment().charFormat().isAnchor());
    }

    void desdeTextoPlano()
    {
        // Covers a CR LF pair, a lone CR and a lone LF, each of which must give exactly one break,
        // and braces, which have to be escaped. The final break must survive too, although a
        // closing \par alone adds none when read.
        const QByteArray r = rtf::desdeTextoPlano(QStringLiteral("Línea 1\r\nLínea 2\rtres {x}\n"));
        QCOMPARE(rtf::textoPlano(r), QStringLiteral("Línea 1\nLínea 2\ntres {x}\n"));
        QTextDocument doc;
        QVERIFY(rtf::leer(r, doc));
        QCOMPARE(describir(doc).value(1), QStringLiteral("  \"Línea 1\" Arial 10 fg=- bg=-"));
        QCOMPARE(rtf::textoPlano(rtf::desdeTextoPlano(QString())), QString());
    }

    // Damaged input: every truncation and random corruption of the fixtures, and
    // absurd nesting, is read without crashing and in bounded time.
    void entradaDanada()
    {
        // The fixed seed makes the same damage on each run, so a failure can be repeated. Adding
        // or changing a fixture shifts the sequence for those that come after it.
        QRandomGenerator azar(20240305);
        for (const QString& n : fixtures()) {
            const QByteArray original = fixture(n);
            // Cuts at every length, from nothing to one byte short of the whole, so a file ends
            // inside each control word, escape and picture. Results are dropped on purpose: coming
            // back at all is the test.
            for (qsizetype largo = 0; largo < original.size(); ++largo) {
                const QByteArray parte = original.left(largo);
                QTextDocument doc;
                (void)rtf::leer(parte, doc);
                (void)rtf::textoPlano(parte);
            }
            for (int vez = 0; vez < 300; ++vez) {
                QByteArray roto = original;
                // The replacement bytes are those that steer the parser. The literal has nine
                // characters, so index 9 picks its closing NUL, which is wanted here as a tenth
                // choice. Fewer than four bytes may change when positions or values coincide.
                for (int k = 0; k < 4; ++k)
                    roto[azar.bounded(int(roto.size()))] = "{}\\;'0a\x80 "[azar.bounded(10)];
                QTextDocument doc;
                (void)rtf::leer(roto, doc);
                (void)rtf::textoPlano(roto);
            }
        }
        // Text below a certain depth is dropped, so the x is lost, and the y comes after the
        // document's end. Handling groups by recursion would risk the stack at this depth.
        const QByteArray hondo = "{\\rtf1 " + QByteArray(200000, '{') + "x" + QByteArray(200000, '}') + "}y";
        QCOMPARE(rtf::textoPlano(hondo), QString());
        const QByteArray abierto = "{\\rtf1 a" + QByteArray(100000, '{') + "\\b b";
        // Text before the deep nesting is kept, and groups left open at the end of input are no
        // reason to refuse the document.
        QCOMPARE(rtf::textoPlano(abierto), QStringLiteral("a"));
        QTextDocument doc;
        QVERIFY(rtf::leer(abierto, doc));
        // The length announced is far more than the four bytes that follow, so the reader must
        // stop at the end of the input and not trust the number.
        QVERIFY(rtf::leer("{\\rtf1 {\\pict\\pngblip\\bin999999 abc", doc));
        QVERIFY(rtf::leer("{\\rtf1 {\\pict\\pngblip 89504e470d0a1a0a0000}}", doc)); // not a whole PNG
        // Shows two things: each call to leer replaces what the document held, here the "a" from
        // before, and an undecodable picture leaves no placeholder character behind.
        QCOMPARE(doc.toPlainText(), QString());
    }
};

// Starts only a QCoreApplication, so these tests also show that documents can be read, written and
// described without a GUI application.
QTEST_GUILESS_MAIN(tst_Rtf)
#include "tst_Rtf.moc"
