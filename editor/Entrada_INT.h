#pragma once
// Whole-number input: Min 0, Max 10, Value 5 by default. A typed 2.5 holds 2 and 3.5
// holds 4; after the pause the box keeps showing what was typed, clamped.

#include "editor/Entrada_Numerica.h"

class Entrada_INT : public Entrada_Numerica
{
    Q_OBJECT
    Q_PROPERTY(int Min READ Min WRITE ponerMin)
    Q_PROPERTY(int Max READ Max WRITE ponerMax)
    Q_PROPERTY(int Value READ Value WRITE ponerValue)

public:
    explicit Entrada_INT(QWidget* padre = nullptr);

    int Min() const { return int(logica_.Min()); }
    int Max() const { return int(logica_.Max()); }
    void ponerMin(int v) { logica_.ponerMin(v); }
    void ponerMax(int v) { logica_.ponerMax(v); }
    // Reading commits what was typed.
    int Value() { return int(leerValor()); }
    void ponerValue(int v) { escribirValor(v); }
};
