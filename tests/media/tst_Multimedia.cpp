// The media widget: its own rules over a scripted backend, then the real movie backend
// on small files of every format the works use.
#include "media/Cargar_Motores.h"
#include "tests/comun/Motor_Falso.h"
#include "media/Preparar_Multimedia.h"
#include "media/Reproductor_Multimedia.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>

namespace {

constexpr int Espera = 20000;  // generous: a loaded CI machine decodes slowly

// A widget over fake backends; `ultimo` is the movie backend it made.
struct Con_Falso
{
    Motor_Falso* ultimo = nullptr;
    Reproductor_Multimedia r{nullptr, [this](Reproductor_Multimedia::Tipo_Motor tipo, QWidget* anfitrion)
                                          -> std::unique_ptr<Motor_Multimedia> {
                                 if (tipo == Reproductor_Multimedia::Tipo_Motor::Flash) return nullptr;
                                 auto m = std::make_unique<Motor_Falso>(anfitrion);
                                 ultimo = m.get();
                                 return m;
                             }};
};

// The real player in a shown window, where a screen would put it.
struct En_Ventana
{
    QWidget ventana;
    Reproductor_Multimedia r{&ventana};
    explicit En_Ventana(const QRect& caja)
    {
        ventana.resize(300, 200);
        r.setGeometry(caja);
        ventana.show();
    }
    QWidget* vista() const { return r.findChild<QWidget*>(QStringLiteral("Vista_Pelicula")); }
};

void Anadir16(QByteArray& b, quint16 v) { b.append(char(v & 0xFF)).append(char(v >> 8)); }
void Anadir32(QByteArray& b, quint32 v) { Anadir16(b, quint16(v & 0xFFFF)); Anadir16(b, quint16(v >> 16)); }

// 0.3 s of a 440 Hz tone, 16-bit mono PCM.
QByteArray Wav_Corto()
{
    const int frecuencia = 22050, muestras = frecuencia * 3 / 10;
    QByteArray datos;
    for (int i = 0; i < muestras; ++i)
        Anadir16(datos, quint16(qint16(8000 * std::sin(2 * M_PI * 440 * i / frecuencia))));
    QByteArray b("RIFF");
    Anadir32(b, quint32(36 + datos.size()));
    b.append("WAVEfmt ");
    Anadir32(b, 16);
    Anadir16(b, 1);              // PCM
    Anadir16(b, 1);              // mono
    Anadir32(b, frecuencia);
    Anadir32(b, frecuencia * 2); // bytes per second
    Anadir16(b, 2);              // block align
    Anadir16(b, 16);             // bits
    b.append("data");
    Anadir32(b, quint32(datos.size()));
    return b + datos;
}

// One middle C of a quarter note (half a second at the default tempo), type 0.
QByteArray Mid_Corto()
{
    const QByteArray pista = QByteArray::fromHex("00903c64" "8360803c00" "00ff2f00");
    QByteArray b = QByteArray::fromHex("4d546864" "00000006" "0000" "0001" "01e0") + "MTrk";
    const quint32 largo = qToBigEndian(quint32(pista.size()));
    b.append(reinterpret_cast<const char*>(&largo), 4);
    return b + pista;
}

} // namespace

class tst_Multimedia : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void preparaGStreamer();
    void volumenLineal_data();
    void volumenLineal();
    void volumenLlegaAlMotor();
    void tipoDeMotor_data();
    void tipoDeMotor();

    void finSoloDeLaReproduccionEnCurso();
    void finAnuladoPorOrdenPosterior_data();
    void finAnuladoPorOrdenPosterior();
    void falloDejaLaCajaVacia();
    void tamanoNativoPrimeroYPorArchivo();
    void detenerYVolverAReproducirReabre();
    void flashDanadoDejaLaCajaVacia();
    void animacionInteractivaTomaElRaton();

    void motorSoloAlReproducir();
    void formatosLleganAlFinal_data();
    void formatosLleganAlFinal();
    void videoOcultoTambienTermina();
    void bucleVuelveAEmpezar();
    void detenerNoDaFin();
    void noReproducibleQuedaVacio_data();
    void noReproducibleQuedaVacio();
    void ratonDaElNumeroDeBoton_data();
    void ratonDaElNumeroDeBoton();

