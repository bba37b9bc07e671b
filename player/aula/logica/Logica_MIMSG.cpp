/*
 * Runs one notice at a time through a cycle of timers: slide up, hold, slide down. Mensaje()
 * starts the cycle only when ocupado_ is false; otherwise the notice just waits in cola_, and
 * alOculta() takes the next one at the end of the slide down. Each timer handler stops its own
 * timer before starting the following stage.
 */
#include "player/aula/logica/Logica_MIMSG.h"

#include "core/ajustes/ClavesAjustes.h"
#include "core/rutinas/Numeros.h"

#include <cmath>

namespace {

constexpr int kVolumenes[10] = {-10000, -9000, -8000, -7000, -6000, -5000, -3750, -2500, -1250, 0};

// Icon and blinking of the codes -9..-1; the codes 50..69 choose icons 0..19; any
// other shows icon 17 still.
constexpr int kIconosNegativos[10] = {0, 0, 1, 3, 4, 7, 12, 14, 15, 17};
constexpr int kIconoOtro = 17;
constexpr int kLargoCodigo = 4;

bool esDigito(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

int Logica_MIMSG::Volumen_De(int digito) { return kVolumenes[qBound(0, digito, 9)]; }

Logica_MIMSG::Logica_MIMSG(Servicios servicios) : s_(std::move(servicios))
{
    if (!s_.leerAjuste) s_.leerAjuste = [](const ClaveAjuste& c) { return c.leer(); };
    if (!s_.guardarAjuste) s_.guardarAjuste = [](const ClaveAjuste& c, const QString& v) { (void)c.guardar(v); };
}

void Logica_MIMSG::Mensaje(const QString& texto)
{
    // The length is measured before trimming, so a queued notice can be shorter than its code; the
    // qMax in tomarSiguiente() covers that case.
    if (texto.size() < 5) return;
    if (cola_.size() >= kMaximoCola) return;
    cola_.append(texto.trimmed());
    if (ocupado_) return;
    ocupado_ = true;
    timers_.parar(Oculta_);
    mostrarSiguiente();
}

// Takes the next notice, sounds it and starts sliding up.
void Logica_MIMSG::mostrarSiguiente()
{
    tomarSiguiente();
    // tomarSiguiente() must have run first: it resets sonidoPropio_ and saves a "#n" code to SND_N
    // before the setting is read here.
    if (s_.Sonido)
        s_.Sonido(sonidoPropio_ != -1 ? sonidoPropio_ : int(numeros::Val(s_.leerAjuste(ajustes::SND_N))));
    timers_.arrancar(Presenta_, kTiempoPaso);
}

void Logica_MIMSG::tomarSiguiente()
{
    // Needs a non-empty queue: Mensaje() has just appended, and alOculta() checks first.
    const QString aviso = cola_.takeFirst();
    QString codigo = aviso.right(kLargoCodigo);
    codigo.remove(u'[').remove(u']');

    sonidoPropio_ = -1;
    if (codigo.size() == 2 && esDigito(codigo[1])) {
        const int d = codigo[1].digitValue();
        if (codigo[0] == u'#') s_.guardarAjuste(ajustes::SND_N, QString::number(d));
        else if (codigo[0] == u'%') s_.guardarAjuste(ajustes::SND_V, QString::number(Volumen_De(d)));
        else if (codigo[0] == u'D') sonidoPropio_ = d;
    }

    const double v = std::floor(numeros::Val(codigo));
    // Converting a non-finite or huge double to int is undefined, so such codes count as 0.
    const int k = std::isfinite(v) && std::fabs(v) < 1e6 ? int(v) : 0;
    parpadea_ = k >= -9 && k <= -1;
    if (k >= 50 && k <= 69) icono_ = k - 50;
    else if (parpadea_) icono_ = kIconosNegativos[-k];
    else icono_ = kIconoOtro;
    iconoVisible_ = true;
    if (parpadea_) timers_.arrancar(Timer2_, kParpadeo);

    // "[15]" holds 15 s with icon 17; "[-3]" blinks icon 3 for 10 s; "[63]" shows icon 13 for 4 s.
    segundos_ = k >= 1 && k <= 30 ? k : parpadea_ ? 10 : 4;
    texto_ = aviso.left(qMax<qsizetype>(0, aviso.size() - kLargoCodigo)).left(kMaximoTexto);
}

void Logica_MIMSG::avanzar(qint64 ms) { timers_.avanzar(ms); }

void Logica_MIMSG::alPresenta()
{
    // From 768 the 17th step reaches 683, past the target, hence the snap to 684 below.
    posicion_ -= kPaso;
    if (s_.Mueve) s_.Mueve(posicion_);
    if (posicion_ > kPosicionArriba) return;
    timers_.parar(Presenta_);
    posicion_ = kPosicionArriba;
    if (s_.Mueve) s_.Mueve(posicion_);
    timers_.arrancar(Timer1_, qint64(segundos_) * 1000);
}

void Logica_MIMSG::alTimer1()
{
    timers_.parar(Timer1_);
    timers_.arrancar(Oculta_, kTiempoPaso);
}

void Logica_MIMSG::alOculta()
{
    posicion_ += kPaso;
    if (s_.Mueve) s_.Mueve(posicion_);
    if (posicion_ <= kPosicionInicial) return;
    timers_.parar(Oculta_);
    timers_.parar(Timer2_);
    posicion_ = kPosicionInicial + 1;
    // ocupado_ stays true between chained notices, so a Mensaje() arriving meanwhile cannot start
    // a second cycle.
    if (cola_.isEmpty()) ocupado_ = false;
    else mostrarSiguiente();
}
