// The countdown bar: slots and their clamping, the tickers driven by tick(), the events
// raised inside the tick, overtime, and the lines' lengths and colours; then the widget:
// docking, its timers, and what it draws.

#include "tests/player/Capturas.h"
#include "player/controles/cRONOMETRO.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <limits>

using Reloj = Estado_Cronometro::Reloj;

namespace {

// At 15 twips to the pixel, 800 x 15 = 12000; the widget tests rely on the same ratio.
constexpr double kAncho = 12000; // an 800-pixel bar, in twips
constexpr QRgb kGris = Estado_Cronometro::kColorInicial;

// Each call stands for one second on every running ticker, with no event loop and no real waiting.
void ticks(Estado_Cronometro& c, int n)
{
    for (int i = 0; i < n; ++i) c.tick();
}

} // namespace

// Slot 0 holds the total count and slots 1 to 100 the questions. The total line follows slot 0 and
// the partial line follows the current slot, which is why many tests load both kinds.
class tst_Cronometro : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void creado_sinRelojesNiColor();
    void slots_seRecortan_data();
    void slots_seRecortan();
    void timerMax_seRecorta_data();
    void timerMax_seRecorta();
    void redibujo_sinCargaDejaLaLinea_data();
    void redibujo_sinCargaDejaLaLinea();
    void colores_data();
    void colores();
    void ring_enElTercerTick();
    void ring_elAnfitrionActuaAntesDelUltimoRedibujo();
    void ringTotal_yExceso();
    void exceso_pausaYReanuda();
    void exceso_loTerminanTimerMaxYRedimensionar();
    void cambioDeSlot_conservaElAnterior();
    void timerStop_fijaElSlotActual();
    void soloTotal_ambasLineasMuestranLaCuenta();
    void valoresExtremos_noDesbordan();
    void tick_reiniciadoDuranteElTickEspera();

    void widget_acopladoArriba();
    void widget_relojesSiguenAlEstado();
    void widget_dibujaLasLineas();
};

void tst_Cronometro::creado_sinRelojesNiColor()
{
    Estado_Cronometro c;
    // The width comes first because line ends are measured in twips; with nothing loaded both
    // lines simply span it.
    c.Redimensionar(kAncho);
    for (Reloj r : {Reloj::Total, Reloj::Parcial, Reloj::Exceso}) QVERIFY(!c.enMarcha(r));
    QCOMPARE(c.Slot_Actual(), 0);
    QCOMPARE(c.Pasados(), 0);
    QCOMPARE(c.Linea_Total().fin, float(kAncho));
    QCOMPARE(c.Linea_Parcial().fin, float(kAncho));
    QCOMPARE(c.Linea_Total().color, kGris);
    QCOMPARE(c.Linea_Parcial().color, kGris);
    QVERIFY(c.Linea_Total().visible && c.Linea_Parcial().visible);
}

// Slot numbers are held to 0..100 rather than rejected, so the extremes of int must land on the
// two ends as well.
void tst_Cronometro::slots_seRecortan_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<int>("slot");
    QTest::newRow("-5 es el total") << -5 << 0;
    QTest::newRow("el menor entero") << std::numeric_limits<int>::min() << 0;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("100") << 100 << 100;
    QTest::newRow("101") << 101 << 100;
    QTest::newRow("250 es el 100") << 250 << 100;
    QTest::newRow("el mayor entero") << std::numeric_limits<int>::max() << 100;
}

