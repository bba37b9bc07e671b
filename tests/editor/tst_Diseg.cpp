// The designer windows on their own: a missing background says how to get it back
// and forgets the written theme pictures; the buttons' and the media box's menus are
// reached from the keyboard; the play-mode keys; closing leaves the question unsaved;
// the box of an animation plays it (over fake backends), follows the box, lets presses
// through to it and stops with every change of media.
#include "tests/editor/Arrastre.h"
#include "tests/editor/Banco_Editor.h"
#include "core/ajustes/ClavesAjustes.h"
#include "editor/Diseg1.h"
#include "editor/Diseg2.h"
#include "ui/Imagen_Pulsable.h"
#include "tests/comun/Motor_Falso.h"
#include "media/Motor_Multimedia.h"
#include "tests/editor/Pregunta_Con_Flash.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

using R = Avisos::Respuesta;
using Estado = Reproductor_Multimedia::Estado;

namespace {

// Fake backends by kind, so a test sees what was asked of the animation's own.
struct Motores_Falsos
{
    Motor_Falso* flash = nullptr;
    Motor_Falso* pelicula = nullptr;
    bool conFlash = true; // false: a build without the Flash backend

    Reproductor_Multimedia::Fabrica_Motores fabrica()
    {
        return [this](Reproductor_Multimedia::Tipo_Motor t, QWidget* anfitrion) -> std::unique_ptr<Motor_Multimedia> {
            const bool esFlash = t == Reproductor_Multimedia::Tipo_Motor::Flash;
            if (esFlash && !conFlash) return nullptr;
            auto m = std::make_unique<Motor_Falso>(anfitrion);
            (esFlash ? flash : pelicula) = m.get();
            return m;
        };
    }
};

const QString kSwf = QStringLiteral("/m/Anim.swf");

} // namespace

class tst_Diseg : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;

