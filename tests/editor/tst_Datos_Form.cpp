// The question data dialog: filling from the record (silently), the time split, the
// title rule on closing (Esc included), Command1, storing, the mode stored at once,
// every edit signalled, and the "Guarda el valor como predefinido" buttons writing
// the settings. QUIZ_CAPTURAS=<folder> saves the dialog as editor_datos.png.
#include "tests/editor/Acceso_Pruebas.h"
#include "tests/comun/Avisos_Grabados.h"
#include "core/ajustes/ClavesAjustes.h"
#include "editor/Datos_Form.h"
#include "tests/editor/Dialogo_Prueba.h"
#include "editor/Entrada_DEC.h"
#include "editor/Entrada_INT.h"
#include "core/rutinas/Fecha.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {
// Builds the record the tests start from. Neighbouring values differ where a mix-up would matter,
// so a box filled from the wrong field shows up in the comparisons.
Registro_Pregunta muestra()
{
    Registro_Pregunta r = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
    r.Titulo = QStringLiteral("La capital de Francia");
    r.Autor = QStringLiteral("Ana Pérez");
    r.Doc_Relacionada = QStringLiteral("Atlas escolar de Europa");
    r.Doc_ISBN = QStringLiteral("84-000-0000-0");
    r.Doc_Autor = QStringLiteral("J. Gómez");
    r.Doc_Pagina = QStringLiteral("112");
    r.Doc_Capitulo = QStringLiteral("4");
    // 3725 seconds is 1 x 3600 + 2 x 60 + 5, so the hour, minute and second boxes must show 1, 2
    // and 5, three different numbers that reveal a swapped box.
    r.Tiempo_Respuesta = 3725;
    r.Edad = 12;
    r.Dificultad = 35;
    r.Oro = 1;
    r.Punt_Acierto = 1;
    // Negative and with decimals, yet exact in binary, so the tests can compare it with plain
    // equality.
    r.Punt_Fallo = -0.25;
    r.Punt_NC = 0;
    r.Modo_Test = 1;
    r.Fecha = fecha::aFecha(QDateTime(QDate(2026, 12, 15), QTime(11, 42, 7)));
    return r;
}

// A dialog over a record, with its messages recorded and its change signal counted.
struct Banco
{
    // The order of the members matters: the form works on this record and these messages, so both
    // must exist before it and outlive it. The spy comes last because it needs a finished form,
    // and so counts nothing signalled during construction.
    Registro_Pregunta registro = muestra();
    Avisos_Grabados avisos;
    QString textoPregunta = QStringLiteral("¿Cuál es la capital de Francia?");
    // The question's text is read when the dialog asks for it, not copied here, so a test can
    // change textoPregunta after the form is built and the next request sees the new text.
    Datos_Form form{registro, avisos, [this] { return textoPregunta; }};
    QSignalSpy cambiado{&form, &Datos_Form::cambiado};

    // Both the object name and the type must match. findChild gives null otherwise, and the
    // callers use the result directly.
    template <class T> T* control(const char* nombre) { return form.findChild<T*>(QString::fromLatin1(nombre)); }
    QLineEdit* titulo() { return control<QLineEdit>("Text1"); }
    Entrada_INT* entero(const char* n) { return control<Entrada_INT>(n); }
    Entrada_DEC* decimal(const char* n) { return control<Entrada_DEC>(n); }
};
} // namespace

using dialogo_prueba::ajuste;
using dialogo_prueba::teclear;

