#pragma once
// The console the teacher types into while the server runs: one line, one order
// (see kAyudaConsola). It also tells what happens in the room as it happens:
// computers arriving and leaving, and their notices. Lines come from a
// Lector_Consola in the program and straight from tests.

#include <QObject>
#include <QSocketNotifier>
#include <QTextStream>

class Servidor_Aula;

extern const char* const kAyudaConsola;

class Consola_Aula : public QObject
{
    Q_OBJECT
public:
    // Max characters of a message sent to a computer, before its display code.
    static constexpr int kLargoMensaje = 1020;

    Consola_Aula(Servidor_Aula& servidor, QString carpeta, QTextStream& out, QObject* padre = nullptr);

    // Runs one line; false after "salir".
    bool ejecutar(const QString& linea);

private:
    void enviarA(const QString& quien, const std::function<bool(int)>& orden, const QString& hecho);

    Servidor_Aula& servidor_;
    QString carpeta_;
    QTextStream& out_;
};

// Reads lines from a file descriptor (standard input) as they come, without ever
// blocking the event loop. A line longer than kLargoLinea is cut. At the end of the
// input `fin` runs once.
class Lector_Consola : public QObject
{
    Q_OBJECT
public:
    static constexpr int kLargoLinea = 4096;

    explicit Lector_Consola(int descriptor, QObject* padre = nullptr);

    std::function<void(const QString&)> linea;
    std::function<void()> fin;

private:
    void alLeer();

    int descriptor_;
    QSocketNotifier notificador_;
    QByteArray pendiente_;
    bool descartando_ = false; // the rest of an over-long line
};
