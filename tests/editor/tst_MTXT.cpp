// The rich-text editor window: what it opens with, what closing hands back (asked or
// not, kept or discarded, with the length warning), the commands as the buttons run
// them, and that characters, formats, highlights and pasted pictures survive the RTF.
#include "tests/editor/Acceso_Pruebas.h"
#include "tests/comun/Avisos_Grabados.h"
#include "core/ajustes/ClavesAjustes.h"
#include "tests/comun/Dialogos_Grabados.h"
#include "editor/MTXT.h"
#include "editor/logica/Presets_Texto.h"
#include "core/formatos/Texto1252.h"
#include "core/rtf/Constructor_Documento.h"
#include "core/rtf/Rtf.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

using R = Avisos::Respuesta;
// Lets color_del_fondo_data carry a whole list of dialog answers in one test column.
Q_DECLARE_METATYPE(QList<QColor>)

namespace {

const QString kPregunta = QStringLiteral("¿Desea guardar los cambios?");

QByteArray rtfDe(const QString& texto) { return rtf::desdeTextoPlano(texto); }

// Types text as a keyboard would, also characters QTest::keyClicks cannot send.
void teclear(QWidget* w, const QString& texto)
{
    // The character travels in the event's text, so the key code may stay unknown. It goes out one
    // UTF-16 unit at a time, which is enough for ñ, € and 中, a single unit each.
    for (const QChar c : texto) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void seleccionar(QTextEdit* caja, int desde, int hasta)
{
    // textCursor() hands back a copy: the selection only shows once setTextCursor puts it back.
    // The range excludes `hasta`, so 4 to 7 in "uno dos tres" selects "dos".
    QTextCursor c = caja->textCursor();
    c.setPosition(desde);
    c.setPosition(hasta, QTextCursor::KeepAnchor);
    caja->setTextCursor(c);
}

// The format of the character at `pos` of a document read back from RTF.
QTextCharFormat formatoEn(const QTextDocument& doc, int pos)
{
    // QTextCursor wants a mutable document; the cast is only used to read.
    QTextCursor c(const_cast<QTextDocument*>(&doc));
    // charFormat() describes the character before the cursor, so the cursor has to stand just
    // after the one asked about: position 1 for character 0.
    c.setPosition(pos + 1);
    return c.charFormat();
}

QString familia(const QTextCharFormat& f)
{
    // A format without a family gives an empty list; returning an empty string lets the comparison
    // fail instead of reading past the list.
    const QStringList l = f.fontFamilies().toStringList();
    return l.isEmpty() ? QString() : l.first();
}

// Everything a window needs to run without a user: the text it shares with its caller, the
// recorded messages and the scripted dialogs. The window is declared last so that it is destroyed
// first, while the objects it was built on still exist.
struct Banco
{
    Texto_Compartido compartido;
    Avisos_Grabados avisos;
    Dialogos_Grabados dialogos;
    std::unique_ptr<MTXT> ventana;

    explicit Banco(const QByteArray& rtf, const QColor& color = Qt::white) : compartido{rtf, color} {}
    MTXT& abrir()
    {
        // Built here and not in the constructor, so a test can still adjust the shared text
        // beforehand. Answers may be queued after opening, as long as they are in place before the
        // action that asks.
        ventana = std::make_unique<MTXT>(compartido, avisos, dialogos);
        return *ventana;
    }
    // Needs abrir() first: until then there is no window to ask, and the same holds for pulsar().
    QTextEdit* caja() const { return ventana->caja(); }
    void pulsar(const char* boton) { ventana->boton(boton)->click(); }
    QStringList textos() const
    {
        QStringList l;
        for (const auto& m : avisos.mostrados) l << m.texto;
        return l;
    }
};

} // namespace

// Each test builds its own Banco, acts on the window through its buttons or keys, closes it with
// reject() or Escape, and then mostly reads compartido.rtf back into a fresh document. What is
// checked is therefore what the caller receives, not just what the box displayed.
class tst_MTXT : public QObject
{
    Q_OBJECT
    QTemporaryDir config_;

private Q_SLOTS:
    // The presets are stored settings: never the user's own, also when run by hand.
    void initTestCase()
    {
        QVERIFY(config_.isValid());
        // Runs once, before the first init(), so the keys erased there already belong to the
        // temporary folder.
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    }

