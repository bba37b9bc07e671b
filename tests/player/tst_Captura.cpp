// The headless capture hook with QUIZPILOT_CAPTURA_SALIR: the first run screen,
// the introduction included, is saved as soon as it is shown and the player quits.
#include "player/Captura_Pantalla.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>

class tst_Captura : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void introduccionGuardadaYSalida()
    {
        QTemporaryDir dir;
        const QString png = dir.filePath("primera.png");
        qputenv("QUIZPILOT_CAPTURA", png.toLocal8Bit());
        qputenv("QUIZPILOT_CAPTURA_SALIR", "1");
        Captura_Pantalla::Instalar();

        // The run window comes first and is no screen of its own: it is passed over.
        QWidget base;
        base.setObjectName("BASE_Alumno");
        base.resize(300, 200);
        base.show();
        QWidget intro;
        intro.setObjectName("intro");
        intro.resize(120, 80);
        QTimer::singleShot(0, &intro, [&] { intro.show(); });
        // A hook that never quit would leave the loop to this guard, with code 1.
        QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);

        const QImage guardada(png);
        QVERIFY(!guardada.isNull());
        QCOMPARE(guardada.size(), intro.grab().size());
    }
};

QTEST_MAIN(tst_Captura)
#include "tst_Captura.moc"
