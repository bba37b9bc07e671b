// As an author would: a question laid out in the real screen designers (elements
// dragged with the mouse, the answer panel widened to its limit, a picture inserted
// and resized by its corner, one button made invisible, the explanation moved), saved
// with its work; then the player's own loader, question screen and explanation screen
// show every element exactly where the designers showed it.
// With QUIZ_CAPTURAS naming a folder, both designers and the player's question screen
// are saved there as editor_diseno.png, editor_diseno_explicacion.png and
// diseno_en_player.png.
#include "tests/editor/Banco_Editor.h"
#include "editor/Diseg1.h"
#include "editor/Diseg2.h"
#include "ui/Imagen_Pulsable.h"
#include "core/formatos/Modos_Test.h"
#include "media/Motor_Multimedia.h"
#include "editor/Pregunta.h"
#include "tests/comun/Run_De_Prueba.h"
#include "editor/Visualizador.h"
#include "player/pantallas/Pantalla_Test.h"
#include "player/pantallas/Respuesta0.h"
#include "player/pantallas/TEST_4.h"

#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using R = Avisos::Respuesta;

namespace {

// A 1 x 1 red GIF (Qt reads GIF but cannot write it).
const QByteArray kGif = QByteArray::fromHex("4749463839610100010080000" "0ff0000000000" "2c000000000100010000020244" "01003b");

// Where each element of a screen is drawn: the geometry on the 800 x 600 screen of
// the controls that are shown, by a name both programs understand.
using Plano = QMap<QString, QRect>;

QRect enPantalla(const QWidget* w, const QWidget* pantalla) { return QRect(w->mapTo(pantalla, QPoint(0, 0)), w->size()); }

// Press the left button at `desde` (in w), move to `hasta` (same coordinates), release.
void arrastrar(QWidget* w, QPoint desde, QPoint hasta, Qt::MouseButton b = Qt::LeftButton)
{
    QTest::mousePress(w, b, {}, desde);
    QTest::mouseMove(w, hasta);
    QTest::mouseRelease(w, b, {}, hasta);
}

QAction* accion(QMenu& m, const char* nombre) { return m.findChild<QAction*>(QString::fromLatin1(nombre)); }

} // namespace

