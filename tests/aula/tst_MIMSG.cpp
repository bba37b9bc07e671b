// The message panel's rules: each code's icon, blinking, time, sound and volume; the
// slide up in 17 steps of 25 ms, the hold, the slide down; notices queued and shown
// one after another; a flood bounded.
#include "core/ajustes/ClavesAjustes.h"
#include "player/aula/logica/Logica_MIMSG.h"

#include <QMap>
#include <QtTest>

namespace {

// Gives the panel in-memory services: settings sit in a map, movements and sounds are appended to
// lists, and time passes only through avanzar, so minutes of panel life run without waiting. The
// callbacks capture this, so a Banco has to stay where it was built.
struct Banco
{
    // Holds only what the panel has saved: a read of an absent key returns the setting's default
    // without inserting it, which lets codigos compare the whole map with the expected writes.
    QMap<QString, QString> ajustes;
    QList<int> movimientos, sonidos;
    QStringList vistos; // text and icon each time the panel reaches the top
    // Declared last so that it is destroyed first, while the lists and the map its callbacks use
    // still exist.
    std::unique_ptr<Logica_MIMSG> panel;

    Banco()
    {
        Logica_MIMSG::Servicios s;
        s.Mueve = [this](int y) {
            movimientos << y;
            // A panel coming up from 769 reports 684 twice: its last step and the stop.
            const QString visto = QStringLiteral("%1|%2").arg(panel->texto()).arg(panel->icono());
            // Two notices in a row with the same text and icon would count as one here, so tests
            // that rely on vistos need distinct ones.
            if (y == Logica_MIMSG::kPosicionArriba && (vistos.isEmpty() || vistos.last() != visto)) vistos << visto;
        };
        s.Sonido = [this](int n) { sonidos << n; };
        s.leerAjuste = [this](const ClaveAjuste& c) { return ajustes.value(QLatin1String(c.clave), QLatin1String(c.defecto)); };
        s.guardarAjuste = [this](const ClaveAjuste& c, const QString& v) { ajustes[QLatin1String(c.clave)] = v; };
        // Mueve reads texto() and icono() through this pointer, which is null until the assignment
        // is done: the panel must not move during its own construction.
        panel = std::make_unique<Logica_MIMSG>(s);
    }
};

} // namespace

