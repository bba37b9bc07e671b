#pragma once
// The default graphic theme and the player's carried files.
//
// The editor carries a default for each of the 26 theme pictures (Tema.h) and writes
// it under its editor file name in `sistema\`; the pack tool uses the same defaults
// for every theme picture a manifest does not name. The player carries the package
// icon and three notice sounds, which it writes to `add\` when it registers the
// package type.
//
// All bytes come from the `quizassets` resources (made by assets/generator) and are
// handed out byte for byte: each picture keeps its real format whatever its name says
// (the logo is a GIF picture named logotipo.jpg, as the theme expects).

#include "core/formatos/Tema.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringView>

namespace Tema_Predeterminado {

// The carried bytes of a picture; empty when it is none of the 26.
[[nodiscard]] QByteArray Bytes(Imagen_Tema i);

// The Qt image format name of the carried picture ("gif", "jpeg"): readers given it
// skip probing every image plugin. Empty when it is none of the 26.
[[nodiscard]] QByteArray Formato(Imagen_Tema i);

// Size in pixels of the carried picture; an invalid size when it is none of the 26
// or the picture cannot be read.
[[nodiscard]] QSize Tamano(Imagen_Tema i);

// The player's notice sounds, numbered 1..kSonidos like the files add\1.wav ...
inline constexpr int kSonidos = 3;

// "1.wav" ... ; empty outside 1..kSonidos.
QString Archivo_Sonido(int n);
QString Recurso_Sonido(int n);
// The carried bytes of sound n; empty outside 1..kSonidos.
[[nodiscard]] QByteArray Sonido(int n);

// The package file icon the player writes as add\test.ico, and a PNG of it for
// desktop entries; the player's own icon as PNG.
inline constexpr QStringView kArchivoIcono = u"test.ico";
inline constexpr QStringView kRecursoIcono = u":/iconos/test.ico";
inline constexpr QStringView kRecursoIconoPng = u":/iconos/test.png";
inline constexpr QStringView kRecursoIconoReproductor = u":/iconos/quizpilot.png";
[[nodiscard]] QByteArray Icono();

} // namespace Tema_Predeterminado