    void init()
    {
        // Runs before every test and every data row, and puts both presets back to their defaults.
        // Without it the row "2 sí" would leave Courier New stored, and "2 no", which expects the
        // default Arial, would fail after it.
        for (const ClaveAjuste* k : {&ajustes::RTB_Name1, &ajustes::RTB_Size1, &ajustes::RTB_Bold1, &ajustes::RTB_Italic1,
                                     &ajustes::RTB_Underline1, &ajustes::RTB_Color1, &ajustes::RTB_Name2, &ajustes::RTB_Size2,
                                     &ajustes::RTB_Bold2, &ajustes::RTB_Italic2, &ajustes::RTB_Underline2, &ajustes::RTB_Color2})
            k->borrar();
    }

    void controles_con_nombre()
    {
        Banco b(rtfDe(QStringLiteral("Hola")), QColor(255, 255, 192));
        MTXT& w = b.abrir();
        QCOMPARE(w.windowTitle(), QStringLiteral("  Editor de textos"));
        QVERIFY(w.windowFlags() & Qt::Tool);
        QCOMPARE(b.caja()->accessibleName(), QStringLiteral("Texto"));
        QCOMPARE(b.caja()->palette().color(QPalette::Base), QColor(255, 255, 192));
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Arial"));
        // Label2 shows the size of the RTF in bytes, not the number of characters typed.
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QString::number(b.compartido.rtf.size()));
        // Bare values, read with what they are.
        QCOMPARE(acceso::nombre(w.findChild<QLabel*>(QStringLiteral("Label1"))), QStringLiteral("Nombre de la letra: Arial"));
        // Joined into one string so that a failure prints the entries found and not just their
        // count.
        QCOMPARE(acceso::etiquetas_ocultas(&w).join(u'|'), QString());
        // Every button by its name, its tooltip and its accessible name; the preset
        // pairs share a tooltip and their names say which preset.
        const QList<std::array<const char16_t*, 3>> esperados = {
            {u"B_Cortar", u"Cortar", u"Cortar"}, {u"B_Copiar", u"Copiar", u"Copiar"},
            {u"B_Pegar", u"Pegar", u"Pegar"}, {u"B_Undo", u"Deshacer", u"Deshacer"},
            {u"B_Negrita", u"Negrita", u"Negrita"}, {u"B_Italica", u"Inclinada", u"Inclinada"},
            {u"B_Sub", u"Subrayado", u"Subrayado"}, {u"B_Hi", u"Resaltado de texto", u"Resaltado de texto"},
            {u"B_CLetra", u"Color de letra", u"Color de letra"}, {u"B_Fuente", u"Tipo de letra", u"Tipo de letra"},
            {u"B_Izqui", u"Alineación del texto a la izquierda", u"Alineación del texto a la izquierda"},
            {u"B_Centr", u"Alineación del texto al centro", u"Alineación del texto al centro"},
            {u"B_Derec", u"Alineación del texto a la derecha", u"Alineación del texto a la derecha"},
            {u"Command4", u"Pone margenes", u"Pone margenes"}, {u"Command5", u"Quita margenes", u"Quita margenes"},
            {u"Command2", u"Aplica predefinidos.", u"Aplica predefinidos 1"},
            {u"Command3", u"Aplica predefinidos.", u"Aplica predefinidos 2"},
            {u"Command12", u"Guarda el valor como predefinido.", u"Guarda el valor como predefinido 1"},
            {u"Command1", u"Guarda el valor como predefinido.", u"Guarda el valor como predefinido 2"},
            {u"Command6", u"Color del fondo", u"Color del fondo"}};
        // The count closes the list in the other direction: a button added to the window without a
        // row above fails here.
        QCOMPARE(w.findChildren<QToolButton*>().size(), esperados.size());
        for (const auto& [nombre, consejo, accesible] : esperados) {
            const auto* t = w.findChild<QToolButton*>(QString::fromUtf16(nombre));
            // Leaves the test when the button is missing, naming it, before the pointer is used
            // below.
            QVERIFY2(t, qPrintable(QString::fromUtf16(nombre)));
            QCOMPARE(t->toolTip(), QString::fromUtf16(consejo));
            QCOMPARE(t->accessibleName(), QString::fromUtf16(accesible));
            QVERIFY(!t->icon().isNull());
        }
        QVERIFY(!w.cambiado());
    }

