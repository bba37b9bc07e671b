#pragma once
// Writes a QTextDocument as RTF the way the Windows rich-text control does: Windows-1252
// with \'hh escapes, \uN? for every other character, a font and a colour table, \pard
// paragraph formatting, highlights as \highlightN indices into the colour table, and a
// \par after every paragraph. Reading the result back gives the same text and formatting.

#include <QByteArray>

class QTextDocument;

namespace rtf {

class Escritor_Rtf
{
public:
    static QByteArray escribir(const QTextDocument& documento);
};

} // namespace rtf
