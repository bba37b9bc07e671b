// The rich-text editor's rules without its window: the bold / italic / underline
// toggle over a selection, the font-name label, indents, the length warning, the
// paste caption and the two stored font presets.
#include "core/ajustes/ClavesAjustes.h"
#include "editor/logica/Logica_MTXT.h"
#include "editor/logica/Presets_Texto.h"
#include "core/rtf/Rtf.h"

#include <QMimeData>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

// Both enums are columns of the tables below, so Qt has to be able to keep them in a QVariant.
Q_DECLARE_METATYPE(mtxt::Estilo)
Q_DECLARE_METATYPE(mtxt::Estado)

namespace {

// Bold means DemiBold or heavier, not just QFont::Bold, so a format that comes back with another
// heavy weight still counts.
bool tiene(const QTextCharFormat& f, mtxt::Estilo e)
{
    switch (e) {
    case mtxt::Estilo::Negrita: return f.fontWeight() >= QFont::DemiBold;
    case mtxt::Estilo::Inclinada: return f.fontItalic();
    case mtxt::Estilo::Subrayado: return f.fontUnderline();
    }
    return false;
}

// Sets only the property of the style asked for and leaves the others unset, so one style cannot
// hide a mistake in another.
QTextCharFormat con(mtxt::Estilo e)
{
    QTextCharFormat f;
    if (e == mtxt::Estilo::Negrita) f.setFontWeight(QFont::Bold);
    if (e == mtxt::Estilo::Inclinada) f.setFontItalic(true);
    if (e == mtxt::Estilo::Subrayado) f.setFontUnderline(true);
    return f;
}

// One character per mark: '1' with the style, '0' without.
void escribir(QTextDocument& doc, const QString& marcas, mtxt::Estilo e)
{
    QTextCursor c(&doc);
    // The empty format is passed on purpose: insertText without a format would go on with that of
    // the character before, and a '0' after a '1' would come out styled.
    for (const QChar m : marcas) c.insertText(QStringLiteral("x"), m == u'1' ? con(e) : QTextCharFormat());
}

// The inverse of escribir, for the first paragraph only. Qt joins neighbouring characters of equal
// format into one fragment, so each fragment is spread out again into one mark per character.
QString marcasDe(const QTextDocument& doc, mtxt::Estilo e)
{
    QString r;
    for (auto it = doc.begin().begin(); !it.atEnd(); ++it)
        for (int i = 0; i < it.fragment().length(); ++i) r += tiene(it.fragment().charFormat(), e) ? u'1' : u'0';
    return r;
}

// The anchor stays at the first position and the cursor ends at the second. With equal positions
// there is no selection, a case nombre_fuente uses.
QTextCursor seleccion(QTextDocument& doc, int desde, int hasta)
{
    QTextCursor c(&doc);
    c.setPosition(desde);
    c.setPosition(hasta, QTextCursor::KeepAnchor);
    return c;
}

} // namespace

// The style, font and paragraph tests build documents of their own. The preset tests share the
// stored settings, so for them the order of the slots matters.
class tst_Logica_MTXT : public QObject
{
    Q_OBJECT
    QTemporaryDir config_;

private Q_SLOTS:
    // Qt Test calls this before the other slots. Settings are sent to a temporary folder, so that
    // the preset tests neither read nor overwrite those of the user running them; the folder goes
    // away with the object.
    void initTestCase()
    {
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    }

