#pragma once
// One stay of a student at a computer (.dat): when the student left and how many
// seconds after logging in. Slot length 20.

#include "core/formatos/Archivos_Registro.h"

struct Registro_Asistencia
{
    static constexpr int kTamano = 20;

    qint32 Marca = 0;
    double Fecha = 0;
    qint32 Segundos = 0;
    qint32 Reservado = 0;

    QByteArray crudo;

    static Registro_Asistencia Desde_Bytes(const QByteArray& bytes) { return Registro_Desde_Bytes<Registro_Asistencia>(bytes); }
    QByteArray A_Bytes() const { return Registro_A_Bytes(*this); }

    template <class R, class V> static void visitar(R& r, V& v);
};

template <class R, class V> void Registro_Asistencia::visitar(R& r, V& v)
{
    v.entero("Marca", 0, r.Marca);
    v.doble("Fecha", 4, r.Fecha);
    v.entero("Segundos", 12, r.Segundos);
    v.entero("Reservado", 16, r.Reservado);
}
