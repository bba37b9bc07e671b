#pragma once
// Pausing and resuming a run screen's countdowns, one rule for the question and the
// course screens.

class Estado_Cronometro;

// Stops the total line and, for q > 0, question q's line: around every notice, dialog
// or explanation, and before another question is shown.
void Parar_Cuentas(Estado_Cronometro& barra, int q);
// Starts the total line, and question q's line only while it has time left: a question
// without time neither counts nor rings, and its line shows empty.
void Reanudar_Cuentas(Estado_Cronometro& barra, int q);
