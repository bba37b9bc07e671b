#pragma once
// The rich-text editor's two stored fonts ("predefinidos" 1 and 2), kept in the
// editor's settings: name, size, bold, italic, underline and colour. Reading never
// fails: a missing or unreadable value gives that value's default (Arial 10, bold,
// italic, underlined, dark blue).

#include <QColor>
#include <QFont>
#include <QString>

class QTextCharFormat;

struct Preset_Texto
{
    QString nombre;
    int tamano = 10; // points
    bool negrita = true;
    bool cursiva = true;
    bool subrayado = true;
    QColor color;
    bool operator==(const Preset_Texto&) const = default;
};

namespace presets {

inline constexpr int kPrimero = 1;
inline constexpr int kSegundo = 2;

// Preset `n` (1 or 2) as stored, each missing or unreadable value by its default.
Preset_Texto Leer_Preset(int n);
// Stores preset `n` (1 or 2). Flags are written -1 (on) or 0 (off), as earlier
// versions of the editor wrote them, so each reads the other's; the colour as the
// decimal of 0x00BBGGRR. False when a value could not be written.
[[nodiscard]] bool Guardar_Preset(int n, const Preset_Texto& preset);

// What applying the preset merges into the selection's characters.
QTextCharFormat Formato_Preset(const Preset_Texto& preset);
// The preset a character format would be stored as: the family, the size rounded to
// whole points, the flags and the text colour (black when it has the automatic one).
// `defecto` names the font of characters that name none (the document's).
Preset_Texto Preset_De_Formato(const QTextCharFormat& formato, const QFont& defecto);

// A 0x00BBGGRR colour number as the settings hold it, and back. A text that is no
// number, or the number of a system colour (high byte set), gives `defecto`.
QString Texto_Color(const QColor& color);
QColor Color_De_Texto(const QString& texto, const QColor& defecto);

} // namespace presets
