#pragma once
// Windows-1252 text, the encoding of every text field in the suite's files.
// All 256 byte values round-trip (the five bytes the code page leaves undefined map
// to the C1 controls of the same value). A character with no Windows-1252 byte is
// stored as '?'.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace texto1252 {
QString decodificar(QByteArrayView bytes);
QByteArray codificar(const QString& text);
// The byte of one character, or -1 when the code page has none.
int byteDe(char16_t c);
} // namespace texto1252
