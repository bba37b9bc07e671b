#include "player/pantallas/SINO.h"

#include "player/pantallas/Ventanas_Run.h"

namespace {
constexpr QSize kTamanoSustituto(140, 35);
} // namespace

void Poner_Boton_Tema(Imagen_Pulsable& boton, const QPixmap& imagen, const QString& sustituto)
{
    if (!imagen.isNull()) {
        boton.ponerImagen(imagen);
        boton.resize(imagen.size());
        return;
    }
    boton.setText(sustituto);
    boton.setAlignment(Qt::AlignCenter);
    boton.setFrameShape(QFrame::Box);
    boton.resize(kTamanoSustituto);
}

SINO::SINO(Contexto_Pantalla& c) : Pantalla_Run(c, QStringLiteral("SINO"), std::nullopt)
{
    e_.ponerActividad(actividad::kDialogoSiNo);

    setAccessibleName(QStringLiteral("Confirmar salida"));
    auto* fondo = new QLabel(this);
    fondo->setObjectName(QStringLiteral("Fondo"));
    fondo->setAccessibleName(QStringLiteral("¿Salir?"));
    fondo->setScaledContents(true);
    const QPixmap imagen = tema(Imagen_Tema::Confirmar);
    fondo->setPixmap(imagen);
    fondo->move(0, 0);
    fondo->resize(imagen.size());

    auto* salir = new Imagen_Pulsable(this, QStringLiteral("Boton1"));
    auto* regresar = new Imagen_Pulsable(this, QStringLiteral("Boton2"));
    salir->setAccessibleName(QStringLiteral("Salir"));
    regresar->setAccessibleName(QStringLiteral("Regresar"));
    Poner_Boton_Tema(*salir, tema(Imagen_Tema::Confirmar_Sal), QStringLiteral("Salir"));
    Poner_Boton_Tema(*regresar, tema(Imagen_Tema::Confirmar_Ret), QStringLiteral("Regresar"));
    const Cabecera_Test& cab = e_.Cabecera;
    salir->move(Rect_Elemento(cab, elemento_cabecera::kBotonSalir).topLeft());
    regresar->move(Rect_Elemento(cab, elemento_cabecera::kBotonRegresar).topLeft());

    // The window takes the picture's size (without one, just enough for the buttons),
    // and a button placed off it is brought back inside so it can always be clicked.
    QSize tamano = imagen.size();
    if (imagen.isNull())
        for (const QWidget* b : {salir, regresar})
            tamano = tamano.expandedTo(QSize(qMax(0, b->x()) + b->width(), qMax(0, b->y()) + b->height()));
    setFixedSize(tamano);
    for (QWidget* b : {salir, regresar})
        b->move(qBound(0, b->x(), qMax(0, tamano.width() - b->width())),
                qBound(0, b->y(), qMax(0, tamano.height() - b->height())));

    salir->alPulsar = [this] { elegir(dialogo::kSalir); };
    regresar->alPulsar = [this] { elegir(dialogo::kRegresar); };
    salir->show();
    regresar->show();
    // Going back is the safe answer: it has the keyboard first. The tab order alone
    // does not give it (the window opened with "Salir" focused, so a stray Enter left
    // the test): it is focused outright.
    Poner_Orden_Tabulacion({regresar, salir});
    regresar->setFocus(Qt::OtherFocusReason);
}

void SINO::elegir(qint16 respuesta)
{
    e_.Resultado_Dialogo = respuesta;
    accept();
}

void Mostrar_SINO(Contexto_Pantalla& c)
{
    SINO dialogo(c);
    c.modales.mostrar(dialogo);
}
