/*
 * Parses a text such as "+a{TAB 2}" into a flat list of key strokes, here a Shift+A and two tabs.
 * One pass moves a shared cursor through the text: secuencia takes item after item, calls itself
 * for groups in parentheses and hands braces to llaves. Every stroke is added in poner, which
 * enforces the total limit. A single error makes the whole text invalid, and the strokes gathered
 * so far are dropped.
 */
#include "player/aula/logica/Cadena_Teclas.h"

#include <QHash>

namespace {

// What a braced name stands for: the Qt key, the text it types (empty if it types none) and
// whether it carries the keypad modifier.
struct Especial
{
    int tecla;
    const char* texto;
    bool teclado_numerico = false;
};

// Built on the first call and kept. The names are in capitals because llaves raises its text
// before looking it up, so "{tab}" works too.
const QHash<QString, Especial>& especiales()
{
    static const QHash<QString, Especial> tabla = [] {
        QHash<QString, Especial> t{
            {"BACKSPACE", {Qt::Key_Backspace, "\b"}}, {"BS", {Qt::Key_Backspace, "\b"}},
            {"BKSP", {Qt::Key_Backspace, "\b"}},      {"BREAK", {Qt::Key_Pause, ""}},
            {"CAPSLOCK", {Qt::Key_CapsLock, ""}},     {"DELETE", {Qt::Key_Delete, "\x7f"}},
            {"DEL", {Qt::Key_Delete, "\x7f"}},        {"DOWN", {Qt::Key_Down, ""}},
            {"END", {Qt::Key_End, ""}},               {"ENTER", {Qt::Key_Return, "\r"}},
            {"ESC", {Qt::Key_Escape, "\x1b"}},        {"ESCAPE", {Qt::Key_Escape, "\x1b"}},
            {"HELP", {Qt::Key_Help, ""}},             {"HOME", {Qt::Key_Home, ""}},
            {"INSERT", {Qt::Key_Insert, ""}},         {"INS", {Qt::Key_Insert, ""}},
            {"LEFT", {Qt::Key_Left, ""}},             {"NUMLOCK", {Qt::Key_NumLock, ""}},
            {"PGDN", {Qt::Key_PageDown, ""}},         {"PGUP", {Qt::Key_PageUp, ""}},
            {"PRTSC", {Qt::Key_Print, ""}},           {"RIGHT", {Qt::Key_Right, ""}},
            {"SCROLLLOCK", {Qt::Key_ScrollLock, ""}}, {"TAB", {Qt::Key_Tab, "\t"}},
            {"UP", {Qt::Key_Up, ""}},
            {"ADD", {Qt::Key_Plus, "+", true}},       {"SUBTRACT", {Qt::Key_Minus, "-", true}},
            {"MULTIPLY", {Qt::Key_Asterisk, "*", true}}, {"DIVIDE", {Qt::Key_Slash, "/", true}},
        };
        // Relies on Qt numbering its function keys consecutively: F5 is Key_F1 + 4.
        for (int f = 1; f <= 16; ++f) t.insert(QStringLiteral("F%1").arg(f), {Qt::Key_F1 + f - 1, ""});
        return t;
    }();
    return tabla;
}

// The Qt key of a typed character: letters by their capital (as Qt names them),
// other printable ASCII by its code, anything else unknown with its text.
int teclaDe(QChar c)
{
    const char16_t u = c.unicode();
    // Tested before the general ASCII range, which also contains the small letters: 'c' gives
    // Key_A + 2, that is Key_C.
    if (u >= u'a' && u <= u'z') return Qt::Key_A + (u - u'a');
    if (u >= 0x20 && u < 0x7f) return int(u);
    // Latin-1 letters also go by their capital's code: ñ (0xf1) gives 0xd1, Qt's Key_Ntilde. A
    // letter whose capital lies outside that range, such as ÿ, is unknown.
    return c.isLetter() && c.toUpper().unicode() >= 0xc0 && c.toUpper().unicode() <= 0xff
        ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
}

// Good for one analysis, since the cursor and the list are not reset. It holds the text by
// reference, so the text must outlive it.
class Analizador
{
public:
    explicit Analizador(const QString& s) : s_(s) {}

