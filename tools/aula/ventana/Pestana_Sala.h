#pragma once
// The room at a glance: the room model (Sala_Aula) in a grid, kept up to date from
// the server's signals; the teacher's orders to the selected computers; and the log
// of what happens, also appended to avisos.log in the shared folder.
//
// Times come from `hora` (what the grid and the log show); repasar(), which a timer
// calls every second, refreshes the durations.

#include <QDateTime>
#include <QWidget>
#include <functional>

class Avisos;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class Sala_Aula;
struct Alumno_Aula;
class QTimer;
class Servidor_Aula;

class Pestana_Sala : public QWidget
{
    Q_OBJECT
public:
    using Reloj_Hora = std::function<QDateTime()>;

    Pestana_Sala(Servidor_Aula& servidor, QString carpeta, Avisos& avisos, Reloj_Hora hora = {},
                 QWidget* padre = nullptr);

    // The class list, for the grid's names and the login list.
    void ponerAlumnos(const QList<Alumno_Aula>& alumnos);
    // Refreshes the "for how long" column.
    void repasar();
    // Appends a line to the log pane and the log file; `equipo` says where it comes from.
    void anotar(const QString& texto, const QString& equipo = QStringLiteral("aula"));

    QTableView* tabla() const { return tabla_; }
    Sala_Aula* sala() const { return sala_; }
    // The row of a computer by name (without case); -1 when none.
    int fila(const QString& nombreEquipo) const;
    QString registro() const;

    // The orders, on the selected rows (what the buttons call).
    void enviarMensaje();
    void iniciarSesion();
    void cerrarSesion();
    void enviarTeclas();
    void cerrarPlayer();
    void apagar();

private:
    QString nombreDe(int id) const;
    QList<int> elegidos(bool unoSolo);

    Servidor_Aula& servidor_;
    QString carpeta_;
    Avisos& avisos_;
    Reloj_Hora hora_;
    Sala_Aula* sala_;
    QTableView* tabla_;
    QPlainTextEdit* registro_;
    QLineEdit* textoMensaje_;
    QComboBox* tipoMensaje_;
    QComboBox* alumno_;
    QLineEdit* teclas_;
    QTimer* reloj_;
    bool falloAnotado_ = false; // a failing log file is told once, not at every line
};
