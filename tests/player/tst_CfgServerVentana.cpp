// The classroom configuration window: its controls with their names, roles and
// Spanish accessible names, and a connection test against a local server that ends
// with the computer registered and the start option offered. Waits on socket events.
#include "player/logica/Arranque.h"
#include "tests/comun/Avisos_Grabados.h"
#include "player/aula/CFG_SERVER.h"
#include "tests/player/Capturas.h"
#include "core/ajustes/ClavesAjustes.h"
#include "player/aula/logica/Configuracion_Aula.h"
#include "ui/Imagen_Pulsable.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

// The saved settings and the autostart file outlive a single window, so init clears both; tmp
// instead lasts as long as the test object and is removed with it.
class tst_CfgServerVentana : public QObject
{
    Q_OBJECT
    QTemporaryDir tmp;

    QString aula(quint16 puerto)
    {
        const QString c = tmp.filePath("aula") + u'/';
        // The cfg folder has to exist beforehand: conexionReal later looks in it for the record of
        // the computer itself.
        QDir().mkpath(c + "cfg");
        Registro_Servidor s = Registro_En_Blanco<Registro_Servidor>();
        s.Marca = kMarca;
        s.Nombre = QStringLiteral("127.0.0.1");
        s.Puerto = puerto;
        // An arbitrary but recognisable value: conexionReal expects this same 4 in the Text4 field
        // once the folder is accepted.
        s.Autoconect = 4;
        Archivo_Slots f(Ruta_Config_Servidor(c), Registro_Servidor::kTamano);
        return f.abrir() && f.escribir(1, s.A_Bytes()) ? c : QString();
    }

private Q_SLOTS:
    // Fixes the computer's name before any window exists, which makes the registered file
    // predictable: cfg/aula-07.cfg.
    void initTestCase() { qputenv("QUIZARION_HOST", "aula-07"); }
    void init()
    {
        // Runs before every test and every data row. Without it the folder saved by conexionReal
        // could be picked up by a later window that expects to start with none.
        QDir(Ajustes::Carpeta()).removeRecursively();
        QFile::remove(Ruta_Autoarranque());
    }

