#pragma once
// The copy of properties of the theme dialog: what the ticked boxes take from the
// first question of a work to every other one. The boxes are numbered as the dialog
// shows them (0 "Posición de pregunta" .. 22 "Color fondo explicación").

#include "ui/Avisos.h"
#include "editor/logica/Documento_Test.h"
#include "core/formatos/Registro_Pregunta.h"

#include <bitset>

inline constexpr int kCasillasCopia = 23;
using Casillas_Copia = std::bitset<kCasillasCopia>;

namespace casilla_copia {
inline constexpr int kVisibilidadRespuestas = 4; // never offered: the answers' option bytes stay each question's
} // namespace casilla_copia

// The caption of box b.
QString Texto_Casilla(int b);

// Applies the ticked boxes from `fuente` to `destino`.
void Copiar_Propiedades(const Registro_Pregunta& fuente, Registro_Pregunta& destino, const Casillas_Copia& casillas);

// The whole command over the open document: asks first, reads question 1, rewrites
// the record of each of questions 2..count in place (its parts untouched), refreshes
// their summaries, marks the document changed and calls `refrescar`; ends with
// "Copia realizada". False when nothing was done (no questions, answered No, the
// first question unreadable). A question that cannot be rewritten is named in one
// message at the end and left as it was.
bool Copiar_Propiedades_Test(Documento_Test& d, const Casillas_Copia& casillas, Avisos& avisos,
                             const std::function<void()>& refrescar = {});