class tst_DisenoAlPlayer : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    QString capturas_ = qEnvironmentVariable("QUIZ_CAPTURAS");
    Plano pregunta_, explicacion_;
    QString gif_;

    void disenarPregunta(Banco_Editor& b, Diseg1& d)
    {
        d.show();
        QCOMPARE(d.windowTitle(), QStringLiteral(" Diseño."));
        // The question text 30 right and 20 down, by the mouse.
        const QRect texto = d.soporteTexto()->geometry();
        arrastrar(d.soporteTexto(), QPoint(10, 10), QPoint(40, 30));
        QCOMPARE(d.soporteTexto()->geometry(), texto.translated(30, 20));
        QCOMPARE(d.windowTitle(), QStringLiteral(" Diseño. X=%1 Y=%2 Ancho=%3 Alto=%4")
                                      .arg(texto.x() + 30).arg(texto.y() + 20).arg(texto.width()).arg(texto.height()));
        // The answer panel 15 left and 40 down, then its right red line beyond 795.
        const QRect panel = d.panel()->geometry();
        arrastrar(d.panel(), QPoint(20, 20), QPoint(5, 60));
        QCOMPARE(d.panel()->geometry(), panel.translated(-15, 40));
        QWidget* derecha = d.linea("Rojo_DER");
        QCOMPARE(derecha->x(), panel.x() - 15 + panel.width());
        arrastrar(derecha, QPoint(1, 300), QPoint(799 - derecha->x(), 300));
        QCOMPARE(d.panel()->geometry().right() + 1, 795);
        // Button 4 to the bottom-right corner, button 2 up a little; button 1 invisible.
        QWidget* b4 = d.boton(4);
        arrastrar(b4, QPoint(5, 5), QPoint(900, 900));
        QCOMPARE(b4->geometry().bottomRight(), QPoint(799, 599));
        arrastrar(d.boton(2), QPoint(5, 5), QPoint(5, -35));
        d.ejecutarMenu = [](QMenu& m, QPoint) { return accion(m, "Boton_Invisible"); };
        QTest::mousePress(d.boton(1), Qt::RightButton, {}, QPoint(5, 5));
        QVERIFY(d.tapa(1)->isVisible());
        QCOMPARE(d.tapa(1)->size(), d.boton(1)->size());
        // A picture in the media box: the importer does nothing, so the GIF shows as it is.
        b.dialogos.aperturas << QStringList{gif_};
        d.ejecutarMenu = [](QMenu& m, QPoint) { return accion(m, "Multimedia_OK"); };
        QTest::mousePress(d.soporteMultimedia(), Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(b.dialogos.llamadas.last().titulo, QStringLiteral("Importa MULTIMEDIA."));
        QVERIFY(d.imagen()->isVisible());
        QCOMPARE(d.logica().clase(), 4);
        QWidget* esquina = d.linea("VERDE_XY");
        QVERIFY(esquina->isVisible());
        // The corner 100 to the right: a square box stays square.
        const QRect caja = d.soporteMultimedia()->geometry();
        arrastrar(esquina, QPoint(4, 4), QPoint(104, 4));
        QCOMPARE(d.soporteMultimedia()->geometry(), QRect(caja.topLeft(), QSize(caja.width() + 100, caja.width() + 100)));
        arrastrar(d.soporteMultimedia(), QPoint(10, 10), QPoint(-10, 30));
        // Keyboard: the focused box moves one pixel per arrow.
        const QPoint antes = d.soporteMultimedia()->pos();
        QTest::keyClick(d.soporteMultimedia(), Qt::Key_Left);
        QCOMPARE(d.soporteMultimedia()->pos(), antes - QPoint(1, 0));

        pregunta_["texto"] = enPantalla(d.soporteTexto(), &d);
        pregunta_["multimedia"] = enPantalla(d.soporteMultimedia(), &d);
        for (int k = 0; k < boton::kTotal; ++k)
            if (!d.tapa(k)->isVisible()) pregunta_[QStringLiteral("boton_%1").arg(k)] = enPantalla(d.boton(k), &d);
        for (int i = 1; i <= 4; ++i) {
            pregunta_[QStringLiteral("OPCI_%1").arg(i)] = enPantalla(d.marca(i), &d);
            pregunta_[QStringLiteral("RTB_%1").arg(i)] = enPantalla(d.respuesta(i), &d);
        }
        QVERIFY(!d.marca(5)->isVisible());
        if (!capturas_.isEmpty()) QVERIFY(d.grab().save(capturas_ + QStringLiteral("/editor_diseno.png")));
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(!d.isVisible());
    }

    void disenarExplicacion(Diseg2& d)
    {
        d.show();
        const QRect texto = d.soporteTexto()->geometry();
        arrastrar(d.soporteTexto(), QPoint(10, 10), QPoint(-20, -60));
        QCOMPARE(d.soporteTexto()->geometry(), texto.translated(-30, -70));
        arrastrar(d.boton(0), QPoint(5, 5), QPoint(-200, 5));
        QCOMPARE(d.boton(0)->x(), 0);
        explicacion_["texto"] = enPantalla(d.soporteTexto(), &d);
        for (int k = 0; k < boton::kTotal; ++k) explicacion_[QStringLiteral("boton_%1").arg(k)] = enPantalla(d.boton(k), &d);
        if (!capturas_.isEmpty()) QVERIFY(d.grab().save(capturas_ + QStringLiteral("/editor_diseno_explicacion.png")));
        d.reject();
    }

private Q_SLOTS:
    void disenoComoLoMuestraElPlayer()
    {
        // A folder with capitals: the chosen path is kept as it is. A lower-case ending,
        // since the question screen sends an upper-case "GIF" through the importer.
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("Mis Fotos")));
        gif_ = dir_.filePath(QStringLiteral("Mis Fotos/Foto.gif"));
        {
            QFile f(gif_);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(kGif);
        }
        QCOMPARE(QImage(gif_).pixelColor(0, 0), QColor(Qt::red));

        Banco_Editor b(dir_.filePath(QStringLiteral("Quizmak/")), true);
        b.modales.ejecutar = [&](QDialog& d) {
            if (auto* d1 = qobject_cast<Diseg1*>(&d)) return disenarPregunta(b, *d1);
            if (auto* d2 = qobject_cast<Diseg2*>(&d)) return disenarExplicacion(*d2);
            if (auto* v = qobject_cast<Visualizador*>(&d)) {
                // The importer shows a GIF as it is and records its size.
                v->show();
                v->Tic();
                v->close();
                return;
            }
            auto* p = dynamic_cast<Pregunta*>(&d);
            QVERIFY(p);
            QVERIFY(p->Cargar());
            p->caja(0)->document()->setPlainText(QStringLiteral("¿Qué foto es?"));
            p->Seleccionar(3);
            p->boton("ResADD")->click();
            QCOMPARE(p->edicion().respuestas(), 4);
            for (int i = 1; i <= 4; ++i) p->caja(i)->document()->setPlainText(QStringLiteral("Respuesta %1").arg(i));
            p->caja(11)->document()->setPlainText(QStringLiteral("Es una foto de prueba."));
            p->indicador(0)->click();
            QVERIFY(!p->edicion().guardada); // closing a designer leaves the question to be saved
            QCOMPARE(p->edicion().multimedia[0], gif_);
            QCOMPARE(p->edicion().parte, 0);
            p->indicador(1)->click();
            p->boton("Boton_Guardar")->click();
            QVERIFY(p->guardo());
            p->close();
            QVERIFY(!p->isVisible());
        };
        b.abrir();
        b.avisos.respuestas = {R::Si}; // "¿Desea crear una nueva pregunta?"
        b.pulsar("Nueva_preg");
        QCOMPARE(b.documento.cuenta(), 1);
        QVERIFY(!pregunta_.isEmpty());
        QVERIFY(!explicacion_.isEmpty());
        b.documento.Cabecera.Titulo = QStringLiteral("Fotos");
        const QString paquete = dir_.filePath(QStringLiteral("fotos.trk"));
        b.dialogos.guardados = {paquete};
        b.pulsar("Command5");
        QVERIFY(b.documento.Guardado);

        Run_De_Prueba run(dir_.path());
        QString ruta = paquete;
        QVERIFY(run.carga.Cargar_Paquete(ruta));
        QVERIFY(run.carga.Extraer_Pregunta(1));
        run.e.limpiarRun();
        QCOMPARE(run.e.Pregunta.Parte_Tipo[12], QStringLiteral("gif"));

        Pantalla_Test t(run.c, Variante_Test::TEST_0);
        t.show();
        Plano player;
        player["texto"] = t.findChild<QWidget*>(QStringLiteral("RTL"))->geometry();
        QLabel* imagen = t.findChild<QLabel*>(QStringLiteral("Image1"));
        QVERIFY(imagen->isVisible());
        QCOMPARE(imagen->pixmap().size(), QSize(1, 1));
        player["multimedia"] = imagen->geometry();
        for (int k = 0; k < boton::kTotal; ++k) {
            auto* w = t.findChild<Imagen_Pulsable*>(QStringLiteral("boton_%1").arg(k));
            if (w->isVisible()) player[w->objectName()] = w->geometry();
        }
        for (int i = 1; i <= 5; ++i) {
            for (const char* n : {"OPCI_%1", "RTB_%1"}) {
                auto* w = t.findChild<QWidget*>(QString::fromLatin1(n).arg(i));
                if (w->isVisible()) player[w->objectName()] = w->geometry();
            }
        }
        QCOMPARE(player, pregunta_);
        if (!capturas_.isEmpty()) QVERIFY(t.grab().save(capturas_ + QStringLiteral("/diseno_en_player.png")));

        Respuesta0 r0(run.c);
        Plano vista;
        vista["texto"] = r0.findChild<QWidget*>(QStringLiteral("RTL"))->geometry();
        // This explanation window shows only some of the buttons; those it shows are
        // where the designer put them.
        for (int k = 0; k < boton::kTotal; ++k) {
            auto* w = r0.findChild<QWidget*>(QStringLiteral("boton_%1").arg(k));
            if (!w->isHidden()) vista[w->objectName()] = w->geometry();
        }
        QVERIFY(vista.contains(QStringLiteral("boton_0")));
        for (auto it = vista.cbegin(); it != vista.cend(); ++it) QCOMPARE(it.value(), explicacion_.value(it.key()));
        Carga_Paquete::Quitar_Temporal(run.e);
    }

    // What the player draws over a screen whatever the layout says (the page counter
    // with its shadow, the countdown bar) the designer draws where, and as large as,
    // the player does: the author sees what an element at the top left would cover.
    void contadorYBarraComoLosDibujaElPlayer_data()
    {
        QTest::addColumn<bool>("explicacion");
        QTest::newRow("explicación de un curso") << true;
        QTest::newRow("pregunta de un test") << false;
    }
    void contadorYBarraComoLosDibujaElPlayer()
    {
        QFETCH(bool, explicacion);
        const QString nombre = explicacion ? QStringLiteral("curso") : QStringLiteral("test");
        const QString paquete = dir_.filePath(nombre + QStringLiteral(".trk"));
        const int modo = explicacion ? modo_test::kCurso : modo_test::kTest;
        Run_De_Prueba run(dir_.filePath(QStringLiteral("run-") + nombre));
        QVERIFY(run.cargar(paquete, 3, [modo](Cabecera_Test& c) {
            c.Modo_Test = quint8(modo);
            c.Barras_Tiempo = 1;
        }));

        Banco_Editor b(dir_.filePath(QStringLiteral("Quizmak-") + nombre + u'/'));
        b.abrir(paquete);
        QCOMPARE(b.documento.cuenta(), 3);
        Edicion_Pregunta e;
        e.registro = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
        const auto sinMotor = [](auto, QWidget*) { return std::unique_ptr<Motor_Multimedia>(); };
        std::unique_ptr<Disenador_Pantalla> d;
        if (explicacion) d = std::make_unique<Diseg2>(b.contexto, e, nullptr, sinMotor);
        else d = std::make_unique<Diseg1>(b.contexto, e, nullptr, sinMotor);
        d->show();
        Plano disenador;
        for (int i = 0; i < 2; ++i) {
            QVERIFY(d->contador(i)->isVisible());
            disenador[d->contador(i)->objectName()] = enPantalla(d->contador(i), d.get());
        }
        QCOMPARE(d->contador(0)->text(), QStringLiteral("3/3"));
        QCOMPARE(d->contador(0)->font(), d->contador(1)->font());
        QVERIFY(d->barraTiempo()->isVisible());
        disenador[QStringLiteral("cRONo")] = enPantalla(d->barraTiempo(), d.get());
        QFont letra = d->contador(0)->font();
        // Nothing the player draws over the screen takes the author's mouse.
        for (QWidget* w : {static_cast<QWidget*>(d->contador(0)), static_cast<QWidget*>(d->contador(1)), d->barraTiempo()})
            QVERIFY(w->testAttribute(Qt::WA_TransparentForMouseEvents));
        if (!capturas_.isEmpty())
            QVERIFY(d->grab().save(capturas_ + QStringLiteral("/editor_contador_") + nombre + QStringLiteral(".png")));

        std::unique_ptr<Pantalla_Run> pantalla;
        if (explicacion) {
            auto* t = new TEST_4(run.c);
            pantalla.reset(t);
            t->show();
            // The course's last page: the widest count it shows.
            for (int k = 0; k < 2; ++k) {
                QVERIFY(t->vista().disponible(boton::kSiguiente));
                t->vista().boton[boton::kSiguiente]->alPulsar();
            }
        } else {
            pantalla = std::make_unique<Pantalla_Test>(run.c, Variante_Test::TEST_0);
            pantalla->show();
        }
        Plano player;
        for (const char* n : {"Label1", "Label2"}) {
            auto* l = pantalla->findChild<QLabel*>(QString::fromLatin1(n));
            QVERIFY(l && l->isVisible());
            player[l->objectName()] = l->geometry();
            QCOMPARE(l->font(), letra);
        }
        if (explicacion) QCOMPARE(pantalla->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("3/3"));
        auto* barra = pantalla->findChild<QWidget*>(QStringLiteral("cRONo"));
        QVERIFY(barra && barra->isVisible());
        player[QStringLiteral("cRONo")] = barra->geometry();
        QCOMPARE(player, disenador);
        // Without time bars the player draws none, nor does the designer.
        b.documento.Cabecera.Barras_Tiempo = 0;
        std::unique_ptr<Disenador_Pantalla> sinBarras;
        if (explicacion) sinBarras = std::make_unique<Diseg2>(b.contexto, e, nullptr, sinMotor);
        else sinBarras = std::make_unique<Diseg1>(b.contexto, e, nullptr, sinMotor);
        sinBarras->show();
        QVERIFY(!sinBarras->barraTiempo()->isVisible());
        Carga_Paquete::Quitar_Temporal(run.e);
    }
};

QTEST_MAIN(tst_DisenoAlPlayer)
#include "tst_DisenoAlPlayer.moc"