    void abrir_vacio_pone_predefinido_1_data()
    {
        // Three ways of having nothing to show: no bytes, RTF without text, and RTF holding only
        // blanks. All of them must start with preset 1.
        QTest::addColumn<QByteArray>("entrada");
        QTest::newRow("nada") << QByteArray();
        QTest::newRow("documento vacío") << rtfDe(QString());
        QTest::newRow("solo blancos") << rtfDe(QStringLiteral("  \n "));
    }
    void abrir_vacio_pone_predefinido_1()
    {
        QFETCH(QByteArray, entrada);
        Banco b(entrada);
        b.abrir();
        QVERIFY(!b.ventana->cambiado());
        // The blanks of the third row stay in the box, so the cursor goes behind them for "Hola"
        // to end the text.
        b.caja()->moveCursor(QTextCursor::End);
        teclear(b.caja(), QStringLiteral("Hola"));
        QVERIFY(b.ventana->cambiado());
        // No answer is queued for the question this raises, and the typed text is still expected
        // in the shared RTF.
        b.ventana->reject();
        QCOMPARE(b.textos(), QStringList{kPregunta});
        QTextDocument leido;
        QVERIFY(rtf::leer(b.compartido.rtf, leido));
        QVERIFY(leido.toPlainText().endsWith(QStringLiteral("Hola")));
        // characterCount() includes the closing paragraph mark. With "Hola" alone it is 5, so the
        // last letter is at 5 - 2 = 3.
        const QTextCharFormat f = formatoEn(leido, leido.characterCount() - 2);
        QCOMPARE(familia(f), QStringLiteral("Arial"));
        QCOMPARE(f.fontPointSize(), 10.0);
        // Bold, italic, underlined and navy are the defaults of preset 1, as init() has erased
        // anything stored.
        QVERIFY(f.fontWeight() >= QFont::Bold && f.fontItalic() && f.fontUnderline());
        QCOMPARE(f.foreground().color(), QColor(0, 0, 128));
    }

    void cerrar_sin_cambios_no_pregunta_data()
    {
        QTest::addColumn<QByteArray>("entrada");
        QTest::addColumn<QString>("texto");
        QTest::newRow("rtf") << rtfDe(QStringLiteral("Año 2024\nsegunda línea")) << "Año 2024\nsegunda línea";
        // Bytes that are not RTF are kept as the text they are, never emptied.
        QTest::newRow("texto sin formato") << texto1252::codificar(QStringLiteral("texto plano ñ")) << "texto plano ñ";
    }
    void cerrar_sin_cambios_no_pregunta()
    {
        QFETCH(QByteArray, entrada);
        Banco b(entrada);
        MTXT& w = b.abrir();
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(b.avisos.mostrados.isEmpty());
        // Escape normally ends a QDialog as Rejected; this window has to finish as Accepted even
        // so.
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QFETCH(QString, texto);
        // Compares the plain text and not the bytes, because the second row goes in as bare text.
        QCOMPARE(rtf::textoPlano(b.compartido.rtf), texto);
    }

    void cerrar_con_cambios_y_no_deja_el_texto()
    {
        const QByteArray original = rtfDe(QStringLiteral("original"));
        Banco b(original);
        b.abrir();
        teclear(b.caja(), QStringLiteral("añadido "));
        // Queued before the key press, since the question is asked and answered while Escape is
        // being handled.
        b.avisos.respuestas = {R::No};
        QTest::keyClick(b.caja(), Qt::Key_Escape); // Escape anywhere in the window closes it
        QCOMPARE(b.avisos.mostrados.size(), 1);
        QCOMPARE(b.avisos.mostrados[0].texto, kPregunta);
        QCOMPARE(b.avisos.mostrados[0].titulo, QStringLiteral("Modificar"));
        QCOMPARE(b.avisos.mostrados[0].botones, Avisos::Botones::SiNo);
        // Byte for byte the RTF that went in: answering No must not even rewrite it.
        QCOMPARE(b.compartido.rtf, original);
    }

