// As an author would: a new question written in the editor's real windows (dialogs
// scripted) — a formatted question text, five answers with two right (so multiple
// choice), an explanation with a highlight made in the rich-text editor, the question's
// data filled in its dialog — saved with its work; then the player's own loader and
// question screen show it with the same formatting and score it as multiple choice.
// With QUIZ_CAPTURAS naming a folder, the editor's question window and the player's
// screen of the same question are saved there as editor_pregunta.png and
// pregunta_editada.png.
#include "tests/editor/Banco_Editor.h"
#include "editor/Datos_Form.h"
#include "editor/Entrada_DEC.h"
#include "editor/Entrada_INT.h"
#include "editor/MTXT.h"
#include "editor/Pregunta.h"
#include "player/logica/Puntuacion.h"
#include "tests/comun/Run_De_Prueba.h"
#include "player/pantallas/Pantalla_Test.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>

using R = Avisos::Respuesta;

namespace {

const QString kPregunta = QStringLiteral("¿Qué ciudades son capitales europeas? ");
const QString kResaltado = QStringLiteral("(dos o más)");
const QString kExplicacion = QStringLiteral("Lisboa es la capital de Portugal y Viena la de Austria.");
const QStringList kRespuestas = {QStringLiteral("Sídney"), QStringLiteral("Lisboa"), QStringLiteral("Toronto"),
                                 QStringLiteral("Viena"), QStringLiteral("Río de Janeiro")};

// The format of the character just before `posicion` of a document.
QTextCharFormat formato(const QTextDocument& d, int posicion)
{
    QTextCursor c(const_cast<QTextDocument*>(&d));
    c.setPosition(posicion);
    return c.charFormat();
}

} // namespace

class tst_PreguntaAlPlayer : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;

    // The highlight in the rich-text editor, kept on closing.
    static void resaltar(Banco_Editor& b, MTXT& m)
    {
        QTextCursor c = m.caja()->textCursor();
        c.setPosition(kExplicacion.indexOf(u"Viena"));
        c.setPosition(kExplicacion.indexOf(u"Viena") + 5, QTextCursor::KeepAnchor);
        m.caja()->setTextCursor(c);
        b.dialogos.colores << QColor(255, 255, 0);
        m.Resaltar();
        b.avisos.respuestas << R::Si; // "¿Desea guardar los cambios?"
        m.reject(); // what its close box and Escape do
    }

    // The question's data.
    static void datos(Datos_Form& f)
    {
        f.findChild<QLineEdit*>(QStringLiteral("Text_autor"))->setText(QStringLiteral("Ana Pérez"));
        f.findChild<Entrada_INT*>(QStringLiteral("EntraH"))->ponerValue(1);
        f.findChild<Entrada_INT*>(QStringLiteral("EntraM"))->ponerValue(2);
        f.findChild<Entrada_INT*>(QStringLiteral("EntraS"))->ponerValue(5);
        f.findChild<Entrada_DEC*>(QStringLiteral("EntraOK"))->ponerValue(2.5);
        f.findChild<QCheckBox*>(QStringLiteral("ORO"))->setChecked(true);
        f.findChild<QRadioButton*>(QStringLiteral("Modo_0"))->click();
        f.findChild<QPushButton*>(QStringLiteral("Cerrar"))->click();
        QVERIFY(!f.isVisible());
    }

    // The author's work in the question window.
    static void escribir(Pregunta& p)
    {
        QVERIFY(p.Cargar());
        QCOMPARE(p.edicion().respuestas(), 3); // the settings' default
        QTextCursor c(p.caja(0)->document());
        QTextCharFormat f;
        f.setFontFamilies({QStringLiteral("Arial")});
        f.setFontPointSize(16);
        f.setFontWeight(QFont::Bold);
        f.setForeground(QColor(0, 0, 160));
        c.insertText(kPregunta, f);
        f.setFontWeight(QFont::Normal);
        f.setFontItalic(true);
        c.insertText(kResaltado, f);
        p.Seleccionar(3);
        p.boton("ResADD")->click();
        p.boton("ResADD")->click();
        QCOMPARE(p.edicion().respuestas(), 5);
        for (int i = 1; i <= 5; ++i) {
            p.caja(i)->document()->setPlainText(kRespuestas[i - 1]);
            QTextCursor todo(p.caja(i)->document());
            todo.select(QTextCursor::Document);
            QTextCharFormat a;
            a.setFontPointSize(14);
            todo.mergeCharFormat(a);
        }
        p.boton("Muliplex")->click();
        QVERIFY(p.correcta(1)->isChecked()); // a new question's first answer is right
        p.correcta(1)->click();
        p.correcta(2)->click();
        p.correcta(4)->click();
        p.caja(11)->document()->setPlainText(kExplicacion);
        p.Editar_Texto(11);            // the rich-text editor highlights "Viena"
        p.boton("Command4")->click(); // the data dialog
        QCOMPARE(p.edicion().registro.Autor, QStringLiteral("Ana Pérez"));
        p.boton("Boton_Guardar")->click();
        QVERIFY(p.guardo());
    }

