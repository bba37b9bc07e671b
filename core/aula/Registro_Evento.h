#pragma once
// One message the teacher scheduled for a student (.ele), shown between two days.
// Written by the classroom server; the player only marks entries read, carrying
// the reserved fields unchanged. Slot length 553.

#include "core/formatos/Archivos_Registro.h"

#include <array>

struct Registro_Evento
{
    static constexpr int kTamano = 553;

    // Estado; other values belong to the server and are left alone.
    static constexpr quint8 kNoLeido = 1;
    static constexpr quint8 kLeido = 2;

    qint32 Marca = 0;
    QString Texto;
    double Fecha_Desde = 0;
    double Fecha_Hasta = 0;
    double Fecha_Leido = 0;
    double Reservado_Fecha = 0;
    quint8 Estado = 0;
    std::array<quint8, 4> Reservado{};

    QByteArray crudo; // bytes read, so unchanged texts are written back as they were

    static Registro_Evento Desde_Bytes(const QByteArray& bytes) { return Registro_Desde_Bytes<Registro_Evento>(bytes); }
    QByteArray A_Bytes() const { return Registro_A_Bytes(*this); }

    template <class R, class V> static void visitar(R& r, V& v);
};

template <class R, class V> void Registro_Evento::visitar(R& r, V& v)
{
    v.entero("Marca", 0, r.Marca);
    v.texto("Texto", 4, 512, r.Texto);
    v.doble("Fecha_Desde", 516, r.Fecha_Desde);
    v.doble("Fecha_Hasta", 524, r.Fecha_Hasta);
    v.doble("Fecha_Leido", 532, r.Fecha_Leido);
    v.doble("Reservado_Fecha", 540, r.Reservado_Fecha);
    v.byte("Estado", 548, r.Estado);
    v.bytes("Reservado", 549, 0, r.Reservado);
}
