/*
 * Turns a QTextDocument into RTF bytes in a single pass over its blocks, with all state held in
 * one Escritura object per call. ejecutar writes the body first, since font and colour numbers are
 * handed out as parrafo and caracterDe meet them, and then puts the header with the finished
 * tables in front. Each paragraph goes through its formatting, its mark and then its fragments,
 * where cambiarA emits the control words that differ from the state in force and textoEscapado or
 * imagen writes the content. That remembered state has to match what a reader would hold at the
 * same point, so a change to the groups or control words written must change it too.
 */
#include "core/rtf/Escritor_Rtf.h"

#include "core/rtf/Formato_Rtf.h"
#include "core/formatos/Texto1252.h"
#include "core/rtf/Rtf.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

namespace rtf {
namespace {

// Used when neither the text nor the document names a font or a size.
const QString kFuenteDefecto = QStringLiteral("Arial");
constexpr double kPuntosDefecto = 10.0;
// Hexadecimal picture data is written in lines of this many digits.
constexpr int kHexPorLinea = 128;

// Character formatting in the terms RTF uses: table indices and half points. The defaults are the
// state a reader starts in, except for font and size: -1 equals no real value, so the first run
// always writes \f and \fs.
struct Caracter_Escrito {
    int fuente = -1;
    int medioPuntos = -1;
    bool negrita = false;
    bool cursiva = false;
    bool subrayado = false;
    bool tachado = false;
    Vertical vertical = Vertical::Normal;
    int color = 0;
    int fondo = 0;
};

// Rounds to whole twips, so a length that was read from twips and divided into pixels comes back
// as the same number: 100 twips become 6.67 pixels and then 100 again.
int aTwips(double pixeles) { return qRound(pixeles * kTwipsPorPixel); }

// A link's address inside its field's quotes: as it is, but for what would end the
// quotes or the group, spaces and anything beyond ASCII, which go percent-encoded.
QByteArray direccionEnCampo(const QString& href)
{
    // Works on the UTF-8 bytes, so a character beyond ASCII gives one escape per byte: é becomes
    // %C3%A9 and a space %20. A '%' passes unchanged, which keeps an address that is already
    // encoded from being encoded twice.
    QByteArray r;
    for (const char c : href.toUtf8()) {
        const uchar u = uchar(c);
        if (u <= 0x20 || u >= 0x7F || c == '"' || c == '\\' || c == '{' || c == '}') {
            static const char hex[] = "0123456789ABCDEF";
            r += '%';
            r += hex[u >> 4];
            r += hex[u & 15];
        } else {
            r += c;
        }
    }
    return r;
}

// Leaves `marca` empty: parrafo writes the mark itself, so two paragraphs that differ only in
// their mark compare equal and need no new \pard.
Formato_Parrafo parrafoDe(const QTextBlockFormat& b)
{
    Formato_Parrafo p;
    const Qt::Alignment a = b.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignJustify) p.alineacion = Alineacion::Justificada;
    else if (a & Qt::AlignHCenter) p.alineacion = Alineacion::Centro;
    else if (a & (Qt::AlignRight | Qt::AlignTrailing)) p.alineacion = Alineacion::Derecha;
    p.izquierda = aTwips(b.leftMargin());
    p.derecha = aTwips(b.rightMargin());
    p.primeraLinea = aTwips(b.textIndent());
    p.antes = aTwips(b.topMargin());
    p.despues = aTwips(b.bottomMargin());
    return p;
}

// A colour written to the table, or none for the automatic colour / no highlight.
std::optional<QRgb> colorDe(const QTextCharFormat& f, QTextFormat::Property p)
{
    if (!f.hasProperty(p)) return std::nullopt;
    const QBrush b = f.brushProperty(p);
    if (b.style() == Qt::NoBrush) return std::nullopt;
    // The alpha is forced to opaque because the colour table holds only red, green and blue;
    // shades that differ just in transparency then share one entry.
    return b.color().rgb() | 0xFF000000u;
}

QString familiaDe(const QTextCharFormat& f)
{
    const QStringList familias = f.fontFamilies().toStringList();
    // Formats made with the older single-family property still name their font there.
    return familias.isEmpty() ? f.stringProperty(QTextFormat::FontFamily) : familias.first();
}

// The picture's bytes as PNG or JPEG, and which of the two they are.
bool datosImagen(const QTextDocument& doc, const QString& nombre, QByteArray& datos, bool& esPng)
{
    // PNG and JPEG bytes are told by their first bytes and passed on untouched, so a JPEG is not
    // compressed again. Anything else, be it another encoding or a QImage, is decoded and saved as
    // PNG. False means that no picture could be obtained.
    const QVariant v = doc.resource(QTextDocument::ImageResource, QUrl(nombre));
    if (v.typeId() == QMetaType::QByteArray) {
        datos = v.toByteArray();
        if (datos.startsWith("\x89PNG")) { esPng = true; return true; }
        if (datos.startsWith("\xFF\xD8")) { esPng = false; return true; }
    }
    QImage im;
    if (v.typeId() == QMetaType::QByteArray) im.loadFromData(datos);
    else if (v.canConvert<QImage>()) im = v.value<QImage>();
    if (im.isNull()) return false;
    datos.clear();
    QBuffer b(&datos);
    b.open(QIODevice::WriteOnly);
    esPng = true;
    return im.save(&b, "PNG");
}

// Writes one document, once: the tables and the formatting in force stay filled after ejecutar, so
// a second document needs a new object. It keeps a reference, and the document must outlive it.
class Escritura
{
public:
    explicit Escritura(const QTextDocument& d) : doc(d)
    {
        const QFont f = doc.defaultFont();
        familiaDefecto = f.family().isEmpty() ? kFuenteDefecto : f.family();
        // pointSizeF is negative for a font sized in pixels, and the default size then stands in:
        // 10 points, kept as 20 half points.
        medioPuntosDefecto = qRound((f.pointSizeF() > 0 ? f.pointSizeF() : kPuntosDefecto) * 2);
    }
    QByteArray ejecutar();

private:
    Caracter_Escrito caracterDe(const QTextCharFormat& f);
    int indiceFuente(const QString& familia);
    int indiceColor(std::optional<QRgb> c);
    void cambiarA(const Caracter_Escrito& c);
    void parrafo(const QTextBlock& b);
    void textoEscapado(QStringView s);
    void imagen(const QTextImageFormat& f);
    void nombreFuente(const QString& n);

