// As a teacher would: a question bank added to a work with "Añade una/s pregunta/s
// al final" is shown to the author as a summary, saved with the work, and the player's
// own loader and question screen show its questions with their formatting and picture.
#include "tests/editor/Banco_Editor.h"
#include "tests/comun/Run_De_Prueba.h"
#include "player/pantallas/Pantalla_Test.h"

#include <QBuffer>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

namespace {

// True only when the file opens and every byte is written, so a short write fails the test at this
// point and not later as an odd import. The QFile closes as it goes out of scope, so the bank is
// complete on disk before the editor opens it.
bool escribir(const QString& ruta, const QByteArray& datos)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size();
}

// Encodes a plain blue picture in memory: the buffer writes straight into `b`, so the returned
// bytes are a whole PNG file that the Moodle row can embed as base64.
QByteArray png(int ancho, int alto)
{
    QImage im(ancho, alto, QImage::Format_RGB32);
    im.fill(QColor(0, 128, 255));
    QByteArray b;
    QBuffer out(&b);
    out.open(QIODevice::WriteOnly);
    im.save(&out, "PNG");
    return b;
}

// The format of the character just after `posicion`.
QTextCharFormat formato(const QTextDocument& d, int posicion)
{
    // charFormat() describes the character before the cursor, hence the + 1: position 0 puts the
    // cursor at 1 and reads the first letter. QTextCursor accepts only a non-const document; the
    // cast is for that, and nothing is changed here.
    QTextCursor c(const_cast<QTextDocument*>(&d));
    c.setPosition(posicion + 1);
    return c.charFormat();
}

} // namespace

class tst_BancoAlPlayer : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    // Numbers the program folders. All tests and data rows share `dir_`, so raising it before each
    // use (Quizmak1, Quizmak2...) keeps the questions of one run out of the next.
    int programas_ = 0;

