/*
 * Converts a font preset between three forms: texts under settings keys, a Preset_Texto value and
 * a QTextCharFormat. Loading and saving both find their six keys through clavesDe, so a preset
 * number leads to the same entries either way. Loading judges each value on its own and falls back
 * to that key's default; saving brings the size into range and attempts all six writes. The two
 * format functions touch no settings, and the only lasting state is the pair of key tables.
 */
#include "editor/logica/Presets_Texto.h"

#include "core/ajustes/ClavesAjustes.h"

#include <QTextCharFormat>

#include <algorithm>
#include <cmath>

namespace presets {
namespace {

// Holds references, not copies, so the keys it is built from must outlive it.
struct Claves_Preset
{
    const ClaveAjuste& nombre;
    const ClaveAjuste& tamano;
    const ClaveAjuste& negrita;
    const ClaveAjuste& cursiva;
    const ClaveAjuste& subrayado;
    const ClaveAjuste& color;
};

// Any number other than kSegundo selects the first preset, so a wrong `n` reads or overwrites
// preset 1 instead of failing.
const Claves_Preset& clavesDe(int n)
{
    static const Claves_Preset uno{ajustes::RTB_Name1, ajustes::RTB_Size1, ajustes::RTB_Bold1,
                                   ajustes::RTB_Italic1, ajustes::RTB_Underline1, ajustes::RTB_Color1};
    static const Claves_Preset dos{ajustes::RTB_Name2, ajustes::RTB_Size2, ajustes::RTB_Bold2,
                                   ajustes::RTB_Italic2, ajustes::RTB_Underline2, ajustes::RTB_Color2};
    return n == kSegundo ? dos : uno;
}

// Sizes a font dialog offers; anything beyond is a damaged value.
constexpr int kTamanoMinimo = 1;
constexpr int kTamanoMaximo = 1638;

// A number as the settings hold it, or the default's when the text is none.
double numero(const ClaveAjuste& clave)
{
    bool ok = false;
    const double v = clave.leer().trimmed().toDouble(&ok);
    if (ok && std::isfinite(v)) return v;
    return QString::fromUtf8(clave.defecto).toDouble();
}

// Any nonzero number counts as on, so 1 works as well as -1.
bool bandera(const ClaveAjuste& clave) { return numero(clave) != 0; }

// Earlier versions of the editor stored a flag as the sign of its truth value, -1.
QString signo(bool activo) { return activo ? QStringLiteral("-1") : QStringLiteral("0"); }

} // namespace

QString Texto_Color(const QColor& color)
{
    // Red goes in the lowest byte, the reverse of QRgb, and alpha is dropped. Dark blue (0, 0,
    // 128) gives 128 << 16 = 8388608.
    const QRgb c = color.rgb();
    return QString::number(qint64(qRed(c)) | (qint64(qGreen(c)) << 8) | (qint64(qBlue(c)) << 16));
}

QColor Color_De_Texto(const QString& texto, const QColor& defecto)
{
    bool ok = false;
    const qint64 v = texto.trimmed().toLongLong(&ok);
    if (!ok || v < 0 || v > 0xFFFFFF) return defecto;
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

Preset_Texto Leer_Preset(int n)
{
    const Claves_Preset& k = clavesDe(n);
    Preset_Texto p;
    p.nombre = k.nombre.leer().trimmed();
    if (p.nombre.isEmpty()) p.nombre = QString::fromUtf8(k.nombre.defecto);
    const double tamano = numero(k.tamano);
    // The range is tested before rounding: 10.5 becomes 11, but 0.6 is below the minimum and gives
    // the default rather than 1.
    p.tamano = tamano >= kTamanoMinimo && tamano <= kTamanoMaximo ? int(std::lround(tamano))
                                                                  : QString::fromUtf8(k.tamano.defecto).toInt();
    p.negrita = bandera(k.negrita);
    p.cursiva = bandera(k.cursiva);
    p.subrayado = bandera(k.subrayado);
    // The key's default is itself parsed from text; black is used only if that fails too.
    p.color = Color_De_Texto(k.color.leer(), Color_De_Texto(QString::fromUtf8(k.color.defecto), Qt::black));
    return p;
}

bool Guardar_Preset(int n, const Preset_Texto& p)
{
    const Claves_Preset& k = clavesDe(n);
    const int tamano = std::clamp(p.tamano, kTamanoMinimo, kTamanoMaximo);
    // Every value is tried, so one that fails does not keep the others from being stored.
    bool ok = k.nombre.guardar(p.nombre);
    // The write stands left of && on purpose: with `ok` first, an earlier failure would
    // short-circuit and skip it.
    ok = k.tamano.guardar(QString::number(tamano)) && ok;
    ok = k.negrita.guardar(signo(p.negrita)) && ok;
    ok = k.cursiva.guardar(signo(p.cursiva)) && ok;
    ok = k.subrayado.guardar(signo(p.subrayado)) && ok;
    ok = k.color.guardar(Texto_Color(p.color)) && ok;
    return ok;
}

QTextCharFormat Formato_Preset(const Preset_Texto& p)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{p.nombre});
    f.setFontPointSize(p.tamano);
    // Off values are set explicitly too; a property left out would let merged text keep its old
    // bold, italic or underline.
    f.setFontWeight(p.negrita ? QFont::Bold : QFont::Normal);
    f.setFontItalic(p.cursiva);
    f.setFontUnderline(p.subrayado);
    f.setForeground(p.color);
    return f;
}

Preset_Texto Preset_De_Formato(const QTextCharFormat& f, const QFont& defecto)
{
    Preset_Texto p;
    const QStringList familias = f.fontFamilies().toStringList();
    // The family list takes precedence, then the single-family property, then the document's font.
    p.nombre = !familias.isEmpty() ? familias.first() : f.stringProperty(QTextFormat::FontFamily);
    if (p.nombre.isEmpty()) p.nombre = defecto.family();
    // pointSizeF is -1 for a font sized in pixels, which leads to the fixed 10 below.
    const double puntos = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : defecto.pointSizeF();
    p.tamano = puntos > 0 ? std::clamp(int(std::lround(puntos)), kTamanoMinimo, kTamanoMaximo) : 10;
    // Semi-bold and heavier count as bold, so applying the stored preset later gives plain Bold.
    p.negrita = f.fontWeight() >= QFont::DemiBold;
    p.cursiva = f.fontItalic();
    p.subrayado = f.fontUnderline();
    p.color = f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush
                  ? f.foreground().color()
                  : QColor(Qt::black);
    return p;
}

} // namespace presets
