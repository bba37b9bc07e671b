// The player's start-up: command line, settings, file type registration, the
// splash window's timers, configuration entry and command box.
#include "tests/comun/Avisos_Grabados.h"
#include "player/logica/Arranque.h"
#include "core/ajustes/ClavesAjustes.h"
#include "player/Ventana_Inicio.h"

#include <QApplication>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Checks the player's start-up, partly through the functions of arranque and partly through a
// Ventana_Inicio built by a helper. The window reports to callbacks that only count, and its
// dialogs are answered from queues in the shared recorder, so a test loads the answers first,
// calls Iniciar, and then reads counters, messages and settings. Timers are mostly checked for
// being armed and their handlers called by hand, which avoids waiting. Settings, per-user data and
// the shared state are reset before every test and every data row.
class tst_Arranque : public QObject
{
    Q_OBJECT
    Estado_Run e;
    Avisos_Grabados avisos;
    int terminado = 0;
    int runs = 0;
    int configuraciones = 0;
    QString tutorial; // what the configuration window leaves in Ruta_Trabajo
    QTemporaryDir sinSistema; // the system's data folders: none holds the package's entry

    // The window and its callbacks keep hold of this object's state, so a test holds the window in
    // a local pointer and lets it go before init replaces that state. The abrirAula callback is
    // not set here; a test that hands over to the classroom sets its own.
    std::unique_ptr<Ventana_Inicio> ventana(const QString& linea)
    {
        auto v = std::make_unique<Ventana_Inicio>(e, avisos, QStringLiteral("/opt/Quiz App/Quizpilot"), linea);
        v->terminar = [this] { ++terminado; };
        v->abrirRun = [this] { ++runs; };
        // Ruta_Trabajo is overwritten even when `tutorial` is empty. That is how a configuration
        // window closed without choosing a tutorial looks to the caller.
        v->abrirConfiguracion = [this] {
            ++configuraciones;
            e.Ruta_Trabajo = tutorial;
        };
        return v;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Whether the package is installed on this computer must not change the tests.
        qputenv("XDG_DATA_DIRS", sinSistema.path().toLocal8Bit());
    }

