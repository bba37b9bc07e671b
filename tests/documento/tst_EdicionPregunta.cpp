// The question being edited, without its window: the answer list's rules, correct
// marks and single choice, mark styles, the title taken from the question text, the
// answer rows' geometry, and saving and reopening a question with its texts kept.
#include "editor/logica/Abrir_Pregunta.h"
#include "editor/logica/Edicion_Pregunta.h"
#include "tests/comun/Fabrica_Paquetes.h"
#include "core/formatos/Multimedia.h"

#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

namespace {

// A question of n answers whose texts are "A", "B", … and whose marks are given.
void preparar(Edicion_Pregunta& e, int n, const QString& correctas = {})
{
    Registro_Pregunta r = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
    r.Num_Respuestas = quint8(n);
    Contenido_Pregunta c;
    // All ten answers get a text and a mark even when n is smaller. The hidden ones matter: one
    // test brings an answer back and another checks that hidden marks are ignored. Texts count
    // from 1, since index 0 is the question text, while Correcta counts from 0.
    for (int i = 1; i <= 10; ++i) {
        c.rtf[size_t(i)] = rtf::desdeTextoPlano(QString(QChar(u'A' + i - 1)));
        r.Correcta[size_t(i - 1)] = correctas.contains(QChar(u'A' + i - 1)) ? 1 : 0;
    }
    e.cargar(r, c);
}

// The texts of the shown answers and their marks, e.g. "A+ B C" (+ = correct).
QString lista(const Edicion_Pregunta& e)
{
    QStringList l;
    // Stops at the shown count, so hidden answers never appear in the result.
    for (int i = 1; i <= e.respuestas(); ++i)
        l << e.texto(i).toPlainText() + (e.registro.Correcta[size_t(i - 1)] ? QStringLiteral("+") : QString());
    return l.join(u' ');
}

} // namespace

// Works on Edicion_Pregunta directly, without a window. Most tests load a question with preparar,
// act on it, and read the answers back through lista as one short string. In parte, 0 is the
// question text, 1 to 10 are the answers and 11 is the explanation. The tests that save share
// dir_, so each gives its files different names.
class tst_EdicionPregunta : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;

