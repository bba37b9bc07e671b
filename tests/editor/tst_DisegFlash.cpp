// The designer's media box with the real Flash backend: an animation made here plays in
// the box (its colour changes in the grabbed box) and goes on playing where the box is
// dragged and resized through the window; one inserted from the menu takes 320 x 240; a
// damaged file leaves the placeholder, which can still be dragged.
// With QUIZ_CAPTURAS naming a folder, the designer with the animation playing is saved
// there as editor_flash.png.
#include "tests/editor/Arrastre.h"
#include "tests/editor/Banco_Editor.h"
#include "media/Cargar_Motores.h"
#include "editor/Diseg1.h"
#include "media/Motor_Multimedia.h"
#include "tests/editor/Pregunta_Con_Flash.h"
#include "tests/comun/Swf_De_Prueba.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <algorithm>
#include <QtTest>

using Estado = Reproductor_Multimedia::Estado;

namespace {

constexpr int Espera = 60000; // generous: the browser engine starts slowly on a loaded machine

const QColor Rojo(220, 20, 20), Azul(20, 20, 220);

// The colour in the middle of the designer's media box, as the box is drawn.
QColor Centro_Caja(const Disenador_Pantalla& d)
{
    const QImage caja = d.soporteMultimedia()->grab().toImage();
    return caja.isNull() ? QColor() : caja.pixelColor(caja.rect().center());
}

bool Hay_Flash()
{
    static const bool hay = [] {
        QWidget anfitrion;
        return Crear_Motor_Flash(&anfitrion) != nullptr;
    }();
    return hay;
}

QString Escribir(const QTemporaryDir& dir, const QString& nombre, const QByteArray& datos)
{
    const QString ruta = dir.filePath(nombre);
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size()) return {};
    return ruta;
}

QAction* accion(QMenu& m, const char* nombre) { return m.findChild<QAction*>(QString::fromLatin1(nombre)); }

} // namespace

#define SALTAR_SIN_FLASH()                                                                         \
    if (!Hay_Flash()) SIN_MOTOR_FLASH()

class tst_DisegFlash : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    QString capturas_ = qEnvironmentVariable("QUIZ_CAPTURAS");

