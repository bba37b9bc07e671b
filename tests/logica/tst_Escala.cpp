// The factor the run screens are drawn by: from the setting Escala and the screen's size.
#include "player/logica/Escala_Pantalla.h"

#include <QtTest>

// Checks escala::Factor_Escala against a table of screen sizes and settings, and
// escala::Necesita_Pantalla against four settings. Qt Test calls factor_data first and then factor
// once per row, so the column names and types must match the QFETCH lines. The rows cover the
// fitted factor, its limits 0.5 and 4.0, settings that give 1.0, and fixed factors.
class tst_Escala : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void factor_data()
    {
        QTest::addColumn<QSize>("pantalla");
        QTest::addColumn<QString>("ajuste");
        QTest::addColumn<double>("factor");
        // Auto: the largest size that shows all of 800 x 600 with its proportions.
        QTest::newRow("1920x1080") << QSize(1920, 1080) << "Auto" << 1.8;
        QTest::newRow("1024x768") << QSize(1024, 768) << "auto" << 1.28;
        QTest::newRow("800x600") << QSize(800, 600) << "Auto" << 1.0;
        // The smaller ratio decides: 768 / 600 = 1.28 against 1366 / 800 = 1.7075, and 800 x 1.28
        // is exactly 1024 pixels.
        QTest::newRow("1366x768, whole pixels") << QSize(1366, 768) << "Auto" << 1.28;
        QTest::newRow("1280x1024, by width") << QSize(1280, 1024) << "Auto" << 1.6;
        QTest::newRow("3840x2160") << QSize(3840, 2160) << "Auto" << 3.6;
        QTest::newRow("8K stays at the most") << QSize(7680, 4320) << "Auto" << 4.0;
        QTest::newRow("640x480 shrinks") << QSize(640, 480) << "Auto" << 0.8;
        // 100 / 600 is about 0.17, so the lower limit wins over fitting: at 0.5 the picture takes
        // 400 x 300, more than this screen has.
        QTest::newRow("tiny screen, the least") << QSize(200, 100) << "Auto" << 0.5;
        QTest::newRow("empty setting is Auto") << QSize(1920, 1080) << "" << 1.8;
        QTest::newRow("unknown screen") << QSize() << "Auto" << 1.0;
        // Off.
        QTest::newRow("No") << QSize(1920, 1080) << "No" << 1.0;
        QTest::newRow("0") << QSize(1920, 1080) << "0" << 1.0;
        QTest::newRow("negative") << QSize(1920, 1080) << "-2" << 1.0;
        QTest::newRow("not a number") << QSize(1920, 1080) << "grande" << 1.0;
        // Fixed, never beyond the screen.
        QTest::newRow("1.5") << QSize(1920, 1080) << "1.5" << 1.5;
        QTest::newRow("comma") << QSize(1920, 1080) << " 1,25 " << 1.25;
        // The fixed 2 is cut to what fits, 1024 / 800 = 768 / 600 = 1.28.
        QTest::newRow("too large for the screen") << QSize(1024, 768) << "2" << 1.28;
        QTest::newRow("1 is off") << QSize(1920, 1080) << "1" << 1.0;
    }
    void factor()
    {
        QFETCH(QSize, pantalla);
        QFETCH(QString, ajuste);
        QFETCH(double, factor);
        QCOMPARE(escala::Factor_Escala(pantalla, ajuste), factor);
        // The scaled screen is whole pixels wide and high.
        const double ancho = escala::Factor_Escala(pantalla, ajuste) * escala::kAncho;
        QCOMPARE(ancho, std::round(ancho));
    }

    // A fixed factor needs the screen too, because the size caps it; "No" and "0" give 1.0
    // whatever the size.
    void necesitaPantalla()
    {
        QVERIFY(escala::Necesita_Pantalla(QStringLiteral("Auto")));
        QVERIFY(escala::Necesita_Pantalla(QStringLiteral("1.5")));
        QVERIFY(!escala::Necesita_Pantalla(QStringLiteral("No")));
        QVERIFY(!escala::Necesita_Pantalla(QStringLiteral("0")));
    }
};

QTEST_GUILESS_MAIN(tst_Escala)
#include "tst_Escala.moc"