    const QTextDocument& doc;
    QString familiaDefecto;
    int medioPuntosDefecto;
    QStringList fuentes;
    QHash<QString, int> indiceFuentes;
    QList<QRgb> colores;
    QHash<QRgb, int> indiceColores;
    // Receives the body and later, once that has been moved out, the header and the whole result.
    QByteArray cuerpo;
    // What a reader has in force at the end of `cuerpo`; cambiarA compares against it.
    Caracter_Escrito actual;
    // Empty until the first paragraph, which therefore always writes its \pard.
    std::optional<Formato_Parrafo> parrafoActual;
    // A picture ready to be written. `datos` is only used while it is being prepared; `hex` is
    // what stays.
    struct Imagen_Escrita
    {
        QByteArray datos, hex;
        bool esPng = true;
        QSize px;
        bool valida = false;
    };
    QHash<QString, Imagen_Escrita> imagenes; // by resource name
};

// The number returned is the font's position in `fuentes`, the same one ejecutar gives it as \fN
// in the font table. Entries must only be appended, since numbers already written in the body
// refer to them.
int Escritura::indiceFuente(const QString& familia)
{
    const auto it = indiceFuentes.constFind(familia);
    if (it != indiceFuentes.constEnd()) return *it;
    fuentes.append(familia);
    return indiceFuentes[familia] = int(fuentes.size() - 1);
}

int Escritura::indiceColor(std::optional<QRgb> c)
{
    if (!c) return 0;
    const auto it = indiceColores.constFind(*c);
    if (it != indiceColores.constEnd()) return *it;
    colores.append(*c);
    // Taken after the append, so the first colour gets 1.
    return indiceColores[*c] = int(colores.size()); // entry 0 is the automatic colour
}

Caracter_Escrito Escritura::caracterDe(const QTextCharFormat& f)
{
    Caracter_Escrito c;
    const QString familia = familiaDe(f);
    c.fuente = indiceFuente(familia.isEmpty() ? familiaDefecto : familia);
    // A pixel is 15 twips and a half point is 10, hence the factor 1.5: 16 pixels give 24 half
    // points, which is 12 points. A missing or zero size falls through to the document's default
    // below.
    if (f.hasProperty(QTextFormat::FontPointSize)) c.medioPuntos = qRound(f.fontPointSize() * 2);
    else if (f.hasProperty(QTextFormat::FontPixelSize)) c.medioPuntos = qRound(f.intProperty(QTextFormat::FontPixelSize) * 1.5);
    if (c.medioPuntos <= 0) c.medioPuntos = medioPuntosDefecto;
    // RTF bold is only on or off, so every weight from DemiBold up counts as bold.
    c.negrita = f.fontWeight() >= QFont::DemiBold;
    c.cursiva = f.fontItalic();
    c.subrayado = f.fontUnderline();
    c.tachado = f.fontStrikeOut();
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) c.vertical = Vertical::Superindice;
    else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) c.vertical = Vertical::Subindice;
    c.color = indiceColor(colorDe(f, QTextFormat::ForegroundBrush));
    c.fondo = indiceColor(colorDe(f, QTextFormat::BackgroundBrush));
    return c;
}