private Q_SLOTS:
    // Each step: a chosen part ("3"), or a command (+ add, - remove, ^ up, v down).
    void respuestas_data()
    {
        QTest::addColumn<int>("cuantas");
        QTest::addColumn<QString>("correctas");
        QTest::addColumn<QString>("pasos");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<int>("parte");
        // Removing takes away the last answer, not the chosen one: C stays and E goes, while the
        // choice steps back from 3 to 2.
        QTest::newRow("C elegida de cinco: se va E, queda B") << 5 << "" << "3 -" << "A B C D" << 2;
        QTest::newRow("B elegida: sigue B") << 5 << "" << "2 -" << "A B C D" << 2;
        // The correct mark travels with its text, and so does the choice.
        QTest::newRow("A baja: cambia con B y queda elegida") << 5 << "A" << "1 v" << "B A+ C D E" << 2;
        QTest::newRow("C sube") << 3 << "C" << "3 ^" << "A C+ B" << 2;
        QTest::newRow("A no sube, la última no baja") << 3 << "" << "1 ^ 3 v" << "A B C" << 3;
        // Two answers are the minimum, so the second removal changes neither the list nor the
        // choice.
        QTest::newRow("tres: dos eliminaciones dejan dos") << 3 << "" << "3 - -" << "A B" << 2;
        // Removing just hides D. Adding shows it again with its old text and mark, and chooses it.
        QTest::newRow("la que vuelve guarda texto y marca") << 4 << "D" << "4 - +" << "A B C D+" << 4;
        // The first + reaches ten and chooses the new answer; the other two are refused.
        QTest::newRow("diez como máximo") << 9 << "" << "1 + + +" << "A B C D E F G H I J" << 10;
        QTest::newRow("sin respuesta elegida nada cambia") << 3 << "" << "0 - + ^ v" << "A B C" << 0;
    }
    void respuestas()
    {
        QFETCH(int, cuantas);
        QFETCH(QString, correctas);
        QFETCH(QString, pasos);
        Edicion_Pregunta e;
        preparar(e, cuantas, correctas);
        for (const QString& p : pasos.split(u' ')) {
            if (p == u"+") e.anadir();
            else if (p == u"-") e.eliminar();
            else if (p == u"^") e.subir();
            else if (p == u"v") e.bajar();
            else e.parte = p.toInt();
        }
        QTEST(lista(e), "esperado");
        QTEST(e.parte, "parte");
    }

    void botones_data()
    {
        QTest::addColumn<int>("cuantas");
        QTest::addColumn<int>("parte");
        QTest::addColumn<QString>("activos"); // up, add, remove, down
        QTest::newRow("texto de la pregunta") << 5 << 0 << "----";
        QTest::newRow("explicación") << 5 << 11 << "----";
        QTest::newRow("primera") << 5 << 1 << "-+++";
        QTest::newRow("última") << 5 << 5 << "+++-";
        // Removing is off because two is the minimum, and moving down is off because the second
        // answer is also the last.
        QTest::newRow("dos respuestas") << 2 << 2 << "++--";
        QTest::newRow("diez respuestas") << 10 << 4 << "+-++";
    }
    void botones()
    {
        QFETCH(int, cuantas);
        QFETCH(int, parte);
        Edicion_Pregunta e;
        preparar(e, cuantas);
        e.parte = parte;
        const auto b = e.botones();
        QString s;
        // The order in this list has to match the one noted at the column: up, add, remove, down.
        for (bool x : {b.subir, b.anadir, b.eliminar, b.bajar}) s += x ? u'+' : u'-';
        QTEST(s, "activos");
    }

    void seleccionUnica()
    {
        Edicion_Pregunta e;
        preparar(e, 4, QStringLiteral("A"));
        // Marking an answer that is already right adds no second one, so there is nothing to
        // report.
        QVERIFY(!e.marcar(1, true));
        // The second right answer is accepted, not refused: the question turns to multiple choice,
        // B becomes the chosen part, and true tells the caller that the mode changed.
        QVERIFY2(e.marcar(2, true), "a second right answer in single choice");
        QCOMPARE(e.registro.Multiple, quint8(1));
        QCOMPARE(lista(e), QStringLiteral("A+ B+ C D"));
        QCOMPARE(e.parte, 2);
        // Here true means refused. Single choice cannot hold two right answers, so Multiple stays
        // at 1 until one mark is removed.
        QVERIFY2(e.ponerMultiple(false), "single choice refused while two are right");
        QCOMPARE(e.registro.Multiple, quint8(1));
        QVERIFY(!e.marcar(2, false));
        QVERIFY(!e.ponerMultiple(false));
        QCOMPARE(e.registro.Multiple, quint8(0));
        // Marks of hidden answers do not count.
        preparar(e, 2, QStringLiteral("AE"));
        // Of A and E, just A is shown with two answers, so there is a single right one and single
        // choice is accepted.
        QVERIFY(!e.ponerMultiple(false));
    }

    void marcas_data()
    {
        QTest::addColumn<int>("estilo");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("letras") << 0 << "A B C D E F G H I J";
        // Numbers are padded to two characters. The rows are joined with a bar in this style
        // because a blank separator would be confused with the padding.
        QTest::newRow("números") << 1 << " 1| 2| 3| 4| 5| 6| 7| 8| 9| 10";
        QTest::newRow("sin atributos") << 2 << ". . . . . . . . . .";
    }
    void marcas()
    {
        QFETCH(int, estilo);
        QStringList l;
        for (int i = 1; i <= 10; ++i) l << Edicion_Pregunta::Marca(estilo, i);
        QTEST(l.join(estilo == 1 ? u'|' : u' '), "esperado");
    }

    void titulo_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<bool>("cambia");
        const QString largo = QString(120, u'x') + QStringLiteral("  y  ") + QString(175, u'z');
        // 120 + 5 + 175 = 300 characters. The blanks after the y are dropped at the cut, while the
        // two before it stay.
        QTest::newRow("300 caracteres") << "" << largo << QString(120, u'x') + QStringLiteral("  y...") << true;
        // Unlike the data dialog's title rule, an empty text here falls back to a fixed title.
        QTest::newRow("texto vacío") << "" << "  \n " << "Sin título." << true;
        // The text passes through a QTextDocument, which takes \r\n as one paragraph break, so a
        // single blank results.
        QTest::newRow("saltos de línea") << "" << "Uno\ndos\r\ntres" << "Uno dos tres" << true;
        // The fallback counts as no title, so real text replaces it. In the next row the result
        // equals the old title, which is no change.
        QTest::newRow("sin título toma el texto") << "Sin título." << "Hola" << "Hola" << true;
        QTest::newRow("sin título y texto vacío") << "Sin título." << "" << "Sin título." << false;
        QTest::newRow("un título escrito se queda") << "Mío" << "Otro texto" << "Mío" << false;
    }
    void titulo()
    {
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        Edicion_Pregunta e;
        preparar(e, 3);
        e.registro.Titulo = titulo;
        e.texto(0).setPlainText(texto);
        // Set after the title and the text, because editing the text clears the flag. From here
        // on, only tomarTitulo can change it.
        e.guardada = true;
        QFETCH(bool, cambia);
        QCOMPARE(e.tomarTitulo(), cambia);
        QTEST(e.registro.Titulo, "esperado");
        QCOMPARE(e.guardada, !cambia);
    }

    void filas()
    {
        // Four rows share 292 pixels, 73 each, so the last starts at 3 * 73 = 219. The text takes
        // what the mark and the button leave of the width, less 3 pixels.
        const auto f = Edicion_Pregunta::Disponer_Filas(QSize(700, 292), 4, 26, 26);
        QCOMPARE(int(f.size()), 4);
        QCOMPARE(f[0].marca, QRect(0, 0, 26, 73));
        QCOMPARE(f[3].boton, QRect(26, 219, 26, 26));
        QCOMPARE(f[3].texto, QRect(52, 219, 700 - 26 - 26 - 3, 73));
    }

    void iconos_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("icono");
        using namespace clase_multimedia;
        QTest::newRow("nada") << "" << kNinguna;
        // The third argument of Icono_Multimedia, 7 in this test, is what comes back for a kind it
        // does not recognise; the last two rows expect it.
        QTest::newRow("vídeo") << "/t/1.wmv" << kVideo;
        QTest::newRow("mpeg") << "/t/1.mpeg" << kVideo;
        QTest::newRow("sonido") << "/t/1.mp3" << kSonido;
        QTest::newRow("wav") << "/t/1.wav" << kSonido;
        QTest::newRow("flash") << "/t/1.swf" << kFlash;
        QTest::newRow("imagen") << "/t/1.JK2" << kImagen;
        // The logo is named by the bare word log, with no path or extension, in either case.
        QTest::newRow("logo") << "log" << kLogotipo;
        QTest::newRow("logo en mayúsculas") << "LOG" << kLogotipo;
        QTest::newRow("desconocido") << "/t/1.xyz" << 7;
        QTest::newRow("foto sin importar") << "/t/1.jpg" << 7;
    }
    void iconos()
    {
        QFETCH(QString, nombre);
        QTEST(Edicion_Pregunta::Icono_Multimedia(nombre, 7), "icono");
    }

    // What the author typed comes back exactly after a save and a reopen, and a second
    // save writes the same texts.
    void guardarYReabrir()
    {
        Edicion_Pregunta e;
        preparar(e, 5, QStringLiteral("BD"));
        e.registro.Multiple = 1;
        QTextCursor c(&e.texto(0));
        QTextCharFormat f;
        f.setFontFamilies({QStringLiteral("Arial")});
        f.setFontPointSize(14);
        f.setFontWeight(QFont::Bold);
        f.setForeground(QColor(200, 0, 0));
        // The euro sign and the Chinese character lie outside Latin-1, so they show whether the
        // stored RTF keeps such characters.
        c.insertText(QStringLiteral("¿Cuánto es 2 € + 中? "), f);
        f.setFontWeight(QFont::Normal);
        f.setFontItalic(true);
        f.setFontUnderline(true);
        c.insertText(QStringLiteral("ñandú"), f);
        QTextBlockFormat centro;
        centro.setAlignment(Qt::AlignHCenter);
        c.mergeBlockFormat(centro);
        // The edits went through a cursor on the document, with no call to e, and must still clear
        // the flag.
        QVERIFY(!e.guardada);

        const QString ruta = dir_.filePath(QStringLiteral("q.prk"));
        QVERIFY(e.guardar(ruta));
        QVERIFY(e.guardada);
        // Saving also takes the title from the question text, as none had been written.
        QCOMPARE(e.registro.Titulo, QStringLiteral("¿Cuánto es 2 € + 中? ñandú"));
        const Contenido_Pregunta primero = e.contenido();

        Edicion_Pregunta otra;
        QVERIFY(otra.abrir(ruta, dir_.path() + u'/'));
        QCOMPARE(otra.texto(0).toPlainText(), e.texto(0).toPlainText());
        QCOMPARE(lista(otra), QStringLiteral("A B+ C D+ E"));
        QTextCursor l(&otra.texto(0));
        // A cursor's charFormat describes the character before it, so position 3 reads the bold
        // first run.
        l.setPosition(3);
        QCOMPARE(l.charFormat().fontWeight(), int(QFont::Bold));
        QCOMPARE(l.charFormat().foreground().color(), QColor(200, 0, 0));
        QCOMPARE(int(l.charFormat().fontPointSize()), 14);
        QCOMPARE(l.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        // characterCount includes the final paragraph mark, so minus 1 is the end of the text and
        // minus 2 falls inside the italic run.
        l.setPosition(otra.texto(0).characterCount() - 2);
        QVERIFY(l.charFormat().fontItalic() && l.charFormat().fontUnderline());
        // Compares the question text, the five shown answers and the explanation. The hidden
        // answers, 6 to 10, are left out.
        for (int i : {0, 1, 2, 3, 4, 5, 11}) QCOMPARE(otra.contenido().rtf[size_t(i)], primero.rtf[size_t(i)]);
    }

    // A question's picture is copied out beside the editor's scratch texts and goes
    // back into the file unchanged on the next save.
    void multimediaIdaYVuelta()
    {
        const QString gif = dir_.filePath(QStringLiteral("dibujo.gif"));
        QVERIFY(fabrica::escribir(gif, QByteArray("GIF89a-dibujo")));
        Registro_Pregunta r = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
        // The record's type has to agree with the file handed over in the contents, as it decides
        // the extension of the copy made on opening.
        r.Parte_Tipo[parte_pregunta::kMultimediaPregunta] = QStringLiteral("gif");
        Contenido_Pregunta c;
        c.multimedia_pregunta = gif;
        // The logo is a bare word, not a path, so no file has to exist for it.
        c.multimedia_explicacion = QStringLiteral("log");
        const QString ruta = dir_.filePath(QStringLiteral("con_dibujo.prk"));
        QVERIFY(Guardar_Pregunta(ruta, r, c));

        // A separate folder, so that the copied picture cannot be mistaken for the source file in
        // dir_.
        QTemporaryDir tmp;
        Edicion_Pregunta e;
        QVERIFY(e.abrir(ruta, tmp.path() + u'/'));
        QCOMPARE(e.multimedia[0], tmp.filePath(QStringLiteral("1.gif")));
        QCOMPARE(e.multimedia[1], QStringLiteral("log"));
        QCOMPARE(fabrica::leer(e.multimedia[0]), QByteArray("GIF89a-dibujo"));
        QCOMPARE(Edicion_Pregunta::Icono_Multimedia(e.multimedia[0], 0), clase_multimedia::kImagen);

        const QString otra = dir_.filePath(QStringLiteral("otra_vez.prk"));
        QVERIFY(e.guardar(otra));
        Pregunta_Leida leida;
        QVERIFY(Leer_Pregunta(otra, leida));
        QFile f(otra);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray parte;
        // Read from the new file itself rather than through the editor, which proves that the
        // bytes were really written there.
        QVERIFY(Leer_Parte_Pregunta(f, leida, parte_pregunta::kMultimediaPregunta, parte));
        QCOMPARE(parte, QByteArray("GIF89a-dibujo"));
        QCOMPARE(leida.registro.Parte_Tipo[parte_pregunta::kMultimediaExplicacion].trimmed(), QStringLiteral("log"));
    }

    void abrirFallido()
    {
        Edicion_Pregunta e;
        preparar(e, 3, QStringLiteral("A"));
        QVERIFY(!e.abrir(dir_.filePath(QStringLiteral("no-existe.prk")), dir_.path() + u'/'));
        // A failed open must leave the question being edited as it was.
        QCOMPARE(lista(e), QStringLiteral("A+ B C"));
        // A media kind that would name a folder is refused before anything is copied out.
        Registro_Pregunta r = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
        r.Num_Respuestas = 2;
        r.Parte_Tipo[parte_pregunta::kMultimediaPregunta] = QStringLiteral("../");
        // Positions count from 1, so kTamano + 1 is the byte right after the record, where ABCD
        // starts. Position and length are therefore sound, and the kind is what causes the
        // refusal.
        r.Parte_Posicion[parte_pregunta::kMultimediaPregunta] = Registro_Pregunta::kTamano + 1;
        r.Parte_Longitud[parte_pregunta::kMultimediaPregunta] = 4;
        const QString ruta = dir_.filePath(QStringLiteral("hostil.prk"));
        QVERIFY(fabrica::escribir(ruta, r.A_Bytes() + "ABCD"));
        QVERIFY(!e.abrir(ruta, dir_.path() + u'/'));
        QCOMPARE(lista(e), QStringLiteral("A+ B C"));
    }

    void guardarFallidoDejaElArchivo()
    {
        Edicion_Pregunta e;
        preparar(e, 3);
        const QString ruta = dir_.filePath(QStringLiteral("viejo.prk"));
        // The first save must succeed, so that there is a good file for the second one to spare.
        QVERIFY(e.guardar(ruta));
        const QByteArray antes = fabrica::leer(ruta);
        e.texto(1).setPlainText(QStringLiteral("cambio"));
        e.multimedia[0] = dir_.filePath(QStringLiteral("falta.wmv")); // a medium that is gone
        QVERIFY(!e.guardar(ruta));
        // The edited text exists just in memory after the failure, so the question must still
        // count as unsaved.
        QVERIFY(!e.guardada);
        QCOMPARE(fabrica::leer(ruta), antes);
    }
};

// The texts use fonts and colours through QTextDocument, which needs a GUI application object,
// unlike the guiless tests.
QTEST_MAIN(tst_EdicionPregunta)
#include "tst_EdicionPregunta.moc"
