/*
 * Hands out a text in growing prefixes, paced by two timers that exist here only as a running flag
 * and an interval. Starts and stops are announced by signal, and the firings come back through
 * tick(), which goes from the delay to the typing and then to the end. Texto rewinds the position
 * without touching the timers, and Inicia starts the delay without rewinding, so typing the same
 * text again takes both calls.
 */
#include "player/logica/Estado_Tiper.h"

Estado_Tiper::Estado_Tiper(QObject* parent) : QObject(parent)
{
    relojes_[size_t(Reloj::Demora)].intervaloMs = kDemoraMs;
    relojes_[size_t(Reloj::Escritura)].intervaloMs = kVelocidadMs;
}

void Estado_Tiper::Demora(int MSeg) { ponerIntervalo(Reloj::Demora, MSeg); }

void Estado_Tiper::Velocidad(int MSeg) { ponerIntervalo(Reloj::Escritura, MSeg); }

void Estado_Tiper::ponerIntervalo(Reloj r, int MSeg)
{
    if (MSeg < 0) return;
    EstadoReloj& e = relojes_[size_t(r)];
    e.intervaloMs = MSeg;
    // A running timer given a new interval starts counting it afresh.
    if (e.enMarcha) arrancar(r);
}

void Estado_Tiper::Inicia()
{
    terminado_ = false;
    arrancar(Reloj::Demora);
}

void Estado_Tiper::Texto(const QString& TXT)
{
    // Only spaces are trimmed: the text's other characters are handed out as they are.
    qsizetype inicio = 0, fin = TXT.size();
    while (inicio < fin && TXT[inicio] == u' ') ++inicio;
    while (fin > inicio && TXT[fin - 1] == u' ') --fin;
    texto_ = TXT.mid(inicio, fin - inicio);
    longitud_ = int(texto_.size());
    posicion_ = 0;
    terminado_ = false;
}

Estado_Tiper::Fase Estado_Tiper::fase() const
{
    // Typing is asked first: tick() starts it before stopping the delay, so for a moment both run.
    if (enMarcha(Reloj::Escritura)) return Fase::Escribiendo;
    if (enMarcha(Reloj::Demora)) return Fase::Esperando;
    return terminado_ ? Fase::Terminado : Fase::Inactivo;
}

void Estado_Tiper::tick(Reloj r)
{
    if (!enMarcha(r)) return;
    if (r == Reloj::Demora) {
        // The delay fires once per Inicia: it hands over to the typing timer.
        arrancar(Reloj::Escritura);
        parar(Reloj::Demora);
        return;
    }
    ++posicion_;
    // A text of 3 characters gives prefixes on ticks 1 to 3 and ends on tick 4; an empty one ends
    // on tick 1.
    if (posicion_ > longitud_) {
        posicion_ = longitud_ + 1;
        // Stopped before Fin, so a slot that calls Inicia is not undone afterwards.
        parar(Reloj::Escritura);
        terminado_ = true;
        Q_EMIT Fin();
        return;
    }
    Q_EMIT Tipe(texto_.left(posicion_));
}

void Estado_Tiper::tick() { tick(enMarcha(Reloj::Demora) ? Reloj::Demora : Reloj::Escritura); }

void Estado_Tiper::arrancar(Reloj r)
{
    EstadoReloj& e = relojes_[size_t(r)];
    e.enMarcha = true;
    Q_EMIT relojArrancado(r, e.intervaloMs);
}

void Estado_Tiper::parar(Reloj r)
{
    EstadoReloj& e = relojes_[size_t(r)];
    if (!e.enMarcha) return;
    e.enMarcha = false;
    Q_EMIT relojParado(r);
}
