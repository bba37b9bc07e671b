#pragma once
// Key strings the classroom server sends with "[Teclad]", in the usual key-string
// notation: plain characters type themselves; "{NAME}" a special key ("{ENTER}",
// "{ESC}", "{F5}"...), "{NAME n}" or "{c n}" the key n times; "{+}", "{^}", "{%}",
// "{~}", "{(}", "{)}", "{{}", "{}}", "{[}", "{]}" the character itself; "~" Enter;
// "+", "^", "%" hold Shift, Ctrl, Alt for the next key or for a "( )" group.
// Parsed here into key strokes, which the classroom window posts to the focused
// widget of the active window.

#include <QList>
#include <QString>
#include <Qt>
#include <optional>

// One key pressed and released with its modifiers held.
struct Tecla_Pulsada
{
    int tecla = Qt::Key_unknown;   // a Qt::Key
    Qt::KeyboardModifiers modificadores;
    QString texto; // what the stroke types: the character, or "\r", "\t", "\b", "\x1b"...

    bool operator==(const Tecla_Pulsada&) const = default;
};

namespace cadena_teclas {
// A string is refused whole beyond this many strokes (repeat counts included), so a
// key string can neither flood the window nor hold the player typing.
inline constexpr int kMaximoTeclas = 4096;
} // namespace cadena_teclas

// The strokes of a key string, or nothing when the string is malformed (an
// unbalanced brace or parenthesis, an unknown key name, a bad repeat count, a
// modifier with no key after it) or too long: then nothing at all is typed.
std::optional<QList<Tecla_Pulsada>> Analizar_Teclas(const QString& cadena);
