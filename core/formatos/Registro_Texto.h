#pragma once
// One text value of the CD description (textos.dxt) or a work group (.grk).
// Slot length 1028.

#include "core/formatos/Archivos_Registro.h"

struct Registro_Texto
{
    static constexpr int kTamano = 1028;
    static constexpr int kLargoTexto = 1024;

    qint32 Marca = 0;
    QString Texto;

    QByteArray crudo;

    static Registro_Texto Desde_Bytes(const QByteArray& bytes) { return Registro_Desde_Bytes<Registro_Texto>(bytes); }
    QByteArray A_Bytes() const { return Registro_A_Bytes(*this); }

    template <class R, class V> static void visitar(R& r, V& v);
};

template <class R, class V> void Registro_Texto::visitar(R& r, V& v)
{
    v.entero("Marca", 0, r.Marca);
    v.texto("Texto", 4, kLargoTexto, r.Texto);
}
