// quizarion: inspect, verify, unpack and build the suite's files; edit settings.
#include "tools/Herramienta.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace {

int ejecutar(const QCoreApplication& app)
{
    QTextStream out(stdout), err(stderr);
    return Ejecutar_Herramienta(app.arguments().mid(1), out, err);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && Necesita_Gui(QString::fromLocal8Bit(argv[1]))) {
        // Rich text is laid out with fonts, which need a GUI application; no screen is needed.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return ejecutar(app);
    }
    QCoreApplication app(argc, argv);
    return ejecutar(app);
}
