// The test rules dialog over a document: opening a new test and one with questions
// (statistics, ranges, no change counted), the mode choices and the controls they
// enable, the empty title refused on closing (button and Esc), the "<" copies, the
// changes stored at once or on closing, and the documentation defaults written to
// the settings. QUIZ_CAPTURAS=<folder> saves its three tabs as editor_reglas*.png.
#include "tests/editor/Acceso_Pruebas.h"
#include "tests/editor/Banco_Editor.h"
#include "tests/editor/Dialogo_Prueba.h"
#include "editor/Entrada_DEC.h"
#include "editor/Entrada_INT.h"
#include "editor/Reglas.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The moment the replaced clock gives. nuevo_test expects this same number in the header's Fecha
// after closing, so the check does not depend on when the tests run.
constexpr double kAhora = 46006.5;

// One question per entry: time, age, difficulty, right score, wrong score, gold.
struct Pregunta_Muestra
{
    // Plain int and double, so that the tables in the tests can be written without casts;
    // preguntas() narrows them to the types the document holds. A tiempo above 32767 would not fit
    // its qint16.
    int tiempo, edad, dificultad;
    double acierto, fallo;
    int oro;
};

// Fills the first entries of Resumenes in list order and sets the question count to the length of
// the list. It does not resize Resumenes, so those entries must already exist, and entries past
// the list keep what they had. Call it before abrir() when the test checks the statistics and
// ranges the dialog shows on opening.
void preguntas(Documento_Test& d, std::initializer_list<Pregunta_Muestra> l)
{
    int n = 0;
    for (const Pregunta_Muestra& p : l) {
        Resumen_Pregunta& r = d.Resumenes[size_t(n++)];
        r.Tiempo_Respuesta = qint16(p.tiempo);
        r.Edad = quint8(p.edad);
        r.Dificultad = quint8(p.dificultad);
        r.Punt_Acierto = p.acierto;
        r.Punt_Fallo = p.fallo;
        r.Oro = quint8(p.oro);
    }
    // n has passed the last index by now, so it is the count: three entries give 3. The header
    // keeps it in a quint8, which limits a list to 255 questions.
    d.Cabecera.Num_Preguntas = quint8(n);
}

// A document as a new test leaves it, and the dialog over it made when asked.
struct Banco
{
    // Declared before the dialog so that it is destroyed after it: the dialog is built over this
    // object's contexto and must not outlive it.
    Banco_Editor editor;
    std::unique_ptr<Reglas> dialogo;

    explicit Banco(const QString& programa) : editor(programa)
    {
        // The whole header is replaced first and the document marked as saved last. Tests that
        // look for a change start from this true flag and only have to see it turn false.
        editor.documento.Cabecera = Cabecera_Test::Nueva(Iniciales_Cabecera{});
        editor.documento.Guardado = true;
    }
    Cabecera_Test& cabecera() { return editor.documento.Cabecera; }
    // Builds the dialog over the document as it stands, so header fields and questions are set
    // before this call. Calling it again makes a second dialog and then destroys the first, which
    // leaves pointers to the old controls dangling; they have to be looked up again.
    Reglas& abrir()
    {
        dialogo = std::make_unique<Reglas>(editor.contexto);
        // The clock is replaced once the constructor has finished, so only what the dialog reads
        // later, such as the moment stored on closing, comes from kAhora.
        dialogo->ponerReloj([] { return kAhora; });
        return *dialogo;
    }
    // Looks a control up by object name and type under the current dialog. It gives null when the
    // name or the type does not match, and the helpers below use the result unchecked, so abrir()
    // must come first and the names must match those of the dialog.
    template <class T> T* control(const char* nombre) { return dialogo->findChild<T*>(QString::fromLatin1(nombre)); }
    QLineEdit* titulo() { return control<QLineEdit>("Text1"); }
    Entrada_INT* entero(const char* n) { return control<Entrada_INT>(n); }
    Entrada_DEC* decimal(const char* n) { return control<Entrada_DEC>(n); }
    QCheckBox* casilla(const char* n) { return control<QCheckBox>(n); }
    QString etiqueta(const char* n) { return control<QLabel>(n)->text(); }
    // Reads what the three boxes show, not the header. The two can differ: in copias the boxes
    // stop at 5:59:59 while the header holds 30000 seconds.
    Tiempo_HMS tiempo() { return {entero("EntraH")->Value(), entero("EntraM")->Value(), entero("EntraS")->Value()}; }
    // Clicks the radio button as a user would, so the dialog's own handling of the choice runs.
    // Setting Modo_Test in the header instead does not go through it.
    void modo(int k) { control<QRadioButton>(qPrintable(QStringLiteral("MMODO_%1").arg(k)))->click(); }
};
} // namespace

