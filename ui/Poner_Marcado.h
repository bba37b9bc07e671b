#pragma once
// The state of a check box, option or toggle button set by the program (filling a
// window from a record, a rule putting the state back), without running what the
// author's changes run. Those handlers act on `toggled`, the one signal every way in
// emits: a click, Space, and the Toggle action of assistive technology, which calls
// toggle() and emits no `clicked`.

#include <QAbstractButton>
#include <QCheckBox>
#include <QSignalBlocker>

inline void Poner_Marcado(QAbstractButton* b, bool marcado)
{
    const QSignalBlocker bloqueo(b);
    b->setChecked(marcado);
}

// The same for a three-state check box.
inline void Poner_Marcado(QCheckBox* b, Qt::CheckState estado)
{
    const QSignalBlocker bloqueo(b);
    b->setCheckState(estado);
}
