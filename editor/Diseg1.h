#pragma once
// The question screen's layout designer: the five buttons, the question text, the
// answer panel with its markers and answer texts, and the media box.

#include "editor/Disenador_Pantalla.h"

class Diseg1 : public Disenador_Pantalla
{
    Q_OBJECT
public:
    Diseg1(Contexto_Editor& c, Edicion_Pregunta& e, QWidget* padre = nullptr,
           Reproductor_Multimedia::Fabrica_Motores fabrica = {});

    QFrame* panel() const { return sopPreg_; }
    Imagen_Pulsable* marca(int i) const { return opci_[size_t(i - 1)]; }
    Caja_Rtf* respuesta(int i) const { return rtb_[size_t(i - 1)]; }

protected:
    void colocarPropios() override;
    bool esTexto(QObject* o, int& elemento) const override;
    QWidget* widgetDe(int elemento) const override;

private:
    QFrame* sopPreg_ = nullptr;
    std::array<Imagen_Pulsable*, Registro_Pregunta::kMaxRespuestas> opci_{};
    std::array<Caja_Rtf*, Registro_Pregunta::kMaxRespuestas> rtb_{};
};
