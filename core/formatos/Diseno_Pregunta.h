#pragma once
// The screen designer's layout rules that every question needs before it can be
// played: the answer panel split into marks and texts, and the buttons sized like
// their theme pictures. The designer windows and the tool's `pack` both use them.

#include "core/formatos/Elementos_Diseno.h"
#include "core/formatos/Registro_Pregunta.h"

#include <QSize>
#include <array>

namespace elemento {
inline constexpr int kAnchoMinimoTexto = 50; // an answer text box is never narrower
} // namespace elemento

// Lays out the answer panel: the marks take the size of the theme's "on.gif"
// picture, each answer gets a row of H div Num_Respuestas pixels with its mark at the
// left and its text box behind it (at least kAnchoMinimoTexto wide); the panel and
// every placed mark and text become laid out.
void Disponer_Panel_Respuestas(Registro_Pregunta& r, QSize tamano_marca);

// Gives the buttons of the question and explanation screens the size of their
// normal (active) theme pictures ("boton1c.gif" .. "boton5c.gif"), by `boton::` index.
void Ajustar_Botones(Registro_Pregunta& r, const std::array<QSize, boton::kTotal>& tamanos_normales);
