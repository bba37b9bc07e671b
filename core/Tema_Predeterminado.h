#pragma once
// The default graphic theme and the player's carried files.
//
// A test's theme has 26 pictures (item k of the editor's theme list = part slot 99 + k
// of a package = layout element 100 + k of the test header). The editor carries a
// default for each and writes it under its file name in `sistema\`; the pack tool
// uses the same defaults for every theme picture a manifest does not name. The
// player carries the package icon and three notice sounds, which it writes to
// `add\` when it registers the package type.
//
// All bytes come from the `quizassets` resources (made by assets/generator) and are
// handed out byte for byte: each picture keeps its real format whatever its name says
// (the logo is a GIF picture named logotipo.jpg, as the theme expects).

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringView>
#include <span>

namespace Tema_Predeterminado {

// Real format of a carried picture.
enum class Formato { Gif, Jpeg };

// What the theme dialog accepts when the author replaces the picture.
enum class Tipo_Aceptado { Ninguno, Gif, Jpg, Gif_O_Jpg };

struct Grafico
{
    int k;                  // 1..26, item of the theme list
    QStringView titulo;     // caption in the theme list
    QStringView archivo;    // default file name in sistema\ (also the name in the resources)
    QStringView recurso;    // resource path of the carried default
    Formato formato;        // real format of the carried bytes
    Tipo_Aceptado aceptado; // kind accepted when replacing
    QStringView pista;      // hint shown when the item is selected
};

inline constexpr int kGraficos = 26;

// Item 0 of the theme list is the tools page, not a picture.
inline constexpr QStringView kTituloHerramientas = u"HERRAMIENTAS";
inline constexpr QStringView kPistaHerramientas = u"Herramientas de color y copia de propiedades de los objetos.";

// Part slot and header layout element of item k.
constexpr int Ranura(int k) { return 99 + k; }
constexpr int Elemento(int k) { return 100 + k; }

// The 26 items in list order (k = 1..26).
std::span<const Grafico> Graficos();

// Item k, or nullptr when k is outside 1..26.
const Grafico* Grafico_K(int k);

// The carried bytes of item k; empty when k is outside 1..26.
[[nodiscard]] QByteArray Bytes(int k);

// Size in pixels of the carried picture of item k; an invalid size when k is outside
// 1..26 or the picture cannot be read.
[[nodiscard]] QSize Tamano(int k);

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
