// The login keypad window: every way of typing (keyboard, numeric pad, on-screen keys,
// keys typed while a key has the focus) reaches the keypad's rules and shows in the
// glyph cells; keys show pressed until released; a login closes it and the classroom
// loop goes on to the student menu; failures reach the message panel; the
// administrator's commands; every key named for assistive technology. The rules
// themselves are tested without windows in tests/aula.
#include "tests/player/Aula_De_Prueba.h"
#include "tests/player/Capturas.h"
#include "core/ajustes/ClavesAjustes.h"
#include "ui/Imagen_Pulsable.h"
#include "player/aula/MIMSG.h"
#include "core/aula/Modulo_Asistencias.h"
#include "player/aula/Menu_RED.h"
#include "player/aula/Teclado_RED.h"

#include <QAccessible>
#include <QLabel>
#include <QtTest>

namespace {

// The cells as text: digits, "_" the cursor, "*" a star, " " blank.
QString celdas(const Teclado_RED& t, bool codigo)
{
    QString r;
    for (int i = 0; i < Logica_Teclado_RED::kCeldas; ++i) {
        const int g = codigo ? t.glifoCodigo(i) : t.glifoNumero(i);
        r += g <= 9 ? QChar(u'0' + g) : g == Logica_Teclado_RED::kCursor ? u'_' : g == Logica_Teclado_RED::kEstrella ? u'*' : u' ';
    }
    return r;
}

enum class Via { Teclado, Numerico, Raton, Foco };

// Types `teclas`: digits, "<" delete, ">" enter, "*", "-" reset, "b" a cursor blink
// (the first blink after loading draws no cursor, the second does);
// digits, delete and enter go the way asked, the rest from the keyboard.
void teclear(Teclado_RED& t, const QString& teclas, Via via)
{
    for (QChar c : teclas) {
        if (c == u'b') {
            t.parpadeo();
            continue;
        }
        const bool propia = c.isDigit() || c == u'<' || c == u'>';
        if (via == Via::Raton && propia) {
            const QString nombre = c == u'<' ? QStringLiteral("del") : c == u'>' ? QStringLiteral("intro")
                                                                             : QStringLiteral("Numero_") + c;
            auto* tecla = t.findChild<Imagen_Pulsable*>(nombre);
            QVERIFY2(tecla, qPrintable(nombre));
            QTest::mouseClick(tecla, Qt::LeftButton);
            continue;
        }
        const Qt::KeyboardModifiers mod = via == Via::Numerico && propia ? Qt::KeypadModifier : Qt::NoModifier;
        const Qt::Key k = c == u'<' ? (via == Via::Numerico ? Qt::Key_Period : Qt::Key_Backspace)
            : c == u'>'             ? (via == Via::Numerico ? Qt::Key_Enter : Qt::Key_Return)
            : c == u'*'             ? Qt::Key_Asterisk
            : c == u'-'             ? Qt::Key_Minus
                                    : Qt::Key(Qt::Key_0 + c.digitValue());
        // With the focus on an on-screen key the window still takes the key first.
        QWidget* destino = via == Via::Foco ? static_cast<QWidget*>(t.findChild<Imagen_Pulsable*>(QStringLiteral("Numero_5")))
                                            : static_cast<QWidget*>(&t);
        QTest::keyClick(destino, k, mod);
    }
}

} // namespace

