#include "launcher/logica/Sonda_Multimedia.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QPluginLoader>

namespace {

bool Abre_Modulo(const QString& ruta, const char* fabrica)
{
    if (!QFileInfo(ruta).isFile()) return false;
    QLibrary l(ruta);
    // Left loaded: unloading Qt code that registered itself is not safe, and the
    // launcher ends soon after anyway.
    l.setLoadHints(QLibrary::PreventUnloadHint);
    return l.load() && l.resolve(fabrica) != nullptr;
}

// Built without Flash, there is no Flash module to miss.
bool Flash_Completo_Junto_A(const QString& moduloPelicula)
{
    const QString flash = Ruta_Modulo_Flash(moduloPelicula);
    if (flash.isEmpty()) return true;
    // Without its scripts the module makes no backend; checked first, being cheaper.
    return QFileInfo(QFileInfo(flash).absolutePath() + QStringLiteral("/ruffle/ruffle.js")).isFile()
           && Abre_Modulo(flash, "Crear_Motor_Flash");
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
    const QString nombre = QStringLiteral(QUIZ_MODULO_PELICULA);
    QStringList rutas;
    if (!player.isEmpty()) {
        // The installed player is a link in /usr/bin to the real program: its module
        // lies beside the link's target.
        const QFileInfo f(player);
        const QString real = f.canonicalFilePath();
        rutas << QFileInfo(real.isEmpty() ? f.absoluteFilePath() : real).absolutePath() + u'/' + nombre;
    }
    // Where the package installs the suite, for a player installed but never started.
    rutas << QStringLiteral(QUIZ_CARPETA_PROGRAMAS "/") + nombre;
    rutas.removeDuplicates();
    return rutas;
}

QString Ruta_Modulo_Flash(const QString& moduloPelicula)
{
#ifdef QUIZ_MODULO_FLASH
    return QFileInfo(moduloPelicula).absolutePath() + QStringLiteral("/" QUIZ_MODULO_FLASH);
#else
    Q_UNUSED(moduloPelicula);
    return {};
#endif
}

bool Componentes_Multimedia_Instalados(const QString& player)
{
    for (const QString& r : Rutas_Modulo_Pelicula(player)) {
        if (!Abre_Modulo(r, "Crear_Motor_Pelicula")) continue;
        // The first movie module that opens is the player's: the rest must be with it,
        // not taken from another install or from the build.
        return Flash_Completo_Junto_A(r) && Hay_Motor_GStreamer();
    }
    return false;
}
