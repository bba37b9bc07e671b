/*
 * Converts between Windows-1252 bytes and QString, one byte to one UTF-16 unit, so lengths match
 * in both directions. Both ways share one table for 0x80 to 0x9F; other bytes equal their code
 * point.
 */
#include "core/formatos/Texto1252.h"

#include <array>

namespace {
// 0x80..0x9F; the undefined ones keep their own value as a C1 control.
constexpr std::array<char16_t, 32> kAlto = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
} // namespace

namespace texto1252 {

QString decodificar(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    auto* d = reinterpret_cast<char16_t*>(out.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto c = uchar(bytes[i]);
        d[i] = (c >= 0x80 && c <= 0x9F) ? kAlto[c - 0x80] : char16_t(c);
    }
    return out;
}

int byteDe(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    // The euro sign U+20AC is found at index 0 and gives 0x80; U+0080 is not in the table and
    // gives -1.
    for (int i = 0; i < 32; ++i)
        if (kAlto[i] == c) return 0x80 + i;
    return -1;
}

QByteArray codificar(const QString& text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = byteDe(text[i].unicode());
        out[i] = b < 0 ? '?' : char(b);
    }
    return out;
}

} // namespace texto1252
