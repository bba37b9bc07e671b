#include "core/formatos/Imagenes_Tema.h"

#include "core/formatos/Tema_Predeterminado.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

QSize Tamano_Visible_Tema(QSize tamano, Imagen_Tema i)
{
    if (!tamano.isValid() || tamano.isEmpty()) return QSize(0, 0);
    if (i == Imagen_Tema::Fondo || i == Imagen_Tema::Evalfondo) return tamano.boundedTo(kMaxImagenTema);
    const QSize maximo = i == Imagen_Tema::Granfondo ? kMaxGranfondo : kMaxImagenTema;
    if (tamano.width() <= maximo.width() && tamano.height() <= maximo.height()) return tamano;
    return tamano.scaled(maximo, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

namespace {

// Decodes only what shows: a handler that can shrink or clip while reading (JPEG, PNG)
// never holds the whole picture, and the result is never larger than the screen.
QImage decodificar(QImageReader& r, Imagen_Tema i)
{
    const QSize tamano = r.size();
    if (!tamano.isValid() || tamano.isEmpty()) return {};
    const QSize visible = Tamano_Visible_Tema(tamano, i);
    if (visible != tamano) {
        if (i == Imagen_Tema::Fondo || i == Imagen_Tema::Evalfondo) r.setClipRect(QRect(QPoint(0, 0), visible));
        else r.setScaledSize(visible);
    }
    return r.read();
}

} // namespace

QImage Leer_Imagen_Tema(const QString& ruta, Imagen_Tema i)
{
    if (ruta.isEmpty() || !QFileInfo(ruta).isFile()) return {};
    QImageReader r;
    r.setDecideFormatFromContent(true); // the name a part is extracted under says nothing
    r.setFileName(ruta);
    QImage imagen = decodificar(r, i);
    if (!imagen.isNull()) return imagen;
    QByteArray bytes = Tema_Predeterminado::Bytes(i);
    QBuffer b(&bytes);
    b.open(QIODevice::ReadOnly);
    QImageReader predeterminada(&b, Tema_Predeterminado::Formato(i));
    return decodificar(predeterminada, i);
}
