/*
 * Converts packed colours to QColor and back: 0x000080FF gives red 255, green 128, blue 0.
 */
#include "ui/Valores_Pantalla.h"

QColor Color_VB(qint32 valor)
{
    const quint32 v = quint32(valor);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

qint32 A_Color_VB(const QColor& color) { return qint32(color.red() | (color.green() << 8) | (color.blue() << 16)); }
