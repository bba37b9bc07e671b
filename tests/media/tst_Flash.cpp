// The Flash backend on animations made here: it plays them in its box, refuses what is
// not an animation, and its page reaches nothing outside its own files.
#include "media/Cargar_Motores.h"
#include "media/Motor_Multimedia.h"
#include "tests/comun/Swf_De_Prueba.h"

#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#ifdef QUIZ_CON_FLASH
#include <QTcpServer>
#include <QWebEnginePage>
#include <QWebEngineView>
#endif

namespace {

constexpr int Espera = 60000;  // generous: the browser engine starts slowly on a loaded machine

const QList<QColor> Colores = {QColor(220, 20, 20), QColor(20, 200, 20), QColor(20, 20, 220)};

// A 320 x 240 box holding a Flash backend's view, shown; the test is skipped when the
// suite was built without the backend.
struct Caja
{
    QWidget anfitrion;
    std::unique_ptr<Motor_Multimedia> motor;

    bool crear()
    {
        anfitrion.resize(320, 240);
        motor = Crear_Motor_Flash(&anfitrion);
        if (!motor) return false;
        motor->vista()->setGeometry(0, 0, 320, 240);
        motor->vista()->show();
        anfitrion.show();
        return true;
    }

    QColor centro() const
    {
        const QImage imagen = motor->vista()->grab().toImage();
        return imagen.isNull() ? QColor() : imagen.pixelColor(imagen.rect().center());
    }
};

QString Escribir(const QTemporaryDir& dir, const QString& nombre, const QByteArray& datos)
{
    const QString ruta = dir.filePath(nombre);
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size()) return {};
    return ruta;
}

} // namespace

#define CREAR_O_SALTAR(caja)                                                                       \
    if (!(caja).crear()) SIN_MOTOR_FLASH()

class Tst_Flash : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The stage's colour changes frame after frame in the grabbed box, and the stage's
    // size is told from the file.
    void animacionCambiaDeColor_data()
    {
        QTest::addColumn<QByteArray>("swf");
        const QByteArray llano = Swf_De_Colores(Colores);
        // The same file zlib-packed after its first 8 bytes, as most authoring tools write it.
        const QByteArray comprimido = "CWS" + llano.mid(3, 5) + qCompress(llano.mid(8)).mid(4);
        QTest::newRow("sin comprimir") << llano;
        QTest::newRow("comprimida") << comprimido;
    }
    void animacionCambiaDeColor()
    {
        QFETCH(QByteArray, swf);
        Caja caja;
        CREAR_O_SALTAR(caja);
        QTemporaryDir dir;
        const QString ruta = Escribir(dir, QStringLiteral("colores.swf"), swf);
        QSignalSpy tamano(caja.motor.get(), &Motor_Multimedia::tamanoNativo);
        QSignalSpy imagen(caja.motor.get(), &Motor_Multimedia::hayImagen);
        QSignalSpy fallo(caja.motor.get(), &Motor_Multimedia::fallo);
        caja.motor->cargar(ruta);
        caja.motor->reproducir();

        QTRY_COMPARE(tamano.size(), 1);
        QCOMPARE(tamano.at(0).at(0).toSize(), QSize(320, 240));
        QTRY_COMPARE_WITH_TIMEOUT(imagen.size(), 1, Espera);

        QSet<int> vistos;
        auto mirar = [&] {
            const QColor c = caja.centro();
            for (int i = 0; i < Colores.size(); ++i)
                if (Color_Parecido(c, Colores.at(i))) vistos.insert(i);
            return vistos.size();
        };
        QTRY_VERIFY_WITH_TIMEOUT(mirar() >= 2, Espera);
        QCOMPARE(fallo.size(), 0);

        // Stopped, the box no longer shows the animation.
        caja.motor->detener();
        QTRY_VERIFY_WITH_TIMEOUT(!Color_Parecido(caja.centro(), Colores.at(0)) && !Color_Parecido(caja.centro(), Colores.at(1))
                                     && !Color_Parecido(caja.centro(), Colores.at(2)),
                                 Espera);
    }

    // What is not an animation fails at once, and the backend plays a good one after it.
    void noAnimacionFalla_data()
    {
        QTest::addColumn<QByteArray>("datos");
        QTest::addColumn<bool>("existe");
        QTest::newRow("vacío") << QByteArray() << true;
        QTest::newRow("texto") << QByteArray("esto no es una animación") << true;
        QTest::newRow("imagen") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << true;
        QTest::newRow("cabecera truncada") << QByteArray("FWS\x06", 4) << true;
        QTest::newRow("escenario vacío") << Swf_De_Colores(Colores, 4, QSize(0, 0)) << true;
        QTest::newRow("comprimida rota") << QByteArray("CWS\x0a\xff\xff\xff\x7f" "basura", 14) << true;
        QTest::newRow("no existe") << QByteArray() << false;
    }
    void noAnimacionFalla()
    {
        QFETCH(QByteArray, datos);
        QFETCH(bool, existe);
        Caja caja;
        CREAR_O_SALTAR(caja);
        QTemporaryDir dir;
        const QString ruta = existe ? Escribir(dir, QStringLiteral("mala.swf"), datos) : dir.filePath(QStringLiteral("falta.swf"));
        QSignalSpy fallo(caja.motor.get(), &Motor_Multimedia::fallo);
        QSignalSpy imagen(caja.motor.get(), &Motor_Multimedia::hayImagen);
        caja.motor->cargar(ruta);
        caja.motor->reproducir();
        QTRY_COMPARE(fallo.size(), 1);

        caja.motor->cargar(Escribir(dir, QStringLiteral("buena.swf"), Swf_De_Colores(Colores)));
        caja.motor->reproducir();
        QTRY_COMPARE_WITH_TIMEOUT(imagen.size(), 1, Espera);
        QCOMPARE(fallo.size(), 1);
    }

    // A file refused and another given in the same turn: the refusal, told after the
    // call, is not pinned on the second file, which plays.
    void falloAnteriorNoAlcanzaAlSiguiente()
    {
        Caja caja;
        CREAR_O_SALTAR(caja);
        QTemporaryDir dir;
        QSignalSpy fallo(caja.motor.get(), &Motor_Multimedia::fallo);
        QSignalSpy imagen(caja.motor.get(), &Motor_Multimedia::hayImagen);
        QSignalSpy tamano(caja.motor.get(), &Motor_Multimedia::tamanoNativo);
        caja.motor->cargar(Escribir(dir, QStringLiteral("mala.swf"), "FWS"));
        caja.motor->cargar(Escribir(dir, QStringLiteral("otra.swf"), Swf_De_Colores(Colores, 4, QSize(200, 100))));
        caja.motor->cargar(Escribir(dir, QStringLiteral("buena.swf"), Swf_De_Colores(Colores)));
        caja.motor->reproducir();
        QTRY_COMPARE_WITH_TIMEOUT(imagen.size(), 1, Espera);
        QCOMPARE(fallo.size(), 0);
        QCOMPARE(tamano.size(), 1);
        QCOMPARE(tamano.at(0).at(0).toSize(), QSize(320, 240));
    }

