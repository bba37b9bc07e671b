#pragma once
// What the countdown bar knows, without any widget: 101 countdown slots (slot 0 is the
// whole test, 1..100 the questions), the question slot being counted, the overtime
// count, its three one-second tickers and the two lines it draws (length in twips and
// colour). Time comes in through tick(): the cRONOMETRO widget's timers call it, a test
// calls it directly. Ring and RingTOTAL are emitted synchronously inside the tick, so a
// host's handler runs before the tick's final redraw.

#include "core/formatos/Paquete.h"

#include <QObject>
#include <QRgb>

#include <array>

class Estado_Cronometro : public QObject
{
    Q_OBJECT
public:
    static constexpr int kUltimoSlot = parte_paquete::kPreguntas; // one slot per question
    static constexpr int kIntervaloMs = 1000;
    // Geometry of the strip, in twips (15 twips = 1 pixel).
    static constexpr int kAltoTwips = 105;
    static constexpr int kLineaTotalTwips = 30;
    static constexpr int kLineaParcialTwips = 75;
    static constexpr int kGrosorLineaPx = 3;
    static constexpr int kTwipsPorPixel = 15;
    static constexpr QRgb kColorFondo = 0xFFC0C0C0;   // light grey background
    static constexpr QRgb kColorInicial = 0xFFE0E0E0; // both lines until their first redraw

    // The three tickers, all at kIntervaloMs while running.
    enum class Reloj { Total, Parcial, Exceso };
    Q_ENUM(Reloj)

    // One of the two lines: it runs from x = 0 to x = fin (twips).
    struct Linea
    {
        float fin = 0;
        QRgb color = kColorInicial;
        bool visible = true;
    };

    explicit Estado_Cronometro(QObject* parent = nullptr);

    // Slot numbers below 0 act on slot 0, above 100 on slot 100.
    static int Slot(int Numero);

    // Number of question slots in use (≤ 0 gives 1, above 100 gives 100); ends overtime.
    void Timer_Max(int Numero);
    // Loads a slot: its remaining and initial seconds both become Segundos. No redraw.
    void PuT_Timer(int Numero, qint32 Segundos);
    // Seconds left in a slot.
    qint32 Get_Timer(int Numero) const;
    // Slot ≠ 0: it becomes the current slot, the question ticker (re)starts, redraw.
    // Slot 0: resumes the overtime ticker when in overtime, (re)starts the total ticker.
    void Timer_Start(int Numero);
    // Slot ≠ 0: it becomes the current slot and the question ticker stops.
    // Slot 0: the overtime and total tickers stop.
    void Timer_STOP(int Numero);
    // Seconds counted beyond the end of the total slot.
    qint32 Pasados() const { return exceso_; }
    void Visible_Total(bool Visible);
    void Visible_Parcial(bool Visible);
    // Recomputes both lines from the slots.
    void Refresca();
    // The control got a new width (twips): both lines full width, overtime ends.
    void Redimensionar(double anchoTwips);

    int Numero_Slots() const { return numeroSlots_; }
    int Slot_Actual() const { return actual_; }
    qint32 Inicial(int Numero) const { return iniciales_[size_t(Slot(Numero))]; }
    double Ancho_Twips() const { return anchoTwips_; }
    const Linea& Linea_Total() const { return total_; }
    const Linea& Linea_Parcial() const { return parcial_; }
    bool enMarcha(Reloj r) const { return relojes_[size_t(r)].enMarcha; }

    // One firing of ticker r; nothing when it is stopped.
    void tick(Reloj r);
    // One second for every ticker: each one running when the second began fires, total,
    // question, overtime in that order. A ticker (re)started during the second starts
    // its count afresh, as a restarted timer does, and waits for the next one.
    void tick();

Q_SIGNALS:
    // The current question slot reached zero.
    void Ring(int Numero);
    // The total slot reached zero.
    void RingTOTAL();
    // For the widget: the lines changed; a ticker (re)started or stopped.
    void redibujado();
    void relojArrancado(Estado_Cronometro::Reloj r, int intervaloMs);
    void relojParado(Estado_Cronometro::Reloj r);

private:
    struct EstadoReloj
    {
        bool enMarcha = false;
        quint64 arranques = 0; // tells a restart inside tick() from an untouched ticker
    };

    void arrancar(Reloj r);
    void parar(Reloj r);
    void redibujar();
    void tickTotal();
    void tickParcial();
    void tickExceso();

    std::array<qint32, kUltimoSlot + 1> restantes_{};
    std::array<qint32, kUltimoSlot + 1> iniciales_{};
    int numeroSlots_ = 0;
    int actual_ = 0;
    qint32 exceso_ = 0;
    std::array<EstadoReloj, 3> relojes_{};
    double anchoTwips_ = 0;
    Linea total_;
    Linea parcial_;
};
