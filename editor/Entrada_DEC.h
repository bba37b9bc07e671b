#pragma once
// Input of a number with two decimals, shown as "####0.00" with the system's decimal
// separator; "1,5" and "1.5" are both read as 1.5. Min 0, Max 10, Value 5 by default.

#include "editor/Entrada_Numerica.h"

class Entrada_DEC : public Entrada_Numerica
{
    Q_OBJECT
    Q_PROPERTY(double Min READ Min WRITE ponerMin)
    Q_PROPERTY(double Max READ Max WRITE ponerMax)
    Q_PROPERTY(double Value READ Value WRITE ponerValue)

public:
    explicit Entrada_DEC(QWidget* padre = nullptr);

    double Min() const { return logica_.Min(); }
    double Max() const { return logica_.Max(); }
    void ponerMin(double v) { logica_.ponerMin(v); }
    void ponerMax(double v) { logica_.ponerMax(v); }
    // Reading commits what was typed.
    double Value() { return leerValor(); }
    void ponerValue(double v) { escribirValor(v); }
};
