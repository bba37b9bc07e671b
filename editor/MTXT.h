#pragma once
// The rich-text editor "  Editor de textos": a small word processor over one RTF text
// that a caller hands over in a Texto_Compartido and shows modally (the question
// editor for its twelve boxes, the introduction designer for its text). Clipboard and
// undo, bold / italic / underline, text colour, font, highlight, alignment, indents,
// two stored font presets and the box's background colour. Closing (the close button
// or Escape) keeps the text, after asking when it was changed; "No" leaves the
// caller's text as it was.

#include "ui/Avisos.h"
#include "ui/Dialogos_Comunes.h"
#include "editor/logica/Logica_MTXT.h"
#include "editor/logica/Texto_Compartido.h"

#include <QDialog>
#include <QTextCharFormat>

class QLabel;
class QTextEdit;
class QToolButton;

class MTXT : public QDialog
{
public:
    MTXT(Texto_Compartido& compartido, Avisos& avisos, Dialogos_Comunes& dialogos, QWidget* padre = nullptr);

    // The commands, as the buttons run them. Each gives the box the focus first.
    void Cortar();
    void Copiar();
    void Pegar();
    void Deshacer();
    void Alternar(mtxt::Estilo estilo);
    void Color_Letra();
    void Tipo_Letra();
    void Resaltar();
    void Alinear(Qt::Alignment alineacion);
    void Poner_Margenes();
    void Quitar_Margenes();
    void Color_Fondo();
    void Aplicar_Predefinido(int n);
    void Guardar_Predefinido(int n);

    // Closing, from the close button or Escape: asks when changed, then keeps the text
    // in the shared one, or leaves that untouched after "No".
    void reject() override;

    QTextEdit* caja() const { return RTB_; }
    QToolButton* boton(const char* nombre) const;
    // Whether closing asks before keeping the text.
    bool cambiado() const { return cambiado_; }

protected:
    bool event(QEvent* e) override;

private:
    void abrir();
    void ponerFondo(const QColor& color);
    void mostrarFuente();
    void mostrarLongitud();
    void marcar() { cambiado_ = true; }
    // The format of the selection's first character, or of the text typed next.
    QTextCharFormat formatoSeleccion() const;

    Texto_Compartido& compartido_;
    Avisos& avisos_;
    Dialogos_Comunes& dialogos_;
    bool cambiado_ = false;

    QTextEdit* RTB_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLabel* Label2_ = nullptr;
};
