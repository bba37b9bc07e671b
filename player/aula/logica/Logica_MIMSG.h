#pragma once
// The message panel's rules without widgets: the queue of notices, the four-character
// code at the end of each (icon, display time, sounds, volume), and the slide up,
// hold and slide down of the panel, paced by avanzar(). The panel widget shows
// texto() with icono(), and its host moves it on Mueve and plays Sonido.

#include "player/aula/logica/Temporizadores.h"

#include <QString>
#include <QStringList>
#include <functional>

struct ClaveAjuste;

class Logica_MIMSG
{
public:
    static constexpr int kPosicionInicial = 768; // the panel's top, out of sight
    static constexpr int kPosicionArriba = 684;  // shown: its top 84 pixels visible
    static constexpr int kPaso = 5;              // pixels per step
    static constexpr int kTiempoPaso = 25;       // milliseconds per step
    static constexpr int kParpadeo = 200;        // icon blink, milliseconds
    static constexpr int kIconos = 20;
    // Notices waiting beyond this are dropped, and a shown text is cut to this many
    // characters, so a flood of messages can neither fill memory nor hold the panel
    // for hours.
    static constexpr int kMaximoCola = 50;
    static constexpr int kMaximoTexto = 1024;

    struct Servicios
    {
        std::function<void(int)> Mueve;   // the host places the panel's top at y
        std::function<void(int)> Sonido;  // the host plays sound n
        std::function<QString(const ClaveAjuste&)> leerAjuste;               // SND_N
        std::function<void(const ClaveAjuste&, const QString&)> guardarAjuste; // SND_N, SND_V
    };

    explicit Logica_MIMSG(Servicios servicios);

    // Queues a notice (fewer than 5 characters are ignored) and shows it when the
    // panel is free.
    void Mensaje(const QString& texto);
    void avanzar(qint64 ms);

    int posicion() const { return posicion_; }
    bool ocupado() const { return ocupado_; }
    QString texto() const { return texto_; }
    int icono() const { return icono_; }
    bool parpadea() const { return parpadea_; }
    bool iconoVisible() const { return iconoVisible_; }
    int segundos() const { return segundos_; }
    int sonidoPropio() const { return sonidoPropio_; }
    qsizetype enCola() const { return cola_.size(); }

    // The SND_V value of the codes "%0".."%9".
    static int Volumen_De(int digito);

private:
    void tomarSiguiente();
    void mostrarSiguiente();
    void alPresenta();
    void alTimer1();
    void alOculta();

    Servicios s_;
    QStringList cola_;
    int posicion_ = kPosicionInicial;
    bool ocupado_ = false;
    QString texto_;
    bool parpadea_ = false;
    bool iconoVisible_ = true;
    int icono_ = 17;
    int segundos_ = 0;
    int sonidoPropio_ = -1;

    Temporizadores timers_;
    int Presenta_ = timers_.crear([this] { alPresenta(); });
    int Oculta_ = timers_.crear([this] { alOculta(); });
    int Timer1_ = timers_.crear([this] { alTimer1(); });
    int Timer2_ = timers_.crear([this] { iconoVisible_ = !iconoVisible_; });
};
