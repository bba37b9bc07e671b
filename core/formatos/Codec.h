#pragma once
// Little-endian field access at explicit byte offsets, the one way every record
// of the suite is encoded. No struct packing: each field is read and written by
// offset, so the layout on disk never depends on the compiler.
//
// Readers take a whole record buffer; callers size it to the record length first
// (missing bytes of a short file read as zero), so the offsets here are always
// inside the buffer.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstring>

namespace codec {

inline quint8 leerByte(const QByteArray& b, int off) { return quint8(b[off]); }
inline qint16 leerInteger(const QByteArray& b, int off)
{
    const auto* p = reinterpret_cast<const uchar*>(b.constData() + off);
    return qint16(quint16(p[0]) | quint16(p[1]) << 8);
}
inline qint32 leerLong(const QByteArray& b, int off)
{
    const auto* p = reinterpret_cast<const uchar*>(b.constData() + off);
    return qint32(quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24);
}
inline double leerDouble(const QByteArray& b, int off)
{
    const auto* p = reinterpret_cast<const uchar*>(b.constData() + off);
    quint64 bits = 0;
    for (int i = 7; i >= 0; --i) bits = bits << 8 | p[i];
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

inline void ponerByte(QByteArray& b, int off, quint8 v) { b[off] = char(v); }
inline void ponerInteger(QByteArray& b, int off, qint16 v)
{
    const auto u = quint16(v);
    b[off] = char(u & 0xFF);
    b[off + 1] = char(u >> 8);
}
inline void ponerLong(QByteArray& b, int off, qint32 v)
{
    const auto u = quint32(v);
    for (int i = 0; i < 4; ++i) b[off + i] = char((u >> (8 * i)) & 0xFF);
}
inline void ponerDouble(QByteArray& b, int off, double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i) b[off + i] = char((bits >> (8 * i)) & 0xFF);
}

// String*n: Windows-1252, padded with spaces. Reading trims spaces at both ends
// (and the NUL fill of a slot created from zero bytes, which means "no text").
QString leerTexto(const QByteArray& b, int off, int n);
// Writes the value cut or padded to n bytes. When the field already holds the same
// trimmed value its bytes are kept as they are, so a record read and written back
// unchanged stays byte for byte what it was.
void ponerTexto(QByteArray& b, int off, int n, const QString& v);

// The buffer of a fixed-size record: the given bytes, cut or zero-filled to size.
QByteArray registroDeTamano(QByteArray bytes, int size);

} // namespace codec
