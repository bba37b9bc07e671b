#include "player/Preparar_Escala.h"

#include "core/ajustes/ClavesAjustes.h"
#include "player/logica/Escala_Pantalla.h"

#include <QGuiApplication>
#include <QScreen>

#include <vector>

bool Preparar_Escala(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) return false;
    const QString ajuste = ajustes::Escala.leer();
    if (!escala::Necesita_Pantalla(ajuste)) return false;

    // The screen's size is known only to an application; this one lives just long
    // enough to ask, on a copy of the arguments, since it takes away those it knows.
    QSize pantalla;
    {
        std::vector<char*> copia(argv, argv + argc);
        copia.push_back(nullptr);
        int n = argc;
        QGuiApplication sonda(n, copia.data());
        if (const QScreen* s = QGuiApplication::primaryScreen()) pantalla = s->geometry().size();
    }
    const double f = escala::Factor_Escala(pantalla, ajuste);
    if (f == 1.0) return false;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(f, 'g', 6));
    return true;
}
