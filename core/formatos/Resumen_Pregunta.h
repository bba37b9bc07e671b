#pragma once
// The editor's summary of a question file, as its question list shows it.

#include "core/formatos/Registro_Pregunta.h"

struct Resumen_Pregunta
{
    QString Titulo;
    double Fecha = 0;
    QString Autor;
    qint16 Tiempo_Respuesta = 0;
    quint8 Modo_Test = 0, Edad = 0, Numerica = 0, Dificultad = 0, Num_Respuestas = 0;
    quint8 Num_Correctas = 0; // the sum of the ten Correcta flags
    quint8 Oro = 0;
    double Punt_Acierto = 0, Punt_Fallo = 0, Punt_NC = 0;
    QString Parte_Tipo_12, Parte_Tipo_13; // media kinds of the two screens

    static Resumen_Pregunta De(const Registro_Pregunta& r);
    // The summary of a question file; one that cannot be read gives the error summary.
    static Resumen_Pregunta De_Archivo(const QString& ruta);
    static Resumen_Pregunta De_Error();

    // Memory only: the offsets are not used.
    template <class R, class V> static void visitar(R& r, V& v)
    {
        v.texto("Titulo", 0, 128, r.Titulo);
        v.doble("Fecha", 0, r.Fecha);
        v.texto("Autor", 0, 60, r.Autor);
        v.integer("Tiempo_Respuesta", 0, r.Tiempo_Respuesta);
        v.byte("Modo_Test", 0, r.Modo_Test);
        v.byte("Edad", 0, r.Edad);
        v.byte("Numerica", 0, r.Numerica);
        v.byte("Dificultad", 0, r.Dificultad);
        v.byte("Num_Respuestas", 0, r.Num_Respuestas);
        v.byte("Num_Correctas", 0, r.Num_Correctas);
        v.byte("Oro", 0, r.Oro);
        v.doble("Punt_Acierto", 0, r.Punt_Acierto);
        v.doble("Punt_Fallo", 0, r.Punt_Fallo);
        v.doble("Punt_NC", 0, r.Punt_NC);
        v.texto("Parte_Tipo_12", 0, 3, r.Parte_Tipo_12);
        v.texto("Parte_Tipo_13", 0, 3, r.Parte_Tipo_13);
    }
};
