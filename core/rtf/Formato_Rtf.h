#pragma once
// What the RTF reader hands on for a run of text or a paragraph, with fonts already
// resolved to names and colours to RGB values, and the units of the format.

#include <QByteArray>
#include <QRgb>
#include <QString>
#include <optional>

namespace rtf {

// Lengths in RTF are twips; the suite lays screens out at 15 twips a pixel.
inline constexpr int kTwipsPorPixel = 15;
// Font size in half points when a document gives none (12 pt).
inline constexpr int kMedioPuntosPorDefecto = 24;

enum class Alineacion : quint8 { Izquierda, Derecha, Centro, Justificada };
enum class Vertical : quint8 { Normal, Superindice, Subindice };

struct Formato_Caracter {
    QString fuente;
    int medioPuntos = kMedioPuntosPorDefecto;
    bool negrita = false;
    bool cursiva = false;
    bool subrayado = false;
    bool tachado = false;
    Vertical vertical = Vertical::Normal;
    std::optional<QRgb> color; // none: the automatic text colour
    std::optional<QRgb> fondo; // none: no highlight
    QString enlace;            // the address of the link the text is, empty: none
    bool operator==(const Formato_Caracter&) const = default;
};

// Indents and spacing in twips; primeraLinea is relative to izquierda and may be negative.
struct Formato_Parrafo {
    Alineacion alineacion = Alineacion::Izquierda;
    int izquierda = 0;
    int derecha = 0;
    int primeraLinea = 0;
    int antes = 0;
    int despues = 0;
    QString marca; // rtf::marca of the paragraph
    bool operator==(const Formato_Parrafo&) const = default;
};

// An embedded picture as stored: the encoded bytes (PNG or JPEG) and the size it is
// shown at, in twips (0 when the document gives none), already scaled.
struct Imagen_Rtf {
    QByteArray datos;
    int anchoTwips = 0;
    int altoTwips = 0;
};

} // namespace rtf
