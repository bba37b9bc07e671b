// The message panel widget: what a notice's code shows (text without the code, the
// icon, its blinking) and for how long, paced by tick() alone; the queue shown one
// notice after another; where the classroom window places the panel on screens of any
// height; the notice sounds played from the player's add/ folder at the volume SND_V;
// the carried sounds and the twenty icons. The queue and code rules themselves are
// tested without windows in tests/aula.
#include "tests/player/Aula_De_Prueba.h"
#include "core/ajustes/ClavesAjustes.h"
#include "player/aula/MIMSG.h"
#include "tests/comun/Motor_Falso.h"
#include "player/aula/Recursos_Aula.h"
#include "player/aula/Teclado_RED.h"
#include "tests/player/Capturas.h"

#include <QAccessible>
#include <QtTest>

namespace {

constexpr int kSubida = 17 * Logica_MIMSG::kTiempoPaso; // 768 -> 684 in 17 steps

} // namespace

class tst_MIMSGVentana : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void codigos_data()
    {
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("icono");
        QTest::addColumn<bool>("parpadea");
        QTest::addColumn<int>("segundos");
        QTest::newRow("[00]") << "Error en la identificación, intentelo otra vez.[00]"
                              << "Error en la identificación, intentelo otra vez." << 17 << false << 4;
        QTest::newRow("[50]") << "Problemas al procesar sus tareas...[50]" << "Problemas al procesar sus tareas..." << 0
                              << false << 4;
        QTest::newRow("[63]") << "Multiples errores de identificación, el ADMINISTRADOR ha sido informado.[63]"
                              << "Multiples errores de identificación, el ADMINISTRADOR ha sido informado." << 13 << false << 4;
        QTest::newRow("[05]") << "Cinco segundos[05]" << "Cinco segundos" << 17 << false << 5;
        QTest::newRow("[-3]") << "Atención[-3]" << "Atención" << 3 << true << 10;
        QTest::newRow("sin código") << "Sin código al final" << "Sin código al f" << 17 << false << 4;
    }
    void codigos()
    {
        QFETCH(QString, aviso);
        QFETCH(bool, parpadea);
        QFETCH(int, segundos);
        MIMSG panel;
        QList<int> ys;
        panel.Mueve = [&](int y) { ys << y; };
        panel.Mensaje(aviso);
        QTEST(panel.textoMostrado(), "texto");
        QTEST(panel.iconoMostrado(), "icono");
        QVERIFY(panel.iconoVisible());

        panel.tick(kSubida);
        QCOMPARE(ys.last(), Logica_MIMSG::kPosicionArriba);
        qint64 pasado = 0;
        if (parpadea) {
            panel.tick(Logica_MIMSG::kParpadeo);
            QVERIFY(!panel.iconoVisible());
            panel.tick(Logica_MIMSG::kParpadeo);
            QVERIFY(panel.iconoVisible());
            pasado = 2 * Logica_MIMSG::kParpadeo;
        }
        // Held for exactly its seconds, then the first step down.
        const qsizetype arriba = ys.size();
        panel.tick(segundos * 1000 - pasado - 1);
        QCOMPARE(ys.size(), arriba);
        panel.tick(1 + Logica_MIMSG::kTiempoPaso);
        QCOMPARE(ys.last(), Logica_MIMSG::kPosicionArriba + Logica_MIMSG::kPaso);
        panel.tick(16 * Logica_MIMSG::kTiempoPaso);
        QCOMPARE(ys.last(), Logica_MIMSG::kPosicionInicial + 1);
        QVERIFY(!panel.logica().ocupado());
    }

    // Notices arriving together are shown one after another, each with its own icon.
    void enCola()
    {
        MIMSG panel;
        panel.Mensaje(QStringLiteral("Primero[50]"));
        panel.Mensaje(QStringLiteral("Segundo[63]"));
        QCOMPARE(panel.textoMostrado(), QStringLiteral("Primero"));
        QCOMPARE(panel.iconoMostrado(), 0);
        panel.tick(kSubida + 4000 + kSubida);
        QCOMPARE(panel.textoMostrado(), QStringLiteral("Segundo"));
        QCOMPARE(panel.iconoMostrado(), 13);
        // A screen reader reads the notice itself.
        QAccessibleInterface* texto = QAccessible::queryAccessibleInterface(panel.findChild<QWidget*>(QStringLiteral("Label2")));
        QCOMPARE(texto->text(QAccessible::Name), QStringLiteral("Segundo"));
    }

    // The panel keeps to the bottom edge and the middle of the classroom window: out of
    // sight when idle, its top 84 pixels in sight while it holds.
    void enLaVentana_data()
    {
        QTest::addColumn<QSize>("tamano");
        QTest::newRow("1024 x 768") << QSize(1024, 768);
        QTest::newRow("800 x 600") << QSize(800, 600);
        QTest::newRow("1920 x 1080") << QSize(1920, 1080);
    }
    void enLaVentana()
    {
        QFETCH(QSize, tamano);
        aula_prueba::Aula a;
        a.ventana->resize(tamano);
        a.ventana->show();
        MIMSG& panel = a.ventana->mensajes();
        QCOMPARE(panel.y(), tamano.height());
        QCOMPARE(panel.x(), (tamano.width() - MIMSG::kAncho) / 2);
        a.ventana->red().alRecibir(QByteArrayView("[MensaJ]Buenos dias[50]"));
        panel.tick(kSubida);
        QCOMPARE(panel.y(), tamano.height() - MIMSG::kVisible);
        QCOMPARE(panel.textoMostrado(), QStringLiteral("Buenos dias"));
    }

    // A notice comes while a window of the loop or of the run stands over the panel's
    // place (a run screen filling a scaled screen, the keypad on a low screen): the
    // panel shows in that window, over it, and comes back when it closes. A window
    // that leaves the place free does not take it.
    void sobreLaVentanaActiva_data()
    {
        QTest::addColumn<QSize>("pantalla");
        QTest::addColumn<QString>("ventana"); // "pantalla de un test" 800 x 600, or the real keypad
        QTest::addColumn<QPoint>("sitio");    // where that window stands
        QTest::addColumn<bool>("encima");     // the panel shows in it
        QTest::newRow("test en pantalla escalada") << QSize(800, 600) << "test" << QPoint(0, 0) << true;
        QTest::newRow("test a media altura") << QSize(1024, 768) << "test" << QPoint(112, 84) << false;
        QTest::newRow("test tapando el pie") << QSize(1280, 720) << "test" << QPoint(240, 120) << true;
        QTest::newRow("teclado en pantalla baja") << QSize(1280, 614) << "teclado" << QPoint(420, 7) << true;
    }
    void sobreLaVentanaActiva()
    {
        QFETCH(QSize, pantalla);
        QFETCH(QString, ventana);
        QFETCH(QPoint, sitio);
        QFETCH(bool, encima);
        aula_prueba::Aula a;
        a.ventana->setGeometry(QRect(QPoint(0, 0), pantalla));
        a.ventana->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.ventana.get()));
        MIMSG& panel = a.ventana->mensajes();

        std::unique_ptr<QDialog> arriba;
        if (ventana == u"teclado") {
            arriba = std::make_unique<Teclado_RED>(a.estado, a.aula, a.ventana->red(), a.avisos, a.ventana.get());
        } else {
            arriba = std::make_unique<QDialog>(a.ventana.get(), Qt::FramelessWindowHint | Qt::Dialog);
            arriba->setFixedSize(800, 600);
            arriba->setAccessibleName(QStringLiteral("Pregunta"));
            arriba->setStyleSheet(QStringLiteral("background: #204060;"));
        }
        arriba->setWindowModality(Qt::ApplicationModal);
        arriba->move(sitio);
        arriba->show();
        QVERIFY(QTest::qWaitForWindowExposed(arriba.get()));
        QCOMPARE(QApplication::activeModalWidget(), arriba.get());

        if (ventana == u"teclado") {
            // A failed login: student 1 with a code, and no student list.
            for (int k : {Qt::Key_1, Qt::Key_Return, Qt::Key_9, Qt::Key_Return}) QTest::keyClick(arriba.get(), Qt::Key(k));
            QCOMPARE(panel.logica().texto(), QStringLiteral("Error en la identificación, intentelo otra vez."));
        } else {
            a.ventana->red().alRecibir(QByteArrayView("[MensaJ]Quedan cinco minutos[10]"));
        }
        panel.tick(kSubida);
        QWidget* anfitrion = encima ? arriba.get() : static_cast<QWidget*>(a.ventana.get());
        QCOMPARE(panel.window(), anfitrion);
        QVERIFY(panel.isVisible());
        QCOMPARE(panel.y(), anfitrion->height() - MIMSG::kVisible);
        QVERIFY(panel.x() >= 0 && panel.x() + panel.width() <= anfitrion->width());
        if (encima) {
            // What the student sees of that window: the panel's colour at its foot.
            const QImage imagen = arriba->grab().toImage();
            QCOMPARE(imagen.pixelColor(panel.x() + 4, arriba->height() - 4), QColor(0xff, 0xc0, 0xc0));
            guardarCaptura(imagen, QStringLiteral("aula_mensaje_") + QString(QTest::currentDataTag()).replace(u' ', u'_'));
        }

        // The window closes while the notice holds: the panel stays alive, back home.
        arriba.reset();
        QCOMPARE(panel.window(), static_cast<QWidget*>(a.ventana.get()));
        QVERIFY(panel.isVisible());
        QCOMPARE(panel.y(), pantalla.height() - MIMSG::kVisible);
    }

    void sonidos_data()
    {
        QTest::addColumn<QString>("sndN");
        QTest::addColumn<QString>("sndV");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<int>("quitar"); // add/<n>.wav removed first; 0 none
        QTest::addColumn<int>("suena");  // the file played; 0 none
        QTest::addColumn<int>("volumen"); // hundredths of a decibel
        QTest::newRow("propio D3, volumen pleno") << "0" << "0" << "Hola a todos[D3]" << 0 << 3 << 0;
        QTest::newRow("SND_N 1 a -2000") << "1" << "-2000" << "Hola a todos[00]" << 0 << 1 << -2000;
        QTest::newRow("%5 baja el volumen de este") << "2" << "0" << "Atención, por favor[%5]" << 0 << 2 << -5000;
        QTest::newRow("SND_V que no es número: pleno") << "4" << "fuerte" << "Hola a todos[00]" << 0 << 4 << 0;
        QTest::newRow("SND_N 0: un pitido") << "0" << "0" << "Hola a todos[00]" << 0 << 0 << 0;
        QTest::newRow("archivo que falta") << "0" << "0" << "Hola a todos[D4]" << 4 << 0 << 0;
    }
    void sonidos()
    {
        QFETCH(QString, sndN);
        QFETCH(QString, sndV);
        QFETCH(QString, aviso);
        QFETCH(int, quitar);
        QFETCH(int, suena);
        QFETCH(int, volumen);
        QVERIFY(ajustes::SND_N.guardar(sndN));
        QVERIFY(ajustes::SND_V.guardar(sndV));
        aula_prueba::Aula a;
        Base_Red::Preparar_Sonidos(a.aplicacion());
        if (quitar) QVERIFY(QFile::remove(a.aplicacion() + QStringLiteral("add/%1.wav").arg(quitar)));
        Motor_Falso* motor = nullptr;
        a.ventana->fabricaMedia = [&](Reproductor_Multimedia::Tipo_Motor, QWidget* anfitrion) {
            auto m = std::make_unique<Motor_Falso>(anfitrion);
            motor = m.get();
            return m;
        };
        a.ventana->mensajes().Mensaje(aviso);
        if (!suena) {
            QVERIFY(!motor || !motor->llamadas.contains(QStringLiteral("reproducir")));
            return;
        }
        QVERIFY(motor);
        const QString archivo = a.aplicacion() + QStringLiteral("add/%1.wav").arg(suena);
        QVERIFY2(motor->llamadas.contains(QStringLiteral("cargar ") + archivo), qPrintable(motor->llamadas.join(u'|')));
        QCOMPARE(motor->llamadas.last(), QStringLiteral("reproducir"));
        QVERIFY(qFuzzyCompare(1 + motor->volumen, 1 + Reproductor_Multimedia::Volumen_Lineal(volumen)));
    }

    // The carried sounds go where none is; a room's own sound stays.
    void sonidosPreparados()
    {
        QTemporaryDir dir;
        const QString app = dir.path() + QStringLiteral("/app/");
        QVERIFY(QDir().mkpath(app + QStringLiteral("add")));
        QVERIFY(fabrica::escribir(app + QStringLiteral("add/2.wav"), "propio"));
        Base_Red::Preparar_Sonidos(app);
        QSet<QByteArray> distintos;
        for (int n = 1; n <= recursos_aula::kSonidos; ++n) {
            const QByteArray b = fabrica::leer(app + QStringLiteral("add/%1.wav").arg(n));
            if (n == 2) {
                QCOMPARE(b, QByteArray("propio"));
                continue;
            }
            QVERIFY(b.startsWith("RIFF"));
            QCOMPARE(b.mid(8, 8), QByteArray("WAVEfmt "));
            QCOMPARE(qFromLittleEndian<quint32>(b.constData() + 4), quint32(b.size() - 8));
            distintos.insert(b);
        }
        QCOMPARE(distintos.size(), recursos_aula::kSonidos - 1);
    }

    // Twenty different pictures; a number outside them shows the ordinary notice's.
    void iconos()
    {
        QList<QImage> vistos;
        for (int i = 0; i < recursos_aula::kIconos; ++i) {
            const QImage im = recursos_aula::Icono(i, QSize(48, 48)).toImage();
            QVERIFY(!vistos.contains(im));
            vistos << im;
        }
        QCOMPARE(recursos_aula::Icono(25, QSize(48, 48)).toImage(), vistos[17]);
    }
};

QTEST_MAIN(tst_MIMSGVentana)
#include "tst_MIMSGVentana.moc"
