#pragma once
// Number conversions with the rules the stored files were written with.

#include <QString>
#include <optional>

namespace numeros {
// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double redondearPar(double v);
// Nearest 32-bit whole number with halves to even; nothing when it does not fit.
std::optional<qint32> aLong(double v);
// The number at the start of a text: leading blanks skipped, an optional sign,
// digits with one decimal point, an optional exponent; "&H"/"&O" prefixes read as
// hexadecimal / octal. Anything that does not start a number gives 0.
double Val(const QString& text);
} // namespace numeros
