#pragma once
// The console the teacher types into while the server runs: one line, one order
// (see kAyudaConsola). It also tells what happens in the room as it happens:
// computers arriving and leaving, and their notices. Lines come from a
// Lector_Consola in the program and straight from tests.
//
// A room of computers sending notices at once would scroll the teacher's orders
// away: the notices (and refused connections) shown are at most kAvisosPorSegundo
// in each second of the server's clock; the rest are counted and summarised as
// "  y N avisos más" when that second is over (repasar(), which a timer calls).

#include <QObject>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

class Servidor_Aula;

extern const char* const kAyudaConsola;

class Consola_Aula : public QObject
{
    Q_OBJECT
public:
    // Max characters of a message sent to a computer, before its display code.
    static constexpr int kLargoMensaje = 1020;
    static constexpr int kAvisosPorSegundo = 20;
    static constexpr qint64 kVentanaAvisos = 1000; // ms

    Consola_Aula(Servidor_Aula& servidor, QString carpeta, QTextStream& out, QObject* padre = nullptr);

    // Runs one line; false after "salir".
    bool ejecutar(const QString& linea);

    // Writes the summary of the notices left out, once their second is over.
    void repasar();

private:
    void enviarA(const QString& quien, const std::function<bool(int)>& orden, const QString& hecho);
    void avisar(const QString& linea);

    Servidor_Aula& servidor_;
    QString carpeta_;
    QTextStream& out_;
    qint64 inicioVentana_ = 0;
    bool hayVentana_ = false;
    int mostrados_ = 0;
    int omitidos_ = 0;
    QTimer resumen_;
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
