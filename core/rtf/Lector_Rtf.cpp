/*
 * Turns RTF bytes into calls on a Destino_Rtf: text runs, paragraph ends, pictures and the end of
 * the document. Interprete pulls tokens one by one and keeps a stack of group states; an opening
 * brace pushes a copy and the closing one drops it, so formatting reverts by itself. Characters
 * gather in one pending run, handed over when the format changes, a paragraph ends, a picture
 * arrives or the input ends. Bytes of double-byte code pages wait in a buffer before that. Fonts,
 * colours and links are kept in tables, and the state holds only their numbers until a run is
 * handed over.
 */
#include "core/rtf/Lector_Rtf.h"

#include "core/formatos/Texto1252.h"
#include "core/rtf/Tokenizador_Rtf.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

namespace rtf {
namespace {

// Groups deeper than this are skipped whole: no real document comes near it, and it
// bounds the memory a hostile file can make the reader use.
constexpr int kMaxProfundidad = 512;
// \ucN beyond this is nonsense; a large value would swallow the text after it.
constexpr int kMaxUc = 16;
constexpr int kCodigoPaginaAnsi = 1252;
// A field instruction or a paragraph mark longer than this is cut: a link's address
// fits, and a hostile file cannot grow them without bound.
constexpr qsizetype kMaxInstruccion = 4096;
constexpr qsizetype kMaxMarca = 64;
// Distinct links one document keeps.
constexpr size_t kMaxEnlaces = 1024;

// What the interpreter does for a control word, not the word itself: words with the same effect
// share a value, and Desconocida covers those absent from the table.
enum class Palabra : quint8 {
    Desconocida, Destino, Caracter, Ansicpg, Mac, Pc, Pca, Deff, Uc, U, Fonttbl, F, Fcharset,
    Cpg, Colortbl, Red, Green, Blue, Pict, Pngblip, Jpegblip, OtraImagen, Picwgoal, Pichgoal,
    Picscalex, Picscaley, Shppict, Par, Pard, Ql, Qr, Qc, Qj, Li, Ri, Fi, Sb, Sa, Plain, B, I,
    Ul, Ulnone, Strike, Cf, Fondo, Highlight, Fs, V, Super, Sub, Nosupersub, Fldinst, Fldrslt, Marca
};

struct Entrada {
    Palabra palabra;
    char16_t caracter = 0; // Palabra::Caracter: the character it stands for
};

// Built once, on the first call. The keys are views of string literals, which live as long as the
// program, so the map owns no text.
const std::unordered_map<std::string_view, Entrada>& tablaPalabras()
{
    static const std::unordered_map<std::string_view, Entrada> tabla = [] {
        std::unordered_map<std::string_view, Entrada> t;
        // Destinations whose content is never text of the document.
        for (std::string_view d : {
                 "stylesheet", "info", "header", "headerl", "headerr", "headerf", "footer",
                 "footerl", "footerr", "footerf", "footnote", "objdata", "objclass",
                 "objname", "nonshppict", "xe", "tc", "txe", "template", "themedata",
                 "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "listtable",
                 "listoverridetable", "rsidtbl", "generator", "revtbl", "filetbl", "pgdsctbl",
                 "mmathPr", "userprops", "docvar", "private", "annotation", "atnid", "atnauthor",
                 "bkmkstart", "bkmkend", "pn", "pnseclvl", "sp", "sn", "sv", "shpinst",
                 "fontemb", "fontfile", "falt", "panose", "defchp", "defpap", "blipuid",
                 "picprop", "comment", "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc",
                 "aftncn", "protusertbl", "wgrffmtfilter", "pgptbl", "do", "operator",
                 "company", "title", "subject", "author", "keywords", "doccomm"})
            t[d] = {Palabra::Destino};
        // \cell gives a tab and \row (below) ends the paragraph, so a table comes out as one line
        // per row: a\cell b\cell\row gives "a", tab, "b", tab, paragraph end. \line becomes
        // U+2028, a line break that stays inside its paragraph.
        const std::pair<std::string_view, char16_t> caracteres[] = {
            {"tab", u'\t'}, {"cell", u'\t'}, {"nestcell", u'\t'}, {"line", u'\u2028'},
            {"emdash", u'\u2014'}, {"endash", u'\u2013'}, {"emspace", u'\u2003'},
            {"enspace", u'\u2002'}, {"qmspace", u'\u2005'}, {"bullet", u'\u2022'},
            {"lquote", u'\u2018'}, {"rquote", u'\u2019'}, {"ldblquote", u'\u201C'},
            {"rdblquote", u'\u201D'}, {"zwj", u'\u200D'}, {"zwnj", u'\u200C'},
            {"ltrmark", u'\u200E'}, {"rtlmark", u'\u200F'}};
        for (const auto& [w, c] : caracteres) t[w] = {Palabra::Caracter, c};
        for (std::string_view w : {"par", "row", "nestrow", "page", "sect"}) t[w] = {Palabra::Par};
        for (std::string_view w : {"emfblip", "wmetafile", "macpict", "pmmetafile", "dibitmap",
                                   "wbitmap"})
            t[w] = {Palabra::OtraImagen};
        for (std::string_view w : {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb",
                                   "ulhwave", "ulldash", "ulth", "ulthd", "ulthdash",
                                   "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw",
                                   "ulwave"})
            t[w] = {Palabra::Ul};
        const std::pair<std::string_view, Palabra> resto[] = {
            {"ansicpg", Palabra::Ansicpg}, {"mac", Palabra::Mac}, {"pc", Palabra::Pc},
            {"pca", Palabra::Pca}, {"deff", Palabra::Deff}, {"uc", Palabra::Uc},
            {"u", Palabra::U}, {"fonttbl", Palabra::Fonttbl}, {"f", Palabra::F},
            {"fcharset", Palabra::Fcharset}, {"cpg", Palabra::Cpg},
            {"colortbl", Palabra::Colortbl}, {"red", Palabra::Red}, {"green", Palabra::Green},
            {"blue", Palabra::Blue}, {"pict", Palabra::Pict}, {"pngblip", Palabra::Pngblip},
            {"jpegblip", Palabra::Jpegblip}, {"picwgoal", Palabra::Picwgoal},
            {"pichgoal", Palabra::Pichgoal}, {"picscalex", Palabra::Picscalex},
            {"picscaley", Palabra::Picscaley}, {"shppict", Palabra::Shppict},
            {"pard", Palabra::Pard}, {"ql", Palabra::Ql}, {"qr", Palabra::Qr},
            {"qc", Palabra::Qc}, {"qj", Palabra::Qj}, {"li", Palabra::Li}, {"ri", Palabra::Ri},
            {"fi", Palabra::Fi}, {"sb", Palabra::Sb}, {"sa", Palabra::Sa},
            {"plain", Palabra::Plain}, {"b", Palabra::B}, {"i", Palabra::I},
            {"ulnone", Palabra::Ulnone}, {"strike", Palabra::Strike},
            {"striked", Palabra::Strike}, {"cf", Palabra::Cf}, {"cb", Palabra::Fondo},
            {"chcbpat", Palabra::Fondo}, {"highlight", Palabra::Highlight},
            {"fs", Palabra::Fs}, {"v", Palabra::V}, {"super", Palabra::Super},
            {"sub", Palabra::Sub}, {"nosupersub", Palabra::Nosupersub}, {"fldinst", Palabra::Fldinst},
            {"fldrslt", Palabra::Fldrslt}, {"quizmarca", Palabra::Marca}};
        for (const auto& [w, p] : resto) t[w] = {p};
        return t;
    }();
    return tabla;
}

// Code page of a font's \fcharset; 0 means "the document's code page".
int paginaDeCharset(int charset, int ansi)
{
    switch (charset) {
    case 0: return 1252;
    // guardarFuente passes 0 as ansi, so this charset and the unlisted ones stay undecided in the
    // font table. paginaVigente then uses the document's page in force at that moment, even if
    // \ansicpg comes after the fonts.
    case 1: return ansi;
    case 2: return 1252; // symbol fonts: their bytes are shown as the ANSI characters
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 130: return 1361;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    case 255: return 850;
    default: return ansi;
    }
}

// One code page: single-byte pages decode through a table, the East Asian double-byte
// ones through Qt's decoder over the collected bytes.
struct Pagina {
    int numero = kCodigoPaginaAnsi;
    // Chooses the path: true means bytes are collected and go through decodificador, false means
    // each byte is looked up in tabla.
    bool multibyte = false;
    std::array<char16_t, 256> tabla{};
    QStringDecoder decodificador;
};

// The 256 byte values are decoded in one go and indexed by position, which needs
// texto1252::decodificar to give exactly one UTF-16 unit per byte.
const std::array<char16_t, 256>& tabla1252()
{
    static const std::array<char16_t, 256> t = [] {
        std::array<char16_t, 256> r{};
        QByteArray todos(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b) todos[b] = char(b);
        const QString s = texto1252::decodificar(todos);
        for (int b = 0; b < 256; ++b) r[b] = s[b].unicode();
        return r;
    }();
    return t;
}

// Builds a page that can always be used: the table starts as Windows-1252 and is replaced only if
// Qt knows the number under one of the names tried. 1251, for instance, is first asked for as
// "windows-1251", then "cp1251", then "ibm-1251".
std::unique_ptr<Pagina> crearPagina(int numero)
{
    auto p = std::make_unique<Pagina>();
    p->numero = numero;
    p->tabla = tabla1252();
    if (numero == kCodigoPaginaAnsi) return p;
    const QByteArray n = QByteArray::number(numero);
    const QByteArray nombres[] = {"windows-" + n, "cp" + n, "ibm-" + n,
                                  numero == 10000 ? QByteArray("macintosh") : QByteArray()};
    for (const QByteArray& nombre : nombres) {
        if (nombre.isEmpty()) continue;
        // Stateless: a lead byte cut off from its trail byte turns into U+FFFD at once.
        QStringDecoder dec(nombre.constData(), QStringConverter::Flag::Stateless);
        if (!dec.isValid()) continue;
        p->multibyte = numero == 932 || numero == 936 || numero == 949 || numero == 950 || numero == 1361;
        if (!p->multibyte) {
            // Decoding the 256 values here, once per page, leaves texto() a plain table lookup for
            // each byte. A byte that does not map to a single UTF-16 unit shows as U+FFFD.
            for (int b = 0; b < 256; ++b) {
                const char c = char(b);
                const QString s = dec.decode(QByteArrayView(&c, 1));
                p->tabla[b] = s.size() == 1 ? s[0].unicode() : u'\uFFFD';
            }
        }
        p->decodificador = std::move(dec);
        return p;
    }
    return p; // a code page Qt cannot decode falls back to Windows-1252
}

// Character formatting as the file states it, with fonts, colours and links as numbers. Equality
// decides whether the next character joins the pending run, so a field left out of the comparison
// would let differently formatted text merge.
struct Estado_Caracter {
    int fuente = -1; // -1: the document's default font
    // Half points, as in \fsN: 24 is 12 points.
    int medioPuntos = kMedioPuntosPorDefecto;
    bool negrita = false;
    bool cursiva = false;
    bool subrayado = false;
    bool tachado = false;
    bool oculto = false;
    Vertical vertical = Vertical::Normal;
    int color = 0;
    int fondo = 0;
    int enlace = 0; // 1 + index of the link the text belongs to; 0: none
    bool operator==(const Estado_Caracter&) const = default;
};

// Instruccion: a field's instruction ("HYPERLINK \"...\""); Marca: a paragraph's mark.
enum class Destino : quint8 { Texto, Fuentes, Colores, Imagen, Instruccion, Marca };

// What a brace saves and restores. The destination is inherited too, so a group nested in a
// picture or an instruction also reads as one; the nivel... members of Interprete tell which
// closing brace really ends it.
struct Estado_Grupo {
    Estado_Caracter caracter;
    Formato_Parrafo parrafo;
    int uc = 1;
    Destino destino = Destino::Texto;
};

struct Fuente {
    QString nombre;
    int pagina = 0; // 0: the document's code page
};

enum class Tipo_Imagen : quint8 { Ninguna, Png, Jpeg, Otra };

// Data arrives as hexadecimal text or as raw binary blocks and the two are kept apart until the
// group closes. The goal sizes are in twips, the scales in percent.
struct Imagen_En_Curso {
    Tipo_Imagen tipo = Tipo_Imagen::Ninguna;
    QByteArray hex;
    QByteArray binario;
    int anchoGoal = 0;
    int altoGoal = 0;
    int escalaX = 100;
    int escalaY = 100;
};

// Good for a single run: the tokenizer is consumed as it goes. The Destino_Rtf is held by
// reference and must outlive the object.
class Interprete
{
public:
    Interprete(QByteArrayView rtf, Destino_Rtf& destino) : tok(rtf), salida(destino) {}
    void ejecutar();

private:
    // Needs a non-empty pila. After the first brace that holds for good, because cerrarGrupo and
    // saltarGrupoActual both leave the bottom entry in place.
    Estado_Grupo& estado() { return pila.back(); }
    void abrirGrupo();
    void cerrarGrupo();
    void saltarGrupoActual();
    void palabra(const Token_Rtf& t);
    void simbolo(char c);
    void texto(QByteArrayView bytes);
    void byteDeTexto(uchar b);
    void caracter(char16_t c);
    void vaciarBytes();
    void vaciarTexto();
    void finParrafo();
    void terminarImagen();
    void terminarInstruccion();
    void guardarFuente();
    const Pagina& paginaVigente();
    const Formato_Caracter& resolver(const Estado_Caracter& e);
    std::optional<QRgb> colorDe(int indice) const;

