/*
 * Keeps a run's position, answers, marks and times behind operations that check their numbers. An
 * out-of-range question, answer or time slot reads as 0 or false and writes nothing, whereas
 * positions and answer places are clamped. limpiarRun clears what an earlier run left before the
 * next one starts.
 */
#include "player/logica/Estado_Run.h"

#include <QDir>

QString Estado_Run::carpetaTemporal() const { return QDir(Raiz_Temporal).filePath(QStringLiteral("TmpPlay")) + u'/'; }

QString Estado_Run::carpetaPregunta(int n) const
{
    // Pads to two digits: 7 gives 07/, 100 gives 100/.
    return carpetaTemporal() + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) + u'/';
}

namespace {
bool esPregunta(int q) { return q >= 1 && q <= Estado_Run::kPreguntas; }
bool esRespuesta(int a) { return a >= 1 && a <= Estado_Run::kRespuestas; }
bool esTiempo(int slot) { return slot >= 0 && slot <= Estado_Run::kTiempoExtra; }
} // namespace

void Estado_Run::irA(int p) { Posicion = qint16(qBound(1, p, kPreguntas)); }

void Estado_Run::siguiente()
{
    const int n = qMax(1, int(Cabecera.Num_Preguntas));
    // A position already past n also returns to 1; with no questions n counts as 1, so the
    // position stays 1.
    Posicion = qint16(Posicion + 1 > n ? 1 : Posicion + 1);
}

void Estado_Run::anterior()
{
    const int n = qMax(1, int(Cabecera.Num_Preguntas));
    Posicion = qint16(Posicion - 1 < 1 ? n : Posicion - 1);
}

int Estado_Run::respuestaEnLugar(int q, int lugar) const
{
    const auto& orden = Orden_Respuestas[size_t(qBound(0, q, kPreguntas))];
    return qBound(1, int(orden[size_t(qBound(0, lugar, kRespuestas))]), kRespuestas);
}

quint8 Estado_Run::respuesta(int q, int a) const
{
    return esPregunta(q) && esRespuesta(a) ? Respuestas_Alumno[size_t(q)][size_t(a)] : 0;
}

void Estado_Run::ponerElegida(int q, int a, bool elegida)
{
    if (esPregunta(q) && esRespuesta(a)) Respuestas_Alumno[size_t(q)][size_t(a)] = elegida ? 1 : 0;
}

void Estado_Run::quitarRespuestas(int q)
{
    if (esPregunta(q)) Respuestas_Alumno[size_t(q)].fill(0);
}

void Estado_Run::olvidarRespuestas()
{
    for (auto& q : Respuestas_Alumno) q.fill(0);
}

void Estado_Run::forzarFallo(int q)
{
    // Overwrites answer 1 whatever the student chose; a later ponerElegida on that answer, or
    // quitarRespuestas, would erase the failure.
    if (esPregunta(q)) Respuestas_Alumno[size_t(q)][1] = kFallada;
}

bool Estado_Run::marcada(int q) const { return esPregunta(q) && Marcadas[size_t(q)] != 0; }

void Estado_Run::marcar(int q)
{
    if (esPregunta(q)) Marcadas[size_t(q)] = 1;
}

void Estado_Run::desmarcar(int q)
{
    if (esPregunta(q)) Marcadas[size_t(q)] = 0;
}

qint32 Estado_Run::tiempo(int slot) const { return esTiempo(slot) ? Tiempos[size_t(slot)] : 0; }

void Estado_Run::ponerTiempo(int slot, qint32 segundos)
{
    if (esTiempo(slot)) Tiempos[size_t(slot)] = segundos;
}

void Estado_Run::limpiarRun()
{
    olvidarRespuestas();
    Marcadas.fill(0);
    // Just the total and overtime slots are cleared; question slots 1 to 100 keep their seconds.
    Tiempos[0] = 0;
    Tiempos[kTiempoExtra] = 0;
}
