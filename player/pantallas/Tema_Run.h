#pragma once
// Where the run screens find their theme pictures in the package's part table.

#include "Paquete.h"

namespace tema_run {
// Button k (0..4) inactive: boton1.gif .. boton5.gif.
inline constexpr int kBotonInactivo = parte_paquete::kPrimerTema + 2;
// Button k (0..4) active: boton1c.gif .. boton5c.gif.
inline constexpr int kBotonActivo = parte_paquete::kPrimerTema + 7;
// Background of the question, explanation and introduction screens: fondo.jpg.
inline constexpr int kFondo = parte_paquete::kPrimerTema + 14;
static_assert(kBotonInactivo == 102 && kBotonActivo == 107 && kFondo == 114);
} // namespace tema_run