    Tokenizador_Rtf tok;
    Destino_Rtf& salida;
    std::vector<Estado_Grupo> pila;
    // True only for the token right after an opening brace, or after the \* that followed one.
    bool inicioGrupo = false;
    // The last token was a \* at the start of a group, so the next word names an optional
    // destination.
    bool ignorable = false;
    int saltar = 0; // \uN fallback characters still to skip
    bool terminado = false;

    int paginaAnsi = kCodigoPaginaAnsi;
    int fuenteDefecto = 0;
    QHash<int, Fuente> fuentes;
    std::vector<std::optional<QRgb>> colores;
    // Code pages met so far, by number; past Lector_Rtf::kMaxPaginas distinct ones every
    // new number reads as Windows-1252, so a file naming thousands costs no more.
    std::unordered_map<int, std::unique_ptr<Pagina>> paginas;
    // Points into paginas. Entries are never erased and each page has its own allocation, so the
    // pointer survives growth of the map.
    const Pagina* pagina = nullptr;
    // Set back to -2 whenever the fonts, the default font or the document's page change, which
    // forces a new lookup. It cannot be -1, since that already means the default font.
    int paginaFuente = -2; // the font pagina was chosen for

    // The font table entry being read.
    int fuenteNumero = 0;
    // -1 means no \fcharset was read; 0 is a real charset.
    int fuenteCharset = -1;
    int fuenteCpg = 0;
    QByteArray fuenteNombre;
    // The colour table entry being read.
    int rojo = 0, verde = 0, azul = 0;
    bool colorConValor = false;

