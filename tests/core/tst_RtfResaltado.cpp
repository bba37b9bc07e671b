// The rich-text editor's highlighter, judged by the RTF it leads to: the highlight
// covers exactly the selection, what was in force after it goes on, black removes it,
// a new colour joins the colour table, and indices of two digits work.
#include "tests/core/RtfDescripcion.h"
#include "core/rtf/Rtf.h"

#include <QRegularExpression>
#include <QTextCursor>
#include <QtTest>

using rtf_prueba::fondos;

namespace {

// The body follows \fs20 and the space that ends it, so position 0 in the read text is the body's
// first character. Two colours come after the automatic entry, so in these bodies \highlight1 and
// \cf1 mean red and \highlight2 means green.
QByteArray documento(const QByteArray& cuerpo)
{
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
           "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green255\\blue0;}\r\n"
           "\\viewkind4\\uc1\\pard\\f0\\fs20 " + cuerpo + "\\par\r\n}\r\n";
}

// The colour table of a written document, read the plain way an old reader does:
// entry 0 is automatic, entry k the k-th "\redR\greenG\blueB;".
QList<QColor> tablaDeColores(const QByteArray& rtf)
{
    const qsizetype inicio = rtf.indexOf("{\\colortbl");
    const qsizetype fin = rtf.indexOf('}', inicio);
    // With no table the result is the automatic entry alone, and looking up any real colour in it
    // gives -1.
    if (inicio < 0 || fin < 0) return {QColor()};
    QList<QColor> tabla;
    // The 10 is the length of "{\colortbl". For " ;\red1\green2\blue3;" the split gives a blank
    // piece, the colour, and an empty piece after the last semicolon.
    const QList<QByteArray> piezas = rtf.mid(inicio + 10, fin - inicio - 10).split(';');
    static const QRegularExpression entrada(QStringLiteral("^\\s*\\\\red(\\d+)\\\\green(\\d+)\\\\blue(\\d+)$"));
    // The loop stops one short because what follows the last semicolon is no entry. A piece that
    // is not a plain colour still takes its place as an invalid QColor, so a position in the list
    // equals the index that \highlight and \cf use.
    for (qsizetype i = 0; i + 1 < piezas.size(); ++i) {
        const auto m = entrada.match(QString::fromLatin1(piezas[i]));
        tabla << (m.hasMatch() ? QColor(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()) : QColor());
    }
    return tabla;
}

} // namespace

