#pragma once
// Files inside the classroom's shared folder. The students' computers can write
// there too, so any name inside it may have been replaced by a link to somewhere the
// writing program may write (the teacher's home, another student's list). Every write
// into the shared folder, by the player and by the server alike, opens its file
// through here: the root itself is taken as configured (it may be a link the
// administrator made), but a link standing at the file or at any folder between the
// root and the file is refused, and the error says which one. On Unix-like systems
// the path is walked one folder at a time from the opened root without following
// links (O_NOFOLLOW), so nothing can be swapped in between the check and the write.

#include "core/rutinas/Resultado.h"

#include <QString>

class QFile;

enum class Apertura_Compartida {
    Abrir_O_Crear, // read and write; a missing file is made empty (slot files)
    Crear_Nueva,   // a new file; anything already there, a link included, is refused
};

// Opens `ruta` (a path inside `raiz`, absolute or relative to it) for reading and
// writing into `archivo`. The folders between must exist already (they are never
// made here). Refused, with a Spanish text naming the path inside the shared folder:
// a path that leaves `raiz`, a link at the file or at a folder between, a file that is
// no regular file (a folder, a FIFO, a device). Other errors as Resultado says
// (permission 70, disk full 61, access 75).
[[nodiscard]] Resultado Abrir_En_Carpeta_Compartida(const QString& raiz, const QString& ruta, QFile& archivo,
                                                    Apertura_Compartida modo = Apertura_Compartida::Abrir_O_Crear);

// Renames `origen` to `destino`, both inside `raiz` and in the same folder, with the
// same rule for the folders between; a link standing at `destino` is replaced, never
// followed (the way a whole file goes into place after it was written under another
// name).
[[nodiscard]] Resultado Renombrar_En_Carpeta_Compartida(const QString& raiz, const QString& origen, const QString& destino);
