// The numeric inputs' rules without a box: parsing and clamping on commit, what the
// box shows, the pause (from the first keystroke for whole numbers, the last for
// decimals), Time, the arrows and the events.
#include "editor/logica/Logica_Entrada.h"

#include <QtTest>

using Clase = Logica_Entrada::Clase;
// Needed for the enum to be a column of the data tables below.
Q_DECLARE_METATYPE(Logica_Entrada::Clase)

namespace {
// Fixed so that the decimal comma does not depend on the machine's own settings.
const QLocale kEspana(QLocale::Spanish, QLocale::Spain);

// A logic with its events counted and what it was last told to show.
struct Banco
{
    // The callbacks set in the constructor hold a pointer to this object, so it must stay where it
    // was built; a copy would go on counting in the first one.
    Logica_Entrada l;
    int cambiando = 0, cambio = 0;
    QString mostrado;

    // The range is set before the callbacks are connected, so nothing done while preparing can be
    // counted as an event.
    explicit Banco(Clase c, double min = 0, double max = 10, const QLocale& local = kEspana)
        : l(c, local)
    {
        l.ponerMin(min);
        l.ponerMax(max);
        l.alCambiando = [this] { ++cambiando; };
        l.alCambio = [this] { ++cambio; };
        l.alMostrar = [this](const QString& t) { mostrado = t; };
    }
    // Typing needs both steps in this order: without entrar the change of text counts as put there
    // by the program and starts no pause.
    void teclear(const QString& t)
    {
        l.entrar();
        l.editar(t);
    }
};
} // namespace

