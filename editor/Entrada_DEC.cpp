/*
 * Selects the decimal rules at construction; the base builds the box.
 */
#include "editor/Entrada_DEC.h"

Entrada_DEC::Entrada_DEC(QWidget* padre)
    : Entrada_Numerica(Logica_Entrada::Clase::Decimal, padre)
{
    setObjectName(QStringLiteral("Entrada_DEC"));
}
