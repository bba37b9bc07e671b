/*
 * Describes a package or a question file as a JSON object. Both entry points open the file, decode
 * its record and let the record's own `visitar` supply the fields, so names and values follow the
 * record types. A package is walked through the part table of its header, a question through its
 * texts. The result object is assigned only in the last step: a call that returns false leaves it
 * untouched and puts the reason in `error`.
 */
#include "tools/InfoJson.h"

#include "core/formatos/Archivo_Pregunta.h"
#include "core/formatos/Paquete.h"
#include "core/rtf/Rtf.h"

#include <QFile>
#include <QJsonArray>

namespace {

template <class R> QJsonObject aJson(const R& r)
{
    campos::AJson j;
    R::visitar(r, j);
    return j.o;
}

} // namespace

bool Info_Paquete(const QString& ruta, QJsonObject& salida, QString& error)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("no se puede abrir '%1': %2").arg(ruta, f.errorString());
        return false;
    }
    const Cabecera_Test c = Cabecera_Test::Desde_Bytes(f.read(Cabecera_Test::kTamano));
    const Tabla_Partes nombres = Nombres_Partes_Editor();
    QJsonArray partes, preguntas;
    // Entry 0 of the header's table is passed over, and slots count from 0: entry 1 is slot 0,
    // entry 5 is slot 4.
    for (int i = 1; i < Cabecera_Test::kPartes; ++i) {
        const qint64 pos = c.Parte_Posicion[i], lon = c.Parte_Longitud[i];
        if (lon < 1) continue;
        const int slot = i - 1;
        partes.append(QJsonObject{{QStringLiteral("slot"), slot},
                                  {QStringLiteral("name"), nombres[slot]},
                                  {QStringLiteral("position"), pos},
                                  {QStringLiteral("length"), lon}});
        // Slots from kPreguntas on hold no questions, so they are listed from the table alone.
        if (slot >= parte_paquete::kPreguntas) continue;
        if (!Parte_Dentro(pos, lon, f.size())) {
            error = QStringLiteral("la parte %1 (%2) queda fuera del archivo").arg(slot).arg(nombres[slot]);
            return false;
        }
        const auto r = Registro_En_Paquete(f, pos, lon);
        if (!r) {
            error = QStringLiteral("no se puede leer la pregunta de la parte %1: %2").arg(slot).arg(f.errorString());
            return false;
        }
        QJsonObject q = aJson(Resumen_Pregunta::De(*r));
        q.insert(QStringLiteral("slot"), slot);
        preguntas.append(q);
    }
    salida = QJsonObject{{QStringLiteral("kind"), QStringLiteral("package")},
                         {QStringLiteral("header"), aJson(c)},
                         {QStringLiteral("parts"), partes},
                         {QStringLiteral("questions"), preguntas}};
    return true;
}

bool Info_Pregunta(const QString& ruta, QJsonObject& salida, QString& error)
{
    QFile f(ruta);
    Pregunta_Leida l;
    Resultado r = f.open(QIODevice::ReadOnly) ? Leer_Pregunta(f, l) : Resultado::deArchivo(f, false);
    // One text at a time, each dropped once it is plain text; the media are not read.
    auto plano = [&](int i) {
        // After a first failure `r` stays false, the read is skipped and the text comes out empty,
        // so the single check after the last text covers the opening and all the readings.
        QByteArray rtf;
        if (r) r = Leer_Parte_Pregunta(f, l, i, rtf);
        return rtf::textoPlano(rtf).trimmed();
    };
    QJsonArray respuestas;
    // The count comes from the file and is clamped before it serves as a part number: 200 is read
    // as kMaxRespuestas.
    const int n = qBound(0, int(l.registro.Num_Respuestas), Registro_Pregunta::kMaxRespuestas);
    for (int i = 1; i <= n; ++i) respuestas.append(plano(i));
    const QString pregunta = plano(parte_pregunta::kTexto);
    const QString explicacion = plano(parte_pregunta::kExplicacion);
    if (!r) {
        error = r.descripcion;
        return false;
    }
    salida = QJsonObject{
        {QStringLiteral("kind"), QStringLiteral("question")},
        {QStringLiteral("record"), aJson(l.registro)},
        {QStringLiteral("texts"), QJsonObject{{QStringLiteral("question"), pregunta},
                                              {QStringLiteral("answers"), respuestas},
                                              {QStringLiteral("explanation"), explicacion}}}};
    return true;
}
