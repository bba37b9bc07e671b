#include "media/Cargar_Motores.h"

#include "media/Carpeta_Motor.h"
#include "media/Motor_Multimedia.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace {

using Fabrica = Motor_Multimedia* (*)(QWidget*);

QLibrary* moduloPelicula = nullptr;

// The Flash backend's browser engine draws through a context shared with the whole
// program, which Qt makes only when asked before the application object exists; the
// engine's own module is opened much later, so every program that can show media asks
// here, as it starts (without it the engine crashes on its first page).
const bool Contextos_Compartidos = [] {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
}();

// Opens a module from the first of the module folders that holds it and finds its
// factory; the module stays open for the rest of the run, since the backends it made live on.
Fabrica Abrir_Modulo(const QString& nombre, const char* simbolo, QLibrary** abierto)
{
    for (const QString& carpeta : Carpetas_Modulos_Multimedia()) {
        const QString ruta = carpeta + u'/' + nombre;
        if (!QFileInfo(ruta).isFile()) continue;
        auto* l = new QLibrary(ruta);
        if (l->load()) {
            if (auto c = reinterpret_cast<Fabrica>(l->resolve(simbolo))) {
                if (abierto) *abierto = l;
                return c;
            }
            l->unload();
        }
        delete l;
    }
    return nullptr;
}

} // namespace

QStringList Carpetas_Modulos_Multimedia()
{
    // Beside the program first: installed, programs and modules share a folder, and an
    // installed program must not pick up another copy's module. Then beside the media
    // library the modules were built against (the same folder installed, the build's
    // media folder in the build tree), then where the package installs them.
    QStringList carpetas{QCoreApplication::applicationDirPath()};
    if (const QString motor = Carpeta_Motor_Multimedia(); !motor.isEmpty()) carpetas << motor;
    carpetas << QStringLiteral(QUIZ_CARPETA_PROGRAMAS);
    carpetas.removeDuplicates();
    return carpetas;
}

std::unique_ptr<Motor_Multimedia> Crear_Motor_Pelicula(QWidget* anfitrion)
{
    static const Fabrica f = [] {
        const Fabrica c = Abrir_Modulo(QStringLiteral(QUIZ_MODULO_PELICULA), "Crear_Motor_Pelicula",
                                       &moduloPelicula);
        if (!c) qWarning("Quizarion: no se pudo cargar el motor de vídeo y sonido");
        return c;
    }();
    return std::unique_ptr<Motor_Multimedia>(f ? f(anfitrion) : nullptr);
}

bool Motor_Pelicula_Cargado() { return moduloPelicula != nullptr; }

#ifdef QUIZ_MODULO_FLASH
namespace {

QLibrary* moduloFlash = nullptr;

Fabrica Fabrica_Flash()
{
    static const Fabrica f = [] {
        const Fabrica c = Abrir_Modulo(QStringLiteral(QUIZ_MODULO_FLASH), "Crear_Motor_Flash", &moduloFlash);
        if (!c) qWarning("Quizarion: no se pudo cargar el motor de animaciones Flash");
        return c;
    }();
    return f;
}

} // namespace
#endif

void Preparar_Motor_Flash()
{
#ifdef QUIZ_MODULO_FLASH
    if (!Fabrica_Flash()) return;
    if (auto preparar = reinterpret_cast<void (*)()>(moduloFlash->resolve("Preparar_Motor_Flash"))) preparar();
#endif
}

std::unique_ptr<Motor_Multimedia> Crear_Motor_Flash(QWidget* anfitrion)
{
#ifdef QUIZ_MODULO_FLASH
    const Fabrica f = Fabrica_Flash();
    return std::unique_ptr<Motor_Multimedia>(f ? f(anfitrion) : nullptr);
#else
    // Built without Qt WebEngine: animations leave their box empty.
    Q_UNUSED(anfitrion);
    return nullptr;
#endif
}
