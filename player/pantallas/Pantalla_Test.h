#pragma once
// The question screen in its three variants: TEST_0 (plain test), TEST_2 (correction)
// and TEST_1 (one question of mode 1). Shows the question at the current position
// with its answers, markers, letters, buttons and media, keeps the countdowns and
// writes the answers, marks and remaining times into the run state.

#include "player/pantallas/Area_Multimedia.h"
#include "player/logica/Logica_Pregunta.h"
#include "player/pantallas/Pantalla_Run.h"
#include "player/pantallas/Ventanas_Run.h"

#include <QTimer>
#include <array>

class cRONOMETRO;

class Pantalla_Test : public Pantalla_Run
{
public:
    Pantalla_Test(Contexto_Pantalla& c, Variante_Test variante);

    // The window's actions, as its controls trigger them.
    void Pulsar_Marcador(int a);
    void Pulsar_Boton(int k);
    void Fin_Multimedia();
    void Ring(int slot);
    void RingTOTAL();
    void Parpadeo(); // one tick of the correction screen's blink timer

    int pregunta() const { return q_; }
    const Registro_Pregunta& registro() const { return r_; }
    Logica_Pregunta& logica() { return logica_; }
    cRONOMETRO* cronometro() const { return cRONo_; }
    QTimer& timerParpadeo() { return timer1_; }
    bool destello() const { return destello_; }

private:
    void Mostrar_Pregunta();
    void dibujarMarcadores();
    void dibujarBotones(); // as the logic last set them
    void ordenTabulacion(int respuestas);
    void ejecutar(Logica_Pregunta::Accion accion);
    void pararCuentas();
    void arrancarCuentas();
    void siguiente();
    void comprobar();
    void terminar();
    void restaurarFondo();

    Logica_Pregunta logica_;
    Registro_Pregunta r_;
    int q_ = 0;

    cRONOMETRO* cRONo_ = nullptr;
    QLabel* Label1_;
    QLabel* Label2_;
    Caja_Rtf* RTL_;
    std::array<Caja_Rtf*, 11> RTB_{};
    std::array<Imagen_Pulsable*, 11> OPCI_{};
    std::array<QLabel*, 11> LETRA_{};
    std::array<Imagen_Pulsable*, boton::kTotal> boton_{};
    Area_Multimedia media_;

    QPixmap on_, off_, error_, logo_;
    std::array<QPixmap, boton::kTotal> botOn_, botOff_;
    QTimer timer1_;
    bool faseA_ = true;
    bool destello_ = false;
};
