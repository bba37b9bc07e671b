#include "core/rutinas/Rutas_Programa.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString Carpeta_Instalar(const QString& carpetaPrograma)
{
    const QDir programa(carpetaPrograma);
    const QStringList candidatas{
        // The editor in the build tree, and every program installed in <prefix>/lib/quizarion
        // (the launcher is a compiled program, so it lives under lib, not share).
        programa.absoluteFilePath(QStringLiteral("instalar")),
        // Another program of the build tree (the tool): the editor's folder is a sibling.
        QDir::cleanPath(programa.absoluteFilePath(QStringLiteral("../editor/instalar"))),
        // A program copied straight into <prefix>/bin.
        QDir::cleanPath(programa.absoluteFilePath(QStringLiteral("../lib/quizarion/instalar")))};
    for (const QString& c : candidatas)
        if (QFileInfo(c).isDir()) return c;
    return candidatas.first();
}

QString Carpeta_Instalar() { return Carpeta_Instalar(QCoreApplication::applicationDirPath()); }
