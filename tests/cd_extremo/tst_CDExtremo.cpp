// A work disc from the author's hands to the student's, as each would use it: three
// works (one a course) built into a folder from the editor's CDROM window and again by
// `quizarion cd`, the two folders alike; both rebuilt from the works already on them,
// and alike again; the disc started as a desktop starts removable media, through its
// autorun.sh, which runs the real `iniciar`, pointing the player's settings at the disc
// and starting the player with "#"; then the player's own CD start-up: its menu lists
// the three works, a test taken through the real run screens shows its counters, its
// score and its date within the window, repeating adds the "(R)" row, and the course
// stays startable. QUIZ_CAPTURAS=<folder> keeps the screens of each step.
#include "core/ajustes/Ajustes.h"
#include "tests/player/Alumno_CDROM.h"
#include "tests/comun/Avisos_Grabados.h"
#include "tests/editor/Banco_Editor.h"
#include "player/Base_Alumno.h"
#include "editor/CDROM.h"
#include "tests/player/Capturas.h"
#include "core/ajustes/ClavesAjustes.h"
#include "distribucion/Construir_CDROM.h"
#include "tests/comun/Fabrica_CDROM.h"
#include "tests/comun/Fabrica_Paquetes.h"
#include "tests/comun/Herramienta_En_Proceso.h"
#include "ui/Imagen_Pulsable.h"
#include "player/Menu_CDROM.h"
#include "core/formatos/Modos_Test.h"
#include "core/formatos/Modulo_Trabajos.h"
#include "player/Pantallas_Player.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <csignal>

using alumno_cd::clic;
using alumno_cd::fila;
using alumno_cd::hijo;

namespace {

const QString kIdentificador = QStringLiteral("Ciencias2");
const QString kTitulo = QStringLiteral("Ciencias 2º");

} // namespace