    // The state column is what the selection was before the toggle, and it decides the result: all
    // on turns off, while mixed or all off turns on.
    void estilo_alterna_data()
    {
        QTest::addColumn<mtxt::Estilo>("estilo");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<mtxt::Estado>("estado");
        QTest::addColumn<QString>("despues");
        using E = mtxt::Estilo;
        using S = mtxt::Estado;
        // Only the selected characters change; a mixed selection becomes all on.
        QTest::newRow("negrita mezcla") << E::Negrita << "011100" << 0 << 4 << S::Mezcla << "111100";
        // Positions 1 to 4 hold exactly the three bold characters, so the whole selection is on
        // and goes off.
        QTest::newRow("negrita todo") << E::Negrita << "011100" << 1 << 4 << S::Todo << "000000";
        // Neither of the last two characters is bold: both turn on, and the three before them keep
        // theirs.
        QTest::newRow("negrita nada") << E::Negrita << "011100" << 4 << 6 << S::Nada << "011111";
        QTest::newRow("inclinada mezcla") << E::Inclinada << "100001" << 0 << 6 << S::Mezcla << "111111";
        QTest::newRow("inclinada todo") << E::Inclinada << "111111" << 2 << 5 << S::Todo << "110001";
        QTest::newRow("subrayado mezcla") << E::Subrayado << "000010" << 3 << 6 << S::Mezcla << "000111";
        QTest::newRow("subrayado nada") << E::Subrayado << "000000" << 0 << 6 << S::Nada << "111111";
    }
    // Compares the whole text and not just the selection, so a toggle that spills over its ends is
    // caught.
    void estilo_alterna()
    {
        QFETCH(mtxt::Estilo, estilo);
        QFETCH(QString, antes);
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QTextDocument doc;
        escribir(doc, antes, estilo);
        QTextCursor c = seleccion(doc, desde, hasta);
        QFETCH(mtxt::Estado, estado);
        QCOMPARE(mtxt::Alternar_Estilo(c, estilo), estado);
        QFETCH(QString, despues);
        QCOMPARE(marcasDe(doc, estilo), despues);
        // The RTF keeps what the box shows.
        QTextDocument leido;
        // Writes the document as RTF and reads it into an empty one, since a style seen on screen
        // but lost in the file would go unnoticed until the next opening.
        QVERIFY(rtf::leer(rtf::escribir(doc), leido));
        QCOMPARE(marcasDe(leido, estilo), despues);
    }

    // With no selection the toggle changes only the format for what is typed next.
    void estilo_sin_seleccion_va_al_texto_que_se_escribe()
    {
        QTextDocument doc;
        escribir(doc, QStringLiteral("11"), mtxt::Estilo::Negrita);
        QTextCursor c(&doc);
        c.movePosition(QTextCursor::End);
        QCOMPARE(mtxt::Alternar_Estilo(c, mtxt::Estilo::Negrita), mtxt::Estado::Todo);
        // Inserted without a format, so that the cursor's own, the one just toggled, is used. The
        // two earlier characters stay bold.
        c.insertText(QStringLiteral("y"));
        QCOMPARE(marcasDe(doc, mtxt::Estilo::Negrita), QStringLiteral("110"));
    }

    // The nine characters fall in three runs: 0 to 3, 3 to 6 and 6 to 9.
    void nombre_fuente_data()
    {
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<QString>("nombre");
        // "aaa" in Arial, "bbb" in Times New Roman, "ccc" naming no font.
        QTest::newRow("una fuente") << 0 << 3 << "Arial";
        // From 2 to 4 takes the last "a" and the first "b", enough for the label of several fonts.
        QTest::newRow("dos fuentes") << 2 << 4 << QString::fromUtf16(mtxt::kVariasFuentes);
        QTest::newRow("sin nombre es la del documento") << 6 << 9 << "Courier New";
        // Position 5 lies between two characters in Times New Roman, so text typed there would use
        // it.
        QTest::newRow("sin selección, la que se escribe") << 5 << 5 << "Times New Roman";
    }
    // The default font differs from the two named ones, so a run that names no font can be told
    // apart from them.
    void nombre_fuente()
    {
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QTextDocument doc;
        doc.setDefaultFont(QFont(QStringLiteral("Courier New"), 10));
        QTextCursor c(&doc);
        QTextCharFormat arial, times;
        arial.setFontFamilies(QStringList{QStringLiteral("Arial")});
        times.setFontFamilies(QStringList{QStringLiteral("Times New Roman")});
        c.insertText(QStringLiteral("aaa"), arial);
        c.insertText(QStringLiteral("bbb"), times);
        // An empty format carries no family, so this run has only the document's default font to
        // go by.
        c.insertText(QStringLiteral("ccc"), QTextCharFormat());
        QFETCH(QString, nombre);
        QCOMPARE(mtxt::Nombre_Fuente(seleccion(doc, desde, hasta)), nombre);
    }

