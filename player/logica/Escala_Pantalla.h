#pragma once
// How large the run screens are drawn. Their layouts stay in the format's 800 x 600
// pixels; the player draws everything (texts and shapes at the new size, pictures
// scaled smoothly) by one factor for the whole program, chosen at start from the
// setting Escala of the player's section and the size of the screen:
//   Auto (the default, also an empty value): the largest factor that shows the whole
//     800 x 600 screen on the screen with its proportions kept;
//   a number above 0 ("1,5" or "1.5"): that factor, but never more than fits the screen;
//   0, No, or anything that is not a number: no scaling (factor 1).

#include <QSize>
#include <QString>

namespace escala {

inline constexpr int kAncho = 800;
inline constexpr int kAlto = 600;
inline constexpr double kMinimo = 0.5;
inline constexpr double kMaximo = 4.0;
// Factors are whole multiples of this, so 800 x 600 comes out in whole pixels.
inline constexpr int kPasos = 200;

// True when the setting needs the screen's size (Auto and fixed factors; not "off").
bool Necesita_Pantalla(const QString& ajuste);

// The factor for a screen of `pantalla` pixels (empty: unknown, taken as 800 x 600).
double Factor_Escala(const QSize& pantalla, const QString& ajuste);

} // namespace escala
