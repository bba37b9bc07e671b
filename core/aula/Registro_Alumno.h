#pragma once
// One student of the classroom list (alu/Alumnos.alm): slot n is student n. The
// classroom server writes it; the player reads the name and the personal code and
// carries the rest. Slot length 429.

#include "core/formatos/Archivos_Registro.h"

#include <array>

struct Registro_Alumno
{
    static constexpr int kTamano = 429;
    static constexpr int kLargoCabecera = 20;
    static constexpr int kLargoClave = 16;

    std::array<quint8, kLargoCabecera> Cabecera_Alumno{};
    QString Nombre;
    QString Texto_1;
    QString Texto_2;
    QString Texto_3;
    QString Texto_4;
    QString Texto_5;
    QString Texto_6;
    QString Texto_7;
    QString Texto_8;
    QString Clave; // the student's personal code
    quint8 Dato_1 = 0;
    qint16 Dato_2 = 0;

    QByteArray crudo;

    static Registro_Alumno Desde_Bytes(const QByteArray& bytes) { return Registro_Desde_Bytes<Registro_Alumno>(bytes); }
    QByteArray A_Bytes() const { return Registro_A_Bytes(*this); }

    template <class R, class V> static void visitar(R& r, V& v);
};

template <class R, class V> void Registro_Alumno::visitar(R& r, V& v)
{
    v.bytes("Cabecera_Alumno", 0, 1, r.Cabecera_Alumno);
    v.texto("Nombre", 20, 64, r.Nombre);
    v.texto("Texto_1", 84, 64, r.Texto_1);
    v.texto("Texto_2", 148, 64, r.Texto_2);
    v.texto("Texto_3", 212, 10, r.Texto_3);
    v.texto("Texto_4", 222, 64, r.Texto_4);
    v.texto("Texto_5", 286, 20, r.Texto_5);
    v.texto("Texto_6", 306, 20, r.Texto_6);
    v.texto("Texto_7", 326, 64, r.Texto_7);
    v.texto("Texto_8", 390, 20, r.Texto_8);
    v.texto("Clave", 410, kLargoClave, r.Clave);
    v.byte("Dato_1", 426, r.Dato_1);
    v.integer("Dato_2", 427, r.Dato_2);
}
