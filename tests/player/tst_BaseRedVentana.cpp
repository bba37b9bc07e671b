// The classroom window: its loop (keypad while nobody is logged in, then the menu,
// then a run or a change of user), the server's key strings typed into the focused
// widget, an end order that stops the loop for good, and a shared folder without the
// server's record.
#include "tests/comun/Avisos_Grabados.h"
#include "player/aula/Base_Red.h"
#include "player/aula/logica/Cadena_Teclas.h"
#include "player/logica/Pantallas_Run.h"

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

class tst_BaseRedVentana : public QObject
{
    Q_OBJECT

    // Screens that show nothing: these tests never run a work.
    struct Sin_Pantallas : Pantallas_Run
    {
        void Introduccion() override {}
        void TEST_0() override {}
        void Respuesta1() override {}
        void TEST_2() override {}
        void TEST_4() override {}
        void Evaluar(bool) override {}
    };

    struct Banco
    {
        Estado_Run estado;
        Estado_Aula aula;
        Avisos_Grabados avisos;
        Sin_Pantallas pantallas;
        Base_Red ventana{estado, aula, avisos, pantallas};
        int teclados = 0, menus = 0, trabajos = 0, finales = 0;
        Banco()
        {
            ventana.terminar = [this] { ++finales; };
            ventana.mostrarMenu = [this] { ++menus; };
            ventana.ejecutarTrabajo = [this] { ++trabajos; };
            ventana.resize(800, 600);
            ventana.show();
        }
    };

private Q_SLOTS:
    void bucle_data()
    {
        QTest::addColumn<int>("antes");      // Numero_Alumno before the tick
        QTest::addColumn<int>("trasTeclado"); // what the keypad leaves
        QTest::addColumn<int>("eleccion");
        QTest::addColumn<int>("teclados");
        QTest::addColumn<int>("menus");
        QTest::addColumn<int>("trabajos");
        QTest::newRow("nadie entra: el teclado vuelve") << 0 << 0 << 1 << 1 << 0 << 0;
        QTest::newRow("entra y ejecuta") << 0 << 12 << 1 << 1 << 1 << 1;
        QTest::newRow("entra y cambia de usuario") << 0 << 12 << 0 << 1 << 1 << 0;
        QTest::newRow("ya dentro: directo al menú") << 7 << 0 << 1 << 0 << 1 << 1;
    }
    void bucle()
    {
        QFETCH(int, antes);
        QFETCH(int, trasTeclado);
        QFETCH(int, eleccion);
        Banco b;
        b.aula.Numero_Alumno = qint16(antes);
        b.ventana.mostrarTeclado = [&] {
            ++b.teclados;
            b.aula.Numero_Alumno = qint16(trasTeclado);
        };
        b.ventana.mostrarMenu = [&] {
            ++b.menus;
            b.aula.Eleccion = qint16(eleccion);
        };
        b.ventana.alVisivilidad();
        QTEST(b.teclados, "teclados");
        QTEST(b.menus, "menus");
        QTEST(b.trabajos, "trabajos");
        // Whatever happened, the next round comes a second later.
        QVERIFY(b.ventana.visivilidad().isActive());
        QCOMPARE(b.ventana.visivilidad().interval(), 1000);
    }

    // The hidden connection panel's labels show values: a screen reader reads them too.
    void panelDeConexionLegible()
    {
        Banco b;
        for (const char* nombre : {"INFO", "Ajustes_Conexion"}) {
            auto* etiqueta = b.ventana.findChild<QLabel*>(QLatin1String(nombre));
            QVERIFY(etiqueta);
            etiqueta->setText(QStringLiteral("Conectado a aula:5001"));
            const QString leido = QAccessible::queryAccessibleInterface(etiqueta)->text(QAccessible::Name);
            QVERIFY2(leido.contains(QStringLiteral("Conectado a aula:5001")), qPrintable(leido));
        }
    }

    void ordenDeTerminar()
    {
        Banco b;
        b.ventana.red().alRecibir("[ENDAPP]");
        QCOMPARE(b.finales, 1);
        QVERIFY(!b.ventana.visivilidad().isActive());
        b.ventana.alVisivilidad(); // a late tick starts nothing
        QCOMPARE(b.menus, 0);
    }

    void teclasAlWidgetEnfocado_data()
    {
        QTest::addColumn<QString>("cadena");
        QTest::addColumn<QString>("texto");
        QTest::newRow("letras") << "hola" << "hola";
        QTest::newRow("borrar") << "ab{BS}c" << "ac";
        QTest::newRow("mover el cursor") << "x{LEFT}y" << "yx";
        QTest::newRow("repetición") << "{a 3}" << "aaa";
    }
    void teclasAlWidgetEnfocado()
    {
        QFETCH(QString, cadena);
        QLineEdit campo;
        campo.setAccessibleName(QStringLiteral("Campo"));
        campo.show();
        campo.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&campo));
        campo.setFocus();
        const auto teclas = Analizar_Teclas(cadena);
        QVERIFY(teclas);
        Base_Red::Teclear(*teclas);
        QTEST(campo.text(), "texto");
    }

    // The server types while another program has the keyboard focus: the keys still
    // reach the focused field of the player's top window (a run screen, a dialog).
    void teclasSinFoco()
    {
        Banco b;
        QDialog arriba(&b.ventana);
        arriba.setAccessibleName(QStringLiteral("Diálogo"));
        auto* campo = new QLineEdit(&arriba);
        campo->setAccessibleName(QStringLiteral("Campo"));
        arriba.setWindowModality(Qt::ApplicationModal);
        arriba.show();
        QVERIFY(QTest::qWaitForWindowExposed(&arriba));
        campo->setFocus();
        QApplication::setActiveWindow(nullptr); // the desktop's focus is elsewhere
        QVERIFY(!QApplication::activeWindow());
        b.ventana.red().alRecibir("[Teclad]hola{ESC}");
        QTRY_COMPARE(campo->text(), QStringLiteral("hola"));
        QTRY_VERIFY(!arriba.isVisible()); // Escape reached the dialog through its field
    }

    void carpetaSinRegistroDelServidor()
    {
        QTemporaryDir dir;
        Banco b;
        b.estado.Ruta_Servidor = dir.path() + QLatin1Char('/');
        QVERIFY(!b.ventana.Cargar());
        QCOMPARE(b.avisos.mostrados.size(), 1);
        QCOMPARE(b.avisos.mostrados[0].icono, Avisos::Icono::Critico);
        QCOMPARE(b.avisos.mostrados[0].titulo, QStringLiteral("Error de configuración."));
        QVERIFY(!b.ventana.visivilidad().isActive());
        QVERIFY(b.ventana.panelInformacion()->isHidden());
    }
};

QTEST_MAIN(tst_BaseRedVentana)
#include "tst_BaseRedVentana.moc"