private Q_SLOTS:
    void fondoQueFalta()
    {
        Banco_Editor b(dir_.filePath(QStringLiteral("falta/")));
        const ClaveAjuste fondo{ajustes::kAplicacion, ajustes::kSeccionGraficos, "Fondo", ""};
        QCOMPARE(fondo.leer(), QStringLiteral("True"));
        QVERIFY(QFile::remove(b.documento.Partes[size_t(Ranura_Tema(Imagen_Tema::Fondo))]));
        Edicion_Pregunta e;
        e.registro = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
        Diseg1 d(b.contexto, e);
        QCOMPARE(b.titulos(), QStringList{QStringLiteral("Error detectado nº:53")});
        QVERIFY(b.textos().first().contains(QStringLiteral("Posiblemente se trate de la falta de un gráfico\n"
                                                           "reinicie la aplicación para su corrección automatica.")));
        for (const char* bandera : ajustes::kBanderasGraficos)
            QCOMPARE(ClaveAjuste({ajustes::kAplicacion, ajustes::kSeccionGraficos, bandera, "-"}).leer(), QStringLiteral("-"));
        // It opens all the same, with the panel laid out.
        QCOMPARE(e.registro.Diseno_Opcion[elemento::kPanelRespuestas], elemento::kDispuesto);
    }

    void teclado()
    {
        Banco_Editor b(dir_.filePath(QStringLiteral("teclado/")));
        Edicion_Pregunta e;
        e.registro = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
        e.multimedia[1] = QStringLiteral("/m/Clip.avi");
        e.guardada = true;
        Diseg2 d(b.contexto, e, nullptr, [](auto, QWidget*) { return std::unique_ptr<Motor_Multimedia>(); });
        d.show();
        QCOMPARE(d.boton(0)->accessibleName(), QStringLiteral("Salir"));
        QCOMPARE(d.boton(3)->toolTip(), QStringLiteral("Derecha / Avanzar [Menú botón derecho del ratón]"));
        QStringList menus;
        d.ejecutarMenu = [&](QMenu& m, QPoint) {
            menus << m.objectName();
            return m.findChild<QAction*>(m.objectName() == u"Botones_Estado" ? QStringLiteral("Boton_Neutro")
                                                                             : QStringLiteral("Logotipo_ok"));
        };
        QTest::keyClick(d.boton(2), Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(e.registro.Diseno_Opcion[elemento::Boton_Explicacion(2)], opcion_boton::kInactivo);
        // "1" on a video sets the play mode and says so.
        QTest::keyClick(&d, Qt::Key_1);
        QCOMPARE(d.windowTitle(), QStringLiteral("Simple"));
        QCOMPARE(e.registro.Diseno_Opcion[elemento::kMultimediaExplicacion], modo_multimedia::kUnaVez);
        QTest::keyClick(d.soporteMultimedia(), Qt::Key_Menu);
        QCOMPARE(menus, (QStringList{QStringLiteral("Botones_Estado"), QStringLiteral("Multimedia_POP")}));
        QCOMPARE(e.multimedia[1], QStringLiteral("log"));
        QCOMPARE(e.registro.Parte_Tipo[13], QStringLiteral("log"));
        // A logo is no video: the key changes nothing any more.
        QTest::keyClick(&d, Qt::Key_2);
        QCOMPARE(e.registro.Diseno_Opcion[elemento::kMultimediaExplicacion], modo_multimedia::kUnaVez);
        QVERIFY(e.guardada);
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(!d.isVisible());
        QVERIFY(!e.guardada);
    }

    // Opened on an animation, the box plays it, and the box is still chosen, dragged,
    // resized and given its menu by presses over the playing animation, which follows.
    void flashAlAbrir()
    {
        Banco_Editor b(dir_.filePath(QStringLiteral("flash/")));
        Motores_Falsos f;
        Edicion_Pregunta e;
        Con_Flash(e, kSwf);
        Diseg1 d(b.contexto, e, nullptr, f.fabrica());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        Reproductor_Multimedia* flash = d.flash();
        QCOMPARE(flash->objectName(), QStringLiteral("Flash1"));
        QCOMPARE(flash->accessibleName(), QStringLiteral("Animación"));
        QVERIFY(f.flash);
        QCOMPARE(f.flash->llamadas, (QStringList{QStringLiteral("cargar ") + kSwf, QStringLiteral("reproducir")}));
        QCOMPARE(flash->estado(), Estado::Reproduciendo);
        QVERIFY(!f.pelicula); // the movie player is not asked to play an animation
        QVERIFY(flash->isVisible());
        QCOMPARE(En_Disenador(flash, &d), kCajaFlash);
        QVERIFY(d.linea("VERDE_XY")->isVisible());
        Q_EMIT f.flash->hayImagen();
        QVERIFY(f.flash->vista()->isVisible());
        QCOMPARE(f.flash->vista()->geometry(), flash->rect());

        // Presses over the animation reach the box: the left button drags it...
        QCOMPARE(d.childAt(kSobreFlash), d.soporteMultimedia());
        Arrastrar_En_Ventana(&d, kSobreFlash, kSobreFlash + QPoint(-40, -30));
        QCOMPARE(Caja_Pregunta(e.registro), kCajaFlash.translated(-40, -30));
        QCOMPARE(En_Disenador(flash, &d), Caja_Pregunta(e.registro));
        QCOMPARE(d.windowTitle(), QStringLiteral(" Diseño. X=420 Y=160 Ancho=320 Alto=240"));
        // ...the right button gives the box's menu.
        QStringList menus;
        d.ejecutarMenu = [&](QMenu& m, QPoint) {
            menus << m.objectName();
            return nullptr;
        };
        const QPoint sobre = kSobreFlash + QPoint(-40, -30);
        QCOMPARE(d.childAt(sobre), d.soporteMultimedia());
        QTest::mousePress(d.windowHandle(), Qt::RightButton, {}, sobre);
        QTest::mouseRelease(d.windowHandle(), Qt::RightButton, {}, sobre);
        QCOMPARE(menus, QStringList{QStringLiteral("Multimedia_POP")});
        // The corner (its outer part: the box, chosen, is over the rest) keeps the aspect
        // ratio; the animation and its picture follow.
        const QPoint esquina = d.linea("VERDE_XY")->geometry().bottomRight();
        QCOMPARE(d.childAt(esquina), d.linea("VERDE_XY"));
        Arrastrar_En_Ventana(&d, esquina, QPoint(420 + 160, esquina.y()));
        QCOMPARE(Caja_Pregunta(e.registro), QRect(420, 160, 160, 120));
        QCOMPARE(En_Disenador(flash, &d), Caja_Pregunta(e.registro));
        QCOMPARE(f.flash->vista()->geometry(), flash->rect());
        // None of it started the animation again.
        QCOMPARE(f.flash->llamadas.count(QStringLiteral("reproducir")), 1);
        QCOMPARE(f.flash->llamadas.count(QStringLiteral("detener")), 0);
    }

    // An animation inserted through the menu takes a 320 x 240 box and plays.
    void flashInsertada()
    {
        Banco_Editor b(dir_.filePath(QStringLiteral("insertada/")));
        Motores_Falsos f;
        Edicion_Pregunta e;
        e.registro = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
        Diseg2 d(b.contexto, e, nullptr, f.fabrica());
        d.show();
        QVERIFY(!d.flash()->isVisible());
        const QRect antes = Rect_Elemento(e.registro, elemento::kMultimediaExplicacion);
        b.dialogos.aperturas << QStringList{kSwf};
        d.Insertar_Multimedia();
        // Moved in from the right edge, so it lies wholly on the surface.
        QCOMPARE(Rect_Elemento(e.registro, elemento::kMultimediaExplicacion),
                 QRect(QPoint(qMin(antes.x(), 800 - 320), antes.y()), QSize(320, 240)));
        QCOMPARE(e.registro.Parte_Tipo[13], QStringLiteral("swf"));
        QVERIFY(f.flash);
        QCOMPARE(f.flash->llamadas, (QStringList{QStringLiteral("cargar ") + kSwf, QStringLiteral("reproducir")}));
        QVERIFY(d.flash()->isVisible());
        QCOMPARE(d.flash()->size(), QSize(320, 240));
        QVERIFY(!d.imagen()->isVisible());
    }

    // Every change of the box's media, and closing, stops the animation, lets its file go
    // and hides it; "Quitar multimedia" answered "No" leaves it playing.
    void flashSeDetiene_data()
    {
        QTest::addColumn<QString>("accion");
        QTest::addColumn<bool>("detenida");
        QTest::newRow("quitar") << QStringLiteral("quitar") << true;
        QTest::newRow("quitar, no") << QStringLiteral("no quitar") << false;
        QTest::newRow("logotipo") << QStringLiteral("logotipo") << true;
        QTest::newRow("vídeo") << QStringLiteral("video") << true;
        QTest::newRow("cerrar") << QStringLiteral("cerrar") << true;
    }
    void flashSeDetiene()
    {
        QFETCH(QString, accion);
        QFETCH(bool, detenida);
        Banco_Editor b(dir_.filePath(QStringLiteral("detener %1/").arg(QString::fromUtf8(QTest::currentDataTag()))));
        Motores_Falsos f;
        Edicion_Pregunta e;
        Con_Flash(e, kSwf);
        Diseg1 d(b.contexto, e, nullptr, f.fabrica());
        d.show();
        QVERIFY(f.flash);
        const QStringList alAbrir = f.flash->llamadas;
        if (accion == u"quitar" || accion == u"no quitar") {
            b.avisos.respuestas = {accion == u"quitar" ? R::Si : R::No};
            d.Quitar_Multimedia();
            QCOMPARE(b.titulos(), QStringList{QStringLiteral("Quitar")});
        } else if (accion == u"logotipo") {
            d.Insertar_Logotipo();
        } else if (accion == u"video") {
            b.dialogos.aperturas << QStringList{QStringLiteral("/m/Clip.avi")};
            d.Insertar_Multimedia();
            QVERIFY(f.pelicula);
            QCOMPARE(f.pelicula->llamadas.first(), QStringLiteral("cargar /m/Clip.avi"));
        } else {
            QTest::keyClick(&d, Qt::Key_Escape);
            QVERIFY(!d.isVisible());
        }
        if (!detenida) {
            QCOMPARE(f.flash->llamadas, alAbrir);
            QCOMPARE(d.flash()->estado(), Estado::Reproduciendo);
            QVERIFY(d.flash()->isVisible());
            QCOMPARE(e.multimedia[0], kSwf);
            return;
        }
        QCOMPARE(f.flash->llamadas.last(), QStringLiteral("detener"));
        QCOMPARE(f.flash->llamadas.count(QStringLiteral("reproducir")), 1);
        QCOMPARE(d.flash()->estado(), Estado::Detenido);
        QVERIFY(d.flash()->isHidden());
        if (accion != u"cerrar") QVERIFY(d.flashVacio()->isHidden());
    }

    // An animation that cannot be played (no Flash backend in the build, a damaged file)
    // leaves its placeholder showing in the box, which can still be dragged.
    void flashQueNoSeReproduce_data()
    {
        QTest::addColumn<bool>("conFlash");
        QTest::newRow("sin motor de Flash") << false;
        QTest::newRow("archivo dañado") << true;
    }
    void flashQueNoSeReproduce()
    {
        QFETCH(bool, conFlash);
        Banco_Editor b(dir_.filePath(QStringLiteral("fallo %1/").arg(QString::fromUtf8(QTest::currentDataTag()))));
        Motores_Falsos f;
        f.conFlash = conFlash;
        Edicion_Pregunta e;
        Con_Flash(e, kSwf);
        Diseg1 d(b.contexto, e, nullptr, f.fabrica());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        if (conFlash) Q_EMIT f.flash->fallo();
        QCOMPARE(d.flash()->estado(), Estado::Fallido);
        QVERIFY(d.flashVacio()->isVisible());
        QCOMPARE(En_Disenador(d.flashVacio(), &d), kCajaFlash);
        // Nothing is drawn over the placeholder.
        const QImage caja = d.soporteMultimedia()->grab().toImage();
        QCOMPARE(caja.pixelColor(5, 5), QColor(0x3a, 0x10, 0x10));
        QCOMPARE(caja.pixelColor(caja.width() - 5, caja.height() - 5), QColor(0x3a, 0x10, 0x10));
        QVERIFY(d.linea("VERDE_XY")->isVisible());
        Arrastrar_En_Ventana(&d, kSobreFlash, kSobreFlash + QPoint(-100, 10));
        QCOMPARE(Caja_Pregunta(e.registro), kCajaFlash.translated(-100, 10));
        QCOMPARE(En_Disenador(d.flashVacio(), &d), Caja_Pregunta(e.registro));
    }
};

QTEST_MAIN(tst_Diseg)
#include "tst_Diseg.moc"
