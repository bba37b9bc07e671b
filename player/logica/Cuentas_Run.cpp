/*
 * Pauses and resumes the work's countdown together with one question's.
 */
#include "player/logica/Cuentas_Run.h"

#include "player/logica/Estado_Cronometro.h"

void Parar_Cuentas(Estado_Cronometro& barra, int q)
{
    barra.Timer_STOP(0);
    if (q > 0) barra.Timer_STOP(q);
}

void Reanudar_Cuentas(Estado_Cronometro& barra, int q)
{
    barra.Timer_Start(0);
    if (barra.Get_Timer(q) <= 0) {
        // Stopping also makes q the bar's current slot, the one Refresca draws.
        barra.Timer_STOP(q);
        barra.Refresca();
    } else {
        barra.Timer_Start(q);
    }
}
