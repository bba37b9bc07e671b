#pragma once
// Values of the records as a window draws them: colours stored as 0x00BBGGRR and the
// geometry of a layout element of a header's or a question's layout table.

#include <QColor>
#include <QRect>

// The files store colours as 0x00BBGGRR.
QColor Color_VB(qint32 valor);
qint32 A_Color_VB(const QColor& color);

// The geometry of layout element `e` of a table.
template <class R> QRect Rect_Elemento(const R& r, int e)
{
    return QRect(r.Diseno_X[size_t(e)], r.Diseno_Y[size_t(e)], r.Diseno_Ancho[size_t(e)], r.Diseno_Alto[size_t(e)]);
}
