#include "editor/logica/Datos_Pregunta.h"

#include "core/formatos/Archivo_Pregunta.h"
#include "core/rutinas/Fecha_Texto.h"

#include <algorithm>
#include <cmath>

using namespace datos_pregunta;

Tiempo_HMS Partir_Tiempo(int segundos)
{
    Tiempo_HMS t;
    t.horas = std::clamp(segundos / 3600, 0, kMaxHoras);
    t.minutos = std::clamp((segundos - 3600 * t.horas) / 60, 0, kMaxMinutos);
    t.segundos = std::clamp(segundos - 3600 * t.horas - 60 * t.minutos, 0, kMaxSegundos);
    return t;
}

int Unir_Tiempo(const Tiempo_HMS& t)
{
    return t.horas * 3600 + t.minutos * 60 + t.segundos;
}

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
    return QString::number(v, 'g', 15);
}

Datos_Pregunta Datos_Pregunta::De_Registro(const Registro_Pregunta& r)
{
    Datos_Pregunta d;
    d.Autor = r.Autor.trimmed();
    d.Titulo = r.Titulo.trimmed();
    d.Doc_Relacionada = r.Doc_Relacionada.trimmed();
    d.Doc_ISBN = r.Doc_ISBN.trimmed();
    d.Doc_Autor = r.Doc_Autor.trimmed();
    d.Doc_Pagina = r.Doc_Pagina.trimmed();
    d.Doc_Capitulo = r.Doc_Capitulo.trimmed();
    d.Tiempo = Partir_Tiempo(r.Tiempo_Respuesta);
    d.Edad = r.Edad;
    d.Dificultad = r.Dificultad;
    d.Oro = r.Oro != 0;
    d.Punt_Acierto = r.Punt_Acierto;
    d.Punt_Fallo = r.Punt_Fallo;
    d.Punt_NC = r.Punt_NC;
    return d;
}

void Datos_Pregunta::Guardar_En(Registro_Pregunta& r) const
{
    const auto texto = [](const QString& t, int n) { return t.trimmed().left(n).trimmed(); };
    const auto puntos = [](double v) { return std::isnan(v) ? 0.0 : std::clamp(v, kMinPuntuacion, kMaxPuntuacion); };
    r.Autor = texto(Autor, kLongitudAutor);
    r.Titulo = texto(Titulo, kLongitudTitulo);
    r.Doc_Relacionada = texto(Doc_Relacionada, kLongitudDocumentacion);
    r.Doc_ISBN = texto(Doc_ISBN, kLongitudISBN);
    r.Doc_Autor = texto(Doc_Autor, kLongitudDocAutor);
    r.Doc_Pagina = texto(Doc_Pagina, kLongitudPagina);
    r.Doc_Capitulo = texto(Doc_Capitulo, kLongitudCapitulo);
    r.Tiempo_Respuesta = qint16(Unir_Tiempo({std::clamp(Tiempo.horas, 0, kMaxHoras), std::clamp(Tiempo.minutos, 0, kMaxMinutos),
                                             std::clamp(Tiempo.segundos, 0, kMaxSegundos)}));
    r.Edad = quint8(std::clamp(Edad, 0, kMaxEdad));
    r.Dificultad = quint8(std::clamp(Dificultad, 0, kMaxDificultad));
    if (!Oro) r.Oro = 0;
    else if (r.Oro == 0) r.Oro = 1; // a set flag keeps the byte it was stored with
    r.Punt_Acierto = puntos(Punt_Acierto);
    r.Punt_Fallo = puntos(Punt_Fallo);
    r.Punt_NC = puntos(Punt_NC);
}
