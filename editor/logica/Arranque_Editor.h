#pragma once
// The editor's start-up as logic: its version, where it lives, the single-copy
// test, the maintenance commands of the splash and the preview in the player.

#include "ui/Avisos.h"
#include "editor/logica/Carpetas_Editor.h"
#include "editor/logica/Documento_Test.h"
#include "ui/Lanzador.h"

#include <QLockFile>
#include <memory>

namespace arranque_editor {

inline constexpr int kMayor = 3, kMenor = 1, kRevision = 307; // version 3.01.0307
inline constexpr int kEsperaInicio = 3000; // the splash's one-shot wait, ms

QString Texto_Version(); // "Quizarion V.:3.1.307"

// Stores RutaAPP (section Quizmak) = the program's full path.
void Guardar_Ruta_Programa(const QString& programa);

// The lock held by the first copy of the editor while it runs, in its program
// folder; nothing when another copy holds it. Only the first copy edits questions.
std::unique_ptr<QLockFile> Tomar_Primera_Instancia(const Carpetas_Editor& c);

// What one copy of the editor holds while it runs: the first copy's lock, or else the
// lock of the first free copias/<n>/ under the program folder, whose scratch folders
// become this copy's own (see Carpetas_Editor).
struct Instancia_Editor
{
    std::unique_ptr<QLockFile> primera; // held by the first copy
    std::unique_ptr<QLockFile> propia;  // held by a later copy for its own folder
    Carpetas_Editor carpetas;           // this copy's folders
    bool esPrimera() const { return primera != nullptr; }
};
Instancia_Editor Tomar_Instancia(const Carpetas_Editor& c);

// The maintenance command box (its words are the core's Ejecutar_Comando_Quizmak):
// beeps and shows what the word did; true when the program must end.
bool Ejecutar_Comando(const QString& respuesta, Avisos& avisos);

// The player to preview with: the program RutaAPP (section Quizpilot) names when it
// is one; else the player installed with the editor, in `carpetaPrograma` (the
// editor's own folder) and then on PATH, so a preview works before the player has
// ever run. Empty when there is none.
QString Buscar_Player(const QString& carpetaPrograma);

// The preview: asks about unsaved changes, finds the player (Buscar_Player) and
// starts it on the saved package, with every message when it cannot. True when the
// player was started.
bool Visualizar(const Documento_Test& d, Avisos& avisos, const Arrancador& arrancar, const QString& carpetaPrograma);

} // namespace arranque_editor
