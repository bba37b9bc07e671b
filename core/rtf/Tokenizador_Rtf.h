#pragma once
// Splits RTF bytes into tokens: braces, control words with their parameter, control
// symbols, \'hh bytes, \binN data and runs of plain text. It never allocates and never
// reads past the end: a truncated file simply ends the token stream.

#include <QByteArrayView>
#include <string_view>

namespace rtf {

struct Token_Rtf {
    enum Tipo : unsigned char { Fin, Abre, Cierra, Palabra, Simbolo, Hex, Texto, Binario };
    Tipo tipo = Fin;
    bool tieneParametro = false;
    char simbolo = 0;          // Simbolo: the character after the backslash
    unsigned char byte = 0;    // Hex: the byte value
    int parametro = 0;         // Palabra: clamped to the int range
    std::string_view palabra;  // Palabra: the letters only
    QByteArrayView datos;      // Texto and Binario: the bytes
};

class Tokenizador_Rtf
{
public:
    explicit Tokenizador_Rtf(QByteArrayView rtf) : d(rtf.data()), n(rtf.size()) {}

    Token_Rtf siguiente();
    // Skips to just after the brace that closes the group the reader is in, honouring
    // escaped braces and \bin data. False when the input ends first.
    bool saltarGrupo();
    qsizetype posicion() const { return i; }

private:
    Token_Rtf palabraDeControl();

    const char* d;
    qsizetype n;
    qsizetype i = 0;
};

} // namespace rtf
