// The CDROM window as the author reaches it: the main window's CD button opens it; works
// added through the file dialog fill the grid; the folder chosen through the folder
// dialog receives the build, logged step by step and ended with its message; a group
// file without the marker says "Error de CRC"; closing with changes asks first. Every
// control is named in Spanish with its role. On a system where the installer package
// is not found, the box is off and says why, and the default build (into a folder named
// after the disc under the documents folder) succeeds; naming a package puts it on the
// disc. A folder that is no disc is emptied only after a question naming its files; a
// disc is rebuilt from its own works. QUIZ_CAPTURAS=<folder> saves the window as
// editor_cdrom.png (and editor_cdrom_sin_instalador.png).
#include "tests/editor/Acceso_Pruebas.h"
#include "tests/editor/Banco_Editor.h"
#include "editor/CDROM.h"
#include "core/ajustes/ClavesAjustes.h"
#include "tests/comun/Fabrica_CDROM.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace fabrica_cd;

// Qt Test calls initTestCase first and then the other slots in order. They share the packages made
// there in `tmp` and the stored setting of the installer package, which outlives a window, so a
// test that sets it must clear it again. Most checks run in lambdas while the window is open: a
// failed QVERIFY or QCOMPARE there marks the test as failed but leaves only the lambda, and the
// code after conVentana still runs.
class tst_CDROM : public QObject
{
    Q_OBJECT
    QTemporaryDir tmp;

    // Only builds a path inside the temporary folder; it creates nothing.
    QString ruta(const QString& n) const { return tmp.filePath(n); }

    // Opens the window from the main window's button and runs `prueba` on it while it is up.
    void conVentana(Banco_Editor& b, const std::function<void(CDROM&)>& prueba, const QString& instalar = {})
    {
        // Proves that the button really opened the window. Without it, a button that did nothing
        // would leave `prueba` uncalled and the test would pass with none of its checks run.
        bool abierta = false;
        // Replaces the handler the bench installs, which does nothing. It holds references to the
        // locals and arguments of this call, so it is meant to run only while conVentana is on the
        // stack.
        b.modales.ejecutar = [&](QDialog& d) {
            auto* v = qobject_cast<CDROM*>(&d);
            QVERIFY(v);
            abierta = true;
            // The folder of installer files is set before `prueba` sees the window. An empty
            // `instalar` selects the complete folder from initTestCase; sistemaInstalado passes
            // one that lacks the package.
            v->ponerInstalar(instalar.isEmpty() ? ruta(QStringLiteral("instalar")) : instalar);
            prueba(*v);
        };
        b.abrir();
        // The handler runs inside this click, so `abierta` is settled when it returns.
        b.pulsar("Command9");
        QVERIFY(abierta);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Everything the tests build from is made once here. The last argument of paquete()
        // decides the kind of work the grid shows later: 0 gives "Test", 1 gives "T/C" and 2 gives
        // "Curso".
        QVERIFY(fabrica_cd::instalar(ruta(QStringLiteral("instalar"))));
        QVERIFY(paquete(ruta(QStringLiteral("a.trk")), QStringLiteral("Sumas"), 0));
        QVERIFY(paquete(ruta(QStringLiteral("b.trk")), QStringLiteral("Mapas"), 2));
        QVERIFY(paquete(ruta(QStringLiteral("c.trk")), QStringLiteral("Verbos"), 1));
        // A package named in an earlier run would still be in the settings and would switch the
        // installer box on where a test expects it off.
        ajustes::Paquete_Instalador.borrar();
    }