    void controles_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("rol");
        QTest::addColumn<QString>("accesible");
        QTest::newRow("Text1") << "Text1" << int(QAccessible::EditableText) << "Carpeta compartida";
        QTest::newRow("Command6") << "Command6" << int(QAccessible::Button) << "Guardar la carpeta compartida";
        QTest::newRow("StartupK") << "StartupK" << int(QAccessible::CheckBox)
                                  << "Iniciar Quizarion Quizpilot al iniciar el ordenador ( recomendado para aulas )";
        QTest::newRow("Command1") << "Command1" << int(QAccessible::Button) << "Curso de configuración";
        QTest::newRow("Text2") << "Text2" << int(QAccessible::EditableText) << "Host";
        QTest::newRow("Text3") << "Text3" << int(QAccessible::EditableText) << "Puerto";
        QTest::newRow("Text4") << "Text4" << int(QAccessible::EditableText) << "Autoconexión";
        QTest::newRow("Command3") << "Command3" << int(QAccessible::Button) << "Curso de configuración de conexión IP";
    }
    void controles()
    {
        QFETCH(QString, nombre);
        QFETCH(int, rol);
        QFETCH(QString, accesible);
        Avisos_Grabados avisos;
        CFG_SERVER v(avisos, QString(), "/opt/quizpilot/", "/opt/quizpilot/Quizpilot");
        // A child only counts as visible once its window is shown, so without this call the Label4
        // check at the end would pass for any label.
        v.show();
        QWidget* w = v.findChild<QWidget*>(nombre);
        QVERIFY(w);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        QVERIFY(i);
        QCOMPARE(int(i->role()), rol);
        QCOMPARE(i->text(QAccessible::Name), accesible);
        QCOMPARE(v.windowTitle(), QStringLiteral("  Configuración RED AULA"));
        QVERIFY(avisos.mostrados.isEmpty()); // no folder yet: nothing to complain about
        // The start option stays locked until a connection has succeeded; conexionReal checks the
        // unlocked side.
        QVERIFY(!v.findChild<QCheckBox*>("StartupK")->isEnabled());
        QVERIFY(!v.findChild<QLabel*>("Label4")->isVisible());
    }

    // Every text that speaks of the teacher's server names the one that is shipped,
    // quizarion-aula, and how to start it; none names a program the teacher has not.
    void textosDelServidor()
    {
        Avisos_Grabados avisos;
        CFG_SERVER v(avisos, QString(), "/opt/quizpilot/", "/opt/quizpilot/Quizpilot");
        const QString ayuda = v.findChild<QLabel*>("Label6")->text();
        // The texts come from the window's own label and from functions used elsewhere, so a
        // change of wording in one place cannot drift from the rest unnoticed.
        const QStringList textos{ayuda, cfg_server::textoSinMarca(), configuracion_aula::textoSinMarca(),
                                 arranque::Mensaje_Configuracion()};
        for (const QString& t : textos) {
            QVERIFY2(t.contains(QStringLiteral("quizarion-aula servir")), qPrintable(t));
            QVERIFY2(!t.contains(QStringLiteral("docentix"), Qt::CaseInsensitive), qPrintable(t));
        }
        // Sweeps the labels by type rather than by name, so a label added later is covered too.
        // Only the forbidden name is checked here, since not every label has to mention the
        // server.
        for (QLabel* l : v.findChildren<QLabel*>())
            QVERIFY2(!l->text().contains(QStringLiteral("docentix"), Qt::CaseInsensitive), qPrintable(l->text()));
    }

    // The folder typed and accepted with Enter; the attempt connects, the computer is
    // registered, and the start option can be chosen.
    void conexionReal()
    {
        QTcpServer servidor;
        // Port 0 lets the system choose a free port. Listening must come before the folder is
        // built, because the record carries the chosen number.
        QVERIFY(servidor.listen(QHostAddress::LocalHost, 0));
        const QString c = aula(servidor.serverPort());
        QVERIFY(!c.isEmpty());
        Avisos_Grabados avisos;
        CFG_SERVER v(avisos, QString(), "/opt/quizpilot/", "/opt/quizpilot/Quizpilot");
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        auto* texto = v.findChild<QLineEdit*>("Text1");
        texto->setFocus();
        // The settings are compared below with the full path, slash included, so the window has to
        // put the missing separator back.
        QTest::keyClicks(texto, c.chopped(1)); // without the trailing separator
        QTest::keyClick(texto, Qt::Key_Return);
        // Reading with value(0) yields a default notice when none was recorded, so a silent window
        // fails the comparison instead of indexing an empty list.
        QCOMPARE(avisos.mostrados.value(0).texto, QStringLiteral("Ruta guardada..."));
        QCOMPARE(v.findChild<QLineEdit*>("Text2")->text(), QStringLiteral("127.0.0.1"));
        QCOMPARE(v.findChild<QLineEdit*>("Text4")->text(), QStringLiteral("4"));
        QCOMPARE(ajustes::SERVIDORTEST.leer(), QStringLiteral("OK"));
        QVERIFY(v.logica().timer1Activo());

        // The spy must be in place before the attempt starts, or an early connection would go
        // uncounted. Advancing by kIntentos drives the countdown by hand instead of waiting for
        // its timer.
        QSignalSpy llegada(&servidor, &QTcpServer::newConnection);
        v.logica().avanzar(cfg_server::kIntentos);
        QVERIFY(llegada.wait(5000));
        // The server side can see the connection before the window has handled its own end, so the
        // label is polled rather than read once.
        QTRY_VERIFY(v.findChild<QLabel*>("Label4")->isVisible());
        QVERIFY(v.findChild<QCheckBox*>("StartupK")->isEnabled());
        QVERIFY(v.findChild<QLabel*>("Image1")->isVisible());
        QCOMPARE(ajustes::SERVIDOR.leer(), c);
        QCOMPARE(ajustes::SERVIDORRUTA.leer(), c);
        Archivo_Slots f(QDir(c).filePath("cfg/aula-07.cfg"), Registro_Servidor::kTamano);
        QVERIFY(f.abrir());
        // The port registered for the computer is the local end of the window's socket, not the
        // port the server listens on.
        QCOMPARE(Registro_Servidor::Desde_Bytes(f.leerOCeros(1)).Puerto, v.socket().localPort());
        guardarCaptura(v.grab().toImage(), QStringLiteral("aula_configuracion"));

        // Closing with the option on writes the autostart entry.
        v.findChild<QCheckBox*>("StartupK")->setChecked(true);
        v.reject();
        // init removed this file before the test, so finding it now shows that this closing wrote
        // it.
        QVERIFY(QFileInfo::exists(Ruta_Autoarranque()));
        QCOMPARE(ajustes::Windows_Startup.leer(), QStringLiteral("1"));
    }
};

QTEST_MAIN(tst_CfgServerVentana)
#include "tst_CfgServerVentana.moc"
