/*
 * Turns the scale setting and the screen's size into one drawing factor: the text is read as
 * automatic or as a number, limited to what fits, then rounded.
 */
#include "player/logica/Escala_Pantalla.h"

#include "core/rutinas/Numeros.h"

#include <cmath>

namespace escala {

namespace {

bool automatica(const QString& a) { return a.isEmpty() || a.compare(u"auto", Qt::CaseInsensitive) == 0; }

// The setting's number, commas taken as the decimal point; 0 when it is none.
double fija(const QString& a)
{
    QString t = a;
    t.replace(u',', u'.');
    const double v = numeros::Val(t);
    return std::isfinite(v) && v > 0 ? v : 0;
}

} // namespace

bool Necesita_Pantalla(const QString& ajuste)
{
    const QString a = ajuste.trimmed();
    return automatica(a) || fija(a) > 0;
}

double Factor_Escala(const QSize& pantalla, const QString& ajuste)
{
    const QString a = ajuste.trimmed();
    if (!Necesita_Pantalla(a)) return 1.0;
    const QSize p = pantalla.isEmpty() ? QSize(kAncho, kAlto) : pantalla;
    const double cabe = std::min(double(p.width()) / kAncho, double(p.height()) / kAlto);
    const double pedido = automatica(a) ? cabe : std::min(fija(a), cabe);
    // Rounds down so the result still fits; 1e-9 keeps a quotient just under a whole step from
    // losing it. A height of 700 allows 1.1667, or 233.3 steps, giving 1.165.
    const double f = std::clamp(std::floor(pedido * kPasos + 1e-9) / kPasos, kMinimo, kMaximo);
    return f;
}

} // namespace escala