class tst_CDExtremo : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString ruta(const QString& n) const { return dir.filePath(n); }
    QString disco() const { return ruta(QStringLiteral("disco")); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        ajustes::CDROM.borrar();
    }

    // 1. The author's side: the editor's CDROM window and the tool write the same folder.
    void construirElDisco()
    {
        // The editor's instalar/ folder, with the real launcher so the disc can be started.
        const QString instalar = ruta(QStringLiteral("instalar"));
        QVERIFY(fabrica_cd::instalar(instalar));
        QFile::remove(instalar + QStringLiteral("/iniciar"));
        QVERIFY(QFile::copy(QStringLiteral(QUIZ_INICIAR), instalar + QStringLiteral("/iniciar")));

        struct Obra { QString titulo; quint8 modo; int preguntas; };
        const QList<Obra> obras{{QStringLiteral("Ácidos y bases"), modo_test::kTest, 2},
                                {QStringLiteral("Gases nobles"), modo_test::kTest, 1},
                                {QStringLiteral("Curso de átomos"), modo_test::kCurso, 1}};
        QStringList paquetes;
        for (const Obra& o : obras) {
            paquetes << ruta(QStringLiteral("fuentes/%1.trk").arg(paquetes.size() + 1));
            QVERIFY(fabrica::paquete(paquetes.last(), o.preguntas, 3, [&](Cabecera_Test& c) {
                c.Titulo = o.titulo;
                c.Modo_Test = o.modo;
                c.Mostrar_Evaluacion = 0;
            }));
        }

        // The author opens the CDROM window from the editor's main window and builds.
        Banco_Editor editor(ruta(QStringLiteral("Quizmak")) + u'/');
        QDir().mkpath(disco());
        bool abierta = false;
        editor.modales.ejecutar = [&](QDialog& d) {
            auto* v = qobject_cast<CDROM*>(&d);
            QVERIFY(v);
            abierta = true;
            v->ponerInstalar(instalar);
            editor.dialogos.aperturas << paquetes;
            v->boton("Command8")->click();
            QCOMPARE(v->findChild<QTableWidget*>(QStringLiteral("MSF"))->rowCount(), 3);
            for (auto [nombre, texto] : {std::pair{"Text2", kTitulo}, {"Text1", kIdentificador}}) {
                auto* campo = v->findChild<QLineEdit*>(QLatin1String(nombre));
                campo->selectAll();
                QTest::keyClicks(campo, texto);
            }
            editor.dialogos.carpetas << disco();
            v->findChild<QToolButton*>(QStringLiteral("Drive1"))->click();
            editor.avisos.mostrados.clear();
            editor.avisos.respuestas << Avisos::Respuesta::Si;
            v->boton("Command3")->click();
            QCOMPARE(editor.avisos.mostrados.size(), 2);
            QCOMPARE(editor.avisos.mostrados[1].titulo, QStringLiteral("Carpeta creada"));
            guardarCaptura(v->grab().toImage(), QStringLiteral("extremo_1_editor_cdrom"));

            // The same disc again, from the works now on it: a new group, the disc's own
            // packages, the same title and identifier; the disc is rebuilt without a question.
            editor.avisos.respuestas << Avisos::Respuesta::Si; // the group was not saved
            v->boton("Command1")->click();
            QStringList enElDisco;
            for (int n = 1; n <= 3; ++n) enElDisco << disco() + QStringLiteral("/trabajos/%1.trk").arg(n, 3, 10, QChar(u'0'));
            editor.dialogos.aperturas << enElDisco;
            v->boton("Command8")->click();
            for (auto [nombre, texto] : {std::pair{"Text2", kTitulo}, {"Text1", kIdentificador}}) {
                auto* campo = v->findChild<QLineEdit*>(QLatin1String(nombre));
                campo->selectAll();
                QTest::keyClicks(campo, texto);
            }
            editor.avisos.mostrados.clear();
            editor.avisos.respuestas << Avisos::Respuesta::Si;
            v->boton("Command3")->click();
            QCOMPARE(editor.titulos(), QStringList({"Crear carpeta", "Carpeta creada"}));
            editor.avisos.respuestas << Avisos::Respuesta::Si; // leave without saving the group
            v->reject();
        };
        editor.abrir();
        editor.pulsar("Command9");
        QVERIFY(abierta);

        const QString porHerramienta = ruta(QStringLiteral("disco_herramienta"));
        const herramienta_prueba::Salida s = herramienta_prueba::ejecutar(
            QStringList{"cd", porHerramienta, "--id", kIdentificador, "--title", kTitulo, "--instalar", instalar} + paquetes);
        QVERIFY2(s.codigo == 0, qPrintable(s.err));

        // The tool rebuilds its disc from the works on it, too.
        QStringList enElDisco;
        for (int n = 1; n <= 3; ++n) enElDisco << porHerramienta + QStringLiteral("/trabajos/%1.trk").arg(n, 3, 10, QChar(u'0'));
        const herramienta_prueba::Salida otra = herramienta_prueba::ejecutar(
            QStringList{"cd", porHerramienta, "--id", kIdentificador, "--title", kTitulo, "--instalar", instalar} + enElDisco);
        QVERIFY2(otra.codigo == 0, qPrintable(otra.err));

        const auto a = fabrica_cd::arbol(disco()), b = fabrica_cd::arbol(porHerramienta);
        QCOMPARE(a.keys(), b.keys());
        QVERIFY(fabrica_cd::sinFechas(a) == fabrica_cd::sinFechas(b));
        for (const char* f : {"trabajos/001.trk", "trabajos/002.trk", "trabajos/003.trk", "trabajos/CIENCIAS2.wrk",
                              "trabajos/textos.dxt", "iniciar", "icono/icono.ico", "instalar/instalar.sh",
                              "instalar/quizarion.deb", "autorun.inf", "autorun.sh"})
            QVERIFY2(a.contains(QLatin1String(f)), f);
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(a.value(QStringLiteral("trabajos/%1.trk").arg(n, 3, 10, QChar(u'0'))), fabrica_cd::leer(paquetes[n - 1]));
        QVERIFY(QFileInfo(disco() + QStringLiteral("/iniciar")).isExecutable());
    }

    // 2. The student opens the disc: the desktop runs its autorun.sh, which starts
    // `iniciar`; it tells the player where the disc is and starts it with "#". The player is the real one, through a small wrapper that
    // records its command line and process id; it shows that it runs in CD mode by making
    // its own copy of the disc's list. It is then ended: its menu is driven in-process below.
    void iniciarArrancaElPlayer()
    {
        const QString player = ruta(QStringLiteral("player/Quizpilot"));
        const QString orden = ruta(QStringLiteral("player/orden"));
        const QString pid = ruta(QStringLiteral("player/pid"));
        const QString casa = ruta(QStringLiteral("casa_player"));
        QVERIFY(fabrica_cd::escribir(
            player, QStringLiteral("#!/bin/sh\necho $$ > '%1.tmp' && mv '%1.tmp' '%1'\n"
                                   "printf '%s\\n' \"$@\" > '%2.tmp' && mv '%2.tmp' '%2'\nexec '%3' \"$@\"\n")
                        .arg(pid, orden, QStringLiteral(QUIZ_PLAYER))
                        .toUtf8()));
        QVERIFY(QFile::setPermissions(player, QFile::permissions(player) | QFile::ExeOwner));
        // The launcher looks for the player's media modules beside it: the wrapper's
        // folder holds them as the build player's does (links to the build's).
        const QDir real = QFileInfo(QStringLiteral(QUIZ_PLAYER)).absoluteDir();
        for (const QString& m : real.entryList({QStringLiteral("libquizmedia_*.so"), QStringLiteral("ruffle")}))
            QVERIFY(QFile::link(QFileInfo(real.filePath(m)).canonicalFilePath(), ruta(QStringLiteral("player/")) + m));
        QVERIFY(ajustes::RutaAPP_Player.guardar(player));

        QProcess iniciar;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QUIZARION_HOME"), casa); // the player's own folder, apart from this test's
        iniciar.setProcessEnvironment(env);
        iniciar.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        iniciar.start(disco() + QStringLiteral("/autorun.sh"), {});
        QVERIFY2(iniciar.waitForStarted(60000), qPrintable(iniciar.errorString()));
        auto cierre = qScopeGuard([&] {
            if (iniciar.state() != QProcess::NotRunning) {
                iniciar.kill();
                iniciar.waitForFinished(10000);
            }
            if (const qint64 p = fabrica_cd::leer(pid).trimmed().toLongLong(); p > 1) ::kill(pid_t(p), SIGKILL);
        });
        // The splash waits its seconds, starts the player and ends.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(orden), 120000);
        QCOMPARE(fabrica_cd::leer(orden), QByteArray("#\n"));
        QTRY_COMPARE_WITH_TIMEOUT(iniciar.state(), QProcess::NotRunning, 60000);
        QCOMPARE(iniciar.exitStatus(), QProcess::NormalExit);
        QCOMPARE(iniciar.exitCode(), 0);
        QCOMPARE(ajustes::CDROM.leer(), QDir(disco()).canonicalPath() + u'/');
        // The player found the disc through CDROM and copied its list, as its menu does.
        const QByteArray lista = fabrica_cd::leer(disco() + QStringLiteral("/trabajos/CIENCIAS2.wrk"));
        QVERIFY(!lista.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(fabrica_cd::leer(casa + QStringLiteral("/Quizpilot/wrk/CIENCIAS2.wrk")), lista, 120000);
    }

    // 3. The player in CD mode, on the disc `iniciar` pointed it at.
    void elMenuDelPlayer()
    {
        const QString cd = ajustes::CDROM.leer();
        QVERIFY(!cd.isEmpty());
        Estado_Run e;
        e.Ruta_Aplicacion = ruta(QStringLiteral("app/"));
        e.Raiz_Temporal = ruta(QStringLiteral("cache/"));
        QVERIFY(QDir().mkpath(e.Ruta_Aplicacion + QStringLiteral("wrk")));
        Avisos_Grabados avisos;
        Pantallas_Player pantallas(e, avisos);
        QList<int> respuestas;
        QStringList vistas;
        pantallas.contexto().modales.ejecutar = [&](QDialog& d) { alumno_cd::responder(d, e, respuestas, vistas); };

        Base_Alumno run(e, pantallas, avisos);
        pantallas.ponerVentana(&run);
        QList<std::function<void(Menu_CDROM&)>> menus;
        run.modales.ejecutar = [&](QDialog& d) {
            auto* m = dynamic_cast<Menu_CDROM*>(&d);
            QVERIFY(m);
            m->show();
            QApplication::setActiveWindow(m);
            QVERIFY(!menus.isEmpty());
            menus.takeFirst()(*m);
        };
        auto tic = [&] {
            QVERIFY(run.timerMenu().isActive());
            run.Mostrar_Menu();
        };

        // The three works of the disc, nothing done; the first test is started.
        menus << [&](Menu_CDROM& m) {
            QCOMPARE(hijo<QLabel>(m, "Label1")->text(), cd);
            QCOMPARE(hijo<QLabel>(m, "Label2")->text(), kTitulo);
            QCOMPARE(hijo<QTreeWidget>(m, "LW1")->topLevelItemCount(), 3);
            QCOMPARE(fila(m, 0).mid(0, 4), (QStringList{"1", "Ácidos y bases", "Test", "2"}));
            QCOMPARE(fila(m, 1).mid(0, 4), (QStringList{"2", "Gases nobles", "Test", "1"}));
            QCOMPARE(fila(m, 2).mid(0, 4), (QStringList{"3", "Curso de átomos", "Curso", "1"}));
            hijo<QTreeWidget>(m, "LW1")->setCurrentItem(hijo<QTreeWidget>(m, "LW1")->topLevelItem(0));
            clic(hijo<Imagen_Pulsable>(m, "Command2"));
            QCOMPARE(m.eleccion(), Menu_CDROM::kElegido);
        };
        // Its counters (one right, one wrong), its score and its date, all within the
        // window; it can only be repeated now.
        menus << [&](Menu_CDROM& m) {
            QCOMPARE(fila(m, 0).mid(6, 4), (QStringList{"1", "0", "1", "0"}));
            const Registro_Trabajo hecho = Registro_Trabajo::Desde_Bytes(
                fabrica_cd::leer(e.Ruta_Aplicacion + QStringLiteral("wrk/CIENCIAS2.wrk")).left(Registro_Trabajo::kTamano));
            QCOMPARE(hecho.Estado, quint8(1));
            QCOMPARE(fila(m, 0).value(10), QString::number(hecho.Puntuacion));
            QVERIFY(!fila(m, 0).value(11).isEmpty());
            auto* cabecera = hijo<QTreeWidget>(m, "LW1")->header();
            for (int c : {10, 11})
                QVERIFY(cabecera->sectionViewportPosition(c) + cabecera->sectionSize(c)
                        <= hijo<QTreeWidget>(m, "LW1")->viewport()->width());
            guardarCaptura(m.grab().toImage(), QStringLiteral("extremo_3_menu_con_resultado"));
            auto* lista = hijo<QTreeWidget>(m, "LW1");
            lista->setCurrentItem(lista->topLevelItem(0));
            QVERIFY(!hijo<Imagen_Pulsable>(m, "Command2")->isEnabled());
            QVERIFY(hijo<Imagen_Pulsable>(m, "Command3")->isEnabled());
            clic(hijo<Imagen_Pulsable>(m, "Command3"));
            QCOMPARE(m.eleccion(), Menu_CDROM::kElegido);
        };
        // The repetition is a new row with its own counters; then the course.
        menus << [&](Menu_CDROM& m) {
            auto* lista = hijo<QTreeWidget>(m, "LW1");
            QCOMPARE(lista->topLevelItemCount(), 4);
            QCOMPARE(fila(m, 0).mid(6, 4), (QStringList{"1", "0", "1", "0"}));
            QCOMPARE(fila(m, 3).mid(0, 2), (QStringList{"4", "(R) Ácidos y bases"}));
            QCOMPARE(fila(m, 3).mid(6, 4), (QStringList{"2", "0", "0", "0"}));
            lista->setCurrentItem(lista->topLevelItem(2));
            clic(hijo<Imagen_Pulsable>(m, "Command2"));
            QCOMPARE(m.eleccion(), Menu_CDROM::kElegido);
        };
        // The course stays startable; the close button ends it all.
        menus << [&](Menu_CDROM& m) {
            auto* lista = hijo<QTreeWidget>(m, "LW1");
            QCOMPARE(lista->topLevelItemCount(), 4);
            lista->setCurrentItem(lista->topLevelItem(2));
            QVERIFY(hijo<Imagen_Pulsable>(m, "Command2")->isEnabled());
            clic(hijo<Imagen_Pulsable>(m, "Command1"));
            QCOMPARE(m.eleccion(), Menu_CDROM::kCerrado);
        };

        e.Ruta_Trabajo = QStringLiteral("#");
        run.show();
        run.Empezar();
        respuestas = {1, 2};
        tic();
        tic();
        tic();
        QVERIFY(vistas.contains(QStringLiteral("TEST_4")));
        tic();
        QVERIFY(menus.isEmpty());
        QVERIFY(!run.isVisible());
        QVERIFY2(avisos.mostrados.isEmpty(), qPrintable(avisos.mostrados.value(0).texto));
        // The disc is untouched; the results are in the player's own copy of the list.
        int pendientes = -1;
        QVERIFY(Modulo_Trabajos::Contar_Pendientes(cd + QStringLiteral("trabajos/CIENCIAS2.wrk"), pendientes).ok());
        QCOMPARE(pendientes, 3);
        QVERIFY(Modulo_Trabajos::Contar_Pendientes(e.Ruta_Aplicacion + QStringLiteral("wrk/CIENCIAS2.wrk"), pendientes).ok());
        QCOMPARE(pendientes, 2);
    }
};

QTEST_MAIN(tst_CDExtremo)
#include "tst_CDExtremo.moc"