class tst_MIMSG : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The last four characters are taken as the code and cut from the text. A code that sets
    // nothing leaves icon 17, 4 seconds and sound 0.
    void codigos_data()
    {
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("icono");
        QTest::addColumn<bool>("parpadea");
        QTest::addColumn<int>("segundos");
        QTest::addColumn<int>("sonido");     // what Sonido receives (SND_N is 0)
        QTest::addColumn<QString>("ajuste"); // "KEY=value" written, or empty
        QTest::newRow("[05]") << "Hola[05]" << "Hola" << 17 << false << 5 << 0 << "";
        QTest::newRow("[00] error") << QString::fromUtf8("Error en la identificación, intentelo otra vez.[00]")
                                    << QString::fromUtf8("Error en la identificación, intentelo otra vez.") << 17 << false << 4 << 0 << "";
        // From 50 on the icon is the number minus 50: 63 gives 13 and 69 gives 19. The time stays
        // at 4 seconds.
        QTest::newRow("[50]") << "Problemas al procesar sus tareas...[50]" << "Problemas al procesar sus tareas..." << 0 << false << 4 << 0 << "";
        QTest::newRow("[63]") << "Multiples errores[63]" << "Multiples errores" << 13 << false << 4 << 0 << "";
        QTest::newRow("[69]") << "Ultimo icono[69]" << "Ultimo icono" << 19 << false << 4 << 0 << "";
        // Thirty is still read as seconds; 31 falls back to 4.
        QTest::newRow("[30]") << "Largo[30]" << "Largo" << 17 << false << 30 << 0 << "";
        QTest::newRow("[31]") << "Largo[31]" << "Largo" << 17 << false << 4 << 0 << "";
        // Negative codes blink for 10 seconds, and their icons follow a table rather than
        // arithmetic: -3 gives 3 but -6 gives 12.
        QTest::newRow("[-1]") << "Aviso[-1]" << "Aviso" << 0 << true << 10 << 0 << "";
        QTest::newRow("[-3]") << "Aviso[-3]" << "Aviso" << 3 << true << 10 << 0 << "";
        QTest::newRow("[-6]") << "Aviso[-6]" << "Aviso" << 12 << true << 10 << 0 << "";
        QTest::newRow("[-9]") << "Aviso[-9]" << "Aviso" << 17 << true << 10 << 0 << "";
        // Five characters do not fit the four-character code: "-10]" is cut, the bracket stays in
        // the text and the defaults apply.
        QTest::newRow("[-10]: cuatro caracteres fuera") << "Aviso[-10]" << "Aviso[" << 17 << false << 4 << 0 << "";
        // The digit is saved as the level Volumen_De gives for it, so 5 is stored as -5000.
        QTest::newRow("[%5]") << "Volumen[%5]" << "Volumen" << 17 << false << 4 << 0 << "SND_V=-5000";
        QTest::newRow("[%0]") << "Volumen[%0]" << "Volumen" << 17 << false << 4 << 0 << "SND_V=-10000";
        QTest::newRow("[%9]") << "Volumen[%9]" << "Volumen" << 17 << false << 4 << 0 << "SND_V=0";
        // "#" saves the sound and plays it at once; "D" in the next row plays its sound for that
        // notice only and writes nothing.
        QTest::newRow("[#7]") << "Sonido[#7]" << "Sonido" << 17 << false << 4 << 7 << "SND_N=7";
        QTest::newRow("[D2]") << "Propio[D2]" << "Propio" << 17 << false << 4 << 2 << "";
        // Four characters go even when they are no code, so "Hola mundo" loses "undo".
        QTest::newRow("sin codigo") << "Hola mundo" << "Hola m" << 17 << false << 4 << 0 << "";
        // Outer spaces go before the code is cut; otherwise the last four characters would be "5]
        // ".
        QTest::newRow("espacios alrededor") << "  Hola[05]  " << "Hola" << 17 << false << 5 << 0 << "";
    }
    // Nothing calls avanzar here: an idle panel takes the notice inside Mensaje, so text, icon,
    // time and sound are already set when it returns.
    void codigos()
    {
        QFETCH(QString, aviso);
        QFETCH(QString, texto);
        QFETCH(int, icono);
        QFETCH(bool, parpadea);
        QFETCH(int, segundos);
        QFETCH(int, sonido);
        QFETCH(QString, ajuste);
        Banco b;
        b.panel->Mensaje(aviso);
        QCOMPARE(b.panel->texto(), texto);
        QCOMPARE(b.panel->icono(), icono);
        QCOMPARE(b.panel->parpadea(), parpadea);
        QCOMPARE(b.panel->segundos(), segundos);
        QCOMPARE(b.sonidos, QList<int>{sonido});
        QStringList escritos;
        for (auto it = b.ajustes.cbegin(); it != b.ajustes.cend(); ++it) escritos << it.key() + u'=' + it.value();
        QCOMPARE(escritos, ajuste.isEmpty() ? QStringList{} : QStringList{ajuste});
    }

    void ignorados_data()
    {
        QTest::addColumn<QString>("aviso");
        QTest::newRow("vacio") << "";
        QTest::newRow("cuatro") << "[00]";
    }
    // A code with no text in front counts as no notice. The 60 seconds are longer than any
    // notice's full run, so a late movement or sound would show up.
    void ignorados()
    {
        QFETCH(QString, aviso);
        Banco b;
        b.panel->Mensaje(aviso);
        QVERIFY(!b.panel->ocupado());
        b.panel->avanzar(60000);
        QVERIFY(b.movimientos.isEmpty());
        QVERIFY(b.sonidos.isEmpty());
    }

    // 768 to 684 in 17 steps of 25 ms, the code's seconds at the top, 17 steps back.
    void tiempos()
    {
        Banco b;
        b.panel->Mensaje(QStringLiteral("Hola[02]"));
        b.panel->avanzar(16 * 25);
        // Sixteen steps of 5 leave the panel at 688, one short of the top.
        QCOMPARE(b.panel->posicion(), 768 - 16 * 5);
        b.panel->avanzar(25);
        QCOMPARE(b.panel->posicion(), 684);
        // The seventeenth step goes to 683, one past the top, and the stop then sets 684; both
        // positions are reported.
        QCOMPARE(b.movimientos.mid(b.movimientos.size() - 2), (QList<int>{683, 684}));
        b.panel->avanzar(2000 + 16 * 25);
        QCOMPARE(b.panel->posicion(), 684 + 16 * 5);
        QVERIFY(b.panel->ocupado());
        b.panel->avanzar(25);
        // Going down nothing is corrected: 684 plus 17 steps of 5 is 769, not the 768 it started
        // from.
        QCOMPARE(b.panel->posicion(), 769);
        QVERIFY(!b.panel->ocupado());
        // Up there are 17 steps plus the stop, down just 17.
        QCOMPARE(b.movimientos.size(), 18 + 17);
        // The next notice starts from 769 and still takes 17 steps.
        b.panel->Mensaje(QStringLiteral("Otra[01]"));
        b.panel->avanzar(17 * 25);
        QCOMPARE(b.panel->posicion(), 684);
    }

    // The icon of a blinking notice toggles every 200 ms while it is out.
    void parpadeo()
    {
        Banco b;
        b.panel->Mensaje(QStringLiteral("Aviso[-3]"));
        QVERIFY(b.panel->iconoVisible());
        b.panel->avanzar(200);
        QVERIFY(!b.panel->iconoVisible());
        b.panel->avanzar(200);
        QVERIFY(b.panel->iconoVisible());
        b.panel->avanzar(60000);
        const bool al_final = b.panel->iconoVisible();
        // One second is five blink periods. An odd number matters: an icon still toggling would
        // end in the opposite state and fail the comparison.
        b.panel->avanzar(1000);
        QCOMPARE(b.panel->iconoVisible(), al_final);
    }

    // Notices arriving together are shown one after another, each with its own code.
    void enCola()
    {
        Banco b;
        b.panel->Mensaje(QStringLiteral("uno[01]"));
        b.panel->Mensaje(QStringLiteral("dos[50]"));
        b.panel->Mensaje(QStringLiteral("tres[D4]"));
        // The first notice is already being shown, so it does not count as waiting.
        QCOMPARE(b.panel->enCola(), 2);
        b.panel->avanzar(60000);
        QCOMPARE(b.vistos, (QStringList{"uno|17", "dos|0", "tres|17"}));
        QCOMPARE(b.sonidos, (QList<int>{0, 0, 4}));
        QVERIFY(!b.panel->ocupado());
    }

    // A flood keeps at most the bound waiting behind the one shown; long texts are cut.
    void avalancha()
    {
        Banco b;
        for (int i = 0; i < 500; ++i) b.panel->Mensaje(QStringLiteral("aviso %1[01]").arg(i));
        QCOMPARE(b.panel->enCola(), Logica_MIMSG::kMaximoCola);
        b.panel->Mensaje(QString(100000, u'x') + QStringLiteral("[01]"));
        // An hour of panel time drains the full queue of one-second notices.
        b.panel->avanzar(3600 * 1000);
        // One sound per notice shown: the one on screen plus a full queue. The long notice sent
        // while the queue was full did not add to the total.
        QCOMPARE(b.sonidos.size(), Logica_MIMSG::kMaximoCola + 1);
        // The panel is idle again, so this text is taken at once and its cut length can be read.
        b.panel->Mensaje(QString(100000, u'x') + QStringLiteral("[01]"));
        QCOMPARE(b.panel->texto().size(), Logica_MIMSG::kMaximoTexto);
    }

    // The scale has two slopes: 1000 per digit from 0 to 5, then 1250 from 5 to 9, so 6 is -5000 +
    // 1250 = -3750.
    void volumenes()
    {
        const int esperado[10] = {-10000, -9000, -8000, -7000, -6000, -5000, -3750, -2500, -1250, 0};
        for (int d = 0; d < 10; ++d) QCOMPARE(Logica_MIMSG::Volumen_De(d), esperado[d]);
    }
};

// Runs under a QCoreApplication, so no display is needed. The moc include below is required
// because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(tst_MIMSG)
#include "tst_MIMSG.moc"
