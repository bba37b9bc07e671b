#pragma once
// What assistive technology sees of the controls the programs draw themselves. The
// picture buttons (Imagen_Pulsable) are shown as push buttons, or as check boxes and
// radio buttons when they are answer markers, with their state and one action that
// presses them exactly as a click does; a label of a bare value (Etiqueta_Valor) is
// named by what it is and the value it shows. Installed once per process; every such
// control does it when it is made, so no program can forget it.

class QAccessibleInterface;
class QObject;
class QString;

void Instalar_Accesibilidad();

// The name of each action the tree gives a picture button of that kind.
QString Accion_Accesible(const QObject* control);