class tst_TecladoREDVentana : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QVERIFY(ajustes::PASS2.guardar(QString()));
    }

    void teclasALaLogica_data()
    {
        QTest::addColumn<int>("via");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<int>("fase");
        for (auto [via, nombre] : {std::pair{Via::Teclado, "teclado"}, std::pair{Via::Numerico, "teclado numérico"},
                                   std::pair{Via::Raton, "ratón"}, std::pair{Via::Foco, "con el foco en una tecla"}}) {
            const QByteArray n(nombre);
            QTest::newRow(n + ": dos cifras y el cursor") << int(via) << "12bb" << "     12_" << "        " << 1;
            QTest::newRow(n + ": el código en estrellas") << int(via) << "12>3456bb" << "      12" << "   ****_" << 2;
            QTest::newRow(n + ": borrar vuelve al número") << int(via) << "12>3<bb" << "     12_" << "        " << 1;
        }
        QTest::newRow("asterisco") << int(Via::Teclado) << "*37bb" << "    *37_" << "        " << 1;
        QTest::newRow("guion reinicia") << int(Via::Teclado) << "12>34-" << "        " << "        " << 1;
        QTest::newRow("ocho cifras pasan al código") << int(Via::Raton) << "12345678bb" << "12345678" << "       _" << 2;
    }
    void teclasALaLogica()
    {
        QFETCH(int, via);
        QFETCH(QString, teclas);
        aula_prueba::Aula a;
        Teclado_RED t(a.estado, a.aula, a.ventana->red(), a.avisos);
        t.show();
        QCOMPARE(a.estado.Codigo_Actividad, actividad::kTeclado);
        teclear(t, teclas, Via(via));
        QTEST(celdas(t, false), "numero");
        QTEST(celdas(t, true), "codigo");
        QTEST(t.logica().fase(), "fase");
        QVERIFY(t.isVisible());
        // Other keys do nothing.
        const QString antes = t.logica().numero() + u'|' + t.logica().codigo();
        QTest::keyClick(&t, Qt::Key_A);
        QTest::keyClick(&t, Qt::Key_F5);
        QCOMPARE(t.logica().numero() + u'|' + t.logica().codigo(), antes);
    }

    // A key shows pressed while it is held, from the keyboard or the mouse.
    void pulsadaHastaSoltar()
    {
        aula_prueba::Aula a;
        Teclado_RED t(a.estado, a.aula, a.ventana->red(), a.avisos);
        t.show();
        QTest::keyPress(&t, Qt::Key_5, Qt::KeypadModifier);
        QVERIFY(t.teclaPulsada(5));
        QCOMPARE(t.logica().numero(), QStringLiteral("5"));
        QTest::keyRelease(&t, Qt::Key_5, Qt::KeypadModifier);
        QVERIFY(!t.teclaPulsada(5));

        auto* del = t.findChild<Imagen_Pulsable*>(QStringLiteral("del"));
        QTest::mousePress(del, Qt::LeftButton);
        QVERIFY(t.teclaPulsada(10));
        QCOMPARE(t.logica().numero(), QStringLiteral("5")); // the click is the release
        QTest::mouseRelease(del, Qt::LeftButton);
        QVERIFY(!t.teclaPulsada(10));
        QCOMPARE(t.logica().numero(), QString());

        QTest::keyPress(&t, Qt::Key_Return);
        QVERIFY(t.teclaPulsada(11));
        QTest::keyRelease(&t, Qt::Key_Return);
        QVERIFY(!t.teclaPulsada(11));
    }

    void escapeCierraSinEntrar()
    {
        aula_prueba::Aula a;
        Teclado_RED t(a.estado, a.aula, a.ventana->red(), a.avisos);
        t.show();
        teclear(t, QStringLiteral("12"), Via::Teclado);
        QTest::keyClick(&t, Qt::Key_Escape);
        QVERIFY(!t.isVisible());
        QCOMPARE(t.result(), int(QDialog::Rejected));
        QCOMPARE(int(a.aula.Numero_Alumno), 0);
        QVERIFY(!t.timer1().isActive());
    }

    // The classroom loop: the keypad is up, the student logs in by the keyboard, the
    // menu follows with the student's name; a change of user there brings the keypad back.
    void entrarAbreElMenu()
    {
        aula_prueba::Aula a;
        aula_prueba::alumno(a.servidor(), 12, QStringLiteral("Ana Pérez"), QStringLiteral("1234"));
        QStringList mostradas;
        QString nombre;
        a.ventana->modales.ejecutar = [&](QDialog& d) {
            mostradas << d.objectName();
            d.show();
            if (auto* t = dynamic_cast<Teclado_RED*>(&d)) {
                QTest::keyClicks(t, QStringLiteral("0012"));
                QTest::keyClick(t, Qt::Key_Return);
                QTest::keyClicks(t, QStringLiteral("1234"));
                QVERIFY(t->isVisible()); // four of eight: Enter still needed
                QTest::keyClick(t, Qt::Key_Return);
                QVERIFY(!t->isVisible());
            } else if (auto* m = dynamic_cast<Menu_RED*>(&d)) {
                nombre = m->findChild<QLabel*>(QStringLiteral("Label4"))->text();
                QTest::keyClick(m, Qt::Key_0);
            }
        };
        a.ventana->show();
        a.ventana->alVisivilidad();
        QCOMPARE(mostradas, (QStringList{QStringLiteral("Teclado_RED"), QStringLiteral("Menu_RED")}));
        QCOMPARE(nombre, QStringLiteral("Ana Pérez"));
        QCOMPARE(int(a.aula.Numero_Alumno), 0); // left again
        QVERIFY(a.aula.Hora_Entrada > 0);
        QVERIFY(QFileInfo::exists(Modulo_Asistencias::Ruta_Asistencias(a.servidor(), 12)));
    }

    // Each failure tells the student in the panel; the fourth also says the teacher knows.
    void fallosAlPanel()
    {
        aula_prueba::Aula a;
        aula_prueba::alumno(a.servidor(), 12, QStringLiteral("Ana"), QStringLiteral("1234"));
        Teclado_RED t(a.estado, a.aula, a.ventana->red(), a.avisos);
        t.show();
        for (int i = 0; i < 4; ++i) teclear(t, QStringLiteral("12>99>"), Via::Raton);
        QVERIFY(t.isVisible());
        QCOMPARE(t.logica().fallos(), 0);
        const Logica_MIMSG& panel = a.ventana->mensajes().logica();
        QVERIFY(panel.ocupado());
        QCOMPARE(panel.texto(), QStringLiteral("Error en la identificación, intentelo otra vez."));
        QCOMPARE(panel.enCola(), qsizetype(4)); // three more failures and the report
        QCOMPARE(a.ventana->mensajes().textoMostrado(), panel.texto());
    }

    void administrador_data()
    {
        QTest::addColumn<QString>("pass2");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<int>("finales");
        QTest::addColumn<QString>("lanzado");
        QTest::newRow("terminar") << "4321" << "*374*>4321>" << 1 << "";
        QTest::newRow("apagar") << "4321" << "*586*>4321>" << 0 << "apagar-aula --ya";
        QTest::newRow("PASS2 vacío no abre nada") << "" << "*586*>>" << 0 << "";
        QTest::newRow("otro código") << "4321" << "*586*>4322>" << 0 << "";
    }
    void administrador()
    {
        QFETCH(QString, pass2);
        QFETCH(QString, teclas);
        QVERIFY(ajustes::PASS2.guardar(pass2));
        QVERIFY(ajustes::Comando_Apagado.guardar(QStringLiteral("apagar-aula --ya")));
        aula_prueba::Aula a;
        Teclado_RED t(a.estado, a.aula, a.ventana->red(), a.avisos);
        int finales = 0;
        QString lanzado;
        t.terminar = [&] { ++finales; };
        t.lanzador = [&](const QString& p, const QStringList& args) { lanzado = (QStringList{p} + args).join(u' '); };
        t.show();
        teclear(t, teclas, Via::Teclado);
        QTEST(finales, "finales");
        QTEST(lanzado, "lanzado");
        QCOMPARE(int(a.aula.Numero_Alumno), 0);
    }

    void nombresAccesibles_data()
    {
        QTest::addColumn<QString>("objeto");
        QTest::addColumn<QString>("nombre");
        for (int d = 0; d <= 9; ++d) QTest::newRow(qPrintable(QString::number(d))) << QStringLiteral("Numero_%1").arg(d) << QString::number(d);
        QTest::newRow("del") << "del" << "Borrar";
        QTest::newRow("intro") << "intro" << "Aceptar";
    }
    void nombresAccesibles()
    {
        QFETCH(QString, objeto);
        aula_prueba::Aula a;
        Teclado_RED t(a.estado, a.aula, a.ventana->red(), a.avisos);
        t.show();
        auto* w = t.findChild<Imagen_Pulsable*>(objeto);
        QVERIFY(w);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        QVERIFY(i);
        QTEST(i->text(QAccessible::Name), "nombre");
        QCOMPARE(i->role(), QAccessible::Button);
        QVERIFY(w->isVisible());
        // The displays say what they hold: the number as typed, the code by its length.
        teclear(t, QStringLiteral("7>12"), Via::Teclado);
        QCOMPARE(t.findChild<QWidget*>(QStringLiteral("Pantalla_Numero"))->accessibleDescription(), QStringLiteral("7"));
        QCOMPARE(t.findChild<QWidget*>(QStringLiteral("Pantalla_Codigo"))->accessibleDescription(), QStringLiteral("2 cifras"));
    }

    void captura()
    {
        aula_prueba::Aula a;
        Teclado_RED t(a.estado, a.aula, a.ventana->red(), a.avisos);
        t.show();
        teclear(t, QStringLiteral("27>31bb"), Via::Teclado);
        QTest::keyPress(&t, Qt::Key_4);
        guardarCaptura(t.grab().toImage(), QStringLiteral("aula_teclado"));
    }
};

QTEST_MAIN(tst_TecladoREDVentana)
#include "tst_TecladoREDVentana.moc"
