#pragma once
// The room at a glance: every computer the shared folder knows (its cfg/ record) and
// every one connected, one row each, kept up to date from the server's signals (only
// the row that changed is redrawn); the teacher's orders to the selected computers;
// and the log of what happens, also appended to registro_aula.txt in the shared folder.
//
// Times come from the server's clock (how long a computer has been doing what it
// does) and from `hora` (the wall time shown and logged); repasar(), which a timer
// calls every second, refreshes the durations.

#include <QDateTime>
#include <QHash>
#include <QWidget>
#include <functional>

class Avisos;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTimer;
class Servidor_Aula;

class Pestana_Sala : public QWidget
{
    Q_OBJECT
public:
    using Reloj_Hora = std::function<QDateTime()>;
    enum Columna { kEquipo, kEstado, kDesde, kAlumno, kActividad, kTiempo, kColumnas };

    Pestana_Sala(Servidor_Aula& servidor, QString carpeta, Avisos& avisos, Reloj_Hora hora = {},
                 QWidget* padre = nullptr);

    // Reads the computers of cfg/ again (new ones are added; none is removed).
    void leerEquipos();
    // The student names by number, for the grid and the login list.
    void ponerAlumnos(const QList<std::pair<int, QString>>& alumnos);
    // Refreshes the "for how long" column.
    void repasar();
    // Appends a line to the log pane and the log file.
    void anotar(const QString& texto);

    QTableWidget* tabla() const { return tabla_; }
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
    struct Fila
    {
        QString nombre;
        int id = 0;                  // connection, 0 = not connected
        bool visto = false;          // connected at some time since the window opened
        QDateTime conectadoDesde;
        qint64 desdeActividad = 0;   // server clock, ms
        qint32 actividad = 0;
        bool actividadConocida = false;
    };

    int filaDe(int id) const;
    int nuevaFila(const QString& clave, const QString& nombre);
    void pintar(int fila);
    void alConectar(int id);
    void alCambiar(int id);
    void alDesconectar(int id, const QString& nombre);
    QString nombreDe(int id) const;
    QList<int> elegidos(bool unoSolo);

    Servidor_Aula& servidor_;
    QString carpeta_;
    Avisos& avisos_;
    Reloj_Hora hora_;
    QHash<int, QString> alumnos_;
    QList<Fila> filas_;
    QHash<QString, int> porClave_; // lower-case name, or "#id" until the name is known
    QTableWidget* tabla_;
    QPlainTextEdit* registro_;
    QLineEdit* textoMensaje_;
    QComboBox* tipoMensaje_;
    QComboBox* alumno_;
    QLineEdit* teclas_;
    QTimer* reloj_;
};
