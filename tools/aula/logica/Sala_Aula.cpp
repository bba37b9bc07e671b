/*
 * Keeps the room as one list of rows, fed by records on disk, server events and the class list.
 * The event handlers find a row by its server id, alter it and announce it through the model's
 * signals, while texto() makes the strings only when a view asks, with the clock read at that
 * moment. Id 0 marks a row without a connection, and only such a row can be taken over when a
 * connection gives its name. alConectarse() has to come before alCambiar(), which ignores an id
 * that has no row.
 */
#include "tools/aula/logica/Sala_Aula.h"

#include "core/formatos/Archivo_Slots.h"
#include "core/rutinas/Archivos_Seguros.h"
#include "core/rutinas/Fecha.h"
#include "tools/aula/Informes_Aula.h"
#include "tools/aula/Servidor_Aula.h"
#include "tools/aula/Texto_Consola.h"

#include <QDir>
#include <QFile>

#include <algorithm>

Sala_Aula::Sala_Aula(Reloj reloj, QObject* padre) : QAbstractTableModel(padre), reloj_(std::move(reloj))
{
    // Calling an empty std::function throws, so the default goes in here and the other methods
    // call reloj_ without a check.
    if (!reloj_) reloj_ = [] { return QDateTime::currentDateTime(); };
}