void tst_Cronometro::slots_seRecortan()
{
    QFETCH(int, numero);
    QFETCH(int, slot);
    Estado_Cronometro c;
    // The raw number goes in and the clamped slot is read back, then the raw number again, so
    // loading and reading must clamp alike. With 250, both reach slot 100.
    c.PuT_Timer(numero, 42);
    QCOMPARE(c.Get_Timer(slot), 42);
    QCOMPARE(c.Inicial(slot), 42);
    QCOMPARE(c.Get_Timer(numero), 42);

    c.Timer_Start(numero);
    // Slot 0 runs the total ticker and any other slot the partial one, decided after clamping: -5
    // starts the total.
    QCOMPARE(c.enMarcha(Reloj::Total), slot == 0);
    QCOMPARE(c.enMarcha(Reloj::Parcial), slot != 0);
    QCOMPARE(c.Slot_Actual(), slot);
    c.Timer_STOP(numero);
    QVERIFY(!c.enMarcha(Reloj::Total) && !c.enMarcha(Reloj::Parcial));
    // With both tickers stopped a tick must cost nothing, so the 42 seconds loaded are still
    // there.
    c.tick();
    QCOMPARE(c.Get_Timer(slot), 42);
}

void tst_Cronometro::timerMax_seRecorta_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<int>("cuantos");
    QTest::newRow("0 es 1") << 0 << 1;
    QTest::newRow("negativo es 1") << -3 << 1;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("37") << 37 << 37;
    QTest::newRow("100") << 100 << 100;
    QTest::newRow("500 es 100") << 500 << 100;
}

// Unlike slot numbers, the number of slots has a floor of 1: 0 and -3 both give 1, while 500 gives
// 100.
void tst_Cronometro::timerMax_seRecorta()
{
    QFETCH(int, numero);
    QFETCH(int, cuantos);
    Estado_Cronometro c;
    c.Timer_Max(numero);
    QCOMPARE(c.Numero_Slots(), cuantos);
}

void tst_Cronometro::redibujo_sinCargaDejaLaLinea_data()
{
    QTest::addColumn<bool>("cargado");
    QTest::newRow("nunca cargado") << false;
    QTest::newRow("cargado con 0 segundos") << true;
}

void tst_Cronometro::redibujo_sinCargaDejaLaLinea()
{
    QFETCH(bool, cargado);
    Estado_Cronometro c;
    c.Redimensionar(kAncho);
    // A slot loaded with 0 has no fraction to show, since remaining over initial would divide by
    // zero; it must behave like one never loaded.
    if (cargado) {
        c.PuT_Timer(0, 0);
        c.PuT_Timer(7, 0);
    }
    c.Refresca();
    // Starting a question slot redraws, so this covers a second path to the line besides Refresca.
    c.Timer_Start(7);
    QCOMPARE(c.Linea_Total().fin, float(kAncho));
    QCOMPARE(c.Linea_Total().color, kGris);
    QCOMPARE(c.Linea_Parcial().fin, float(kAncho));
    QCOMPARE(c.Linea_Parcial().color, kGris);

    // Once drawn, a slot that cannot be drawn leaves the line as the last slot left it.
    c.PuT_Timer(3, 4);
    c.Timer_Start(3);
    c.tick();
    // One tick takes slot 3 from 4 to 3 seconds, so the line ends at 12000 x 3 / 4 = 9000.
    QCOMPARE(c.Linea_Parcial().fin, float(kAncho * 3 / 4));
    const QRgb antes = c.Linea_Parcial().color;
    c.Timer_Start(7);
    QCOMPARE(c.Linea_Parcial().fin, float(kAncho * 3 / 4));
    QCOMPARE(c.Linea_Parcial().color, antes);
}

