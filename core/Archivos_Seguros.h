#pragma once
// Files whose path or bytes come from outside. Only regular files are opened for
// reading: a FIFO or a device named like a package would block the reader or never
// end. A record at the start of a file is read telling a device that fails apart
// from a file that is only short. Files are created anew, never through whatever
// already stands at their name.

#include "Resultado.h"

class QFile;
class QIODevice;

// Opens `f` (its name already set) for reading when the name is a regular file or a
// link to one; anything else is refused before it is opened (error 52).
[[nodiscard]] Resultado Abrir_Archivo_Lectura(QFile& f);

// Reads the first `tamano` bytes of a random-access device into `bytes`. A shorter
// file gives fewer bytes (a record reads the missing ones as zeros); a device that
// fails on the way is an error and leaves `bytes` empty.
[[nodiscard]] Resultado Leer_Inicio(QIODevice& d, qint64 tamano, QByteArray& bytes);

// Creates `f` (its name already set) anew and opens it for writing. Whatever stands
// at the name is removed first, never followed: a symbolic link goes, its target
// stays as it was; a hard link loses this name only. The file is then created
// exclusively, so a link planted meanwhile makes it fail instead of being followed.
[[nodiscard]] bool Crear_Archivo_Nuevo(QFile& f);
