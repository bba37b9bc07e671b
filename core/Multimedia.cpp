/*
 * Classes a media name by its last three characters, ignoring case and outer spaces, and hands out
 * those characters as its kind.
 */
#include "Multimedia.h"

int Clase_Multimedia(const QString& nombre, Variante_Multimedia variante)
{
    const QString n = nombre.trimmed().toLower();
    if (n.isEmpty()) return 0;
    // The dot is not checked: "clip.mpeg" gives "peg".
    const QString f = n.right(3);
    if (f == u"avi" || f == u"asf" || f == u"mpg" || f == u"peg" || f == u"wmv") return 1;
    if (f == u"mp3" || f == u"mid" || f == u"wav") return 2;
    if (f == u"swf") return 3;
    if (f == u"jk2" || f == u"gif") return 4;
    if (f == u"log") return 5;
    if (f == u"jpg" || f == u"tif" || f == u"bmp" || f == u"wmf")
        return variante == Variante_Multimedia::Editor ? -1 : 0;
    return 0;
}

QString Tipo_Multimedia(const QString& nombre) { return nombre.trimmed().right(3); }
