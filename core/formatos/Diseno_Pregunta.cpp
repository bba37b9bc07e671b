/*
 * Fills the record's parallel Diseno arrays, indexed by element. The answer panel's own rectangle
 * and Num_Respuestas must be set before the panel is laid out, since every row derives from them.
 */
#include "core/formatos/Diseno_Pregunta.h"

using namespace elemento;

namespace {
void poner(Registro_Pregunta& r, int e, int x, int y, int w, int h, quint8 opcion)
{
    r.Diseno_X[e] = qint16(x);
    r.Diseno_Y[e] = qint16(y);
    r.Diseno_Ancho[e] = qint16(w);
    r.Diseno_Alto[e] = qint16(h);
    r.Diseno_Opcion[e] = opcion;
}
} // namespace

void Disponer_Panel_Respuestas(Registro_Pregunta& r, QSize marca)
{
    // All ten marks are sized, even those without an answer and when there are none; the text
    // offset below reads the first one's width back.
    for (int i = 1; i <= Registro_Pregunta::kMaxRespuestas; ++i) {
        r.Diseno_Ancho[Marca(i)] = qint16(marca.width());
        r.Diseno_Alto[Marca(i)] = qint16(marca.height());
    }
    const int X = r.Diseno_X[kPanelRespuestas], Y = r.Diseno_Y[kPanelRespuestas];
    const int W = r.Diseno_Ancho[kPanelRespuestas], H = r.Diseno_Alto[kPanelRespuestas];
    r.Diseno_Opcion[kPanelRespuestas] = kDispuesto;
    // The clamp keeps the indices inside the ten mark and ten text slots.
    const int n = qBound(0, int(r.Num_Respuestas), Registro_Pregunta::kMaxRespuestas);
    if (n == 0) return; // nothing to place (and no row height to divide by)
    // Whole pixels only: H = 200 with 3 answers gives rows of 66 and leaves 2 pixels at the
    // bottom.
    const int fila = H / n;
    const int izquierdaTexto = r.Diseno_Ancho[kPrimeraMarca] + 1;
    const int anchoTexto = qMax(W - marca.width(), kAnchoMinimoTexto);
    for (int i = 1; i <= n; ++i) {
        const int arriba = fila * (i - 1);
        poner(r, Marca(i), X, Y + arriba, marca.width(), marca.height(), kDispuesto);
        poner(r, Texto_Respuesta(i), X + izquierdaTexto, Y + arriba, anchoTexto, fila, kDispuesto);
    }
}

void Ajustar_Botones(Registro_Pregunta& r, const std::array<QSize, boton::kTotal>& tamanos)
{
    for (int b = 0; b < boton::kTotal; ++b) {
        // Only sizes change; positions and option bytes stay.
        for (int e : {Boton(b), Boton_Explicacion(b)}) {
            r.Diseno_Ancho[e] = qint16(tamanos[size_t(b)].width());
            r.Diseno_Alto[e] = qint16(tamanos[size_t(b)].height());
        }
    }
}
