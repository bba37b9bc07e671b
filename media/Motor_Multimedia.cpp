// The seam's own translation unit: its signals and meta-object live here once, in the
// shared library both the programs and the backend modules link.
#include "media/Motor_Multimedia.h"
