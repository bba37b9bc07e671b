#pragma once
// Moves a part between files: the package and question formats address parts by
// 1-based byte positions.

#include <QString>

class QIODevice;

inline constexpr qint64 kTrozoCopia = 64000; // bytes moved per chunk

// Copies `longitud` bytes from 1-based position `desde` of `origen` to 1-based
// position `hacia` of `destino` (both open, random access), in chunks of 64000 bytes
// and then the remainder; between two files on Linux the kernel moves the bytes
// (same result, one copy less). A length of 0 copies nothing. Fails, without
// writing anything, when the source range is not wholly inside the source. Both
// devices end up positioned behind the bytes copied.
[[nodiscard]] bool Copiar_Bloque(QIODevice& origen, qint64 desde, QIODevice& destino, qint64 hacia,
                                 qint64 longitud);

// Writes all `n` bytes of `datos`, going on after a short write: a file that fills
// up takes what fits and only the next write fails, which leaves the device's own
// error saying why (a full disk, not an unexplained short count). False when the
// device refuses bytes.
[[nodiscard]] bool Escribir_Todo(QIODevice& destino, const char* datos, qint64 n);

// Copies a whole file to `destino`, from its start; the length is the file's size.
[[nodiscard]] bool Copiar_Archivo_En(const QString& archivo, QIODevice& destino, qint64 hacia,
                                     qint64* longitud = nullptr);
