// The student menu window over a shared folder: the summary texts and which buttons
// work, the teacher's messages with the blinking button read into the message panel,
// a scheduled work started from the menu (its package copied to works/), run through
// the run driver and its result stored in the student's list, the notice when no work
// can start, the change of user with its attendance entry, and a local copy that
// cannot be compared. Text rules themselves are tested without windows in tests/aula.
#include "tests/player/Aula_De_Prueba.h"
#include "tests/player/Capturas.h"
#include "ui/Imagen_Pulsable.h"
#include "player/aula/MIMSG.h"
#include "player/aula/Menu_RED.h"
#include "core/aula/Modulo_Asistencias.h"
#include "core/formatos/Modos_Test.h"

#include <QAccessible>
#include <QLabel>
#include <QPainter>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

constexpr double kAhora = 46200.5;

struct Banco : aula_prueba::Aula
{
    Banco()
    {
        aula_prueba::alumno(servidor(), 12, QStringLiteral("Ana Pérez"), QStringLiteral("1234"));
        aula.Numero_Alumno = 12;
        aula.Registro_Alumno = Leer_Alumno(servidor(), 12);
        aula.Hora_Entrada = kAhora - 90.0 / 86400;
    }
    std::unique_ptr<Menu_RED> menu()
    {
        auto m = std::make_unique<Menu_RED>(estado, aula, ventana->red(), avisos);
        m->reloj = [] { return kAhora; };
        m->show();
        return m;
    }
};

Registro_Trabajo entradaDeLista(const QString& servidor, int slot)
{
    Archivo_Slots a(Modulo_Trabajos::Ruta_Lista(servidor, 12), Registro_Trabajo::kTamano);
    if (!a.abrir()) return {};
    return Registro_Trabajo::Desde_Bytes(a.leerOCeros(slot));
}

template <class T> T* hijo(QWidget& w, const char* nombre) { return w.findChild<T*>(QLatin1String(nombre)); }

} // namespace

