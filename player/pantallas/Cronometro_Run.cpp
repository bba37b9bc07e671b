/*
 * Loads a countdown bar from the run state: the slot count first, then the total and question
 * times, and last which of its lines are visible.
 */
#include "player/pantallas/Cronometro_Run.h"

#include "player/controles/cRONOMETRO.h"

void Preparar_Cronometro(cRONOMETRO& barra, const Estado_Run& e)
{
    const int n = e.Cabecera.Num_Preguntas;
    barra.Timer_Max(n);
    barra.PuT_Timer(0, e.Cabecera.Tiempo_Total);
    for (int q = 1; q <= qMin(n, Estado_Run::kPreguntas); ++q) barra.PuT_Timer(q, e.tiempo(q));
    const int barras = e.Cabecera.Barras_Tiempo;
    barra.setVisible(barras != 0);
    barra.Visible_Total(barras & 1);
    barra.Visible_Parcial(barras & 2);
}
