#pragma once
// The initial values of new tests and questions as the editor's settings give them
// (section Quizmak of the settings store), stamped with the system clock; a new test
// also gets a fresh work identity (clock, random number and the installation's
// owner). For callers that make a record the way the editor does: the tool, the
// editor, the player's stand-in for a question whose file is gone.

#include "core/formatos/Cabecera_Test.h"
#include "core/formatos/Registro_Pregunta.h"

Iniciales_Cabecera Iniciales_Cabecera_De_Ajustes();
Iniciales_Pregunta Iniciales_Pregunta_De_Ajustes();
