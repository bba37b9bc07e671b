#pragma once
// The result sheet: scores the work when it opens and types the result out line by
// line with eight typewriters; when the last line is typed, the verdict picture and
// the continue button appear, and the button closes the sheet.

#include "player/pantallas/Pantalla_Run.h"
#include "player/logica/Puntuacion.h"

#include <array>

class Tiper;

class Puntuador : public Pantalla_Run
{
public:
    explicit Puntuador(Contexto_Pantalla& c);

    const Resultado_Puntuacion& resultado() const { return resultado_; }
    // The lines as they will read once typed.
    const std::array<QString, Puntuacion::kLineas>& textos() const { return textos_; }

    // Only the continue button closes the sheet.
    void reject() override {}

private:
    void colocarEtiquetas();
    void arrancarResto();
    void mostrarFinal();

    Resultado_Puntuacion resultado_;
    std::array<QString, Puntuacion::kLineas> textos_;
    std::array<QLabel*, Puntuacion::kLineas> etiquetas_{};
    std::array<Tiper*, Puntuacion::kLineas> tipers_{};
    QLabel* dibu_ = nullptr;
    Imagen_Pulsable* boton_ = nullptr;
};
