#pragma once
// The screens a run shows, one after another, each modal until it closes. The run
// driver calls them in the order of the work's mode; the question, explanation,
// course and introduction screens and the result sheet implement them.

class Pantallas_Run
{
public:
    virtual ~Pantallas_Run() = default;
    virtual void Introduccion() = 0; // only called when the package has one
    virtual void TEST_0() = 0;       // question screen (modes 0 and 3)
    virtual void Respuesta1() = 0;   // explanation-then-question loop (mode 1)
    virtual void TEST_2() = 0;       // correction screen (mode 2)
    virtual void TEST_4() = 0;       // course screen (modes 3 and 4)
    // Scores the work: with the result sheet when `mostrar`, silently otherwise.
    virtual void Evaluar(bool mostrar) = 0;
};