    // As on an installed system: the shipped files hold no installer package.
    void sistemaInstalado()
    {
        // A second copy of the installer files, from which the package is removed, so the complete
        // copy stays as it is for the other tests.
        const QString compartidos = ruta(QStringLiteral("share/instalar"));
        QVERIFY(fabrica_cd::instalar(compartidos));
        QVERIFY(QFile::remove(compartidos + QStringLiteral("/quizarion.deb")));
        // The name carries a version and an architecture, as a downloaded package does. It differs
        // on purpose from quizarion.deb, the name under which the disc must hold it.
        const QString deb = ruta(QStringLiteral("Descargas/quizarion_1.2_amd64.deb"));
        // "!<arch>" and a line break is how an ar archive begins, and a .deb is one. The rest is
        // plain text, so this start is enough for the window to take the file as a package.
        QVERIFY(escribir(deb, "!<arch>\ndescargado\n"));
        const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The default build below writes to the real documents location of the account running the
        // test, so that location is first checked to lie under its home folder.
        QVERIFY(documentos.startsWith(QDir::homePath()));
        Banco_Editor b(ruta(QStringLiteral("prog5")) + u'/');
        // Declared outside the lambda because the disc is examined again after the window has
        // closed.
        QString destino;
        conVentana(
            b,
            [&](CDROM& v) {
                auto* check3 = v.findChild<QCheckBox*>(QStringLiteral("Check3"));
                auto* motivo = v.findChild<QLabel*>(QStringLiteral("Label_Instalador"));
                auto* dir1 = v.findChild<QLineEdit*>(QStringLiteral("Dir1"));
                auto* text1 = v.findChild<QLineEdit*>(QStringLiteral("Text1"));
                QVERIFY(!check3->isEnabled());
                QVERIFY(!check3->isChecked());
                QVERIFY2(motivo->text().startsWith(
                             QStringLiteral("Sin instalador: No se encontró el paquete de instalación de Quizpilot (quizarion.deb)")),
                         qPrintable(motivo->text()));
                // The reason is given twice, in the label and as the tool tip of the disabled box,
                // and both must say the same.
                QCOMPARE(check3->toolTip(), motivo->text());
                // The target: a folder named after the disc in the documents folder,
                // following the identifier as it is typed.
                QCOMPARE(dir1->text(), QDir(documentos).filePath(text1->text()));
                // Selecting all first makes the typed text replace the proposed identifier. Real
                // key presses are used because they count as an edit by the user, which setText()
                // does not.
                text1->selectAll();
                QTest::keyClicks(text1, QStringLiteral("Historia4"));
                destino = QDir(documentos).filePath(QStringLiteral("Historia4"));
                QCOMPARE(dir1->text(), destino);
                const auto captura = qEnvironmentVariable("QUIZ_CAPTURAS");
                if (!captura.isEmpty()) {
                    v.show();
                    QVERIFY(v.grab().save(captura + QStringLiteral("/editor_cdrom_sin_instalador.png")));
                }

                // The default build succeeds, without the installer.
                b.dialogos.aperturas << QStringList{ruta(QStringLiteral("a.trk")), ruta(QStringLiteral("b.trk"))};
                // Adds the two works named in the answer just queued; without works the build
                // button is disabled.
                v.boton("Command8")->click();
                // The recorded messages are emptied before each build, so the list of titles
                // compared afterwards holds those of that build alone.
                b.avisos.mostrados.clear();
                // One answer is enough: "Crear carpeta" is the question, and "Carpeta creada" only
                // informs.
                b.avisos.respuestas << Avisos::Respuesta::Si;
                v.boton("Command3")->click();
                QCOMPARE(b.titulos(), QStringList({"Crear carpeta", "Carpeta creada"}));
                // The list of works is named after the identifier in capitals: Historia4 gives
                // HISTORIA4.wrk, while the folder keeps the letters as typed.
                QVERIFY(QFile::exists(destino + QStringLiteral("/trabajos/HISTORIA4.wrk")));
                QVERIFY(QFile::exists(destino + QStringLiteral("/autorun.sh")));
                // isEmpty() is also true for a folder that does not exist, so this holds whether
                // the build leaves an empty folder or none.
                QCOMPARE(QDir(destino + QStringLiteral("/instalar")).isEmpty(), true);

                // A file that is no package is refused and not kept.
                const QString texto = ruta(QStringLiteral("Descargas/leeme.deb"));
                // It has the right extension but not the archive's first bytes, so the refusal
                // shows that the content is looked at and not just the name.
                QVERIFY(escribir(texto, "no soy un paquete"));
                b.avisos.mostrados.clear();
                b.dialogos.aperturas << QStringList{texto};
                v.findChild<QToolButton*>(QStringLiteral("Boton_Paquete"))->click();
                QCOMPARE(b.titulos(), QStringList{"Atención"});
                QVERIFY2(b.textos().first().contains(QStringLiteral("no es un paquete de instalación")), qPrintable(b.textos().first()));
                // The refused path must not reach the settings, and the box must stay off as
                // before.
                QCOMPARE(ajustes::Paquete_Instalador.leer(), QString());
                QVERIFY(!check3->isEnabled());

                // Naming a package offers the installer, and the next build carries it.
                b.dialogos.aperturas << QStringList{deb};
                v.findChild<QToolButton*>(QStringLiteral("Boton_Paquete"))->click();
                QCOMPARE(b.dialogos.llamadas.last().filtro, QStringLiteral("Paquete de instalación|*.deb"));
                // The setting keeps the full path of the package where the author has it, not a
                // copy of it.
                QCOMPARE(ajustes::Paquete_Instalador.leer(), deb);
                QVERIFY(check3->isEnabled());
                // Accepting a package both enables the box and ticks it, so the next build
                // includes the installer with no further click.
                QVERIFY(check3->isChecked());
                QCOMPARE(motivo->text(), QStringLiteral("Paquete de instalación: ") + deb);
                b.avisos.mostrados.clear();
                b.avisos.respuestas << Avisos::Respuesta::Si;
                v.boton("Command3")->click();
                // The second build goes into the folder filled by the first. That folder is now a
                // disc, so there is again one question and no list of files to remove.
                QCOMPARE(b.titulos(), QStringList({"Crear carpeta", "Carpeta creada"}));
                // Closing with changes asks first; this answer lets the window close and
                // conVentana return.
                b.avisos.respuestas << Avisos::Respuesta::Si;
                v.reject();
            },
            compartidos);
        // Cleared once the window is closed, so that the tests that follow start without a named
        // package.
        ajustes::Paquete_Instalador.borrar();
        // Whatever the chosen file was called, the disc holds it as quizarion.deb with the same
        // bytes, beside a script that can be run.
        QCOMPARE(leer(destino + QStringLiteral("/instalar/quizarion.deb")), leer(deb));
        QVERIFY(QFileInfo(destino + QStringLiteral("/instalar/instalar.sh")).isExecutable());
    }

