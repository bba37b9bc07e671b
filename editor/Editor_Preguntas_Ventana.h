#pragma once
// The question editor as the main window reaches it: the window Pregunta, shown
// modally on the document's current question file through the modal-window seam.

#include "editor/logica/Editor_Preguntas.h"

struct Contexto_Editor;
class QWidget;

class Editor_Preguntas_Ventana : public Editor_Preguntas
{
public:
    // Set once the program's shared objects exist (they hold this object too).
    Contexto_Editor* contexto = nullptr;
    QWidget* padre = nullptr;

    // Both answer whether the author saved the question while the window was open.
    bool nueva(const QString& archivo) override;
    bool editar(const QString& archivo) override;

private:
    bool abrir(const QString& archivo);
};