// The line ends at width x remaining / initial. The colour level is 255 x remaining / initial,
// rounded half to even: green takes the level, red takes 255 less the level, and blue follows red
// on the total line but green on the partial one.
void tst_Cronometro::colores_data()
{
    QTest::addColumn<double>("ancho");
    QTest::addColumn<int>("inicial");
    QTest::addColumn<int>("restante");
    QTest::addColumn<float>("fin");
    QTest::addColumn<QRgb>("total");
    QTest::addColumn<QRgb>("parcial");
    // Full: green above, cyan below; empty: magenta above, red below.
    QTest::newRow("lleno") << kAncho << 10 << 10 << float(kAncho) << qRgb(0, 255, 0) << qRgb(0, 255, 255);
    QTest::newRow("vacio") << kAncho << 10 << 0 << 0.0f << qRgb(255, 0, 255) << qRgb(255, 0, 0);
    // 127.5 rounds to 128, the even neighbour.
    QTest::newRow("mitad") << kAncho << 10 << 5 << float(kAncho / 2) << qRgb(127, 128, 127) << qRgb(127, 128, 128);
    // 1 x 255 / 510 = 0.5 rounds down to the even 0.
    QTest::newRow("medio tono baja a par") << 510.0 << 510 << 1 << 1.0f << qRgb(255, 0, 255) << qRgb(255, 0, 0);
    // 1.5 rounds up to the even 2.
    QTest::newRow("tono y medio sube a par") << 510.0 << 170 << 1 << 3.0f << qRgb(253, 2, 253) << qRgb(253, 2, 2);
    // The width itself is taken to the nearest twip, halves to even: 1500.5 is 1500.
    QTest::newRow("ancho redondeado a par") << 1500.5 << 3 << 1 << 500.0f << qRgb(170, 85, 170) << qRgb(170, 85, 85);
    // 1501.5 goes up to the even 1502, whose half is 751; cutting the fraction off would give
    // 750.5 instead.
    QTest::newRow("ancho redondeado hacia arriba") << 1501.5 << 2 << 1 << 751.0f << qRgb(127, 128, 127)
                                                  << qRgb(127, 128, 128);
}

void tst_Cronometro::colores()
{
    QFETCH(double, ancho);
    QFETCH(int, inicial);
    QFETCH(int, restante);
    QFETCH(float, fin);
    QFETCH(QRgb, total);
    QFETCH(QRgb, parcial);
    Estado_Cronometro c;
    c.Redimensionar(ancho);
    c.PuT_Timer(0, inicial);
    c.PuT_Timer(1, inicial);
    c.Timer_Start(0);
    c.Timer_Start(1);
    // The remaining time is reached by counting down, not by loading it, because the initial value
    // must stay as the divisor. The row with 510 and 1 takes 509 ticks.
    ticks(c, inicial - restante);
    c.Timer_STOP(0);
    // Stopping a slot makes it the current one, so slot 1 goes last to keep the partial line on
    // the question. In the empty row the stop of slot 0 also ends the overtime that began.
    c.Timer_STOP(1);
    c.Refresca();
    QCOMPARE(c.Get_Timer(0), restante);
    QCOMPARE(c.Linea_Total().fin, fin);
    QCOMPARE(c.Linea_Parcial().fin, fin);
    QCOMPARE(c.Linea_Total().color, total);
    QCOMPARE(c.Linea_Parcial().color, parcial);
}

void tst_Cronometro::ring_enElTercerTick()
{
    Estado_Cronometro c;
    c.Redimensionar(kAncho);
    c.PuT_Timer(5, 3);
    QSignalSpy ring(&c, &Estado_Cronometro::Ring);
    QSignalSpy total(&c, &Estado_Cronometro::RingTOTAL);
    c.Timer_Start(5);
    QCOMPARE(c.Linea_Parcial().color, qRgb(0, 255, 255)); // starting a question slot redraws
    // From 3 seconds two ticks leave 1; the bell belongs to the tick that reaches 0, not to the
    // one after it.
    ticks(c, 2);
    QCOMPARE(ring.count(), 0);
    QCOMPARE(c.Get_Timer(5), 1);
    c.tick();
    QCOMPARE(ring.count(), 1);
    QCOMPARE(ring.at(0).at(0).toInt(), 5);
    QVERIFY(!c.enMarcha(Reloj::Parcial));
    // A spent slot has stopped its own ticker, so further ticks neither ring again nor push the
    // count below 0.
    ticks(c, 5);
    QCOMPARE(ring.count(), 1);
    QCOMPARE(c.Get_Timer(5), 0);
    QCOMPARE(c.Linea_Parcial().fin, 0.0f);
    QCOMPARE(c.Linea_Parcial().color, qRgb(255, 0, 0));
    QCOMPARE(total.count(), 0);
}

