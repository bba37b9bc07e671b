#pragma once
// Connection settings of the classroom (cfg/server.cfg, written by the classroom
// server) and each computer's own record of the same layout (cfg/<host>.cfg).
// Slot length 67.

#include "core/formatos/Archivos_Registro.h"

struct Registro_Servidor
{
    static constexpr int kTamano = 67;
    static constexpr int kLargoNombre = 32;
    static constexpr int kLargoIP = 16;

    qint32 Marca = 0;
    QString Nombre; // server.cfg: the server to connect to; a computer's file: that computer
    QString IP;
    qint32 Puerto = 0;
    double Fecha_Actualizacion = 0;
    quint8 Atendido = 0; // the server's own mark; the player carries it
    qint16 Autoconect = 0; // seconds between connection attempts

    QByteArray crudo;

    static Registro_Servidor Desde_Bytes(const QByteArray& bytes) { return Registro_Desde_Bytes<Registro_Servidor>(bytes); }
    QByteArray A_Bytes() const { return Registro_A_Bytes(*this); }

    template <class R, class V> static void visitar(R& r, V& v);
};

template <class R, class V> void Registro_Servidor::visitar(R& r, V& v)
{
    v.entero("Marca", 0, r.Marca);
    v.texto("Nombre", 4, kLargoNombre, r.Nombre);
    v.texto("IP", 36, kLargoIP, r.IP);
    v.entero("Puerto", 52, r.Puerto);
    v.doble("Fecha_Actualizacion", 56, r.Fecha_Actualizacion);
    v.byte("Atendido", 64, r.Atendido);
    v.integer("Autoconect", 65, r.Autoconect);
}
