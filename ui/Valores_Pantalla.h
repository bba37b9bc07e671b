#pragma once
// Values of the records as a window draws them: colours stored as 0x00BBGGRR and the
// geometry of a layout element of a header's or a question's layout table.

#include "core/formatos/Elementos_Diseno.h"

#include <QColor>
#include <QRect>

// The files store colours as 0x00BBGGRR.
QColor Color_VB(qint32 valor);
qint32 A_Color_VB(const QColor& color);

// The geometry of layout element `e` of a table, its size cut to the design surface
// (superficie::), so no crafted size makes a window scale a picture or lay out a
// text beyond what the screen can show.
template <class R> QRect Rect_Elemento(const R& r, int e)
{
    return QRect(r.Diseno_X[size_t(e)], r.Diseno_Y[size_t(e)], superficie::Ancho_Dibujado(r.Diseno_Ancho[size_t(e)]),
                 superficie::Alto_Dibujado(r.Diseno_Alto[size_t(e)]));
}