// Ring is raised after the line shows empty and before the tick's final redraw, so a
// host moving on to the next question from its handler finds that question drawn.
void tst_Cronometro::ring_elAnfitrionActuaAntesDelUltimoRedibujo()
{
    Estado_Cronometro c;
    c.Redimensionar(kAncho);
    c.PuT_Timer(0, 100);
    c.PuT_Timer(1, 1);
    c.PuT_Timer(2, 10);
    c.Timer_Start(0);
    c.Timer_Start(1);
    // An end of -1 is impossible for a drawn line, so it tells a handler that never ran from one
    // that saw an empty line.
    float finEnRing = -1;
    QRgb colorEnRing = 0;
    // Plays the host moving on: it stops both tickers, then restarts the total and the next
    // question, all while the tick is still in progress.
    connect(&c, &Estado_Cronometro::Ring, &c, [&](int q) {
        finEnRing = c.Linea_Parcial().fin;
        colorEnRing = c.Linea_Parcial().color;
        c.Timer_STOP(0);
        c.Timer_STOP(q);
        c.Timer_Start(0);
        c.Timer_Start(q + 1);
    });
    c.tick();
    QCOMPARE(finEnRing, 0.0f);
    QCOMPARE(colorEnRing, qRgb(255, 0, 0));
    QCOMPARE(c.Slot_Actual(), 2);
    // Slot 2 is drawn full, 10 of 10, only because a redraw follows the handler's changes.
    QCOMPARE(c.Linea_Parcial().fin, float(kAncho));
    QCOMPARE(c.Linea_Parcial().color, qRgb(0, 255, 255));
    // The total had already lost its second when Ring was raised; had its turn come later, the
    // restart would have made it wait and left 100.
    QCOMPARE(c.Get_Timer(0), 99);
    QCOMPARE(c.Get_Timer(2), 10); // the new slot does not lose a second in the tick that started it
    c.tick();
    QCOMPARE(c.Get_Timer(2), 9);
    QCOMPARE(c.Get_Timer(0), 98);
}

void tst_Cronometro::ringTotal_yExceso()
{
    Estado_Cronometro c;
    c.Redimensionar(kAncho);
    c.PuT_Timer(0, 2);
    QSignalSpy total(&c, &Estado_Cronometro::RingTOTAL);
    int excesoEnRing = -1;
    // Samples the overtime inside the handler, because the count must already read 1 when the
    // signal goes out.
    connect(&c, &Estado_Cronometro::RingTOTAL, &c, [&] { excesoEnRing = c.Pasados(); });
    c.Timer_Start(0);
    c.tick();
    QCOMPARE(total.count(), 0);
    QCOMPARE(c.Pasados(), 0);
    c.tick();
    QCOMPARE(total.count(), 1);
    QCOMPARE(excesoEnRing, 1);
    QCOMPARE(c.Pasados(), 1);
    QVERIFY(!c.enMarcha(Reloj::Total));
    QVERIFY(c.enMarcha(Reloj::Exceso));
    QCOMPARE(c.Linea_Total().fin, 0.0f);
    QCOMPARE(c.Linea_Total().color, qRgb(255, 0, 255));
    // Overtime has its own counter: it goes from 1 to 6 while slot 0 stays at 0 and the signal is
    // not repeated.
    ticks(c, 5);
    QCOMPARE(c.Pasados(), 6);
    QCOMPARE(c.Get_Timer(0), 0);
    QCOMPARE(total.count(), 1);

    // A host that stops the bar from its handler stops the overtime too.
    Estado_Cronometro d;
    d.PuT_Timer(0, 1);
    connect(&d, &Estado_Cronometro::RingTOTAL, &d, [&] { d.Timer_STOP(0); });
    d.Timer_Start(0);
    // The first tick rings and sets the overtime to 1; the handler's stop then makes the other
    // three count for nothing.
    ticks(d, 4);
    QCOMPARE(d.Pasados(), 1);
    QVERIFY(!d.enMarcha(Reloj::Exceso));
}

