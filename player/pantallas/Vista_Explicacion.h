#pragma once
// What the three explanation windows (Respuesta0, Respuesta1, TEST_4) show of one
// question: the counter, the explanation text, the explanation's media and the five
// buttons, placed from the question record's explanation elements (41..47). The window
// decides what each button does (it sets boton[k]->alPulsar); this piece decides how
// each is shown and what the end of a video or sound does.

#include "core/formatos/Diseno_Pregunta.h"
#include "player/pantallas/Area_Multimedia.h"
#include "player/pantallas/Pantalla_Run.h"

#include <array>

class Vista_Explicacion
{
public:
    static constexpr int kBotones = boton::kTotal;

    enum class Ventana { Respuesta0, Respuesta1, TEST_4 };
    // How a button is shown: hidden, active (its "c" picture, takes clicks), inactive
    // (its plain picture), or inactive with the active picture (TEST_4's fifth button).
    enum class Boton { Oculto, Activo, Inactivo, Inactivo_Imagen_Activa };

    // The buttons of `ventana` for a question whose layout is `r`.
    static std::array<Boton, kBotones> Botones(Ventana ventana, const Registro_Pregunta& r);

    // Creates the counter (with its grey shadow Label2 in TEST_4), RTL, boton_0..boton_4
    // and the media controls inside `pantalla`.
    Vista_Explicacion(Pantalla_Run& pantalla, Contexto_Pantalla& c, Ventana ventana);

    // Shows the explanation of question q with `contador` in the counter.
    void mostrar(int q, const QString& contador);
    // Marks the current question: the marked notice, then the mark.
    void marcar();

    int pregunta() const { return q_; }
    const Registro_Pregunta& registro() const { return r_; }
    // Shown and taking clicks.
    bool disponible(int k) const;

    QLabel* Label1;
    QLabel* Label2 = nullptr;
    Caja_Rtf* RTL;
    std::array<Imagen_Pulsable*, kBotones> boton{};
    Area_Multimedia media;

private:
    void alTerminarMedia();

    Pantalla_Run& pantalla_;
    Contexto_Pantalla& c_;
    Ventana ventana_;
    std::array<QPixmap, kBotones> activa_, inactiva_;
    QPixmap logo_;
    Registro_Pregunta r_;
    int q_ = 0;
};
