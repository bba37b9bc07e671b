#include "core/formatos/Lectura_Imagen.h"

#include <QImageReader>

bool Medidas_Aceptables(QSize s)
{
    return s.isValid() && s.width() <= lectura_imagen::kLadoMaximo &&
           s.height() <= lectura_imagen::kLadoMaximo &&
           qint64(s.width()) * s.height() <= lectura_imagen::kAreaMaxima;
}

Imagen_Leida Leer_Imagen(const QString& ruta)
{
    Imagen_Leida r;
    QImageReader lector(ruta);
    lector.setDecideFormatFromContent(true);
    r.medidas = lector.size();
    // A reader that cannot tell the size before decoding still has Qt's own
    // allocation limit behind it; one that can is held to ours first.
    if (r.medidas.isValid() && !Medidas_Aceptables(r.medidas)) {
        r.excesiva = true;
        return r;
    }
    r.imagen = lector.read();
    if (!r.imagen.isNull()) r.medidas = r.imagen.size();
    return r;
}