// Time moves only through avanzar, in milliseconds, so pauses of seconds are tested at once and to
// the exact millisecond.
class tst_Logica_Entrada : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Whole numbers read the leading part of the text that makes a number; decimals accept both
    // comma and point. After that the value is clamped to the range.
    void tecleado_data()
    {
        QTest::addColumn<Clase>("clase");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("mostrado"); // after the pause
        QTest::newRow("entero sobre Max") << Clase::Entera << 0.0 << 5.0 << "9" << 5.0 << "5";
        QTest::newRow("entero con letras") << Clase::Entera << 0.0 << 100.0 << "12abc" << 12.0 << "12";
        QTest::newRow("entero vacío da Min") << Clase::Entera << 3.0 << 10.0 << "" << 3.0 << "3";
        // A half goes to the even neighbour: 2.5 gives 2, and 3.5 in the next row gives 4. The box
        // still shows the number as typed, so text and stored value may differ here.
        QTest::newRow("entero 2.5 a par") << Clase::Entera << 0.0 << 10.0 << "2.5" << 2.0 << "2.5";
        QTest::newRow("entero 3.5 a par") << Clase::Entera << 0.0 << 10.0 << "3.5" << 4.0 << "3.5";
        // For whole numbers only the point is a decimal sign, so reading stops at the comma and 3
        // is left instead of 3.7 rounded to 4.
        QTest::newRow("entero coma no es decimal") << Clase::Entera << 0.0 << 10.0 << "3,7" << 3.0 << "3";
        QTest::newRow("entero bajo Min") << Clase::Entera << 0.0 << 59.0 << "-4" << 0.0 << "0";
        QTest::newRow("decimal con coma") << Clase::Decimal << -100.0 << 100.0 << "-0,25" << -0.25 << "-0,25";
        QTest::newRow("decimal con punto") << Clase::Decimal << -100.0 << 100.0 << " 1.5 " << 1.5 << "1,50";
        QTest::newRow("decimal sobre Max") << Clase::Decimal << -100.0 << 100.0 << "100.5" << 100.0 << "100,00";
        // Blank text means Min, even with spaces. Text without a number, as in the next row, means
        // 0 and not Min.
        QTest::newRow("decimal vacío da Min") << Clase::Decimal << 1.0 << 10.0 << "  " << 1.0 << "1,00";
        QTest::newRow("decimal sin número") << Clase::Decimal << -100.0 << 100.0 << "abc" << 0.0 << "0,00";
    }
    // Runs each row through the three ways a typed text becomes a value: the pause, a read and
    // leaving the box. They must agree on the value and differ only in events and in what is
    // shown.
    void tecleado()
    {
        QFETCH(Clase, clase);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(QString, tecleado);
        QFETCH(double, valor);
        QFETCH(QString, mostrado);

        // Committed by the pause: shown, stored, one Cambio.
        Banco b(clase, min, max);
        b.teclear(tecleado);
        QCOMPARE(b.cambiando, 1);
        QVERIFY(b.l.pausaEnMarcha());
        // One millisecond short of the default two seconds: still nothing committed.
        b.l.avanzar(1999);
        QCOMPARE(b.cambio, 0);
        b.l.avanzar(1);
        QCOMPARE(b.cambio, 1);
        QVERIFY(!b.l.pausaEnMarcha());
        QCOMPARE(b.l.valorGuardado(), valor);
        QCOMPARE(b.l.texto(), mostrado);
        QCOMPARE(b.mostrado, mostrado);
        QCOMPARE(b.l.Value(), valor);

        // Read at once, before the pause: the same value, no event, the pause over.
        Banco leido(clase, min, max);
        // Reading Value takes in the pending text and cancels the pause. If the pause kept
        // running, the 5000 ms below would raise a late Cambio for a value already read.
        leido.teclear(tecleado);
        QCOMPARE(leido.l.Value(), valor);
        QVERIFY(!leido.l.pausaEnMarcha());
        leido.l.avanzar(5000);
        QCOMPARE(leido.cambio, 0);
        QCOMPARE(leido.l.texto(), tecleado); // reading shows nothing new

        // Committed by leaving the box: the same again.
        Banco salido(clase, min, max);
        salido.teclear(tecleado);
        salido.l.salir();
        QCOMPARE(salido.cambio, 1);
        // Leaving must also end the typing state, or the next change made by the program would be
        // taken for a keystroke.
        QVERIFY(!salido.l.escribiendo() && !salido.l.pausaEnMarcha());
        QCOMPARE(salido.l.valorGuardado(), valor);
        QCOMPARE(salido.l.texto(), mostrado);
    }

    // Decimals are shown with two places and the separator of the locale given, here the point of
    // the C locale.
    void separador_del_sistema()
    {
        Banco b(Clase::Decimal, -100, 100, QLocale::c());
        b.l.ponerValue(-0.25);
        QCOMPARE(b.l.texto(), QStringLiteral("-0.25"));
        // Max is still 100, so this write is clamped. Only after raising Max can the lack of a
        // thousands separator be seen.
        b.l.ponerValue(1234.5); // no grouping
        QCOMPARE(b.l.texto(), QStringLiteral("100.00"));
        b.l.ponerMax(100000);
        b.l.ponerValue(1234.5);
        QCOMPARE(b.l.texto(), QStringLiteral("1234.50"));
        // Rounded to two places this would read "-0.00"; the sign has to go.
        b.l.ponerValue(-0.001); // never a negative zero
        QCOMPARE(b.l.texto(), QStringLiteral("0.00"));
        // Before anything is written the value is already 5, shown in the format of each class.
        QCOMPARE(Banco(Clase::Decimal).l.texto(), QStringLiteral("5,00"));
        QCOMPARE(Banco(Clase::Entera).l.texto(), QStringLiteral("5"));
    }

    // With keystrokes at 0 and 1500 ms, a whole number commits at 2000, while a decimal starts
    // again at the second key and commits at 1500 + 2000 = 3500.
    void pausa_data()
    {
        QTest::addColumn<Clase>("clase");
        QTest::addColumn<int>("confirmaEn"); // ms after the first of two keystrokes 1.5 s apart
        QTest::newRow("entero: desde la primera tecla") << Clase::Entera << 2000;
        QTest::newRow("decimal: desde la última tecla") << Clase::Decimal << 3500;
    }
    // Both keystrokes raise Cambiando, but only one Cambio may follow.
    void pausa()
    {
        QFETCH(Clase, clase);
        QFETCH(int, confirmaEn);
        Banco b(clase);
        b.teclear(QStringLiteral("1"));
        b.l.avanzar(1500);
        b.l.editar(QStringLiteral("12"));
        QCOMPARE(b.cambiando, 2);
        // Moves to the last millisecond before the expected commit: 499 more for whole numbers,
        // 1999 for decimals.
        b.l.avanzar(confirmaEn - 1500 - 1);
        QCOMPARE(b.cambio, 0);
        b.l.avanzar(1);
        QCOMPARE(b.cambio, 1);
        // The text "12" passes the Max of 10 and is clamped on commit.
        QCOMPARE(b.l.valorGuardado(), 10.0);
    }

    void texto_puesto_sin_escribir()
    {
        // Text that changes while the box does not have the focus is no typing.
        Banco b(Clase::Entera);
        b.l.editar(QStringLiteral("7"));
        QCOMPARE(b.cambiando, 0);
        QVERIFY(!b.l.pausaEnMarcha());
        QCOMPARE(b.l.Value(), 7.0); // but it is what the box holds
    }

    // Time is in seconds, from 0 to 10. A negative one becomes 1 and not 0, because 0 has its own
    // meaning: no commit by pause.
    void time_data()
    {
        QTest::addColumn<Clase>("clase");
        QTest::addColumn<int>("escrito");
        QTest::addColumn<int>("time");
        QTest::newRow("negativo") << Clase::Entera << -3 << 1;
        QTest::newRow("sobre 10") << Clase::Entera << 11 << 10;
        QTest::newRow("dentro") << Clase::Entera << 7 << 7;
        QTest::newRow("cero") << Clase::Entera << 0 << 0;
        QTest::newRow("decimal negativo") << Clase::Decimal << -1 << 1;
        QTest::newRow("decimal cero") << Clase::Decimal << 0 << 0;
    }
    // Checks the value kept and then its effect, by waiting that many seconds after a keystroke.
    void time()
    {
        QFETCH(Clase, clase);
        QFETCH(int, escrito);
        QFETCH(int, time);
        Banco b(clase);
        QCOMPARE(b.l.Time(), Logica_Entrada::kTimeDefecto);
        b.l.ponerTime(escrito);
        QCOMPARE(b.l.Time(), time);
        b.teclear(QStringLiteral("8"));
        QCOMPARE(b.cambiando, 1);
        b.l.avanzar(time * 1000 - 1);
        QCOMPARE(b.cambio, 0);
        b.l.avanzar(1);
        if (time > 0) {
            QCOMPARE(b.cambio, 1);
        } else {
            // No commit by pause: it waits for leaving the box.
            QVERIFY(!b.l.pausaEnMarcha());
            b.l.avanzar(60000);
            QCOMPARE(b.cambio, 0);
            b.l.salir();
            QCOMPARE(b.cambio, 1);
        }
        // Whichever way it was committed, the typed number is what remains.
        QCOMPARE(b.l.valorGuardado(), 8.0);
    }

    // Setting Time to 0 also stops a pause that is already running, so the typed text stays
    // uncommitted.
    void time_cero_para_una_pausa_en_marcha()
    {
        Banco b(Clase::Entera);
        b.teclear(QStringLiteral("8"));
        b.l.ponerTime(0);
        QVERIFY(!b.l.pausaEnMarcha());
        b.l.avanzar(10000);
        QCOMPARE(b.cambio, 0);
    }

    // An arrow adds or takes away 1, whole or decimal, and the result is clamped: 9.5 + 1 = 10.5
    // stops at 10.
    void flechas_data()
    {
        QTest::addColumn<Clase>("clase");
        QTest::addColumn<double>("inicial");
        QTest::addColumn<QString>("tecleado"); // typed just before, not yet committed
        QTest::addColumn<bool>("arriba");
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("arriba") << Clase::Entera << 3.0 << "" << true << 4.0 << "4";
        QTest::newRow("arriba en Max") << Clase::Entera << 10.0 << "" << true << 10.0 << "10";
        QTest::newRow("abajo en Min") << Clase::Entera << 0.0 << "" << false << 0.0 << "0";
        // The step starts from the typed 7, not from the stored 3; otherwise the arrow would throw
        // away what the user just wrote.
        QTest::newRow("sobre lo tecleado") << Clase::Entera << 3.0 << "7" << true << 8.0 << "8";
        QTest::newRow("decimal hasta Max") << Clase::Decimal << 9.5 << "" << true << 10.0 << "10,00";
        QTest::newRow("decimal abajo") << Clase::Decimal << 2.25 << "" << false << 1.25 << "1,25";
    }
    void flechas()
    {
        QFETCH(Clase, clase);
        QFETCH(double, inicial);
        QFETCH(QString, tecleado);
        QFETCH(bool, arriba);
        QFETCH(double, valor);
        QFETCH(QString, mostrado);
        Banco b(clase);
        b.l.ponerValue(inicial);
        // An empty column means that nothing is typed. Typing an empty text would be another case,
        // since it counts as Min.
        if (!tecleado.isEmpty()) b.teclear(tecleado);
        arriba ? b.l.subir() : b.l.bajar();
        // Each arrow raises one Cambio, even at a limit where the value does not move. The count
        // also shows that ponerValue raised none.
        QCOMPARE(b.cambio, 1);
        QCOMPARE(b.l.valorGuardado(), valor);
        QCOMPARE(b.l.texto(), mostrado);
        QCOMPARE(b.mostrado, mostrado);
        // The arrow committed: the pause has nothing left to do.
        b.l.avanzar(5000);
        QCOMPARE(b.cambio, 1);
    }

    // Writing from code clamps, rounds and shows the value, but raises no events, so a form can
    // fill its boxes without reacting to itself.
    void escribir_value_y_rango()
    {
        Banco b(Clase::Entera, 0, 5);
        b.l.ponerValue(12);
        QCOMPARE(b.l.valorGuardado(), 5.0);
        QCOMPARE(b.mostrado, QStringLiteral("5"));
        // Unlike typed text, a written value is shown already rounded: "2" and not "2.5".
        b.l.ponerValue(2.5); // whole numbers hold whole values
        QCOMPARE(b.l.texto(), QStringLiteral("2"));
        // NaN compares false with both limits, so a plain clamp would let it through; it has to
        // become 0.
        b.l.ponerValue(std::numeric_limits<double>::quiet_NaN());
        QCOMPARE(b.l.valorGuardado(), 0.0);
        QCOMPARE(b.cambiando + b.cambio, 0);
        // A new range leaves the value alone until it is written or read.
        b.l.ponerValue(4);
        b.l.ponerMax(3);
        QCOMPARE(b.l.valorGuardado(), 4.0);
        // The stored 4 stays as it was until Value is read, and that read applies the new Max of
        // 3.
        QCOMPARE(b.l.Value(), 3.0);
    }
};

// No widgets take part, so no GUI application is started.
QTEST_GUILESS_MAIN(tst_Logica_Entrada)
#include "tst_Logica_Entrada.moc"
