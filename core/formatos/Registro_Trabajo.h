#pragma once
// One work of a work list (.wrk): what the student has to do or has done, with the
// per-question results, score, time and marks of the last run. Slot length 293.

#include "core/formatos/Archivos_Registro.h"
#include "core/formatos/Paquete.h"

#include <array>

struct Registro_Trabajo
{
    static constexpr int kTamano = 293;

    // Estado
    static constexpr quint8 kPendiente = 0;
    static constexpr quint8 kAprobado = 1;
    static constexpr quint8 kSuspendido = 2;
    static constexpr quint8 kNoTerminado = 3; // written only by the classroom server

    // Resultado codes; kMarcada is added to the others when the student marked it.
    static constexpr quint8 kSinResponder = 0;
    static constexpr quint8 kAcierto = 1;
    static constexpr quint8 kMarcada = 2;
    static constexpr quint8 kFallo = 4;

    // What a Resultado code counts as: 0 and 2 not answered, 1 and 3 right, 4 and 6
    // wrong; any other value (never written by the player) counts as nothing.
    enum class Clase { Sin_Responder, Acierto, Fallo, Ninguna };
    static Clase Clase_Resultado(quint8 codigo)
    {
        switch (codigo) {
        case kSinResponder: case kSinResponder + kMarcada: return Clase::Sin_Responder;
        case kAcierto: case kAcierto + kMarcada: return Clase::Acierto;
        case kFallo: case kFallo + kMarcada: return Clase::Fallo;
        default: return Clase::Ninguna;
        }
    }
    // 2, 3 and 6: the student marked the question.
    static bool Es_Marcada(quint8 codigo)
    {
        return codigo == kSinResponder + kMarcada || codigo == kAcierto + kMarcada || codigo == kFallo + kMarcada;
    }

    qint32 Marca = 0;
    double Fecha_Alta = 0;
    QString Archivo;
    QString Titulo;
    quint8 Estado = 0;
    std::array<quint8, parte_paquete::kPreguntas> Resultado{}; // questions 1..100 at [0..99]
    quint8 Num_Preguntas = 0;
    quint8 Dificultad = 0;
    qint32 Tiempo = 0;
    quint8 Modo_Test = 0;
    qint16 Num_Errores = 0;
    qint32 Puntuacion = 0;
    qint16 Num_Marcadas = 0;
    double Fecha_Realizado = 0;
    qint32 Id_Trabajo = 0;

    QByteArray crudo; // bytes read, so unchanged texts are written back as they were

    static Registro_Trabajo Desde_Bytes(const QByteArray& bytes) { return Registro_Desde_Bytes<Registro_Trabajo>(bytes); }
    QByteArray A_Bytes() const { return Registro_A_Bytes(*this); }

    template <class R, class V> static void visitar(R& r, V& v);
};

template <class R, class V> void Registro_Trabajo::visitar(R& r, V& v)
{
    v.entero("Marca", 0, r.Marca);
    v.doble("Fecha_Alta", 4, r.Fecha_Alta);
    v.texto("Archivo", 12, 25, r.Archivo);
    v.texto("Titulo", 37, 128, r.Titulo);
    v.byte("Estado", 165, r.Estado);
    v.bytes("Resultado", 166, 1, r.Resultado);
    v.byte("Num_Preguntas", 266, r.Num_Preguntas);
    v.byte("Dificultad", 267, r.Dificultad);
    v.entero("Tiempo", 268, r.Tiempo);
    v.byte("Modo_Test", 272, r.Modo_Test);
    v.integer("Num_Errores", 273, r.Num_Errores);
    v.entero("Puntuacion", 275, r.Puntuacion);
    v.integer("Num_Marcadas", 279, r.Num_Marcadas);
    v.doble("Fecha_Realizado", 281, r.Fecha_Realizado);
    v.entero("Id_Trabajo", 289, r.Id_Trabajo);
}
