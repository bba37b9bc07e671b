#include "core/rtf/Tokenizador_Rtf.h"

#include <algorithm>
#include <array>
#include <climits>

namespace rtf {
namespace {

// Bytes that end a run of plain text. CR and LF carry no meaning in RTF and NUL
// only pads the end of some files, so they end a run and are dropped.
constexpr std::array<bool, 256> kCortaTexto = [] {
    std::array<bool, 256> t{};
    t['\\'] = t['{'] = t['}'] = t['\r'] = t['\n'] = t['\0'] = true;
    return t;
}();

// Control words are at most 32 letters long and parameters at most 10 digits.
constexpr int kMaxLetras = 32;
constexpr int kMaxDigitos = 10;

inline bool esLetra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool esDigito(char c) { return c >= '0' && c <= '9'; }

int valorHex(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

Token_Rtf Tokenizador_Rtf::siguiente()
{
    Token_Rtf t;
    while (i < n) {
        const char c = d[i];
        switch (c) {
        case '{': ++i; t.tipo = Token_Rtf::Abre; return t;
        case '}': ++i; t.tipo = Token_Rtf::Cierra; return t;
        case '\r': case '\n': case '\0': ++i; continue;
        case '\\': return palabraDeControl();
        default: {
            const qsizetype inicio = i;
            while (i < n && !kCortaTexto[uchar(d[i])]) ++i;
            t.tipo = Token_Rtf::Texto;
            t.datos = QByteArrayView(d + inicio, i - inicio);
            return t;
        }
        }
    }
    return t;
}

Token_Rtf Tokenizador_Rtf::palabraDeControl()
{
    Token_Rtf t;
    ++i; // the backslash
    if (i >= n) return t;
    const char c = d[i];
    if (!esLetra(c)) {
        ++i;
        if (c == '\'') {
            const int alto = i < n ? valorHex(d[i]) : -1;
            const int bajo = i + 1 < n ? valorHex(d[i + 1]) : -1;
            if (alto < 0 || bajo < 0) { // a broken escape is dropped, never misread
                t.tipo = Token_Rtf::Simbolo;
                t.simbolo = '\'';
                return t;
            }
            i += 2;
            t.tipo = Token_Rtf::Hex;
            t.byte = uchar(alto * 16 + bajo);
            return t;
        }
        t.tipo = Token_Rtf::Simbolo;
        // A backslash before a line break is an old spelling of \par.
        t.simbolo = (c == '\r' || c == '\n') ? '\n' : c;
        return t;
    }
    const qsizetype inicio = i;
    while (i < n && esLetra(d[i]) && i - inicio < kMaxLetras) ++i;
    while (i < n && esLetra(d[i])) ++i; // an absurd word keeps its first letters
    t.palabra = std::string_view(d + inicio, size_t(std::min<qsizetype>(i - inicio, kMaxLetras)));
    t.tipo = Token_Rtf::Palabra;
    bool negativo = false;
    if (i + 1 < n && d[i] == '-' && esDigito(d[i + 1])) {
        negativo = true;
        ++i;
    }
    if (i < n && esDigito(d[i])) {
        long long v = 0;
        int digitos = 0;
        while (i < n && esDigito(d[i])) {
            if (digitos++ < kMaxDigitos) v = v * 10 + (d[i] - '0');
            ++i;
        }
        if (negativo) v = -v;
        t.parametro = int(std::clamp<long long>(v, INT_MIN, INT_MAX));
        t.tieneParametro = true;
    }
    if (i < n && d[i] == ' ') ++i; // the delimiting space belongs to the word
    if (t.palabra == "bin") {
        const qsizetype largo = t.tieneParametro && t.parametro > 0
                                    ? std::min<qsizetype>(t.parametro, n - i) : 0;
        t.tipo = Token_Rtf::Binario;
        t.datos = QByteArrayView(d + i, largo);
        i += largo;
    }
    return t;
}

bool Tokenizador_Rtf::saltarGrupo()
{
    int nivel = 1;
    while (i < n) {
        const char c = d[i];
        if (c == '{') {
            ++nivel;
            ++i;
        } else if (c == '}') {
            ++i;
            if (--nivel == 0) return true;
        } else if (c == '\\') {
            if (i + 3 < n && d[i + 1] == 'b' && d[i + 2] == 'i' && d[i + 3] == 'n') {
                palabraDeControl(); // consumes the binary data with it
            } else {
                i += 2; // escaped brace or backslash, or the start of a word
            }
        } else {
            ++i;
        }
    }
    return false;
}

} // namespace rtf
