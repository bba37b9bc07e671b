// The main window over scripted seams: button states, the list, the commands'
// questions and messages, the lock on guarded commands, export and closing.
#include "tests/editor/Banco_Editor.h"
#include "tests/comun/Fabrica_Paquetes.h"
#include "editor/Reglas.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using R = Avisos::Respuesta;

// Each test builds a Banco_Editor of its own, so windows, documents and recorded messages start
// fresh. The pattern is the same throughout: queue the answers (avisos.respuestas,
// avisos.entradas, dialogos) before the press that will use them, press a button by its object
// name, then compare what the bench recorded with the state of the document. The temporary folder
// and the three-question package are shared by the whole class, so a test that would really change
// the package has to work on a copy.
class tst_Quiz_Mak : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    // Counts the program folders handed out by programa(), so that one test's temporary or
    // exported files are not seen by the next.
    int banco_ = 0;
    // Written once in initTestCase and opened by many tests, which rely on it keeping its three
    // questions, its title and no lock.
    QString paquete3_;

    // Gives a new folder at each call, since the counter grows first: Quizmak1/, then Quizmak2/.
    // Call it once per bench.
    QString programa() { return dir_.filePath(QStringLiteral("Quizmak%1/").arg(++banco_)); }
    // A list of n questions without files (their rows read as unreadable questions).
    static void llenar(Banco_Editor& b, int n)
    {
        // The paths lead nowhere on purpose: these tests need a number of questions, not their
        // contents. They go straight into the document, past the window's commands, so the window
        // is refreshed by hand at the end.
        QStringList l;
        for (int i = 0; i < n; ++i) l << QStringLiteral("/no/existe/%1.prk").arg(i);
        b.documento.Anadir_Varios(l);
        b.ventana->MYACTYALIZA();
    }
    // The label holds the current question and, in brackets, the total: "Nº 1 [2]" is the first of
    // two, "Nº 0 [0]" an empty work.
    static QString etiqueta(Banco_Editor& b) { return b.ventana->findChild<QLabel*>(QStringLiteral("Label1"))->text(); }

