#pragma once
// The rules of the question screens that do not depend on drawing: choosing
// answers, checking them, the correction screen's wrong-check counts and blink, which
// buttons each variant shows and what each does, the time-outs, the end of a media
// part, and what goes into the run state when a test ends. The screen asks these and
// draws or acts on the answer.

#include "core/formatos/Elementos_Diseno.h"
#include "player/logica/Estado_Run.h"

class Estado_Cronometro;

// Question screens: TEST_0 (modes 0 and 3), TEST_2 (correction, mode 2) and TEST_1
// (mode 1, one question opened from the explanation screen).
enum class Variante_Test { TEST_0, TEST_1, TEST_2 };

class Logica_Pregunta
{
public:
    // How a button is shown: hidden, active (its "c" picture, takes clicks) or
    // inactive (its plain picture).
    enum class Boton { Oculto, Activo, Inactivo };
    struct Estado_Boton
    {
        Boton estado = Boton::Oculto;
        int elemento = 0; // the layout element it is placed at
        bool operator==(const Estado_Boton&) const = default;
    };
    using Botones = std::array<Estado_Boton, boton::kTotal>;

    // What the screen does after a press, a time-out or the end of a media part.
    enum class Accion {
        Nada,
        Preguntar_Salida,  // the yes/no dialog; yes ends the test (Terminar)
        Marcar,            // the marked notice, then question q marked
        Anterior,          // previous position, shown
        Siguiente,         // next position, shown
        Comprobar,         // correction: check the answer; only a right one goes on
        Explicacion,       // the question's explanation over the screen
        Cerrar,            // TEST_1: close, the position unchanged
        Avanzar_Y_Cerrar,  // TEST_1: next position, then close
        Terminar,          // end of the test (see Terminar below), close
        Cerrar_Por_Tiempo, // the total time is over (see Cerrar_Por_Tiempo below), close
    };

    // The end of a video or sound, for the question screens and the explanation screens.
    enum class Fin_Media { Nada, Repetir, Siguiente };

    Logica_Pregunta(Estado_Run& e, Variante_Test variante) : e_(e), variante_(variante) {}
    Variante_Test variante() const { return variante_; }

    // Codigo_Actividad while the screen is up, and after its mark notice closes
    // (TEST_1 gives the plain test's code there).
    qint32 Actividad() const;
    qint32 Actividad_Tras_Marca() const;
    // TEST_1 has no countdown bar.
    bool Con_Cuenta() const { return variante_ != Variante_Test::TEST_1; }
    // The number before the slash of the counter: TEST_1 shows question q's own
    // number, the others the position.
    int Numero_Contador(int q) const { return variante_ == Variante_Test::TEST_1 ? q : e_.posicion(); }

    // A click on answer a of question q: flips the choice; a single-choice question
    // keeps at most one. Refused (false, nothing changes) when the question's time is
    // over and the test passes on by time.
    bool Elegir(int q, int a, const Registro_Pregunta& r, bool tiempoAgotado);
    // Every answer 1..Num_Respuestas chosen exactly where it is correct.
    static bool Es_Correcta(const Estado_Run& e, int q, const Registro_Pregunta& r);
    static bool Alguna_Elegida(const Estado_Run& e, int q, const Registro_Pregunta& r);

    // The correction screen's check: right, or one more wrong check (at most 128). The
    // buttons are set again for what the student checked (see Mostrar_Botones).
    bool Comprobar(int q, const Registro_Pregunta& r);
    int fallos(int q) const { return fallos_[size_t(qBound(0, q, Estado_Run::kPreguntas))]; }
    // Leave with yes on the correction screen: questions answered wrongly at least
    // once are scored as wrong (10 in their first answer).
    void Forzar_Fallos();

    // The five buttons for question q laid out by r: button k by Diseno_Opcion[k]
    // (0 hidden, 1 active, any other inactive) at element k. On the correction screen
    // the explanation button set active waits, inactive, for a chosen answer; TEST_1's
    // fifth button is the explanation screen's, at its element and never active.
    Botones Botones_Pregunta(int q, const Registro_Pregunta& r) const;
    // The buttons as the screen shows them: set by Botones_Pregunta when question q is
    // shown and again after a check, never by a choice of answer, so ticking an answer
    // cannot unlock the correction screen's explanation before the answer is checked.
    const Botones& Mostrar_Botones(int q, const Registro_Pregunta& r);
    const Botones& botones() const { return botones_; }
    // Button k (0..4) as the student knows it: the label of its carried pictures, and
    // its accessible name.
    static QString Nombre_Boton(int k);
    // The accessible name of the marker in display slot i (1..10): "Respuesta A"..., or
    // "Respuesta 1"... when the question numbers its answers (marcas() 1), as the letters
    // beside the markers read; by letter also where no letters are shown.
    static QString Nombre_Respuesta(int i, int marcas);
    // What pressing button k (0..4), shown as `estado`, does: nothing unless active.
    Accion Al_Pulsar(int k, Boton estado) const;
    // The current question's time ran out: only with the next button set active and
    // Paso_Por_Tiempo, it goes on as that button; TEST_0's last position ends the test
    // instead. TEST_1 has no countdown.
    Accion Al_Agotar_Pregunta(const Registro_Pregunta& r) const;
    // The total time ran out: closes only with Fin_Por_Tiempo; otherwise the bar counts
    // the overtime.
    Accion Al_Agotar_Total() const;
    // The end of a video or sound, by its element's option: 0 plays it again, 2 goes on
    // as the next button when that is shown and active, anything else nothing.
    static Fin_Media Al_Terminar_Media(int opcion, bool siguienteDisponible);

    // The end of the test: times 0..Num_Preguntas from the bar's slots, the overtime
    // slot from its overtime; on the correction screen, Forzar_Fallos.
    void Terminar(const Estado_Cronometro& barra);
    // The total time-out: times 0..Num_Preguntas from the bar's slots, nothing else
    // (a question answered wrongly and then rightly counts as right).
    void Cerrar_Por_Tiempo(const Estado_Cronometro& barra);

    // What marker a of question q shows.
    enum class Marca { Elegida, No_Elegida, Error, Sin_Cambio };
    Marca Marca_Normal(int q, int a) const;
    // The blink of the correction screen, phase (a) = true: correct answers chosen,
    // chosen wrong answers with the error picture; phase (b): answers not chosen
    // neutral, chosen ones unchanged.
    Marca Marca_Parpadeo(int q, int a, const Registro_Pregunta& r, bool faseA) const;

private:
    void guardarTiempos(const Estado_Cronometro& barra);

    Estado_Run& e_;
    Variante_Test variante_;
    std::array<quint8, Estado_Run::kPreguntas + 1> fallos_{};
    Botones botones_{};
};
