#pragma once
// The classroom connection as the logic sees it: the window gives it a TCP socket,
// tests a recorder. Events of the connection (connected, closed, error, data) are
// handed to Logica_Base_Red by whoever owns the socket.

#include <QByteArray>
#include <QString>

class Enlace_Aula
{
public:
    virtual ~Enlace_Aula() = default;
    virtual bool conectado() const = 0;
    // Starts a connection; the outcome arrives later as an event.
    virtual void conectar(const QString& host, quint16 puerto) = 0;
    virtual void cerrar() = 0;
    virtual void enviar(const QByteArray& datos) = 0;
};