class tst_MenuREDVentana : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resumen_data()
    {
        QTest::addColumn<QList<int>>("estados");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("programados");
        QTest::newRow("dos pendientes y uno no terminado") << QList<int>{0, 0, 3}
            << "Tiene 2 trabajos programados y un trabajo no terminado." << true;
        QTest::newRow("uno") << QList<int>{0} << "Tiene un trabajo programado." << true;
        QTest::newRow("todo hecho") << QList<int>{1, 2} << "Sin trabajos programados." << false;
        QTest::newRow("sin lista") << QList<int>{} << "Sin trabajos programados." << false;
    }
    void resumen()
    {
        QFETCH(QList<int>, estados);
        Banco b;
        for (int i = 0; i < estados.size(); ++i)
            aula_prueba::trabajo(b.servidor(), 12, QStringLiteral("t%1.trk").arg(i), i + 1, quint8(estados[i]));
        auto m = b.menu();
        QCOMPARE(b.estado.Codigo_Actividad, actividad::kMenuAlumno);
        QCOMPARE(hijo<QLabel>(*m, "Label4")->text(), QStringLiteral("Ana Pérez"));
        // Filled once, by its timer, once visible.
        QVERIFY(m->timer1().isActive());
        QCOMPARE(m->timer1().interval(), Menu_RED::kLlenar);
        QVERIFY(hijo<QLabel>(*m, "Label1")->text().isEmpty());
        m->Llenar();
        QVERIFY(!m->timer1().isActive());
        QTEST(hijo<QLabel>(*m, "Label1")->text(), "texto");
        QTEST(QAccessible::queryAccessibleInterface(hijo<QLabel>(*m, "Label1"))->text(QAccessible::Name), "texto");
        auto* programados = hijo<Imagen_Pulsable>(*m, "Boton_Programados");
        QTEST(programados->isEnabled(), "programados");
        QVERIFY(!hijo<Imagen_Pulsable>(*m, "Boton_noterminados")->isEnabled());
        QVERIFY(hijo<Imagen_Pulsable>(*m, "Image1")->isEnabled());
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(programados);
        QCOMPARE(i->role(), QAccessible::Button);
        QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Iniciar trabajos programados."));
        QCOMPARE(QAccessible::queryAccessibleInterface(hijo<Imagen_Pulsable>(*m, "Image1"))->text(QAccessible::Name),
                 QStringLiteral("Cambio de usuario."));
    }

    // Two unread messages: the button blinks; each click shows one in the panel; with
    // none left the button goes dark and stops.
    void mensajes()
    {
        Banco b;
        aula_prueba::mensaje(b.servidor(), 12, 1, QStringLiteral("Traed el libro mañana.[05]"));
        aula_prueba::mensaje(b.servidor(), 12, 2, QStringLiteral("Examen el lunes.[-3]"));
        auto m = b.menu();
        m->Llenar();
        auto* boton = hijo<Imagen_Pulsable>(*m, "Image4");
        auto* rotulo = hijo<QLabel>(*m, "Label2_4");
        QCOMPARE(rotulo->text(), QStringLiteral("2 mensajes por leer"));
        QCOMPARE(QAccessible::queryAccessibleInterface(boton)->text(QAccessible::Name), QStringLiteral("2 mensajes por leer"));
        QVERIFY(boton->isEnabled());
        QVERIFY(m->timerEventos().isActive());
        QCOMPARE(m->timerEventos().interval(), Menu_RED::kParpadeo);
        const bool antes = m->mensajesEncendido();
        m->alTimerEventos();
        QCOMPARE(m->mensajesEncendido(), !antes);
        m->alTimerEventos();
        QCOMPARE(m->mensajesEncendido(), antes);

        QTest::mouseClick(boton, Qt::LeftButton);
        const Logica_MIMSG& panel = b.ventana->mensajes().logica();
        QCOMPARE(panel.texto(), QStringLiteral("Traed el libro mañana."));
        QCOMPARE(rotulo->text(), QStringLiteral("1 mensaje por leer"));
        QTest::mouseClick(boton, Qt::LeftButton);
        QCOMPARE(panel.enCola(), qsizetype(1));
        QCOMPARE(rotulo->text(), QStringLiteral("Sin mensajes por leer"));
        QVERIFY(!boton->isEnabled());
        QVERIFY(!m->timerEventos().isActive());
        QVERIFY(!m->mensajesEncendido());
        QCOMPARE(Modulo_Eventos::Contar_No_Leidos(b.servidor(), 12, [] { return kAhora; }), 0);
    }

    // From the classroom loop: the menu starts the first scheduled work, the player
    // runs its local copy and the result replaces the scheduled entry. A scored test
    // is no longer pending; a course is stored unscored and offered again.
    void trabajoProgramado_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QStringList>("pantallas");
        QTest::addColumn<int>("pendientes");
        QTest::newRow("test, con la tecla 1") << modo_test::kTest << "1" << QStringList{"TEST_0", "Evaluar"} << 0;
        QTest::newRow("test, con Fin") << modo_test::kTest << "Fin" << QStringList{"TEST_0", "Evaluar"} << 0;
        QTest::newRow("curso, con el ratón") << modo_test::kCurso << "ratón" << QStringList{"TEST_4"} << 1;
        // The server types before the menu has filled itself: the key still starts the work.
        QTest::newRow("tecla 1 antes de llenarse") << modo_test::kTest << "1 pronto" << QStringList{"TEST_0", "Evaluar"} << 0;
    }
    void trabajoProgramado()
    {
        QFETCH(int, modo);
        QFETCH(QString, entrada);
        Banco b;
        const QString paquete = b.servidor() + QStringLiteral("tes/demo.trk");
        QVERIFY(fabrica::paquete(paquete, 2, 3, [modo](Cabecera_Test& c) { c.Modo_Test = quint8(modo); }));
        aula_prueba::trabajo(b.servidor(), 12, QStringLiteral("demo.trk"), 7);
        QString resumen;
        b.ventana->modales.ejecutar = [&](QDialog& d) {
            auto* m = dynamic_cast<Menu_RED*>(&d);
            QVERIFY(m);
            m->show();
            if (entrada == u"1 pronto") {
                QTest::keyClick(m, Qt::Key_1);
                resumen = hijo<QLabel>(*m, "Label1")->text();
                QVERIFY(!m->isVisible());
                return;
            }
            m->Llenar();
            resumen = hijo<QLabel>(*m, "Label1")->text();
            if (entrada == u"1") QTest::keyClick(m, Qt::Key_1);
            else if (entrada == u"Fin") QTest::keyClick(m, Qt::Key_End);
            else QTest::mouseClick(hijo<Imagen_Pulsable>(*m, "Boton_Programados"), Qt::LeftButton);
            QVERIFY(!m->isVisible());
        };
        b.ventana->show();
        b.ventana->alVisivilidad();

        QCOMPARE(resumen, QStringLiteral("Tiene un trabajo programado."));
        const QString local = b.aplicacion() + QStringLiteral("works/demo.trk");
        QCOMPARE(b.estado.Ruta_Trabajo, local);
        QCOMPARE(fabrica::leer(local), fabrica::leer(paquete));
        QTEST(b.pantallas.llamadas, "pantallas");
        QVERIFY(b.avisos.mostrados.isEmpty());
        QCOMPARE(b.estado.Codigo_Actividad, actividad::kBaseRed);
        const Registro_Trabajo r = entradaDeLista(b.servidor(), 1);
        QCOMPARE(r.Id_Trabajo, 7);
        int pendientes = -1;
        QVERIFY(Modulo_Trabajos::Contar_Pendientes(b.servidor(), 12, pendientes).ok());
        QTEST(pendientes, "pendientes");
        QCOMPARE(int(b.aula.Numero_Alumno), 12); // the student stays for the next work
    }

    // The player ended by the server while the student is in the test: the run stores
    // nothing, the work stays pending with its entry as the server wrote it, and the
    // player is ended once.
    void finDuranteElTrabajo_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("pantalla");
        QTest::newRow("en la pregunta") << modo_test::kTest << "TEST_0";
        QTest::newRow("en la introducción") << modo_test::kTest << "Introduccion";
        QTest::newRow("en la explicación de un curso completo") << modo_test::kCursoCompleto << "TEST_4";
    }
    void finDuranteElTrabajo()
    {
        QFETCH(int, modo);
        QFETCH(QString, pantalla);
        Banco b;
        QVERIFY(fabrica::paquete(b.servidor() + QStringLiteral("tes/demo.trk"), 2, 3, [modo](Cabecera_Test& c) {
            c.Modo_Test = quint8(modo);
            c.Con_Introduccion = 1;
        }));
        aula_prueba::trabajo(b.servidor(), 12, QStringLiteral("demo.trk"), 7);
        const QByteArray antes = fabrica::leer(Modulo_Trabajos::Ruta_Lista(b.servidor(), 12));
        b.pantallas.durante = [&](const QString& p) {
            if (p == pantalla) b.ventana->red().alRecibir("[ENDAPP]");
        };
        b.ventana->modales.ejecutar = [&](QDialog& d) {
            auto* m = dynamic_cast<Menu_RED*>(&d);
            QVERIFY(m);
            m->show();
            m->Llenar();
            QTest::keyClick(m, Qt::Key_1);
        };
        b.ventana->show();
        b.ventana->alVisivilidad();

        QCOMPARE(b.pantallas.llamadas.last(), pantalla); // nothing after the end, no scoring
        QCOMPARE(b.finales, 1);
        QCOMPARE(fabrica::leer(Modulo_Trabajos::Ruta_Lista(b.servidor(), 12)), antes);
        int pendientes = -1;
        QVERIFY(Modulo_Trabajos::Contar_Pendientes(b.servidor(), 12, pendientes).ok());
        QCOMPARE(pendientes, 1);
    }

    // The work's package is missing from the shared folder, so the player has none to
    // open: the student sees why,
    // the teacher's server is told the computer, the student and the work, the menu
    // comes back and the work stays pending.
    void trabajoQueNoSeAbre()
    {
        qputenv("QUIZARION_HOST", "pc-3");
        QTcpServer servidor;
        QVERIFY(servidor.listen(QHostAddress::LocalHost, 0));
        Banco b;
        QVERIFY(QDir().mkpath(b.aplicacion() + QStringLiteral("works")));
        aula_prueba::trabajo(b.servidor(), 12, QStringLiteral("roto.trk"), 7);
        b.ventana->red().configurar(QStringLiteral("127.0.0.1"), servidor.serverPort(), 1);
        b.ventana->red().avanzar(1000);
        QVERIFY(servidor.waitForNewConnection(5000));
        QTcpSocket* profesor = servidor.nextPendingConnection();
        QTRY_VERIFY(b.ventana->enlace().conectado());

        int menus = 0;
        b.ventana->modales.ejecutar = [&](QDialog& d) {
            auto* m = dynamic_cast<Menu_RED*>(&d);
            QVERIFY(m);
            ++menus;
            m->show();
            m->Llenar();
            QTest::keyClick(m, Qt::Key_1);
        };
        b.ventana->show();
        b.ventana->alVisivilidad();

        QCOMPARE(menus, 1);
        QCOMPARE(b.pantallas.llamadas, QStringList());
        QCOMPARE(b.avisos.mostrados.size(), 1);
        QCOMPARE(b.avisos.mostrados[0].titulo, QStringLiteral("Error de ruta"));
        QCOMPARE(b.avisos.mostrados[0].icono, Avisos::Icono::Critico);
        QCOMPARE(b.finales, 0);
        QVERIFY(b.ventana->visivilidad().isActive()); // the menu comes back
        QTRY_VERIFY(profesor->bytesAvailable() > 0);
        // Windows-1252 on the wire; Latin-1 reads these letters alike.
        QCOMPARE(QString::fromLatin1(profesor->readAll()),
                 QStringLiteral("[MensaJ]No se puede abrir el trabajo roto.trk en el equipo pc-3, alumno Número[12] Ana Pérez"));
        int pendientes = -1;
        QVERIFY(Modulo_Trabajos::Contar_Pendientes(b.servidor(), 12, pendientes).ok());
        QCOMPARE(pendientes, 1);
    }

    // The first pending entry names no package: the student and the teacher are told,
    // the menu stays, although a later entry would be valid.
    void sinPaquete()
    {
        Banco b;
        aula_prueba::trabajo(b.servidor(), 12, QString(), 1);
        aula_prueba::trabajo(b.servidor(), 12, QStringLiteral("bien.trk"), 2);
        auto m = b.menu();
        m->Llenar();
        QTest::keyClick(m.get(), Qt::Key_1, Qt::KeypadModifier);
        QVERIFY(m->isVisible());
        QCOMPARE(b.ventana->mensajes().logica().texto(), QStringLiteral("Problemas al procesar sus tareas..."));
        QCOMPARE(b.pantallas.llamadas, QStringList());
    }

    // A local copy that is no package is replaced by the server's; one that cannot
    // even be read shows the comparison's error, and the work still starts.
    void copiaLocalIlegible_data()
    {
        QTest::addColumn<bool>("carpeta");
        QTest::addColumn<int>("avisos");
        QTest::newRow("archivo corto: otra obra") << false << 0;
        QTest::newRow("una carpeta en su lugar") << true << 1;
    }
    void copiaLocalIlegible()
    {
        QFETCH(bool, carpeta);
        Banco b;
        const QString paquete = b.servidor() + QStringLiteral("tes/demo.trk");
        const QString local = b.aplicacion() + QStringLiteral("works/demo.trk");
        QVERIFY(fabrica::paquete(paquete, 1));
        aula_prueba::trabajo(b.servidor(), 12, QStringLiteral("demo.trk"), 3);
        QVERIFY(QDir().mkpath(b.aplicacion() + QStringLiteral("works")));
        QVERIFY(carpeta ? QDir().mkpath(local) : fabrica::escribir(local, "corto"));
        auto m = b.menu();
        m->Llenar();
        QTest::keyClick(m.get(), Qt::Key_1);
        QVERIFY(!m->isVisible());
        QCOMPARE(b.estado.Ruta_Trabajo, local);
        QTEST(int(b.avisos.mostrados.size()), "avisos");
        if (carpeta) {
            QVERIFY(b.avisos.mostrados[0].texto.startsWith(QStringLiteral("Error en modulo comparación de test.\r\n")));
            QVERIFY(b.avisos.mostrados[0].titulo.startsWith(QStringLiteral("Error nº: ")));
            QCOMPARE(b.avisos.mostrados[0].icono, Avisos::Icono::Critico);
        } else {
            QCOMPARE(fabrica::leer(local), fabrica::leer(paquete));
        }
    }

    void cambioDeUsuario_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::newRow("tecla 0") << "0";
        QTest::newRow("Insert") << "Insert";
        QTest::newRow("ratón") << "ratón";
    }
    void cambioDeUsuario()
    {
        QFETCH(QString, entrada);
        Banco b;
        b.aula.Eleccion = Estado_Aula::kEjecutarTrabajo; // left by an earlier run
        auto m = b.menu();
        m->Llenar();
        // Escape (also typed by the server) never closes the menu with a stale choice.
        QTest::keyClick(m.get(), Qt::Key_Escape);
        QVERIFY(m->isVisible());
        if (entrada == u"0") QTest::keyClick(m.get(), Qt::Key_0);
        else if (entrada == u"Insert") QTest::keyClick(m.get(), Qt::Key_Insert);
        else QTest::mouseClick(hijo<Imagen_Pulsable>(*m, "Image1"), Qt::LeftButton);
        QVERIFY(!m->isVisible());
        QCOMPARE(int(b.aula.Numero_Alumno), 0);
        QCOMPARE(b.aula.Eleccion, Estado_Aula::kCambioUsuario);
        const Registro_Asistencia a
            = Registro_Asistencia::Desde_Bytes(fabrica::leer(Modulo_Asistencias::Ruta_Asistencias(b.servidor(), 12)));
        QCOMPARE(a.Segundos, 90);
        QCOMPARE(a.Fecha, kAhora);
    }

    // A student replaced asistencias/ by a link to a folder elsewhere: the change of
    // user writes nothing there, the student still leaves, and the teacher's server
    // is told which computer could not write and which path was refused.
    void cambioDeUsuarioConEnlace()
    {
        qputenv("QUIZARION_HOST", "pc-3");
        QTcpServer servidor;
        QVERIFY(servidor.listen(QHostAddress::LocalHost, 0));
        Banco b;
        const QString fuera = b.dir.path() + QStringLiteral("/fuera");
        QVERIFY(QDir().mkpath(fuera));
        QVERIFY(QDir(b.servidor() + QStringLiteral("asistencias")).removeRecursively());
        QVERIFY(QFile::link(fuera, b.servidor() + QStringLiteral("asistencias")));
        b.ventana->red().configurar(QStringLiteral("127.0.0.1"), servidor.serverPort(), 1);
        b.ventana->red().avanzar(1000);
        QVERIFY(servidor.waitForNewConnection(5000));
        QTcpSocket* profesor = servidor.nextPendingConnection();
        QTRY_VERIFY(b.ventana->enlace().conectado());

        auto m = b.menu();
        m->Llenar();
        QTest::keyClick(m.get(), Qt::Key_0);
        QVERIFY(!m->isVisible());
        QCOMPARE(int(b.aula.Numero_Alumno), 0);
        QVERIFY(QDir(fuera).isEmpty());
        QTRY_VERIFY(profesor->bytesAvailable() > 0);
        const QString aviso = QString::fromLatin1(profesor->readAll());
        QVERIFY2(aviso.startsWith(QStringLiteral("[MensaJ]El equipo pc-3 no pudo escribir en la carpeta compartida: "))
                     && aviso.contains(QStringLiteral("'asistencias'")),
                 qPrintable(aviso));
    }

    // The student menu over the classroom window, a message in the panel.
    void captura()
    {
        Banco b;
        aula_prueba::trabajo(b.servidor(), 12, QStringLiteral("a.trk"), 1);
        aula_prueba::trabajo(b.servidor(), 12, QStringLiteral("b.trk"), 2);
        aula_prueba::trabajo(b.servidor(), 12, QStringLiteral("c.trk"), 3, Registro_Trabajo::kNoTerminado);
        aula_prueba::mensaje(b.servidor(), 12, 1, QStringLiteral("Recordad entregar la práctica antes del viernes.[06]"));
        aula_prueba::mensaje(b.servidor(), 12, 2, QStringLiteral("Hoy repasamos el tema 4.[51]"));
        b.ventana->show();
        auto m = b.menu();
        m->Llenar();
        QTest::mouseClick(hijo<Imagen_Pulsable>(*m, "Image4"), Qt::LeftButton);
        m->alTimerEventos();
        b.ventana->mensajes().tick(1000); // slid up, holding
        QCOMPARE(b.ventana->mensajes().logica().posicion(), Logica_MIMSG::kPosicionArriba);
        QImage imagen = b.ventana->grab().toImage();
        QPainter p(&imagen);
        p.drawImage((imagen.width() - m->width()) / 2, (imagen.height() - m->height()) / 2, m->grab().toImage());
        p.end();
        guardarCaptura(imagen, QStringLiteral("aula_menu"));
    }
};

QTEST_MAIN(tst_MenuREDVentana)
#include "tst_MenuREDVentana.moc"
