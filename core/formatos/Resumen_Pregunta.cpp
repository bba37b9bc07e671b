/*
 * Condenses a question record into the fields a list needs. De_Archivo reads the record and passes
 * it to De, or falls back to De_Error, so its caller gets a summary to show in either case and no
 * separate failure signal.
 */
#include "core/formatos/Resumen_Pregunta.h"

#include "core/formatos/Archivo_Pregunta.h"
#include "core/rutinas/Fecha.h"

Resumen_Pregunta Resumen_Pregunta::De(const Registro_Pregunta& r)
{
    Resumen_Pregunta s;
    s.Titulo = r.Titulo;
    s.Fecha = r.Fecha;
    s.Autor = r.Autor;
    s.Tiempo_Respuesta = r.Tiempo_Respuesta;
    s.Modo_Test = r.Modo_Test;
    s.Edad = r.Edad;
    s.Numerica = r.Numerica;
    s.Dificultad = r.Dificultad;
    s.Num_Respuestas = r.Num_Respuestas;
    int correctas = 0;
    // Adds the stored values instead of counting nonzero ones: flags 1, 0, 1 give 2, but a stored
    // 3 would add 3.
    for (quint8 c : r.Correcta) correctas += c;
    s.Num_Correctas = quint8(correctas);
    s.Oro = r.Oro;
    s.Punt_Acierto = r.Punt_Acierto;
    s.Punt_Fallo = r.Punt_Fallo;
    s.Punt_NC = r.Punt_NC;
    s.Parte_Tipo_12 = r.Parte_Tipo[parte_pregunta::kMultimediaPregunta];
    s.Parte_Tipo_13 = r.Parte_Tipo[parte_pregunta::kMultimediaExplicacion];
    return s;
}

Resumen_Pregunta Resumen_Pregunta::De_Error()
{
    Resumen_Pregunta s;
    s.Titulo = QStringLiteral("Error en la lectura de la pregunta...");
    s.Autor = QStringLiteral("Desconocido");
    // The error summary is dated at the moment of the call; numeric fields not set here stay zero.
    s.Fecha = fecha::ahora();
    return s;
}

Resumen_Pregunta Resumen_Pregunta::De_Archivo(const QString& ruta)
{
    Registro_Pregunta r;
    if (!Leer_Registro_Pregunta(ruta, r)) return De_Error();
    return De(r);
}