    void cerrar_con_cambios_y_si_conserva_texto_y_formatos()
    {
        // The braces matter: with parentheses, Banco b(QByteArray()) would declare a function and
        // not an object.
        Banco b{QByteArray()};
        b.abrir();
        b.pulsar("Command2"); // nothing selected: the typed text takes preset 1
        // 0    5    10   15   20   25
        // uno dos tres cuatro cinco ñ€中
        teclear(b.caja(), QStringLiteral("uno dos tres cuatro cinco ñ€中"));
        // Start from plain text so each command shows on its own.
        seleccionar(b.caja(), 0, 29);
        // Preset 1 turned these three on for all 29 characters, so one press with everything
        // selected turns each off. The navy colour, Arial and size 10 stay, and the checks at the
        // end count on that.
        for (const char* boton : {"B_Negrita", "B_Italica", "B_Sub"}) {
            b.pulsar(boton); // all on: switched off
        }
        seleccionar(b.caja(), 0, 3);
        b.pulsar("B_Negrita");
        seleccionar(b.caja(), 4, 7);
        b.pulsar("B_Italica");
        seleccionar(b.caja(), 8, 12);
        b.pulsar("B_Sub");
        seleccionar(b.caja(), 13, 19);
        // The scripted dialog hands out this answer when the button opens it, so it must be set
        // before the press.
        b.dialogos.colores = {QColor(200, 10, 20)};
        b.pulsar("B_CLetra");
        seleccionar(b.caja(), 20, 25);
        QFont times(QStringLiteral("Times New Roman"));
        times.setPointSize(16);
        // Strikeout has no button of its own in this window; the font dialog is how the test
        // brings it in.
        times.setStrikeOut(true);
        b.dialogos.fuentes = {times};
        b.pulsar("B_Fuente");
        // The dialog must open on the font of the selected text, which is still the Arial of
        // preset 1.
        QCOMPARE(b.dialogos.llamadas.last().fuente.family(), QStringLiteral("Arial"));
        QCOMPARE(b.ventana->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Times New Roman"));
        b.pulsar("B_Centr");
        b.avisos.respuestas = {R::Si};
        b.ventana->reject();
        QCOMPARE(b.textos(), QStringList{kPregunta});

        QTextDocument d;
        // From here on everything is judged on the document read back, so a format the window
        // showed but the RTF lost would be caught.
        QVERIFY(rtf::leer(b.compartido.rtf, d));
        QCOMPARE(d.toPlainText(), QStringLiteral("uno dos tres cuatro cinco ñ€中"));
        const auto negrita = [&](int p) { return formatoEn(d, p).fontWeight() >= QFont::Bold; };
        // Checks both edges: 0 and 2 are the ends of "uno", 3 is the space and 4 starts "dos". A
        // format spilling over by one character fails.
        QVERIFY(negrita(0) && negrita(2) && !negrita(3) && !negrita(4));
        QVERIFY(formatoEn(d, 4).fontItalic() && !formatoEn(d, 3).fontItalic() && !formatoEn(d, 8).fontItalic());
        QVERIFY(formatoEn(d, 8).fontUnderline() && !formatoEn(d, 7).fontUnderline() && !formatoEn(d, 13).fontUnderline());
        QCOMPARE(formatoEn(d, 13).foreground().color(), QColor(200, 10, 20));
        // The space before "cuatro" keeps the navy of preset 1, as the dialog's colour reached
        // only 13 to 18.
        QCOMPARE(formatoEn(d, 12).foreground().color(), QColor(0, 0, 128));
        QCOMPARE(familia(formatoEn(d, 20)), QStringLiteral("Times New Roman"));
        QCOMPARE(formatoEn(d, 20).fontPointSize(), 16.0);
        QVERIFY(formatoEn(d, 24).fontStrikeOut() && !formatoEn(d, 25).fontStrikeOut());
        // Position 26 is "ñ", beyond "cinco" and its space, so the font chosen in the dialog must
        // not have reached it.
        QCOMPARE(familia(formatoEn(d, 26)), QStringLiteral("Arial"));
        QCOMPARE(formatoEn(d, 26).fontPointSize(), 10.0);
        // The mask leaves out the vertical alignment flags, which are of no interest here.
        QCOMPARE(d.firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }

    void texto_demasiado_largo_avisa_y_se_guarda()
    {
        // A picture of noise does not compress: its hex digits pass the limit.
        QImage ruido(430, 430, QImage::Format_RGB32);
        // A fixed seed gives the same noise, and so a stable size, on every run. With three random
        // bytes a pixel, 430 x 430 makes about 554,700 bytes, and two hex digits for each about
        // 1,109,400, above the 1,024,000 checked below.
        QRandomGenerator azar(7);
        for (int y = 0; y < ruido.height(); ++y)
            for (int x = 0; x < ruido.width(); ++x) ruido.setPixel(x, y, azar.generate() | 0xFF000000u);
        QTextDocument d;
        // The name must be the one given to insertImage below, which finds the picture by it.
        d.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("ruido")), ruido);
        QTextCursor c(&d);
        c.insertText(QStringLiteral("imagen: "));
        c.insertImage(QStringLiteral("ruido"));
        const QByteArray largo = rtf::escribir(d);
        // Guards the premise: if the picture ever shrank below the limit, the test would stop here
        // and not at a missing warning.
        QVERIFY(largo.size() > 1024000);

        Banco b(largo);
        b.abrir();
        b.ventana->reject();
        // Nothing was edited, so the closing question is not due and the length warning is the
        // only message.
        QCOMPARE(b.avisos.mostrados.size(), 1);
        QCOMPARE(b.avisos.mostrados[0].titulo, QStringLiteral("Precaución"));
        // The figure in brackets is the size of the RTF as handed back, so it is read after
        // closing.
        QCOMPARE(b.avisos.mostrados[0].texto,
                 QStringLiteral("La longitud del texto es demasiado larga y puede dar problemas.[%1]").arg(b.compartido.rtf.size()));
        QVERIFY(b.compartido.rtf.size() > 1024000);
        // The warning does not cut anything: the picture is still there.
        QVERIFY(b.compartido.rtf.contains("\\pict"));
    }

