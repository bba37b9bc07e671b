#pragma once
// Reads Aiken banks: a question line, its answers lettered "A)" or "A.", then
// "ANSWER: X".

#include "core/intercambio/Banco_Preguntas.h"

namespace intercambio {

[[nodiscard]] Resultado Leer_Aiken(const QString& texto, Banco& banco);

} // namespace intercambio
