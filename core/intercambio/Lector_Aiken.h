#pragma once
// Reads Aiken banks: a question line, its answers lettered "A)" or "A.", then
// "ANSWER: X". A question without a right key is skipped with its line.

#include "core/intercambio/Banco_Preguntas.h"

namespace intercambio {

[[nodiscard]] Resultado Leer_Aiken(const QString& texto, Banco& banco);

} // namespace intercambio
