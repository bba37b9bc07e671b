// The numeric input widgets over their logic: focus, typing, the timer that feeds the
// pause, the arrows and the Up/Down keys, help, names and roles for assistive
// technology.
#include "editor/Entrada_DEC.h"
#include "editor/Entrada_INT.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// Lets the widget's timer fire once, as the event loop would.
void tic(const Entrada_Numerica& e)
{
    QVERIFY(e.reloj().isActive());
    QVERIFY(QMetaObject::invokeMethod(const_cast<QTimer*>(&e.reloj()), "timeout"));
}
} // namespace

class tst_Entrada : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void teclear_esperar_flechas_y_salir()
    {
        QWidget ventana;
        auto* caja = new QVBoxLayout(&ventana);
        auto* e = new Entrada_INT(&ventana);
        auto* otro = new QLineEdit(&ventana);
        caja->addWidget(e);
        caja->addWidget(otro);
        e->ponerMin(0);
        e->ponerMax(5);
        e->ponerValue(1);
        ventana.show();
        ventana.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ventana));
        QSignalSpy cambiando(e, &Entrada_Numerica::Cambiando), cambio(e, &Entrada_Numerica::Cambio);

        // Typing starts the timer; it commits after the pause.
        e->caja()->setFocus();
        e->caja()->selectAll();
        QTest::keyClicks(e->caja(), QStringLiteral("9"));
        QCOMPARE(cambiando.size(), 1);
        QCOMPARE(e->reloj().interval(), Entrada_Numerica::kPasoMs);
        for (int t = 0; t < 2000 / Entrada_Numerica::kPasoMs; ++t) tic(*e);
        QVERIFY(!e->reloj().isActive());
        QCOMPARE(cambio.size(), 1);
        QCOMPARE(e->caja()->text(), QStringLiteral("5"));

        // The arrows keep the focus in the box, commit and show.
        e->aumentar()->click();
        QCOMPARE(cambio.size(), 2);
        QCOMPARE(e->Value(), 5);
        e->disminuir()->click();
        QCOMPARE(e->caja()->text(), QStringLiteral("4"));
        QTest::keyClick(e->caja(), Qt::Key_Down);
        QCOMPARE(e->caja()->text(), QStringLiteral("3"));
        QCOMPARE(cambio.size(), 4);
        QVERIFY(e->caja()->hasFocus());
        QCOMPARE(cambiando.size(), 1); // text set by the control is no typing

        // Reading Value commits what was just typed and stops the timer.
        QTest::keyClick(e->caja(), Qt::Key_Backspace);
        QTest::keyClicks(e->caja(), QStringLiteral("2"));
        QVERIFY(e->reloj().isActive());
        QCOMPARE(e->Value(), 2);
        QVERIFY(!e->reloj().isActive());

        // Leaving commits.
        QTest::keyClick(e->caja(), Qt::Key_Backspace);
        QTest::keyClicks(e->caja(), QStringLiteral("4.5"));
        otro->setFocus();
        QCOMPARE(cambio.size(), 5);
        QCOMPARE(e->caja()->text(), QStringLiteral("4.5"));
        QCOMPARE(e->Value(), 4);
        QVERIFY(!e->reloj().isActive());
    }

    // A value written through the accessibility tree (as voice control or a screen
    // reader writes it) is the author's too: committed and told at once when the focus
    // is elsewhere, waited for like typing when the author is in the box.
    void valor_escrito_por_la_accesibilidad()
    {
        QWidget ventana;
        auto* caja = new QVBoxLayout(&ventana);
        auto* e = new Entrada_DEC(&ventana);
        auto* otro = new QLineEdit(&ventana);
        caja->addWidget(e);
        caja->addWidget(otro);
        e->ponerMin(-100);
        e->ponerMax(100);
        e->ponerValue(1);
        ventana.show();
        ventana.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ventana));
        otro->setFocus();
        QSignalSpy cambio(e, &Entrada_Numerica::Cambio);
        QAccessibleEditableTextInterface* texto = QAccessible::queryAccessibleInterface(e->caja())->editableTextInterface();
        QVERIFY(texto);
        const QString coma = QLocale().decimalPoint();
        texto->replaceText(0, e->caja()->text().size(), QStringLiteral("7") + coma + QStringLiteral("5"));
        QCOMPARE(cambio.size(), 1);
        QCOMPARE(e->logica().valorGuardado(), 7.5);
        QVERIFY(!e->reloj().isActive());
        // Beyond the range it is pulled back, as typed.
        QAccessible::queryAccessibleInterface(e->caja())->setText(QAccessible::Value, QStringLiteral("250"));
        QCOMPARE(cambio.size(), 2);
        QCOMPARE(e->logica().valorGuardado(), 100.0);
        QCOMPARE(e->caja()->text(), QStringLiteral("100") + coma + QStringLiteral("00"));

        e->caja()->setFocus();
        QAccessible::queryAccessibleInterface(e->caja())->setText(QAccessible::Value, QStringLiteral("3"));
        QVERIFY(e->reloj().isActive());
        QCOMPARE(cambio.size(), 2);
        QCOMPARE(e->Value(), 3.0);
    }

    void partes_ayuda_y_accesibilidad()
    {
        Entrada_DEC e;
        e.ponerMin(-100);
        e.ponerMax(100);
        e.ponerNombre(QStringLiteral("Acierto"));
        e.ponerAyuda(QStringLiteral("Puntuación en caso de ser CORRECTA [-100.00/100.00]"));
        e.ponerValue(-0.25);
        QCOMPARE(e.caja()->maxLength(), 10);
        QCOMPARE(Entrada_INT().caja()->maxLength(), 6);
        QVERIFY(e.caja()->font().bold());
        QVERIFY(e.caja()->alignment() & Qt::AlignRight);
        QCOMPARE(e.caja()->text(), QStringLiteral("-0") + QLocale().decimalPoint() + QStringLiteral("25"));
        for (QWidget* w : {static_cast<QWidget*>(e.caja()), static_cast<QWidget*>(e.aumentar()), static_cast<QWidget*>(e.disminuir())})
            QCOMPARE(w->toolTip(), e.Ayuda());
        QCOMPARE(e.caja()->accessibleName(), QStringLiteral("Acierto"));

        e.show();
        e.resize(200, 40);
        QCOMPARE(e.height(), e.caja()->height());
        QCOMPARE(e.aumentar()->geometry().right(), e.width() - 1);
        QVERIFY(e.aumentar()->y() < e.disminuir()->y());

        const std::pair<QToolButton*, const char*> flechas[] = {{e.aumentar(), "Aumentar"}, {e.disminuir(), "Disminuir"}};
        for (const auto& [boton, nombre] : flechas) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(boton);
            QVERIFY(a);
            QCOMPARE(a->role(), QAccessible::PushButton);
            QCOMPARE(a->text(QAccessible::Name), QString::fromLatin1(nombre));
            QVERIFY(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }
        e.aumentar()->click();
        QCOMPARE(e.Value(), 0.75);

        e.setProperty("Enabled", false);
        QVERIFY(!e.caja()->isEnabled() && !e.aumentar()->isEnabled() && !e.disminuir()->isEnabled());
    }
};

QTEST_MAIN(tst_Entrada)
#include "tst_Entrada.moc"
