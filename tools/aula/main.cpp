// quizarion-aula: the classroom server a teacher runs beside the shared folder.
#include "tools/aula/Ordenes_Aula.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quizarion-aula"));
    QTextStream out(stdout), err(stderr);
    return Ejecutar_Aula(app.arguments().mid(1), out, err);
}
