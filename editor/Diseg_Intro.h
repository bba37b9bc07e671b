#pragma once
// The introduction designer "  Diseño": the player's 800 x 600 introduction screen with
// the theme's background, the introduction text between four green edge lines and the
// continue button, beside the switch, the centring command, the button's two modes
// and the countdown. The rules live in Diseno_Intro; this window draws its state and
// forwards the mouse and the keys. Esc and the close box close through its closing
// rule, which stores the layout into the open document.

#include "editor/Contexto_Editor.h"
#include "editor/logica/Diseno_Intro.h"

#include <QDialog>
#include <QLabel>
#include <array>

class Entrada_INT;
class Linea_Borde;
class Objeto_Arrastrable;
class QCheckBox;
class QRadioButton;
class QTextEdit;

class Diseg_Intro : public QDialog
{
public:
    explicit Diseg_Intro(Contexto_Editor& c, QWidget* padre = nullptr);
    // The text box shows the logic's document: it goes first.
    ~Diseg_Intro() override;

    Diseno_Intro& logica() { return logica_; }
    QWidget* superficie() const { return Fondo_; }
    QTextEdit* texto() const { return RTB_; }
    Linea_Borde* linea(Borde b) const { return lineas_[size_t(b)]; }
    Objeto_Arrastrable* boton() const { return BOTON_; }
    QWidget* tapa() const { return Tapa_; }

    // What the double click on the text does: the rich-text editor, shown modally.
    void Editar_Texto();
    void Centrar();
    // The switch as a click leaves it (unchecking asks first).
    void Cambiar_Introduccion(bool marcada);
    void Elegir_Modo(int modo);

    // Esc and the close box: the closing rule, then the window closes.
    void reject() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void colocar();
    void colocarBoton();
    void mostrarModo();
    void segundosCambiados(bool tecleando);

    Contexto_Editor& c_;
    Diseno_Intro logica_;
    bool cerrado_ = false;
    QSize tamanoBoton_;

    QWidget* Fondo_ = nullptr;
    QTextEdit* RTB_ = nullptr;
    std::array<Linea_Borde*, 4> lineas_{};
    Objeto_Arrastrable* BOTON_ = nullptr;
    QLabel* Tapa_ = nullptr;
    QCheckBox* INIT_ = nullptr;
    std::array<QRadioButton*, 2> MiVisible_{};
    Entrada_INT* Entrada_INT1_ = nullptr;
};
