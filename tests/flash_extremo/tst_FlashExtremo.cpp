// Flash animations in the player's own screens with the real backend: on a real
// (virtual) display the animation is seen on screen, its colour changing over time, at
// the place the layout gives; the explanation and course screens show theirs; a
// damaged or hostile file never holds up the buttons or the countdown.
//
// Run under Xvfb by ctest (the screenshots are of the display, not of the widget); under
// the offscreen platform the widget's own picture stands in. QUIZ_CAPTURAS=<folder>
// saves the pictures of docs/screens.
#include "tests/player/Capturas.h"
#include "tests/comun/Run_De_Prueba.h"
#include "tests/comun/Swf_De_Prueba.h"
#include "player/controles/cRONOMETRO.h"
#include "player/pantallas/Pantalla_Test.h"
#include "player/pantallas/Respuesta0.h"
#include "player/pantallas/TEST_4.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int Espera = 60000;  // the browser engine starts slowly on a loaded machine

const QList<QColor> Colores = {QColor(220, 20, 20), QColor(20, 200, 20), QColor(20, 20, 220)};
// Beside the question text and above the answers of the default layout, as an author
// would put it: the texts are drawn over the media where they overlap.
const QRect Caja_Pregunta(590, 20, 200, 150);

// What the display shows of a widget: a screenshot of the X screen under Xvfb, the
// widget's own rendering elsewhere.
QImage Pantallazo(QWidget* w)
{
    if (QGuiApplication::platformName() == u"xcb") {
        const QPoint origen = w->mapToGlobal(QPoint(0, 0));
        return w->screen()->grabWindow(0, origen.x(), origen.y(), w->width(), w->height()).toImage();
    }
    return w->window()->grab(QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size())).toImage();
}

// Which of the animation's colours show at the centre of the box.
int Color_En(QWidget* caja)
{
    const QImage imagen = Pantallazo(caja);
    if (imagen.isNull()) return -1;
    const QColor c = imagen.pixelColor(imagen.rect().center());
    for (int i = 0; i < Colores.size(); ++i)
        if (Color_Parecido(c, Colores.at(i))) return i;
    return -1;
}

// Waits until the box has shown at least `cuantos` of the colours, one after another.
bool Ve_Colores(QWidget* caja, int cuantos)
{
    QSet<int> vistos;
    QElapsedTimer reloj;
    reloj.start();
    while (reloj.elapsed() < Espera) {
        const int i = Color_En(caja);
        if (i >= 0) vistos.insert(i);
        if (vistos.size() >= cuantos) return true;
        QTest::qWait(50);
    }
    return false;
}

} // namespace

class tst_FlashExtremo : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<Run_De_Prueba> run;
    int paquetes = 0;

    QString escribir(const QString& nombre, const QByteArray& datos)
    {
        const QString ruta = dir.filePath(nombre);
        return fabrica::escribir(ruta, datos) ? ruta : QString();
    }

    // A package of two questions; the first one's question media (or its explanation's)
    // is the given swf, laid out in a box of its own. With `segundos`, both questions
    // carry it and move on by themselves when their time is over.
    bool cargar(const QByteArray& swf, bool enExplicacion = false, int segundos = 0)
    {
        const QString animacion = escribir(QStringLiteral("animacion%1.swf").arg(paquetes), swf);
        const auto cabecera = [&](Cabecera_Test& h) {
            if (segundos == 0) return;
            h.Paso_Por_Tiempo = 1;
            h.Tiempo_Total = 1000;
        };
        return run->cargar(dir.filePath(QStringLiteral("p%1.trk").arg(++paquetes)), 2, cabecera,
                           [&](int q, Registro_Pregunta& r, Contenido_Pregunta& cont) {
                               if (segundos > 0) r.Tiempo_Respuesta = qint16(segundos);
                               else if (q != 1) return;
                               const size_t parte = enExplicacion ? parte_pregunta::kMultimediaExplicacion
                                                                  : parte_pregunta::kMultimediaPregunta;
                               const size_t el = enExplicacion ? elemento::kMultimediaExplicacion : elemento::kMultimedia;
                               r.Parte_Tipo[parte] = "swf";
                               (enExplicacion ? cont.multimedia_explicacion : cont.multimedia_pregunta) = animacion;
                               r.Diseno_X[el] = qint16(Caja_Pregunta.x());
                               r.Diseno_Y[el] = qint16(Caja_Pregunta.y());
                               r.Diseno_Ancho[el] = qint16(Caja_Pregunta.width());
                               r.Diseno_Alto[el] = qint16(Caja_Pregunta.height());
                           });
    }

    static void clic(QWidget* w)
    {
        QVERIFY(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2));
    }

    static QWidget* vistaFlash(QWidget& ventana)
    {
        auto* flash = ventana.findChild<Reproductor_Multimedia*>(QStringLiteral("Flash1"));
        return flash ? flash->findChild<QWidget*>(QStringLiteral("Vista_Flash")) : nullptr;
    }

