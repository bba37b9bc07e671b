#pragma once
// The countdown bar as the question and course screens load it (pausing and resuming
// it is Cuentas_Run).

#include "player/logica/Cuentas_Run.h"
#include "player/logica/Estado_Run.h"

class cRONOMETRO;

// Slot count = Num_Preguntas, the total slot from Tiempo_Total, slot q from the run's time of question q;
// the bar is shown unless Barras_Tiempo is 0 (1 only the total line, 2 only the
// question line, 3 both). Slots beyond 100 do not exist and are not loaded.
void Preparar_Cronometro(cRONOMETRO& barra, const Estado_Run& e);
