#pragma once
// The orders of a run: in which order the questions come (shuffled once per load when
// the work asks for random questions) and in which order each question's answers are
// shown (shuffled once per run when it asks for random answers). The first and the
// last question keep their places.

#include "player/logica/Estado_Run.h"

#include <functional>

class Ordenes_Run
{
public:
    // A uniform number in [0, 1); tests give a fixed sequence.
    using Azar = std::function<double()>;

    explicit Ordenes_Run(Estado_Run& estado, Azar azar = {});

    void Preparar_Orden_Preguntas();
    // q = 0 resets every question's answer order; otherwise shuffles question q's n
    // answers once per run (only with random answer order on).
    void Preparar_Orden_Respuestas(int q, int n);

private:
    int sorteo(int n); // whole part of (random x n) + 1

    Estado_Run& e_;
    Azar azar_;
};