void Sala_Aula::cargarEquipos(const QString& carpeta)
{
    const QDir cfg(QDir(carpeta).filePath(QStringLiteral("cfg")));
    QList<Fila> nuevas;
    for (const QFileInfo& i : cfg.entryInfoList({QStringLiteral("*.cfg")}, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        if (i.fileName().compare(QLatin1String("server.cfg"), Qt::CaseInsensitive) == 0 || i.isSymLink()) continue;
        QFile f(i.filePath());
        QByteArray bytes;
        // When either call fails the file is passed over silently and the remaining ones still
        // load.
        if (!Abrir_Archivo_Lectura(f) || !Leer_Inicio(f, Registro_Servidor::kTamano, bytes)) continue;
        const Registro_Servidor r = Registro_Servidor::Desde_Bytes(bytes);
        if (r.Marca != kMarca) continue;
        // The name the computer will give: its record's, else the file's.
        QString nombre = Texto_Consola(r.Nombre, Servidor_Aula::kLargoNombre);
        if (nombre.isEmpty()) nombre = Texto_Consola(i.completeBaseName(), Servidor_Aula::kLargoNombre);
        // This looks only at rows already in the model; the loop below looks at those gathered in
        // this call. If two records give "PC1" and "pc1", the file that sorts first makes the row
        // and the second is dropped.
        if (nombre.isEmpty() || filaDeNombre(nombre) >= 0) continue;
        bool repetido = false;
        for (const Fila& n : nuevas) repetido = repetido || n.nombre.compare(nombre, Qt::CaseInsensitive) == 0;
        if (repetido) continue;
        Fila fila;
        fila.nombre = nombre;
        fila.direccion = Texto_Consola(r.IP);
        // A zero date leaves visto invalid, and texto() then leaves the Desde cell of an unseen
        // computer empty.
        if (r.Fecha_Actualizacion != 0) fila.visto = fecha::deFecha(r.Fecha_Actualizacion);
        nuevas << fila;
    }
    // An insertion needs at least one row: with 3 rows and 2 new ones the range below is 3 to 4,
    // but with none new it would end before it starts.
    if (nuevas.isEmpty()) return;
    beginInsertRows({}, int(filas_.size()), int(filas_.size() + nuevas.size() - 1));
    filas_ << nuevas;
    endInsertRows();
}

void Sala_Aula::ponerAlumnos(const QList<Alumno_Aula>& alumnos)
{
    // The map is replaced whole, so a number that has left the list is shown without a name from
    // here on.
    nombres_.clear();
    for (const Alumno_Aula& a : alumnos) nombres_.insert(a.numero, a.nombre);
    if (!filas_.isEmpty()) Q_EMIT dataChanged(index(0, Alumno), index(rowCount() - 1, Alumno));
}

void Sala_Aula::conectar(Servidor_Aula& s)
{
    connect(&s, &Servidor_Aula::equipoConectado, this, [this, &s](int id) {
        if (const auto e = s.equipo(id)) {
            // The row must exist before alCambiar() can fill it in. Both are skipped when the
            // server no longer has the id.
            alConectarse(id, e->direccion);
            alCambiar(*e);
        }
    });
    connect(&s, &Servidor_Aula::equipoCambiado, this, [this, &s](int id) {
        if (const auto e = s.equipo(id)) alCambiar(*e);
    });
    connect(&s, &Servidor_Aula::equipoDesconectado, this, [this](int id, const QString&) { alDesconectarse(id); });
    connect(&s, &Servidor_Aula::avisoRecibido, this, &Sala_Aula::alAvisar);
    // Computers that connected before this call go through the same handlers, so their desde is
    // the time of this call and not that of their connection.
    for (const Equipo_Aula& e : s.equipos()) {
        alConectarse(e.id, e.direccion);
        alCambiar(e);
    }
}

void Sala_Aula::anotarEn(const QString& carpeta, std::function<void(const QString&)> fallo)
{
    // Each call adds a connection of its own, so calling this twice would write every notice
    // twice.
    connect(this, &Sala_Aula::aviso, this, [carpeta, fallo](const QDateTime& cuando, const QString& equipo, const QString& texto) {
        const Hecho_Aula h = Carpeta_Aula::Anotar_Aviso(carpeta, cuando, equipo, texto);
        if (!h.ok() && fallo) fallo(h.error);
    });
}

void Sala_Aula::alConectarse(int id, const QString& direccion)
{
    // A second event for a known id keeps the row and its starting time.
    if (filaDeId(id) >= 0) return;
    Fila f;
    f.id = id;
    f.direccion = direccion;
    f.conexion = Conexion::Conectado;
    f.desde = reloj_();
    beginInsertRows({}, int(filas_.size()), int(filas_.size()));
    filas_ << f;
    endInsertRows();
}

void Sala_Aula::alCambiar(const Equipo_Aula& e)
{
    int fila = filaDeId(e.id);
    if (fila < 0) return;
    // The name ties the connection to the computer's own row.
    if (!e.nombre.isEmpty() && filas_[fila].nombre.compare(e.nombre, Qt::CaseInsensitive) != 0) {
        // There are three cases. A row of that name with id 0 takes over the connection; if no row
        // has the name, it is written in this one; if another connection holds it, this row keeps
        // the name it had. For example, with "PC05" free in row 2 and connection 7 in row 9, row 2
        // gets id 7 and row 9 goes.
        const int suya = filaDeNombre(e.nombre);
        if (suya >= 0 && suya != fila && filas_[suya].id == 0) {
            Fila conexion = filas_[fila];
            Fila& destino = filas_[suya];
            destino.id = conexion.id;
            destino.direccion = conexion.direccion;
            destino.conexion = Conexion::Conectado;
            // The time comes from the connection's row, so it counts from connecting and not from
            // the moment the name arrived.
            destino.desde = conexion.desde;
            destino.alumnoConocido = conexion.alumnoConocido;
            destino.alumno = conexion.alumno;
            destino.actividadConocida = conexion.actividadConocida;
            destino.actividad = conexion.actividad;
            destino.actividadDesde = conexion.actividadDesde;
            // The last notice of an earlier connection stays unless the new one has already
            // brought its own.
            if (!conexion.aviso.isEmpty()) destino.aviso = conexion.aviso;
            beginRemoveRows({}, fila, fila);
            filas_.removeAt(fila);
            endRemoveRows();
            // Removing a row moves up those below it: a connection in row 1 joined to row 4 ends
            // in row 3, so the row is looked up again. The references taken above must not be used
            // after the removal.
            fila = filaDeId(e.id);
        } else if (suya < 0) {
            filas_[fila].nombre = e.nombre;
        }
    }
    Fila& f = filas_[fila];
    f.direccion = e.direccion;
    if (e.alumnoConocido) {
        f.alumnoConocido = true;
        f.alumno = e.alumno;
    }
    // The starting time moves only when the activity differs or was not known. The same activity
    // reported at 10:00:00 and 10:00:30 has lasted 60 seconds at 10:01:00.
    if (e.actividadConocida && (!f.actividadConocida || f.actividad != e.actividad)) {
        f.actividadConocida = true;
        f.actividad = e.actividad;
        f.actividadDesde = reloj_();
    }
    cambiada(fila);
}

void Sala_Aula::alDesconectarse(int id)
{
    const int fila = filaDeId(id);
    if (fila < 0) return;
    Fila& f = filas_[fila];
    // A computer that never said its name leaves nothing to show.
    if (f.nombre.isEmpty()) {
        beginRemoveRows({}, fila, fila);
        filas_.removeAt(fila);
        endRemoveRows();
        return;
    }
    // Id 0 frees the row, so that alCambiar() can join it to the computer's next connection by
    // name. Name, address and last notice stay.
    f.id = 0;
    f.conexion = Conexion::Desconectado;
    f.desde = reloj_();
    f.alumnoConocido = false;
    f.actividadConocida = false;
    cambiada(fila);
}

void Sala_Aula::alAvisar(int id, const QString& texto)
{
    const int fila = filaDeId(id);
    const QString limpio = Texto_Consola(texto, Servidor_Aula::kLargoAviso);
    // A notice is sent on even when its id has no row or the row has no name yet; it is then
    // signed with the id, as in "equipo 7".
    QString quien = QStringLiteral("equipo %1").arg(id);
    if (fila >= 0) {
        filas_[fila].aviso = limpio;
        if (!filas_[fila].nombre.isEmpty()) quien = filas_[fila].nombre;
        cambiada(fila);
    }
    Q_EMIT aviso(reloj_(), quien, limpio);
}

void Sala_Aula::refrescar()
{
    if (filas_.isEmpty()) return;
    // One signal covers one rectangle of cells, so the columns between Estado and Durante are
    // included. Without rows the last index would be invalid, hence the return above.
    Q_EMIT dataChanged(index(0, Estado), index(rowCount() - 1, Durante), {Qt::DisplayRole});
}

int Sala_Aula::id(int fila) const { return fila >= 0 && fila < filas_.size() ? filas_[fila].id : 0; }

Sala_Aula::Conexion Sala_Aula::conexion(int fila) const
{
    return fila >= 0 && fila < filas_.size() ? filas_[fila].conexion : Conexion::Sin_Ver;
}

QString Sala_Aula::nombre(int fila) const { return fila >= 0 && fila < filas_.size() ? filas_[fila].nombre : QString(); }

QList<int> Sala_Aula::conectados() const
{
    QList<int> r;
    for (int i = 0; i < filas_.size(); ++i)
        if (filas_[i].conexion == Conexion::Conectado) r << i;
    return r;
}

int Sala_Aula::rowCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : int(filas_.size()); }
int Sala_Aula::columnCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : kColumnas; }

