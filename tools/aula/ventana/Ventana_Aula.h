#pragma once
// The teacher's window over the classroom server: one tab per task (the room, the
// class list, the works, the marks, the statistics, the attendance). The server and
// the shared folder are the caller's; the window only shows them and forwards orders.

#include <QDateTime>
#include <QMainWindow>
#include <functional>

class Avisos;
class Dialogos_Comunes;
class QTabWidget;
class Servidor_Aula;
class Pestana_Sala;

class Ventana_Aula : public QMainWindow
{
    Q_OBJECT
public:
    // Without `hora` the system time is shown.
    Ventana_Aula(Servidor_Aula& servidor, const QString& carpeta, Avisos& avisos, Dialogos_Comunes& dialogos,
                 std::function<QDateTime()> hora = {}, QWidget* padre = nullptr);

    QTabWidget* pestanas() const { return pestanas_; }
    Pestana_Sala* sala() const { return sala_; }
    // Reads the class list again into every tab that shows it.
    void leerAlumnos();

private:
    QString carpeta_;
    QTabWidget* pestanas_;
    Pestana_Sala* sala_;
};

// `quizarion-aula ventana CARPETA`: listens on the port of cfg/server.cfg and shows
// the window until it is closed. Needs a QApplication.
int Abrir_Ventana_Aula(const QString& carpeta, QTextStream& err);