private Q_SLOTS:
    void animacionEnLaCaja()
    {
        SALTAR_SIN_FLASH();
        Banco_Editor b(dir_.filePath(QStringLiteral("animacion/")));
        Edicion_Pregunta e;
        Con_Flash(e, Escribir(dir_, QStringLiteral("colores.swf"), Swf_De_Colores({Rojo, Azul}, 2)));
        Diseg1 d(b.contexto, e);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTRY_VERIFY_WITH_TIMEOUT(Color_Parecido(Centro_Caja(d), Rojo), Espera);
        if (!capturas_.isEmpty()) QVERIFY(d.grab().save(capturas_ + QStringLiteral("/editor_flash.png")));
        QTRY_VERIFY_WITH_TIMEOUT(Color_Parecido(Centro_Caja(d), Azul), Espera);
        QCOMPARE(d.flash()->estado(), Estado::Reproduciendo);

        // Presses over the playing animation reach the box: it is dragged...
        QCOMPARE(d.childAt(kSobreFlash), d.soporteMultimedia());
        Arrastrar_En_Ventana(&d, kSobreFlash, kSobreFlash + QPoint(-40, -30));
        QCOMPARE(Caja_Pregunta(e.registro), kCajaFlash.translated(-40, -30));
        QCOMPARE(En_Disenador(d.flash(), &d), Caja_Pregunta(e.registro));
        // ...and gives its menu.
        QStringList menus;
        d.ejecutarMenu = [&](QMenu& m, QPoint) {
            menus << m.objectName();
            return nullptr;
        };
        const QPoint sobre = kSobreFlash + QPoint(-40, -30);
        QTest::mousePress(d.windowHandle(), Qt::RightButton, {}, sobre);
        QTest::mouseRelease(d.windowHandle(), Qt::RightButton, {}, sobre);
        QCOMPARE(menus, QStringList{QStringLiteral("Multimedia_POP")});

        // Resized by its corner, the box keeps its aspect ratio and the animation, scaled
        // to it, fills it and goes on changing colour.
        const QPoint esquina = d.linea("VERDE_XY")->geometry().bottomRight();
        Arrastrar_En_Ventana(&d, esquina, QPoint(420 + 160, esquina.y()));
        QCOMPARE(Caja_Pregunta(e.registro), QRect(420, 160, 160, 120));
        QCOMPARE(En_Disenador(d.flash(), &d), Caja_Pregunta(e.registro));
        QTRY_VERIFY_WITH_TIMEOUT(Color_Parecido(Centro_Caja(d), Rojo), Espera);
        QTRY_VERIFY_WITH_TIMEOUT(Color_Parecido(Centro_Caja(d), Azul), Espera);
        const QImage caja = d.soporteMultimedia()->grab().toImage();
        const QColor esquinaCaja = caja.pixelColor(caja.width() - 4, caja.height() - 4);
        QVERIFY2(Color_Parecido(esquinaCaja, Rojo) || Color_Parecido(esquinaCaja, Azul), qPrintable(esquinaCaja.name()));

        // The animation never takes the keyboard from the designer.
        QWidget* foco = QApplication::focusWidget();
        QVERIFY(!foco || !d.flash()->isAncestorOf(foco));
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.flash()->estado(), Estado::Detenido);
    }

    // Inserted from the box's menu, an animation takes a 320 x 240 box, kept on screen, and plays in it.
    void animacionInsertada()
    {
        SALTAR_SIN_FLASH();
        Banco_Editor b(dir_.filePath(QStringLiteral("insertada/")));
        Edicion_Pregunta e;
        e.registro = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
        Diseg1 d(b.contexto, e);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const QRect vacia = Caja_Pregunta(e.registro);
        QCOMPARE(vacia.size(), QSize(70, 70));
        b.dialogos.aperturas << QStringList{Escribir(dir_, QStringLiteral("insertada.swf"), Swf_De_Colores({Rojo, Azul}, 2))};
        d.ejecutarMenu = [](QMenu& m, QPoint) { return accion(m, "Multimedia_OK"); };
        const QPoint sobre = vacia.center();
        QCOMPARE(d.childAt(sobre), d.soporteMultimedia());
        QTest::mousePress(d.windowHandle(), Qt::RightButton, {}, sobre);
        QTest::mouseRelease(d.windowHandle(), Qt::RightButton, {}, sobre);
        // The new box sits near the right edge, so the larger box is moved in to stay on screen.
        const QRect esperada(QPoint(std::min(vacia.x(), 800 - 320), vacia.y()), QSize(320, 240));
        QCOMPARE(Caja_Pregunta(e.registro), esperada);
        QCOMPARE(d.flash()->size(), QSize(320, 240));
        QTRY_VERIFY_WITH_TIMEOUT(Color_Parecido(Centro_Caja(d), Rojo) || Color_Parecido(Centro_Caja(d), Azul), Espera);
    }

    // A damaged animation leaves the placeholder in the box, which can still be dragged.
    void animacionDanada()
    {
        SALTAR_SIN_FLASH();
        Banco_Editor b(dir_.filePath(QStringLiteral("danada/")));
        Edicion_Pregunta e;
        Con_Flash(e, Escribir(dir_, QStringLiteral("danada.swf"), QByteArray("FWS\x06", 4)));
        Diseg1 d(b.contexto, e);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTRY_COMPARE_WITH_TIMEOUT(d.flash()->estado(), Estado::Fallido, Espera);
        QVERIFY(d.flashVacio()->isVisible());
        const QImage caja = d.soporteMultimedia()->grab().toImage();
        QCOMPARE(caja.pixelColor(5, 5), QColor(0x3a, 0x10, 0x10));
        Arrastrar_En_Ventana(&d, kSobreFlash, kSobreFlash + QPoint(-100, 10));
        QCOMPARE(Caja_Pregunta(e.registro), kCajaFlash.translated(-100, 10));
        QCOMPARE(En_Disenador(d.flashVacio(), &d), Caja_Pregunta(e.registro));
    }
};

QTEST_MAIN(tst_DisegFlash)
#include "tst_DisegFlash.moc"