private:
    QString copia(const QString& fixture, const QString& nombre);
    QString escribir(const QString& nombre, const QByteArray& datos);

    QTemporaryDir dir_;
};

void tst_Multimedia::initTestCase()
{
    QVERIFY(dir_.isValid());
}

QString tst_Multimedia::copia(const QString& fixture, const QString& nombre)
{
    const QString destino = dir_.filePath(nombre);
    QFile::remove(destino);
    if (!QFile::copy(QStringLiteral(QUIZ_FIXTURES "/media/") + fixture, destino)) return {};
    return destino;
}

QString tst_Multimedia::escribir(const QString& nombre, const QByteArray& datos)
{
    const QString destino = dir_.filePath(nombre);
    QFile f(destino);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(datos) != datos.size()) return {};
    return destino;
}

// Runs first, before any media player exists, and leaves the variable as the rest needs it.
void tst_Multimedia::preparaGStreamer()
{
    qunsetenv("QT_MEDIA_BACKEND");
    Preparar_Multimedia();
    QCOMPARE(qgetenv("QT_MEDIA_BACKEND"), QByteArray("gstreamer"));
    qputenv("QT_MEDIA_BACKEND", "otro");
    Preparar_Multimedia();
    QCOMPARE(qgetenv("QT_MEDIA_BACKEND"), QByteArray("otro"));
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

void tst_Multimedia::volumenLineal_data()
{
    QTest::addColumn<int>("centesimas");
    QTest::addColumn<float>("lineal");
    QTest::newRow("silencio") << -10000 << 0.0f;
    QTest::newRow("bajo el silencio") << -30000 << 0.0f;
    QTest::newRow("casi silencio no es cero") << -9000 << 0.00003162f;
    QTest::newRow("-40 dB") << -4000 << 0.01f;
    QTest::newRow("-20 dB") << -2000 << 0.1f;
    QTest::newRow("-6 dB es la mitad") << -602 << 0.5f;
    QTest::newRow("lleno") << 0 << 1.0f;
    QTest::newRow("sobre el maximo") << 1500 << 1.0f;
}

void tst_Multimedia::volumenLineal()
{
    QFETCH(int, centesimas);
    QFETCH(float, lineal);
    const float v = Reproductor_Multimedia::Volumen_Lineal(centesimas);
    if (lineal == 0.0f)
        QCOMPARE(v, 0.0f);
    else
        QVERIFY2(std::abs(v - lineal) <= lineal * 0.001f, qPrintable(QString::number(v)));
}

void tst_Multimedia::volumenLlegaAlMotor()
{
    Con_Falso f;
    f.r.ponerVolumen(-2000);  // before any backend exists
    f.r.ponerArchivo(QStringLiteral("/x/1.wav"));
    QVERIFY(f.ultimo);
    QCOMPARE(f.ultimo->volumen, 0.1f);
    f.r.ponerVolumen(700);
    QCOMPARE(f.r.volumen(), 0);
    QCOMPARE(f.ultimo->volumen, 1.0f);
    f.r.ponerVolumen(-12000);
    QCOMPARE(f.r.volumen(), -10000);
    QCOMPARE(f.ultimo->volumen, 0.0f);
}

void tst_Multimedia::tipoDeMotor_data()
{
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<bool>("flash");
    QTest::newRow("swf") << "/tmp/a/1.swf" << true;
    QTest::newRow("SWF con espacios") << " C.SWF " << true;
    QTest::newRow("mpeg extraido como peg") << "/tmp/0001/1.peg" << false;
    QTest::newRow("mid") << "1.MID" << false;
    QTest::newRow("sin clase") << "1.xyz" << false;
}

void tst_Multimedia::tipoDeMotor()
{
    QFETCH(QString, ruta);
    QFETCH(bool, flash);
    QCOMPARE(Reproductor_Multimedia::Tipo_De(ruta) == Reproductor_Multimedia::Tipo_Motor::Flash, flash);
}

void tst_Multimedia::finSoloDeLaReproduccionEnCurso()
{
    Con_Falso f;
    QSignalSpy fin(&f.r, &Reproductor_Multimedia::finReproduccion);
    f.r.ponerArchivo(QStringLiteral("/x/1.avi"));
    Q_EMIT f.ultimo->terminado();  // not started yet
    QCoreApplication::processEvents();
    QCOMPARE(fin.size(), 0);

    f.r.reproducir();
    Q_EMIT f.ultimo->terminado();
    QCOMPARE(fin.size(), 0);  // said after the backend's handler returns
    QVERIFY(fin.wait(Espera));
    QCOMPARE(f.r.estado(), Reproductor_Multimedia::Estado::Terminado);
    Q_EMIT f.ultimo->terminado();  // a second end of the same play
    QCoreApplication::processEvents();
    QCOMPARE(fin.size(), 1);
    QCOMPARE(f.ultimo->llamadas, QStringList({"cargar /x/1.avi", "reproducir"}));
}

void tst_Multimedia::finAnuladoPorOrdenPosterior_data()
{
    QTest::addColumn<int>("orden");
    QTest::newRow("detener") << 0;
    QTest::newRow("otro archivo") << 1;
    QTest::newRow("reproducir otra vez") << 2;
}

// An end that was on its way when the screen stopped, changed or restarted the file
// belongs to the old play and must not move the screen on.
void tst_Multimedia::finAnuladoPorOrdenPosterior()
{
    QFETCH(int, orden);
    Con_Falso f;
    QSignalSpy fin(&f.r, &Reproductor_Multimedia::finReproduccion);
    f.r.ponerArchivo(QStringLiteral("/x/1.wav"));
    f.r.reproducir();
    Q_EMIT f.ultimo->terminado();
    switch (orden) {
    case 0: f.r.detener(); break;
    case 1: f.r.ponerArchivo(QStringLiteral("/x/2.wav")); break;
    case 2: f.r.reproducir(); break;
    }
    QCoreApplication::processEvents();
    QCOMPARE(fin.size(), 0);
}

void tst_Multimedia::falloDejaLaCajaVacia()
{
    Con_Falso f;
    f.r.resize(200, 100);
    f.r.show();
    QSignalSpy fin(&f.r, &Reproductor_Multimedia::finReproduccion);
    f.r.ponerArchivo(QStringLiteral("/x/1.mpg"));
    f.r.reproducir();
    Q_EMIT f.ultimo->hayImagen();
    QVERIFY(f.ultimo->vista()->isVisible());
    QCOMPARE(f.ultimo->vista()->geometry(), QRect(0, 0, 200, 100));

    Q_EMIT f.ultimo->fallo();
    QCOMPARE(f.r.estado(), Reproductor_Multimedia::Estado::Fallido);
    QVERIFY(!f.ultimo->vista()->isVisible());
    QCOMPARE(f.ultimo->llamadas.last(), QStringLiteral("detener"));  // the file is let go
    // Nothing more comes of it: no picture, no size, no end, and playing again does nothing
    // (a screen that loops on the end would otherwise spin).
    Q_EMIT f.ultimo->hayImagen();
    Q_EMIT f.ultimo->tamanoNativo(QSize(320, 240));
    Q_EMIT f.ultimo->terminado();
    f.r.reproducir();
    QCoreApplication::processEvents();
    QVERIFY(!f.ultimo->vista()->isVisible());
    QVERIFY(f.r.tamanoNativo().isEmpty());
    QCOMPARE(fin.size(), 0);
    QCOMPARE(f.ultimo->llamadas.count(QStringLiteral("reproducir")), 1);
}

void tst_Multimedia::tamanoNativoPrimeroYPorArchivo()
{
    Con_Falso f;
    QSignalSpy conocido(&f.r, &Reproductor_Multimedia::tamanoNativoConocido);
    f.r.ponerArchivo(QStringLiteral("/x/1.avi"));
    QVERIFY(f.r.tamanoNativo().isEmpty());
    Q_EMIT f.ultimo->tamanoNativo(QSize(352, 240));
    Q_EMIT f.ultimo->tamanoNativo(QSize(320, 240));
    QCOMPARE(f.r.tamanoNativo(), QSize(352, 240));
    QCOMPARE(f.r.anchoNativo(), 352);
    QCOMPARE(f.r.altoNativo(), 240);
    QCOMPARE(conocido.size(), 1);

    f.r.ponerArchivo(QStringLiteral("/x/2.mpg"));
    QVERIFY(f.r.tamanoNativo().isEmpty());
    Q_EMIT f.ultimo->tamanoNativo(QSize(160, 120));
    QCOMPARE(f.r.tamanoNativo(), QSize(160, 120));
    QCOMPARE(conocido.size(), 2);
}

void tst_Multimedia::detenerYVolverAReproducirReabre()
{
    Con_Falso f;
    f.r.ponerArchivo(QStringLiteral("/x/1.mp3"));
    f.r.reproducir();
    f.r.detener();
    QCOMPARE(f.r.estado(), Reproductor_Multimedia::Estado::Detenido);
    QCOMPARE(f.r.archivo(), QStringLiteral("/x/1.mp3"));
    f.r.reproducir();
    QCOMPARE(f.ultimo->llamadas,
             QStringList({"cargar /x/1.mp3", "reproducir", "detener", "cargar /x/1.mp3", "reproducir"}));
    f.r.ponerArchivo(QString());
    QCOMPARE(f.r.estado(), Reproductor_Multimedia::Estado::Vacio);
    f.r.reproducir();
    QCOMPARE(f.ultimo->llamadas.count(QStringLiteral("reproducir")), 2);
}

// A damaged animation leaves the box empty, with or without the Flash backend in the
// build (without it the file fails at once, with it once its header is read).
void tst_Multimedia::flashDanadoDejaLaCajaVacia()
{
    Reproductor_Multimedia r;
    r.resize(320, 240);
    r.show();
    r.ponerArchivo(escribir(QStringLiteral("1.swf"), QByteArray("FWS\x06", 4)));
    r.reproducir();
    QTRY_COMPARE(r.estado(), Reproductor_Multimedia::Estado::Fallido);
    for (QWidget* w : r.findChildren<QWidget*>()) QVERIFY(!w->isVisible());
}

// Where an animation takes the mouse itself, its view is not transparent to presses,
// whether asked before or after the backend exists; a video's view is left alone.
void tst_Multimedia::animacionInteractivaTomaElRaton()
{
    QList<Motor_Falso*> motores;
    Reproductor_Multimedia r(nullptr, [&](Reproductor_Multimedia::Tipo_Motor, QWidget* anfitrion) {
        auto m = std::make_unique<Motor_Falso>(anfitrion);
        motores << m.get();
        return std::unique_ptr<Motor_Multimedia>(std::move(m));
    });
    r.ponerAnimacionInteractiva(true);
    r.ponerArchivo(QStringLiteral("/x/1.swf"));
    r.ponerArchivo(QStringLiteral("/x/1.avi"));
    QCOMPARE(motores.size(), 2);
    QWidget* flash = motores.at(0)->vista();
    QVERIFY(!flash->testAttribute(Qt::WA_TransparentForMouseEvents));
    r.ponerAnimacionInteractiva(false);
    QVERIFY(flash->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(!motores.at(1)->vista()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void tst_Multimedia::formatosLleganAlFinal_data()
{
    QTest::addColumn<QString>("archivo");
    QTest::addColumn<QSize>("tamano");
    const QSize sonido;
    QTest::newRow("wav") << escribir(QStringLiteral("tono.wav"), Wav_Corto()) << sonido;
    QTest::newRow("mid") << escribir(QStringLiteral("nota.mid"), Mid_Corto()) << sonido;
    QTest::newRow("mp3") << copia(QStringLiteral("sonido.mp3"), QStringLiteral("sonido.mp3")) << sonido;
    // MPEG-1 states no size; it has to come from the first frame.
    QTest::newRow("mpg") << copia(QStringLiteral("mpeg1.mpg"), QStringLiteral("video.mpg")) << QSize(96, 64);
    QTest::newRow("mpeg") << copia(QStringLiteral("mpeg1.mpg"), QStringLiteral("video.mpeg")) << QSize(96, 64);
    QTest::newRow("mpeg extraido como 1.peg") << copia(QStringLiteral("mpeg1.mpg"), QStringLiteral("1.peg"))
                                              << QSize(96, 64);
    QTest::newRow("avi") << copia(QStringLiteral("msmpeg4.avi"), QStringLiteral("video.avi")) << QSize(80, 48);
    QTest::newRow("wmv") << copia(QStringLiteral("wmv2.wmv"), QStringLiteral("video.wmv")) << QSize(64, 48);
    QTest::newRow("asf") << copia(QStringLiteral("wmv2.wmv"), QStringLiteral("video.asf")) << QSize(64, 48);
}

// Qt Multimedia comes with the first file given to a real player, not before: a
// screen without media never loads it. (Runs before any real backend is made.)
void tst_Multimedia::motorSoloAlReproducir()
{
    En_Ventana v(QRect(10, 10, 160, 120));
    v.r.ponerArchivo(QString());
    QVERIFY(!Motor_Pelicula_Cargado());
    v.r.ponerArchivo(copia(QStringLiteral("sonido.mp3"), QStringLiteral("primero.mp3")));
    QVERIFY(Motor_Pelicula_Cargado());
    QCOMPARE(v.r.estado(), Reproductor_Multimedia::Estado::Cargado);
}

void tst_Multimedia::formatosLleganAlFinal()
{
    QFETCH(QString, archivo);
    QFETCH(QSize, tamano);
    QVERIFY(!archivo.isEmpty());
    En_Ventana v(QRect(10, 10, 160, 120));
    Reproductor_Multimedia& r = v.r;
    QSignalSpy fin(&r, &Reproductor_Multimedia::finReproduccion);
    QSignalSpy conocido(&r, &Reproductor_Multimedia::tamanoNativoConocido);
    r.ponerArchivo(archivo);
    r.reproducir();
    QTRY_COMPARE_WITH_TIMEOUT(fin.size(), 1, Espera);
    QCOMPARE(r.estado(), Reproductor_Multimedia::Estado::Terminado);
    QCOMPARE(r.tamanoNativo(), tamano);
    QCOMPARE(conocido.size(), tamano.isValid() ? 1 : 0);
    // A video is drawn in the box the screen gave; a sound shows nothing.
    QVERIFY(v.vista());
    QCOMPARE(v.vista()->isVisible(), tamano.isValid());
    if (tamano.isValid()) QCOMPARE(v.vista()->geometry(), QRect(0, 0, 160, 120));
}

// A control the screen keeps hidden still plays, and the size still comes from the frames.
void tst_Multimedia::videoOcultoTambienTermina()
{
    Reproductor_Multimedia r;
    QSignalSpy fin(&r, &Reproductor_Multimedia::finReproduccion);
    r.ponerArchivo(copia(QStringLiteral("mpeg1.mpg"), QStringLiteral("oculto.mpg")));
    r.reproducir();
    QTRY_COMPARE_WITH_TIMEOUT(fin.size(), 1, Espera);
    QCOMPARE(r.tamanoNativo(), QSize(96, 64));
}

// The screens loop a file by playing it again from the end event.
void tst_Multimedia::bucleVuelveAEmpezar()
{
    Reproductor_Multimedia r;
    r.ponerVolumen(Reproductor_Multimedia::Volumen_Silencio);
    QSignalSpy fin(&r, &Reproductor_Multimedia::finReproduccion);
    connect(&r, &Reproductor_Multimedia::finReproduccion, &r, [&r] { r.reproducir(); });
    r.ponerArchivo(escribir(QStringLiteral("bucle.wav"), Wav_Corto()));
    r.reproducir();
    QTRY_COMPARE_WITH_TIMEOUT(fin.size(), 3, Espera);
    QCOMPARE(r.estado(), Reproductor_Multimedia::Estado::Reproduciendo);
    r.detener();
}

// After a stop no end arrives: playing again gives exactly one end, not a stale one first.
void tst_Multimedia::detenerNoDaFin()
{
    En_Ventana v(QRect(0, 0, 96, 64));
    Reproductor_Multimedia& r = v.r;
    QSignalSpy fin(&r, &Reproductor_Multimedia::finReproduccion);
    r.ponerArchivo(copia(QStringLiteral("mpeg1.mpg"), QStringLiteral("parar.mpg")));
    r.reproducir();
    QTRY_VERIFY_WITH_TIMEOUT(r.tamanoNativo().isValid(), Espera);
    r.detener();
    QCOMPARE(r.estado(), Reproductor_Multimedia::Estado::Detenido);
    QVERIFY(r.tamanoNativo().isEmpty());
    QVERIFY(!v.vista()->isVisible());
    r.reproducir();
    QTRY_VERIFY_WITH_TIMEOUT(r.estado() == Reproductor_Multimedia::Estado::Terminado, Espera);
    QTRY_COMPARE_WITH_TIMEOUT(fin.size(), 1, Espera);
    QCoreApplication::processEvents();
    QCOMPARE(fin.size(), 1);
    QCOMPARE(r.tamanoNativo(), QSize(96, 64));
}

void tst_Multimedia::noReproducibleQuedaVacio_data()
{
    QTest::addColumn<QString>("archivo");
    QByteArray basura(4096, '\0');
    for (int i = 0; i < basura.size(); ++i) basura[i] = char((i * 7919) >> 3);
    QTest::newRow("basura con nombre de video") << escribir(QStringLiteral("basura.avi"), basura);
    QTest::newRow("vacio") << escribir(QStringLiteral("vacio.wav"), QByteArray());
    QTest::newRow("texto con nombre de sonido") << escribir(QStringLiteral("texto.mp3"), "no es un sonido\n");
    QTest::newRow("no existe") << dir_.filePath(QStringLiteral("no_existe.mpg"));
    QTest::newRow("carpeta") << dir_.path();
}

void tst_Multimedia::noReproducibleQuedaVacio()
{
    QFETCH(QString, archivo);
    QVERIFY(!archivo.isEmpty());
    En_Ventana v(QRect(0, 0, 160, 120));
    Reproductor_Multimedia& r = v.r;
    QSignalSpy fin(&r, &Reproductor_Multimedia::finReproduccion);
    r.ponerArchivo(archivo);
    r.reproducir();
    QTRY_VERIFY_WITH_TIMEOUT(r.estado() == Reproductor_Multimedia::Estado::Fallido, Espera);
    QCoreApplication::processEvents();
    QCOMPARE(fin.size(), 0);
    QVERIFY(r.tamanoNativo().isEmpty());
    for (QWidget* w : r.findChildren<QWidget*>()) QVERIFY(!w->isVisible());
    // The next file plays as usual.
    r.ponerArchivo(escribir(QStringLiteral("despues.wav"), Wav_Corto()));
    r.reproducir();
    QTRY_COMPARE_WITH_TIMEOUT(fin.size(), 1, Espera);
}

void tst_Multimedia::ratonDaElNumeroDeBoton_data()
{
    QTest::addColumn<Qt::MouseButton>("boton");
    QTest::addColumn<int>("numero");
    QTest::newRow("izquierdo") << Qt::LeftButton << 1;
    QTest::newRow("derecho") << Qt::RightButton << 2;
    QTest::newRow("central") << Qt::MiddleButton << 4;
}

// Pressed over a playing video, through the window, so the press lands on whatever widget
// is under that point: the video surface must not swallow it.
void tst_Multimedia::ratonDaElNumeroDeBoton()
{
    QFETCH(Qt::MouseButton, boton);
    QFETCH(int, numero);
    En_Ventana v(QRect(20, 20, 192, 128));
    Reproductor_Multimedia& r = v.r;
    QVERIFY(QTest::qWaitForWindowExposed(&v.ventana));
    QSignalSpy raton(&r, &Reproductor_Multimedia::ratonPulsado);
    r.ponerArchivo(copia(QStringLiteral("mpeg1.mpg"), QStringLiteral("raton.mpg")));
    r.reproducir();
    QTRY_VERIFY_WITH_TIMEOUT(v.vista()->isVisible(), Espera);
    QTest::mousePress(v.ventana.windowHandle(), boton, {}, QPoint(70, 50));
    QCOMPARE(raton.size(), 1);
    QCOMPARE(raton.at(0).at(0).toInt(), numero);
    QCOMPARE(raton.at(0).at(1).toPoint(), QPoint(50, 30));
    QTest::mouseRelease(v.ventana.windowHandle(), boton, {}, QPoint(70, 50));
    // Left playing on purpose: the widget is destroyed with its file still open.
}

QTEST_MAIN(tst_Multimedia)
#include "tst_Multimedia.moc"
