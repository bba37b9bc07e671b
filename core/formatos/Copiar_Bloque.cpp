#include "core/formatos/Copiar_Bloque.h"

#include <QFile>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

namespace {

// Between two files the kernel moves the bytes itself (one copy inside the page
// cache instead of two through a user buffer): saving or opening a large package
// then costs about what copying its file does. It needs a destination that is only
// written, so that no read buffer of the device can hold bytes changed behind its
// back. Returns the bytes it moved; whatever it could not move (another file
// system, a failed write) is left to the portable loop, which also reports the
// error on the device as usual.
qint64 copiarEnNucleo(QIODevice& origen, qint64 desde, QIODevice& destino, qint64 hacia, qint64 longitud)
{
#ifdef Q_OS_LINUX
    auto* de = qobject_cast<QFileDevice*>(&origen);
    auto* a = qobject_cast<QFileDevice*>(&destino);
    if (!de || !a || de->handle() < 0 || a->handle() < 0 || destino.openMode().testFlag(QIODevice::ReadOnly)
        || destino.openMode().testFlag(QIODevice::Append) || !a->flush())
        return 0;
    loff_t entrada = desde - 1, salida = hacia - 1;
    qint64 movidos = 0;
    while (movidos < longitud) {
        const ssize_t n = ::copy_file_range(de->handle(), &entrada, a->handle(), &salida, size_t(longitud - movidos), 0);
        if (n <= 0) break;
        movidos += n;
    }
    // Both devices stand where reading and writing the bytes would have left them.
    if (movidos > 0 && (!origen.seek(desde - 1 + movidos) || !destino.seek(hacia - 1 + movidos))) return -1;
    return movidos;
#else
    Q_UNUSED(origen);
    Q_UNUSED(desde);
    Q_UNUSED(destino);
    Q_UNUSED(hacia);
    Q_UNUSED(longitud);
    return 0;
#endif
}

} // namespace

bool Copiar_Bloque(QIODevice& origen, qint64 desde, QIODevice& destino, qint64 hacia, qint64 longitud)
{
    if (longitud == 0) return true;
    if (longitud < 0 || desde < 1 || hacia < 1) return false;
    if (desde - 1 > origen.size() || longitud > origen.size() - (desde - 1)) return false;
    // A destination already in place is not moved: a device that cannot seek (a
    // pipe, a character device) can then still be written from its start.
    if (!origen.seek(desde - 1) || (destino.pos() != hacia - 1 && !destino.seek(hacia - 1))) return false;

    const qint64 movidos = copiarEnNucleo(origen, desde, destino, hacia, longitud);
    if (movidos < 0) return false;
    QByteArray trozo;
    qint64 quedan = longitud - movidos;
    while (quedan > 0) {
        const qint64 n = qMin(quedan, kTrozoCopia);
        trozo.resize(n);
        if (origen.read(trozo.data(), n) != n) return false;
        if (!Escribir_Todo(destino, trozo.constData(), n)) return false;
        quedan -= n;
    }
    return true;
}

bool Escribir_Todo(QIODevice& destino, const char* datos, qint64 n)
{
    while (n > 0) {
        const qint64 escritos = destino.write(datos, n);
        if (escritos <= 0) return false;
        datos += escritos;
        n -= escritos;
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