private Q_SLOTS:
    // Qt Test runs this once before the other tests, and skips them if it fails.
    void initTestCase()
    {
        paquete3_ = dir_.filePath(QStringLiteral("tres.trk"));
        // The title matters: "save as" on an untitled work stops at a message, before the identity
        // question and the file dialog that other tests want to reach.
        QVERIFY(fabrica::paquete(paquete3_, 3, 3, [](Cabecera_Test& c) { c.Titulo = QStringLiteral("Tres"); }));
    }

    // A window opened without a package: an empty, untitled work in which saving, preview and
    // moving are off.
    void estado_inicial()
    {
        Banco_Editor b(programa());
        Quiz_Mak& v = b.abrir();
        QCOMPARE(v.windowTitle(), QStringLiteral("Quizarion"));
        QCOMPARE(etiqueta(b), QStringLiteral("Nº 0 [0]"));
        QCOMPARE(v.lista()->columnCount(), 16);
        QCOMPARE(v.lista()->horizontalHeaderItem(15)->text(), QStringLiteral("Creación/Modificación"));
        // The button's name is passed as the failure message, so a failing loop tells which one
        // was wrong.
        for (const char* n : {"Boton_Guardar", "Command2", "BOT_UP", "BOT_DOWN"}) QVERIFY2(!b.activo(n), n);
        QList<QToolButton*> botones;
        for (QToolButton* t : v.findChildren<QToolButton*>()) {
            QVERIFY(!t->accessibleName().isEmpty());
            if (!t->objectName().startsWith(u"qt_")) botones << t; // not the toolbar's own overflow button
        }
        // A fixed total: adding or removing a toolbar button means changing this number as well.
        QCOMPARE(botones.size(), 15);
        for (QToolButton* t : botones) {
            QVERIFY(!t->accessibleName().isEmpty());
            QCOMPARE(t->accessibleName(), t->toolTip());
            QCOMPARE(QAccessible::queryAccessibleInterface(t)->role(), QAccessible::Button);
            // The buttons left out here are the four found disabled above; the other eleven must
            // be usable even with no question.
            if (t->objectName() != u"Boton_Guardar" && t->objectName() != u"Command2" && !t->objectName().startsWith(u"BOT_"))
                QVERIFY(t->isEnabled());
        }
        // Clicking the empty list disables it until a question is added.
        v.Seleccionar(1);
        QVERIFY(!v.lista()->isEnabled());
        // Actual counts from 1, so 0 means that no question is selected.
        QCOMPARE(b.documento.Actual, 0);
    }

    // A package given on the command line opens already marked as saved, with its last question
    // selected.
    void linea_de_comandos()
    {
        Banco_Editor b(programa());
        Quiz_Mak& v = b.abrir(paquete3_);
        QCOMPARE(v.windowTitle(), QStringLiteral("Quizarion"));
        QCOMPARE(b.documento.cuenta(), 3);
        QCOMPARE(v.lista()->rowCount(), 3);
        QCOMPARE(etiqueta(b), QStringLiteral("Nº 3 [3]"));
        // Rows count from 0 and questions from 1: question 3 is row 2. As it is the last one,
        // "down" is off and "up" is on.
        QCOMPARE(v.lista()->currentRow(), 2);
        for (const char* n : {"Boton_Guardar", "Command2", "Command5", "BOT_UP"}) QVERIFY2(b.activo(n), n);
        QVERIFY(!b.activo("BOT_DOWN"));
        QVERIFY(b.documento.Guardado);
    }

    void linea_de_comandos_ilegible()
    {
        Banco_Editor b(programa());
        Quiz_Mak& v = b.abrir(dir_.filePath(QStringLiteral("no-existe.trk")));
        // Comparing the whole list, not just one entry, also proves that no other message was
        // shown.
        QCOMPARE(b.textos(), QStringList{"Problemas al abrir el archivo."});
        QCOMPARE(b.titulos(), QStringList{"ERROR"});
        QCOMPARE(b.documento.cuenta(), 0);
        QVERIFY(!b.activo("Command5") && !b.activo("Boton_Guardar") && !b.activo("Command2"));
        // Still usable: a package opens after it.
        b.dialogos.aperturas = {{paquete3_}};
        b.pulsar("Boton_Abrir");
        QCOMPARE(b.documento.cuenta(), 3);
        // A package opened through the dialog puts its name in the title, while one from the
        // command line leaves the plain program title, as linea_de_comandos checks.
        QCOMPARE(v.windowTitle(), Titulo_Documento(paquete3_));
    }

    // With unsaved changes, No must stop the command before the file dialog and leave the two
    // questions in place.
    void abrir_pide_confirmacion_con_cambios()
    {
        Banco_Editor b(programa());
        b.abrir();
        llenar(b, 2);
        b.documento.Guardado = false;
        b.avisos.respuestas = {R::No};
        b.pulsar("Boton_Abrir");
        QCOMPARE(b.textos(), QStringList{"Se perderán los datos no guardados. ¿Desea continuar?"});
        QVERIFY(b.dialogos.llamadas.isEmpty());
        QCOMPARE(b.documento.cuenta(), 2);
    }

    // Adding more files than fit fills the work up to 100 and leaves out the rest, instead of
    // refusing the whole batch.
    void anadir_hasta_el_limite()
    {
        Banco_Editor b(programa());
        b.abrir();
        llenar(b, 45);
        QStringList sesenta;
        for (int i = 0; i < 60; ++i) sesenta << dir_.filePath(QStringLiteral("n%1.prk").arg(i));
        // One dialog answer holding sixty paths, as when the user picks many files at once.
        b.dialogos.aperturas = {sesenta};
        b.pulsar("Command8");
        QCOMPARE(b.dialogos.llamadas.size(), 1);
        QCOMPARE(b.dialogos.llamadas[0].titulo, QStringLiteral("Abre Pregunta/s."));
        QVERIFY(b.dialogos.llamadas[0].varios);
        QCOMPARE(b.documento.cuenta(), 100);
        // 45 questions were there, so 55 of the 60 fit: sesenta[0] to sesenta[54] land in
        // Partes[45] to Partes[99], and the last five are dropped.
        QCOMPARE(b.documento.Partes[99], sesenta[54]);
        // A single message covers the batch; it is not repeated for each file left out.
        QCOMPARE(b.textos(), QStringList{"Problemas al cargar la/s Pregunta/s."});
        QCOMPARE(b.ventana->lista()->rowCount(), 100);
        QCOMPARE(etiqueta(b), QStringLiteral("Nº 100 [100]"));
        QVERIFY(!b.documento.Guardado && b.activo("Boton_Guardar"));
        // Full: the command stops before the file dialog.
        b.pulsar("Command8");
        QCOMPARE(b.dialogos.llamadas.size(), 1);
        QCOMPARE(b.textos().last(), QStringLiteral("No se puede superar el límite de 100 preguntas por test."));
        b.pulsar("Nueva_preg");
        QCOMPARE(b.textos().last(), QStringLiteral("No se puede superar el límite de 100 preguntas por test."));
        // The limit is checked before the new question's file is made, so a refusal leaves nothing
        // in the temporary folder.
        QCOMPARE(QDir(b.contexto.carpetas.tmp_test()).entryList(QDir::Files).size(), 0);
    }

    // Follows one list through moves and deletions, checking that Actual, the selected row and the
    // order of Partes stay in step.
    void eliminar_y_mover()
    {
        Banco_Editor b(programa());
        Quiz_Mak& v = b.abrir(paquete3_);
        const QString primera = b.documento.Partes[0];
        // Moving the last question down does nothing; up carries the selection with it.
        b.pulsar("BOT_DOWN");
        QCOMPARE(b.documento.Actual, 3);
        // Numbering the questions as opened, the order goes 1,2,3, then 1,3,2, then 3,1,2. The
        // moved question ends first and still selected, and the one that was first is now at index
        // 1.
        b.pulsar("BOT_UP");
        b.pulsar("BOT_UP");
        QCOMPARE(b.documento.Actual, 1);
        QCOMPARE(v.lista()->currentRow(), 0);
        QCOMPARE(v.lista()->item(0, 4)->text(), QStringLiteral("30\""));
        QCOMPARE(b.documento.Partes[1], primera);
        QVERIFY(!b.activo("BOT_UP") && b.activo("BOT_DOWN"));
        QVERIFY(!b.documento.Guardado);
        // Delete: No keeps it; Yes removes it and keeps the number.
        b.avisos.respuestas = {R::No, R::Si};
        b.pulsar("Command1");
        QCOMPARE(b.documento.cuenta(), 3);
        b.pulsar("Command1");
        QCOMPARE(b.documento.cuenta(), 2);
        // The number stays 1 but now means another question: 3,1,2 has lost its first, so the old
        // first question is back at index 0.
        QCOMPARE(b.documento.Actual, 1);
        QCOMPARE(v.lista()->rowCount(), 2);
        QCOMPARE(b.documento.Partes[0], primera);
        QCOMPARE(etiqueta(b), QStringLiteral("Nº 1 [2]"));
        // The last question of a list is never deleted.
        b.avisos.respuestas = {R::Si, R::Si};
        b.pulsar("Command1");
        b.pulsar("Command1");
        QCOMPARE(b.documento.cuenta(), 1);
        // Three questions for four presses: No, Yes, and the Yes that takes the list from two to
        // one. The last press stops without asking, so its queued Yes is not used.
        QCOMPARE(b.avisos.mostrados.size(), 3);
    }

    // Saving an opened package under another name first asks about its identity. No gives the work
    // a new one, and Cancel ends the command.
    void guardar_como_identidad_no_y_cancelar()
    {
        Banco_Editor b(programa());
        b.abrir(paquete3_);
        const QString antes = b.documento.Cabecera.Identidad;
        b.avisos.respuestas = {R::No};
        b.pulsar("Command5");
        QCOMPARE(b.titulos(), QStringList{"Atención."});
        QCOMPARE(b.dialogos.llamadas.size(), 1);
        QCOMPARE(b.dialogos.llamadas[0].titulo, QStringLiteral("Guardar TEST."));
        // The new identity is set even though no file was queued for the save dialog, and the path
        // stays as it was.
        QVERIFY(b.documento.Cabecera.Identidad != antes);
        QCOMPARE(b.documento.Ruta, paquete3_);
        // Cancel in the identity question ends before the file dialog.
        b.avisos.respuestas = {R::Cancelar};
        b.pulsar("Command5");
        // Still the one call from the first press.
        QCOMPARE(b.dialogos.llamadas.size(), 1);
    }

    // Without a title "save as" shows its message and never reaches the file dialog.
    void guardar_como_sin_titulo()
    {
        Banco_Editor b(programa());
        b.abrir();
        b.pulsar("Command5");
        QCOMPARE(b.textos().first(), QStringLiteral("Se necesita un título para el 'TEST'."));
        QVERIFY(b.dialogos.llamadas.isEmpty());
    }

    // The modal dialog is handed to this lambda instead of waiting for a user, so the lambda must
    // do the user's part and close it.
    void configuracion_del_test_abre_reglas()
    {
        Banco_Editor b(programa());
        b.abrir(paquete3_);
        QStringList abiertos;
        b.modales.ejecutar = [&](QDialog& d) {
            abiertos << d.objectName();
            // A QVERIFY that fails inside a lambda leaves only the lambda, and the test goes on;
            // the checks after the press are still needed. The cast is unchecked, and the recorded
            // object name is what shows that the dialog was Reglas.
            QVERIFY(static_cast<Reglas&>(d).Cerrar());
        };
        b.pulsar("Command6");
        QCOMPARE(abiertos, QStringList{"Reglas"});
        QCOMPARE(b.documento.Cabecera.Titulo, QStringLiteral("Tres"));
        // Opening and closing alone change nothing the author would have to save.
        QVERIFY(b.documento.Guardado);
        QVERIFY(b.avisos.mostrados.isEmpty());
    }

    // "Save as" on an untitled work opens the rules dialog so that a title can be given, then
    // stops. Saving takes a second press.
    void titulo_puesto_en_reglas_permite_guardar_como()
    {
        Banco_Editor b(programa());
        b.abrir();
        QStringList abiertos;
        b.modales.ejecutar = [&](QDialog& d) {
            abiertos << d.objectName();
            auto* titulo = d.findChild<QLineEdit*>(QStringLiteral("Text1"));
            titulo->clear();
            // Typed as key presses, after clearing the field, so the dialog receives the same
            // signals as from a user.
            QTest::keyClicks(titulo, QStringLiteral("Capitales"));
            QVERIFY(static_cast<Reglas&>(d).Cerrar());
        };
        b.pulsar("Command5");
        QCOMPARE(b.textos(), QStringList{"Se necesita un título para el 'TEST'."});
        QCOMPARE(abiertos, QStringList{"Reglas"});
        QCOMPARE(b.documento.Cabecera.Titulo, QStringLiteral("Capitales"));
        QVERIFY(!b.documento.Guardado);
        QVERIFY(b.dialogos.llamadas.isEmpty());

        const QString ruta = dir_.filePath(QStringLiteral("capitales.trk"));
        b.dialogos.guardados = {ruta};
        b.avisos.respuestas = {R::Si}; // saved without questions all the same
        b.pulsar("Command5");
        // Still one: the title is there now, so the second press does not open the rules again.
        QCOMPARE(abiertos.size(), 1);
        QCOMPARE(b.documento.Ruta, ruta);
        QVERIFY(b.documento.Guardado);
        // Read back from the file, to prove that the title was written and not just kept in
        // memory.
        QCOMPARE(Cabecera_Test::Desde_Bytes(fabrica::leer(ruta)).Titulo, QStringLiteral("Capitales"));
    }

    // Goes through the lock in order: a wrong code, the right code, a second guarded command, and
    // a new work that clears the lock. Each stage relies on the state left by the one before.
    void guardar_sin_ruta_y_bloqueo()
    {
        // A copy of its own: this test saves it locked.
        const QString propio = dir_.filePath(QStringLiteral("bloqueado.trk"));
        QVERIFY(QFile::copy(paquete3_, propio));
        Banco_Editor b(programa());
        b.abrir(propio);
        const QByteArray antes = fabrica::leer(propio);
        // Set in memory only; the package on disk is still unlocked until the save further down.
        b.documento.Cabecera.Bloqueo = 321;
        b.avisos.entradas = {QStringLiteral("320")};
        b.pulsar("Boton_Guardar");
        QCOMPARE(b.titulos(), QStringList{"Bloquado"});
        // Identical bytes show that the wrong code, 320 for 321, stopped the save before anything
        // was written.
        QCOMPARE(fabrica::leer(propio), antes);
        // The right code, once: the next guarded command does not ask.
        b.avisos.entradas = {QStringLiteral("321")};
        b.avisos.respuestas = {R::Si};
        b.pulsar("Boton_Guardar");
        QCOMPARE(Cabecera_Test::Desde_Bytes(fabrica::leer(propio)).Bloqueo, 321);
        b.pulsar("Nueva_preg");
        // One lock question for each of the two saves. The third title is the confirmation of the
        // new question, with no lock question before it, because the right code had already been
        // given.
        QCOMPARE(b.titulos(), (QStringList{"Bloquado", "Bloquado", "Atención."}));
        QCOMPARE(b.documento.cuenta(), 4);
        QVERIFY(!b.documento.Guardado);
        // Ctrl+Alt+K opens the lock dialog.
        QTest::keyClick(b.ventana.get(), Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(b.titulos().last(), QStringLiteral("Bloqueo"));
        // A new work has no path to save to, and is locked no more.
        b.avisos.respuestas = {R::Si};
        b.pulsar("Command3");
        QCOMPARE(b.documento.Cabecera.Bloqueo, 0);
        // Called directly, since with no path the save button is off, as checked below.
        b.ventana->Guardar_Test();
        QCOMPARE(b.textos().last(), QStringLiteral("Sin nombre a guardar."));
        QVERIFY(!b.activo("Boton_Guardar"));
    }

    // No leaves the work empty. Yes creates the question's file at once in the temporary folder of
    // this work, before anything is edited.
    void nueva_pregunta_crea_el_archivo()
    {
        Banco_Editor b(programa());
        b.abrir();
        b.avisos.respuestas = {R::No};
        b.pulsar("Nueva_preg");
        QCOMPARE(b.documento.cuenta(), 0);
        b.avisos.respuestas = {R::Si};
        b.pulsar("Nueva_preg");
        QCOMPARE(b.documento.cuenta(), 1);
        const QString f = b.documento.Partes[0];
        QVERIFY(f.startsWith(b.contexto.carpetas.tmp_test()) && f.endsWith(u".prk"));
        // The file is exactly one record long, with nothing after it.
        QCOMPARE(QFileInfo(f).size(), qint64(Registro_Pregunta::kTamano));
        QVERIFY(b.activo("Command5"));
        QCOMPARE(b.ventana->lista()->item(0, 14)->text(), QStringLiteral("Desconocido"));
    }

    // A save that fails halfway must leave the package on disk as it was and the work marked as
    // unsaved.
    void guardar_fallido_avisa_y_deja_el_paquete()
    {
        Banco_Editor b(programa());
        b.abrir(paquete3_);
        const QByteArray antes = fabrica::leer(paquete3_);
        // An opened package works from separate part files. Removing one makes the save fail on
        // its second question.
        QVERIFY(QFile::remove(b.documento.Partes[1]));
        b.pulsar("Boton_Guardar");
        // Two messages: first the error with its number, then the general one.
        QCOMPARE(b.titulos().size(), 2);
        QVERIFY(b.titulos()[0].startsWith(u"Error número: "));
        QCOMPARE(b.textos()[1], QStringLiteral("Problemas al crear el archivo."));
        QVERIFY(!b.documento.Guardado);
        QCOMPARE(fabrica::leer(paquete3_), antes);
        QCOMPARE(b.ventana->windowTitle(), Titulo_Documento(paquete3_));
    }

    void editar_pregunta()
    {
        Banco_Editor b(programa());
        Quiz_Mak& v = b.abrir(paquete3_);
        b.documento.Cabecera.Bloqueo = 5;
        // A double click edits: the lock is asked first.
        Q_EMIT v.lista()->cellClicked(1, 1);
        Q_EMIT v.lista()->cellDoubleClicked(1, 1);
        QCOMPARE(b.titulos(), QStringList{"Bloquado"});
        // Row 1 is question 2. The selection changes even though the lock, with no code queued,
        // stops the editing.
        QCOMPARE(b.documento.Actual, 2);
        // A second copy of the editor never edits questions.
        b.contexto.primeraInstancia = false;
        v.Editar_Pregunta();
        QCOMPARE(b.titulos().last(), QStringLiteral("Aperturas mútiples"));
        // One lock question from before plus this message. The lock is not asked again, so the
        // check for a second copy comes first.
        QCOMPARE(b.avisos.mostrados.size(), 2);
    }

    // A hidden command on the "save as" button: a right press with Ctrl writes the questions out
    // as numbered files and ends the program.
    void exportar_con_ctrl_y_boton_derecho()
    {
        Banco_Editor b(programa());
        b.abrir(paquete3_);
        QToolButton* como = b.ventana->boton("Command5");
        QTest::mousePress(como, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
        // -1 is the bench's value while the program has not been ended. Holding Shift as well as
        // Ctrl must not trigger the export, so the modifiers have to match exactly.
        QCOMPARE(b.terminado, -1);
        QTest::mousePress(como, Qt::RightButton, Qt::ControlModifier);
        QCOMPARE(b.terminado, 0);
        QCOMPARE(b.titulos(), QStringList{"DEGUG ON"});
        QCOMPARE(QDir(b.contexto.carpetas.exportacion()).entryList(QDir::Files),
                 (QStringList{"001.prk", "002.prk", "003.prk"}));
        // With unsaved changes the program asks before it ends.
        b.terminado = -1;
        b.documento.Guardado = false;
        // Two answers in the order of the boxes: Aceptar for the export notice, then No for
        // leaving without saving.
        b.avisos.respuestas = {R::Aceptar, R::No};
        QTest::mousePress(como, Qt::RightButton, Qt::ControlModifier);
        QCOMPARE(b.terminado, -1);
        QCOMPARE(b.textos().last(), QStringLiteral("Se dispone a SALIR SIN GUARDAR, ¿Desea continuar?"));
    }

    // Closing with unsaved changes asks each time; No keeps the window and Yes lets it close.
    void cerrar_con_cambios()
    {
        Banco_Editor b(programa());
        b.abrir();
        b.documento.Guardado = false;
        b.avisos.respuestas = {R::No, R::Si};
        QCloseEvent e1;
        QCoreApplication::sendEvent(b.ventana.get(), &e1);
        QVERIFY(!e1.isAccepted());
        // A second event object, because the first keeps its refused state. Qt creates events as
        // accepted, so a refusal can only come from the code that handled it.
        QCloseEvent e2;
        QCoreApplication::sendEvent(b.ventana.get(), &e2);
        QVERIFY(e2.isAccepted());
        QCOMPARE(b.titulos(), (QStringList{"Atención.", "Atención."}));
    }

    void visualizar_arranca_el_player()
    {
        Banco_Editor b(programa());
        b.abrir(paquete3_);
        const QString player = dir_.filePath(QStringLiteral("opt/Quizpilot"));
        QVERIFY(fabrica::programa(player));
        // The setting can outlast this test, which is why visualizar_busca_el_player starts by
        // erasing it.
        QVERIFY(ajustes::RutaAPP_Player.guardar(player));
        b.avisos.respuestas = {R::Si};
        b.pulsar("Command2");
        // The program comes first and then its argument, the path of the package.
        QCOMPARE(b.arrancados, (QStringList{player, paquete3_}));
    }

    // A package cut inside its header is refused, from the command line and from the
    // open dialog, as a part table past the end is: the file is never taken for an
    // empty work.
    void paquete_cortado_data()
    {
        // Qt Test runs paquete_cortado once for each row, matching columns to QFETCH by name and
        // type.
        QTest::addColumn<bool>("dialogo");
        QTest::addColumn<int>("bytes");
        QTest::newRow("línea de comandos, 100 bytes") << false << 100;
        QTest::newRow("línea de comandos, vacío") << false << 0;
        QTest::newRow("diálogo, 100 bytes") << true << 100;
        // The tightest case, one byte short of a whole header. The cast is needed because the
        // column is declared as int and Qt Test checks the type.
        QTest::newRow("diálogo, un byte menos que la cabecera") << true << int(Cabecera_Test::kTamano) - 1;
    }
    void paquete_cortado()
    {
        QFETCH(bool, dialogo);
        QFETCH(int, bytes);
        // The row's values go into the name, such as cortado1_100.trk, so that rows sharing the
        // folder do not meet.
        const QString cortado = dir_.filePath(QStringLiteral("cortado%1_%2.trk").arg(dialogo).arg(bytes));
        const QByteArray contenido = fabrica::leer(paquete3_).left(bytes);
        QVERIFY(fabrica::escribir(cortado, contenido));
        Banco_Editor b(programa());
        if (dialogo) {
            b.abrir();
            b.dialogos.aperturas = {{cortado}};
            b.pulsar("Boton_Abrir");
        } else {
            b.abrir(cortado);
        }
        QCOMPARE(b.textos(), QStringList{"Problemas al abrir el archivo."});
        QCOMPARE(b.titulos(), QStringList{"ERROR"});
        QCOMPARE(b.documento.cuenta(), 0);
        // With no path kept, a later save cannot overwrite the cut file.
        QVERIFY(b.documento.Ruta.isEmpty());
        QVERIFY(!b.activo("Command2"));
        QCOMPARE(fabrica::leer(cortado), contenido);
    }

    // Saving a work without questions asks first (the player would refuse it); No
    // saves nothing, Yes saves it. A work with questions is saved without the question.
    void guardar_sin_preguntas_data()
    {
        QTest::addColumn<bool>("como");
        QTest::addColumn<bool>("si");
        QTest::newRow("guardar, no") << false << false;
        QTest::newRow("guardar, sí") << false << true;
        QTest::newRow("guardar como, no") << true << false;
        QTest::newRow("guardar como, sí") << true << true;
    }
    // Runs both ways of saving with both answers. It ends by adding a question and saving again,
    // to show that the warning depends on the work being empty.
    void guardar_sin_preguntas()
    {
        QFETCH(bool, como);
        QFETCH(bool, si);
        const QString nombre = QStringLiteral("vacio%1%2.trk").arg(como).arg(si);
        const QString existente = dir_.filePath(QStringLiteral("existente_") + nombre);
        QVERIFY(fabrica::paquete(existente, 0, 3, [](Cabecera_Test& c) { c.Titulo = QStringLiteral("Gráficos"); }));
        const QByteArray antes = fabrica::leer(existente);
        const QString nueva = dir_.filePath(nombre);
        Banco_Editor b(programa());
        // "Save as" starts from a new work, which needs a title to get as far as the question.
        // Plain save needs a path, so it opens an existing package without questions.
        if (como) {
            b.abrir();
            b.documento.Cabecera.Titulo = QStringLiteral("Sin preguntas");
            b.documento.Guardado = false;
            b.dialogos.guardados = {nueva};
        } else {
            b.abrir(existente);
            QCOMPARE(b.documento.cuenta(), 0);
            b.documento.Guardado = false;
        }
        b.avisos.respuestas = {si ? R::Si : R::No};
        b.pulsar(como ? "Command5" : "Boton_Guardar");
        QCOMPARE(b.textos(), QStringList{"Este trabajo no tiene ninguna pregunta y el reproductor no podrá abrirlo.\n"
                                         "¿Desea guardarlo de todos modos?"});
        QCOMPARE(b.titulos(), QStringList{"Atención."});
        QCOMPARE(b.avisos.mostrados[0].icono, Avisos::Icono::Pregunta);
        QCOMPARE(b.avisos.mostrados[0].botones, Avisos::Botones::SiNo);
        // The question comes before the file dialog, so the dialog appears only for "save as" with
        // Yes.
        QCOMPARE(b.dialogos.llamadas.size(), como && si ? 1 : 0);
        QCOMPARE(QFileInfo::exists(nueva), como && si);
        // The old file must stay the same in three of the four rows. In "guardar, sí" the right
        // side is false, so there its bytes must have changed.
        QCOMPARE(fabrica::leer(existente) == antes, como || !si);
        QCOMPARE(b.documento.Guardado, si);
        // With a question it saves at once.
        b.avisos.mostrados.clear();
        // An empty work has an empty first entry, so the question then comes from the part files
        // beside the three-question package.
        b.documento.Anadir(b.documento.Partes[0].isEmpty() ? paquete3_ + QStringLiteral(".partes/1.prk") : b.documento.Partes[0]);
        // After "guardar como, no" the work still has no path, and Guardar_Test would stop with a
        // message about it.
        if (b.documento.Ruta.isEmpty()) b.documento.Ruta = nueva;
        b.ventana->Guardar_Test();
        QVERIFY(b.avisos.mostrados.isEmpty());
        QVERIFY(b.documento.Guardado);
    }

    // The preview finds the player: RutaAPP when it names a program, else beside the
    // editor, else on PATH; the message, in this platform's words, only when none is.
    void visualizar_busca_el_player_data()
    {
        // "falta" registers a path where nothing exists, and "carpeta" one where a folder stands.
        // Both must count as not naming a program.
        QTest::addColumn<QString>("rutaApp"); // "", "falta", "carpeta" or "programa"
        QTest::addColumn<QString>("junto");   // "", "programa" or "no ejecutable"
        QTest::addColumn<bool>("enPath");
        QTest::addColumn<QString>("elegido"); // "registrado", "junto", "path" or ""
        // All three places hold a player here, which fixes the order: the registered one wins.
        QTest::newRow("RutaAPP válida") << "programa" << "programa" << true << "registrado";
        QTest::newRow("RutaAPP vacía: junto al editor antes que en el PATH") << "" << "programa" << true << "junto";
        QTest::newRow("RutaAPP vacía: en el PATH") << "" << "" << true << "path";
        QTest::newRow("RutaAPP sin programa: junto al editor") << "falta" << "programa" << false << "junto";
        QTest::newRow("RutaAPP es una carpeta: en el PATH") << "carpeta" << "" << true << "path";
        // A file beside the editor that cannot be run is passed over, and with nothing on PATH the
        // result is the message.
        QTest::newRow("junto al editor sin permiso de ejecución") << "" << "no ejecutable" << false << "";
        QTest::newRow("ninguno") << "falta" << "" << false << "";
    }
    void visualizar_busca_el_player()
    {
        QFETCH(QString, rutaApp);
        QFETCH(QString, junto);
        QFETCH(bool, enPath);
        QFETCH(QString, elegido);
        // Each row gets its own tree, named after its tag. The colons are removed because this
        // folder goes into PATH, where a colon separates entries and would cut the path in two.
        const QString base = dir_.filePath(QStringLiteral("player_%1/").arg(QTest::currentDataTag()).remove(u':'));
        const QString registrado = base + QStringLiteral("opt/Quizpilot");
        const QString alLado = base + QStringLiteral("bin/Quizpilot");
        const QString enRuta = base + QStringLiteral("path/Quizpilot");
        QDir().mkpath(base + QStringLiteral("bin"));
        QDir().mkpath(base + QStringLiteral("path"));
        if (rutaApp == u"programa") QVERIFY(fabrica::programa(registrado));
        if (rutaApp == u"carpeta") QDir().mkpath(registrado);
        if (!junto.isEmpty()) QVERIFY(fabrica::programa(alLado, junto == u"programa"));
        if (enPath) QVERIFY(fabrica::programa(enRuta));
        // Erases what an earlier row or test registered; otherwise the rows with an empty setting
        // would find it.
        ajustes::RutaAPP_Player.borrar();
        if (!rutaApp.isEmpty()) QVERIFY(ajustes::RutaAPP_Player.guardar(registrado));
        const QByteArray path = qgetenv("PATH");
        // PATH is replaced, not extended, so a player installed on the machine running the test
        // cannot be found.
        qputenv("PATH", QFile::encodeName(base + QStringLiteral("path")));

        Banco_Editor b(programa());
        b.contexto.carpetaEjecutable = base + QStringLiteral("bin");
        b.abrir(paquete3_);
        b.avisos.respuestas = {R::Si};
        b.pulsar("Command2");
        // Restored before the checks, because a failing check returns from the function and would
        // leave the changed PATH to later tests.
        qputenv("PATH", path);
        const QString esperado = elegido == u"registrado" ? registrado
                               : elegido == u"junto"      ? alLado
                               : elegido == u"path"       ? enRuta
                                                          : QString();
        if (esperado.isEmpty()) {
            QVERIFY(b.arrancados.isEmpty());
            // The only title: with no player found, the preview's own question is not asked and
            // the queued Yes goes unused.
            QCOMPARE(b.titulos(), QStringList{"Aplicación no inicializada"});
            const QString texto = b.textos().first();
            QVERIFY(texto.startsWith(QStringLiteral("No se inicializó el reproductor ''Quizpilot''\n\n")));
            QVERIFY2(!texto.contains(u"INICIO") && !texto.contains(u"TODOS LOS PROGRAMAS"), qPrintable(texto));
            QVERIFY(texto.contains(QStringLiteral("menú de aplicaciones")));
        } else {
            QCOMPARE(b.titulos(), QStringList{"Visualizar"});
            QCOMPARE(b.arrancados, (QStringList{esperado, paquete3_}));
        }
    }
};

// Supplies main() with the application object that widgets need. The moc include after it is
// required because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(tst_Quiz_Mak)
#include "tst_Quiz_Mak.moc"
