// quizarion: inspect, verify, unpack and build the suite's files; edit settings.
#include "Herramienta.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    // Pictures are measured and rich text is laid out without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    return Ejecutar_Herramienta(app.arguments().mid(1), out, err);
}