    void color_del_fondo_data()
    {
        // An empty list stands for a cancelled dialog; the colour must then remain the white that
        // Banco starts with.
        QTest::addColumn<QList<QColor>>("respuestas");
        QTest::addColumn<QColor>("color");
        QTest::newRow("elegido") << QList<QColor>{QColor(200, 220, 255)} << QColor(200, 220, 255);
        QTest::newRow("cancelado") << QList<QColor>{} << QColor(Qt::white);
    }
    void color_del_fondo()
    {
        Banco b(rtfDe(QStringLiteral("texto")));
        b.abrir();
        QFETCH(QList<QColor>, respuestas);
        b.dialogos.colores = respuestas;
        b.pulsar("Command6");
        QFETCH(QColor, color);
        // Checked before closing: the choice reaches the shared colour and the box at once.
        QCOMPARE(b.compartido.color, color);
        QCOMPARE(b.caja()->palette().color(QPalette::Base), color);
        // The background is not part of the text, so changing it alone must not bring up the
        // closing question.
        QVERIFY(!b.ventana->cambiado());
        b.ventana->reject();
        QVERIFY(b.avisos.mostrados.isEmpty());
    }

    void resaltado_desde_la_ventana()
    {
        Banco b(rtfDe(QStringLiteral("uno dos tres")));
        b.abrir();
        seleccionar(b.caja(), 4, 7);
        b.dialogos.colores = {QColor(Qt::yellow)};
        b.pulsar("B_Hi");
        QVERIFY(b.ventana->cambiado());
        // The selection has to survive the command, so that another can follow on the same word.
        QCOMPARE(b.caja()->textCursor().selectedText(), QStringLiteral("dos"));
        b.avisos.respuestas = {R::Si};
        b.ventana->reject();
        // The marks must enclose exactly the word: the blank after each one ends the RTF control
        // word and is not text.
        QVERIFY(b.compartido.rtf.contains("\\highlight1 dos\\highlight0 "));
        QTextDocument d;
        QVERIFY(rtf::leer(b.compartido.rtf, d));
        QCOMPARE(formatoEn(d, 4).background().color(), QColor(Qt::yellow));
        // Tests for the property because background().color() returns a colour even where no brush
        // was set.
        QVERIFY(!formatoEn(d, 3).hasProperty(QTextFormat::BackgroundBrush));
        QVERIFY(!formatoEn(d, 7).hasProperty(QTextFormat::BackgroundBrush));
    }

