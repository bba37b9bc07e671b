#pragma once
// The teacher's window over the classroom server: one tab per task (the room, the
// class list, the works, the marks, the statistics, the attendance). The server and
// the shared folder are the caller's; the window only shows them and forwards orders.
// The players write results and attendance into the folder as they go: a tab reads
// the folder again each time it is shown.

#include <QDateTime>
#include <QMainWindow>
#include <functional>

class Avisos;
class Dialogos_Comunes;
class QTabWidget;
class Servidor_Aula;
class Pestana_Alumnos;
class Pestana_Asistencia;
class Pestana_Estadisticas;
class Pestana_Notas;
class Pestana_Sala;
class Pestana_Trabajos;

class Ventana_Aula : public QMainWindow
{
    Q_OBJECT
public:
    // Without `hora` the system time is shown.
    Ventana_Aula(Servidor_Aula& servidor, const QString& carpeta, Avisos& avisos, Dialogos_Comunes& dialogos,
                 std::function<QDateTime()> hora = {}, QWidget* padre = nullptr);

    QTabWidget* pestanas() const { return pestanas_; }
    Pestana_Sala* sala() const { return sala_; }
    Pestana_Alumnos* alumnos() const { return alumnos_; }
    Pestana_Trabajos* trabajos() const { return trabajos_; }
    Pestana_Notas* notas() const { return notas_; }
    Pestana_Estadisticas* estadisticas() const { return estadisticas_; }
    Pestana_Asistencia* asistencia() const { return asistencia_; }
    // Reads the class list again into every tab that shows it.
    void leerAlumnos();

private:
    QString carpeta_;
    QTabWidget* pestanas_;
    Pestana_Sala* sala_;
    Pestana_Alumnos* alumnos_;
    Pestana_Trabajos* trabajos_;
    Pestana_Notas* notas_;
    Pestana_Estadisticas* estadisticas_;
    Pestana_Asistencia* asistencia_;
};

// `quizarion-aula ventana CARPETA`: listens on the port of cfg/server.cfg and shows
// the window until it is closed. Needs a QApplication.
int Abrir_Ventana_Aula(const QString& carpeta, QTextStream& err);
