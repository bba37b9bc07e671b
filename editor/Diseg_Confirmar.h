#pragma once
// The confirmation designer "  Diseño": the player's yes/no dialog with the theme's
// confirmation picture and its leave and go-back buttons, which the author selects
// (a dotted red frame) and drags within the picture. The rules live in
// Diseno_Confirmar; Esc and the close box store the buttons into the open document.

#include "editor/Contexto_Editor.h"
#include "editor/logica/Diseno_Confirmar.h"

#include <QDialog>
#include <array>
#include <memory>

class Objeto_Arrastrable;
class Superficie_Diseno;

class Diseg_Confirmar : public QDialog
{
public:
    explicit Diseg_Confirmar(Contexto_Editor& c, QWidget* padre = nullptr);

    Diseno_Confirmar& logica() { return *logica_; }
    // Button 1 (leave) or 2 (go back).
    Objeto_Arrastrable* boton(int n) const { return botones_[size_t(n - 1)]; }
    Superficie_Diseno* superficie() const { return Fondo_; }

    void Seleccionar(int n);
    void reject() override;

private:
    Contexto_Editor& c_;
    std::unique_ptr<Diseno_Confirmar> logica_;
    bool cerrado_ = false;
    Superficie_Diseno* Fondo_ = nullptr;
    std::array<Objeto_Arrastrable*, 2> botones_{};
};
