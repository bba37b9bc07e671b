/*
 * Copies byte ranges between devices in pieces of at most kTrozoCopia bytes. Positions count from
 * 1, so position 1 is offset 0. A failure midway leaves the pieces already written in the
 * destination.
 */
#include "Copiar_Bloque.h"

#include <QFile>

bool Copiar_Bloque(QIODevice& origen, qint64 desde, QIODevice& destino, qint64 hacia, qint64 longitud)
{
    if (longitud == 0) return true;
    if (longitud < 0 || desde < 1 || hacia < 1) return false;
    // Subtracting avoids an overflowing sum: with 10 bytes and desde 8, 3 bytes fit and 4 are
    // refused.
    if (desde - 1 > origen.size() || longitud > origen.size() - (desde - 1)) return false;
    if (!origen.seek(desde - 1) || !destino.seek(hacia - 1)) return false;

    QByteArray trozo;
    qint64 quedan = longitud;
    while (quedan > 0) {
        const qint64 n = qMin(quedan, kTrozoCopia);
        trozo.resize(n);
        if (origen.read(trozo.data(), n) != n) return false;
        if (destino.write(trozo.constData(), n) != n) return false;
        quedan -= n;
    }
    return true;
}

bool Copiar_Archivo_En(const QString& archivo, QIODevice& destino, qint64 hacia, qint64* longitud)
{
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly)) return false;
    if (longitud) *longitud = f.size();
    return Copiar_Bloque(f, 1, destino, hacia, f.size());
}
