/*
 * Passes the whole-number class to the base, whose logica_ applies it.
 */
#include "editor/Entrada_INT.h"

Entrada_INT::Entrada_INT(QWidget* padre)
    : Entrada_Numerica(Logica_Entrada::Clase::Entera, padre)
{
    setObjectName(QStringLiteral("Entrada_INT"));
}
