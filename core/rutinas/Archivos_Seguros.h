#pragma once
// Files and folders whose path or bytes come from outside. Only regular files are
// opened for reading: a FIFO or a device named like a package would block the reader
// or never end. Writing goes into folders that something else may have prepared (the
// player's scratch folder, an output folder given to the tool): nothing here ever
// follows a link that stands where a file or folder is made or removed, and every
// error says what failed (disk full, permission denied) and where.

#include "core/rutinas/Resultado.h"

#include <QString>

class QFile;
class QFileDevice;
class QIODevice;

// Opens `f` (its name already set) for reading when the name is a regular file or a
// link to one; anything else is refused before it is opened (error 52).
[[nodiscard]] Resultado Abrir_Archivo_Lectura(QFile& f);

// Reads the first `tamano` bytes of a random-access device into `bytes`. A shorter
// file gives fewer bytes (a record reads the missing ones as zeros); a device that
// fails on the way is an error and leaves `bytes` empty.
[[nodiscard]] Resultado Leer_Inicio(QIODevice& d, qint64 tamano, QByteArray& bytes);

// Removes whatever stands at `ruta` without following a link there: a link or a
// file goes itself, a real folder of this user goes with everything inside it (links
// inside are removed, not followed). A folder that belongs to another user is left
// alone. True when nothing is left at `ruta`.
bool Quitar_Sin_Seguir(const QString& ruta);

// Makes `ruta` an empty real folder of this user, readable by this user only:
// whatever stands there first goes through Quitar_Sin_Seguir. The parent folders
// are made when missing. The error names the folder.
[[nodiscard]] Resultado Crear_Carpeta_Vacia(const QString& ruta);

// Whether `ruta` is a real folder (not a link to one) of this user.
bool Es_Carpeta_Propia(const QString& ruta);

// Opens `ruta` as a new file for writing: it fails when anything, a link included,
// already stands there, so nothing is ever written through a link or over another
// file. Errors: permission denied (70), disk full (61), otherwise path access (75).
[[nodiscard]] Resultado Crear_Archivo_Nuevo(const QString& ruta, QFile& archivo);

// Copies `longitud` bytes from 1-based position `desde` of `origen` (open, random
// access) to the start of the open file `destino` and flushes it, so that a full
// disk shows here rather than unnoticed when the file is closed. `enDestino`, when
// given, tells whether a failure was the file's (writing: disk full...) rather than
// `origen`'s.
[[nodiscard]] Resultado Copiar_A_Archivo(QIODevice& origen, qint64 desde, qint64 longitud, QFileDevice& destino,
                                         bool* enDestino = nullptr);

// The same into the new file `destino` (Crear_Archivo_Nuevo), in copy chunks, never
// the whole part in memory. When anything fails the new file is removed again;
// making it counts as the file's failure.
[[nodiscard]] Resultado Copiar_A_Archivo_Nuevo(QIODevice& origen, qint64 desde, qint64 longitud,
                                               const QString& destino, bool* enDestino = nullptr);
