#include "player/logica/Estado_Run.h"

#include <QDir>

QString Estado_Run::carpetaTemporal() const { return QDir(Raiz_Temporal).filePath(QStringLiteral("TmpPlay")) + u'/'; }

QString Estado_Run::carpetaPregunta(int n) const
{
    return carpetaTemporal() + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) + u'/';
}

void Estado_Run::siguiente()
{
    const int n = qMax(1, int(Cabecera.Num_Preguntas));
    Posicion = qint16(Posicion + 1 > n ? 1 : Posicion + 1);
}

void Estado_Run::anterior()
{
    const int n = qMax(1, int(Cabecera.Num_Preguntas));
    Posicion = qint16(Posicion - 1 < 1 ? n : Posicion - 1);
}

void Estado_Run::limpiarRun()
{
    for (auto& q : Respuestas_Alumno) q.fill(0);
    Marcadas.fill(0);
    Tiempos[0] = 0;
    Tiempos[kPreguntas + 1] = 0;
}
