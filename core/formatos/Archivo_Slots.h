#pragma once
// A record file: equal slots of a fixed length, numbered from 1; slot n starts at
// byte (n - 1) x length. The classroom server reads and writes the same files while
// the player has them open, so every access goes straight to the file (no buffering)
// and every write puts one whole slot in place; there is no temporary file here.

#include "core/rutinas/Resultado.h"

#include <QByteArray>
#include <QString>
#include <memory>

class QFile;
class QIODevice;

namespace errores {
inline constexpr int kNumeroRegistro = 63; // bad record number
} // namespace errores

class Archivo_Slots
{
public:
    // The file at `ruta`; abrir() opens it, creating it empty when it is missing.
    Archivo_Slots(const QString& ruta, int longitud);
    // A device the caller has opened (random access; writable for escribir()). It is
    // not owned and stays open.
    Archivo_Slots(QIODevice& dispositivo, int longitud);
    ~Archivo_Slots();
    Archivo_Slots(const Archivo_Slots&) = delete;
    Archivo_Slots& operator=(const Archivo_Slots&) = delete;

    // Opens for reading and writing, creating a missing file (the folder must exist).
    // A file that exists but cannot be written (a CD) is opened for reading only, so
    // it can still be read; writing into it then fails.
    [[nodiscard]] Resultado abrir();

    // Slot n (n >= 1) into `destino`, always exactly longitud() bytes: a slot at or
    // beyond the end reads as zero bytes, and so does the missing tail of a short
    // last slot. Only one slot is ever allocated.
    [[nodiscard]] Resultado leer(qint64 n, QByteArray& destino);
    // Slot n, or zero bytes on any failure; for the routines that ignore errors.
    QByteArray leerOCeros(qint64 n);

    // Writes `registro`, cut or zero-filled to the slot length, into slot n in one
    // write. A slot beyond the end extends the file; the slots in between are zero.
    [[nodiscard]] Resultado escribir(qint64 n, const QByteArray& registro);

    // The lock that orders a "find the slot, then write it" between processes and
    // computers sharing the file: a system record lock (fcntl) on the one byte just
    // past slot `ultimo_slot`, where no slot is ever read or written (a Windows server
    // enforces such locks against reads as well). Network file systems carry these
    // locks to the server: NFS through its lock manager (v3) or the protocol (v4),
    // SMB as byte-range locks; see the README for the mount options that turn them
    // local only. Waits up to `espera_ms`; false when it was not taken (not open for
    // writing, locks not kept by the file system, or held by another all that time):
    // the caller then writes unlocked rather than lose what it writes. Released by
    // desbloquear() or when the file closes.
    static constexpr int kEsperaBloqueo = 5000;
    bool bloquear(qint64 ultimo_slot, int espera_ms = kEsperaBloqueo);
    void desbloquear();

    int longitud() const { return longitud_; }
    // Slots the file holds now, a partial last slot counted; 0 when it is not open.
    qint64 cuenta() const;

private:
    Resultado falloDispositivo(bool escribiendo) const;

    QString ruta_;
    std::unique_ptr<QFile> propio_;
    QIODevice* dispositivo_ = nullptr;
    int longitud_ = 0;
    qint64 bloqueo_ = -1; // byte locked now; -1 none
};
