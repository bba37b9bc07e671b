/*
 * Reads RTF into plain text in one pass over the bytes, and wraps plain text in a small RTF
 * document. The reader follows only group depth, a few control words and escaped characters; other
 * formatting words are dropped. Both directions use code page 1252 for single-byte characters.
 */
#include "Rtf_Basico.h"

#include "Texto1252.h"

namespace rtf_basico {

QString textoPlano(const QByteArray& rtf)
{
    QString out;
    // saltarHasta is the depth of the group being skipped, or -1. In {\rtf1{\fonttbl{\f0
    // Arial;}}Hola} fonttbl sets it to 2; the inner group closes at depth 3 without effect, the
    // next brace ends the skip, and "Hola" is kept.
    int nivel = 0, saltarHasta = -1;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            ++nivel;
            if (i + 2 < rtf.size() && rtf[i + 1] == '\\' && rtf[i + 2] == '*' && saltarHasta < 0) saltarHasta = nivel;
            continue;
        }
        // Compared before the depth drops, because the mark holds the depth inside the group.
        if (c == '}') { if (nivel == saltarHasta) saltarHasta = -1; --nivel; continue; }
        if (c == '\r' || c == '\n') continue;
        if (c == '\\') {
            qsizetype j = i + 1;
            if (j >= rtf.size()) break;
            if (!std::isalpha(uchar(rtf[j]))) {
                if (rtf[j] == '\'' && j + 2 < rtf.size()) {
                    // Two hex digits make one byte: \'e1 is 0xE1, "á".
                    const int b = QByteArray(rtf.mid(j + 1, 2)).toInt(nullptr, 16);
                    if (saltarHasta < 0) out += texto1252::decodificar(QByteArray(1, char(b)));
                    i = j + 2;
                } else {
                    if (saltarHasta < 0 && (rtf[j] == '\\' || rtf[j] == '{' || rtf[j] == '}')) out += QChar(rtf[j]);
                    i = j;
                }
                continue;
            }
            qsizetype k = j;
            while (k < rtf.size() && std::isalpha(uchar(rtf[k]))) ++k;
            const QByteArray palabra = rtf.mid(j, k - j);
            while (k < rtf.size() && (rtf[k] == '-' || std::isdigit(uchar(rtf[k])))) ++k;
            // One space after a control word is its delimiter, not text; further spaces are kept.
            if (k < rtf.size() && rtf[k] == ' ') ++k;
            // The loop's ++i then lands on k.
            i = k - 1;
            if (palabra == "fonttbl" || palabra == "colortbl" || palabra == "stylesheet" || palabra == "pict")
                saltarHasta = saltarHasta < 0 ? nivel : saltarHasta;
            else if (saltarHasta < 0 && (palabra == "par" || palabra == "line")) out += u'\n';
            else if (saltarHasta < 0 && palabra == "tab") out += u'\t';
            continue;
        }
        if (saltarHasta < 0 && nivel > 0) out += texto1252::decodificar(QByteArray(1, c));
    }
    while (out.endsWith(u'\n')) out.chop(1);
    return out;
}

QByteArray desdeTextoPlano(const QString& texto)
{
    QByteArray cuerpo;
    for (QChar ch : texto) {
        const char16_t c = ch.unicode();
        if (c == u'\n') cuerpo += "\\par\r\n";
        else if (c == u'\r') continue;
        else if (c == u'\\' || c == u'{' || c == u'}') { cuerpo += '\\'; cuerpo += char(c); }
        else if (c == u'\t') cuerpo += "\\tab ";
        else if (c < 0x80) cuerpo += char(c);
        else if (const int b = texto1252::byteDe(c); b >= 0) cuerpo += "\\'" + QByteArray::number(b, 16).rightJustified(2, '0');
        else cuerpo += "\\u" + QByteArray::number(qint16(c)) + '?';
    }
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
           "\\viewkind4\\uc1\\pard\\f0\\fs24 " + cuerpo + "\\par\r\n}\r\n";
}

} // namespace rtf_basico
