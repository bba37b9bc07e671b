#pragma once
// Reading a picture file safely, for the editor's importer and the player alike: the
// format is taken from the file's content (the house "jk2" pictures have an extension
// no reader knows), and a picture whose header claims absurd dimensions is refused
// before a single pixel is decoded.

#include <QImage>
#include <QSize>
#include <QString>

namespace lectura_imagen {
// The largest side and area decoded: far beyond any screen picture, far below what
// would exhaust memory (64 megapixels are 256 MB as 32-bit pixels).
inline constexpr int kLadoMaximo = 16384;
inline constexpr qint64 kAreaMaxima = qint64(64) * 1024 * 1024;
} // namespace lectura_imagen

// True when a picture of this size may be decoded.
bool Medidas_Aceptables(QSize s);

struct Imagen_Leida
{
    QImage imagen;      // null on failure
    QSize medidas;      // what the header claims, also when refused
    bool excesiva = false; // refused for its dimensions, never decoded
    bool ok() const { return !imagen.isNull(); }
};

// Reads `ruta` by its content. Not a picture, broken or too large: a null image.
Imagen_Leida Leer_Imagen(const QString& ruta);
