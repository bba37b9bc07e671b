/*
 * Fills the question dialog's fields from a record, stores them back, and formats its title, date
 * caption and decimals. The base Datos_Documentacion handles the shared block in both directions,
 * leaving the gold flag and scores to this code.
 */
#include "editor/logica/Datos_Pregunta.h"

#include "core/formatos/Archivo_Pregunta.h"
#include "core/rutinas/Fecha_Texto.h"

#include <algorithm>
#include <cmath>

using namespace datos_pregunta;

QString Titulo_De_Texto(const QString& textoPlano)
{
    // Blank text (line breaks only, too) is what gives the fallback.
    return textoPlano.trimmed().isEmpty() ? QString() : Titulo_Desde_Texto(textoPlano);
}

QString Fecha_General(double fecha, const QLocale& local) { return fecha::Texto_General(fecha, local); }

QString Titulo_Marco(double fecha, const QLocale& local)
{
    return QStringLiteral("Datos. [Última modificación: ") + Fecha_General(fecha, local) + u']';
}

QString Texto_Decimal_Ajuste(double v)
{
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 is written as 0.3.
    return QString::number(v, 'g', 15);
}

Datos_Pregunta Datos_Pregunta::De_Registro(const Registro_Pregunta& r)
{
    Datos_Pregunta d;
    static_cast<Datos_Documentacion&>(d) = Datos_Documentacion::De_Registro(r);
    d.Oro = r.Oro != 0;
    d.Punt_Acierto = r.Punt_Acierto;
    d.Punt_Fallo = r.Punt_Fallo;
    d.Punt_NC = r.Punt_NC;
    return d;
}

void Datos_Pregunta::Guardar_En(Registro_Pregunta& r) const
{
    // NaN is tested first because it compares false with both limits, so clamp would return it
    // unchanged.
    const auto puntos = [](double v) { return std::isnan(v) ? 0.0 : std::clamp(v, kMinPuntuacion, kMaxPuntuacion); };
    Datos_Documentacion::Guardar_En(r);
    if (!Oro) r.Oro = 0;
    else if (r.Oro == 0) r.Oro = 1; // a set flag keeps the byte it was stored with
    r.Punt_Acierto = puntos(Punt_Acierto);
    r.Punt_Fallo = puntos(Punt_Fallo);
    r.Punt_NC = puntos(Punt_NC);
}