// Pausing in overtime freezes the count; resuming goes on from it without ringing again
// (restarting the empty total slot would set the count back to 1 at every pause).
void tst_Cronometro::exceso_pausaYReanuda()
{
    Estado_Cronometro c;
    c.PuT_Timer(0, 1);
    QSignalSpy total(&c, &Estado_Cronometro::RingTOTAL);
    c.Timer_Start(0);
    // The first tick spends the only second and starts the overtime at 1; the other three bring it
    // to 4.
    ticks(c, 4);
    QCOMPARE(c.Pasados(), 4);
    c.Timer_STOP(0);
    QVERIFY(!c.enMarcha(Reloj::Exceso) && !c.enMarcha(Reloj::Total));
    ticks(c, 3);
    QCOMPARE(c.Pasados(), 4);
    c.Timer_Start(0);
    // Starting slot 0 while an overtime count is pending resumes the overtime ticker, so the next
    // two ticks give 4 + 2 = 6.
    QVERIFY(c.enMarcha(Reloj::Exceso));
    ticks(c, 2);
    QCOMPARE(c.Pasados(), 6);
    QCOMPARE(total.count(), 1);
    QCOMPARE(c.Get_Timer(0), 0);
}

void tst_Cronometro::exceso_loTerminanTimerMaxYRedimensionar()
{
    Estado_Cronometro c;
    c.Redimensionar(kAncho);
    c.PuT_Timer(0, 1);
    c.Timer_Start(0);
    ticks(c, 3);
    QCOMPARE(c.Pasados(), 3);
    c.Timer_Max(10);
    QCOMPARE(c.Pasados(), 0);
    // Timer_Max clears the count but does not halt the counting: two ticks later it reads 2
    // without a new Timer_Start.
    ticks(c, 2);
    QCOMPARE(c.Pasados(), 2);
    // A new width clears the overtime again and stretches both lines to full length, whatever
    // their slots hold, until a later redraw.
    c.Redimensionar(6000);
    QCOMPARE(c.Pasados(), 0);
    QCOMPARE(c.Linea_Total().fin, 6000.0f);
    QCOMPARE(c.Linea_Parcial().fin, 6000.0f);
    QCOMPARE(c.Linea_Total().color, qRgb(255, 0, 255)); // a resize keeps the colours
}

void tst_Cronometro::cambioDeSlot_conservaElAnterior()
{
    Estado_Cronometro c;
    c.PuT_Timer(2, 10);
    c.PuT_Timer(3, 20);
    c.Timer_Start(2);
    ticks(c, 4);
    // Only one question slot counts at a time. Slot 2 is left at 10 - 4 = 6 and keeps it while
    // slot 3 goes from 20 to 15.
    c.Timer_Start(3);
    ticks(c, 5);
    QCOMPARE(c.Get_Timer(2), 6);
    QCOMPARE(c.Get_Timer(3), 15);
    QCOMPARE(c.Slot_Actual(), 3);
}

