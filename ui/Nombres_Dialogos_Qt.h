#pragma once
// Qt's own file dialog shows parts without a name to assistive technology (the
// splitter between the places and the files, its handle, the frame of the file views,
// the size grip). Once installed, every such dialog names them in Spanish as it is
// shown, so a screen reader finds every part of it by name.

void Instalar_Nombres_Dialogos_Qt();