// Writes only the differences from `actual`. Going from bold in colour 1 to plain text gives
// "\cf0\b0 ", where index 0 brings back the automatic colour.
void Escritura::cambiarA(const Caracter_Escrito& c)
{
    const qsizetype antes = cuerpo.size();
    auto palabra = [this](const char* w, int n) {
        cuerpo += w;
        cuerpo += QByteArray::number(n);
    };
    auto interruptor = [this](const char* w, bool on) {
        cuerpo += w;
        if (!on) cuerpo += '0';
    };
    if (c.color != actual.color) palabra("\\cf", c.color);
    if (c.fondo != actual.fondo) palabra("\\highlight", c.fondo);
    if (c.negrita != actual.negrita) interruptor("\\b", c.negrita);
    if (c.cursiva != actual.cursiva) interruptor("\\i", c.cursiva);
    if (c.subrayado != actual.subrayado) cuerpo += c.subrayado ? "\\ul" : "\\ulnone";
    if (c.tachado != actual.tachado) interruptor("\\strike", c.tachado);
    if (c.vertical != actual.vertical)
        cuerpo += c.vertical == Vertical::Superindice ? "\\super"
                  : c.vertical == Vertical::Subindice ? "\\sub" : "\\nosupersub";
    if (c.fuente != actual.fuente) palabra("\\f", c.fuente);
    if (c.medioPuntos != actual.medioPuntos) palabra("\\fs", c.medioPuntos);
    // The space ends the last control word, so that following text is not read as part of it. When
    // nothing was written it must be left out, as it would show up as a space in the text.
    if (cuerpo.size() != antes) cuerpo += ' ';
    actual = c;
}

// Control words such as \tab carry a closing space that the reader consumes; control symbols such
// as \~ end by themselves and take none.
void Escritura::textoEscapado(QStringView s)
{
    for (const QChar ch : s) {
        const char16_t u = ch.unicode();
        switch (u) {
        case u'\\': cuerpo += "\\\\"; continue;
        case u'{': cuerpo += "\\{"; continue;
        case u'}': cuerpo += "\\}"; continue;
        case u'\t': cuerpo += "\\tab "; continue;
        case u'\u2028': cuerpo += "\\line "; continue;
        case u'\u00A0': cuerpo += "\\~"; continue;
        case u'\u00AD': cuerpo += "\\-"; continue;
        case u'\u2011': cuerpo += "\\_"; continue;
        default: break;
        }
        if (u < 0x20) continue; // other control characters have no RTF form
        if (u < 0x80) {
            cuerpo += char(u);
            continue;
        }
        // A negative result means that Windows-1252 has no byte for the character. The euro sign
        // has one, 0x80, and is written \'80.
        const int b = texto1252::byteDe(u);
        if (b >= 0) {
            static const char hex[] = "0123456789abcdef";
            cuerpo += "\\'";
            cuerpo += hex[b >> 4];
            cuerpo += hex[b & 15];
            continue;
        }
        // Anything else as a signed 16-bit \u with '?' for readers that lack Unicode.
        cuerpo += "\\u";
        cuerpo += QByteArray::number(qint16(u));
        cuerpo += '?';
    }
}