// Each test builds its own Banco, so the one thing that passes from test to test is the settings
// file, which init clears. A slot ending in _data supplies the rows for the slot of the same name
// without that ending.
class tst_Datos_Form : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this before every test function and again before every data row, so no row sees
    // a default written by an earlier one.
    void init()
    {
        // What stands at this path may be a file, written by the predefinido buttons, or an empty
        // folder, put there by predefinido_que_no_se_guarda. Both removals are tried, and the one
        // that does not apply does nothing.
        const QString ini = Ajustes::Archivo(QString::fromLatin1(ajustes::kAplicacion));
        QFile::remove(ini);
        QDir().rmdir(ini);
    }

    // Fills the dialog twice, once on construction and once through Rellenar from an altered
    // record, then closes it unedited. The signal count must stay at zero throughout.
    void rellenar_sin_cambio_y_guardar()
    {
        Banco b;
        QCOMPARE(b.form.windowTitle(), QStringLiteral("  Datos."));
        // Only the fixed start of the heading is compared; how the date after it is written is
        // left open.
        QVERIFY(b.control<QGroupBox>("Marco")->title().startsWith(u"Datos. [Última modificación: "));
        QCOMPARE(b.titulo()->text(), QStringLiteral("La capital de Francia"));
        QCOMPARE(b.control<QLineEdit>("Text5")->text(), QStringLiteral("112"));
        QCOMPARE(b.entero("EntraH")->Value(), 1);
        QCOMPARE(b.entero("EntraM")->Value(), 2);
        QCOMPARE(b.entero("EntraS")->Value(), 5);
        QCOMPARE(b.entero("Entrada_Edad")->Value(), 12);
        QCOMPARE(b.decimal("EntraERR")->Value(), -0.25);
        QVERIFY(b.control<QCheckBox>("ORO")->isChecked());
        QVERIFY(b.control<QRadioButton>("Modo_1")->isChecked());

        // Filling again from a changed record changes every control and signals nothing.
        b.registro.Tiempo_Respuesta = 61;
        b.registro.Oro = 0;
        b.registro.Modo_Test = 2;
        b.registro.Punt_NC = -0.5;
        // The trailing blanks are deliberate: the box must show "7" without them.
        b.registro.Doc_Pagina = QStringLiteral("7  ");
        b.form.Rellenar();
        // Qt's textChanged and toggled signals also fire for values set by code, so a count of
        // zero shows that the dialog tells filling apart from editing.
        QCOMPARE(b.cambiado.size(), 0);
        // 61 seconds splits into 0 hours, 1 minute and 1 second, so a box left over from the
        // earlier 1, 2, 5 would be noticed.
        QCOMPARE(b.entero("EntraH")->Value(), 0);
        QCOMPARE(b.entero("EntraM")->Value(), 1);
        QCOMPARE(b.entero("EntraS")->Value(), 1);
        QVERIFY(!b.control<QCheckBox>("ORO")->isChecked());
        QVERIFY(b.control<QRadioButton>("Modo_2")->isChecked());
        QCOMPARE(b.decimal("EntraNC")->Value(), -0.5);
        QCOMPARE(b.control<QLineEdit>("Text5")->text(), QStringLiteral("7"));
        // Choosing a mode writes it to the record at once, so this checks that moving the radio
        // buttons while filling did not write a different mode back.
        QCOMPARE(b.registro.Modo_Test, quint8(2));

        // Ranges, lengths and help as the dialog sets them.
        QCOMPARE(b.entero("EntraH")->Max(), 5);
        QCOMPARE(b.entero("EntraS")->Max(), 59);
        QCOMPARE(b.entero("Entrada_Dificultad")->Max(), 100);
        QCOMPARE(b.decimal("EntraNC")->Min(), -100.0);
        QCOMPARE(b.control<QLineEdit>("Text_autor")->maxLength(), 60);
        QCOMPARE(b.titulo()->maxLength(), 128);
        QCOMPARE(b.control<QLineEdit>("Text2")->maxLength(), 30);
        QCOMPARE(b.control<QLineEdit>("Text6")->maxLength(), 10);
        QCOMPARE(b.entero("Entrada_Edad")->Ayuda(), QStringLiteral("Edad recomendada [0/100]"));

        // Every control can be told apart by assistive technology.
        QSet<QString> nombres;
        int controles = 0;
        for (QWidget* w : b.form.findChildren<QWidget*>()) {
            if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractButton*>(w)) continue;
            // The arrow buttons inside a number box are skipped, as they belong to that box and
            // are not controls of their own here.
            if (qobject_cast<QToolButton*>(w) && qobject_cast<Entrada_Numerica*>(w->parentWidget())) continue;
            // A button without an accessible name is known by its visible text; a line edit has no
            // such fallback and must carry a name.
            const QString n = qobject_cast<QAbstractButton*>(w) && w->accessibleName().isEmpty()
                                  ? static_cast<QAbstractButton*>(w)->text()
                                  : w->accessibleName();
            QVERIFY2(!n.isEmpty(), qPrintable(w->objectName()));
            nombres << n;
            ++controles;
        }
        // The set drops repeated names, so its size equals the count only when no two controls
        // share one.
        QCOMPARE(nombres.size(), controles);

        // Closing with nothing edited leaves the record as it was.
        const QByteArray antes = b.registro.A_Bytes();
        // The comparison is made on the serialised record, so it also covers the page, held as "7
        // " and shown as "7".
        QVERIFY(b.form.Cerrar());
        QCOMPARE(b.registro.A_Bytes(), antes);
        QCOMPARE(b.cambiado.size(), 0);
    }

    // Each string both labels a kind of edit and selects its branch in ediciones. A row that
    // matched no branch would edit nothing and fail on the signal count.
    void ediciones_data()
    {
        QTest::addColumn<QString>("edicion");
        QTest::newRow("texto") << "texto";
        QTest::newRow("número tecleado") << "tecleado";
        QTest::newRow("flecha de NC") << "flecha";
        QTest::newRow("oro") << "oro";
        QTest::newRow("modo") << "modo";
        QTest::newRow("Command1") << "command1";
        // Through the accessibility tree: a text set, a number set, the gold box toggled.
        QTest::newRow("texto accesible") << "texto accesible";
        QTest::newRow("número accesible") << "número accesible";
        QTest::newRow("oro accesible") << "oro accesible";
    }
    void ediciones()
    {
        QFETCH(QString, edicion);
        Banco b;
        if (edicion == u"texto") teclear(b.control<QLineEdit>("Text4"), QStringLiteral("x"));
        if (edicion == u"tecleado") teclear(b.entero("Entrada_Dificultad")->caja(), QStringLiteral("7"));
        if (edicion == u"flecha") b.decimal("EntraNC")->aumentar()->click();
        if (edicion == u"oro") b.control<QCheckBox>("ORO")->click();
        if (edicion == u"modo") b.control<QRadioButton>("Modo_2")->click();
        if (edicion == u"command1") b.control<QToolButton>("Command1")->click();
        // Sets the value as a screen reader would. No key event reaches the widget, so an edit
        // noticed through keystrokes alone would be missed.
        const auto poner = [](QWidget* w, const QString& t) {
            QAccessible::queryAccessibleInterface(w)->setText(QAccessible::Value, t);
        };
        if (edicion == u"texto accesible") poner(b.control<QLineEdit>("Text4"), QStringLiteral("Atlas"));
        if (edicion == u"número accesible") poner(b.decimal("EntraOK")->caja(), QStringLiteral("7.5"));
        if (edicion == u"oro accesible") QVERIFY(acceso::alternar(b.control<QCheckBox>("ORO")));
        // A lower bound, since a single action may signal more than once.
        QVERIFY(b.cambiado.size() >= 1);
        // Checks that the number reached the box's own logic, not just its visible text.
        if (edicion == u"número accesible") QCOMPARE(b.decimal("EntraOK")->logica().valorGuardado(), 7.5);
        // The mode is stored the moment it is chosen, before closing.
        if (edicion == u"modo") QCOMPARE(b.registro.Modo_Test, quint8(2));
        else QCOMPARE(b.registro.Modo_Test, quint8(1));
    }

    // Makes one edit of each sort and closes with Esc, which here stores the data and accepts the
    // dialog, where a plain QDialog would reject.
    void guardar_lo_editado()
    {
        Banco b;
        b.titulo()->clear();
        teclear(b.titulo(), QStringLiteral("  Mi pregunta  "));
        b.decimal("EntraOK")->caja()->clear();
        teclear(b.decimal("EntraOK")->caja(), QStringLiteral("100.5"));
        b.entero("EntraM")->aumentar()->click();
        b.control<QCheckBox>("ORO")->click();
        b.textoPregunta = QStringLiteral("Otro texto"); // a typed title is never replaced
        QTest::keyClick(&b.form, Qt::Key_Escape);
        QVERIFY(b.avisos.mostrados.isEmpty());
        QCOMPARE(b.form.result(), int(QDialog::Accepted));
        QCOMPARE(b.registro.Titulo, QStringLiteral("Mi pregunta"));
        // The 100.5 typed above is over the limit and is stored as 100.
        QCOMPARE(b.registro.Punt_Acierto, 100.0);
        // One click on the minutes arrow turns 1:02:05 into 1:03:05, that is 3725 + 60 = 3785. The
        // field is compared as 16 bits; with hours limited to 5, even 5:59:59 is 21599 and fits.
        QCOMPARE(b.registro.Tiempo_Respuesta, qint16(3785));
        QCOMPARE(b.registro.Oro, quint8(0));
    }

    void titulo_al_cerrar_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("titulo"); // empty: the dialog stays open
        // A box of blanks counts as empty, so the title comes from the question, with its line
        // break turned into a space and its ends trimmed.
        QTest::newRow("tomado de la pregunta") << "   " << " ¿Capital\nde Francia? " << "¿Capital de Francia?";
        QTest::newRow("sin texto de pregunta") << "" << "" << "";
        QTest::newRow("pregunta en blanco") << "" << "\r\n " << "";
        // A box with real text wins over the question's text and is only trimmed.
        QTest::newRow("recortado") << "  Ríos  " << "otro" << "Ríos";
    }
    // Closes with Esc and follows one of two paths: a title is found and stored, or none is found
    // and the dialog warns, stays open and proposes one.
    void titulo_al_cerrar()
    {
        QFETCH(QString, caja);
        QFETCH(QString, texto);
        QFETCH(QString, titulo);
        Banco b;
        b.titulo()->setText(caja);
        b.textoPregunta = texto;
        QTest::keyClick(&b.form, Qt::Key_Escape);
        if (!titulo.isEmpty()) {
            QVERIFY(b.avisos.mostrados.isEmpty());
            QCOMPARE(b.registro.Titulo, titulo);
            return;
        }
        QCOMPARE(b.avisos.mostrados.size(), 1);
        QCOMPARE(b.avisos.mostrados[0].texto, QStringLiteral("El título de la pregunta no puede estar vacío."));
        QCOMPARE(b.avisos.mostrados[0].titulo, QStringLiteral("Atención."));
        QCOMPARE(b.avisos.mostrados[0].icono, Avisos::Icono::Critico);
        QCOMPARE(b.form.result(), int(QDialog::Rejected));
        QCOMPARE(b.registro.Titulo, QStringLiteral("La capital de Francia")); // nothing stored
        QCOMPARE(b.titulo()->text(), QStringLiteral("Sin título."));
        // The proposed title is left selected, so whatever the author types next replaces it.
        QCOMPARE(b.titulo()->selectedText(), QStringLiteral("Sin título."));
        // Closing again keeps what the box now says.
        QVERIFY(b.form.Cerrar());
        QCOMPARE(b.registro.Titulo, QStringLiteral("Sin título."));
    }

    void command1_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("vacío sin respaldo") << "" << "";
        // 125 characters plus the three dots make 128, the maximum length of the title box.
        QTest::newRow("300 caracteres") << QString(300, u'x') << QString(125, u'x') + QStringLiteral("...");
    }
    void command1()
    {
        QFETCH(QString, texto);
        QFETCH(QString, titulo);
        Banco b;
        b.textoPregunta = texto;
        b.control<QToolButton>("Command1")->click();
        QCOMPARE(b.titulo()->text(), titulo);
        QCOMPARE(b.registro.Titulo, QStringLiteral("La capital de Francia")); // only closing stores
    }

    // claves and valores run in parallel: the key at each position must end up holding the value
    // at the same position.
    void predefinidos_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QStringList>("claves");
        QTest::addColumn<QStringList>("valores");
        QTest::newRow("autor") << "Command4" << QStringList{"Autor"} << QStringList{"Ana Pérez"};
        QTest::newRow("documentación") << "Command8"
                                       << QStringList{"Doc_Relacionada", "Doc_ISBN", "Doc_Autor", "Doc_Pagina", "Doc_Capitulo"}
                                       << QStringList{"Atlas escolar de Europa", "84-000-0000-0", "J. Gómez", "112", "4"};
        // The three time boxes are saved as a single total in seconds.
        QTest::newRow("tiempo") << "Command16" << QStringList{"Tiempo_Respuesta"} << QStringList{"3725"};
        QTest::newRow("edad") << "Command_Edad" << QStringList{"Edad"} << QStringList{"12"};
        QTest::newRow("dificultad") << "Command_dificultad" << QStringList{"Dificultad"} << QStringList{"35"};
        QTest::newRow("acierto") << "Command12" << QStringList{"Punt_Acierto"} << QStringList{"1"};
        QTest::newRow("fallo con punto") << "Command13" << QStringList{"Punt_Fallo"} << QStringList{"-0.25"};
        QTest::newRow("NC") << "Command2" << QStringList{"Punt_NC"} << QStringList{"0"};
        QTest::newRow("modo") << "Command3" << QStringList{"Modo_Test"} << QStringList{"1"};
    }
    void predefinidos()
    {
        QFETCH(QString, boton);
        QFETCH(QStringList, claves);
        QFETCH(QStringList, valores);
        Banco b;
        // The padded name must reach the settings trimmed, as the "autor" row expects.
        b.control<QLineEdit>("Text_autor")->setText(QStringLiteral("  Ana Pérez "));
        auto* pulsado = b.form.findChild<QToolButton*>(boton);
        QCOMPARE(pulsado->toolTip(), QStringLiteral("Guarda el valor como predefinido"));
        pulsado->click();
        for (int i = 0; i < claves.size(); ++i) QCOMPARE(ajuste(qPrintable(claves[i])), valores[i]);
        // Punt_Acierto serves as a witness: ajuste gives "(nada)" for it unless the row's own
        // button, Command12, wrote it.
        QCOMPARE(ajuste("Punt_Acierto") == u"(nada)", boton != u"Command12"); // nothing else written
        QVERIFY(b.avisos.mostrados.isEmpty());
        QCOMPARE(b.form.result(), 0); // the dialog is still open
    }

    void predefinido_que_no_se_guarda()
    {
        // The settings file cannot be written: a folder stands where it goes.
        QVERIFY(QDir().mkpath(Ajustes::Archivo(QString::fromLatin1(ajustes::kAplicacion))));
        Banco b;
        // The click must end in one message to the author, not in a silent failure. The folder in
        // the way is removed by init before the next test.
        b.control<QToolButton>("Command_Edad")->click();
        QCOMPARE(b.avisos.mostrados.size(), 1);
        QCOMPARE(b.avisos.mostrados[0].texto, QStringLiteral("No se pudo guardar el valor como predefinido."));
    }

    void captura()
    {
        const QString carpeta = qEnvironmentVariable("QUIZ_CAPTURAS");
        if (carpeta.isEmpty()) QSKIP("QUIZ_CAPTURAS names no folder");
        // Set before the dialog is built, since a default locale only reaches what is created
        // afterwards; the system's is put back at the end.
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        Banco b;
        b.form.show();
        QVERIFY(b.form.grab().save(carpeta + QStringLiteral("/editor_datos.png")));
        QLocale::setDefault(QLocale::system());
    }
};

// Supplies a main that creates the application object, which widgets need before any can be built,
// and runs the test slots in order of declaration.
QTEST_MAIN(tst_Datos_Form)
#include "tst_Datos_Form.moc"
