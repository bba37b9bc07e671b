#include "editor/logica/Logica_Entrada.h"

#include "core/rutinas/Numeros.h"

#include <cmath>

namespace {
// The decimal flavour reads no more than this much of its text.
constexpr int kLecturaDecimal = 80;
} // namespace

Logica_Entrada::Logica_Entrada(Clase clase, const QLocale& local)
    : clase_(clase), local_(local)
{
    texto_ = mostrar(valor_);
}

double Logica_Entrada::leer(Clase clase, const QString& texto)
{
    if (clase == Clase::Entera) return numeros::Val(texto);
    // "1,5" and "1.5" both read as 1.5, whatever the system's separator.
    QString t = texto.trimmed().left(kLecturaDecimal);
    if (t.isEmpty()) return 0;
    if (const qsizetype coma = t.indexOf(u','); coma >= 0) t[coma] = u'.';
    return numeros::Val(t);
}

double Logica_Entrada::limitar(double v) const
{
    if (std::isnan(v)) v = min_;
    if (v < min_) v = min_;
    if (v > max_) v = max_;
    return v;
}

QString Logica_Entrada::mostrar(double v) const
{
    if (clase_ == Clase::Entera) return QString::number(v, 'g', 15);
    // "####0.00": no grouping, at least one digit before the separator, two after.
    QString t = QString::number(v, 'f', 2);
    if (t == u"-0.00") t = QStringLiteral("0.00");
    return t.replace(u'.', local_.decimalPoint());
}

void Logica_Entrada::poner(double sinRedondear)
{
    valor_ = clase_ == Clase::Entera ? numeros::redondearPar(sinRedondear) : sinRedondear;
}

double Logica_Entrada::Value()
{
    pausa_ = -1;
    poner(limitar(leer(clase_, texto_)));
    return valor_;
}

void Logica_Entrada::ponerValue(double v)
{
    poner(limitar(v));
    texto_ = mostrar(valor_);
    if (alMostrar) alMostrar(texto_);
}

void Logica_Entrada::ponerTime(int segundos)
{
    time_ = segundos < 0 ? 1 : std::min(segundos, kTimeMaximo);
    if (time_ == 0) pausa_ = -1;
}

void Logica_Entrada::entrar()
{
    escribiendo_ = true;
}

void Logica_Entrada::editar(const QString& texto)
{
    texto_ = texto;
    if (!escribiendo_) return;
    emitir(alCambiando);
    if (time_ == 0) return;
    // Whole numbers commit one pause after the first keystroke; decimals one pause
    // after the last.
    if (clase_ == Clase::Decimal || !pausaEnMarcha()) pausa_ = 0;
}

void Logica_Entrada::confirmar()
{
    pausa_ = -1;
    const double acotado = limitar(leer(clase_, texto_));
    poner(acotado);
    // A whole number shows what was typed, clamped, before it is rounded (3.7 holds 4).
    texto_ = mostrar(clase_ == Clase::Entera ? acotado : valor_);
    if (alMostrar) alMostrar(texto_);
    emitir(alCambio);
}

void Logica_Entrada::salir()
{
    escribiendo_ = false;
    confirmar();
}

void Logica_Entrada::avanzar(int ms)
{
    if (!pausaEnMarcha() || ms <= 0) return;
    pausa_ += ms;
    if (pausa_ >= time_ * 1000) confirmar();
}

void Logica_Entrada::paso(double delta)
{
    ponerValue(Value() + delta); // clamped: at Max "up" keeps the value, and still commits
    emitir(alCambio);
}

void Logica_Entrada::subir()
{
    paso(1);
}

void Logica_Entrada::bajar()
{
    paso(-1);
}
