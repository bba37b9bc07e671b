#pragma once
// Where the editor's open and save dialogs start: the folder last used for that kind
// of file, kept in the editor's settings, else the user's documents folder (the
// scratch and theme folders under the program folder are never offered: a teacher
// would not find a work there again).

#include <QString>

namespace carpeta_dialogos {

enum class Tipo { Trabajos, Preguntas, Multimedia };

// The folder last used for `tipo` while it still exists; else the documents folder
// (QStandardPaths::DocumentsLocation) when it exists; else the home folder.
QString Inicio(Tipo tipo);
// Remembers the folder of `archivo` (a file chosen or saved) for the next dialog.
void Recordar(Tipo tipo, const QString& archivo);

} // namespace carpeta_dialogos
