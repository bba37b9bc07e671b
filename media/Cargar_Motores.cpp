#include "Cargar_Motores.h"

#include "Motor_Multimedia.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace {

using Fabrica = Motor_Multimedia* (*)(QWidget*);

QLibrary* modulo = nullptr;

// Opens the module once; it stays open for the rest of the run, since the backends it
// made live on. Beside the program first (installed, the programs and modules share a
// folder, and an installed program must not pick up a stale build's module), then
// where the build put it.
Fabrica fabrica()
{
    static Fabrica f = [] () -> Fabrica {
        const QString nombre = QFileInfo(QStringLiteral(QUIZ_MODULO_PELICULA)).fileName();
        for (const QString& ruta : {QCoreApplication::applicationDirPath() + u'/' + nombre,
                                    QStringLiteral(QUIZ_MODULO_PELICULA)}) {
            if (!QFileInfo(ruta).isFile()) continue;
            auto* l = new QLibrary(ruta);
            if (l->load()) {
                if (auto c = reinterpret_cast<Fabrica>(l->resolve("Crear_Motor_Pelicula"))) {
                    modulo = l;
                    return c;
                }
                l->unload();
            }
            delete l;
        }
        qWarning("Quizarion: no se pudo cargar el motor de vídeo y sonido");
        return nullptr;
    }();
    return f;
}

} // namespace

std::unique_ptr<Motor_Multimedia> Crear_Motor_Pelicula(QWidget* anfitrion)
{
    const Fabrica f = fabrica();
    return std::unique_ptr<Motor_Multimedia>(f ? f(anfitrion) : nullptr);
}

bool Motor_Pelicula_Cargado() { return modulo != nullptr; }
