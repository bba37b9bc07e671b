// The splash and the about box: folders, the theme written once, the 3-second wait
// handed over by key, click or its timer (called here, never waited for), the
// maintenance command box.
#include "core/ajustes/Ajustes.h"
#include "tests/editor/Banco_Editor.h"
#include "editor/AC.h"
#include "editor/logica/Arranque_Editor.h"
#include "editor/Inicio.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// Runs the splash and the about box without waiting or opening a browser. Inicio works in two
// steps: Preparar() readies folders and settings and starts the timer, then a key or click calls
// alContinuar, which the tests replace with a counter. The command box breaks into that path and
// stops the timer. Messages and the requested end are read from the bench, while the about box
// hands its addresses to a callback.
class tst_Inicio : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    int n_ = 0;

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so settings left in this
    // section by one run cannot satisfy the checks of the next.
    void init() { Ajustes::Borrar_Seccion(QStringLiteral("Quizarion"), QStringLiteral("Quizmak3003")); }

    void prepara_y_espera()
    {
        Banco_Editor b(dir_.filePath(QStringLiteral("p%1/").arg(++n_)));
        // A file left in the scratch folder by an earlier run goes at start.
        QVERIFY(fabrica_escribir(b.contexto.carpetas.tmp_test() + QStringLiteral("viejo.prk")));
        // Built after the stale file is written, since Preparar() is what has to clear it.
        Inicio s(b.contexto);
        int continuado = 0;
        s.alContinuar = [&] { ++continuado; };
        QVERIFY(s.Preparar(QStringLiteral("/usr/bin/Quizmak")));
        QCOMPARE(s.etiquetaVersion()->text(), QStringLiteral("Quizarion V.:3.1.307"));
        QCOMPARE(ajustes::RutaAPP_Editor.leer(), QStringLiteral("/usr/bin/Quizmak"));
        QVERIFY(QDir(b.contexto.carpetas.tmp_test()).isEmpty());
        for (const QString& c : {b.contexto.carpetas.wrk(), b.contexto.carpetas.graficos(), b.contexto.carpetas.preguntas(),
                                 b.contexto.carpetas.test(), b.contexto.carpetas.tmp_pregunta()})
            QVERIFY2(QFileInfo(c).isDir(), qPrintable(c));
        QCOMPARE(QDir(b.contexto.carpetas.sistema()).entryList(QDir::Files).size(), 26);
        QCOMPARE(b.documento.Partes[112], b.contexto.carpetas.sistema() + QStringLiteral("logotipo.jpg"));
        QVERIFY(s.temporizador().isActive() && s.temporizador().isSingleShot());
        QCOMPARE(s.temporizador().interval(), 3000);
        if (const QString c = qEnvironmentVariable("QUIZ_CAPTURAS"); !c.isEmpty())
            QVERIFY(s.grab().save(c + QStringLiteral("/editor_inicio.png")));
        // The key press hands over and stops the timer; the click that follows must not hand over
        // again, hence a count of 1 after two events.
        QTest::keyClick(&s, Qt::Key_A);
        QTest::mouseClick(&s, Qt::LeftButton);
        QCOMPARE(continuado, 1);
        QVERIFY(!s.temporizador().isActive());
    }

    // A second copy starts in scratch folders of its own: the first copy's stay as they are.
    void segunda_copia_no_toca_las_carpetas()
    {
        const Carpetas_Editor usuario{dir_.filePath(QStringLiteral("p%1/").arg(++n_)), {}};
        // Order matters: the first call becomes the first copy and the second does not. Both
        // results stay in variables until the test ends.
        const auto primera = arranque_editor::Tomar_Instancia(usuario);
        const auto segunda = arranque_editor::Tomar_Instancia(usuario);
        QVERIFY(primera.esPrimera() && !segunda.esPrimera());
        Banco_Editor b(segunda.carpetas, segunda.esPrimera());
        const QString viejo = usuario.tmp_test() + QStringLiteral("viejo.prk");
        // The bench is built on the second copy's folders, so the user's scratch folder is created
        // here by hand; fabrica_escribir does not create folders.
        QVERIFY(QDir().mkpath(usuario.tmp_test()));
        QVERIFY(fabrica_escribir(viejo));
        Inicio s(b.contexto);
        QVERIFY(s.Preparar(QStringLiteral("/x")));
        QVERIFY(QFileInfo::exists(viejo));
        QVERIFY(QFileInfo(segunda.carpetas.tmp_test()).isDir());
        QVERIFY(segunda.carpetas.tmp_test() != usuario.tmp_test());
    }

    // Qt Test pairs this with comandos() by the _data suffix. A terminado of -1 means no end was
    // requested. The command is typed in lower case although the list shows DELGRAFICOS, and an
    // empty entry list stands for a cancelled box.
    void comandos_data()
    {
        QTest::addColumn<QStringList>("entradas");
        QTest::addColumn<int>("terminado");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("delgraficos") << QStringList{"delgraficos"} << 0 << "Cerrar.";
        QTest::newRow("en blanco") << QStringList{"  "} << -1 << "Error.";
        QTest::newRow("cancelado") << QStringList{} << -1 << "Error.";
    }
    void comandos()
    {
        QFETCH(QStringList, entradas);
        QFETCH(int, terminado);
        QFETCH(QString, titulo);
        Banco_Editor b(dir_.filePath(QStringLiteral("p%1/").arg(++n_)));
        Inicio s(b.contexto);
        int continuado = 0;
        s.alContinuar = [&] { ++continuado; };
        // Has to come before the click: it starts the timer, and the check that the timer is
        // inactive would prove nothing otherwise.
        QVERIFY(s.Preparar(QStringLiteral("/x")));
        b.avisos.entradas = entradas;
        s.findChild<QToolButton*>(QStringLiteral("Comandos"))->click();
        QCOMPARE(b.avisos.mostrados[0].titulo, QStringLiteral("Manipular con precaución."));
        QVERIFY(b.avisos.mostrados[0].texto.startsWith(u"\tListado de comandos:\n\nDELGRAFICOS"));
        // Message 0 is the prompt with the command list, so the outcome is message 1: "Cerrar."
        // for the known command, "Error." for a blank or cancelled entry.
        QCOMPARE(b.avisos.mostrados[1].titulo, titulo);
        QCOMPARE(b.terminado, terminado);
        QVERIFY(!s.temporizador().isActive());
        QCOMPARE(continuado, 0);
        // An unknown command leaves the splash waiting for a key.
        if (terminado < 0) {
            QTest::keyClick(&s, Qt::Key_Space);
            QCOMPARE(continuado, 1);
        }
    }

    void acerca_de()
    {
        QList<QUrl> abiertas;
        // The callback only collects the addresses, in click order: the manual first, then the web
        // page.
        AC caja([&](const QUrl& u) { abiertas << u; });
        QCOMPARE(caja.windowTitle(), QStringLiteral(" QUIZMAK"));
        if (const QString c = qEnvironmentVariable("QUIZ_CAPTURAS"); !c.isEmpty())
            QVERIFY(caja.grab().save(c + QStringLiteral("/editor_acerca.png")));
        QCOMPARE(caja.findChild<QLabel*>(QStringLiteral("Label_Version"))->text(), QStringLiteral("Quizarion V.:3.1.307"));
        caja.findChild<QPushButton*>(QStringLiteral("Label_Manual"))->click();
        caja.findChild<QPushButton*>(QStringLiteral("Label_Web"))->click();
        QCOMPARE(abiertas.size(), 2);
        QVERIFY(abiertas[0].toString().endsWith(u"/manual/manual.asp"));
        QCOMPARE(abiertas[1], AC::Web());
        for (QPushButton* p : caja.findChildren<QPushButton*>()) QVERIFY(!p->accessibleName().isEmpty() || !p->text().isEmpty());
    }

private:
    // Returns true only if the single byte was accepted. The file is closed when f goes out of
    // scope, so it is complete on disk before the caller goes on.
    static bool fabrica_escribir(const QString& ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc include follows because the
// Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(tst_Inicio)
#include "tst_Inicio.moc"