private Q_SLOTS:
    void init()
    {
        run = std::make_unique<Run_De_Prueba>(dir.path());
        run->c.modales.ejecutar = [](QDialog& d) { d.close(); };
    }

    // The question screen plays its animation in the laid-out box, seen on the display
    // changing colour; moving on to a question without one stops and hides it.
    void animacionEnPantallaDePregunta()
    {
        QVERIFY(cargar(Swf_De_Colores(Colores)));
        Pantalla_Test t(run->c, Variante_Test::TEST_0);
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        auto* flash = t.findChild<Reproductor_Multimedia*>(QStringLiteral("Flash1"));
        QVERIFY(flash);
        if (flash->estado() == Reproductor_Multimedia::Estado::Fallido)
            SIN_MOTOR_FLASH();
        QCOMPARE(flash->geometry(), Caja_Pregunta);
        QTRY_VERIFY_WITH_TIMEOUT(vistaFlash(t) && vistaFlash(t)->isVisible(), Espera);
        QCOMPARE(vistaFlash(t)->size(), Caja_Pregunta.size());
        QVERIFY2(Ve_Colores(flash, 2), "la animación no cambia de color en pantalla");
        guardarCaptura(Pantallazo(&t), QStringLiteral("flash_en_player"));

        clic(t.findChild<QWidget*>(QStringLiteral("boton_3")));
        QCOMPARE(t.pregunta(), 2);
        QVERIFY(!flash->isVisible());
        QCOMPARE(flash->estado(), Reproductor_Multimedia::Estado::Detenido);
    }

    // The explanation and course screens play the explanation's animation the same way.
    void animacionEnExplicacionYCurso_data()
    {
        QTest::addColumn<QString>("ventana");
        QTest::newRow("explicación") << QStringLiteral("Respuesta0");
        QTest::newRow("curso") << QStringLiteral("TEST_4");
    }
    void animacionEnExplicacionYCurso()
    {
        QFETCH(QString, ventana);
        QVERIFY(cargar(Swf_De_Colores(Colores), true));
        run->e.Posicion = 1;
        std::unique_ptr<Pantalla_Run> w;
        if (ventana == u"Respuesta0") w = std::make_unique<Respuesta0>(run->c);
        else w = std::make_unique<TEST_4>(run->c);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        auto* flash = w->findChild<Reproductor_Multimedia*>(QStringLiteral("Flash1"));
        QVERIFY(flash);
        if (flash->estado() == Reproductor_Multimedia::Estado::Fallido)
            SIN_MOTOR_FLASH();
        QCOMPARE(flash->geometry(), Caja_Pregunta);
        QVERIFY2(Ve_Colores(flash, 2), "la animación no cambia de color en pantalla");
    }

    // A damaged or hostile file never holds up the screen: the countdown runs out and
    // the answers and buttons answer while the engine is still busy with it.
    void animacionDanadaNoBloquea_data()
    {
        QTest::addColumn<QByteArray>("swf");
        const QByteArray buena = Swf_De_Colores(Colores);
        QByteArray basura = buena.left(21);  // a sound header and stage, then noise
        for (int i = 0; i < 4000; ++i) basura.append(char((i * 7919) >> 3));
        QByteArray largoFalso = buena;  // claims 2 GB
        largoFalso[4] = largoFalso[5] = largoFalso[6] = char(0xff);
        largoFalso[7] = char(0x7f);
        QTest::newRow("cuerpo de ruido") << basura;
        QTest::newRow("cortada a la mitad") << buena.left(buena.size() / 2);
        QTest::newRow("longitud falsa") << largoFalso;
        QTest::newRow("comprimida rota") << QByteArray("CWS\x0a\x40\x00\x00\x00\x78\x9c garbage", 20);
        QTest::newRow("no es una animación") << QByteArray("<html><script>fetch('http://127.0.0.1/')</script>");
    }
    void animacionDanadaNoBloquea()
    {
        QFETCH(QByteArray, swf);
        QVERIFY(cargar(swf, false, 2));
        Pantalla_Test t(run->c, Variante_Test::TEST_0);
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        // The question's two seconds run out and the screen moves on by itself...
        clic(t.findChild<QWidget*>(QStringLiteral("OPCI_1")));
        for (int i = 0; i < 2; ++i) t.cronometro()->estado().tick();
        QCOMPARE(int(run->e.Posicion), 2);
        // ... where the answers and buttons answer at once, with the engine still at work.
        clic(t.findChild<QWidget*>(QStringLiteral("OPCI_2")));
        QCOMPARE(int(run->e.Respuestas_Alumno[2][2]), 1);
        auto* flash = t.findChild<Reproductor_Multimedia*>(QStringLiteral("Flash1"));
        QVERIFY(flash);
        QCOMPARE(flash->geometry(), Caja_Pregunta);
        clic(t.findChild<QWidget*>(QStringLiteral("OPCI_2")));
        QCOMPARE(int(run->e.Respuestas_Alumno[2][2]), 0);
    }
};

QTEST_MAIN(tst_FlashExtremo)
#include "tst_FlashExtremo.moc"