void Escritura::imagen(const QTextImageFormat& f)
{
    // A picture shown in many places is encoded once: only its place's size differs.
    auto it = imagenes.find(f.name());
    if (it == imagenes.end()) {
        Imagen_Escrita nueva;
        // A failed picture is stored too, with `valida` false, so later uses of the same name do
        // not try to decode it again.
        if (datosImagen(doc, f.name(), nueva.datos, nueva.esPng)) {
            QBuffer b(&nueva.datos);
            b.open(QIODevice::ReadOnly);
            nueva.px = QImageReader(&b).size();
            nueva.hex = nueva.datos.toHex();
            // Only the hexadecimal form is needed from here on; dropping the bytes keeps the cache
            // from holding each picture twice.
            nueva.datos.clear();
            nueva.valida = true;
        }
        it = imagenes.insert(f.name(), nueva);
    }
    if (!it->valida) return; // nothing left to show
    const QSize px = it->px;
    const bool esPng = it->esPng;
    // The size set in the document wins; without one, the picture's own pixels are converted, so
    // 100 pixels become 1500 twips.
    const int ancho = f.width() > 0 ? aTwips(f.width()) : px.width() * kTwipsPorPixel;
    const int alto = f.height() > 0 ? aTwips(f.height()) : px.height() * kTwipsPorPixel;
    cuerpo += "{\\pict";
    cuerpo += esPng ? "\\pngblip" : "\\jpegblip";
    cuerpo += "\\picw" + QByteArray::number(px.width()) + "\\pich" + QByteArray::number(px.height());
    cuerpo += "\\picwgoal" + QByteArray::number(ancho) + "\\pichgoal" + QByteArray::number(alto);
    const QByteArray& hex = it->hex;
    for (qsizetype i = 0; i < hex.size(); i += kHexPorLinea) {
        cuerpo += "\r\n";
        cuerpo += QByteArrayView(hex).sliced(i, std::min<qsizetype>(kHexPorLinea, hex.size() - i));
    }
    cuerpo += "}";
}

void Escritura::parrafo(const QTextBlock& bloque)
{
    const Formato_Parrafo p = parrafoDe(bloque.blockFormat());
    if (!parrafoActual || *parrafoActual != p) {
        // \pard resets alignment, indents and spacing, which is why left alignment and zero
        // measures are not written. It leaves character formatting alone, so `actual` stays valid
        // from one paragraph to the next.
        cuerpo += "\\pard";
        switch (p.alineacion) {
        case Alineacion::Izquierda: break;
        case Alineacion::Derecha: cuerpo += "\\qr"; break;
        case Alineacion::Centro: cuerpo += "\\qc"; break;
        case Alineacion::Justificada: cuerpo += "\\qj"; break;
        }
        const std::pair<const char*, int> medidas[] = {{"\\li", p.izquierda}, {"\\ri", p.derecha},
                                                       {"\\fi", p.primeraLinea}, {"\\sb", p.antes},
                                                       {"\\sa", p.despues}};
        for (const auto& [w, v] : medidas)
            if (v != 0) cuerpo += w + QByteArray::number(v);
        parrafoActual = p;
        // \pard ends in a letter or a digit: the next control word needs no space, but
        // text would, and cambiarA may write nothing.
        cuerpo += ' ';
    }
    // The mark goes into a group that starts with \*, which readers that do not know the word skip
    // whole. Keeping only ASCII letters, digits and hyphens, 64 at most, means that nothing in it
    // can close the group or start a control word.
    if (const QString m = marca(bloque); !m.isEmpty()) {
        QByteArray limpia;
        for (const QChar c : m)
            if ((c.isLetterOrNumber() && c.unicode() < 0x80) || c == u'-') limpia += char(c.unicode());
        if (!limpia.isEmpty()) cuerpo += "{\\*\\quizmarca " + limpia.left(64) + "}";
    }
    bool vacio = true;
    QString enlace; // the link whose field is open
    Caracter_Escrito antesDelEnlace;
    for (auto it = bloque.begin(); !it.atEnd(); ++it) {
        const QTextFragment fr = it.fragment();
        if (!fr.isValid()) continue;
        const QTextCharFormat f = fr.charFormat();
        const QString href = f.isAnchor() ? f.anchorHref() : QString();
        // Neighbouring fragments with the same address stay in one field even if their formatting
        // differs; a change of address closes the open field before the next one starts.
        if (href != enlace) {
            if (!enlace.isEmpty()) {
                // The field's groups close: the formatting goes back to what it was.
                cuerpo += "}}}";
                actual = antesDelEnlace;
            }
            if (!href.isEmpty()) {
                // Formatting changed inside the field is undone by the reader when its groups
                // close. With plain text before a link in colour 1, the state returns to colour 0
                // afterwards, so plain text needs no \cf0 and coloured text needs its \cf1 again.
                antesDelEnlace = actual;
                cuerpo += "{\\field{\\*\\fldinst{HYPERLINK \"" + direccionEnCampo(href) + "\"}}{\\fldrslt{";
            }
            enlace = href;
        }
        cambiarA(caracterDe(f));
        vacio = false;
        if (f.isImageFormat()) {
            // Equal pictures side by side share one fragment, with one character for each, so the
            // length says how many to write.
            for (int k = 0; k < fr.length(); ++k) imagen(f.toImageFormat());
            continue;
        }
        textoEscapado(fr.text());
    }
    // A link that reaches the end of the paragraph is closed before \par; one that goes on in the
    // next paragraph opens a new field there.
    if (!enlace.isEmpty()) {
        cuerpo += "}}}";
        actual = antesDelEnlace;
    }
    // An empty paragraph has no fragment to set its font and size, and its height depends on them,
    // so they come from the block's own character format.
    if (vacio) cambiarA(caracterDe(bloque.charFormat()));
    cuerpo += "\\par\r\n";
}

