#pragma once
// The player's run screens, shown modally over the run window.

#include "Avisos.h"
#include "Estado_Run.h"
#include "Pantallas_Run.h"

class QWidget;

class Pantallas_Player : public Pantallas_Run
{
public:
    Pantallas_Player(Estado_Run& estado, Avisos& avisos) : e_(estado), avisos_(avisos) {}
    void ponerVentana(QWidget* ventana) { ventana_ = ventana; }

    void Introduccion() override;
    void TEST_0() override;
    void Respuesta1() override;
    void TEST_2() override;
    void TEST_4() override;
    void Evaluar(bool mostrar) override;

private:
    Estado_Run& e_;
    Avisos& avisos_;
    QWidget* ventana_ = nullptr;
};
