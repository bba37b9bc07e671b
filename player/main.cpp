// Quizpilot: takes a test or course package from the command line (or a CD-ROM with
// "#", a classroom with "@") and runs it.
#include "player/logica/Arranque.h"
#include "ui/Avisos_Qt.h"
#include "player/Base_Alumno.h"
#include "player/aula/Base_Red.h"
#include "player/Captura_Pantalla.h"
#include "player/logica/Carga_Paquete.h"
#include "ui/Idioma.h"
#include "player/Pantallas_Player.h"
#include "player/Ventana_Inicio.h"
#include "player/Preparar_Escala.h"
#include "media/Preparar_Multimedia.h"

#include <QApplication>
#include <QScreen>

// Sets up Qt, makes sure no other copy is running, then hands control to the start window, which
// opens either the student window or the classroom window through the two callbacks. These windows
// share one run state, and the exit code comes from the event loop or from the student window.
int main(int argc, char* argv[])
{
    Preparar_Multimedia();
    // Has to run before QApplication is built, because Qt reads its scale settings at that moment.
    const bool escalado = Preparar_Escala(argc, argv);
    QApplication app(argc, argv);
    // By now Qt has read the factor; removing it keeps programs started from here from inheriting
    // it.
    if (escalado) qunsetenv("QT_SCALE_FACTOR");
    QApplication::setApplicationName(QStringLiteral("Quizpilot"));
    QApplication::setOrganizationName(QStringLiteral("Quizarion"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/iconos/quizpilot.png")));

    Cargar_Traduccion_Qt(app);
    Sustituir_Fuentes();
    Captura_Pantalla::Instalar();

    Avisos_Qt dialogos;
    Avisos& avisos = dialogos;
    // Held in a local until main returns, so the claim lasts as long as the player does.
    const auto unica = arranque::Tomar_Instancia_Unica();
    if (!unica) {
        avisos.mensaje(arranque::Mensaje_Segunda_Copia(), QStringLiteral("Error."), Avisos::Icono::Critico);
        return 1;
    }

    Estado_Run estado;
    Pantallas_Player pantallas(estado, avisos);
    // Declared after the state, screens and dialogs it refers to, so it is destroyed before them.
    std::unique_ptr<Base_Alumno> run;
    Ventana_Inicio inicio(estado, avisos, QApplication::applicationFilePath(),
                          arranque::Linea_De_Comandos(QApplication::arguments()));
    // Both callbacks are set before Iniciar, so they are ready whenever the start window needs
    // them. They capture by reference the locals of main, which outlive the event loop.
    inicio.abrirRun = [&] {
        run = std::make_unique<Base_Alumno>(estado, pantallas, avisos);
        pantallas.ponerVentana(run.get());
        dialogos.ponerVentana(run.get());
        run->setAttribute(Qt::WA_QuitOnClose, true);
        // Maximised also where no window manager does it (kiosk sessions, virtual displays).
        run->setGeometry(inicio.screen()->availableGeometry());
        run->showMaximized();
    };
    Estado_Aula aula;
    std::unique_ptr<Base_Red> red;
    inicio.abrirAula = [&] {
        red = std::make_unique<Base_Red>(estado, aula, avisos, pantallas);
        dialogos.ponerVentana(red.get());
        pantallas.ponerVentana(red.get());
        Base_Red* v = red.get();
        v->setAttribute(Qt::WA_QuitOnClose, true);
        v->setGeometry(inicio.screen()->availableGeometry());
        v->showMaximized();
        // The outcome of loading goes back to the start window that asked for the classroom.
        return v->Cargar();
    };
    if (!inicio.Iniciar()) return 1;
    inicio.move(inicio.screen()->geometry().center() - inicio.rect().center());
    inicio.show();
    const int codigo = app.exec();
    // Nothing of the work stays on disk once the player ends.
    Carga_Paquete::Quitar_Temporal(estado);
    // A non-zero code from the event loop wins; otherwise the student window's own code is used,
    // or 0 if none was opened.
    return codigo != 0 ? codigo : run ? run->codigoSalida() : 0;
}
