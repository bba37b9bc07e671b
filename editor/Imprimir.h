#pragma once
// The dialog "Imprimir / PDF" (Ctrl+P on the main window): the open work on paper,
// as a PDF file or on one of the system's printers, with the choices of
// `quizarion pdf`: how many versions, the key (with or without the explanations)
// and an answer sheet. It prints what the editor holds, unsaved changes included;
// the layout is quizimpresion's.

#include "editor/Contexto_Editor.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QPrinter;
class QRadioButton;
class QSpinBox;

class Imprimir : public QDialog
{
public:
    Imprimir(Contexto_Editor& contexto, QWidget* padre = nullptr);

    // Prints with the choices made; true when done (the dialog then closes). Errors
    // and refusals are told through the message service.
    bool Aceptar();

    // Asks for the printer and its paper; the system's print dialog in the program,
    // a script in tests. False when cancelled.
    std::function<bool(QPrinter&, QWidget*)> elegirImpresora;

private:
    Contexto_Editor& c_;
    QSpinBox* versiones_ = nullptr;
    QCheckBox* clave_ = nullptr;
    QCheckBox* explicaciones_ = nullptr;
    QCheckBox* hoja_ = nullptr;
    QRadioButton* pdf_ = nullptr;
    QRadioButton* impresora_ = nullptr;
};

// What Ctrl+P does: a work without questions is refused with a message; otherwise the
// dialog is shown through the modal-window seam.
void Abrir_Imprimir(Contexto_Editor& contexto, QWidget* padre);
