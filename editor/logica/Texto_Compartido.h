#pragma once
// What a window hands the rich-text editor MTXT and takes back from it: the RTF text of
// one box and that box's background colour. The caller sets both, shows MTXT modally
// and reads both afterwards; MTXT replaces the text only when the author keeps the
// changes, and the colour whenever "Color del fondo" chose one.

#include <QByteArray>
#include <QColor>

struct Texto_Compartido
{
    QByteArray rtf;
    QColor color;
};
