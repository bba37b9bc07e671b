/*
 * Fills the run state's two order tables in place by random swaps of positions drawn with sorteo.
 * The question order is rebuilt from 1, 2, 3... on each call, while an answer order is shuffled
 * only if it still stands in that plain sequence, so the q = 0 reset is what allows a new shuffle.
 */
#include "player/logica/Ordenes_Run.h"

#include <QRandomGenerator>
#include <cmath>

Ordenes_Run::Ordenes_Run(Estado_Run& estado, Azar azar) : e_(estado), azar_(std::move(azar))
{
    if (!azar_) azar_ = [] { return QRandomGenerator::global()->generateDouble(); };
}

// A draw below 1 keeps the result in 1..n: with n = 4, 0.0 gives 1 and 0.99 gives floor(3.96) + 1
// = 4.
int Ordenes_Run::sorteo(int n) { return int(std::floor(azar_() * n)) + 1; }

void Ordenes_Run::Preparar_Orden_Preguntas()
{
    for (int i = 1; i <= Estado_Run::kPreguntas; ++i) e_.Orden_Preguntas[size_t(i)] = quint8(i);
    if (!orden_azar::Preguntas(e_.Cabecera.Azar)) return;
    const int n = qMin(int(e_.Cabecera.Num_Preguntas), Estado_Run::kPreguntas);
    for (int vuelta = 0; vuelta < 11; ++vuelta) {
        for (int k = 0; k < n; ++k) {
            const int a = sorteo(n), b = sorteo(n);
            // A pair touching either end is dropped, not drawn again; with three questions or
            // fewer nothing can move.
            if (a == 1 || b == 1 || a == n || b == n) continue;
            if (a != b) std::swap(e_.Orden_Preguntas[size_t(a)], e_.Orden_Preguntas[size_t(b)]);
        }
    }
}

void Ordenes_Run::Preparar_Orden_Respuestas(int q, int n)
{
    if (q == 0) {
        for (auto& fila : e_.Orden_Respuestas)
            for (int j = 0; j <= Estado_Run::kRespuestas; ++j) fila[size_t(j)] = quint8(j);
        return;
    }
    if (!orden_azar::Respuestas(e_.Cabecera.Azar) || q < 1 || q > Estado_Run::kPreguntas) return;
    auto& orden = e_.Orden_Respuestas[size_t(q)];
    for (int j = 1; j <= Estado_Run::kRespuestas; ++j)
        if (orden[size_t(j)] != j) return; // shuffled once per run
    // Keeps both drawn positions inside the table; 0 leaves the order untouched.
    n = qBound(0, n, Estado_Run::kRespuestas);
    for (int vuelta = 0; vuelta < 10; ++vuelta) {
        for (int k = 0; k < n; ++k) {
            const int a = sorteo(n), b = sorteo(n);
            if (a != b) std::swap(orden[size_t(a)], orden[size_t(b)]);
        }
    }
}
