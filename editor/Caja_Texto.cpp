/*
 * Each override pairs the base class's handling with an optional callback, skipped when unset, so
 * editing works as usual.
 */
#include "editor/Caja_Texto.h"

// The callback runs before the base class places the cursor.
void Caja_Texto::mousePressEvent(QMouseEvent* ev)
{
    if (alPulsar) alPulsar();
    QTextEdit::mousePressEvent(ev);
}

void Caja_Texto::mouseDoubleClickEvent(QMouseEvent* ev)
{
    QTextEdit::mouseDoubleClickEvent(ev);
    if (alDoblePulsar) alDoblePulsar();
}

void Caja_Texto::focusInEvent(QFocusEvent* ev)
{
    if (alPulsar) alPulsar();
    QTextEdit::focusInEvent(ev);
}
