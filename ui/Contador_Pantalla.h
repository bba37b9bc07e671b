#pragma once
// What the player draws over every run screen whatever the layout says: the page
// counter ("3/10") at the top left, over a grey shadow one pixel right and below, and
// the countdown bar docked at the top. Made here, in one place, so that the screen
// designers show them where, and as large as, the player draws them, and the author
// can keep the layout clear of them.

#include "core/formatos/Modos_Test.h"

#include <QPoint>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace contador_pantalla {
inline constexpr QPoint kPosicion{10, 10};
inline constexpr QPoint kSombra{11, 11};
// The countdown bar: 105 twips high across the whole screen.
inline constexpr QRect kBarraTiempo{0, 0, 800, 105 / 15};
} // namespace contador_pantalla

// The two kinds of screen the counter is drawn on: the question screens (a box of
// fixed size) and the explanation screens (sized to its text).
enum class Pantalla_Contador { Pregunta, Explicacion };

// Creates a counter label named `nombre` in `padre`, placed at the counter's position
// (the shadow's when `sombra`), in the counter's font and colour, letting the mouse
// through.
QLabel* Crear_Contador(QWidget* padre, Pantalla_Contador p, const char* nombre, bool sombra);
// Shows `texto` in a counter label, sized as the screen sizes it.
void Poner_Contador(QLabel* l, Pantalla_Contador p, const QString& texto);

// Whether the screens of a work of mode `modo` with bars `barras` (Barras_Tiempo) show
// the countdown bar over the question screen and over the explanation screen.
bool Barra_Sobre_Pregunta(int modo, int barras);
bool Barra_Sobre_Explicacion(int modo, int barras);
