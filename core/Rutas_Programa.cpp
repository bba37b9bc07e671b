#include "Rutas_Programa.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString Carpeta_Instalar()
{
    const QDir programa(QCoreApplication::applicationDirPath());
    // Beside the editor; from another program of the build tree (the tool) the
    // editor's folder is a sibling; installed, the shared files sit under share/.
    const QStringList candidatas{programa.filePath(QStringLiteral("instalar")),
                                 programa.filePath(QStringLiteral("../editor/instalar")),
                                 programa.filePath(QStringLiteral("../../share/quizarion/instalar"))};
    for (const QString& c : candidatas)
        if (QFileInfo(c).isDir()) return QDir::cleanPath(c) + u'/';
    return QDir::cleanPath(candidatas.front()) + u'/';
}