// The question screen stops a spent question and refreshes so that its line shows empty.
void tst_Cronometro::timerStop_fijaElSlotActual()
{
    Estado_Cronometro c;
    c.Redimensionar(kAncho);
    c.PuT_Timer(4, 2);
    c.PuT_Timer(5, 8);
    c.Timer_Start(4);
    // Two ticks spend slot 4 completely, so the line drawn for it later has to be empty.
    ticks(c, 2);
    c.Timer_Start(5);
    QCOMPARE(c.Linea_Parcial().fin, float(kAncho));
    // Stopping a slot that is not the current one still makes it current, and it stops the partial
    // ticker that slot 5 was using.
    c.Timer_STOP(4);
    QCOMPARE(c.Slot_Actual(), 4);
    QVERIFY(!c.enMarcha(Reloj::Parcial));
    // The explicit redraw is what brings the line from slot 5, drawn full, to the spent slot 4.
    c.Refresca();
    QCOMPARE(c.Linea_Parcial().fin, 0.0f);
    QCOMPARE(c.Linea_Parcial().color, qRgb(255, 0, 0));
    QCOMPARE(c.Get_Timer(5), 8);
}

// The introduction only loads slot 0; with no question slot chosen both lines follow it.
void tst_Cronometro::soloTotal_ambasLineasMuestranLaCuenta()
{
    Estado_Cronometro c;
    c.Redimensionar(kAncho);
    c.PuT_Timer(0, 4);
    c.Timer_Start(0);
    QCOMPARE(c.Linea_Total().color, kGris); // starting the total slot does not redraw
    c.tick();
    QCOMPARE(c.Linea_Total().fin, float(kAncho * 3 / 4));
    QCOMPARE(c.Linea_Parcial().fin, float(kAncho * 3 / 4));
    // At 3 of 4 seconds the level is 255 x 3 / 4 = 191.25, taken as 191, and its complement is 64.
    QCOMPARE(c.Linea_Total().color, qRgb(64, 191, 64));
    QCOMPARE(c.Linea_Parcial().color, qRgb(64, 191, 191));
}

void tst_Cronometro::valoresExtremos_noDesbordan()
{
    Estado_Cronometro c;
    c.Redimensionar(kAncho);
    QSignalSpy ring(&c, &Estado_Cronometro::Ring);
    // Taking one from the smallest value would overflow, so the tick must end at 0 and ring
    // instead of wrapping round to a huge positive count.
    c.PuT_Timer(1, std::numeric_limits<qint32>::min());
    c.Timer_Start(1);
    c.tick();
    QCOMPARE(ring.count(), 1);
    QCOMPARE(c.Get_Timer(1), 0);

    c.PuT_Timer(2, std::numeric_limits<qint32>::max());
    c.Timer_Start(2);
    c.tick();
    QCOMPARE(c.Get_Timer(2), std::numeric_limits<qint32>::max() - 1);
    // Width times remaining goes far beyond 32 bits here, so a wrapped product would show as an
    // end outside the bar. The upper bound is inclusive because the fraction is so close to 1 that
    // a float rounds it to the full width.
    QVERIFY(c.Linea_Parcial().fin > 0 && c.Linea_Parcial().fin <= float(kAncho));

    // A negative load draws full and rings on the first tick.
    c.PuT_Timer(3, -5);
    c.Timer_Start(3);
    QCOMPARE(c.Linea_Parcial().fin, float(kAncho));
    c.tick();
    // The count goes from 1 to 2, so slot 2, still nearly full, has not rung in between.
    QCOMPARE(ring.count(), 2);
    QCOMPARE(c.Get_Timer(3), 0);
}

// A ticker restarted by a handler inside a tick waits a full second, like a restarted timer.
void tst_Cronometro::tick_reiniciadoDuranteElTickEspera()
{
    Estado_Cronometro c;
    c.PuT_Timer(0, 1);
    c.PuT_Timer(1, 50);
    c.Timer_Start(0);
    c.Timer_Start(1);
    // The handler runs before the question has had its turn in this tick, and its stop and start
    // must make slot 1 skip that turn.
    connect(&c, &Estado_Cronometro::RingTOTAL, &c, [&] {
        c.Timer_STOP(1);
        c.Timer_Start(1);
    });
    c.tick();
    QCOMPARE(c.Get_Timer(0), 0);
    QCOMPARE(c.Get_Timer(1), 50);
    // The overtime begun in this tick reads 1, not 2: a ticker started inside a tick does not also
    // count in it.
    QCOMPARE(c.Pasados(), 1);
    c.tick();
    QCOMPARE(c.Get_Timer(1), 49);
    QCOMPARE(c.Pasados(), 2);
}

