/*
 * Keeps two button rectangles in step with the places stored in the open document's header. The
 * constructor loads the places and a byte copy of the header, a drag writes rectangle and header
 * together, and closing writes both elements, then compares with the copy to settle the saved
 * mark.
 */
#include "editor/logica/Diseno_Confirmar.h"

#include "editor/logica/Documento_Test.h"
#include "core/formatos/Elementos_Diseno.h"

using namespace diseno_intro;
using namespace elemento_cabecera;

namespace {
constexpr quint8 kOpcionConfirmar = 1;
} // namespace

Diseno_Confirmar::Diseno_Confirmar(Documento_Test& documento, const QSize& fondo, const QSize& salir,
                                   const QSize& regresar)
    : d_(documento), fondo_(fondo), cabeceraInicial_(documento.Cabecera.A_Bytes())
{
    const Cabecera_Test& c = d_.Cabecera;
    // Only the places come from the header; the sizes are the pictures' own, and closing writes
    // them over the stored ones.
    botones_[0] = QRect(QPoint(c.Diseno_X[kBotonSalir], c.Diseno_Y[kBotonSalir]), salir);
    botones_[1] = QRect(QPoint(c.Diseno_X[kBotonRegresar], c.Diseno_Y[kBotonRegresar]), regresar);
}

// Numbers outside the pair are pulled in (0 selects 1, 5 selects 2), since marcador() indexes the
// array with this value.
void Diseno_Confirmar::Seleccionar(int n) { seleccionado_ = qBound(1, n, 2); }

QRect Diseno_Confirmar::marcador() const
{
    return boton(seleccionado_).adjusted(-kMargenMarcador, -kMargenMarcador, kMargenMarcador, kMargenMarcador);
}

QPoint Diseno_Confirmar::Mover(int n, const QPoint& deseado)
{
    QRect& r = botones_[size_t(n - 1)];
    r.moveTopLeft(Limitar_Arrastre(deseado, r.size(), fondo_));
    const int e = n == 1 ? kBotonSalir : kBotonRegresar;
    d_.Cabecera.Diseno_X[size_t(e)] = qint16(r.x());
    d_.Cabecera.Diseno_Y[size_t(e)] = qint16(r.y());
    return r.topLeft();
}

void Diseno_Confirmar::Cerrar()
{
    Cabecera_Test& c = d_.Cabecera;
    for (int n = 1; n <= 2; ++n) {
        const int e = n == 1 ? kBotonSalir : kBotonRegresar;
        Poner_Elemento_Cabecera(c, e, boton(n));
        c.Diseno_Opcion[size_t(e)] = kOpcionConfirmar;
    }
    // Dragging stored the places already: any change since opening is the author's.
    if (c.A_Bytes() != cabeceraInicial_) d_.Guardado = false;
}
