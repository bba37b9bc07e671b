#include "core/formatos/Archivo_Slots.h"

#include "core/formatos/Codec.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

namespace {
constexpr qint64 kTrozoCeros = 64 * 1024; // zero bytes written per step when a write leaves a gap
} // namespace

Archivo_Slots::Archivo_Slots(const QString& ruta, int longitud)
    : ruta_(ruta), propio_(std::make_unique<QFile>(ruta)), dispositivo_(propio_.get()), longitud_(longitud)
{
}

Archivo_Slots::Archivo_Slots(QIODevice& dispositivo, int longitud)
    : dispositivo_(&dispositivo), longitud_(longitud)
{
}

Archivo_Slots::~Archivo_Slots() { desbloquear(); }

namespace {
// One byte at `posicion`: F_WRLCK takes it, F_UNLCK lets it go; never waits.
int cerrojo(int fd, short tipo, qint64 posicion)
{
    struct flock l{};
    l.l_type = tipo;
    l.l_whence = SEEK_SET;
    l.l_start = off_t(posicion);
    l.l_len = 1;
    return ::fcntl(fd, F_SETLK, &l);
}
} // namespace

bool Archivo_Slots::bloquear(qint64 ultimo_slot, int espera_ms)
{
    auto* f = qobject_cast<QFileDevice*>(dispositivo_);
    if (!f || !f->isOpen() || !f->isWritable() || f->handle() < 0 || longitud_ < 1 || ultimo_slot < 0) return false;
    if (ultimo_slot > std::numeric_limits<qint64>::max() / longitud_ - 1) return false;
    desbloquear();
    const qint64 posicion = ultimo_slot * longitud_;
    // Polled rather than waited for in the system: a server that never answers must
    // not hold the player, and the holder keeps it for one scan and one write.
    const QDeadlineTimer limite(espera_ms);
    for (;;) {
        if (cerrojo(f->handle(), F_WRLCK, posicion) == 0) {
            bloqueo_ = posicion;
            return true;
        }
        if (errno != EACCES && errno != EAGAIN && errno != EINTR) return false; // no locks here (ENOLCK...)
        if (limite.hasExpired()) return false;
        QThread::msleep(2);
    }
}

void Archivo_Slots::desbloquear()
{
    if (bloqueo_ < 0) return;
    if (auto* f = qobject_cast<QFileDevice*>(dispositivo_); f && f->isOpen() && f->handle() >= 0)
        (void)cerrojo(f->handle(), F_UNLCK, bloqueo_);
    bloqueo_ = -1;
}

Resultado Archivo_Slots::abrir()
{
    if (longitud_ < 1)
        return Resultado::error(errores::kNumeroRegistro, QStringLiteral("Longitud de registro incorrecta: %1").arg(longitud_));
    if (!propio_) {
        if (!dispositivo_->isOpen() || dispositivo_->isSequential())
            return Resultado::error(errores::kAccesoRuta, QStringLiteral("El dispositivo no admite acceso por registros"));
        return Resultado::bien();
    }
    if (propio_->isOpen()) return Resultado::bien();
    // Unbuffered: what the server wrote a moment ago is what the next read sees, and
    // each slot reaches the file as soon as it is written.
    if (propio_->open(QIODevice::ReadWrite | QIODevice::Unbuffered)) return Resultado::bien();
    const Resultado fallo = Resultado::deArchivo(*propio_, true);
    if (QFileInfo(ruta_).isFile() && propio_->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Resultado::bien();
    return fallo;
}

qint64 Archivo_Slots::cuenta() const
{
    if (longitud_ < 1 || !dispositivo_->isOpen()) return 0;
    const qint64 tamano = dispositivo_->size();
    return tamano / longitud_ + (tamano % longitud_ ? 1 : 0);
}

Resultado Archivo_Slots::falloDispositivo(bool escribiendo) const
{
    return Resultado::deDispositivo(*dispositivo_, escribiendo);
}

namespace {
Resultado comprobarSlot(qint64 n, int longitud)
{
    if (longitud < 1 || n < 1 || n - 1 > std::numeric_limits<qint64>::max() / longitud - 1)
        return Resultado::error(errores::kNumeroRegistro, QStringLiteral("Número de registro incorrecto: %1").arg(n));
    return Resultado::bien();
}

Resultado noAbierto()
{
    return Resultado::error(errores::kAccesoRuta, QStringLiteral("Error de acceso a la ruta o el archivo: no está abierto"));
}
} // namespace

Resultado Archivo_Slots::leer(qint64 n, QByteArray& destino)
{
    destino = QByteArray(qMax(longitud_, 0), '\0');
    if (auto e = comprobarSlot(n, longitud_); !e) return e;
    if (!dispositivo_->isReadable()) return noAbierto();
    const qint64 posicion = (n - 1) * longitud_;
    const qint64 tamano = dispositivo_->size();
    if (posicion >= tamano) return Resultado::bien();
    if (!dispositivo_->seek(posicion)) return falloDispositivo(false);
    const qint64 hay = qMin<qint64>(longitud_, tamano - posicion);
    qint64 leidos = 0;
    while (leidos < hay) {
        const qint64 r = dispositivo_->read(destino.data() + leidos, hay - leidos);
        if (r < 0) {
            destino.fill('\0');
            return falloDispositivo(false);
        }
        if (r == 0) break; // the file shrank meanwhile: the rest reads as zero
        leidos += r;
    }
    return Resultado::bien();
}

QByteArray Archivo_Slots::leerOCeros(qint64 n)
{
    QByteArray b;
    (void)leer(n, b); // leer leaves zero bytes behind on failure
    return b;
}

Resultado Archivo_Slots::escribir(qint64 n, const QByteArray& registro)
{
    if (auto e = comprobarSlot(n, longitud_); !e) return e;
    if (!dispositivo_->isOpen()) return noAbierto();
    if (!dispositivo_->isWritable())
        return Resultado::error(errores::kPermiso, QStringLiteral("Permiso denegado: el archivo solo se puede leer"));
    const QByteArray slot = codec::registroDeTamano(registro, longitud_);
    const qint64 posicion = (n - 1) * longitud_;
    qint64 tamano = dispositivo_->size();
    if (posicion > tamano) {
        // Seeking past the end leaves the gap's content to the platform: fill it.
        if (!dispositivo_->seek(tamano)) return falloDispositivo(true);
        const QByteArray ceros(qMin(kTrozoCeros, posicion - tamano), '\0');
        while (tamano < posicion) {
            const qint64 paso = qMin<qint64>(ceros.size(), posicion - tamano);
            if (dispositivo_->write(ceros.constData(), paso) != paso) return falloDispositivo(true);
            tamano += paso;
        }
    }
    if (!dispositivo_->seek(posicion)) return falloDispositivo(true);
    if (dispositivo_->write(slot) != slot.size()) return falloDispositivo(true);
    if (auto* f = qobject_cast<QFileDevice*>(dispositivo_); f && !f->flush()) return falloDispositivo(true);
    return Resultado::bien();
}
