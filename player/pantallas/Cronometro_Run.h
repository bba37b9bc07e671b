#pragma once
// The countdown bar as the question and course screens load, pause and resume it.

#include "Estado_Run.h"

class cRONOMETRO;
class Estado_Cronometro;

// Slot count = Num_Preguntas, the total slot from Tiempo_Total, slot q from Tiempos[q];
// the bar is shown unless Barras_Tiempo is 0 (1 only the total line, 2 only the
// question line, 3 both). Slots beyond 100 do not exist and are not loaded.
void Preparar_Cronometro(cRONOMETRO& barra, const Estado_Run& e);

// Stops the total line and, for q > 0, question q's line: around every notice, dialog
// or explanation, and before another question is shown.
void Parar_Cuentas(Estado_Cronometro& barra, int q);
// Starts the total line, and question q's line only while it has time left: a question
// without time neither counts nor rings, and its line shows empty.
void Reanudar_Cuentas(Estado_Cronometro& barra, int q);