void tst_Cronometro::widget_acopladoArriba()
{
    QWidget ventana;
    ventana.resize(800, 600);
    // The parent window owns the bar and deletes it, so there is no delete here.
    auto* bar = new cRONOMETRO(&ventana);
    bar->setObjectName(QStringLiteral("cRONo"));
    // The constructor docks the bar by itself, before any show or layout: the parent's full width
    // and 105 / 15 = 7 pixels of height.
    QCOMPARE(bar->geometry(), QRect(0, 0, 800, 7));
    QCOMPARE(bar->estado().Ancho_Twips(), kAncho);
    QCOMPARE(ventana.findChild<cRONOMETRO*>(QStringLiteral("cRONo")), bar);

    bar->resize(800, 40);
    QCOMPARE(bar->height(), 7); // always 105 twips
    ventana.show(); // a hidden window keeps its resize events until shown
    ventana.resize(640, 480);
    QCOMPARE(bar->geometry(), QRect(0, 0, 640, 7));
    // The state's width must follow the window as well, or the lines would be drawn to the old
    // scale: 640 x 15 = 9600.
    QCOMPARE(bar->estado().Ancho_Twips(), 9600.0);
}

void tst_Cronometro::widget_relojesSiguenAlEstado()
{
    QWidget ventana;
    ventana.resize(800, 600);
    cRONOMETRO bar(&ventana);
    // The three timers are found by object name, so those names are part of what this test depends
    // on.
    auto* total = bar.findChild<QTimer*>(QStringLiteral("reloj_Total"));
    auto* parcial = bar.findChild<QTimer*>(QStringLiteral("reloj_Parcial"));
    auto* exceso = bar.findChild<QTimer*>(QStringLiteral("reloj_Exceso"));
    QVERIFY(total && parcial && exceso);
    QVERIFY(!total->isActive() && !parcial->isActive() && !exceso->isActive());

    QSignalSpy ring(&bar, &cRONOMETRO::Ring);
    QSignalSpy ringTotal(&bar, &cRONOMETRO::RingTOTAL);
    bar.Timer_Max(3);
    bar.PuT_Timer(0, 1);
    bar.PuT_Timer(2, 1);
    bar.Timer_Start(0);
    bar.Timer_Start(2);
    QVERIFY(total->isActive() && parcial->isActive());
    QCOMPARE(total->interval(), 1000);
    QCOMPARE(parcial->interval(), 1000);

    // A timeout only ticks its own ticker.
    QMetaObject::invokeMethod(parcial, "timeout");
    QCOMPARE(ring.count(), 1);
    QCOMPARE(ring.at(0).at(0).toInt(), 2);
    QVERIFY(!parcial->isActive());
    // The total slot still has its second, whereas tick() on the state would have advanced both
    // running tickers.
    QCOMPARE(bar.Get_Timer(0), 1);
    QMetaObject::invokeMethod(total, "timeout");
    QCOMPARE(ringTotal.count(), 1);
    QVERIFY(!total->isActive() && exceso->isActive());
    QMetaObject::invokeMethod(exceso, "timeout");
    // Ringing set the overtime to 1 and this timeout added one more.
    QCOMPARE(bar.Pasados(), 2);
    bar.Timer_STOP(0);
    QVERIFY(!exceso->isActive());
}

