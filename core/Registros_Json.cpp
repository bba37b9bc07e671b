/*
 * Turns one record file into a JSON object holding its kind and its records. The lower-cased
 * extension picks the kind, and the kind picks the record type, the slot size and the way the
 * slots are walked. One template does the reading for all of them, and every failure leaves
 * through the same lambda as an empty object plus a text.
 */
#include "Registros_Json.h"

#include "Registro_Asistencia.h"
#include "Registro_Evento.h"
#include "Registro_Texto.h"
#include "Registro_Trabajo.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Appends one object per record visited: R decodes the slot's bytes, and its visitar writes the
// fields into j beside the slot number. Returning true from the callback keeps the walk going.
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

} // namespace

QJsonObject Registros_A_Json(const QString& path, QString* error)
{
    auto fallar = [&](const QString& texto) {
        // The caller may pass null for error; on success *error is left untouched.
        if (error) *error = texto;
        return QJsonObject();
    };
    const QString ext = QFileInfo(path).suffix().toLower();
    QString kind;
    if (ext == u"wrk") kind = QStringLiteral("worklist");
    else if (ext == u"ele") kind = QStringLiteral("events");
    else if (ext == u"dat") kind = QStringLiteral("attendance");
    else if (ext == u"dxt" || ext == u"grk") kind = QStringLiteral("texts");
    else return fallar(QStringLiteral("Tipo de archivo desconocido: '%1' (se esperaba .wrk, .ele, .dat, .dxt o .grk)").arg(path));

    QFile f(path);
    // Tested before opening, so that a missing path or a folder gets the not-found text instead of
    // an open error.
    if (!QFileInfo(path).isFile()) return fallar(QStringLiteral("No se encontró el archivo '%1'").arg(path));
    if (!f.open(QIODevice::ReadOnly)) return fallar(Resultado::deArchivo(f, false).descripcion);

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
        Archivo_Slots a(f, Registro_Texto::kTamano);
        r = listar<Registro_Texto>(a, kLimiteLista, Recorrido::Todos, registros);
    }
    // Records gathered before a failure are dropped, so a caller gets no partial list.
    if (!r) return fallar(r.descripcion);
    return QJsonObject{{QStringLiteral("kind"), kind}, {QStringLiteral("records"), registros}};
}