    // A folder that is no disc: the build names what it would remove and asks; No leaves
    // it as it was. A disc is rebuilt from its own works without asking.
    void carpetaAjenaYReconstruccion()
    {
        // A folder of its own, apart from `tmp`, standing for one the author already uses for
        // other things.
        QTemporaryDir casa;
        // This file lies in "trabajos", the subfolder the build has to fill, so it would be lost;
        // notas.txt lies at the top, where the build leaves it alone. The question must name the
        // first and not the second.
        QVERIFY(escribir(casa.filePath(QStringLiteral("trabajos/informe.odt")), "mío"));
        QVERIFY(escribir(casa.filePath(QStringLiteral("notas.txt")), "mías"));
        Banco_Editor b(ruta(QStringLiteral("prog6")) + u'/');
        conVentana(b, [&](CDROM& v) {
            b.dialogos.aperturas << QStringList{ruta(QStringLiteral("a.trk")), ruta(QStringLiteral("b.trk"))};
            v.boton("Command8")->click();
            // The folder dialog takes its answer from this queue when Drive1 is clicked.
            b.dialogos.carpetas << casa.path();
            v.findChild<QToolButton*>(QStringLiteral("Drive1"))->click();
            // The identifier no longer moves a folder the author chose.
            v.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("Otro"));
            // Adds "1" to "Otro" by typing. The setText() above is a change by program and this
            // one an edit by the user, which is the kind that moved the proposed folder in
            // sistemaInstalado; after a choice neither may move it.
            QTest::keyClicks(v.findChild<QLineEdit*>(QStringLiteral("Text1")), QStringLiteral("1"));
            QCOMPARE(v.findChild<QLineEdit*>(QStringLiteral("Dir1"))->text(), casa.path());

            b.avisos.mostrados.clear();
            // The answers are used in order: Yes to creating the folder, then No to emptying it.
            b.avisos.respuestas << Avisos::Respuesta::Si << Avisos::Respuesta::No;
            v.boton("Command3")->click();
            QCOMPARE(b.titulos(), QStringList({"Crear carpeta", "Crear carpeta"}));
            const QString pregunta = b.avisos.mostrados[1].texto;
            QVERIFY2(pregunta.contains(QStringLiteral("no parece un disco de trabajos"))
                         && pregunta.contains(QStringLiteral("trabajos/informe.odt")) && !pregunta.contains(QStringLiteral("notas.txt")),
                     qPrintable(pregunta));
            // After the No, the author's file has its content intact and the build has not begun
            // to write its own files among them.
            QCOMPARE(leer(casa.filePath(QStringLiteral("trabajos/informe.odt"))), QByteArray("mío"));
            QVERIFY(!QFile::exists(casa.filePath(QStringLiteral("trabajos/textos.dxt"))));

            b.avisos.mostrados.clear();
            // With Yes to both questions the same build goes on to its final message, which is the
            // third title.
            b.avisos.respuestas << Avisos::Respuesta::Si << Avisos::Respuesta::Si;
            v.boton("Command3")->click();
            QCOMPARE(b.titulos(), QStringList({"Crear carpeta", "Crear carpeta", "Carpeta creada"}));
            QVERIFY(!QFile::exists(casa.filePath(QStringLiteral("trabajos/informe.odt"))));
            // Agreeing to the question covers only the files it named: the note at the top of the
            // folder survives the build.
            QCOMPARE(leer(casa.filePath(QStringLiteral("notas.txt"))), QByteArray("mías"));

            // Now a disc: its works in the other order, from the disc itself, no question.
            const QByteArray uno = leer(casa.filePath(QStringLiteral("trabajos/001.trk")));
            // Both works are read now because the rebuild writes over these very files, and their
            // old bytes are needed to tell whether they changed places.
            const QByteArray dos = leer(casa.filePath(QStringLiteral("trabajos/002.trk")));
            b.avisos.respuestas << Avisos::Respuesta::Si;
            v.boton("Command1")->click();
            // The works are given in reverse, 002 before 001, from the folder that is about to be
            // rebuilt. Each is thus both a source and a target, and copying one straight over the
            // other would lose a work.
            b.dialogos.aperturas << QStringList{casa.filePath(QStringLiteral("trabajos/002.trk")),
                                                casa.filePath(QStringLiteral("trabajos/001.trk"))};
            v.boton("Command8")->click();
            b.avisos.mostrados.clear();
            b.avisos.respuestas << Avisos::Respuesta::Si;
            v.boton("Command3")->click();
            // Two titles and not three: the folder is recognised as a disc, so its files are
            // replaced without the question that names them.
            QCOMPARE(b.titulos(), QStringList({"Crear carpeta", "Carpeta creada"}));
            // The swap is complete when each name holds the bytes of the other: 001 the former
            // 002, and 002 the former 001.
            QCOMPARE(leer(casa.filePath(QStringLiteral("trabajos/001.trk"))), dos);
            QCOMPARE(leer(casa.filePath(QStringLiteral("trabajos/002.trk"))), uno);
            b.avisos.respuestas << Avisos::Respuesta::Si;
            v.reject();
        });
    }

    void construirDesdeLaVentanaPrincipal()
    {
        Banco_Editor b(ruta(QStringLiteral("prog1")) + u'/');
        const QString destino = ruta(QStringLiteral("disco"));
        // The target exists and is empty, so the build has nothing to remove and asks only its
        // first question.
        QDir().mkpath(destino);
        conVentana(b, [&](CDROM& v) {
            QCOMPARE(v.windowTitle(), QStringLiteral("  CD-Rom / DVD"));
            // With no works in the list there is nothing to build or to move, so both buttons
            // start disabled.
            QVERIFY(!v.boton("Command3")->isEnabled());
            QVERIFY(!v.boton("BOT_UP")->isEnabled());
            b.dialogos.aperturas << QStringList{ruta(QStringLiteral("a.trk")), ruta(QStringLiteral("b.trk")),
                                                ruta(QStringLiteral("c.trk"))};
            v.boton("Command8")->click();
            QCOMPARE(b.dialogos.llamadas.last().titulo, QStringLiteral("Abre Trabajos"));
            QCOMPARE(b.dialogos.llamadas.last().filtro, QStringLiteral("Test|*.trk"));
            // The dialog must allow several files at once, since the three works arrive in a
            // single answer.
            QVERIFY(b.dialogos.llamadas.last().varios);
            // The works are looked for where the teacher keeps them, never in the editor's own folder.
            QVERIFY(!b.dialogos.llamadas.last().carpeta.startsWith(ruta(QStringLiteral("prog1"))));
            auto* msf = v.findChild<QTableWidget*>(QStringLiteral("MSF"));
            QCOMPARE(msf->rowCount(), 3);
            // One row for each work, in the order of the answer: its number, its title and its
            // kind. The kinds come from the 0, 2 and 1 given to paquete() in initTestCase.
            const QStringList esperadas{"1|Sumas|Test", "2|Mapas|Curso", "3|Verbos|T/C"};
            for (int f = 0; f < 3; ++f)
                QCOMPARE(QStringList({msf->item(f, 0)->text(), msf->item(f, 1)->text(), msf->item(f, 2)->text()}).join(u'|'),
                         esperadas[f]);
            QVERIFY(v.boton("Command3")->isEnabled());

            // The third work moves up to second place.
            msf->setCurrentCell(2, 0);
            // Grid rows count from 0 and works from 1, so row 2 is shown as work 3.
            QCOMPARE(v.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Nº 3 [3]"));
            QVERIFY(v.boton("BOT_UP")->isEnabled());
            // The last work can go up but not down.
            QVERIFY(!v.boton("BOT_DOWN")->isEnabled());
            v.boton("BOT_UP")->click();
            QCOMPARE(msf->item(1, 1)->text(), QStringLiteral("Verbos"));
            // The selection follows the work that moved: Verbos is now in row 1, which is work 2.
            // Were it to stay on 3, a second click would move a different work.
            QCOMPARE(v.grupo().seleccionado, 2);

            // The box starts ticked because this folder of installer files has the package; the
            // click unticks it, and that is why "instalar" must be empty on the finished disc.
            v.findChild<QCheckBox*>(QStringLiteral("Check3"))->click();
            auto* id = v.findChild<QLineEdit*>(QStringLiteral("Text1"));
            id->setText(QStringLiteral("Lengua1"));
            b.dialogos.carpetas << destino;
            v.findChild<QToolButton*>(QStringLiteral("Drive1"))->click();
            QCOMPARE(v.findChild<QLineEdit*>(QStringLiteral("Dir1"))->text(), destino);

            b.avisos.mostrados.clear();
            b.avisos.respuestas << Avisos::Respuesta::Si;
            v.boton("Command3")->click();
            QCOMPARE(b.avisos.mostrados.size(), 2);
            QCOMPARE(b.avisos.mostrados[0].titulo, QStringLiteral("Crear carpeta"));
            // The question shows the full path, so the author can see where the disc will go
            // before agreeing.
            QCOMPARE(b.avisos.mostrados[0].texto,
                     QStringLiteral("Ruta: %1\n\n¿Desea crear la carpeta de CD-ROM en esa ruta?").arg(destino));
            QCOMPARE(b.avisos.mostrados[1].texto, QStringLiteral("Carpeta para creación de CD-ROM creada correctamente"));
            QCOMPARE(b.avisos.mostrados[1].titulo, QStringLiteral("Carpeta creada"));
            QCOMPARE(v.registro().first(), QStringLiteral("Creando carpeta de trabajo..."));
            // The log ends with the third and last work, so the copying went through the whole
            // list.
            QCOMPARE(v.registro().last(), QStringLiteral("copiando trabajo ... 3"));
            QVERIFY(!v.findChild<QWidget*>(QStringLiteral("Picture1"))->isVisible());

            // Closing with changes asks; No keeps it open.
            b.avisos.mostrados.clear();
            b.avisos.respuestas << Avisos::Respuesta::No;
            // finished() is emitted only when the dialog really closes, so its count tells a
            // refused close (0) from an accepted one (1).
            QSignalSpy cerrada(&v, &QDialog::finished);
            v.reject();
            QCOMPARE(b.avisos.mostrados.size(), 1);
            QCOMPARE(b.avisos.mostrados[0].titulo, QStringLiteral("Guardar"));
            QCOMPARE(cerrada.count(), 0);
            b.avisos.respuestas << Avisos::Respuesta::Si;
            v.reject();
            QCOMPARE(cerrada.count(), 1);
        });
        // Verbos was moved to second place, so c.trk must be the disc's 002.trk: the files are
        // numbered by their place in the grid, not by the order in which they were added.
        QCOMPARE(leer(destino + QStringLiteral("/trabajos/002.trk")), leer(ruta(QStringLiteral("c.trk"))));
        QVERIFY(QFile::exists(destino + QStringLiteral("/trabajos/LENGUA1.wrk")));
        // Compared byte by byte, with the line ends of Windows, the system that reads autorun.inf.
        // The label keeps the identifier as written, unlike the name of the .wrk file, which is in
        // capitals.
        QCOMPARE(leer(destino + QStringLiteral("/autorun.inf")), QByteArray("[autorun]\r\nlabel=Lengua1\r\nicon=icono/icono.ico\r\nopen=iniciar\r\n"));
        QCOMPARE(QDir(destino + QStringLiteral("/instalar")).isEmpty(), true);
        // The scratch list sits in the editor's own folder.
        QCOMPARE(leer(b.contexto.carpetas.wrk() + QStringLiteral("00000.wrk")), leer(destino + QStringLiteral("/trabajos/LENGUA1.wrk")));
    }

    void grupoSinMarca()
    {
        Banco_Editor b(ruta(QStringLiteral("prog2")));
        const QString grk = ruta(QStringLiteral("danado.grk"));
        // Long enough to read a name from, but with blanks where the rest of a group would be, so
        // the marker is not found.
        QVERIFY(escribir(grk, QByteArray(4, '\0') + QByteArray("Roto") + QByteArray(1024, ' ')));
        conVentana(b, [&](CDROM& v) {
            b.dialogos.aperturas << QStringList{grk};
            v.boton("Boton_Abrir")->click();
            QCOMPARE(b.avisos.mostrados.last().texto, QStringLiteral("Error de CRC en relación de trabajos..."));
            QCOMPARE(b.avisos.mostrados.last().titulo, QStringLiteral("Atención"));
            // The name is still shown after the error: what could be read before the marker was
            // missed stays in the window.
            QCOMPARE(v.findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QStringLiteral("Roto"));
        });
    }

    void nombresYPapeles()
    {
        Banco_Editor b(ruta(QStringLiteral("prog3")));
        conVentana(b, [&](CDROM& v) {
            // Each entry is a control's object name, the role it must report and the name a screen
            // reader would say. Buttons that show only an icon depend on that name, as do the
            // boxes whose caption is a separate label.
            const QList<std::tuple<QString, QAccessible::Role, QString>> controles{
                {"Command1", QAccessible::Button, "Nuevo proyecto de carpeta cd CD-ROM / DVD"},
                {"Boton_Abrir", QAccessible::Button, "Abre grupos de trabajos"},
                {"Boton_Guardar", QAccessible::Button, "Guarda grupo de trabajos"},
                {"Command8", QAccessible::Button, "Añade un/os trabajo/s"},
                {"Command2", QAccessible::Button, "Elimina una trabajo"},
                {"BOT_UP", QAccessible::Button, "Desplaza un trabajo hacia arriba"},
                {"BOT_DOWN", QAccessible::Button, "Desplaza un trabajo hacia abajo"},
                {"Command3", QAccessible::Button, "Crear carpeta de proyecto CD-ROM / DVD"},
                {"Drive1", QAccessible::Button, "Elegir carpeta"},
                {"Boton_Paquete", QAccessible::Button, "Paquete de instalación"},
                {"Check1", QAccessible::CheckBox, "Autoejecución"},
                {"Check2", QAccessible::CheckBox, "Poner Icono"},
                {"Check3", QAccessible::CheckBox, "Incluir Instalador Quizpilot"},
                {"Text1", QAccessible::EditableText, "Nombre e identificación del trabajo"},
                {"Text2", QAccessible::EditableText, "Título"},
                {"Dir1", QAccessible::EditableText, "Carpeta de creación"},
                {"MSF", QAccessible::Table, "Trabajos del CD-ROM"},
                {"List1", QAccessible::List, "Registro de la creación"},
            };
            for (const auto& [nombre, papel, texto] : controles) {
                auto* w = v.findChild<QWidget*>(nombre);
                // Checked before the interface is asked for, so that a renamed or missing control
                // fails with its name and not with a null pointer.
                QVERIFY2(w, qPrintable(nombre));
                QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
                QCOMPARE(i->role(), papel);
                QCOMPARE(i->text(QAccessible::Name), texto);
            }
        });
    }

    // The boxes change the group through the Toggle action of assistive technology
    // too, which emits no `clicked`; opening the window changes nothing.
    void casillasPorAccionAccesible()
    {
        Banco_Editor b(ruta(QStringLiteral("prog4")));
        conVentana(b, [&](CDROM& v) {
            // Filling the boxes when the window opens must not count as a change, or closing an
            // untouched window would ask about saving.
            QVERIFY(v.grupo().guardado);
            QVERIFY(acceso::alternar(v.findChild<QCheckBox*>(QStringLiteral("Check1"))));
            // All three options start on. Toggling Check1 turns off its own option and leaves the
            // other two, which would show a box tied to the wrong field.
            QVERIFY(!v.grupo().autoejecucion && v.grupo().poner_icono && v.grupo().incluir_instalador);
            QVERIFY(!v.grupo().guardado);
            QVERIFY(acceso::alternar(v.findChild<QCheckBox*>(QStringLiteral("Check3"))));
            // The second toggle reaches its own field too, so this does not hold for Check1 alone.
            QVERIFY(!v.grupo().incluir_instalador);
            // The step of the build is read with what it is.
            auto* paso = v.findChild<QLabel*>(QStringLiteral("Label3"));
            paso->setText(QStringLiteral("Copiando trabajos"));
            // The label's accessible name must follow the text set while the build runs, with a
            // prefix that says what the text is about.
            QCOMPARE(acceso::nombre(paso), QStringLiteral("Paso de la creación: Copiando trabajos"));
            // The list is joined into one string so that a failure prints the labels that would go
            // unread; an empty string means there are none.
            QCOMPARE(acceso::etiquetas_ocultas(&v).join(u'|'), QString());
        });
    }

    void captura()
    {
        const QString carpeta = qEnvironmentVariable("QUIZ_CAPTURAS");
        // Without a folder to save to, the test is reported as skipped, so an ordinary run writes
        // no pictures.
        if (carpeta.isEmpty()) QSKIP("QUIZ_CAPTURAS names no folder");
        QVERIFY(paquete(ruta(QStringLiteral("d.trk")), QStringLiteral("Los ríos de España"), 0));
        Banco_Editor b(ruta(QStringLiteral("prog4")));
        conVentana(b, [&](CDROM& v) {
            b.dialogos.aperturas << QStringList{ruta(QStringLiteral("a.trk")), ruta(QStringLiteral("d.trk")),
                                                ruta(QStringLiteral("b.trk")), ruta(QStringLiteral("c.trk"))};
            v.boton("Command8")->click();
            v.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("Ciencias sociales 5º"));
            v.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("Sociales5"));
            // Only text for the picture: no build is started here, so the folder need not exist
            // and nothing is written to it.
            v.findChild<QLineEdit*>(QStringLiteral("Dir1"))->setText(QStringLiteral("/home/ana/Discos/Sociales5"));
            v.findChild<QTableWidget*>(QStringLiteral("MSF"))->setCurrentCell(1, 0);
            v.show();
            QVERIFY(v.grab().save(carpeta + QStringLiteral("/editor_cdrom.png")));
        });
    }
};

// Supplies main() with a QApplication, which the windows need. The class is declared in this
// source file, so its moc output has to be included below it.
QTEST_MAIN(tst_CDROM)
#include "tst_CDROM.moc"
