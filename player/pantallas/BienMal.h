#pragma once
// The feedback notice: the right, wrong or marked picture, chosen by
// Resultado_Dialogo (0, 1, 2) when it loads. It closes by itself after three seconds,
// or at once on a key or a mouse button released over it.

#include "player/pantallas/Pantalla_Run.h"

class QTimer;

class BienMal : public Pantalla_Run
{
public:
    static constexpr int kEsperaMs = 3000;

    explicit BienMal(Contexto_Pantalla& c);

    // The picture shown (none for an unknown result) and the closing timer, for tests.
    std::optional<Imagen_Tema> imagen() const { return imagen_; }
    QTimer* reloj() const { return reloj_; }
    // What the timer does when the three seconds are up.
    void Tiempo_Cumplido();

protected:
    void keyPressEvent(QKeyEvent* ev) override;
    void mouseReleaseEvent(QMouseEvent* ev) override;

private:
    void cerrar();

    std::optional<Imagen_Tema> imagen_;
    QTimer* reloj_ = nullptr;
};
