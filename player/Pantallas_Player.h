#pragma once
// The player's run screens, shown modally over the run window in the order the run
// driver asks for.

#include "ui/Avisos.h"
#include "player/logica/Ordenes_Run.h"
#include "player/logica/Estado_Run.h"
#include "player/logica/Pantallas_Run.h"
#include "player/pantallas/Contexto_Pantalla.h"

class QWidget;

class Pantallas_Player : public Pantallas_Run
{
public:
    Pantallas_Player(Estado_Run& estado, Avisos& avisos);
    void ponerVentana(QWidget* ventana) { contexto_.padre = ventana; }
    Contexto_Pantalla& contexto() { return contexto_; }

    void Introduccion() override;
    void TEST_0() override;
    void Respuesta1() override;
    void TEST_2() override;
    void TEST_4() override;
    void Evaluar(bool mostrar) override;

private:
    Ordenes_Run ordenes_;
    Contexto_Pantalla contexto_;
};
