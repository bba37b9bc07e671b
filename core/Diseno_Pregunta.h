#pragma once
// The screen designer's layout rules that every question needs before it can be
// played: the answer panel split into marks and texts, and the buttons sized like
// their theme pictures. The designer windows and the tool's `pack` both use them.

#include "Registro_Pregunta.h"

#include <QSize>
#include <array>

namespace elemento {
inline constexpr int kBotones = 0;           // 0..4 buttons of the question screen
inline constexpr int kTextoPregunta = 5;
inline constexpr int kMultimedia = 6;
inline constexpr int kPanelRespuestas = 7;
inline constexpr int kPrimeraMarca = 8;      // 8..17 marks of answers 1..10
inline constexpr int kPrimerTexto = 18;      // 18..27 texts of answers 1..10
inline constexpr int kBotonesExplicacion = 41; // 41..45
inline constexpr int kTextoExplicacion = 46;
inline constexpr int kMultimediaExplicacion = 47;
inline constexpr quint8 kSinDisponer = 255;  // option byte of an element never laid out
inline constexpr int kAnchoMinimoTexto = 50;
} // namespace elemento

// Lays out the answer panel (element 7): the marks take the size of the theme's
// "on.gif" picture, each answer gets a row of H div Num_Respuestas pixels with its
// mark at the left and its text box behind it (at least 50 wide); element 7's option
// becomes 1.
void Disponer_Panel_Respuestas(Registro_Pregunta& r, QSize tamano_marca);

// Gives buttons 0..4 (and 41..45 of the explanation screen) the size of their
// normal theme pictures ("boton1c.gif" .. "boton5c.gif").
void Ajustar_Botones(Registro_Pregunta& r, const std::array<QSize, 5>& tamanos_normales);
