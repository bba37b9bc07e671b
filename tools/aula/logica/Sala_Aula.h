#pragma once
// The room at a glance: every computer the shared folder knows (its cfg/ record,
// written by the player when it is set up and at every start) and every computer
// that connects, one row each, with what it is doing now. A table model without
// widgets: the window shows it in a view, tests read it cell by cell.
//
// It is fed by the server's events (conectar() wires a Servidor_Aula; tests call the
// al...() handlers directly) and stamps them with its own clock, so "since when"
// and "for how long" come from one injectable source. Durations change with time
// alone: refrescar(), which the window's timer calls every second, tells the view
// that the duration columns changed.
//
// A connection is tied to its row by the name the computer gives ("[Comput]",
// without case); until the name comes it has a row of its own, which goes when the
// name finds the computer's row. A computer that leaves keeps its row, shown as
// disconnected since that moment; one of the folder that has not connected since
// the window opened is shown as not seen yet, with the date of its record.

#include "tools/aula/Carpeta_Aula.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QHash>

#include <functional>

class Servidor_Aula;
struct Equipo_Aula;

class Sala_Aula : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Columna { Equipo, Direccion, Estado, Desde, Alumno, Actividad, Durante, Aviso, kColumnas };
    enum class Conexion { Sin_Ver, Conectado, Desconectado };

    // Beyond the display: the row's state (Conexion as int) and its server id (0 when
    // not connected), for the window to colour rows and to act on them.
    static constexpr int kRolConexion = Qt::UserRole + 1;
    static constexpr int kRolId = Qt::UserRole + 2;

    using Reloj = std::function<QDateTime()>;

    // Without a clock the system time is used.
    explicit Sala_Aula(Reloj reloj = {}, QObject* padre = nullptr);

    // The computers of cfg/ (every record with the marker but server.cfg); rows
    // already there are kept.
    void cargarEquipos(const QString& carpeta);
    // Names shown beside student numbers.
    void ponerAlumnos(const QList<Alumno_Aula>& alumnos);
    // Follows the server's events from now on.
    void conectar(Servidor_Aula& servidor);
    // Every notice is also appended to the shared folder's avisos.log (Anotar_Aviso);
    // a notice that cannot be written there is told through `fallo`.
    void anotarEn(const QString& carpeta, std::function<void(const QString&)> fallo = {});

    // The server's events.
    void alConectarse(int id, const QString& direccion);
    void alCambiar(const Equipo_Aula& equipo);
    void alDesconectarse(int id);
    void alAvisar(int id, const QString& texto);

    // The durations moved on: the view redraws them.
    void refrescar();

    int id(int fila) const;
    Conexion conexion(int fila) const;
    QString nombre(int fila) const;
    // Rows of connected computers.
    QList<int> conectados() const;

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;

Q_SIGNALS:
    // A notice of a computer, stamped with the model's clock, for the window's log.
    void aviso(const QDateTime& cuando, const QString& equipo, const QString& texto);

private:
    struct Fila
    {
        QString nombre;          // as the computer gives it or cfg/ has it
        QString direccion;
        Conexion conexion = Conexion::Sin_Ver;
        int id = 0;
        QDateTime desde;         // connected since, or disconnected since
        QDateTime visto;         // the cfg/ record's last update (not seen yet)
        bool alumnoConocido = false;
        int alumno = 0;
        bool actividadConocida = false;
        qint32 actividad = 0;
        QDateTime actividadDesde;
        QString aviso;
    };

    int filaDeId(int id) const;
    int filaDeNombre(const QString& nombre) const;
    void cambiada(int fila);
    QString texto(const Fila& f, int columna) const;

    Reloj reloj_;
    QList<Fila> filas_;
    QHash<int, QString> nombres_;
};