    // QtTest calls this before each test function and again before each data row. Without the
    // wipe, a Reg_TRK left at "True" by one test would make the next start skip the registration
    // it wants to see.
    void init()
    {
        QDir(Ajustes::Carpeta()).removeRecursively();
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).removeRecursively();
        // Assigned in place, not recreated, because ventana() passes these same two objects to
        // every window.
        e = Estado_Run();
        avisos = Avisos_Grabados();
        terminado = runs = configuraciones = 0;
        tutorial.clear();
    }

    // The expected line is every argument after the program name, joined with one space and
    // trimmed at the ends. The mode then follows from that line, and the classroom setting counts
    // only when the line is empty.
    void modos_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("servidorTest");
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("linea");
        using M = arranque::Modo_Inicio;
        // A path typed without quotes reaches the program in pieces: "/home/ana/mis", "tests/demo"
        // and "1.trk" must become one path again, "/home/ana/mis tests/demo 1.trk".
        QTest::newRow("ruta con espacios") << QStringList{"Quizpilot", "/home/ana/mis", "tests/demo", "1.trk"} << "" << int(M::Trabajo) << "/home/ana/mis tests/demo 1.trk";
        QTest::newRow("cd con espacios") << QStringList{"Quizpilot", " # "} << "" << int(M::CDROM) << "#";
        QTest::newRow("aula") << QStringList{"Quizpilot", "@"} << "" << int(M::Aula) << "@";
        QTest::newRow("vacio") << QStringList{"Quizpilot"} << "" << int(M::Abrir) << "";
        // The same empty line gives Abrir without the setting and Aula with "OK". The next row
        // shows that a path still wins over "OK".
        QTest::newRow("vacio con aula") << QStringList{"Quizpilot"} << "OK" << int(M::Aula) << "";
        QTest::newRow("ruta con aula") << QStringList{"Quizpilot", "a.trk"} << "OK" << int(M::Trabajo) << "a.trk";
    }
    void modos()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, servidorTest);
        QFETCH(int, modo);
        QFETCH(QString, linea);
        const QString l = arranque::Linea_De_Comandos(argumentos);
        QCOMPARE(l, linea);
        QCOMPARE(int(arranque::Elegir_Modo(l, servidorTest)), modo);
    }

    // Three rules meet here: no setting gives 3000 ms, text or a value below the minimum gives
    // kRetardoMinimo, and anything above 60000 is cut to 60000.
    void retardo_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("ms");
        QTest::newRow("ausente") << "" << 3000;
        QTest::newRow("medio segundo") << "500" << 500;
        QTest::newRow("cero") << "0" << arranque::kRetardoMinimo;
        QTest::newRow("negativo") << "-20" << arranque::kRetardoMinimo;
        QTest::newRow("texto") << "rapido" << arranque::kRetardoMinimo;
        // The start never hangs: at most a minute, however large the setting.
        QTest::newRow("un minuto") << "60000" << 60000;
        QTest::newRow("una hora") << "3600000" << 60000;
        // The value is far beyond the range of an int and written with an exponent, yet it must
        // count as a large number: 60000, not the minimum that text such as "rapido" gets. It
        // therefore cannot be converted straight to int.
        QTest::newRow("10^20") << "1E20" << 60000;
    }
    void retardo()
    {
        QFETCH(QString, valor);
        QFETCH(int, ms);
        // An empty column means the key is not written at all, so the first row tests a missing
        // setting and not an empty one.
        if (!valor.isEmpty()) QVERIFY(ajustes::DelayInicio.guardar(valor));
        QCOMPARE(arranque::Retardo_Inicio(), ms);
    }

    // The first Iniciar on clean settings does the whole registration: program path, desktop
    // entry, file type, icon, sounds and work folder. The program path has a space in it on
    // purpose, to test the quoting.
    void registroUnaSolaVez()
    {
        auto v = ventana(QStringLiteral("x.trk"));
        QVERIFY(v->Iniciar());
        QCOMPARE(ajustes::RutaAPP_Player.leer(), QStringLiteral("/opt/Quiz App/Quizpilot"));
        QCOMPARE(ajustes::Reg_TRK.leer(), QStringLiteral("True"));
        const QString datos = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QFile escritorio(datos + "/applications/quizarion-quizpilot.desktop");
        QVERIFY(escritorio.open(QIODevice::ReadOnly));
        const QByteArray d = escritorio.readAll();
        // In a desktop entry, Exec is split into arguments, so a program path with a space needs
        // the quotes, while TryExec holds the bare path. %f is where the desktop puts the opened
        // file.
        QVERIFY(d.contains("Exec=\"/opt/Quiz App/Quizpilot\" %f\n"));
        // Once the program is gone (its package removed), desktops ignore the entry.
        QVERIFY(d.contains("TryExec=/opt/Quiz App/Quizpilot\n"));
        QVERIFY(d.contains("MimeType=application/x-quizarion-trk;"));
        QVERIFY(QFile::exists(datos + "/mime/packages/quizarion-trk.xml"));
        for (const char* f : {"add/test.ico", "add/1.wav", "add/2.wav", "add/3.wav"})
            QVERIFY2(QFile::exists(e.Ruta_Aplicacion + f), f);
        QVERIFY(QDir(e.Ruta_Aplicacion + "wrk").exists());
        QVERIFY(e.Ruta_Aplicacion.startsWith(qEnvironmentVariable("QUIZARION_HOME")));

        // Registered: the next start writes nothing.
        QFile::remove(e.Ruta_Aplicacion + "add/test.ico");
        // The icon removed just above is the probe: a start that registered again would bring it
        // back. Reg_TRK is "True" by now, so the file has to stay missing.
        QVERIFY(ventana(QStringLiteral("x.trk"))->Iniciar());
        QVERIFY(!QFile::exists(e.Ruta_Aplicacion + "add/test.ico"));
    }

    // Installed for every user (the package's entry in $XDG_DATA_DIRS): no per-user
    // entry, type or icon is made, since it would hide the system's entry and outlive
    // the package; one the player made before is removed at the next start, even when
    // already registered; one written by hand stays. The player's sounds are written.
    void registroConEntradaDelSistema_data()
    {
        QTest::addColumn<QByteArray>("previa");   // per-user entry there before, "" none
        QTest::addColumn<bool>("registrado");     // Reg_TRK already "True"
        QTest::addColumn<bool>("quedaPrevia");
        // The entry the player is expected to know as its own. Its Exec names /viejo/Quizpilot
        // while the test registers /usr/lib/quizarion/Quizpilot, so recognising it cannot depend
        // on the current program path.
        const QByteArray propia = "[Desktop Entry]\nType=Application\nName=Quizarion Quizpilot\n"
                                  "Comment=Test/Curso (TRK)\nExec=\"/viejo/Quizpilot\" %f\n";
        QTest::newRow("sin registro previo") << QByteArray() << false << false;
        // Already registered, yet the old entry must go. The clean-up therefore has to happen
        // before, or apart from, the early exit that Reg_TRK causes.
        QTest::newRow("registro propio anterior") << propia << true << false;
        QTest::newRow("entrada escrita a mano") << QByteArray("[Desktop Entry]\nName=Mi reproductor\nExec=/x %f\n")
                                                << true << true;
    }
    void registroConEntradaDelSistema()
    {
        QFETCH(QByteArray, previa);
        QFETCH(bool, registrado);
        QFETCH(bool, quedaPrevia);
        QTemporaryDir sistema;
        QVERIFY(QDir(sistema.path()).mkpath("applications"));
        QFile entrada(sistema.filePath("applications/quizarion-quizpilot.desktop"));
        // Opened and closed only to create it. The entry stays empty, because
        // Entrada_Sistema_Player is expected to find it by its place under applications/.
        QVERIFY(entrada.open(QIODevice::WriteOnly));
        entrada.close();
        const QByteArray antes = qgetenv("XDG_DATA_DIRS");
        qputenv("XDG_DATA_DIRS", sistema.path().toLocal8Bit());
        // A failing QVERIFY returns from the function at once, so the variable is put back by a
        // guard. Otherwise the later tests would go on looking in this row's folder. A null value
        // means the variable was unset, which is not the same as empty.
        const auto restaurar = qScopeGuard([&] {
            if (antes.isNull()) qunsetenv("XDG_DATA_DIRS");
            else qputenv("XDG_DATA_DIRS", antes);
        });
        QCOMPARE(arranque::Entrada_Sistema_Player(), entrada.fileName());

        const QString datos = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        const QString propiaRuta = datos + "/applications/quizarion-quizpilot.desktop";
        const QString mime = datos + "/mime/packages/quizarion-trk.xml";
        if (!previa.isEmpty()) {
            QVERIFY(QDir().mkpath(datos + "/applications") && QDir().mkpath(datos + "/mime/packages"));
            // The entry and the file type are laid down as a pair, since they are also expected to
            // stay or go together. Each QFile closes at the end of its turn, so the contents are
            // on disk before the registration looks at them.
            for (const QString& r : {propiaRuta, mime}) {
                QFile f(r);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(r == mime ? QByteArray("<mime-info/>") : previa);
            }
        }
        if (registrado) QVERIFY(ajustes::Reg_TRK.guardar("True"));
        // No window is made here, and init has just cleared the state, so the paths must be filled
        // in before Ruta_Aplicacion is used below.
        arranque::Preparar_Rutas(e, QStringLiteral("/usr/lib/quizarion/Quizpilot"));
        QFile::remove(e.Ruta_Aplicacion + "add/1.wav"); // left by an earlier row
        QVERIFY(arranque::Registrar_Asociacion(e, "/usr/lib/quizarion/Quizpilot", [](const QString&, const QStringList&) {}).ok());

        QCOMPARE(QFile::exists(propiaRuta), quedaPrevia);
        QCOMPARE(QFile::exists(mime), quedaPrevia);
        QVERIFY(!QFile::exists(datos + "/icons/hicolor/256x256/mimetypes/application-x-quizarion-trk.png"));
        QCOMPARE(ajustes::Reg_TRK.leer(), QStringLiteral("True"));
        // The sounds belong to the registration proper. In the two rows where Reg_TRK was already
        // "True" it is not repeated, so the file removed above stays missing even though the
        // clean-up ran.
        QCOMPARE(QFile::exists(e.Ruta_Aplicacion + "add/1.wav"), !registrado);
    }

    void registroFallido()
    {
        // Written out so that the last comparison starts from a known value: a registration that
        // fails halfway must not leave "True", or the next start would not try again.
        QVERIFY(ajustes::Reg_TRK.guardar("False"));
        // add/ is a file: nothing can be written under it.
        e.Ruta_Aplicacion = QDir::temp().filePath("quiz-reg-fallo/");
        QDir().mkpath(e.Ruta_Aplicacion);
        QFile f(e.Ruta_Aplicacion + "add");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const Resultado r = arranque::Registrar_Asociacion(e, "/x/Quizpilot", [](const QString&, const QStringList&) {});
        QVERIFY(!r.ok());
        QVERIFY(arranque::Mensaje_Error_Asociacion(r).contains("Error producido al crear y asociar el ''ICONO'' Quizpilot,\n"));
        QVERIFY(arranque::Titulo_Error_Asociacion(r).startsWith("Error nº: "));
        QCOMPARE(ajustes::Reg_TRK.leer(), QStringLiteral("False"));
        QDir(e.Ruta_Aplicacion).removeRecursively();
    }

    // The line " /a b/c.trk " loses its outer spaces but keeps the inner one. The handler is
    // called directly and no events are processed in between, so the timer cannot fire by itself
    // and `runs` is exactly 1.
    void trabajoArrancaElTimer()
    {
        QVERIFY(ajustes::DelayInicio.guardar("500"));
        auto v = ventana(QStringLiteral(" /a b/c.trk "));
        QVERIFY(v->Iniciar());
        QCOMPARE(e.Ruta_Trabajo, QStringLiteral("/a b/c.trk"));
        QVERIFY(e.Modo_Arranque);
        QVERIFY(v->timerRun().isActive());
        QCOMPARE(v->timerRun().interval(), 500);
        v->alTimerRun();
        QCOMPARE(runs, 1);
        QVERIFY(!v->timerRun().isActive());
        QCOMPARE(v->findChild<QLabel*>("Version")->text(), QStringLiteral("Quizarion Quizpilot V.:1.2.325"));
    }

    // With no arguments, "OK" in SERVIDORTEST arms the classroom timer instead of the one for the
    // file dialog. Modo_Arranque stays false because no work was named on the line.
    void aulaSinArgumentos()
    {
        QVERIFY(ajustes::SERVIDORTEST.guardar("OK"));
        QVERIFY(ajustes::SERVIDOR.guardar("/srv/aula/"));
        auto v = ventana(QString());
        QVERIFY(v->Iniciar());
        QVERIFY(v->timerAula().isActive());
        QVERIFY(!v->timerAbrir().isActive());
        QCOMPARE(e.Ruta_Servidor, QStringLiteral("/srv/aula/"));
        QVERIFY(!e.Modo_Arranque);
    }

    void entregaAlAula_data()
    {
        QTest::addColumn<bool>("abre"); // the classroom window could start
        QTest::addColumn<int>("terminado");
        QTest::newRow("abierta") << true << 0;
        QTest::newRow("sin configuración") << false << 1;
    }
    void entregaAlAula()
    {
        QFETCH(bool, abre);
        QVERIFY(ajustes::SERVIDOR.guardar("/srv/aula/"));
        auto v = ventana(QStringLiteral("@"));
        QString ruta;
        // The folder is copied inside the callback to prove that it was set before the classroom
        // window was asked to open, not after. The value returned decides whether the player goes
        // on (true) or ends (false).
        v->abrirAula = [&] {
            ruta = e.Ruta_Servidor;
            return abre;
        };
        QVERIFY(v->Iniciar());
        v->alTimerAula();
        // The classroom window finds the shared folder already set.
        QCOMPARE(ruta, QStringLiteral("/srv/aula/"));
        QVERIFY(!v->timerAula().isActive());
        // QTEST compares the member with the column of the same name. A QFETCH here would declare
        // a local that hides the counter.
        QTEST(terminado, "terminado");
        QVERIFY(avisos.mostrados.isEmpty()); // any message is the classroom window's own
    }

    // `avisos.archivos` is left empty, which plays the part of a cancelled file dialog. The player
    // then asks about the classroom mode, and No ends it without running anything.
    void dialogoCanceladoYNo()
    {
        auto v = ventana(QString());
        QVERIFY(v->Iniciar());
        QVERIFY(v->timerAbrir().isActive());
        QCOMPARE(v->timerAbrir().interval(), 1500);
        v->alTimerAbrir(); // not visible yet: keeps waiting
        QVERIFY(avisos.titulosArchivo.isEmpty());
        v->show();
        avisos.respuestas = {Avisos::Respuesta::No};
        v->alTimerAbrir();
        QCOMPARE(avisos.titulosArchivo, QStringList{"Abre Test / Trabajo."});
        QCOMPARE(avisos.mostrados.size(), 1);
        QCOMPARE(avisos.mostrados[0].titulo, QStringLiteral("Sin trabajo / configuración"));
        QVERIFY(avisos.mostrados[0].texto.endsWith("¿Desea configurarlo para trabajos en modo ''NET AULA''?"));
        QCOMPARE(terminado, 1);
        QCOMPARE(runs, 0);
    }

    // A file picked in the dialog follows the same road as one given on the command line: it goes
    // into Ruta_Trabajo and the run timer is armed.
    void dialogoEligeArchivo()
    {
        auto v = ventana(QString());
        QVERIFY(v->Iniciar());
        v->show();
        avisos.archivos = {"/tmp/elegido.trk"};
        v->alTimerAbrir();
        QCOMPARE(e.Ruta_Trabajo, QStringLiteral("/tmp/elegido.trk"));
        QVERIFY(v->timerRun().isActive());
    }

    void teclaRYComandoBorrar()
    {
        // A setting that has nothing to do with the registration, saved so that its loss shows the
        // command clears more than Reg_TRK.
        QVERIFY(ajustes::CDROM.guardar("/media/cd/"));
        auto v = ventana(QStringLiteral("x.trk"));
        QVERIFY(v->Iniciar());
        QTest::keyClick(v.get(), Qt::Key_R, Qt::ShiftModifier);
        avisos.entradas = {"delallreg"};
        v->Entrada_Configuracion();
        QVERIFY(!v->timerRun().isActive());
        QCOMPARE(avisos.mostrados[0].titulo, QStringLiteral("Comandos"));
        QCOMPARE(avisos.mostrados[0].texto, QStringLiteral("Manipular con precaución"));
        QCOMPARE(avisos.mostrados[1].texto, QStringLiteral("Registro de Quizarion Quizpilot BORRADO"));
        QCOMPARE(terminado, 1);
        QCOMPARE(ajustes::CDROM.leer(), QString());
        QCOMPARE(ajustes::Reg_TRK.leer(), QStringLiteral("False")); // registered again at the next start
    }

    // The splash takes the keyboard when it opens, so "R" typed to the screen and then a
    // click on the configuration picture open the command box.
    void focoAlMostrarse()
    {
        auto otra = std::make_unique<QWidget>(); // what had the focus before the player
        otra->show();
        // Activation comes from the window system some time after show(), so it is waited for. The
        // other window must really be active first, or the splash would have no focus to take
        // over.
        QTRY_COMPARE(QApplication::activeWindow(), otra.get());
        auto v = ventana(QStringLiteral("x.trk"));
        QVERIFY(v->Iniciar());
        v->show();
        QTRY_COMPARE(QApplication::activeWindow(), v.get());
        QCOMPARE(QApplication::focusWidget(), v.get());
        // Sent to whichever widget has the focus, as real typing would be. Sent straight to the
        // window, the key would arrive even if the focus were wrong.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R);
        avisos.entradas = {"hola"};
        avisos.respuestas = {Avisos::Respuesta::No};
        QLabel* imagen = v->findChild<QLabel*>(QStringLiteral("Configuracion"));
        QVERIFY(imagen);
        QCOMPARE(imagen->accessibleName(), QStringLiteral("Configuración de RED AULA"));
        QTest::mouseClick(imagen, Qt::LeftButton);
        QVERIFY(!avisos.mostrados.isEmpty());
        QCOMPARE(avisos.mostrados[0].titulo, QStringLiteral("Comandos"));
    }

    // A word that is not a command leads on to the usual question, so three messages come in
    // order: the command box, the question and the closing notice. Iniciar had left Reg_TRK at
    // "True", so the "False" at the end comes from answering No.
    void otraPalabraSigueALaPregunta()
    {
        auto v = ventana(QStringLiteral("x.trk"));
        QVERIFY(v->Iniciar());
        QTest::keyClick(v.get(), Qt::Key_R);
        avisos.entradas = {"hola"};
        avisos.respuestas = {Avisos::Respuesta::No};
        v->Entrada_Configuracion();
        QCOMPARE(avisos.mostrados[1].titulo, QStringLiteral("Configuración"));
        QCOMPARE(avisos.mostrados[2].texto, QStringLiteral("Quizarion Quizpilot se cerrará..."));
        QCOMPARE(avisos.mostrados[2].titulo, QStringLiteral("Reinicio"));
        QCOMPARE(terminado, 1);
        QCOMPARE(ajustes::Reg_TRK.leer(), QStringLiteral("False"));
    }

    // Without R the question is the first message, at index 0, where the tests that press R find
    // the command box. Yes then opens the configuration, which leaves no tutorial, and the player
    // ends.
    void sinTeclaRNoHayCaja()
    {
        auto v = ventana(QStringLiteral("x.trk"));
        QVERIFY(v->Iniciar());
        QTest::keyClick(v.get(), Qt::Key_A);
        avisos.respuestas = {Avisos::Respuesta::Si};
        v->Entrada_Configuracion();
        QCOMPARE(avisos.mostrados[0].titulo, QStringLiteral("Configuración"));
        QVERIFY(avisos.mostrados[0].texto.startsWith("Se dispone a entrar en el modo de configuración de ''RED AULA''\n"));
        QCOMPARE(terminado, 1);
    }

    // Yes opens the configuration window; a tutorial chosen there is run, otherwise the
    // player ends.
    void configuracionAbreLaVentana_data()
    {
        QTest::addColumn<QString>("tutorial");
        QTest::newRow("sin tutorial") << QString();
        QTest::newRow("con tutorial") << "/opt/Quiz App/Como instalar Quizpilot en modo RED AULA.trk";
    }
    void configuracionAbreLaVentana()
    {
        QFETCH(QString, tutorial);
        // QFETCH declares a local that hides the member, and the configuration callback reads the
        // member, so the value has to be copied over.
        this->tutorial = tutorial;
        // A leftover path. If the player took it for the chosen tutorial, the row without one
        // would arm the run timer instead of ending.
        e.Ruta_Trabajo = QStringLiteral("antes.trk");
        auto v = ventana(QString());
        QVERIFY(v->Iniciar());
        avisos.respuestas = {Avisos::Respuesta::Si};
        v->Entrada_Configuracion();
        QCOMPARE(configuraciones, 1);
        QCOMPARE(e.Ruta_Trabajo, tutorial);
        QCOMPARE(v->timerRun().isActive(), !tutorial.isEmpty());
        QCOMPARE(e.Modo_Arranque, !tutorial.isEmpty());
        QCOMPARE(terminado, tutorial.isEmpty() ? 1 : 0);
    }

    // A second copy of the same user finds the lock taken, whatever its runtime folder:
    // the lock lies beside the scratch folder both would share.
    void instanciaUnica_data()
    {
        QTest::addColumn<QString>("ejecucion"); // the second copy's XDG_RUNTIME_DIR; "-" unset
        QTest::newRow("la misma") << QString();
        QTest::newRow("otra carpeta de ejecucion") << "otra";
        QTest::newRow("sin carpeta de ejecucion") << "-";
    }
    // Holds the lock and starts this same test program as a second process, running only
    // instanciaOcupada. A QtTest program exits with its number of failures, so 0 means the second
    // copy was refused the lock. A skipped test also exits with 0, so QUIZ_SEGUNDA must be set for
    // the result to mean anything.
    void instanciaUnica()
    {
        QFETCH(QString, ejecucion);
        auto primera = arranque::Tomar_Instancia_Unica();
        QVERIFY(primera);
        QTemporaryDir otra;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QUIZ_SEGUNDA", "1");
        if (ejecucion == "-") {
            env.remove("XDG_RUNTIME_DIR");
        } else if (!ejecucion.isEmpty()) {
            // The XDG rules want the runtime folder open to its owner only.
            QFile::setPermissions(otra.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            env.insert("XDG_RUNTIME_DIR", otra.path());
        }
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(), {"instanciaOcupada"});
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 0);
        // The lock lives as long as this pointer, so it is dropped before trying to take it again.
        primera.reset();
        QVERIFY(arranque::Tomar_Instancia_Unica()); // free again once the first copy ends
    }
    void instanciaOcupada()
    {
        // Run as its own process by instanciaUnica; alone it proves nothing.
        if (!qEnvironmentVariableIsSet("QUIZ_SEGUNDA")) QSKIP("only as the second copy");
        QVERIFY(!arranque::Tomar_Instancia_Unica());
    }
};

// Gives the tests the QApplication their widgets need, and reads the command line, which is how
// the second process of instanciaUnica runs a single function by name.
QTEST_MAIN(tst_Arranque)
#include "tst_Arranque.moc"
