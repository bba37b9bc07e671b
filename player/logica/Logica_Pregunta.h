#pragma once
// The rules of the question screens that do not depend on drawing: choosing
// answers, checking them, the correction screen's wrong-check counts and blink, and
// what goes into the run state when a test ends.

#include "Estado_Run.h"

class Logica_Pregunta
{
public:
    explicit Logica_Pregunta(Estado_Run& e) : e_(e) {}

    // A click on answer a of question q: flips the choice; a single-choice question
    // keeps at most one. Refused (false, nothing changes) when the question's time is
    // over and the test passes on by time.
    bool Elegir(int q, int a, const Registro_Pregunta& r, bool tiempoAgotado);
    // Every answer 1..Num_Respuestas chosen exactly where it is correct.
    static bool Es_Correcta(const Estado_Run& e, int q, const Registro_Pregunta& r);
    static bool Alguna_Elegida(const Estado_Run& e, int q, const Registro_Pregunta& r);

    // The correction screen's check: right, or one more wrong check (at most 128).
    bool Comprobar(int q, const Registro_Pregunta& r);
    int fallos(int q) const { return fallos_[size_t(qBound(0, q, Estado_Run::kPreguntas))]; }
    // Leave with yes on the correction screen: questions answered wrongly at least
    // once are scored as wrong (10 in their first answer).
    void Forzar_Fallos();

    // What marker a of question q shows.
    enum class Marca { Elegida, No_Elegida, Error, Sin_Cambio };
    Marca Marca_Normal(int q, int a) const;
    // The blink of the correction screen, phase (a) = true: correct answers chosen,
    // chosen wrong answers with the error picture; phase (b): answers not chosen
    // neutral, chosen ones unchanged.
    Marca Marca_Parpadeo(int q, int a, const Registro_Pregunta& r, bool faseA) const;

private:
    Estado_Run& e_;
    std::array<quint8, Estado_Run::kPreguntas + 1> fallos_{};
};