private Q_SLOTS:
    void preguntaEscritaYJugada()
    {
        const QString capturas = qEnvironmentVariable("QUIZ_CAPTURAS");
        Banco_Editor b(dir_.filePath(QStringLiteral("Quizmak/")), true);
        b.modales.ejecutar = [&](QDialog& d) {
            if (auto* m = dynamic_cast<MTXT*>(&d)) return resaltar(b, *m);
            if (auto* f = dynamic_cast<Datos_Form*>(&d)) return datos(*f);
            auto* p = dynamic_cast<Pregunta*>(&d);
            QVERIFY(p);
            escribir(*p);
            if (!capturas.isEmpty()) {
                p->show();
                p->caja(2)->setFocus();
                p->Seleccionar(2);
                QVERIFY(p->grab().save(capturas + QStringLiteral("/editor_pregunta.png")));
            }
            p->close();
            QVERIFY(!p->isVisible());
        };
        Quiz_Mak& v = b.abrir();
        b.avisos.respuestas = {R::Si}; // "¿Desea crear una nueva pregunta?"
        b.pulsar("Nueva_preg");
        QCOMPARE(b.documento.cuenta(), 1);
        QVERIFY(!b.documento.Guardado);
        QCOMPARE(b.documento.resumen(1).Titulo, kPregunta + kResaltado);
        // The work's title is typed in the rules dialog, which comes with later work.
        b.documento.Cabecera.Titulo = QStringLiteral("Capitales");
        const QString paquete = dir_.filePath(QStringLiteral("capitales.trk"));
        b.dialogos.guardados = {paquete};
        b.pulsar("Command5");
        QVERIFY(b.documento.Guardado);
        Q_UNUSED(v);

        // The player's side: the package as a run loads it.
        Run_De_Prueba run(dir_.path());
        QString ruta = paquete;
        QVERIFY(run.carga.Cargar_Paquete(ruta));
        QVERIFY(run.carga.Extraer_Pregunta(1));
        run.e.limpiarRun();
        QCOMPARE(int(run.e.Pregunta.Multiple), 1);
        QCOMPARE(int(run.e.Pregunta.Num_Respuestas), 5);
        const Registro_Pregunta& r = run.e.Pregunta;
        QCOMPARE(r.Autor.trimmed(), QStringLiteral("Ana Pérez"));
        QCOMPARE(r.Tiempo_Respuesta, qint16(3725));
        QCOMPARE(r.Punt_Acierto, 2.5);
        QCOMPARE(int(r.Oro), 1);
        QCOMPARE(int(r.Modo_Test), 0);
        // The explanation keeps its highlight exactly over "Viena".
        QTextDocument explicacion;
        QVERIFY(rtf::leer(fabrica::leer(run.e.carpetaPregunta(1) + QStringLiteral("11.rtf")), explicacion));
        QCOMPARE(explicacion.toPlainText(), kExplicacion);
        const int viena = kExplicacion.indexOf(u"Viena");
        QCOMPARE(formato(explicacion, viena + 1).background().color(), QColor(255, 255, 0));
        QCOMPARE(formato(explicacion, viena + 5).background().color(), QColor(255, 255, 0));
        QCOMPARE(formato(explicacion, viena + 6).background().style(), Qt::NoBrush);
        QCOMPARE(formato(explicacion, viena).background().style(), Qt::NoBrush);

        Pantalla_Test t(run.c, Variante_Test::TEST_0);
        const QTextDocument& texto = *t.findChild<QTextEdit*>(QStringLiteral("RTL"))->document();
        QCOMPARE(texto.toPlainText(), kPregunta + kResaltado);
        QCOMPARE(formato(texto, 2).fontWeight(), int(QFont::Bold));
        QCOMPARE(formato(texto, 2).foreground().color(), QColor(0, 0, 160));
        QCOMPARE(int(formato(texto, 2).fontPointSize()), 16);
        QVERIFY(formato(texto, kPregunta.size() + 2).fontItalic());
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(t.findChild<QTextEdit*>(QStringLiteral("RTB_%1").arg(i))->document()->toPlainText(),
                     kRespuestas[i - 1]);
        // Multiple choice: the markers are check boxes, and only both right answers score.
        QWidget* marcador = t.findChild<QWidget*>(QStringLiteral("OPCI_2"));
        QCOMPARE(QAccessible::queryAccessibleInterface(marcador)->role(), QAccessible::CheckBox);
        QTest::mouseClick(marcador, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseClick(t.findChild<QWidget*>(QStringLiteral("OPCI_4")), Qt::LeftButton, {}, QPoint(2, 2));
        if (!capturas.isEmpty()) {
            t.show();
            QVERIFY(t.grab().save(capturas + QStringLiteral("/pregunta_editada.png")));
        }
        QCOMPARE(int(run.e.Respuestas_Alumno[1][2]), 1);
        QCOMPARE(int(run.e.Respuestas_Alumno[1][4]), 1);
        Estado_Run copia = run.e;
        QCOMPARE(Puntuacion::Puntuar(copia).R, qint16(1));
        run.e.Respuestas_Alumno[1][4] = 0;
        QCOMPARE(Puntuacion::Puntuar(run.e).R, qint16(0));
        Carga_Paquete::Quitar_Temporal(run.e);
    }
};

QTEST_MAIN(tst_PreguntaAlPlayer)
#include "tst_PreguntaAlPlayer.moc"
