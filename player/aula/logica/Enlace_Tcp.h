#pragma once
// The classroom connection over a real TCP socket: Enlace_Aula for Logica_Base_Red,
// and the socket's events handed back to it. What arrives is read in blocks of at most
// the protocol's block size, each handed over as one message, so a peer sending a
// flood is read a bounded piece at a time.

#include "player/aula/logica/Enlace_Aula.h"

#include <QObject>
#include <QTcpSocket>

class Logica_Base_Red;

class Enlace_Tcp : public QObject, public Enlace_Aula
{
    Q_OBJECT
public:
    explicit Enlace_Tcp(QObject* padre = nullptr);
    // Closes the connection without telling the logic, which may be gone already.
    ~Enlace_Tcp() override;

    // The logic that receives the socket's events; none until set.
    void atender(Logica_Base_Red* logica) { logica_ = logica; }

    bool conectado() const override;
    void conectar(const QString& host, quint16 puerto) override;
    void cerrar() override;
    void enviar(const QByteArray& datos) override;

    QTcpSocket& socket() { return socket_; }

private:
    void alLeer();
    void alDesconectar();
    void alFallar(QAbstractSocket::SocketError error);

    QTcpSocket socket_;
    Logica_Base_Red* logica_ = nullptr;
    bool cerrando_ = false; // our own close is not news for the logic
};
