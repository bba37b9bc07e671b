// What an animation adds to starting a question: the question screen opened on a
// question without media until it is on screen, beside the same screen on a question
// whose media is a small animation until the animation's first frame shows, opened two
// seconds after the screen before (a student's pace) and straight after it. The first
// animation of a run also starts the browser engine (the player does that before the run
// instead), so it is printed apart. Aim: under one second more than without media.
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "bench/Mediana.h"
#include "tests/comun/Run_De_Prueba.h"
#include "tests/comun/Swf_De_Prueba.h"
#include "player/pantallas/Pantalla_Test.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

const QList<QColor> Colores = {QColor(220, 20, 20), QColor(20, 200, 20), QColor(20, 20, 220)};
const QRect Caja(590, 20, 200, 150);

bool Muestra_Color(QWidget* caja, const QColor& k)
{
    const QImage im = caja->window()->grab(QRect(caja->mapTo(caja->window(), QPoint(0, 0)), caja->size())).toImage();
    if (im.isNull()) return false;
    return Color_Parecido(im.pixelColor(im.rect().center()), k);
}

// Opens the question screen on the first question and waits until it is on screen and,
// with an animation, until it shows `color`; false when that never happens. `archivo`
// receives the animation's extracted file.
bool Abrir_Pregunta(Run_De_Prueba& run, bool conAnimacion, const QColor& color = {}, QString* archivo = nullptr)
{
    Pantalla_Test t(run.c, Variante_Test::TEST_0);
    t.show();
    if (!QTest::qWaitForWindowExposed(&t)) return false;
    if (!conAnimacion) return true;
    auto* flash = t.findChild<Reproductor_Multimedia*>(QStringLiteral("Flash1"));
    if (!flash) return false;
    if (archivo) *archivo = flash->archivo();
    return QTest::qWaitFor([&] { return Muestra_Color(flash, color); }, 30000);
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) return fallo("no temporary folder");
    const QString animacion = dir.filePath(QStringLiteral("colores.swf"));
    if (!fabrica::escribir(animacion, Swf_De_Colores(Colores))) return fallo("cannot write the animation");

    Run_De_Prueba sin(dir.filePath(QStringLiteral("sin"))), con(dir.filePath(QStringLiteral("con")));
    for (Run_De_Prueba* r : {&sin, &con}) r->c.modales.ejecutar = [](QDialog& d) { d.close(); };
    if (!sin.cargar(dir.filePath(QStringLiteral("sin.trk")), 1)) return fallo("cannot load the work without media");
    const bool cargada = con.cargar(dir.filePath(QStringLiteral("con.trk")), 1, {},
                                    [&](int, Registro_Pregunta& r, Contenido_Pregunta& cont) {
                                        r.Parte_Tipo[parte_pregunta::kMultimediaPregunta] = "swf";
                                        cont.multimedia_pregunta = animacion;
                                        r.Diseno_X[elemento::kMultimedia] = qint16(Caja.x());
                                        r.Diseno_Y[elemento::kMultimedia] = qint16(Caja.y());
                                        r.Diseno_Ancho[elemento::kMultimedia] = qint16(Caja.width());
                                        r.Diseno_Alto[elemento::kMultimedia] = qint16(Caja.height());
                                    });
    if (!cargada) return fallo("cannot load the work with an animation");

    bool bien = true;
    QElapsedTimer reloj;
    reloj.start();
    QString extraida;
    bien &= Abrir_Pregunta(con, true, Colores.at(0), &extraida);
    const double primera = reloj.nsecsElapsed() / 1e6;
    if (!bien) return fallo("the animation never showed (built without the Flash module?)");

    // Each round's animation is of one colour, another than the round before, so what is
    // seen is this round's movie and not a picture left from the last one. Opened straight
    // after the screen before, the engine is still tearing down that screen's movie; a
    // student spends seconds on a screen, so the pause is the usual case.
    int vuelta = 0;
    const auto otroColor = [&] {
        ++vuelta;
        bien &= fabrica::escribir(extraida, Swf_De_Colores({Colores.at(vuelta % Colores.size())}));
    };
    const auto abrir = [&] { bien &= Abrir_Pregunta(con, true, Colores.at(vuelta % Colores.size())); };
    const std::vector<double> t = medianas_alternadas({
        {[&] { bien &= Abrir_Pregunta(sin, false); }},
        {abrir, otroColor},
        {abrir, [&] {
             otroColor();
             QTest::qWait(2000);
         }},
    });
    if (!bien) return fallo("a question screen never showed");
    std::printf("bench_flash: the question screen until its media shows (median of %d)\n", kVueltas);
    std::printf("  without media                          %8.1f ms\n", t[0]);
    std::printf("  with an animation, 2 s after the last  %8.1f ms  (+%.1f ms; aim: under 1000)\n", t[2], t[2] - t[0]);
    std::printf("  with an animation, straight after one  %8.1f ms  (+%.1f ms)\n", t[1], t[1] - t[0]);
    std::printf("  first animation of the run             %8.1f ms  (starts the browser engine)\n", primera);
    return t[2] - t[0] < 1000 ? 0 : 1;
}
