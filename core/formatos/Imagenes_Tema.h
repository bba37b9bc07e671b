#pragma once
// Theme pictures as the player's screens show them. A package may hold a picture far
// larger than any screen, or bytes that are no picture at all: each one is decoded at
// most at the size it can be shown at, and one that cannot be decoded gives way to
// the carried default of its slot, so no button or answer mark is left invisible but
// still clickable.

#include "core/formatos/Tema.h"

#include <QImage>
#include <QSize>
#include <QString>

inline constexpr QSize kMaxImagenTema{800, 600};
inline constexpr QSize kMaxGranfondo{2560, 1600};

// Theme picture i from the file `ruta`; a null image when `ruta` is empty or names no
// file (the package lacks the picture, which leaves its control empty).
//  - The backgrounds of the run screens (Fondo, Evalfondo) are drawn at their own size
//    from the top left corner of an 800 x 600 screen: only what falls inside it is
//    decoded, pixel for pixel.
//  - The main window's background (Granfondo) is stretched over the window: it is
//    shrunk, keeping its proportions, to at most kMaxGranfondo.
//  - Every other one is shown whole in a run screen (a notice or dialog takes its
//    size, a button or mark is stretched to its place): it is shrunk, keeping its
//    proportions, to at most 800 x 600.
// A picture that fits is decoded as it is.
QImage Leer_Imagen_Tema(const QString& ruta, Imagen_Tema i);

// The size theme picture i of `tamano` pixels is shown at, by the rules above (an
// invalid or empty size as 0 x 0): what the tool records in a header's theme sizes.
QSize Tamano_Visible_Tema(QSize tamano, Imagen_Tema i);
