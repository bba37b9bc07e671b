// The player's start: from launching `Quizpilot demo.trk` to its first screen shown,
// beside a bare Qt window started and measured the same way in the same run. Both
// run under the offscreen platform in a private home, save their first screen as a
// PNG as soon as it is shown and quit (QUIZPILOT_CAPTURA with QUIZPILOT_CAPTURA_SALIR
// for the player). "Shown" is the PNG's modification time, taken against the wall
// clock read just before the launch; the time to the process's end is printed too.
// It is measured twice: on the offscreen platform's 800 x 600 screen, and on a 1920 x 1080
// one where the player scales its screens to fill it (the setting Escala, Auto).
// Two waits the player is built with stay in, as a user sees them: the splash waits
// DelayInicio, set to 0 here, which the player raises to its minimum of 100 ms, and
// the run window opens the package at the first tick of its 500 ms start timer. The
// time beyond them is printed too.

#include "bench/Mediana.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <vector>

#include <sys/stat.h>

namespace {

constexpr double kEsperaSplash = 100;     // the least DelayInicio
constexpr double kEsperaBaseAlumno = 500; // BASE_Alumno's start timer

double ahoraMs()
{
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The file's modification time on the same clock as ahoraMs(); negative when absent.
double modificadoMs(const QString& ruta)
{
    struct stat s{};
    if (::stat(QFile::encodeName(ruta).constData(), &s) != 0) return -1;
    return s.st_mtim.tv_sec * 1e3 + s.st_mtim.tv_nsec / 1e6;
}

struct Arranque
{
    double pantalla = -1; // ms from launch to the first screen saved
    double salida = -1;   // ms from launch to the process's end
};

// One start of `programa`; the run fails (negative times) unless it ends by itself
// with exit code 0, having saved `captura`.
Arranque arrancar(const QString& programa, const QStringList& argumentos, const QProcessEnvironment& entorno,
                  const QString& captura)
{
    QFile::remove(captura);
    QProcess p;
    p.setProcessEnvironment(entorno);
    // What it prints (the offscreen platform's notes) is shown only when the start fails.
    p.setProcessChannelMode(QProcess::MergedChannels);
    const double inicio = ahoraMs();
    QElapsedTimer reloj;
    reloj.start();
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        std::fprintf(stderr, "%s did not end within a minute\n", qPrintable(programa));
        return {};
    }
    const double salida = reloj.nsecsElapsed() / 1e6;
    const double guardada = modificadoMs(captura);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || guardada < 0) {
        std::fprintf(stderr, "%s:\n%s\n", qPrintable(programa), p.readAll().constData());
        return {};
    }
    return {guardada - inicio, salida};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    if (!tmp.isValid()) return fallo("no temporary folder");
    const QDir casa(tmp.path());
    for (const char* d : {"home", "config", "cache", "data", "run", "quizarion"})
        if (!casa.mkpath(QString::fromLatin1(d))) return fallo("could not make the private home");
    QFile::setPermissions(casa.filePath(QStringLiteral("run")), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                    | QFileDevice::ExeOwner);

    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("HOME"), casa.filePath(QStringLiteral("home")));
    entorno.insert(QStringLiteral("XDG_CONFIG_HOME"), casa.filePath(QStringLiteral("config")));
    entorno.insert(QStringLiteral("XDG_CACHE_HOME"), casa.filePath(QStringLiteral("cache")));
    entorno.insert(QStringLiteral("XDG_DATA_HOME"), casa.filePath(QStringLiteral("data")));
    entorno.insert(QStringLiteral("XDG_RUNTIME_DIR"), casa.filePath(QStringLiteral("run")));
    entorno.insert(QStringLiteral("QUIZARION_HOME"), casa.filePath(QStringLiteral("quizarion")));
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString captura = casa.filePath(QStringLiteral("primera.png"));
    entorno.insert(QStringLiteral("QUIZPILOT_CAPTURA"), captura);
    entorno.insert(QStringLiteral("QUIZPILOT_CAPTURA_SALIR"), QStringLiteral("1"));

    // The shortest splash, through the settings store as a user would set it.
    QProcess ajuste;
    ajuste.setProcessEnvironment(entorno);
    ajuste.start(QStringLiteral(QUIZ_QUIZARION),
                 {QStringLiteral("setting"), QStringLiteral("set"), QStringLiteral("Quizarion"),
                  QStringLiteral("Quizpilot"), QStringLiteral("DelayInicio"), QStringLiteral("0")});
    if (!ajuste.waitForFinished(30000) || ajuste.exitStatus() != QProcess::NormalExit || ajuste.exitCode() != 0)
        return fallo("could not set DelayInicio");

    const QString player = QStringLiteral(QUIZ_QUIZPILOT);
    const QStringList paquete{QStringLiteral(QUIZ_DEMO)};
    const QString vacia = QStringLiteral(QUIZ_VENTANA_VACIA);
    entorno.remove(QStringLiteral("QT_SCALE_FACTOR")); // the player chooses its own factor

    // The offscreen platform's own 800 x 600 screen (the run screens at their size), then
    // a 1920 x 1080 one, where the player draws them 1.8 times as large (Escala Auto).
    const QString pantallaGrande = casa.filePath(QStringLiteral("pantalla.json"));
    {
        QFile f(pantallaGrande);
        if (!f.open(QIODevice::WriteOnly)
            || f.write(R"({"screens": [{"name": "grande", "x": 0, "y": 0, "width": 1920, "height": 1080,
                           "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]})") < 0)
            return fallo("could not write the screen configuration");
    }
    // The bare window is drawn at the same scale, so both save pictures of the same kind.
    struct Pantalla
    {
        const char* nombre;
        QString plataforma;
        QString escalaVacia;
    };
    const Pantalla pantallas[] = {
        {"800 x 600 screen, no scaling", QStringLiteral("offscreen"), {}},
        {"1920 x 1080 screen, screens scaled 1.8", QStringLiteral("offscreen:configfile=") + pantallaGrande,
         QStringLiteral("1.8")}};

    std::printf("Start of Quizpilot with the demo (DelayInicio 0, at least 100 ms), medians of %d runs (ms):\n",
                kVueltas);
    for (const Pantalla& p : pantallas) {
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), p.plataforma);
        QProcessEnvironment entornoVacia = entorno;
        if (!p.escalaVacia.isEmpty()) entornoVacia.insert(QStringLiteral("QT_SCALE_FACTOR"), p.escalaVacia);
        // The first start of each registers the file type and warms the caches; it is not counted.
        if (arrancar(player, paquete, entorno, captura).pantalla < 0)
            return fallo("Quizpilot did not show its first screen");
        if (arrancar(vacia, {captura}, entornoVacia, captura).pantalla < 0)
            return fallo("the bare window did not show");

        // Alternated, so that whatever else the machine does falls on both alike.
        std::vector<double> pantallaPlayer, salidaPlayer, pantallaVacia, salidaVacia;
        for (int i = 0; i < kVueltas; ++i) {
            const Arranque a = arrancar(player, paquete, entorno, captura);
            const Arranque b = arrancar(vacia, {captura}, entornoVacia, captura);
            if (a.pantalla < 0 || b.pantalla < 0) return fallo("a start failed while measured");
            pantallaPlayer.push_back(a.pantalla);
            salidaPlayer.push_back(a.salida);
            pantallaVacia.push_back(b.pantalla);
            salidaVacia.push_back(b.salida);
        }
        const double pp = mediana_de(pantallaPlayer), sp = mediana_de(salidaPlayer);
        const double pv = mediana_de(pantallaVacia), sv = mediana_de(salidaVacia);
        const double esperas = kEsperaSplash + kEsperaBaseAlumno;
        std::printf(" %s:\n", p.nombre);
        std::printf("  first screen shown: Quizpilot %7.1f   bare window %7.1f   ratio %.2f\n", pp, pv, pp / pv);
        std::printf("  process ended:      Quizpilot %7.1f   bare window %7.1f   ratio %.2f\n", sp, sv, sp / sv);
        const double trabajo = pp - esperas;
        std::printf("  first screen less the built-in waits (%.0f + %.0f ms): %.1f   ratio to the bare window %.2f\n",
                    kEsperaSplash, kEsperaBaseAlumno, trabajo, trabajo / pv);
        std::printf("  goal: first screen within 1.5 x (bare window + waits) = %.1f: %s (%.2f)\n", 1.5 * (pv + esperas),
                    pp <= 1.5 * (pv + esperas) ? "met" : "MISSED", pp / (pv + esperas));
    }
    return 0;
}
