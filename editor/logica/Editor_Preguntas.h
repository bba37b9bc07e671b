#pragma once
// How the main window reaches the question editor: it hands over a question file
// and learns whether the editor saved it. The program opens the question window
// (Editor_Preguntas_Ventana); tests of the main window alone take the stand-in below.

#include "core/formatos/Registro_Pregunta.h"
#include "core/rutinas/Resultado.h"

class Editor_Preguntas
{
public:
    virtual ~Editor_Preguntas() = default;
    // A new question written at `archivo` (its initial record): true when the author
    // saved it, so that it goes into the list.
    virtual bool nueva(const QString& archivo) = 0;
    // An existing question of the list: true when the author saved a change.
    virtual bool editar(const QString& archivo) = 0;
};

// A new question is its initial record alone and counts as saved; an existing one is
// left as it is.
class Editor_Preguntas_Pendiente : public Editor_Preguntas
{
public:
    bool nueva(const QString&) override { return true; }
    bool editar(const QString&) override { return false; }
};

// Writes a new question file holding the record alone (no parts). The file is made
// new: nothing standing at its name is written through or over.
[[nodiscard]] Resultado Crear_Pregunta(const QString& archivo, const Registro_Pregunta& registro);
