/*
 * Measures the real time between ticks and hands it to each registered function in turn.
 */
#include "player/aula/logica/Motor_Aula.h"

Motor_Aula::Motor_Aula(int periodo_ms, QObject* padre) : QObject(padre)
{
    timer_.setInterval(periodo_ms);
    connect(&timer_, &QTimer::timeout, this, &Motor_Aula::alVencer);
}

void Motor_Aula::arrancar()
{
    // Restarted here so that time spent stopped is not counted in the first tick.
    reloj_.start();
    timer_.start();
}

void Motor_Aula::alVencer()
{
    const qint64 ms = reloj_.restart();
    for (const auto& f : destinos_) f(ms);
}
