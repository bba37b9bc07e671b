#pragma once
// Student computers played by local sockets against the classroom server: connecting,
// reading what the server sends, and answering its three first questions. Every wait
// is on socket events with a deadline; `pasar` lets the server's paced queue send its
// next message (the tests run it on their own clock).

#include "tools/aula/Servidor_Aula.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <functional>
#include <memory>

namespace equipos_prueba {

// Up to `n` bytes the server sent, as they come (the event loop runs meanwhile). A
// short answer is what the caller compares, so the wait's own result adds nothing.
inline QByteArray Recibir(QTcpSocket* s, qsizetype n)
{
    QByteArray datos;
    (void)QTest::qWaitFor([&] {
        datos += s->read(n - datos.size());
        return datos.size() >= n;
    }, 5000);
    return datos;
}

// A connection the server has taken; nothing when it did not.
inline std::unique_ptr<QTcpSocket> Conectar(Servidor_Aula& servidor)
{
    QSignalSpy llegadas(&servidor, &Servidor_Aula::equipoConectado);
    auto s = std::make_unique<QTcpSocket>();
    s->connectToHost(QHostAddress::LocalHost, servidor.puerto());
    if (!s->waitForConnected(5000) || !llegadas.wait(5000)) return nullptr;
    return s;
}

// Answers the server's questions (name, student, activity) on a new connection.
inline bool Presentar(Servidor_Aula& servidor, QTcpSocket* s, const QByteArray& nombre, int alumno, int actividad,
                      const std::function<void()>& pasar)
{
    QSignalSpy cambios(&servidor, &Servidor_Aula::equipoCambiado);
    if (Recibir(s, 8) != "[Comput]") return false;
    s->write("[Comput]" + nombre);
    pasar();
    if (Recibir(s, 8) != "[AlumnO]") return false;
    s->write("[AlumnO]" + QByteArray::number(alumno));
    pasar();
    if (Recibir(s, 8) != "[Status]") return false;
    s->write("[Status]" + QByteArray::number(actividad) + "[Status]");
    while (cambios.count() < 3)
        if (!cambios.wait(5000)) return false;
    return true;
}

} // namespace equipos_prueba