void Escritura::nombreFuente(const QString& n)
{
    QString limpio = n;
    // In the font table a semicolon ends the name, and braces or a backslash would break the
    // group, so they are dropped.
    limpio.remove(QLatin1Char(';')).remove(QLatin1Char('{')).remove(QLatin1Char('}')).remove(QLatin1Char('\\'));
    const QByteArray b = texto1252::codificar(limpio);
    for (const char c : b) {
        if (uchar(c) < 0x80) {
            cuerpo += c;
        } else {
            static const char hex[] = "0123456789abcdef";
            cuerpo += "\\'";
            cuerpo += hex[uchar(c) >> 4];
            cuerpo += hex[uchar(c) & 15];
        }
    }
}

QByteArray Escritura::ejecutar()
{
    // The default font is f0, as \deff0 says, whether or not the text uses it.
    indiceFuente(familiaDefecto);
    cuerpo.reserve(doc.characterCount() * 2 + 256);
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) parrafo(b);
    // The body is set aside so that the header can be built in the same buffer, which nombreFuente
    // also appends to.
    const QByteArray texto = std::move(cuerpo);
    cuerpo.clear();
    cuerpo += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082{\\fonttbl";
    for (qsizetype i = 0; i < fuentes.size(); ++i) {
        cuerpo += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
        nombreFuente(fuentes[i]);
        cuerpo += ";}";
    }
    cuerpo += "}\r\n";
    // The lone semicolon is entry 0, the automatic colour, so `colores[0]` is read as entry 1, as
    // indiceColor numbered it. Without colours the body uses index 0 alone and no table is needed.
    if (!colores.isEmpty()) {
        cuerpo += "{\\colortbl ;";
        for (const QRgb c : std::as_const(colores))
            cuerpo += "\\red" + QByteArray::number(qRed(c)) + "\\green" + QByteArray::number(qGreen(c))
                      + "\\blue" + QByteArray::number(qBlue(c)) + ";";
        cuerpo += "}\r\n";
    }
    cuerpo += "\\viewkind4\\uc1";
    cuerpo += texto;
    cuerpo += "}\r\n";
    return std::move(cuerpo);
}

} // namespace

QByteArray Escritor_Rtf::escribir(const QTextDocument& documento)
{
    return Escritura(documento).ejecutar();
}

} // namespace rtf