#ifdef QUIZ_CON_FLASH
    // The page reaches neither the network nor local files outside its own folders,
    // while the player's own files load.
    void paginaSinRed()
    {
        Caja caja;
        CREAR_O_SALTAR(caja);
        QTcpServer servidor;
        QVERIFY(servidor.listen(QHostAddress::LocalHost));
        QTemporaryDir dir;
        const QString ajeno = Escribir(dir, QStringLiteral("ajeno.js"), "var ajeno = 1;");
        QSignalSpy imagen(caja.motor.get(), &Motor_Multimedia::hayImagen);
        caja.motor->cargar(Escribir(dir, QStringLiteral("colores.swf"), Swf_De_Colores(Colores)));
        caja.motor->reproducir();
        QTRY_COMPARE_WITH_TIMEOUT(imagen.size(), 1, Espera);

        auto* vista = qobject_cast<QWebEngineView*>(caja.motor->vista());
        QVERIFY(vista);
        // Adds a script from `url` ("" for the player's own) and tells in the title whether it came.
        auto intentar = [&](const QString& url) {
            vista->page()->runJavaScript(
                QStringLiteral("{document.title='';const s=document.createElement('script');"
                               "s.onload=()=>{document.title='cargado'};s.onerror=()=>{document.title='bloqueado'};"
                               "s.src='%1'||document.querySelector('script[src]').src;document.head.appendChild(s);}")
                    .arg(url));
        };
        intentar(QString());
        QTRY_COMPARE_WITH_TIMEOUT(vista->title(), QStringLiteral("cargado"), Espera);
        intentar(QUrl::fromLocalFile(ajeno).toString());
        QTRY_COMPARE_WITH_TIMEOUT(vista->title(), QStringLiteral("bloqueado"), Espera);
        intentar(QStringLiteral("http://127.0.0.1:%1/x.js").arg(servidor.serverPort()));
        QTRY_COMPARE_WITH_TIMEOUT(vista->title(), QStringLiteral("bloqueado"), Espera);
        QVERIFY(!servidor.hasPendingConnections());
    }
#endif
};

QTEST_MAIN(Tst_Flash)
#include "tst_Flash.moc"
