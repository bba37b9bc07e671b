#include "player/aula/logica/Enlace_Tcp.h"

#include "player/aula/logica/Logica_Base_Red.h"
#include "core/aula/Protocolo_Aula.h"

Enlace_Tcp::Enlace_Tcp(QObject* padre) : QObject(padre)
{
    // A flooding peer waits in the network, not in this process's memory.
    socket_.setReadBufferSize(8 * protocolo_aula::kMaximoBloque);
    connect(&socket_, &QTcpSocket::connected, this, [this] {
        if (logica_) logica_->alConectar();
    });
    connect(&socket_, &QTcpSocket::readyRead, this, &Enlace_Tcp::alLeer);
    connect(&socket_, &QTcpSocket::disconnected, this, &Enlace_Tcp::alDesconectar);
    // Queued: the logic answers an error by closing the socket, which must not happen
    // inside the socket's own signal.
    connect(&socket_, &QTcpSocket::errorOccurred, this, &Enlace_Tcp::alFallar, Qt::QueuedConnection);
}

Enlace_Tcp::~Enlace_Tcp()
{
    // A socket destroyed while connected says "disconnected" from its own destructor;
    // the classroom window destroys its logic before this link, so that news would
    // reach freed memory (it did, at every end order).
    logica_ = nullptr;
    socket_.disconnect(this);
    cerrar();
}

bool Enlace_Tcp::conectado() const { return socket_.state() == QAbstractSocket::ConnectedState; }

void Enlace_Tcp::conectar(const QString& host, quint16 puerto) { socket_.connectToHost(host, puerto); }

void Enlace_Tcp::cerrar()
{
    cerrando_ = true;
    socket_.abort();
    cerrando_ = false;
}

void Enlace_Tcp::enviar(const QByteArray& datos)
{
    if (conectado()) socket_.write(datos);
}

void Enlace_Tcp::alLeer()
{
    // One read, one block: the protocol has no framing of its own.
    while (socket_.bytesAvailable() > 0) {
        const QByteArray bloque = socket_.read(protocolo_aula::kMaximoBloque);
        if (bloque.isEmpty()) break;
        if (logica_) logica_->alRecibir(bloque);
        // The logic may have closed the socket (an ending order, say).
        if (!socket_.isOpen()) break;
    }
}

void Enlace_Tcp::alDesconectar()
{
    if (!cerrando_ && logica_) logica_->alCerrar();
}

void Enlace_Tcp::alFallar(QAbstractSocket::SocketError error)
{
    // A peer's close also arrives as disconnected(), which already told the logic.
    if (error == QAbstractSocket::RemoteHostClosedError) return;
    if (logica_ && !conectado()) logica_->alError();
}
