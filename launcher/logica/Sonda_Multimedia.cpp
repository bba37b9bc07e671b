#include "Sonda_Multimedia.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QPluginLoader>

namespace {

bool Abre_Modulo(const QString& ruta)
{
    if (!QFileInfo(ruta).isFile()) return false;
    QLibrary l(ruta);
    // Left loaded: unloading Qt code that registered itself is not safe, and the
    // launcher ends soon after anyway.
    l.setLoadHints(QLibrary::PreventUnloadHint);
    return l.load() && l.resolve("Crear_Motor_Pelicula") != nullptr;
}

bool Hay_Motor_GStreamer()
{
    for (const QString& carpeta : QCoreApplication::libraryPaths()) {
        const QDir d(carpeta + QStringLiteral("/multimedia"));
        for (const QString& nombre : d.entryList({QStringLiteral("*gstreamer*")}, QDir::Files)) {
            QPluginLoader p(d.filePath(nombre));
            if (p.load()) return true;
        }
    }
    return false;
}

} // namespace

QStringList Rutas_Modulo_Pelicula(const QString& player)
{
    const QString nombre = QFileInfo(QStringLiteral(QUIZ_MODULO_PELICULA)).fileName();
    QStringList rutas;
    if (!player.isEmpty()) {
        // The installed player is a link in /usr/bin to the real program: its module
        // lies beside the link's target.
        const QFileInfo f(player);
        const QString real = f.canonicalFilePath();
        rutas << QFileInfo(real.isEmpty() ? f.absoluteFilePath() : real).absolutePath() + u'/' + nombre;
    }
    // Where the package installs the suite, for a player installed but never started.
    rutas << QStringLiteral(QUIZ_CARPETA_PROGRAMAS "/") + nombre << QStringLiteral(QUIZ_MODULO_PELICULA);
    rutas.removeDuplicates();
    return rutas;
}

bool Componentes_Multimedia_Instalados(const QString& player)
{
    bool modulo = false;
    for (const QString& r : Rutas_Modulo_Pelicula(player))
        if ((modulo = Abre_Modulo(r))) break;
    return modulo && Hay_Motor_GStreamer();
}
