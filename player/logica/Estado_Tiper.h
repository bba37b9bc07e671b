#pragma once
// What the typewriter knows, without any widget: a text handed out one more character
// at a time. Inicia starts the delay; when the delay fires, typing starts and every
// typing tick raises Tipe with the first `posicion` characters, until one tick past the
// last character raises Fin. Time comes in through tick(): the Tiper widget's timers
// call it, a test calls it directly; the events are emitted inside the tick.

#include <QObject>
#include <QString>

#include <array>

class Estado_Tiper : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDemoraMs = 500;
    static constexpr int kVelocidadMs = 50;

    enum class Reloj { Demora, Escritura };
    Q_ENUM(Reloj)
    enum class Fase { Inactivo, Esperando, Escribiendo, Terminado };
    Q_ENUM(Fase)

    explicit Estado_Tiper(QObject* parent = nullptr);

    // Delay before typing starts, in ms. A negative value is refused (the delay stays).
    void Demora(int MSeg);
    // Pause between two characters, in ms. A negative value is refused.
    void Velocidad(int MSeg);
    // (Re)starts the delay.
    void Inicia();
    // The text to type, trimmed of leading and trailing spaces; typing starts over.
    void Texto(const QString& TXT);

    const QString& texto() const { return texto_; }
    int longitud() const { return longitud_; }
    int posicion() const { return posicion_; }
    bool enMarcha(Reloj r) const { return relojes_[size_t(r)].enMarcha; }
    int intervalo(Reloj r) const { return relojes_[size_t(r)].intervaloMs; }
    Fase fase() const;

    // One firing of timer r; nothing when it is stopped.
    void tick(Reloj r);
    // One firing of whichever timer is due: the delay while it waits, else the typing.
    void tick();

Q_SIGNALS:
    // The text typed so far.
    void Tipe(const QString& texto);
    // One tick after the last character.
    void Fin();
    // For the widget: a timer (re)started or stopped.
    void relojArrancado(Estado_Tiper::Reloj r, int intervaloMs);
    void relojParado(Estado_Tiper::Reloj r);

private:
    struct EstadoReloj
    {
        bool enMarcha = false;
        int intervaloMs = 0;
    };

    void arrancar(Reloj r);
    void parar(Reloj r);
    void ponerIntervalo(Reloj r, int MSeg);

    QString texto_;
    int longitud_ = 0;
    int posicion_ = 0;
    bool terminado_ = false;
    std::array<EstadoReloj, 2> relojes_{};
};