void tst_Cronometro::widget_dibujaLasLineas()
{
    QWidget ventana;
    ventana.resize(800, 600);
    cRONOMETRO bar(&ventana);
    // Forces the alpha to opaque, since the colour constants carry full alpha and a grabbed image
    // may not.
    const auto pixel = [](const QImage& img, int x, int y) { return img.pixel(x, y) | 0xFF000000; };

    QImage inicial = bar.grab().toImage();
    QCOMPARE(inicial.size(), QSize(800, 7));
    guardarCaptura(inicial.scaled(800, 56), QStringLiteral("cronometro_inicial"));
    // Row 0 is a background margin above the lines, which share the six rows beneath it.
    QCOMPARE(pixel(inicial, 400, 0), Estado_Cronometro::kColorFondo);
    for (int y = 1; y <= 6; ++y) QCOMPARE(pixel(inicial, 799, y), kGris);

    bar.Timer_Max(2);
    bar.PuT_Timer(0, 4);
    bar.PuT_Timer(1, 4);
    bar.Timer_Start(0);
    bar.Timer_Start(1);
    // Ticks the state directly, which moves both counts at once and needs no waiting on the
    // widget's timers.
    bar.estado().tick(); // 3 of 4 seconds left on both
    // The total is frozen at 3 of 4 while the question is reloaded and run again, so the two lines
    // end at different pixels: 600 and 720.
    bar.Timer_STOP(0);
    bar.PuT_Timer(1, 10);
    bar.Timer_Start(1);
    bar.estado().tick(); // 9 of 10 on the question
    QImage curso = bar.grab().toImage();
    guardarCaptura(curso.scaled(800, 56), QStringLiteral("cronometro_en_curso"));
    QCOMPARE(pixel(curso, 0, 0), Estado_Cronometro::kColorFondo);
    for (int y = 1; y <= 3; ++y) {
        QCOMPARE(pixel(curso, 0, y), bar.estado().Linea_Total().color);
        // 800 x 3 / 4 = 600, so pixel 599 is the last one coloured and 600 is already background.
        QCOMPARE(pixel(curso, 599, y), bar.estado().Linea_Total().color);
        QCOMPARE(pixel(curso, 600, y), Estado_Cronometro::kColorFondo);
    }
    for (int y = 4; y <= 6; ++y) {
        // 9 of 10 seconds cover 800 x 9 / 10 = 720 pixels, so the last coloured one is 719.
        QCOMPARE(pixel(curso, 719, y), bar.estado().Linea_Parcial().color);
        QCOMPARE(pixel(curso, 720, y), Estado_Cronometro::kColorFondo);
    }

    // Hidden lines leave the background; the question line of a spent slot is gone.
    bar.Visible_Total(false);
    // Slot 1 is still running from before, so loading 1 second and ticking once spends it without
    // a new start.
    bar.PuT_Timer(1, 1);
    bar.estado().tick();
    QImage oculta = bar.grab().toImage();
    guardarCaptura(oculta.scaled(800, 56), QStringLiteral("cronometro_sin_total_y_pregunta_agotada"));
    // A column near the left edge is enough: a line starts at the left, so any length beyond ten
    // pixels would colour it.
    for (int y = 0; y <= 6; ++y) QCOMPARE(pixel(oculta, 10, y), Estado_Cronometro::kColorFondo);

    // A whole question screen's top, to see the strip where it lives.
    ventana.setStyleSheet(QStringLiteral("background: white"));
    bar.Visible_Total(true);
    bar.PuT_Timer(0, 60);
    bar.PuT_Timer(1, 30);
    bar.Timer_Start(0);
    bar.Timer_Start(1);
    // Leaves 50 of 60 seconds on the total and 20 of 30 on the question, so the picture shows two
    // lines of different length.
    for (int i = 0; i < 10; ++i) bar.estado().tick();
    guardarCaptura(ventana.grab(QRect(0, 0, 800, 60)).toImage().scaled(1600, 120),
                   QStringLiteral("cronometro_en_ventana"));
}

QTEST_MAIN(tst_Cronometro)
#include "tst_Cronometro.moc"
