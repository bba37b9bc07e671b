#pragma once
// The modal windows of a run. Each shows its window over the context's window and
// returns when it closes; what it decides goes into the run state.

#include "player/pantallas/Contexto_Pantalla.h"
#include "player/logica/Logica_Pregunta.h" // Variante_Test

// Question screens: TEST_0, TEST_2 and TEST_1 (see Variante_Test).
void Mostrar_Test(Contexto_Pantalla& c, Variante_Test variante);

// Explanation of the current question, opened from a question screen.
void Mostrar_Respuesta0(Contexto_Pantalla& c);
// Mode 1: each explanation, then its question, until the student leaves.
void Mostrar_Respuesta1(Contexto_Pantalla& c);
// The course screen of modes 3 and 4.
void Mostrar_TEST_4(Contexto_Pantalla& c);
// The introduction screen.
void Mostrar_Intro(Contexto_Pantalla& c);

// The feedback notice: reads Resultado_Dialogo (0 right, 1 wrong, 2 marked).
void Mostrar_BienMal(Contexto_Pantalla& c);
// The yes/no dialog: sets Resultado_Dialogo (1 leave, 0 go back).
void Mostrar_SINO(Contexto_Pantalla& c);
// The result sheet, which scores the work itself.
void Mostrar_Puntuador(Contexto_Pantalla& c);
// Scores the work silently (fills the work record, clears the answers).
void Puntuar_Trabajo(Contexto_Pantalla& c);
