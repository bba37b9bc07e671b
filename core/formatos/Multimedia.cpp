#include "core/formatos/Multimedia.h"

using namespace clase_multimedia;

int Clase_Multimedia(const QString& nombre, Variante_Multimedia variante)
{
    const QString n = nombre.trimmed().toLower();
    if (n.isEmpty()) return kNinguna;
    // The designer's file dialog offers these pictures too; by their last three letters
    // alone ".jpeg" would play as a video and ".png" would show nothing. The importer
    // turns them into the house format, so stored kinds never carry these endings.
    if (variante == Variante_Multimedia::Editor) {
        const QString ext = n.section(u'.', -1);
        if (n.contains(u'.') && (ext == u"png" || ext == u"jpeg" || ext == u"jpe" || ext == u"tiff" || ext == u"dib"))
            return kImportar;
    }
    const QString f = n.right(3);
    if (f == u"jpg" || f == u"tif" || f == u"bmp" || f == u"wmf")
        return variante == Variante_Multimedia::Editor ? kImportar : kNinguna;
    return Clase_Por_Final(n);
}

int Clase_Por_Final(const QString& nombre)
{
    const QString f = nombre.right(3).toLower();
    if (f == u"avi" || f == u"asf" || f == u"mpg" || f == u"peg" || f == u"wmv") return kVideo;
    // "wav" plays as sound everywhere.
    if (f == u"mp3" || f == u"mid" || f == u"wav") return kSonido;
    if (f == u"swf") return kFlash;
    if (f == u"jk2" || f == u"gif") return kImagen;
    if (f == kTipoLogotipo) return kLogotipo;
    return kNinguna;
}

bool Es_Logotipo(const QString& tipo) { return tipo.trimmed().compare(kTipoLogotipo, Qt::CaseInsensitive) == 0; }

QString Tipo_Multimedia(const QString& nombre) { return nombre.trimmed().right(3); }
