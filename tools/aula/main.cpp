// quizarion-aula: the classroom server a teacher runs beside the shared folder, as
// terminal commands or as a window (`ventana CARPETA`).
#include "tools/aula/Ordenes_Aula.h"
#include "tools/aula/ventana/Ventana_Aula.h"
#include "ui/Dialogos_Comunes_Qt.h"
#include "ui/Idioma.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <cstring>

int main(int argc, char* argv[])
{
    QTextStream out(stdout), err(stderr);
    // Only the window needs a display; every other command runs over ssh.
    if (argc > 1 && std::strcmp(argv[1], "ventana") == 0) {
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("quizarion-aula"));
        QApplication::setApplicationDisplayName(QStringLiteral("Quizarion Aula"));
        Cargar_Traduccion_Qt(app);
        const QStringList args = app.arguments();
        if (args.size() > 3) {
            err << "uso: quizarion-aula ventana [CARPETA]" << Qt::endl;
            return 2;
        }
        // Started from the desktop entry, without a folder: the teacher chooses it.
        const QString carpeta = args.size() == 3 ? args[2]
                                                 : Dialogos_Comunes_Qt().carpeta(
                                                       QStringLiteral("Carpeta compartida del aula"), QDir::homePath());
        if (carpeta.isEmpty()) return 0;
        return Abrir_Ventana_Aula(carpeta, err);
    }
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quizarion-aula"));
    return Ejecutar_Aula(app.arguments().mid(1), out, err);
}
