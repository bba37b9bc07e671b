// The CD-ROM work menu as a student meets it: a disc folder with two packages, its
// list and description (written with the core's writers, as the builder leaves them),
// the run window started with "#", the menu shown a second after it is visible and
// after each run, a test taken through the real run screens with its counters then
// in the menu, a repetition adding its "(R)" row, a course that stays startable, and
// the close button ending it. Every column fits the 656-pixel window, the title giving
// way. The menu's rules themselves are tested in tests/logica.
#include "core/ajustes/Ajustes.h"
#include "tests/player/Alumno_CDROM.h"
#include "core/formatos/Archivos_Texto.h"
#include "tests/comun/Avisos_Grabados.h"
#include "player/Base_Alumno.h"
#include "tests/player/Capturas.h"
#include "core/ajustes/ClavesAjustes.h"
#include "tests/comun/Fabrica_Paquetes.h"
#include "ui/Imagen_Pulsable.h"
#include "player/Menu_CDROM.h"
#include "core/formatos/Modos_Test.h"
#include "core/formatos/Modulo_Trabajos.h"
#include "player/Pantallas_Player.h"

#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using alumno_cd::clic;
using alumno_cd::fila;
using alumno_cd::hijo;

class tst_MenuCDROMVentana : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString cd() const { return dir.filePath(QStringLiteral("cd/")); }

    // A package on the disc and its entry in the list, as the builder writes them.
    static void obra(const QString& trabajos, int n, const QString& titulo, int modo, int preguntas)
    {
        const QString nombre = QStringLiteral("%1.trk").arg(n, 3, 10, QChar(u'0'));
        QVERIFY(fabrica::paquete(trabajos + nombre, preguntas, 3, [&](Cabecera_Test& c) {
            c.Titulo = titulo;
            c.Modo_Test = quint8(modo);
            c.Mostrar_Evaluacion = 0;
        }));
        Registro_Trabajo t = Registro_En_Blanco<Registro_Trabajo>();
        t.Archivo = nombre;
        t.Titulo = titulo;
        t.Num_Preguntas = quint8(preguntas);
        t.Modo_Test = quint8(modo);
        t.Id_Trabajo = n;
        QVERIFY(Modulo_Trabajos::Guardar_Trabajo(trabajos + QStringLiteral("CIENCIAS.wrk"), t));
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QString trabajos = cd() + QStringLiteral("trabajos/");
        QVERIFY(QDir().mkpath(trabajos));
        obra(trabajos, 1, QStringLiteral("Ácidos y bases"), modo_test::kTest, 2);
        obra(trabajos, 2, QStringLiteral("Curso de átomos"), modo_test::kCurso, 1);
        QVERIFY(Archivos_Texto::Escribir_Descripcion_CD(trabajos + QStringLiteral("textos.dxt"),
                                                        QStringLiteral("Ciencias 2º"), QStringLiteral("ciencias")));
        QVERIFY(ajustes::CDROM.guardar(cd()));
    }

    void delCDAlMenuYVuelta()
    {
        Estado_Run e;
        e.Ruta_Aplicacion = dir.filePath(QStringLiteral("app/"));
        e.Raiz_Temporal = dir.filePath(QStringLiteral("cache/"));
        QVERIFY(QDir().mkpath(e.Ruta_Aplicacion + QStringLiteral("wrk")));
        Avisos_Grabados avisos;
        Pantallas_Player pantallas(e, avisos);
        QList<int> respuestas;
        QStringList vistas;
        pantallas.contexto().modales.ejecutar = [&](QDialog& d) { alumno_cd::responder(d, e, respuestas, vistas); };

        Base_Alumno run(e, pantallas, avisos);
        pantallas.ponerVentana(&run);
        // What the student does with each showing of the menu.
        QList<std::function<void(Menu_CDROM&)>> menus;
        int mostrados = 0;
        run.modales.ejecutar = [&](QDialog& d) {
            auto* m = dynamic_cast<Menu_CDROM*>(&d);
            QVERIFY(m);
            QCOMPARE(e.Codigo_Actividad, actividad::kMenuCD);
            m->logica().reloj = [] { return fecha::aFecha(QDateTime(QDate(2026, 12, 15), QTime(10, 0))); };
            m->show();
            QApplication::setActiveWindow(m);
            ++mostrados;
            QVERIFY(!menus.isEmpty());
            menus.takeFirst()(*m);
        };
        // One tick of the menu timer, which must be waiting its second.
        auto tic = [&] {
            QVERIFY(run.timerMenu().isActive());
            QCOMPARE(run.timerMenu().interval(), 1000);
            run.Mostrar_Menu();
        };

        // 1. First start: the disc's list, nothing done; the test is started from the keyboard.
        menus << [&](Menu_CDROM& m) {
            auto* lista = hijo<QTreeWidget>(m, "LW1");
            QCOMPARE(hijo<QLabel>(m, "Label2")->text(), QStringLiteral("Ciencias 2º"));
            QCOMPARE(hijo<QLabel>(m, "Label3")->text(), QStringLiteral("Ciencias 2º"));
            QCOMPARE(hijo<QLabel>(m, "Label1")->text(), cd());
            QCOMPARE(lista->topLevelItemCount(), 2);
            QCOMPARE(fila(m, 0).mid(0, 4), (QStringList{"1", "Ácidos y bases", "Test", "2"}));
            QCOMPARE(fila(m, 1).mid(0, 4), (QStringList{"2", "Curso de átomos", "Curso", "1"}));
            QCOMPARE(lista->headerItem()->text(1), QStringLiteral("Título del trabajo"));
            auto* iniciar = hijo<Imagen_Pulsable>(m, "Command2");
            auto* repetir = hijo<Imagen_Pulsable>(m, "Command3");
            QVERIFY(!iniciar->isEnabled());
            QVERIFY(!repetir->isEnabled());
            for (auto [w, nombre] : {std::pair<QWidget*, const char*>{iniciar, "Iniciar Trabajo"},
                                     {repetir, "Repetir Trabajo"}, {hijo<Imagen_Pulsable>(m, "Command1"), "Cerrar"}}) {
                QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
                QCOMPARE(i->role(), QAccessible::Button);
                QCOMPARE(i->text(QAccessible::Name), QString::fromUtf8(nombre));
            }
            QCOMPARE(QAccessible::queryAccessibleInterface(lista)->text(QAccessible::Name),
                     QStringLiteral("Trabajos del CD-ROM/DVD"));
            QCOMPARE(hijo<Imagen_Pulsable>(m, "Command1")->toolTip(), QStringLiteral("Cerrar"));
            // The list has the keyboard; Down picks the first work, Tab reaches the start button.
            QCOMPARE(QApplication::focusWidget(), lista);
            QTest::keyClick(lista, Qt::Key_Down);
            QVERIFY(iniciar->isEnabled());
            QVERIFY(!repetir->isEnabled());
            QTest::keyClick(lista, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), iniciar);
            QTest::keyClick(iniciar, Qt::Key_Return);
            QVERIFY(!m.isVisible());
            QCOMPARE(m.eleccion(), Menu_CDROM::kElegido);
        };
        // 2. The test's counters (right, wrong); only repeating it is possible.
        menus << [&](Menu_CDROM& m) {
            QCOMPARE(fila(m, 0).mid(6, 4), (QStringList{"1", "0", "1", "0"}));
            QCOMPARE(fila(m, 1).mid(6, 4), (QStringList{"0", "1", "0", "0"})); // not done: its question not answered
            auto* lista = hijo<QTreeWidget>(m, "LW1");
            lista->setCurrentItem(lista->topLevelItem(0));
            QVERIFY(!hijo<Imagen_Pulsable>(m, "Command2")->isEnabled());
            QVERIFY(hijo<Imagen_Pulsable>(m, "Command3")->isEnabled());
            clic(hijo<Imagen_Pulsable>(m, "Command3"));
            QCOMPARE(m.eleccion(), Menu_CDROM::kElegido);
        };
        // 3. The repetition is a new row; the first attempt keeps its own; then the course.
        menus << [&](Menu_CDROM& m) {
            auto* lista = hijo<QTreeWidget>(m, "LW1");
            QCOMPARE(lista->topLevelItemCount(), 3);
            QCOMPARE(fila(m, 0).mid(6, 4), (QStringList{"1", "0", "1", "0"}));
            QCOMPARE(fila(m, 2).mid(0, 2), (QStringList{"3", "(R) Ácidos y bases"}));
            QCOMPARE(fila(m, 2).mid(6, 4), (QStringList{"2", "0", "0", "0"}));
            guardarCaptura(m.grab().toImage(), QStringLiteral("menu_cdrom"));
            lista->setCurrentItem(lista->topLevelItem(2));
            QVERIFY(!hijo<Imagen_Pulsable>(m, "Command2")->isEnabled());
            QVERIFY(!hijo<Imagen_Pulsable>(m, "Command3")->isEnabled());
            lista->setCurrentItem(lista->topLevelItem(1));
            clic(hijo<Imagen_Pulsable>(m, "Command2"));
            QCOMPARE(m.eleccion(), Menu_CDROM::kElegido);
        };
        // 4. A course is not stored: it can be started again. The close button ends it all.
        menus << [&](Menu_CDROM& m) {
            auto* lista = hijo<QTreeWidget>(m, "LW1");
            QCOMPARE(lista->topLevelItemCount(), 3);
            lista->setCurrentItem(lista->topLevelItem(1));
            QVERIFY(hijo<Imagen_Pulsable>(m, "Command2")->isEnabled());
            QTest::keyClick(lista, Qt::Key_Escape);
            QVERIFY(m.isVisible());
            clic(hijo<Imagen_Pulsable>(m, "Command1"));
            QCOMPARE(m.eleccion(), Menu_CDROM::kCerrado);
        };

        e.Ruta_Trabajo = QStringLiteral("#");
        run.show();
        run.Empezar();
        respuestas = {1, 2}; // the first run: question 1 right, question 2 wrong
        tic();
        QCOMPARE(vistas, (QStringList{"TEST_0", "SINO"}));
        QCOMPARE(e.Lista_CD, QStringLiteral("CIENCIAS.wrk"));
        tic(); // the repeat, all right
        tic(); // the course
        QCOMPARE(vistas.last(), QStringLiteral("SINO"));
        QVERIFY(vistas.contains(QStringLiteral("TEST_4")));
        tic();
        QCOMPARE(mostrados, 4);
        QVERIFY(menus.isEmpty());
        QVERIFY(!run.isVisible());
        QVERIFY2(avisos.mostrados.isEmpty(), qPrintable(avisos.mostrados.value(0).texto));
        // The disc's list is untouched; the results are in the player's copy.
        int pendientes = -1;
        QVERIFY(Modulo_Trabajos::Contar_Pendientes(cd() + QStringLiteral("trabajos/CIENCIAS.wrk"), pendientes).ok());
        QCOMPARE(pendientes, 2);
        QVERIFY(Modulo_Trabajos::Contar_Pendientes(e.Ruta_Aplicacion + QStringLiteral("wrk/CIENCIAS.wrk"), pendientes).ok());
        QCOMPARE(pendientes, 1);
    }

    // The widest values a row can hold (100 questions all wrong, a negative score, a
    // whole date) and long titles: every column shows within the window without
    // scrolling sideways, each but the title whole; the title gives way and its tooltip
    // holds it whole.
    void columnasCaben()
    {
        const QString disco = dir.filePath(QStringLiteral("largo/"));
        const QString trabajos = disco + QStringLiteral("trabajos/");
        QVERIFY(QDir().mkpath(trabajos));
        const auto titulo = [](int n) {
            return QStringLiteral("Repaso %1: los ríos, las montañas y los climas de la península").arg(n);
        };
        for (int n = 1; n <= 14; ++n) {
            Registro_Trabajo t = Registro_En_Blanco<Registro_Trabajo>();
            t.Archivo = QStringLiteral("%1.trk").arg(n, 3, 10, QChar(u'0'));
            t.Titulo = titulo(n);
            t.Num_Preguntas = 100;
            t.Dificultad = 100;
            t.Modo_Test = quint8(n % 3);
            t.Tiempo = 36000;
            t.Estado = 1;
            t.Resultado.fill(n % 2 ? 4 : 6);
            t.Puntuacion = -12345;
            t.Id_Trabajo = n;
            QVERIFY(Modulo_Trabajos::Guardar_Trabajo(trabajos + QStringLiteral("LARGO.wrk"), t,
                                                     [] { return fecha::aFecha(QDateTime(QDate(2026, 12, 28), QTime(23, 58, 59))); }));
        }
        QVERIFY(Archivos_Texto::Escribir_Descripcion_CD(trabajos + QStringLiteral("textos.dxt"), QStringLiteral("Geografía"),
                                                        QStringLiteral("largo")));
        QVERIFY(ajustes::CDROM.guardar(disco));
        auto vuelta = qScopeGuard([&] { QVERIFY(ajustes::CDROM.guardar(cd())); });

        Estado_Run e;
        e.Ruta_Aplicacion = dir.filePath(QStringLiteral("app_largo/"));
        QVERIFY(QDir().mkpath(e.Ruta_Aplicacion + QStringLiteral("wrk")));
        Avisos_Grabados avisos;
        Menu_CDROM m(e, avisos);
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        QVERIFY2(avisos.mostrados.isEmpty(), qPrintable(avisos.mostrados.value(0).texto));
        auto* lista = hijo<QTreeWidget>(m, "LW1");
        QCOMPARE(lista->topLevelItemCount(), 14);
        QCOMPARE(fila(m, 0).mid(3, 9), (QStringList{"100", "100", "36000", "0", "0", "100", "0", "-12345",
                                                    fila(m, 0).value(11)}));
        QVERIFY(!fila(m, 0).value(11).isEmpty());
        QHeaderView* cabecera = lista->header();
        const int ancho = lista->viewport()->width();
        const QFontMetrics letra(lista->font());
        for (int c = 0; c < menu_cdrom::kColumnas; ++c) {
            QVERIFY2(cabecera->sectionViewportPosition(c) + cabecera->sectionSize(c) <= ancho,
                     qPrintable(QStringLiteral("columna %1 (%2) fuera: %3 + %4 > %5")
                                    .arg(c)
                                    .arg(Cabeceras_CDROM().value(c))
                                    .arg(cabecera->sectionViewportPosition(c))
                                    .arg(cabecera->sectionSize(c))
                                    .arg(ancho)));
            if (c == 1) continue;
            QVERIFY2(cabecera->sectionSize(c) >= cabecera->sectionSizeHint(c), qPrintable(Cabeceras_CDROM().value(c)));
            for (int i = 0; i < lista->topLevelItemCount(); ++i)
                QVERIFY(letra.horizontalAdvance(lista->topLevelItem(i)->text(c)) < cabecera->sectionSize(c));
        }
        QCOMPARE(lista->horizontalScrollBar()->maximum(), 0);
        QVERIFY(cabecera->sectionSize(1) < letra.horizontalAdvance(titulo(1)));
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            QCOMPARE(lista->topLevelItem(i)->toolTip(1), titulo(i + 1));
        guardarCaptura(m.grab().toImage(), QStringLiteral("menu_cdrom_columnas"));
    }
};

QTEST_MAIN(tst_MenuCDROMVentana)
#include "tst_MenuCDROMVentana.moc"