    std::optional<QList<Tecla_Pulsada>> analizar()
    {
        if (!secuencia(false) || i_ != s_.size()) return std::nullopt;
        return teclas_;
    }

private:
    // Items up to the end, or up to the ")" that closes a group.
    bool secuencia(bool en_grupo)
    {
        // Modifiers waiting for the next item only; retenidos_ holds those of the enclosing
        // groups. Several add up, so "+^a" is Shift and Control with A.
        Qt::KeyboardModifiers pendientes;
        while (i_ < s_.size()) {
            const QChar c = s_[i_];
            if (c == u')') {
                // Fails on a ")" with no open group and on a modifier with nothing after it, as in
                // "(a+)". On success the ")" stays unread for the caller to step over.
                if (!en_grupo || pendientes) return false;
                return true;
            }
            ++i_;
            if (c == u'+') { pendientes |= Qt::ShiftModifier; continue; }
            if (c == u'^') { pendientes |= Qt::ControlModifier; continue; }
            if (c == u'%') { pendientes |= Qt::AltModifier; continue; }
            const Qt::KeyboardModifiers mods = retenidos_ | pendientes;
            pendientes = {};
            if (c == u'(') {
                // Saved so that the group's modifiers end with it: in "+(a^(b)c)" b has Shift and
                // Control, while c is back to Shift alone.
                const Qt::KeyboardModifiers antes = retenidos_;
                retenidos_ = mods;
                if (!secuencia(true) || i_ >= s_.size()) return false;
                ++i_; // the ")"
                retenidos_ = antes;
            } else if (c == u'{') {
                if (!llaves(mods)) return false;
            } else if (c == u'}') {
                return false;
            } else if (c == u'~') {
                if (!poner(Qt::Key_Return, mods, QStringLiteral("\r"), 1)) return false;
            } else if (!caracter(c, mods, 1)) {
                return false;
            }
        }
        // The text has run out: an unclosed group or a trailing modifier, as in "a+", is an error.
        return !en_grupo && !pendientes;
    }

    // After "{": "{}}" is the closing brace; otherwise a name or one character, and
    // an optional repeat count after a space, up to the next "}".
    bool llaves(Qt::KeyboardModifiers mods)
    {
        qsizetype fin = s_.indexOf(u'}', i_);
        if (fin == i_) {
            // "{}" followed by "}": the brace itself; a lone "{}" names nothing.
            if (i_ + 1 < s_.size() && s_[i_ + 1] == u'}') fin = i_ + 1;
            else return false;
        }
        if (fin < 0) return false;
        QString dentro = s_.mid(i_, fin - i_);
        i_ = fin + 1;
        qint64 veces = 1;
        const qsizetype espacio = dentro.lastIndexOf(u' ');
        // Position 0 is excluded so that "{ }" means the space itself; "{  3}", with two spaces,
        // is three of them.
        if (espacio > 0) {
            const QString numero = dentro.mid(espacio + 1);
            bool ok = !numero.isEmpty();
            for (QChar d : numero) ok = ok && d >= u'0' && d <= u'9';
            // Nine digits at most, so the conversion cannot overflow. A count of 0 is accepted and
            // adds no stroke.
            if (!ok || numero.size() > 9) return false;
            veces = numero.toLongLong();
            dentro.truncate(espacio);
        }
        // One character in braces is taken literally, which is how "{+}" types a plus sign instead
        // of setting Shift.
        if (dentro.size() == 1) return caracter(dentro[0], mods, veces);
        const auto it = especiales().constFind(dentro.toUpper());
        if (it == especiales().constEnd()) return false;
        const Qt::KeyboardModifiers extra = it->teclado_numerico ? Qt::KeypadModifier : Qt::NoModifier;
        return poner(it->tecla, mods | extra, QString::fromLatin1(it->texto), veces);
    }

    bool caracter(QChar c, Qt::KeyboardModifiers mods, qint64 veces)
    {
        // Shift types a letter's capital, as the keyboard would.
        const QString texto = mods & Qt::ShiftModifier ? QString(c.toUpper()) : QString(c);
        return poner(teclaDe(c), mods, texto, veces);
    }

    bool poner(int tecla, Qt::KeyboardModifiers mods, const QString& texto, qint64 veces)
    {
        // The limit covers the whole text, not one item, and is checked before adding, so a huge
        // count fails without filling the list.
        if (veces > cadena_teclas::kMaximoTeclas - teclas_.size()) return false;
        for (qint64 k = 0; k < veces; ++k) teclas_.append({tecla, mods, texto});
        return true;
    }

    const QString& s_;
    qsizetype i_ = 0;
    Qt::KeyboardModifiers retenidos_;
    QList<Tecla_Pulsada> teclas_;
};

} // namespace

std::optional<QList<Tecla_Pulsada>> Analizar_Teclas(const QString& cadena)
{
    return Analizador(cadena).analizar();
}