    void dialogos_cancelados_dejan_el_texto_data()
    {
        // The three buttons that open a dialog and then change the selected text.
        QTest::addColumn<QByteArray>("boton");
        QTest::newRow("color de letra") << QByteArray("B_CLetra");
        QTest::newRow("tipo de letra") << QByteArray("B_Fuente");
        QTest::newRow("resaltado") << QByteArray("B_Hi");
    }
    void dialogos_cancelados_dejan_el_texto()
    {
        Banco b(rtfDe(QStringLiteral("uno dos")));
        b.abrir();
        // Written out as RTF, so the later comparison covers formats as well as characters. It is
        // taken from the box, because the shared RTF is not what a button changes.
        const QByteArray antes = rtf::escribir(*b.caja()->document());
        seleccionar(b.caja(), 0, 3);
        QFETCH(QByteArray, boton);
        b.pulsar(boton.constData());
        // Shows that the dialog did open; otherwise an unchanged text would prove nothing.
        QCOMPARE(b.dialogos.llamadas.size(), 1);
        QCOMPARE(rtf::escribir(*b.caja()->document()), antes);
        QCOMPARE(b.caja()->textCursor().selectedText(), QStringLiteral("uno"));
    }

    void pegar_data()
    {
        QTest::addColumn<QSize>("imagen"); // empty: text
        QTest::addColumn<bool>("html");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("texto") << QSize() << false << "  Editor de textos: copy Text";
        QTest::newRow("imagen") << QSize(40, 30) << false << "  Editor de textos: copy Bitmap";
        // As a browser copies a picture: the picture and HTML that only names it.
        QTest::newRow("imagen con html") << QSize(40, 30) << true << "  Editor de textos: copy Text";
        // Larger than a text read back may hold: it goes in scaled down, not lost later.
        QTest::newRow("imagen enorme") << QSize(4400, 4000) << false << "  Editor de textos: copy Bitmap";
    }
    void pegar()
    {
        QFETCH(QSize, imagen);
        // The text row has no picture size; the 1 x 1 image only keeps the code below valid and is
        // not put on the clipboard.
        QImage dibujo(imagen.isEmpty() ? QSize(1, 1) : imagen, QImage::Format_RGB32);
        dibujo.fill(QColor(10, 120, 200));
        QFETCH(bool, html);
        // The clipboard takes ownership in setMimeData, so it must not be deleted here.
        auto* datos = new QMimeData;
        if (imagen.isEmpty()) datos->setText(QStringLiteral("pegado"));
        else datos->setImageData(dibujo);
        // The address leads nowhere: if the HTML were pasted in place of the picture, there would
        // be no pixels to compare below.
        if (html) datos->setHtml(QStringLiteral("<img src=\"http://ejemplo.invalid/dibujo.png\">"));
        QApplication::clipboard()->setMimeData(datos);
        Banco b(rtfDe(QStringLiteral("antes ")));
        b.abrir();
        b.caja()->moveCursor(QTextCursor::End);
        b.pulsar("B_Pegar");
        QFETCH(QString, titulo);
        // The title tells which kind of content was announced. With picture and HTML together it
        // says Text, although the picture is what goes in.
        QCOMPARE(b.ventana->windowTitle(), titulo);
        QVERIFY(b.ventana->cambiado());
        b.avisos.respuestas = {R::Si};
        b.ventana->reject();
        QTextDocument d;
        QVERIFY(rtf::leer(b.compartido.rtf, d));
        if (imagen.isEmpty()) {
            QCOMPARE(d.toPlainText(), QStringLiteral("antes pegado"));
            return;
        }
        // The picture is kept in the text and read back.
        QVERIFY(b.compartido.rtf.contains("\\pict\\pngblip"));
        // "antes " takes positions 0 to 5, so the picture is the character at 6.
        const QTextCharFormat f = formatoEn(d, 6);
        QVERIFY(f.isImageFormat());
        // The format holds only a name; the picture itself is a document resource under that name,
        // kept as encoded bytes that still have to be decoded.
        const QImage leida = QImage::fromData(d.resource(QTextDocument::ImageResource, QUrl(f.toImageFormat().name())).toByteArray());
        // Four bytes a pixel: 40 x 30 needs 4,800 and must return unchanged, while 4400 x 4000
        // needs 70,400,000 and belongs to the scaled branch.
        if (imagen.width() * imagen.height() * 4 <= rtf::Constructor_Documento::kMaxBytesImagen) {
            // Decoding may choose another pixel format, so it is converted before comparing.
            QCOMPARE(leida.convertToFormat(QImage::Format_RGB32), dibujo);
        } else {
            QVERIFY(qint64(leida.width()) * leida.height() * 4 <= rtf::Constructor_Documento::kMaxBytesImagen);
            // A lower bound as well, so that scaling far below what the limit asks for also fails.
            // The message gives the size obtained.
            QVERIFY2(leida.width() > 3000, qPrintable(QStringLiteral("%1x%2").arg(leida.width()).arg(leida.height())));
            // Whole pixels cannot keep the ratio of 1.1 exactly, hence the small tolerance.
            QVERIFY(std::abs(double(leida.width()) / leida.height() - double(imagen.width()) / imagen.height()) < 0.01);
            QCOMPARE(leida.pixelColor(leida.width() / 2, leida.height() / 2), QColor(10, 120, 200));
        }
    }

