// A picture button acts once per click: a press and a release of the left button on it.
// The second press of a double click is no second click.
#include "Imagen_Pulsable.h"

#include <QtTest>

class tst_ImagenPulsable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // P press, R release, D the double click event (the second press), F a release off
    // the picture, r a right-button click.
    void clics_data()
    {
        QTest::addColumn<QString>("eventos");
        QTest::addColumn<int>("clics");
        QTest::newRow("un clic") << "PR" << 1;
        QTest::newRow("doble clic") << "PRDR" << 1;
        QTest::newRow("doble clic con la segunda pulsación también") << "PRPDR" << 1;
        QTest::newRow("dos clics") << "PRPR" << 2;
        QTest::newRow("doble clic y otro clic") << "PRDRPR" << 2;
        QTest::newRow("dos dobles clics") << "PRDRPRDR" << 2;
        QTest::newRow("doble clic que empezó en otra ventana") << "DR" << 0;
        QTest::newRow("soltar sin pulsar") << "R" << 0;
        QTest::newRow("soltar fuera") << "PF" << 0;
        QTest::newRow("botón derecho") << "r" << 0;
    }
    void clics()
    {
        QFETCH(QString, eventos);
        QFETCH(int, clics);
        QWidget ventana;
        ventana.resize(200, 200);
        Imagen_Pulsable b(&ventana, QStringLiteral("boton_3"));
        b.setGeometry(10, 10, 70, 70);
        b.show();
        ventana.show();
        int hechos = 0;
        b.alPulsar = [&] { ++hechos; };
        const QPoint dentro(35, 35), fuera(120, 120);
        for (const QChar e : eventos) {
            switch (e.unicode()) {
            case 'P': QTest::mousePress(&b, Qt::LeftButton, {}, dentro); break;
            case 'R': QTest::mouseRelease(&b, Qt::LeftButton, {}, dentro); break;
            case 'D': QTest::mouseDClick(&b, Qt::LeftButton, {}, dentro); break;
            case 'F': QTest::mouseRelease(&b, Qt::LeftButton, {}, fuera); break;
            case 'r': QTest::mouseClick(&b, Qt::RightButton, {}, dentro); break;
            }
        }
        QCOMPARE(hechos, clics);
    }

    void inactivo()
    {
        Imagen_Pulsable b(nullptr, QStringLiteral("boton_0"));
        b.resize(70, 70);
        b.show();
        int hechos = 0;
        b.alPulsar = [&] { ++hechos; };
        b.activo = false;
        QTest::mouseClick(&b, Qt::LeftButton);
        QCOMPARE(hechos, 0);
        b.activo = true;
        QTest::mouseClick(&b, Qt::LeftButton);
        QCOMPARE(hechos, 1);
    }
};

QTEST_MAIN(tst_ImagenPulsable)
#include "tst_ImagenPulsable.moc"
