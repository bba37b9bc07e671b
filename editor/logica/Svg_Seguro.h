#pragma once
// The drawing a WMF becomes (through `wmf2svg`) is outside input: its texts pass into
// the SVG unescaped, so a crafted WMF can add any element. Before anything renders
// it, the SVG is rewritten so that it can draw only what it holds itself and only
// within a bound of work:
// - an element that links outside the document (an `href` that is neither "#..."
//   nor a "data:" address: `image`, `use`, `feImage`, ...) is dropped with all it
//   holds; an attribute whose `url(...)` points outside is dropped;
// - entity declarations are refused (no entity is expanded), the document type and
//   processing instructions (style sheets) are left out;
// - more than `maxElementos` elements is refused.

#include <QByteArray>

struct Svg_Limpio
{
    enum Estado { Bien, Ilegible, Demasiados_Elementos } estado = Bien;
    QByteArray svg;        // the rewritten drawing when Bien
    int elementos = 0;     // elements read
    int quitados = 0;      // elements dropped for linking outside
    bool ok() const { return estado == Bien; }
};

Svg_Limpio Limpiar_Svg(const QByteArray& svg, int maxElementos);
