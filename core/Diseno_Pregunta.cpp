/*
 * Fills in the position, size and option arrays of a question record, for its answer panel and its
 * buttons. Both functions change the record in place, and the panel's own rectangle and
 * Num_Respuestas must be set before the answers are laid out.
 */
#include "Diseno_Pregunta.h"

using namespace elemento;

namespace {
void poner(Registro_Pregunta& r, int e, int x, int y, int w, int h, int opcion)
{
    r.Diseno_X[e] = qint16(x);
    r.Diseno_Y[e] = qint16(y);
    r.Diseno_Ancho[e] = qint16(w);
    r.Diseno_Alto[e] = qint16(h);
    r.Diseno_Opcion[e] = quint8(opcion);
}
} // namespace

void Disponer_Panel_Respuestas(Registro_Pregunta& r, QSize marca)
{
    // Every mark gets the size, even those beyond Num_Respuestas and when there are no answers at
    // all.
    for (int i = 0; i < Registro_Pregunta::kMaxRespuestas; ++i) {
        r.Diseno_Ancho[kPrimeraMarca + i] = qint16(marca.width());
        r.Diseno_Alto[kPrimeraMarca + i] = qint16(marca.height());
    }
    const int X = r.Diseno_X[kPanelRespuestas], Y = r.Diseno_Y[kPanelRespuestas];
    const int W = r.Diseno_Ancho[kPanelRespuestas], H = r.Diseno_Alto[kPanelRespuestas];
    r.Diseno_Opcion[kPanelRespuestas] = 1;
    const int n = qBound(0, int(r.Num_Respuestas), Registro_Pregunta::kMaxRespuestas);
    if (n == 0) return; // nothing to place (and no row height to divide by)
    // Whole pixels only: a panel 100 high with 3 answers gives rows of 33 starting at 0, 33 and
    // 66, and the last pixel stays unused.
    const int fila = H / n;
    const int izquierdaTexto = r.Diseno_Ancho[kPrimeraMarca] + 1;
    // A panel 60 wide with a mark of 20 would leave 40, which is raised to 50.
    const int anchoTexto = qMax(W - marca.width(), kAnchoMinimoTexto);
    for (int i = 1; i <= n; ++i) {
        const int arriba = fila * (i - 1);
        poner(r, kPrimeraMarca + i - 1, X, Y + arriba, marca.width(), marca.height(), 1);
        poner(r, kPrimerTexto + i - 1, X + izquierdaTexto, Y + arriba, anchoTexto, fila, 1);
    }
}

void Ajustar_Botones(Registro_Pregunta& r, const std::array<QSize, 5>& tamanos)
{
    for (int i = 0; i < 5; ++i) {
        // Button i has the same size on both screens, so size 0 goes to elements 0 and 41.
        for (int base : {kBotones, kBotonesExplicacion}) {
            r.Diseno_Ancho[base + i] = qint16(tamanos[size_t(i)].width());
            r.Diseno_Alto[base + i] = qint16(tamanos[size_t(i)].height());
        }
    }
}
