/*
 * Text fields go through the Windows-1252 converter, and writing first reads the field back to
 * decide whether its bytes change at all.
 */
#include "core/formatos/Codec.h"

#include "core/formatos/Texto1252.h"

namespace codec {

namespace {
bool esRelleno(char c) { return c == ' ' || c == '\0'; }
} // namespace

QString leerTexto(const QByteArray& b, int off, int n)
{
    // A field of nothing but filler ends with ini == fin and decodes an empty range; filler
    // between characters stays.
    int ini = off, fin = off + n;
    while (ini < fin && esRelleno(b[ini])) ++ini;
    while (fin > ini && esRelleno(b[fin - 1])) --fin;
    return texto1252::decodificar(QByteArrayView(b.constData() + ini, fin - ini));
}

void ponerTexto(QByteArray& b, int off, int n, const QString& v)
{
    // Cut after encoding, so n counts stored bytes.
    QByteArray bytes = texto1252::codificar(v).left(n);
    if (leerTexto(b, off, n) == texto1252::decodificar(bytes))
        return; // unchanged value: keep the bytes on disk as they were
    bytes.append(QByteArray(n - bytes.size(), ' '));
    std::memcpy(b.data() + off, bytes.constData(), size_t(n));
}

QByteArray registroDeTamano(QByteArray bytes, int size)
{
    if (bytes.size() > size) bytes.truncate(size);
    else if (bytes.size() < size) bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}

} // namespace codec
