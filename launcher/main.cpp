// iniciar: placed at the root of a work disc; tells the player where the disc is and
// starts it in CD mode, or offers to install it from the disc.
#include "launcher/Autorun.h"
#include "ui/Avisos_Qt.h"
#include "core/ajustes/ClavesAjustes.h"
#include "ui/Idioma.h"
#include "launcher/logica/Logica_Iniciar.h"
#include "launcher/logica/Sonda_Multimedia.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[])
{
    // The probe opens the Flash module; the browser engine's libraries under it warn on
    // loading into a program that did not ask for shared contexts before starting.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("iniciar"));
    QApplication::setOrganizationName(QStringLiteral("Quizarion"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/iconos/quizpilot.png")));
    QApplication::setQuitOnLastWindowClosed(false);
    Cargar_Traduccion_Qt(app);

    Avisos_Qt avisos;
    Logica_Iniciar logica(avisos, Arrancador_Sistema(),
                          [] { return Componentes_Multimedia_Instalados(ajustes::RutaAPP_Player.leer()); });
    logica.alTerminar = [] { QCoreApplication::exit(0); };
    logica.Cargar(QCoreApplication::applicationDirPath());

    Autorun splash(logica);
    avisos.ponerVentana(&splash);
    splash.move(splash.screen()->geometry().center() - splash.rect().center());
    splash.show();
    splash.activateWindow();
    splash.setFocus();
    splash.Empezar();
    return app.exec();
}