    void pegar_sin_nada_que_pegar()
    {
        // The clipboard outlives a test: without this, the last row of pegar() would still be
        // there to paste.
        QApplication::clipboard()->clear();
        Banco b(rtfDe(QStringLiteral("texto")));
        b.abrir();
        b.pulsar("B_Pegar");
        QCOMPARE(b.ventana->windowTitle(), QStringLiteral("  Editor de textos"));
        QVERIFY(!b.ventana->cambiado());
    }

    void predefinidos_guardar_y_aplicar_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QByteArray>("guardar");
        QTest::addColumn<QByteArray>("aplicar");
        QTest::addColumn<bool>("si");
        // The button numbers do not follow the preset: Command12 and Command1 save presets 1 and
        // 2, Command2 and Command3 apply them.
        QTest::newRow("1 sí") << 1 << QByteArray("Command12") << QByteArray("Command2") << true;
        QTest::newRow("2 sí") << 2 << QByteArray("Command1") << QByteArray("Command3") << true;
        QTest::newRow("2 no") << 2 << QByteArray("Command1") << QByteArray("Command3") << false;
    }
    void predefinidos_guardar_y_aplicar()
    {
        QFETCH(int, n);
        QFETCH(bool, si);
        QTextDocument origen;
        QTextCursor c(&origen);
        QTextCharFormat f;
        f.setFontFamilies(QStringList{QStringLiteral("Courier New")});
        f.setFontPointSize(18);
        f.setFontItalic(true);
        f.setForeground(QColor(0, 128, 0));
        c.insertText(QStringLiteral("muestra"), f);
        // Left without any format, so that applying a preset to it later makes a difference.
        c.insertText(QStringLiteral(" resto"), QTextCharFormat());
        Banco b(rtf::escribir(origen));
        b.abrir();
        seleccionar(b.caja(), 0, 7);
        b.avisos.respuestas = {si ? R::Si : R::No};
        QFETCH(QByteArray, guardar);
        b.pulsar(guardar.constData());
        QCOMPARE(b.avisos.mostrados.size(), 1);
        QCOMPARE(b.avisos.mostrados[0].texto, QStringLiteral("¿Desea guardar los atributos de texto como predefinidos '%1'?").arg(n));
        QCOMPARE(b.avisos.mostrados[0].titulo, QStringLiteral("Predefinidos"));
        // Saving a preset reads the selection and must leave the text untouched.
        QVERIFY(!b.ventana->cambiado());
        const Preset_Texto guardado = presets::Leer_Preset(n);
        // After No the preset must still read as the defaults of preset 2, which match those of
        // preset 1.
        const Preset_Texto esperado = si ? Preset_Texto{QStringLiteral("Courier New"), 18, false, true, false, QColor(0, 128, 0)}
                                         : Preset_Texto{QStringLiteral("Arial"), 10, true, true, true, QColor(0, 0, 128)};
        QCOMPARE(guardado, esperado);
        // Applied to the rest of the text.
        seleccionar(b.caja(), 8, 13);
        QFETCH(QByteArray, aplicar);
        b.pulsar(aplicar.constData());
        QVERIFY(b.ventana->cambiado());
        b.avisos.respuestas = {R::Si};
        b.ventana->reject();
        QTextDocument d;
        QVERIFY(rtf::leer(b.compartido.rtf, d));
        // Position 9 lies inside "resto" (8 to 12), the part that had no format of its own, so a
        // match can only come from the preset applied.
        QCOMPARE(presets::Preset_De_Formato(formatoEn(d, 9), d.defaultFont()), esperado);
    }

    void captura()
    {
        QTextDocument d;
        QTextCursor c(&d);
        QTextCharFormat titulo;
        titulo.setFontFamilies(QStringList{QStringLiteral("Arial")});
        titulo.setFontPointSize(16);
        titulo.setFontWeight(QFont::Bold);
        titulo.setForeground(QColor(0, 0, 128));
        QTextBlockFormat centro;
        centro.setAlignment(Qt::AlignHCenter);
        c.setBlockFormat(centro);
        c.insertText(QStringLiteral("La fotosíntesis"), titulo);
        QTextCharFormat normal;
        normal.setFontFamilies(QStringList{QStringLiteral("Times New Roman")});
        normal.setFontPointSize(12);
        // Passing fresh block and character formats stops the centring and the title's look from
        // carrying on into this paragraph.
        c.insertBlock(QTextBlockFormat(), normal);
        c.insertText(QStringLiteral("Las plantas transforman la energía de la luz en energía química. "), normal);
        QTextCharFormat cursiva = normal;
        cursiva.setFontItalic(true);
        c.insertText(QStringLiteral("¿Qué gas desprenden las hojas durante el día?"), cursiva);
        c.insertBlock(QTextBlockFormat(), normal);
        QTextCharFormat subrayado = normal;
        subrayado.setFontUnderline(true);
        subrayado.setForeground(QColor(180, 0, 0));
        c.insertText(QStringLiteral("Pista:"), subrayado);
        c.insertText(QStringLiteral(" lo respiramos nosotros."), normal);
        Banco b(rtf::escribir(d), QColor(255, 255, 225));
        b.abrir();
        // Searched for rather than counted by hand. Each paragraph break is one character both
        // here and in document positions, so the index serves for selecting; the phrase is 15
        // characters long.
        const int inicio = b.caja()->toPlainText().indexOf(QStringLiteral("energía química"));
        seleccionar(b.caja(), inicio, inicio + 15);
        b.dialogos.colores = {QColor(255, 230, 0)};
        b.pulsar("B_Hi");
        // Drops the selection, which would cover the highlight in the picture, and leaves the
        // cursor in Times New Roman text for the label check.
        b.caja()->moveCursor(QTextCursor::End);
        QCOMPARE(b.ventana->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Times New Roman"));
        // The image is written only when QUIZ_CAPTURAS names a folder; a normal run stops at the
        // label check.
        if (const QString dir = qEnvironmentVariable("QUIZ_CAPTURAS"); !dir.isEmpty())
            QVERIFY(b.ventana->grab().save(dir + QStringLiteral("/editor_textos.png")));
    }
};

// Supplies a main() with the QApplication that widgets and clipboard need. The .moc include after
// it is required because the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(tst_MTXT)
#include "tst_MTXT.moc"