    // Setting the indent works on the paragraphs touched by the selection; removing margins works
    // on the whole document.
    void margenes()
    {
        QTextDocument doc;
        QTextCursor c(&doc);
        // insertBlock copies the format of the current paragraph, so all three start with this
        // right margin and first-line indent.
        QTextBlockFormat sangrado;
        sangrado.setRightMargin(5);
        sangrado.setTextIndent(-3);
        c.setBlockFormat(sangrado);
        c.insertText(QStringLiteral("uno"));
        c.insertBlock();
        c.insertText(QStringLiteral("dos"));
        c.insertBlock();
        c.insertText(QStringLiteral("tres"));
        // A selection from inside the first paragraph into the second indents both.
        QTextCursor s = seleccion(doc, 1, 5);
        mtxt::Poner_Margen(s);
        QCOMPARE(doc.findBlockByNumber(0).blockFormat().leftMargin(), mtxt::kMargen);
        QCOMPARE(doc.findBlockByNumber(1).blockFormat().leftMargin(), mtxt::kMargen);
        QCOMPARE(doc.findBlockByNumber(2).blockFormat().leftMargin(), 0.0);
        // RTF gives the left indent in twips, twentieths of a point: 120 are 6 points.
        QVERIFY(rtf::escribir(doc).contains("\\li120"));
        // Clears the left and right margins of every paragraph, including the third, which was
        // never indented. The first-line indent is another property and stays at -3.
        mtxt::Quitar_Margenes(doc);
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            QCOMPARE(b.blockFormat().leftMargin(), 0.0);
            QCOMPARE(b.blockFormat().rightMargin(), 0.0);
        }
        QCOMPARE(doc.firstBlock().blockFormat().textIndent(), -3.0);
    }

    // RTF has \pard to go back to paragraph defaults, and left is the default. So left is
    // recognised by the absence of an alignment word after it, while right and centre add \qr and
    // \qc.
    void alinear_data()
    {
        QTest::addColumn<int>("alineacion");
        QTest::addColumn<QByteArray>("palabra");
        QTest::newRow("izquierda") << int(Qt::AlignLeft) << QByteArray("\\pard \\");
        QTest::newRow("derecha") << int(Qt::AlignRight) << QByteArray("\\pard\\qr");
        QTest::newRow("centro") << int(Qt::AlignHCenter) << QByteArray("\\pard\\qc");
    }
    // The paragraph starts justified, so that left is a real change too and not just what a new
    // document already has.
    void alinear()
    {
        QFETCH(int, alineacion);
        QTextDocument doc;
        QTextCursor c(&doc);
        QTextBlockFormat justificado;
        justificado.setAlignment(Qt::AlignJustify);
        c.setBlockFormat(justificado);
        c.insertText(QStringLiteral("texto"));
        // Alignment belongs to the paragraph, so selecting one word is enough to change all of it.
        c.select(QTextCursor::WordUnderCursor);
        mtxt::Alinear(c, Qt::Alignment(alineacion));
        // The mask leaves out the vertical bits, which are not under test.
        QCOMPARE(int(doc.firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask), alineacion);
        QFETCH(QByteArray, palabra);
        QVERIFY(rtf::escribir(doc).contains(palabra));
    }

    // The limit itself is still accepted and the warning starts one character later. The number in
    // brackets is the length received, which puts the limit at 1024000.
    void aviso_longitud_data()
    {
        QTest::addColumn<qsizetype>("longitud");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("corto") << qsizetype(10) << QString();
        QTest::newRow("en el límite") << mtxt::kLongitudMaxima << QString();
        QTest::newRow("uno más") << mtxt::kLongitudMaxima + 1
                                 << "La longitud del texto es demasiado larga y puede dar problemas.[1024001]";
    }
    void aviso_longitud()
    {
        QFETCH(QString, aviso);
        QFETCH(qsizetype, longitud);
        // No warning is compared as an empty string, so that one text column serves for all rows.
        QCOMPARE(mtxt::Aviso_Longitud(longitud).value_or(QString()), aviso);
    }

    // When several formats are on offer only one names the title: text goes before pictures, and a
    // metafile before a DIB.
    void titulo_pegar_data()
    {
        QTest::addColumn<QStringList>("formatos");
        QTest::addColumn<QString>("titulo");
        // Builds the name under which Qt carries a native Windows clipboard format that has no
        // MIME type of its own.
        const auto win = [](const char* n) { return QStringLiteral("application/x-qt-windows-mime;value=\"%1\"").arg(QLatin1String(n)); };
        QTest::newRow("texto") << QStringList{"text/plain"} << "  Editor de textos: copy Text";
        QTest::newRow("html") << QStringList{"text/html"} << "  Editor de textos: copy Text";
        QTest::newRow("texto antes que imagen") << QStringList{"image/png", "text/plain"} << "  Editor de textos: copy Text";
        QTest::newRow("imagen") << QStringList{"application/x-qt-image"} << "  Editor de textos: copy Bitmap";
        QTest::newRow("png") << QStringList{"image/png"} << "  Editor de textos: copy Bitmap";
        QTest::newRow("metarchivo") << QStringList{"image/x-wmf"} << "  Editor de textos: copy Metafile";
        QTest::newRow("metarchivo antes que dib") << QStringList{"image/bmp", win("CF_ENHMETAFILE")}
                                                  << "  Editor de textos: copy Metafile";
        // A bmp on its own is a DIB, while png and Qt's own image format count as Bitmap.
        QTest::newRow("dib") << QStringList{"image/bmp"} << "  Editor de textos: copy DIB";
        QTest::newRow("paleta") << QStringList{win("CF_PALETTE")} << "  Editor de textos: copy Palette";
        QTest::newRow("enlace") << QStringList{"text/uri-list"} << "  Editor de textos: copy Link";
        QTest::newRow("nada") << QStringList{"application/x-otra-cosa"} << QString();
        QTest::newRow("vacío") << QStringList{} << QString();
    }
    // The title depends on which formats are present, so one byte of content is enough for each. A
    // clipboard with nothing usable gives no title.
    void titulo_pegar()
    {
        QFETCH(QStringList, formatos);
        QMimeData d;
        for (const QString& f : formatos) d.setData(f, QByteArrayLiteral("x"));
        QFETCH(QString, titulo);
        QCOMPARE(mtxt::Titulo_Pegar(d).value_or(QString()), titulo);
    }

    // The six keys of the first preset are deleted so that the defaults are read. This slot also
    // comes before those that write presets.
    void preset_por_defecto()
    {
        for (const ClaveAjuste* k : {&ajustes::RTB_Name1, &ajustes::RTB_Size1, &ajustes::RTB_Bold1,
                                     &ajustes::RTB_Italic1, &ajustes::RTB_Underline1, &ajustes::RTB_Color1})
            k->borrar();
        const Preset_Texto p = presets::Leer_Preset(presets::kPrimero);
        QCOMPARE(p.nombre, QStringLiteral("Arial"));
        QCOMPARE(p.tamano, 10);
        QVERIFY(p.negrita && p.cursiva && p.subrayado);
        QCOMPARE(p.color, QColor(0, 0, 128));
    }

    // The values differ from the defaults, so a field that was not stored would show when read
    // back.
    void preset_guardado_y_leido()
    {
        const Preset_Texto p{QStringLiteral("Times New Roman"), 14, false, true, false, QColor(10, 20, 30)};
        QVERIFY(presets::Guardar_Preset(presets::kSegundo, p));
        // As earlier versions wrote them: flags as signs, the colour as 0x00BBGGRR.
        QCOMPARE(ajustes::RTB_Bold2.leer(), QStringLiteral("0"));
        // True is stored as -1 and false as 0.
        QCOMPARE(ajustes::RTB_Italic2.leer(), QStringLiteral("-1"));
        QCOMPARE(ajustes::RTB_Size2.leer(), QStringLiteral("14"));
        // Red goes in the lowest byte: 10 + 5120 + 1966080 = 1971210.
        QCOMPARE(ajustes::RTB_Color2.leer(), QString::number(10 + 20 * 256 + 30 * 65536));
        QCOMPARE(presets::Leer_Preset(presets::kSegundo), p);
        // The other preset is another set of keys.
        QCOMPARE(presets::Leer_Preset(presets::kPrimero).nombre, QStringLiteral("Arial"));
        // Applying it and storing the result gives the same preset back.
        QTextDocument doc;
        // Goes once round through a real document: preset to character format, inserted text, and
        // back to a preset.
        QTextCursor c(&doc);
        c.insertText(QStringLiteral("x"), presets::Formato_Preset(p));
        QCOMPARE(presets::Preset_De_Formato(c.charFormat(), doc.defaultFont()), p);
    }

    // Settings are plain text that may have been edited, so each value is read on its own and an
    // unusable one falls back to its default without spoiling the rest.
    void preset_valores_escritos_a_mano_data()
    {
        QTest::addColumn<QString>("tamano");
        QTest::addColumn<QString>("negrita");
        QTest::addColumn<QString>("color");
        QTest::addColumn<int>("tamanoLeido");
        QTest::addColumn<bool>("negritaLeida");
        QTest::addColumn<QColor>("colorLeido");
        // 255 fills only the low byte, which is red; 65280 is 255 * 256, green, and 16711680 is
        // 255 * 65536, blue.
        QTest::newRow("como los escribe") << "12" << "-1" << "255" << 12 << true << QColor(255, 0, 0);
        QTest::newRow("uno es verdad") << "12" << "1" << "65280" << 12 << true << QColor(0, 255, 0);
        // A size with decimals is rounded and not cut: 10.6 gives 11.
        QTest::newRow("decimales") << "10.6" << "0" << "16711680" << 11 << false << QColor(0, 0, 255);
        QTest::newRow("basura") << "grande" << "sí" << "azul" << 10 << true << QColor(0, 0, 128);
        // A size of 0 and a negative colour are numbers but not usable ones, so both take the
        // default. The "0" for bold is valid and stays false.
        QTest::newRow("fuera de rango") << "0" << "0" << "-2147483643" << 10 << false << QColor(0, 0, 128);
    }
    // Writes the three keys directly and not through Guardar_Preset, which would store them
    // already in good form.
    void preset_valores_escritos_a_mano()
    {
        QFETCH(QString, tamano);
        QVERIFY(ajustes::RTB_Size1.guardar(tamano));
        QFETCH(QString, negrita);
        QVERIFY(ajustes::RTB_Bold1.guardar(negrita));
        QFETCH(QString, color);
        QVERIFY(ajustes::RTB_Color1.guardar(color));
        const Preset_Texto p = presets::Leer_Preset(presets::kPrimero);
        QFETCH(int, tamanoLeido);
        QCOMPARE(p.tamano, tamanoLeido);
        QFETCH(bool, negritaLeida);
        QCOMPARE(p.negrita, negritaLeida);
        QFETCH(QColor, colorLeido);
        QCOMPARE(p.color, colorLeido);
    }
};

// Fonts and text documents need a GUI application, unlike in the tests of pure rules, so this is
// the main that creates one.
QTEST_MAIN(tst_Logica_MTXT)
#include "tst_Logica_MTXT.moc"