using dialogo_prueba::ajuste;
using dialogo_prueba::teclear;

// Each test makes its own Banco, so document and dialog are not carried from one to the next. What
// the tests share is the temporary folder, the counter that names a subfolder for each bench, and
// the settings file that init() removes. Slots ending in _data supply the rows for the test of the
// same name.
class tst_Reglas : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    int banco_ = 0;
    // The counter goes up on each call, so two benches do not share a program folder: the first
    // gets Quizmak1/, the next Quizmak2/.
    QString programa() { return dir_.filePath(QStringLiteral("Quizmak%1/").arg(++banco_)); }

private Q_SLOTS:
    // The expected texts have a decimal comma, as in "4,00", so the default locale is fixed
    // instead of taken from the machine. It has to be set before a dialog formats a number.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }
    void init()
    {
        // Runs before each test function and each data row. Without it the documentation defaults
        // that documentacion_predefinida writes could be read by whatever runs after it.
        const QString ini = Ajustes::Archivo(QString::fromLatin1(ajustes::kAplicacion));
        QFile::remove(ini);
    }

    void nuevo_test()
    {
        Banco b(programa());
        Reglas& r = b.abrir();
        QCOMPARE(r.windowTitle(), QStringLiteral("  Reglas"));
        auto* pestanas = b.control<QTabWidget>("Pestanas");
        QCOMPARE(pestanas->count(), 3);
        QCOMPARE(pestanas->tabText(0), QStringLiteral("Configuración"));
        QCOMPARE(pestanas->tabText(1), QStringLiteral("Puntuación"));
        QCOMPARE(pestanas->tabText(2), QStringLiteral("Navegación"));

        // The blank title becomes a generated one, in the header at once.
        QVERIFY2(b.titulo()->text().startsWith(u"Sin título. (") && b.titulo()->text().endsWith(u')'),
                 qPrintable(b.titulo()->text()));
        QCOMPARE(b.cabecera().Titulo, b.titulo()->text());
        QCOMPARE(b.tiempo(), (Tiempo_HMS{0, 0, 0}));
        QCOMPARE(b.etiqueta("Label18"), QStringLiteral("00:00:00"));
        QCOMPARE(b.etiqueta("Label19"), QStringLiteral("0"));
        QCOMPARE(b.etiqueta("Label2"), QStringLiteral("Puntuación máxima: 0"));
        QCOMPARE(b.etiqueta("Label30"), QStringLiteral("Nº preguntas de ORO: 0"));
        // With no questions there is nothing to fail and no score to reach, so the upper limits of
        // these boxes are 0. con_preguntas shows the same limits with three questions.
        QCOMPARE(b.entero("Entrada_INT1")->Max(), 0);
        QCOMPARE(b.entero("Entrada_INT3")->Max(), 0);
        QCOMPARE(b.decimal("Entrada_DEC3")->Max(), 0.0);
        QCOMPARE(b.entero("Entrada_Edad")->Value(), 18);
        QCOMPARE(b.entero("Entrada_Dificultad")->Value(), 50);
        QCOMPARE(b.entero("EntraH")->Max(), 5);
        QCOMPARE(b.decimal("Entrada_DEC1")->Min(), -100.0);
        QCOMPARE(b.entero("EntraS")->Ayuda(), QStringLiteral("Segundos de duración estimados del test."));
        // Check7 on and Check8 off is the state that closing stores as Barras_Tiempo 1, checked
        // further down; with both on, cambios gets 3.
        QVERIFY(b.casilla("Check7")->isChecked() && !b.casilla("Check8")->isChecked());
        QVERIFY(b.control<QRadioButton>("MMODO_0")->isChecked());
        QCOMPARE(b.etiqueta("Label5"), Texto_Modo(0));
        QVERIFY(b.etiqueta("Label16").startsWith(u"Datos. [Última modificación: "));
        QCOMPARE(b.titulo()->maxLength(), 128);
        QCOMPARE(b.control<QLineEdit>("Text_autor")->maxLength(), 60);
        QCOMPARE(b.control<QLineEdit>("Text5")->maxLength(), 10);
        // Filling the dialog, choosing its mode included, is no change.
        QVERIFY(b.editor.documento.Guardado);

        // Every control can be told apart by assistive technology, and has its role.
        QSet<QString> nombres;
        int controles = 0;
        // Walks the line edits and buttons in the dialog, takes the name a screen reader would
        // give for each, and requires it to be present and unique.
        for (QWidget* w : r.findChildren<QWidget*>()) {
            if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractButton*>(w)) continue;
            // The step buttons inside a numeric box are left out, since they belong to the box,
            // whose line edit is already counted.
            if (qobject_cast<QAbstractButton*>(w) && qobject_cast<Entrada_Numerica*>(w->parentWidget())) continue;
            // A button with no accessible name of its own is known by its text. A line edit has no
            // such fallback, because its text is the user's data, so it needs an explicit name.
            const QString n = w->accessibleName().isEmpty() && qobject_cast<QAbstractButton*>(w)
                                  ? static_cast<QAbstractButton*>(w)->text()
                                  : w->accessibleName();
            QVERIFY2(!n.isEmpty(), qPrintable(w->objectName()));
            nombres << n;
            ++controles;
        }
        // The set drops duplicates while the counter does not, so two controls with the same name
        // make the sizes differ.
        QCOMPARE(nombres.size(), controles);
        QCOMPARE(QAccessible::queryAccessibleInterface(b.casilla("Check5"))->role(), QAccessible::CheckBox);
        QCOMPARE(QAccessible::queryAccessibleInterface(b.control<QRadioButton>("MMODO_4"))->role(),
                 QAccessible::RadioButton);

        // Closing stores the limited values and the moment, without marking a change.
        QVERIFY(r.Cerrar());
        QCOMPARE(r.result(), int(QDialog::Accepted));
        QCOMPARE(b.cabecera().Tiempo_Total, 0);
        QCOMPARE(b.cabecera().Max_Fallos, qint16(0));
        QCOMPARE(b.cabecera().Max_Fallos_Oro, 0.0);
        QCOMPARE(b.cabecera().Barras_Tiempo, quint8(1));
        QCOMPARE(b.cabecera().Fecha, kAhora);
        QVERIFY(b.editor.documento.Guardado);
    }

    void con_preguntas()
    {
        Banco b(programa());
        // The figures expected below come from these rows. Time: 30 + 45 + 3600 = 3675 s, or
        // 1h1'15". Age: 33 / 3 = 11. Difficulty: 90 / 3 = 30. Highest score: 1 + 1 + 2 = 4.
        // Lowest: three times -0.5 = -1.5. One gold question.
        preguntas(b.editor.documento, {{30, 10, 50, 1, -0.5, 0}, {45, 11, 40, 1, -0.5, 1}, {3600, 12, 0, 2, -0.5, 0}});
        // Four failures are more than the three questions, and a score of 9 is above the possible
        // 4. Both are shown cut to their limits, and closing stores the cut values, 3 and 4.
        b.cabecera().Max_Fallos = 4;
        b.cabecera().Punt_Fallido = 9;
        b.cabecera().Tiempo_Total = 3725;
        b.cabecera().Azar = 1;
        b.cabecera().Paso_Por_Tiempo = 7;
        b.cabecera().Titulo = QStringLiteral("  Ríos de Europa ");
        b.abrir();
        QCOMPARE(b.titulo()->text(), QStringLiteral("Ríos de Europa"));
        // 3725 seconds split as 3600 + 2 × 60 + 5. Closing puts the boxes together again and must
        // give the same 3725.
        QCOMPARE(b.tiempo(), (Tiempo_HMS{1, 2, 5}));
        QCOMPARE(b.entero("Entrada_INT1")->Value(), 3);
        QCOMPARE(b.decimal("Entrada_DEC3")->Min(), -1.5);
        QCOMPARE(b.decimal("Entrada_DEC3")->Max(), 4.0);
        QCOMPARE(b.decimal("Entrada_DEC3")->Value(), 4.0);
        QCOMPARE(b.entero("Entrada_INT3")->Max(), 1);
        QCOMPARE(b.etiqueta("Label18"), QStringLiteral("1h1'15\""));
        QCOMPARE(b.etiqueta("Label19"), QStringLiteral("11"));
        QCOMPARE(b.etiqueta("Label22"), QStringLiteral("30"));
        QCOMPARE(b.etiqueta("Label2"), QStringLiteral("Puntuación máxima: 4,00"));
        QCOMPARE(b.etiqueta("Label17"), QStringLiteral("Puntuación mínima: -1,50"));
        // The mean is the midpoint between the highest and the lowest score, (4 - 1.5) / 2 = 1.25,
        // and not the average per question.
        QCOMPARE(b.etiqueta("Label24"), QStringLiteral("Puntuación media: 1,25"));
        QCOMPARE(b.etiqueta("Label30"), QStringLiteral("Nº preguntas de ORO: 1"));
        // Azar 1 shows as Check2 alone. In cambios, Check1 alone is stored as 2.
        QVERIFY(b.casilla("Check2")->isChecked() && !b.casilla("Check1")->isChecked());
        // A step above 2 is held at 2, the third state.
        QCOMPARE(b.cabecera().Paso_Por_Tiempo, quint8(2));
        QCOMPARE(b.casilla("Check5")->checkState(), Qt::PartiallyChecked);
        // Trimming the title, cutting the values and correcting the step while opening must not
        // count as changes by the user.
        QVERIFY(b.editor.documento.Guardado);

        QVERIFY(b.dialogo->Cerrar());
        QCOMPARE(b.cabecera().Max_Fallos, qint16(3));
        QCOMPARE(b.cabecera().Punt_Fallido, 4.0);
        QCOMPARE(b.cabecera().Tiempo_Total, 3725);
        QCOMPARE(b.cabecera().Titulo, QStringLiteral("Ríos de Europa"));
        QCOMPARE(b.cabecera().Azar, quint8(1));
    }

    // Each row lists the modes clicked in order, starting from a new test in mode 0. Rows with two
    // modes are there because some controls depend on the path taken and not just on the last
    // mode.
    void modos_data()
    {
        QTest::addColumn<QList<int>>("elegidos");
        QTest::addColumn<bool>("pasoActivo");
        QTest::addColumn<int>("paso");
        QTest::addColumn<bool>("finActivo");
        QTest::addColumn<QString>("fin");
        QTest::addColumn<bool>("preguntasActivo"); // frame "Preguntas." and the evaluation switch
        QTest::addColumn<bool>("fueraActivo");     // Check6 and the time scores
        const QString test = reglas_test::kFinTest, curso = reglas_test::kFinCurso;
        QTest::newRow("2 apaga el paso") << QList<int>{2} << false << 0 << true << test << true << true;
        // Mode 2 clears the step, and going back to mode 0 enables the box without restoring the
        // earlier 1.
        QTest::newRow("2 y 0: activo pero apagado") << QList<int>{2, 0} << true << 0 << true << test << true << true;
        QTest::newRow("1") << QList<int>{1} << false << 1 << false << test << true << false;
        // Mode 3 leaves the end box as it found it: still disabled after mode 1 here, still
        // enabled and with the course text after mode 4 below. Mode 0 is what brings the test text
        // back.
        QTest::newRow("1 y 3: el fin sigue inactivo") << QList<int>{1, 3} << true << 1 << false << test << true << true;
        QTest::newRow("4") << QList<int>{4} << true << 1 << true << curso << false << false;
        QTest::newRow("4 y 3: sigue el texto del curso") << QList<int>{4, 3} << true << 1 << true << curso << true << true;
        QTest::newRow("4 y 0") << QList<int>{4, 0} << true << 1 << true << test << true << true;
    }
    void modos()
    {
        QFETCH(QList<int>, elegidos);
        QFETCH(bool, pasoActivo);
        QFETCH(int, paso);
        QFETCH(bool, finActivo);
        QFETCH(QString, fin);
        QFETCH(bool, preguntasActivo);
        QFETCH(bool, fueraActivo);
        Banco b(programa());
        // The step starts at 1 so that a mode that clears it can be told from one that only
        // disables its box, as mode 1 does.
        b.cabecera().Paso_Por_Tiempo = 1;
        b.abrir();
        for (int k : elegidos) b.modo(k);
        // The mode reaches the header at the click, with no need to close the dialog.
        QCOMPARE(int(b.cabecera().Modo_Test), elegidos.last());
        QVERIFY(!b.editor.documento.Guardado);
        QCOMPARE(b.casilla("Check5")->isEnabled(), pasoActivo);
        QCOMPARE(int(b.cabecera().Paso_Por_Tiempo), paso);
        QCOMPARE(b.casilla("Check5")->isChecked(), paso == 1);
        QCOMPARE(b.casilla("Check11")->isEnabled(), finActivo);
        QCOMPARE(b.casilla("Check11")->text(), fin);
        QCOMPARE(b.control<QGroupBox>("Preguntas")->isEnabled(), preguntasActivo);
        QCOMPARE(b.casilla("Check4")->isEnabled(), preguntasActivo);
        QCOMPARE(b.casilla("Check6")->isEnabled(), fueraActivo);
        QCOMPARE(b.decimal("Entrada_DEC4")->isEnabled(), fueraActivo);
        QCOMPARE(b.etiqueta("Label5"), Texto_Modo(elegidos.last()));
    }

    // A course never shows the question screens: the dialog says which questions hold
    // media there, from the moment the course is chosen (or the dialog opens on one).
    void curso_con_multimedia_de_pregunta()
    {
        Banco b(programa());
        preguntas(b.editor.documento, {{10, 18, 50, 1, 0, 0}, {10, 18, 50, 1, 0, 0}, {10, 18, 50, 1, 0, 0}});
        // Index 1 is the second question, and the warning counts from 1, hence "pregunta 2" in the
        // expected text. The third question has media only in its explanation and must not be
        // listed.
        b.editor.documento.Resumenes[1].Parte_Tipo_12 = QStringLiteral("jk2");
        b.editor.documento.Resumenes[2].Parte_Tipo_13 = QStringLiteral("avi"); // the explanation's: shown
        b.abrir();
        QLabel* aviso = b.control<QLabel>("Aviso_Medios");
        // isHidden() tells whether the label itself was hidden. isVisible() would be false
        // throughout, because the dialog is never shown in this test.
        QVERIFY(aviso->isHidden());
        b.modo(4);
        QVERIFY(!aviso->isHidden());
        QCOMPARE(aviso->text(), QStringLiteral("Un curso solo muestra las explicaciones: la multimedia de la pantalla "
                                               "de la pregunta no se verá (pregunta 2)."));
        // A screen reader reads the warning as it shows.
        QCOMPARE(QAccessible::queryAccessibleInterface(aviso)->text(QAccessible::Name), aviso->text());
        b.modo(3);
        QVERIFY(aviso->isHidden());
        // Written straight into the header, so the open dialog takes no part in it. Opening again
        // then tests the warning on a document that is already a course; the label is looked up
        // anew because the old one dies with its dialog.
        b.cabecera().Modo_Test = 4;
        b.abrir();
        QVERIFY(!b.control<QLabel>("Aviso_Medios")->isHidden());
    }

    // A mode with no radio button of its own leaves them all unchecked, and closing must keep the
    // 9. Storing a mode worked out from the checked button would lose it.
    void modo_de_otro_editor()
    {
        Banco b(programa());
        b.cabecera().Modo_Test = 9;
        b.abrir();
        for (int k = 0; k < reglas_test::kModos; ++k)
            QVERIFY(!b.control<QRadioButton>(qPrintable(QStringLiteral("MMODO_%1").arg(k)))->isChecked());
        QVERIFY(b.dialogo->Cerrar());
        QCOMPARE(b.cabecera().Modo_Test, quint8(9));
    }

    void titulo_vacio_data()
    {
        QTest::addColumn<bool>("esc");
        QTest::newRow("botón") << false;
        QTest::newRow("Esc") << true;
    }
    void titulo_vacio()
    {
        QFETCH(bool, esc);
        Banco b(programa());
        b.cabecera().Titulo = QStringLiteral("Ríos");
        Reglas& r = b.abrir();
        const auto cerrar = [&] {
            if (esc) QTest::keyClick(&r, Qt::Key_Escape);
            else b.control<QPushButton>("Cerrar")->click();
        };
        b.titulo()->clear();
        // Leaves the title's tab, so that the return to index 0 after the refusal can be seen.
        b.control<QTabWidget>("Pestanas")->setCurrentIndex(2);
        cerrar();
        QCOMPARE(b.editor.textos(), QStringList{reglas_test::kTituloVacio});
        QCOMPARE(b.editor.titulos(), QStringList{"Atención."});
        QCOMPARE(b.editor.avisos.mostrados[0].icono, Avisos::Icono::Critico);
        QCOMPARE(b.control<QTabWidget>("Pestanas")->currentIndex(), 0);
        // Rejected is also the value a dialog starts with, so this shows that the first attempt
        // did not accept it. The header keeps "Ríos" while the box already offers a generated
        // title.
        QCOMPARE(r.result(), int(QDialog::Rejected));
        QCOMPARE(b.cabecera().Titulo, QStringLiteral("Ríos"));
        const QString generado = b.titulo()->text();
        QVERIFY2(generado.startsWith(u"Sin título. (") && generado.endsWith(u')'), qPrintable(generado));
        // Closing again takes the generated title.
        cerrar();
        // Esc ends in Accepted just like the button: it stores the values and does not discard
        // them.
        QCOMPARE(r.result(), int(QDialog::Accepted));
        QCOMPARE(b.cabecera().Titulo, generado);
        // Still one message in all: the second close raised no further warning.
        QCOMPARE(b.editor.avisos.mostrados.size(), 1);
    }

    void copias()
    {
        Banco b(programa());
        // Chosen so that the sum passes the limit of the time boxes and both means fall on a half:
        // 30000 s is 8h20', the ages give 11.5 and the difficulties 40.5. The copies drop the
        // fraction, giving 11 and 40.
        preguntas(b.editor.documento, {{20000, 10, 40, 1, 0, 0}, {10000, 13, 41, 1, 0, 0}});
        b.abrir();
        b.control<QToolButton>("Command1")->click();
        // Above 5:59:59 the boxes hold the most they take; the header has the sum until closing.
        QCOMPARE(b.tiempo(), (Tiempo_HMS{5, 59, 59}));
        QCOMPARE(b.cabecera().Tiempo_Total, 30000);
        QVERIFY(!b.editor.documento.Guardado);
        b.control<QToolButton>("Command2")->click();
        QCOMPARE(b.entero("Entrada_Edad")->Value(), 11);
        QCOMPARE(b.cabecera().Edad, quint8(11));
        b.control<QToolButton>("Command3")->click();
        QCOMPARE(b.entero("Entrada_Dificultad")->Value(), 40);
        QCOMPARE(b.cabecera().Dificultad, quint8(40));
        QVERIFY(b.dialogo->Cerrar());
        // Closing reads the boxes, so the 30000 is replaced by what they show: 5 × 3600 + 59 × 60
        // + 59 = 21599.
        QCOMPARE(b.cabecera().Tiempo_Total, 21599);
    }

    void cambios()
    {
        Banco b(programa());
        b.cabecera().Titulo = QStringLiteral("Ríos");
        // Step 2 is the partly checked state. The two clicks below take it to checked and then to
        // unchecked, which the header holds as 2, 1 and 0.
        b.cabecera().Paso_Por_Tiempo = 2;
        b.abrir();
        // The evaluation switch and the step reach the header at once.
        b.casilla("Check4")->click();
        QCOMPARE(b.cabecera().Mostrar_Evaluacion, quint8(1));
        QVERIFY(!b.editor.documento.Guardado);
        b.casilla("Check5")->click();
        QCOMPARE(b.cabecera().Paso_Por_Tiempo, quint8(1));
        b.casilla("Check5")->click();
        QCOMPARE(b.cabecera().Paso_Por_Tiempo, quint8(0));

        // Other boxes only mark the change; closing stores them.
        const auto sinGuardar = [&](const std::function<void()>& accion) {
            b.editor.documento.Guardado = true;
            accion();
            return !b.editor.documento.Guardado;
        };
        QVERIFY(sinGuardar([&] { b.casilla("Check1")->click(); }));
        QVERIFY(sinGuardar([&] { b.casilla("Check8")->click(); }));
        QVERIFY(sinGuardar([&] { b.casilla("Check11")->click(); }));
        QVERIFY(sinGuardar([&] { teclear(b.control<QLineEdit>("Text_autor"), QStringLiteral(" Ana ")); }));
        QVERIFY(sinGuardar([&] { b.entero("Entrada_Edad")->aumentar()->click(); }));
        // The header still has its old values although the boxes have changed, which shows that
        // these edits wait for Cerrar().
        QCOMPARE(b.cabecera().Azar, quint8(0));
        QCOMPARE(b.cabecera().Autor, QString());
        QCOMPARE(b.cabecera().Edad, quint8(18));
        QVERIFY(b.dialogo->Cerrar());
        QCOMPARE(b.cabecera().Azar, quint8(2));
        // Check7 adds 1 and Check8 adds 2. The first was already on, and the click on the second
        // makes it 3.
        QCOMPARE(b.cabecera().Barras_Tiempo, quint8(3));
        QCOMPARE(b.cabecera().Fin_Por_Tiempo, quint8(1));
        QCOMPARE(b.cabecera().Autor, QStringLiteral("Ana"));
        QCOMPARE(b.cabecera().Edad, quint8(19));
    }

    // The Toggle action of assistive technology (no `clicked`) changes what a click does.
    void casillas_por_accion_accesible_data()
    {
        QTest::addColumn<QString>("casilla");
        for (const char* n : {"Check1", "Check2", "Check3", "Check4", "Check5", "Check6", "Check7", "Check8", "Check11"})
            QTest::newRow(n) << n;
    }
    void casillas_por_accion_accesible()
    {
        QFETCH(QString, casilla);
        Banco b(programa());
        b.cabecera().Titulo = QStringLiteral("Ríos");
        b.abrir();
        QCheckBox* c = b.casilla(qPrintable(casilla));
        const bool antes = c->isChecked();
        // Confirms that opening left the document saved; otherwise the check after the toggle
        // would prove nothing.
        QVERIFY(b.editor.documento.Guardado);
        QVERIFY(acceso::alternar(c));
        QCOMPARE(c->isChecked(), !antes);
        QVERIFY(!b.editor.documento.Guardado);
        // These two boxes write to the header without waiting for the close, and must do so by
        // this route too. For the others the change mark is enough here.
        if (casilla == u"Check4") QCOMPARE(b.cabecera().Mostrar_Evaluacion, quint8(!antes));
        if (casilla == u"Check5") QCOMPARE(b.cabecera().Paso_Por_Tiempo, quint8(!antes));
    }

    // A text set through the accessibility tree (no textEdited) is an edit, and is stored.
    void texto_por_accesibilidad()
    {
        Banco b(programa());
        b.cabecera().Titulo = QStringLiteral("Ríos");
        b.abrir();
        QAccessible::queryAccessibleInterface(b.titulo())->setText(QAccessible::Value, QStringLiteral("Mares"));
        QVERIFY(!b.editor.documento.Guardado);
        QVERIFY(b.dialogo->Cerrar());
        QCOMPARE(b.cabecera().Titulo, QStringLiteral("Mares"));
    }

    // A label that shows a value gives it to assistive technology: a statistic by its
    // own text, a bare value with what it is.
    void etiquetas_leidas()
    {
        Banco b(programa());
        preguntas(b.editor.documento, {{30, 10, 50, 1, -0.5, 0}, {45, 11, 40, 1, -0.5, 1}, {3600, 12, 0, 2, -0.5, 0}});
        b.abrir();
        // Joining the list makes a failure print the labels found, where a bare count would not
        // say which they are.
        QCOMPARE(acceso::etiquetas_ocultas(b.dialogo.get()).join(u'|'), QString());
        // Asks for the name at each call, so the check after the mode change gets the current text
        // and not a stored one.
        const auto nombre = [&](const char* n) { return acceso::nombre(b.control<QLabel>(n)); };
        QCOMPARE(nombre("Label2"), QStringLiteral("Puntuación máxima: 4,00"));
        QCOMPARE(nombre("Label30"), QStringLiteral("Nº preguntas de ORO: 1"));
        QCOMPARE(nombre("Label18"), QStringLiteral("Suma del tiempo de las preguntas: 1h1'15\""));
        QCOMPARE(nombre("Label19"), QStringLiteral("Edad media de las preguntas: 11"));
        QVERIFY(nombre("Label5").startsWith(QStringLiteral("Descripción del modo: 'Modo test' ")));
        QCOMPARE(QAccessible::queryAccessibleInterface(b.control<QLabel>("Label2"))->role(), QAccessible::StaticText);
        // A value that changes is read as it is now.
        b.modo(4);
        QVERIFY(nombre("Label5").startsWith(QStringLiteral("Descripción del modo: 'Curso' ")));
    }

    void documentacion_predefinida()
    {
        Banco b(programa());
        b.abrir();
        // The spaces around the text check that it is trimmed before it is written: the setting
        // must read "Atlas".
        teclear(b.control<QLineEdit>("Text4"), QStringLiteral(" Atlas "));
        teclear(b.control<QLineEdit>("Text2"), QStringLiteral("84-1"));
        teclear(b.control<QLineEdit>("Text6"), QStringLiteral("4"));
        b.control<QToolButton>("Command8")->click();
        QCOMPARE(ajuste("TDoc_Relacionada"), QStringLiteral("Atlas"));
        QCOMPARE(ajuste("TDoc_ISBN"), QStringLiteral("84-1"));
        // The author box is left alone, so its setting must be empty.
        QCOMPARE(ajuste("TDoc_Autor"), QString());
        QCOMPARE(ajuste("TDoc_Capitulo"), QStringLiteral("4"));
        QVERIFY(b.editor.avisos.mostrados.isEmpty());
    }

    void capturas()
    {
        // Without the variable the test is skipped, so an ordinary run writes no images. The
        // folder must already exist, since saving an image does not create it and the check on
        // save() would fail.
        const QString carpeta = qEnvironmentVariable("QUIZ_CAPTURAS");
        if (carpeta.isEmpty()) QSKIP("QUIZ_CAPTURAS names no folder");
        Banco b(programa());
        preguntas(b.editor.documento, {{30, 10, 50, 1, -0.5, 0}, {45, 11, 40, 1, -0.25, 1}, {90, 12, 0, 2, -0.5, 0}});
        Cabecera_Test& c = b.cabecera();
        c.Titulo = QStringLiteral("Ríos y montañas de Europa");
        c.Autor = QStringLiteral("Ana Pérez");
        c.TDoc_Relacionada = QStringLiteral("Atlas escolar de Europa");
        c.TDoc_ISBN = QStringLiteral("84-000-0000-0");
        c.TDoc_Autor = QStringLiteral("J. Gómez");
        c.TDoc_Pagina = QStringLiteral("112");
        c.TDoc_Capitulo = QStringLiteral("4");
        c.Tiempo_Total = 600;
        c.Max_Fallos = 2;
        // A set date instead of the current one, so the header does not differ from one run to the
        // next.
        c.Fecha = fecha::aFecha(QDateTime(QDate(2026, 12, 15), QTime(11, 42, 7)));
        Reglas& r = b.abrir();
        r.show();
        const char* nombres[] = {"editor_reglas.png", "editor_reglas_puntuacion.png", "editor_reglas_navegacion.png"};
        // The file names follow the order of the tabs, so index i both selects the tab and names
        // its image. Moving a tab means moving its name.
        for (int i = 0; i < 3; ++i) {
            b.control<QTabWidget>("Pestanas")->setCurrentIndex(i);
            QVERIFY(r.grab().save(carpeta + u'/' + QString::fromLatin1(nombres[i])));
        }
    }
};

QTEST_MAIN(tst_Reglas)
#include "tst_Reglas.moc"