private Q_SLOTS:
    void bancoJugado_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QByteArray>("banco");
        QTest::addColumn<QString>("resumen");
        QTest::addColumn<QSize>("dibujo"); // of the first question; empty: none
        QTest::newRow("gift")
            << "curso.gift"
            << QByteArray("::Río::[html]<b>Negrita</b> y <span style=\"color:#ff0000\">rojo</span> {=Nilo ~Tajo}\n\n"
                          "Ensayo {}\n\nPrimos {~%50%2 ~%50%3 ~%-100%4}\n")
            << "curso.gift: importadas 2, omitidas 1: línea 3: pregunta de tipo ensayo" << QSize();
        // The picture travels inside the bank: the text refers to it through @@PLUGINFILE@@ and
        // the file element carries its bytes. It is made 320 x 240, and the last column expects
        // that same size on the player's screen.
        QTest::newRow("moodle xml")
            << "curso.xml"
            << QByteArray("<?xml version=\"1.0\"?>\n<quiz><question type=\"multichoice\"><questiontext format=\"html\">"
                          "<text><![CDATA[<b>Negrita</b> y <span style=\"color:#ff0000\">rojo</span>"
                          "<img src=\"@@PLUGINFILE@@/m.png\">]]></text><file name=\"m.png\" encoding=\"base64\">" +
                          png(320, 240).toBase64() +
                          "</file></questiontext><answer fraction=\"100\"><text>Nilo</text></answer>"
                          "<answer fraction=\"0\"><text>Tajo</text></answer></question></quiz>\n")
            << "curso.xml: importadas 1, omitidas 0" << QSize(320, 240);
    }

    // Runs each row through the whole path: the bank is imported by the editor, the work saved as
    // a package, and the package loaded by the player's loader into its question screen. The first
    // question of both rows reads the same, so one set of checks serves both.
    void bancoJugado()
    {
        QFETCH(QString, nombre);
        QFETCH(QByteArray, banco);
        QFETCH(QString, resumen);
        QFETCH(QSize, dibujo);
        const QString ruta = dir_.filePath(nombre);
        QVERIFY(escribir(ruta, banco));
        Banco_Editor b(dir_.filePath(QStringLiteral("Quizmak%1/").arg(++programas_)));
        b.abrir();
        // The answer must be queued before the click, because the click runs the import to its end
        // before returning.
        b.dialogos.aperturas = {{ruta}};
        b.pulsar("Command8");
        QCOMPARE(b.textos(), QStringList{resumen});
        QCOMPARE(b.titulos(), QStringList{QStringLiteral("Importación de preguntas")});
        QVERIFY(b.documento.cuenta() >= 1);
        // Each imported question must be a file in the editor's own questions folder.
        // absolutePath() gives no trailing slash, so one is added to match the folder's path.
        for (int i = 0; i < b.documento.cuenta(); ++i)
            QCOMPARE(QFileInfo(b.documento.Partes[size_t(i)]).absolutePath() + u'/',
                     QFileInfo(b.contexto.carpetas.preguntas()).absoluteFilePath());
        b.documento.Cabecera.Titulo = QStringLiteral("Ríos");
        const QString paquete = dir_.filePath(nombre + QStringLiteral(".trk"));
        b.dialogos.guardados = {paquete};
        b.pulsar("Command5");
        QVERIFY(b.documento.Guardado);

        Run_De_Prueba run(dir_.path());
        QString p = paquete;
        QVERIFY(run.carga.Cargar_Paquete(p));
        QVERIFY(run.carga.Extraer_Pregunta(1));
        run.e.limpiarRun();
        Pantalla_Test t(run.c, Variante_Test::TEST_0);
        const QTextDocument& texto = *t.findChild<QTextEdit*>(QStringLiteral("RTL"))->document();
        // An embedded picture counts as one object replacement character in the plain text.
        // Removing it and trimming lets the row with a picture and the one without compare equal.
        QCOMPARE(texto.toPlainText().remove(QChar::ObjectReplacementCharacter).trimmed(), QStringLiteral("Negrita y rojo"));
        QCOMPARE(formato(texto, 0).fontWeight(), int(QFont::Bold));
        // In "Negrita y rojo" the bold word takes positions 0 to 6 and "y" position 8, so 10 is
        // the "r" of "rojo".
        QCOMPARE(formato(texto, 10).foreground().color(), QColor(255, 0, 0));
        QCOMPARE(t.findChild<QTextEdit*>(QStringLiteral("RTB_1"))->document()->toPlainText(), QStringLiteral("Nilo"));
        auto* imagen = t.findChild<QLabel*>(QStringLiteral("Image1"));
        // A default QSize is empty, which marks the row without a picture. The screen is never
        // shown, so visibility is asked relative to it; isVisible() would be false in both rows.
        if (dibujo.isEmpty()) {
            QVERIFY(!imagen->isVisibleTo(&t));
        } else {
            QVERIFY(imagen->isVisibleTo(&t));
            QCOMPARE(imagen->pixmap().size(), dibujo);
            QCOMPARE(imagen->size(), dibujo);
        }
    }

    void bancoMalformado()
    {
        // Nothing of a bank that cannot be read at all is added, and the author is told why
        // (a question the bank gets wrong only leaves that question out).
        const QString ruta = dir_.filePath(QStringLiteral("roto.xml"));
        QVERIFY(escribir(ruta, "<quiz><question type=\"multichoice\">\n</quiz>"));
        Banco_Editor b(dir_.filePath(QStringLiteral("Quizmak%1/").arg(++programas_)));
        b.abrir();
        b.dialogos.aperturas = {{ruta}};
        b.pulsar("Command8");
        QCOMPARE(b.textos().size(), 1);
        // Only the start is compared, which leaves the wording of the XML error itself free.
        QVERIFY2(b.textos()[0].startsWith(QStringLiteral("roto.xml: no se importó nada (línea 2: XML no válido")),
                 qPrintable(b.textos()[0]));
        QCOMPARE(b.avisos.mostrados[0].icono, Avisos::Icono::Critico);
        QCOMPARE(b.documento.cuenta(), 0);
        // The program folder is new, so a file found here could only be a question left behind by
        // the failed import.
        QCOMPARE(QDir(b.contexto.carpetas.preguntas()).entryList(QDir::Files), QStringList());
    }
};

QTEST_MAIN(tst_BancoAlPlayer)
#include "tst_BancoAlPlayer.moc"