// Each test makes the whole trip: RTF is read into a document, a cursor marks a selection,
// rtf::resaltar changes it, and the result is judged from what rtf::escribir gives. Qt Test runs
// resaltar once for each row of resaltar_data.
class tst_RtfResaltado : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // inicio and largo count characters of the plain text: control words and the space that ends
    // them take no place, a paragraph end takes one. Each string in esperado is a quoted stretch
    // followed by its highlight, or "-" for none.
    void resaltar_data()
    {
        QTest::addColumn<QByteArray>("cuerpo");
        QTest::addColumn<int>("inicio");
        QTest::addColumn<int>("largo");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QStringList>("esperado");
        const QColor amarillo(255, 255, 0), rojo(255, 0, 0), negro(0, 0, 0);
        QTest::newRow("solo la selección") << QByteArray("uno dos tres") << 4 << 3 << amarillo
            << QStringList{"\"uno \" -", "\"dos\" #ffff00", "\" tres\" -"};
        // The text reads abcdefghij, so positions 3 to 5 are "def". The green stretch splits in
        // two, and its second half, "gh", must get its colour back after the red ends.
        QTest::newRow("dentro de otro resaltado")
            << QByteArray("ab\\highlight2 cdefgh\\highlight0 ij") << 3 << 3 << rojo
            << QStringList{"\"ab\" -", "\"c\" #00ff00", "\"def\" #ff0000", "\"gh\" #00ff00", "\"ij\" -"};
        // In xxyyzz the selection "xyyz" starts before the green and ends after it, so no green
        // may be left and one red stretch covers it all.
        QTest::newRow("sobre parte de otro color")
            << QByteArray("xx\\highlight2 yy\\highlight0 zz") << 1 << 4 << rojo
            << QStringList{"\"x\" -", "\"xyyz\" #ff0000", "\"z\" -"};
        QTest::newRow("hasta el final del resaltado")
            << QByteArray("\\highlight2 abc\\highlight0 def") << 1 << 2 << rojo
            << QStringList{"\"a\" #00ff00", "\"bc\" #ff0000", "\"def\" -"};
        QTest::newRow("negro lo quita") << QByteArray("\\highlight2 abcdef\\highlight0 g") << 2 << 2 << negro
            << QStringList{"\"ab\" #00ff00", "\"cd\" -", "\"ef\" #00ff00", "\"g\" -"};
        // Nothing changes on the page here, yet resaltar must still return true, as the shared
        // check asks of every row.
        QTest::newRow("negro sobre texto sin resaltar") << QByteArray("abc") << 0 << 3 << negro
            << QStringList{"\"abc\" -"};
        // Eight characters from position 1 are n, o, paragraph end, d, o, s, paragraph end and t.
        // The highlight has to run on across both paragraph ends.
        QTest::newRow("varios párrafos") << QByteArray("uno\\par dos\\par tres") << 1 << 8 << amarillo
            << QStringList{"\"u\" -", "\"no\u00B6dos\u00B6t\" #ffff00", "\"res\" -"};
    }
    void resaltar()
    {
        QFETCH(QByteArray, cuerpo);
        QFETCH(int, inicio);
        QFETCH(int, largo);
        QFETCH(QColor, color);
        QFETCH(QStringList, esperado);
        QTextDocument doc;
        QVERIFY(rtf::leer(documento(cuerpo), doc));
        const QString texto = doc.toPlainText();
        QTextCursor c(&doc);
        c.setPosition(inicio);
        c.setPosition(inicio + largo, QTextCursor::KeepAnchor);
        QVERIFY(rtf::resaltar(c, color));
        // What counts is the written RTF: read back, it shows the same highlights.
        QTextDocument escrito;
        QVERIFY(rtf::leer(rtf::escribir(doc), escrito));
        QCOMPARE(fondos(escrito), esperado);
        QCOMPARE(escrito.toPlainText(), texto);
    }

    void colorNuevoEntraEnLaTabla()
    {
        QTextDocument doc;
        // Of the two spaces after \cf0 the first only ends the control word; the second is text,
        // so the document reads "rojo normal" and positions 0 to 3 are the red word.
        QVERIFY(rtf::leer(documento("\\cf1 rojo\\cf0  normal"), doc));
        QTextCursor c(&doc);
        c.setPosition(0);
        c.setPosition(4, QTextCursor::KeepAnchor);
        const QColor nuevo(1, 2, 3);
        QVERIFY(rtf::resaltar(c, nuevo));
        const QByteArray rtf = rtf::escribir(doc);
        const QList<QColor> tabla = tablaDeColores(rtf);
        const qsizetype k = tabla.indexOf(nuevo);
        // Index 0 is the automatic entry and -1 means not found, so a usable colour needs a k
        // above 0.
        QVERIFY2(k > 0, rtf.constData());
        static const QRegularExpression indice(QStringLiteral("\\\\highlight(\\d+)[^ ]* rojo"));
        // Without a match captured(1) is empty and converts to 0, which differs from k, so a
        // missing \highlight fails here too.
        QCOMPARE(indice.match(QString::fromLatin1(rtf)).captured(1).toInt(), k);
        // The text colour of the selection stays as it was.
        QTextDocument leido;
        QVERIFY(rtf::leer(rtf, leido));
        QTextCursor primero(&leido);
        // charFormat gives the format of the character before the cursor, so position 1 asks about
        // the first letter.
        primero.setPosition(1);
        QCOMPARE(primero.charFormat().foreground().color(), QColor(255, 0, 0));
    }

    void indicesDeDosCifras()
    {
        // Eleven text colours in use, so the highlight's entries need two digits; the
        // highlight already inside the selection goes whole, digits and all.
        QByteArray tabla = "{\\colortbl ;";
        QByteArray cuerpo;
        for (int i = 1; i <= 11; ++i) {
            tabla += "\\red" + QByteArray::number(i * 20) + "\\green0\\blue0;";
            cuerpo += "\\cf" + QByteArray::number(i) + ' ' + char('a' + i - 1);
        }
        tabla += "\\red0\\green0\\blue200;}";
        cuerpo += "\\cf0 x\\highlight12 yyyy\\highlight0 zz";
        const QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}" + tabla + "\\pard " + cuerpo + "\\par}";
        QTextDocument doc;
        QVERIFY(rtf::leer(rtf, doc));
        QCOMPARE(doc.toPlainText(), QStringLiteral("abcdefghijkxyyyyzz"));
        QTextCursor c(&doc);
        // The eleven coloured letters fill 0 to 10, x is 11 and the blue run 12 to 15. Selecting
        // 11 to 13 takes "xyy" and leaves two blue letters behind.
        c.setPosition(11);
        c.setPosition(14, QTextCursor::KeepAnchor);
        const QColor nuevo(9, 99, 199);
        QVERIFY(rtf::resaltar(c, nuevo));
        const QByteArray escrito = rtf::escribir(doc);
        const qsizetype k = tablaDeColores(escrito).indexOf(nuevo);
        const qsizetype azul = tablaDeColores(escrito).indexOf(QColor(0, 0, 200));
        QVERIFY2(k >= 10 && azul >= 10, escrito.constData());
        // The space right after each number matters: a stray digit left from an old index would
        // break the match.
        QVERIFY2(escrito.contains("\\highlight" + QByteArray::number(k) + " xyy\\highlight" + QByteArray::number(azul)
                                  + " yy\\highlight0 zz"),
                 escrito.constData());
        QTextDocument leido;
        QVERIFY(rtf::leer(escrito, leido));
        QCOMPARE(leido.toPlainText(), QStringLiteral("abcdefghijkxyyyyzz"));
        QCOMPARE(fondos(leido), (QStringList{"\"abcdefghijk\" -", "\"xyy\" " + nuevo.name(), "\"yy\" #0000c8",
                                             "\"zz\" -"}));
    }

    void sinSeleccionNoHaceNada()
    {
        QTextDocument doc;
        QVERIFY(rtf::leer(documento("\\highlight1 abc"), doc));
        // The writer's output before the call is the reference, so even a change that leaves the
        // text alike would show.
        const QByteArray antes = rtf::escribir(doc);
        QTextCursor c(&doc);
        c.setPosition(1);
        QVERIFY(!rtf::resaltar(c, QColor(0, 0, 255)));
        QCOMPARE(rtf::escribir(doc), antes);
    }
};

QTEST_GUILESS_MAIN(tst_RtfResaltado)
#include "tst_RtfResaltado.moc"