QString Sala_Aula::texto(const Fila& f, int columna) const
{
    // The clock is read once per cell, so the date test and the duration in the same text agree.
    const QDateTime ahora = reloj_();
    // If the clock has been set back, the negative difference counts as 0 seconds.
    const auto hace = [&](const QDateTime& t) { return Informes_Aula::Texto_Duracion(qMax<qint64>(0, t.secsTo(ahora))); };
    const auto cuando = [&](const QDateTime& t) {
        return t.date() == ahora.date() ? t.toString(QStringLiteral("HH:mm:ss")) : t.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    };
    const bool conectado = f.conexion == Conexion::Conectado;
    switch (columna) {
    case Equipo: return f.nombre.isEmpty() ? QStringLiteral("(sin nombre aún)") : f.nombre;
    case Direccion: return f.direccion;
    case Estado:
        switch (f.conexion) {
        case Conexion::Conectado: return QStringLiteral("conectado");
        case Conexion::Desconectado: return QStringLiteral("desconectado");
        case Conexion::Sin_Ver: return QStringLiteral("sin ver");
        }
        return {};
    case Desde:
        if (f.conexion == Conexion::Sin_Ver) return f.visto.isValid() ? QStringLiteral("visto ") + cuando(f.visto) : QString();
        return cuando(f.desde) + QStringLiteral(" (") + hace(f.desde) + QLatin1Char(')');
    case Alumno:
        if (!conectado || !f.alumnoConocido) return {};
        if (f.alumno == 0) return QStringLiteral("nadie");
        // The name is put in last, so a "%1" inside it is not replaced. Number 12 without a known
        // name gives "12 ", trimmed to "12".
        return QStringLiteral("%1 %2").arg(f.alumno).arg(nombres_.value(f.alumno)).trimmed();
    case Actividad:
        if (!conectado) return {};
        return f.actividadConocida ? Informes_Aula::Texto_Actividad(f.actividad) : QStringLiteral("conectando");
    case Durante: return conectado && f.actividadConocida ? hace(f.actividadDesde) : QString();
    case Aviso: return f.aviso;
    }
    return {};
}

QVariant Sala_Aula::data(const QModelIndex& i, int rol) const
{
    if (!i.isValid() || i.row() >= filas_.size() || i.column() >= kColumnas) return {};
    const Fila& f = filas_[i.row()];
    switch (rol) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return texto(f, i.column());
    case Qt::ToolTipRole: return i.column() == Aviso ? QVariant(f.aviso) : QVariant();
    case kRolConexion: return int(f.conexion);
    case kRolId: return f.id;
    default: return {};
    }
}

QVariant Sala_Aula::headerData(int seccion, Qt::Orientation o, int rol) const
{
    if (o != Qt::Horizontal || (rol != Qt::DisplayRole && rol != Qt::AccessibleTextRole)) return {};
    // The order must follow the Columna enum, whose values index this array.
    static const char* const kTitulos[kColumnas] = {"Equipo", "Dirección", "Estado", "Desde", "Alumno",
                                                    "Actividad", "Durante", "Último aviso"};
    return seccion >= 0 && seccion < kColumnas ? QString::fromUtf8(kTitulos[seccion]) : QVariant();
}

int Sala_Aula::filaDeId(int id) const
{
    // Every row without a connection has id 0, so searching for it would return an unrelated
    // computer.
    if (id == 0) return -1;
    for (int i = 0; i < filas_.size(); ++i)
        if (filas_[i].id == id) return i;
    return -1;
}

int Sala_Aula::filaDeNombre(const QString& nombre) const
{
    for (int i = 0; i < filas_.size(); ++i)
        if (!filas_[i].nombre.isEmpty() && filas_[i].nombre.compare(nombre, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// No roles are given, which tells the view that all of them may have changed, kRolConexion and
// kRolId included.
void Sala_Aula::cambiada(int fila) { Q_EMIT dataChanged(index(fila, 0), index(fila, kColumnas - 1)); }
