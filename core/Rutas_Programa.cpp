#include "Rutas_Programa.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString Carpeta_Instalar(const QString& carpetaPrograma)
{
    const QDir programa(carpetaPrograma);
    const QStringList candidatas{
        programa.absoluteFilePath(QStringLiteral("instalar")),
        // Another program of the build tree (the tool): the editor's folder is a sibling.
        QDir::cleanPath(programa.absoluteFilePath(QStringLiteral("../editor/instalar"))),
        // <prefix>/lib/quizarion -> <prefix>/share/quizarion/instalar
        QDir::cleanPath(programa.absoluteFilePath(QStringLiteral("../../share/quizarion/instalar"))),
        // A program copied straight into <prefix>/bin.
        QDir::cleanPath(programa.absoluteFilePath(QStringLiteral("../share/quizarion/instalar")))};
    for (const QString& c : candidatas)
        if (QFileInfo(c).isDir()) return c;
    return candidatas.first();
}

QString Carpeta_Instalar() { return Carpeta_Instalar(QCoreApplication::applicationDirPath()); }
