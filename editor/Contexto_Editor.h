#pragma once
// What the editor's windows share: the one open document, the program's folders and
// the seams through which they ask, start programs and show modal windows. One
// object per program, handed to each window; tests build their own.

#include "ui/Avisos.h"
#include "editor/logica/Carpetas_Editor.h"
#include "ui/Dialogos_Comunes.h"
#include "editor/logica/Documento_Test.h"
#include "editor/logica/Editor_Preguntas.h"
#include "ui/Lanzador.h"
#include "ui/Ventanas_Modales.h"

#include <QUrl>
#include <functional>

struct Contexto_Editor
{
    Documento_Test& documento;
    Carpetas_Editor carpetas;
    Avisos& avisos;
    Dialogos_Comunes& dialogos;
    Ventanas_Modales& modales;
    Editor_Preguntas& editorPreguntas;
    Arrancador arrancar;
    // Opens a web address in the browser.
    std::function<void(const QUrl&)> abrirWeb;
    // Only the first copy of the editor empties the scratch folders and edits questions.
    bool primeraInstancia = true;
    // Ends the program at once (the export and the maintenance commands do).
    std::function<void(int)> terminar;
    // The folder of the editor's program file, where the player installed with it is
    // looked for; empty: the running program's own.
    QString carpetaEjecutable;
};
