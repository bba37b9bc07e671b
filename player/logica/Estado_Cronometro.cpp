#include "player/logica/Estado_Cronometro.h"

#include "core/rutinas/Numeros.h"

#include <QPointer>

#include <cmath>
#include <limits>
#include <optional>

namespace {

// Where a line ends (twips) for a slot; nothing when it cannot be worked out (a slot
// never loaded, or loaded with 0 seconds), and then the line keeps what it had.
std::optional<float> finLinea(double ancho, qint32 inicial, qint32 restante)
{
    if (inicial == 0) return std::nullopt;
    const double fin = ancho / inicial * restante;
    if (!std::isfinite(fin) || std::abs(fin) > double(std::numeric_limits<float>::max())) return std::nullopt;
    return float(fin);
}

// How full a line is, 0..255; nothing on a control of no width.
std::optional<int> tono(float fin, double ancho)
{
    if (ancho == 0) return std::nullopt;
    const std::optional<qint32> t = numeros::aLong(double(fin) * 255 / ancho);
    if (!t) return std::nullopt;
    return qBound(0, int(*t), 255);
}

// A countdown never goes below 0 and never wraps around, whatever it was loaded with.
qint32 menosUno(qint32 v) { return v <= 0 ? 0 : v - 1; }

} // namespace

Estado_Cronometro::Estado_Cronometro(QObject* parent) : QObject(parent) {}

int Estado_Cronometro::Slot(int Numero) { return qBound(0, Numero, kUltimoSlot); }

void Estado_Cronometro::Timer_Max(int Numero)
{
    numeroSlots_ = qBound(1, Numero, kUltimoSlot);
    exceso_ = 0;
}

void Estado_Cronometro::PuT_Timer(int Numero, qint32 Segundos)
{
    const size_t s = size_t(Slot(Numero));
    restantes_[s] = Segundos;
    iniciales_[s] = Segundos;
}

qint32 Estado_Cronometro::Get_Timer(int Numero) const { return restantes_[size_t(Slot(Numero))]; }

void Estado_Cronometro::Timer_Start(int Numero)
{
    const int s = Slot(Numero);
    if (s != 0) {
        actual_ = s;
        arrancar(Reloj::Parcial);
        redibujar();
        return;
    }
    if (exceso_ > 0) arrancar(Reloj::Exceso);
    // Once the total slot has run out, resuming goes on with the overtime count. Restarting
    // the total ticker on the empty slot would ring again and set the count back to 1, so
    // every pause (a new question, a notice) would throw away the overtime already spent.
    if (exceso_ > 0 && restantes_[0] <= 0) return;
    arrancar(Reloj::Total);
}

void Estado_Cronometro::Timer_STOP(int Numero)
{
    const int s = Slot(Numero);
    if (s != 0) {
        actual_ = s;
        parar(Reloj::Parcial);
        return;
    }
    parar(Reloj::Exceso);
    parar(Reloj::Total);
}

void Estado_Cronometro::Visible_Total(bool Visible)
{
    total_.visible = Visible;
    Q_EMIT redibujado();
}

void Estado_Cronometro::Visible_Parcial(bool Visible)
{
    parcial_.visible = Visible;
    Q_EMIT redibujado();
}

void Estado_Cronometro::Refresca() { redibujar(); }

void Estado_Cronometro::Redimensionar(double anchoTwips)
{
    anchoTwips_ = std::isfinite(anchoTwips) ? anchoTwips : 0;
    total_.fin = float(anchoTwips_);
    parcial_.fin = float(anchoTwips_);
    exceso_ = 0;
    Q_EMIT redibujado();
}

void Estado_Cronometro::redibujar()
{
    const double ancho = numeros::redondearPar(anchoTwips_);
    // Upper line: green when full, turning magenta as it empties.
    if (const std::optional<float> fin = finLinea(ancho, iniciales_[0], restantes_[0])) {
        total_.fin = *fin;
        if (const std::optional<int> g = tono(total_.fin, ancho)) total_.color = qRgb(255 - *g, *g, 255 - *g);
    }
    // Lower line: cyan when full, turning red as it empties.
    const size_t q = size_t(actual_);
    if (const std::optional<float> fin = finLinea(ancho, iniciales_[q], restantes_[q])) {
        parcial_.fin = *fin;
        if (const std::optional<int> b = tono(parcial_.fin, ancho)) parcial_.color = qRgb(255 - *b, *b, *b);
    }
    Q_EMIT redibujado();
}

void Estado_Cronometro::arrancar(Reloj r)
{
    EstadoReloj& e = relojes_[size_t(r)];
    e.enMarcha = true;
    ++e.arranques;
    Q_EMIT relojArrancado(r, kIntervaloMs);
}

void Estado_Cronometro::parar(Reloj r)
{
    EstadoReloj& e = relojes_[size_t(r)];
    if (!e.enMarcha) return;
    e.enMarcha = false;
    Q_EMIT relojParado(r);
}

void Estado_Cronometro::tick(Reloj r)
{
    if (!enMarcha(r)) return;
    switch (r) {
    case Reloj::Total: tickTotal(); break;
    case Reloj::Parcial: tickParcial(); break;
    case Reloj::Exceso: tickExceso(); break;
    }
}

void Estado_Cronometro::tick()
{
    // A host may delete the bar from its Ring handler; stop touching it then.
    const QPointer<Estado_Cronometro> vivo(this);
    std::array<quint64, 3> arranques{};
    std::array<bool, 3> corrian{};
    for (size_t i = 0; i < relojes_.size(); ++i) {
        arranques[i] = relojes_[i].arranques;
        corrian[i] = relojes_[i].enMarcha;
    }
    for (Reloj r : {Reloj::Total, Reloj::Parcial, Reloj::Exceso}) {
        if (!vivo) return;
        const size_t i = size_t(r);
        if (corrian[i] && relojes_[i].arranques == arranques[i]) tick(r);
    }
}

void Estado_Cronometro::tickTotal()
{
    const QPointer<Estado_Cronometro> vivo(this);
    restantes_[0] = menosUno(restantes_[0]);
    if (restantes_[0] <= 0) {
        restantes_[0] = 0;
        parar(Reloj::Total);
        exceso_ = 1;
        arrancar(Reloj::Exceso);
        redibujar();
        Q_EMIT RingTOTAL();
        if (!vivo) return;
    }
    redibujar();
}

void Estado_Cronometro::tickParcial()
{
    const QPointer<Estado_Cronometro> vivo(this);
    const size_t q = size_t(actual_);
    restantes_[q] = menosUno(restantes_[q]);
    if (restantes_[q] <= 0) {
        restantes_[q] = 0;
        parar(Reloj::Parcial);
        redibujar();
        Q_EMIT Ring(actual_);
        if (!vivo) return;
    }
    redibujar();
}

void Estado_Cronometro::tickExceso()
{
    if (exceso_ < std::numeric_limits<qint32>::max()) ++exceso_;
}
