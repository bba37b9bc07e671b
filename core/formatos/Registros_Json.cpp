/*
 * Lists a record file as one JSON object. The path overload checks the extension and opens the
 * file, then hands over to the device overload, which picks record type, slot size, limit and
 * walking mode from the kind. The listing template decodes each slot and runs the record's own
 * visitar to name the fields, so a field added there appears in the JSON without a change here.
 */
#include "core/formatos/Registros_Json.h"

#include "core/aula/Registro_Asistencia.h"
#include "core/aula/Registro_Evento.h"
#include "core/formatos/Registro_Texto.h"
#include "core/formatos/Registro_Trabajo.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The archive must have been built with R::kTamano, since the slot size is not checked against R
// here.
template <class R>
Resultado listar(Archivo_Slots& archivo, qint64 limite, Recorrido modo, QJsonArray& registros)
{
    if (auto e = archivo.abrir(); !e) return e;
    return Recorrer_Marcados(archivo, limite, modo, [&](qint64 n, const QByteArray& b) {
        R r = R::Desde_Bytes(b);
        campos::AJson j;
        j.o.insert(QStringLiteral("slot"), n);
        R::visitar(r, j);
        registros.append(j.o);
        return true;
    });
}

// An empty result means unknown, and both overloads test for it before doing anything else.
QString tipoDe(const QString& extension)
{
    const QString ext = extension.toLower();
    if (ext == u"wrk") return QStringLiteral("worklist");
    if (ext == u"ele") return QStringLiteral("events");
    if (ext == u"dat") return QStringLiteral("attendance");
    if (ext == u"dxt" || ext == u"grk") return QStringLiteral("texts");
    return {};
}

QString desconocido(const QString& nombre)
{
    return QStringLiteral("Tipo de archivo desconocido: '%1' (se esperaba .wrk, .ele, .dat, .dxt o .grk)").arg(nombre);
}

// Lets callers report and return in one statement; the message is dropped when error is null.
QJsonObject fallar(QString* error, const QString& texto)
{
    if (error) *error = texto;
    return QJsonObject();
}

} // namespace

QJsonObject Registros_A_Json(const QString& path, QString* error)
{
    const QString ext = QFileInfo(path).suffix();
    // Checked before the disk is touched, so a missing file with a wrong extension reports the
    // extension.
    if (tipoDe(ext).isEmpty()) return fallar(error, desconocido(path));
    QFile f(path);
    if (!QFileInfo(path).isFile()) return fallar(error, QStringLiteral("No se encontró el archivo '%1'").arg(path));
    if (!f.open(QIODevice::ReadOnly)) return fallar(error, Resultado::deArchivo(f, false).descripcion);
    return Registros_A_Json(f, ext, error);
}

QJsonObject Registros_A_Json(QIODevice& f, const QString& extension, QString* error)
{
    const QString kind = tipoDe(extension);
    if (kind.isEmpty()) return fallar(error, desconocido(extension));

    QJsonArray registros;
    Resultado r;
    if (kind == u"worklist") {
        Archivo_Slots a(f, Registro_Trabajo::kTamano);
        r = listar<Registro_Trabajo>(a, kLimiteLista, Recorrido::Hasta_Vacio, registros);
    } else if (kind == u"events") {
        Archivo_Slots a(f, Registro_Evento::kTamano);
        r = listar<Registro_Evento>(a, kLimiteLista, Recorrido::Hasta_Vacio, registros);
    } else if (kind == u"attendance") {
        Archivo_Slots a(f, Registro_Asistencia::kTamano);
        r = listar<Registro_Asistencia>(a, kLimiteAsistencias, Recorrido::Hasta_Vacio, registros);
    } else {
        // This branch serves "texts" by elimination: a kind added to tipoDe without its own branch
        // above would be read as 1028-byte text slots.
        Archivo_Slots a(f, Registro_Texto::kTamano);
        r = listar<Registro_Texto>(a, kLimiteLista, Recorrido::Todos, registros);
    }
    // Records gathered before a failure are discarded rather than returned as a partial list.
    if (!r) return fallar(error, r.descripcion);
    // A successful listing with no records still carries its kind, which tells it apart from the
    // empty object of a failure.
    return QJsonObject{{QStringLiteral("kind"), kind}, {QStringLiteral("records"), registros}};
}