    Imagen_En_Curso imagen;
    // Depth of pila at the \pict word, 0 when no picture is being read. With \pict at depth 3, a
    // nested group closing at depth 4 does not end the picture.
    size_t nivelImagen = 0;

    // Fields: the instruction being read, the link it gave for the result that follows.
    QByteArray instruccion;
    size_t nivelInstruccion = 0;
    // 1 + index in enlaces, as in Estado_Caracter::enlace; it waits here between the instruction
    // and the \fldrslt that takes it.
    int enlaceCampo = 0;
    std::vector<QString> enlaces;
    // The mark of the paragraph being read (rtf::marca).
    QByteArray marcaLeida;
    size_t nivelMarca = 0;
    QString marcaParrafo;

    // The run not yet handed over. All of it has the format formatoPendiente, which means nothing
    // while the run is empty.
    QString pendiente;
    Estado_Caracter formatoPendiente;
    QByteArray bytesPendientes;
    // A cache of one entry: resuelto is the result for resueltoDe while hayResuelto is true. Any
    // change to the fonts, the default font or the colours must clear the flag.
    Estado_Caracter resueltoDe;
    Formato_Caracter resuelto;
    bool hayResuelto = false;
};

void Interprete::ejecutar()
{
    pila.reserve(32);
    while (!terminado) {
        const Token_Rtf t = tok.siguiente();
        if (t.tipo == Token_Rtf::Fin) break;
        // Any other token may change the font, the code page or the group, so waiting bytes are
        // decoded first, under the page they were read with. Hex and plain text do not flush
        // because one character can span both: in page 932, \'83A is the bytes 83 41, a single
        // katakana.
        if (t.tipo != Token_Rtf::Hex && t.tipo != Token_Rtf::Texto) vaciarBytes();
        const bool primero = inicioGrupo;
        inicioGrupo = false;
        bool nuevoIgnorable = false;
        switch (t.tipo) {
        case Token_Rtf::Abre: abrirGrupo(); break;
        case Token_Rtf::Cierra: cerrarGrupo(); break;
        case Token_Rtf::Palabra:
            if (pila.empty()) break;
            palabra(t);
            break;
        case Token_Rtf::Simbolo:
            if (pila.empty()) break;
            // Only a \* directly after the brace marks an optional destination; elsewhere
            // simbolo() ignores it.
            if (t.simbolo == '*' && primero) {
                nuevoIgnorable = true;
                inicioGrupo = true; // the destination word still counts as first
                break;
            }
            simbolo(t.simbolo);
            break;
        case Token_Rtf::Hex:
            if (pila.empty()) break;
            if (saltar > 0) {
                --saltar;
                break;
            }
            // Hex bytes count for font names and text only; in the other destinations they are
            // dropped.
            if (estado().destino == Destino::Fuentes) fuenteNombre += char(t.byte);
            else if (estado().destino == Destino::Texto) byteDeTexto(t.byte);
            break;
        case Token_Rtf::Texto:
            if (pila.empty()) break;
            texto(t.datos);
            break;
        case Token_Rtf::Binario:
            if (pila.empty()) break;
            // A binary block counts as one fallback character, whatever its length.
            if (saltar > 0) --saltar;
            else if (estado().destino == Destino::Imagen) imagen.binario += t.datos;
            break;
        case Token_Rtf::Fin: break;
        }
        if (t.tipo != Token_Rtf::Palabra) ignorable = nuevoIgnorable;
    }
    // Must come before the groups are closed, since decoding uses the font of the innermost one.
    vaciarBytes();
    while (pila.size() > 1) cerrarGrupo(); // a truncated file: close what is open
    vaciarTexto();
    // Text after the last \par has not been closed by finParrafo, so its paragraph format and mark
    // travel with finDocumento.
    Formato_Parrafo ultimo = pila.empty() ? Formato_Parrafo() : estado().parrafo;
    ultimo.marca = marcaParrafo;
    salida.finDocumento(ultimo);
}

void Interprete::abrirGrupo()
{
    saltar = 0;
    if (pila.empty()) {
        pila.emplace_back();
    } else if (pila.size() >= size_t(kMaxProfundidad)) {
        // Nothing was pushed for this group, so saltarGrupo must consume its closing brace too;
        // otherwise that brace would pop the parent.
        if (!tok.saltarGrupo()) terminado = true;
        return;
    } else {
        // The new group starts with everything in force outside it. Pushing an element of the
        // vector onto itself is allowed: the standard requires it to work even when the storage
        // moves.
        pila.push_back(pila.back());
    }
    inicioGrupo = true;
}

// Finishes whatever the group was collecting before popping it, because the checks compare the
// current depth and terminarImagen looks at the entry below.
void Interprete::cerrarGrupo()
{
    saltar = 0;
    if (pila.empty()) return;
    const Destino d = estado().destino;
    // Runs for inner and outer groups alike; the outer brace usually finds nothing collected, and
    // guardarFuente then stores nothing.
    if (d == Destino::Fuentes) guardarFuente();
    if (d == Destino::Imagen && pila.size() == nivelImagen) terminarImagen();
    if (d == Destino::Instruccion && pila.size() == nivelInstruccion) terminarInstruccion();
    if (d == Destino::Marca && pila.size() == nivelMarca) {
        nivelMarca = 0;
        marcaParrafo = QString::fromLatin1(marcaLeida).trimmed();
    }
    if (pila.size() == 1) {
        // The document's own group closes: whatever follows (a NUL, stray text) is not
        // part of it. The state stays for the last paragraph's formatting.
        terminado = true;
        return;
    }
    pila.pop_back();
}

// Drops the rest of the innermost group. The closing brace goes with it, so the entry is popped
// here and cerrarGrupo never sees the group. References to the popped state, such as g and c in
// palabra(), must not be used afterwards.
void Interprete::saltarGrupoActual()
{
    if (pila.size() <= 1) return; // never skip the whole document
    if (!tok.saltarGrupo()) terminado = true;
    pila.pop_back();
    saltar = 0;
}

void Interprete::palabra(const Token_Rtf& t)
{
    const auto& tabla = tablaPalabras();
    const auto it = tabla.find(t.palabra);
    const Entrada e = it == tabla.end() ? Entrada{Palabra::Desconocida} : it->second;
    if (ignorable) {
        ignorable = false;
        // {\*\word ...}: a destination this reader does not know, to be skipped whole.
        if (e.palabra != Palabra::Shppict && e.palabra != Palabra::Fldinst && e.palabra != Palabra::Marca) {
            saltarGrupoActual();
            return;
        }
    }
    if (saltar > 0 && e.palabra != Palabra::U) {
        --saltar;
        return;
    }
    const int p = t.parametro;
    // For on/off words: \b and \b1 switch on, \b0 switches off.
    const bool activo = !t.tieneParametro || p != 0;
    Estado_Grupo& g = estado();
    Estado_Caracter& c = g.caracter;
    switch (e.palabra) {
    case Palabra::Desconocida: case Palabra::Shppict: break;
    case Palabra::Destino: saltarGrupoActual(); break;
    case Palabra::Caracter: caracter(e.caracter); break;
    // The cached page may be the document's, chosen for a font without one of its own, so it has
    // to be looked up again.
    case Palabra::Ansicpg: if (p > 0) paginaAnsi = p; paginaFuente = -2; break;
    case Palabra::Mac: paginaAnsi = 10000; paginaFuente = -2; break;
    case Palabra::Pc: paginaAnsi = 437; paginaFuente = -2; break;
    case Palabra::Pca: paginaAnsi = 850; paginaFuente = -2; break;
    case Palabra::Deff: fuenteDefecto = p; paginaFuente = -2; hayResuelto = false; break;
    case Palabra::Uc: g.uc = std::clamp(p, 0, kMaxUc); break;
    case Palabra::U: {
        const int v = p < 0 ? p + 65536 : p;
        caracter(char16_t(std::clamp(v, 0, 0xFFFF)));
        saltar = g.uc;
        break;
    }
    case Palabra::Fonttbl: g.destino = Destino::Fuentes; break;
    case Palabra::F:
        if (g.destino == Destino::Fuentes) {
            // Tables may list fonts without a group for each, so a new \fN also ends the entry
            // before it.
            guardarFuente();
            fuenteNumero = p;
        } else {
            c.fuente = p;
        }
        break;
    case Palabra::Fcharset: fuenteCharset = p; break;
    case Palabra::Cpg: fuenteCpg = p; break;
    case Palabra::Colortbl: g.destino = Destino::Colores; colorConValor = false; break;
    case Palabra::Red: rojo = std::clamp(p, 0, 255); colorConValor = true; break;
    case Palabra::Green: verde = std::clamp(p, 0, 255); colorConValor = true; break;
    case Palabra::Blue: azul = std::clamp(p, 0, 255); colorConValor = true; break;
    case Palabra::Pict:
        if (pila.size() < 2) break; // a picture needs a group of its own
        // Decided before any data is read, so a picture nobody wants is never stored. The
        // nivelImagen test also keeps a nested \pict from overwriting the outer one.
        if (g.destino != Destino::Texto || !salida.quiereImagenes() || nivelImagen != 0) {
            saltarGrupoActual();
            break;
        }
        g.destino = Destino::Imagen;
        imagen = Imagen_En_Curso();
        nivelImagen = pila.size();
        break;
    case Palabra::Pngblip: if (g.destino == Destino::Imagen) imagen.tipo = Tipo_Imagen::Png; break;
    case Palabra::Jpegblip: if (g.destino == Destino::Imagen) imagen.tipo = Tipo_Imagen::Jpeg; break;
    case Palabra::OtraImagen: if (g.destino == Destino::Imagen) imagen.tipo = Tipo_Imagen::Otra; break;
    case Palabra::Picwgoal: imagen.anchoGoal = std::max(0, p); break;
    case Palabra::Pichgoal: imagen.altoGoal = std::max(0, p); break;
    case Palabra::Picscalex: if (p > 0) imagen.escalaX = p; break;
    case Palabra::Picscaley: if (p > 0) imagen.escalaY = p; break;
    case Palabra::Par: finParrafo(); break;
    case Palabra::Pard: g.parrafo = Formato_Parrafo(); break;
    case Palabra::Ql: g.parrafo.alineacion = Alineacion::Izquierda; break;
    case Palabra::Qr: g.parrafo.alineacion = Alineacion::Derecha; break;
    case Palabra::Qc: g.parrafo.alineacion = Alineacion::Centro; break;
    case Palabra::Qj: g.parrafo.alineacion = Alineacion::Justificada; break;
    case Palabra::Li: g.parrafo.izquierda = p; break;
    case Palabra::Ri: g.parrafo.derecha = p; break;
    // Not clamped: a negative first-line indent is how RTF writes a hanging one.
    case Palabra::Fi: g.parrafo.primeraLinea = p; break;
    case Palabra::Sb: g.parrafo.antes = p; break;
    case Palabra::Sa: g.parrafo.despues = p; break;
    case Palabra::Plain: c = Estado_Caracter(); break;
    case Palabra::B: c.negrita = activo; break;
    case Palabra::I: c.cursiva = activo; break;
    case Palabra::Ul: c.subrayado = activo; break;
    case Palabra::Ulnone: c.subrayado = false; break;
    case Palabra::Strike: c.tachado = activo; break;
    case Palabra::Cf: c.color = std::max(0, p); break;
    // \cb, \chcbpat and \highlight share this field, so the last one read wins.
    case Palabra::Fondo: c.fondo = std::max(0, p); break;
    case Palabra::Highlight: c.fondo = std::max(0, p); break;
    case Palabra::Fs: c.medioPuntos = p > 0 ? p : kMedioPuntosPorDefecto; break;
    case Palabra::V: c.oculto = activo; break;
    case Palabra::Super: c.vertical = Vertical::Superindice; break;
    case Palabra::Sub: c.vertical = Vertical::Subindice; break;
    case Palabra::Nosupersub: c.vertical = Vertical::Normal; break;
    case Palabra::Fldinst:
        // Only one instruction is read at a time; a field nested in another's instruction is
        // dropped, since both would write to the same buffer.
        if (g.destino != Destino::Texto || nivelInstruccion != 0) {
            saltarGrupoActual();
            break;
        }
        g.destino = Destino::Instruccion;
        instruccion.clear();
        nivelInstruccion = pila.size();
        // Forgets a link whose field had no \fldrslt, which would otherwise attach to this field's
        // result.
        enlaceCampo = 0;
        break;
    case Palabra::Fldrslt:
        // The field's result shows its text; a link's result is the link.
        c.enlace = enlaceCampo;
        // Each link is used once. It now lives in the group's state, so the closing brace ends it
        // and the text after the field is not linked.
        enlaceCampo = 0;
        break;
    case Palabra::Marca:
        if (g.destino != Destino::Texto || nivelMarca != 0) {
            saltarGrupoActual();
            break;
        }
        g.destino = Destino::Marca;
        marcaLeida.clear();
        nivelMarca = pila.size();
        break;
    }
}

void Interprete::simbolo(char c)
{
    if (saltar > 0) {
        --saltar;
        return;
    }
    switch (c) {
    case '\\': case '{': case '}': byteDeTexto(uchar(c)); break;
    case '~': caracter(u'\u00A0'); break;
    case '-': caracter(u'\u00AD'); break;
    case '_': caracter(u'\u2011'); break;
    // A backslash at the end of a line means the same as \par.
    case '\n': finParrafo(); break;
    default: break; // \* out of place, \: \| and broken \' escapes carry nothing to show
    }
}

void Interprete::texto(QByteArrayView bytes)
{
    if (saltar > 0) {
        const qsizetype n = std::min<qsizetype>(saltar, bytes.size());
        saltar -= int(n);
        bytes = bytes.sliced(n);
    }
    if (bytes.isEmpty()) return;
    switch (estado().destino) {
    case Destino::Texto: {
        const Pagina& pg = paginaVigente();
        if (pg.multibyte) {
            for (const char b : bytes) byteDeTexto(uchar(b));
            return;
        }
        const Estado_Caracter& c = estado().caracter;
        if (c.oculto) return;
        // The same run rule as caracter(), applied once for the whole token because no format
        // change can happen inside it.
        if (c != formatoPendiente && !pendiente.isEmpty()) vaciarTexto();
        formatoPendiente = c;
        // Grows the run once and writes in place instead of appending character by character.
        // QChar has the size and layout of char16_t, and base is taken before resizing so the new
        // text follows the old.
        const qsizetype base = pendiente.size();
        pendiente.resize(base + bytes.size());
        char16_t* out = reinterpret_cast<char16_t*>(pendiente.data()) + base;
        for (const char b : bytes) *out++ = pg.tabla[uchar(b)];
        return;
    }
    case Destino::Fuentes: fuenteNombre += bytes; return;
    case Destino::Instruccion:
        // What exceeds the limit is dropped. An address cut this way loses its closing quote, so
        // terminarInstruccion finds no match and the text stays unlinked instead of pointing to
        // half an address.
        if (instruccion.size() < kMaxInstruccion) instruccion += bytes.first(std::min(bytes.size(), kMaxInstruccion - instruccion.size()));
        return;
    case Destino::Marca:
        if (marcaLeida.size() < kMaxMarca) marcaLeida += bytes.first(std::min(bytes.size(), kMaxMarca - marcaLeida.size()));
        return;
    case Destino::Colores:
        // Each semicolon closes one entry, with or without a colour: ";\red255\green0\blue0;"
        // gives an empty entry 0 and red as entry 1, so \cf1 is red and \cf0 has no colour of its
        // own.
        for (const char b : bytes) {
            if (b != ';') continue;
            colores.push_back(colorConValor ? std::optional<QRgb>(qRgb(rojo, verde, azul)) : std::nullopt);
            hayResuelto = false;
            rojo = verde = azul = 0;
            colorConValor = false;
        }
        return;
    case Destino::Imagen:
        if (imagen.tipo != Tipo_Imagen::Png && imagen.tipo != Tipo_Imagen::Jpeg) {
            // A picture kind that is not shown: its data is skipped unread.
            if (pila.size() == nivelImagen) {
                // The type word has to come before the data, or the picture ends here. The state
                // is cleared by hand because skipping bypasses cerrarGrupo; a nivelImagen left set
                // would make later pictures be refused.
                imagen = Imagen_En_Curso();
                nivelImagen = 0;
                saltarGrupoActual();
            }
            return;
        }
        imagen.hex += bytes;
        return;
    }
}

void Interprete::byteDeTexto(uchar b)
{
    // simbolo() calls this in any destination, so escaped braces outside the text stop here.
    if (pila.empty() || estado().destino != Destino::Texto) return;
    const Pagina& pg = paginaVigente();
    if (pg.multibyte) {
        bytesPendientes += char(b);
        return;
    }
    caracter(pg.tabla[b]);
}

void Interprete::vaciarBytes()
{
    if (bytesPendientes.isEmpty()) return;
    // Emptied explicitly, as a moved-from QByteArray has no promised content.
    const QByteArray bytes = std::move(bytesPendientes);
    bytesPendientes.clear();
    // The decoder is the one part of a page that changes after it is built, hence the cast. The
    // page is still the one the bytes were queued for, thanks to the flush in ejecutar().
    Pagina& pg = const_cast<Pagina&>(paginaVigente());
    // Clears the error of an earlier run, so hasError() below speaks of these bytes only.
    pg.decodificador.resetState();
    QString s = pg.decodificador.decode(bytes);
    // The decoder drops a lead byte left without its trail byte; show that it was there.
    if (pg.decodificador.hasError() && !s.contains(QChar::ReplacementCharacter)) s += QChar::ReplacementCharacter;
    for (const QChar ch : std::as_const(s)) caracter(ch.unicode());
}

void Interprete::caracter(char16_t ch)
{
    if (pila.empty() || estado().destino != Destino::Texto) return;
    const Estado_Caracter& c = estado().caracter;
    // Hidden text is dropped here and in texto(), before it can reach a run.
    if (c.oculto) return;
    if (c != formatoPendiente && !pendiente.isEmpty()) vaciarTexto();
    formatoPendiente = c;
    pendiente += QChar(ch);
}

void Interprete::vaciarTexto()
{
    if (pendiente.isEmpty()) return;
    // Uses the format stored with the run, not the current state, which may have changed already.
    salida.texto(pendiente, resolver(formatoPendiente));
    // Unlike clear(), this keeps the buffer for the next run when nobody else shares it.
    pendiente.resize(0);
}

void Interprete::finParrafo()
{
    if (estado().destino != Destino::Texto) return;
    vaciarTexto();
    Formato_Parrafo p = estado().parrafo;
    // A mark belongs to one paragraph, so it is taken and the member emptied for the next.
    p.marca = std::move(marcaParrafo);
    marcaParrafo.clear();
    salida.finParrafo(p, resolver(estado().caracter));
}

// Turns the collected instruction into a link number for the result that follows. Whatever fails
// to match leaves enlaceCampo at 0, and the result is then ordinary text.
void Interprete::terminarInstruccion()
{
    nivelInstruccion = 0;
    // HYPERLINK "address" (switches such as \o "tip" may follow); a link to a bookmark
    // of the document itself (\l) has no address to keep.
    static const QRegularExpression re(QStringLiteral("^\\s*HYPERLINK\\s+\"([^\"]+)\""));
    const auto m = re.match(texto1252::decodificar(instruccion));
    instruccion.clear();
    if (!m.hasMatch()) return;
    const QString direccion = m.captured(1).trimmed();
    // Once the table is full, further links keep their text and lose only the address.
    if (direccion.isEmpty() || enlaces.size() >= kMaxEnlaces) return;
    enlaces.push_back(direccion);
    // The size after adding is already 1 + index: the first link gets 1, leaving 0 for "none".
    enlaceCampo = int(enlaces.size());
}

void Interprete::terminarImagen()
{
    const Imagen_En_Curso im = std::move(imagen);
    imagen = Imagen_En_Curso();
    nivelImagen = 0;
    if (im.tipo != Tipo_Imagen::Png && im.tipo != Tipo_Imagen::Jpeg) return;
    Imagen_Rtf r;
    // Binary data wins if both forms are present. fromHex skips characters that are not
    // hexadecimal digits, so blanks between them do no harm.
    r.datos = im.binario.isEmpty() ? QByteArray::fromHex(im.hex) : im.binario;
    if (r.datos.isEmpty()) return;
    // 64 bits because goal times scale can exceed an int. A goal of 1440 twips at 50 percent gives
    // 720, half an inch.
    r.anchoTwips = int(qint64(im.anchoGoal) * im.escalaX / 100);
    r.altoTwips = int(qint64(im.altoGoal) * im.escalaY / 100);
    // The picture belongs to the group around the \pict group.
    const Estado_Caracter& c = pila[pila.size() - 2].caracter;
    if (c.oculto) return;
    // Text read before the picture must reach the destination first to keep the document's order.
    vaciarTexto();
    salida.imagen(r, resolver(c));
}

// Stores the entry collected so far and resets its fields for the next. An entry with the same
// number replaces the earlier one.
void Interprete::guardarFuente()
{
    const qsizetype fin = fuenteNombre.indexOf(';');
    QByteArray nombre = (fin < 0 ? fuenteNombre : fuenteNombre.left(fin)).trimmed();
    // With neither a name nor a semicolon there was no entry, as at the first \fN of a table or at
    // its outer closing brace; storing it would overwrite a font with an empty one.
    if (!nombre.isEmpty() || fin >= 0) {
        Fuente f;
        f.nombre = texto1252::decodificar(nombre);
        // An explicit \cpg outranks the charset. With \fcharset238 alone the page is 1250; with
        // neither it is 0, the document's.
        f.pagina = fuenteCpg > 0 ? fuenteCpg : fuenteCharset >= 0 ? paginaDeCharset(fuenteCharset, 0) : 0;
        fuentes.insert(fuenteNumero, f);
        paginaFuente = -2;
        hayResuelto = false;
    }
    fuenteNombre.clear();
    fuenteCharset = -1;
    fuenteCpg = 0;
}

// Finds the page for the current font: its own if the table gives one, otherwise the document's.
// The last answer is reused while the font stays the same.
const Pagina& Interprete::paginaVigente()
{
    const int f = estado().caracter.fuente;
    if (pagina && f == paginaFuente) return *pagina;
    const auto it = fuentes.constFind(f < 0 ? fuenteDefecto : f);
    int numero = it != fuentes.constEnd() && it->pagina > 0 ? it->pagina : paginaAnsi;
    paginaFuente = f;
    auto p = paginas.find(numero);
    if (p == paginas.end()) {
        // At the limit the number is swapped for 1252, whose page is created if it was not there
        // yet, so the map can hold one entry more than kMaxPaginas.
        if (paginas.size() >= size_t(Lector_Rtf::kMaxPaginas)) numero = kCodigoPaginaAnsi;
        p = paginas.find(numero);
        if (p == paginas.end()) p = paginas.emplace(numero, crearPagina(numero)).first;
    }
    return *(pagina = p->second.get());
}

// An index outside the table gives no colour, the same as an empty entry.
std::optional<QRgb> Interprete::colorDe(int indice) const
{
    if (indice < 0 || size_t(indice) >= colores.size()) return std::nullopt;
    return colores[size_t(indice)];
}

// Replaces the numbers of a state with real names, colours and addresses. The reference returned
// is to the shared resuelto, which the next call with another state overwrites, so whoever wants
// to keep it must copy it.
const Formato_Caracter& Interprete::resolver(const Estado_Caracter& e)
{
    if (hayResuelto && e == resueltoDe) return resuelto;
    Formato_Caracter& r = resuelto;
    const auto it = fuentes.constFind(e.fuente < 0 ? fuenteDefecto : e.fuente);
    r.fuente = it != fuentes.constEnd() ? it->nombre : QString();
    r.medioPuntos = e.medioPuntos;
    r.negrita = e.negrita;
    r.cursiva = e.cursiva;
    r.subrayado = e.subrayado;
    r.tachado = e.tachado;
    r.vertical = e.vertical;
    r.color = colorDe(e.color);
    // Index 0 is "no highlight" even where the table's first entry is a real colour.
    r.fondo = e.fondo > 0 ? colorDe(e.fondo) : std::nullopt;
    r.enlace = e.enlace > 0 && size_t(e.enlace) <= enlaces.size() ? enlaces[size_t(e.enlace - 1)] : QString();
    resueltoDe = e;
    hayResuelto = true;
    return r;
}

} // namespace

bool Lector_Rtf::esRtf(QByteArrayView rtf)
{
    // For empty or blank input i ends at the size; sliced() then gives an empty view and the
    // answer is false.
    qsizetype i = 0;
    while (i < rtf.size() && (rtf[i] == ' ' || rtf[i] == '\t' || rtf[i] == '\r' || rtf[i] == '\n')) ++i;
    return rtf.sliced(i).startsWith("{\\rtf");
}

bool Lector_Rtf::leer(QByteArrayView rtf, Destino_Rtf& destino, QString* error)
{
    if (!esRtf(rtf)) {
        if (error) *error = QStringLiteral("El texto no es un documento RTF.");
        // The destination gets its closing call even when nothing was read, so it can finish in
        // the same way on both paths.
        destino.finDocumento(Formato_Parrafo());
        return false;
    }
    Interprete(rtf, destino).ejecutar();
    return true;
}

} // namespace rtf
