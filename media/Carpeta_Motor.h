#pragma once
// Where the suite's media library (the seam every backend module links) was loaded
// from. The dynamic linker found it through the program's run path: the program's own
// folder once installed ($ORIGIN), the build's media folder in the build tree. The
// backend modules always lie beside it, so looking there needs no build path written
// into any program.

#include <QString>

// The absolute folder of the loaded media library; empty when it cannot be told.
QString Carpeta_Motor_Multimedia();
