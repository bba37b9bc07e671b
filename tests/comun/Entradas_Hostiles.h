#pragma once
// Hostile inputs for the text and picture readers, made on the spot: pictures whose
// header claims a size their data never holds, and RTF documents built around them.
// The benchmarks include this header too.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QtEndian>

#include <array>

namespace hostil {

inline quint32 crc32(const QByteArray& datos)
{
    static const std::array<quint32, 256> tabla = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (const char b : datos) c = tabla[(c ^ quint8(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// A PNG whose header claims ancho x alto pixels (one bit each, so Qt's allocation
// limit lets even a large one be allocated) and whose data ends after a few rows: a
// reader measures it at once, and decoding it fails only after allocating the whole.
inline QByteArray pngSinDatos(quint32 ancho, quint32 alto)
{
    char n[4];
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    const auto trozo = [&](const QByteArray& tipoYDatos) {
        qToBigEndian(quint32(tipoYDatos.size() - 4), n);
        png.append(n, 4);
        png += tipoYDatos;
        qToBigEndian(crc32(tipoYDatos), n);
        png.append(n, 4);
    };
    QByteArray ihdr("IHDR");
    qToBigEndian(ancho, n);
    ihdr.append(n, 4);
    qToBigEndian(alto, n);
    ihdr.append(n, 4);
    ihdr.append("\x01\x00\x00\x00\x00", 5); // 1 bit, grey, deflate, no filter, no interlace
    trozo(ihdr);
    trozo("IDAT" + qCompress(QByteArray(200, '\0')).mid(4)); // a zlib stream of a few rows
    trozo("IEND");
    return png;
}

// A real PNG of one colour, to stand beside the hostile ones.
inline QByteArray png(int ancho, int alto)
{
    QImage im(ancho, alto, QImage::Format_RGB32);
    im.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    im.save(&b, "PNG");
    return bytes;
}

// An RTF document holding `veces` copies of a PNG picture, in hexadecimal, with no
// goal size, between words.
inline QByteArray rtfConImagenes(const QByteArray& png, int veces)
{
    const QByteArray imagen = "{\\pict\\pngblip " + png.toHex() + "}";
    QByteArray r = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
    r.reserve(r.size() + veces * (imagen.size() + 2) + 8);
    for (int i = 0; i < veces; ++i) r += imagen + "x ";
    return r + "}";
}

// An RTF document of one paragraph: `texto` repeated to `tamano` bytes.
inline QByteArray rtfDeTexto(const QByteArray& texto, qsizetype tamano)
{
    QByteArray r = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
    r.reserve(r.size() + tamano + texto.size() + 2);
    const qsizetype fin = r.size() + tamano;
    while (r.size() < fin) r += texto;
    r.truncate(fin);
    return r + "}";
}

} // namespace hostil
