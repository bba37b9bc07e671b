/*
 * Saves a question as one file and reads it back piece by piece. Saving measures every part, fills
 * the record's part table, then writes record and parts at the positions just computed. Reading
 * goes in two steps: Leer_Pregunta loads the record, checks its table and remembers where the
 * question lies in the device; Leer_Parte_Pregunta and Extraer_Parte_Pregunta then need that
 * result and the same device to fetch one entry. Table positions count from 1 while seek counts
 * from 0, hence the recurring "- 1". Parte_Dentro, Parte_Leida and Fallo_Partes hold the rules
 * that decide which tables are accepted.
 */
#include "core/formatos/Archivo_Pregunta.h"

#include "core/rutinas/Archivos_Seguros.h"
#include "core/formatos/Copiar_Bloque.h"
#include "core/formatos/Multimedia.h"
#include "core/rutinas/Fecha.h"
#include "core/rtf/Rtf.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

using namespace parte_pregunta;

QString Titulo_Desde_Texto(const QString& textoPlano)
{
    QString t = textoPlano;
    // A CR LF pair becomes two spaces, since each character is replaced on its own.
    t.replace(u'\r', u' ').replace(u'\n', u' ');
    t = t.trimmed();
    if (t.isEmpty()) return QStringLiteral("Sin título.");
    // 125 characters plus the three dots give at most 128, the same limit that lets a title of
    // exactly 128 through uncut.
    if (t.size() > 128) t = t.left(125).trimmed() + QStringLiteral("...");
    return t;
}

bool Parte_Dentro(qint64 posicion, qint64 longitud, qint64 tamano)
{
    // Written with subtractions so that a huge position plus length cannot overflow. The middle
    // test keeps the right-hand side from going negative. With 100 bytes, position 91 and length
    // 10 fit (10 <= 100 - 90) but length 11 does not; position 101 passes only with length 0.
    return longitud >= 0 && posicion >= 1 && posicion - 1 <= tamano && longitud <= tamano - (posicion - 1);
}

// Takes the table by value because it filters and sorts its own copy; the caller's order is
// untouched.
QString Fallo_Partes(std::vector<Parte_Tabla> partes, qint64 cabecera, qint64 tamano)
{
    // Has to come before the bounds test: an unused entry may have position 0, which Parte_Dentro
    // would refuse.
    std::erase_if(partes, [](const Parte_Tabla& p) { return p.longitud < 1; });
    auto parte = [](const Parte_Tabla& p) {
        return QStringLiteral("La parte %1 (posición %2, longitud %3)").arg(p.entrada).arg(p.posicion).arg(p.longitud);
    };
    for (const Parte_Tabla& p : partes) {
        // Checking bounds first also keeps the position plus length sum in the overlap test below
        // within the file size plus one.
        if (!Parte_Dentro(p.posicion, p.longitud, tamano))
            return parte(p) + QStringLiteral(" queda fuera del archivo de %1 bytes").arg(tamano);
        // With a header of 20 bytes, position 21 is the first one allowed.
        if (p.posicion - 1 < cabecera) return parte(p) + QStringLiteral(" se solapa con la cabecera");
    }
    // In order of position, any two parts that share a byte include two neighbours that do.
    std::sort(partes.begin(), partes.end(), [](const Parte_Tabla& a, const Parte_Tabla& b) {
        // Ties on position are settled by entry number, so the fault reported for a given table
        // does not depend on how the sort leaves equal positions.
        return a.posicion != b.posicion ? a.posicion < b.posicion : a.entrada < b.entrada;
    });
    for (size_t k = 1; k < partes.size(); ++k) {
        const Parte_Tabla& antes = partes[k - 1];
        // The sum is the first position after the earlier part. One at 20000 with 50 bytes ends at
        // 20049, so a neighbour at 20050 is accepted and one at 20049 is a fault.
        if (antes.posicion + antes.longitud > partes[k].posicion)
            return parte(partes[k]) + QStringLiteral(" se solapa con la parte %1").arg(antes.entrada);
    }
    return {};
}

bool Partes_Pregunta_Dentro(const Registro_Pregunta& r, qint64 tamano, QString* error)
{
    std::vector<Parte_Tabla> partes;
    // The Parte_Leida filter is essential: without question media, Guardar_Pregunta makes entry 12
    // repeat the explanation's position and length, which would otherwise count as an overlap with
    // entry 11.
    for (int i = 0; i < kUsadas; ++i)
        if (Parte_Leida(r, i)) partes.push_back({i, r.Parte_Posicion[size_t(i)], r.Parte_Longitud[size_t(i)]});
    // The limit is the record's size, not kPosicionPrimeraParte, so a part lying between the
    // record and position 20000 is accepted.
    const QString fallo = Fallo_Partes(std::move(partes), Registro_Pregunta::kTamano, tamano);
    if (error) *error = fallo;
    return fallo.isEmpty();
}

bool Es_Logo_O_Nada(const QString& nombre)
{
    return nombre.trimmed().isEmpty() || Es_Logotipo(nombre);
}

bool Parte_Leida(const Registro_Pregunta& r, int i)
{
    if (i < kTexto || i >= kUsadas) return false;
    // Media entries are judged by kind alone; their position and length are not looked at here.
    if (i >= kMultimediaPregunta) return !Es_Logo_O_Nada(r.Parte_Tipo[size_t(i)]);
    const bool esRespuesta = i >= kPrimeraRespuesta && i < kExplicacion;
    // An answer's entry number is its answer number: with Num_Respuestas 4, entries 1 to 4 are
    // taken and 5 to 10 are not. The count is clamped because it comes from the file.
    return !esRespuesta || i <= qBound(0, int(r.Num_Respuestas), Registro_Pregunta::kMaxRespuestas);
}

namespace {

// The file name a message shows; a device that is no file has none.
QString nombreDe(const QIODevice& d)
{
    // The cast gives null for devices such as a QBuffer, and the messages then show an empty name.
    const auto* f = qobject_cast<const QFileDevice*>(&d);
    return f ? QFileInfo(f->fileName()).fileName() : QString();
}

Resultado tamanoDe(const QString& ruta, qint64& tamano)
{
    QFileInfo fi(ruta);
    if (!fi.exists() || !fi.isFile())
        return Resultado::error(errores::kNoEncontrado, QStringLiteral("No se encontró el archivo '%1'").arg(ruta));
    tamano = fi.size();
    return Resultado::bien();
}

} // namespace

// Updates `r` in place before any byte is written, so after a failed save it may already hold the
// new title, date, version and part of the table.
Resultado Guardar_Pregunta(const QString& ruta, Registro_Pregunta& r, const Contenido_Pregunta& c,
                           const std::function<void(int)>& progreso, const Reloj_Fecha& reloj, bool de_paso)
{
    auto avisar = [&](int p) { if (progreso) progreso(p); };
    const QString titulo = r.Titulo.trimmed();
    if (titulo.isEmpty() || titulo == u"Sin título.")
        r.Titulo = Titulo_Desde_Texto(rtf::textoPlano(c.rtf[kTexto]));

    r.Fecha = reloj();
    r.Version = kVersionEscritor;

    // The part table first: every length is known before anything is written.
    const int respuestas = qBound(0, int(r.Num_Respuestas), Registro_Pregunta::kMaxRespuestas);
    // Media sizes are taken before `ruta` is opened, so a missing media file is reported without
    // truncating a scratch file that is written in place.
    qint64 medioPregunta = 0, medioExplicacion = 0;
    if (!Es_Logo_O_Nada(c.multimedia_pregunta))
        if (auto e = tamanoDe(c.multimedia_pregunta, medioPregunta); !e) return e;
    if (!Es_Logo_O_Nada(c.multimedia_explicacion))
        if (auto e = tamanoDe(c.multimedia_explicacion, medioExplicacion); !e) return e;

    // Kept in 64 bits so that a total too large for the record's 32-bit fields can be detected
    // below instead of wrapping.
    std::array<qint64, kUsadas> pos{}, lon{};
    pos[kTexto] = kPosicionPrimeraParte;
    lon[kTexto] = c.rtf[kTexto].size();
    r.Parte_Tipo[kTexto] = QStringLiteral("RTF");
    // Unused answers get length 0 and the position where the last used one ended, which keeps the
    // chain going. A text of 100 bytes and two answers of 50 and 30 give positions 20000, 20100
    // and 20150, then 20180 for entries 3 to 10 and for the explanation.
    for (int i = 1; i <= 10; ++i) {
        pos[i] = pos[i - 1] + lon[i - 1];
        lon[i] = i <= respuestas ? c.rtf[i].size() : 0;
        r.Parte_Tipo[i] = i <= respuestas ? QStringLiteral("RTF") : QString();
    }
    pos[kExplicacion] = pos[10] + lon[10];
    lon[kExplicacion] = c.rtf[kExplicacion].size();
    r.Parte_Tipo[kExplicacion] = QStringLiteral("RTF");
    if (Es_Logo_O_Nada(c.multimedia_pregunta)) {
        // Repeats entry 11, so that entry 13 starts right behind the explanation.
        pos[kMultimediaPregunta] = pos[kExplicacion];
        lon[kMultimediaPregunta] = lon[kExplicacion];
        r.Parte_Tipo[kMultimediaPregunta] = Es_Logotipo(c.multimedia_pregunta) ? kTipoLogotipo : QString();
    } else {
        // Parte_Tipo is not set for real media, so the caller must have put its kind in the
        // record: with a blank one Parte_Leida would skip the entry on reading.
        pos[kMultimediaPregunta] = pos[kExplicacion] + lon[kExplicacion];
        lon[kMultimediaPregunta] = medioPregunta;
    }
    if (Es_Logo_O_Nada(c.multimedia_explicacion)) {
        pos[kMultimediaExplicacion] = 0;
        lon[kMultimediaExplicacion] = 0;
        r.Parte_Tipo[kMultimediaExplicacion] = Es_Logotipo(c.multimedia_explicacion) ? kTipoLogotipo : QString();
    } else {
        pos[kMultimediaExplicacion] = pos[kMultimediaPregunta] + lon[kMultimediaPregunta];
        lon[kMultimediaExplicacion] = medioExplicacion;
    }
    for (int i = 0; i < kUsadas; ++i) {
        // The tested sum is one past the part's last byte, so once it fits, both narrowing
        // conversions below fit too.
        if (pos[i] + lon[i] > std::numeric_limits<qint32>::max())
            return Resultado::error(errores::kDesbordamiento, QStringLiteral("Desbordamiento"));
        r.Parte_Posicion[i] = qint32(pos[i]);
        r.Parte_Longitud[i] = qint32(lon[i]);
    }

    // Both objects are built but just the one chosen by `de_paso` is opened. Any early return
    // after this destroys the QSaveFile uncommitted, which discards its temporary file.
    QSaveFile guardado(ruta);
    QFile directo(ruta);
    QFileDevice& f = de_paso ? static_cast<QFileDevice&>(directo) : guardado;
    const QIODevice::OpenMode modo = de_paso ? QIODevice::WriteOnly | QIODevice::Truncate : QIODevice::WriteOnly;
    if (!f.open(modo)) return Resultado::deArchivo(f, true);
    QByteArray inicio = r.A_Bytes();
    bool hayPartes = false;
    for (int i = 0; i < kUsadas; ++i) hayPartes |= lon[i] > 0;
    // Zeros fill the gap up to byte 19999, so the first part lands on position 20000. When all
    // parts are empty the file ends right after the record.
    if (hayPartes) inicio.append(QByteArray(kPosicionPrimeraParte - 1 - inicio.size(), '\0'));
    if (!Escribir_Todo(f, inicio.constData(), inicio.size())) return Resultado::deArchivo(f, true);
    avisar(5);

    auto escribir = [&](int i, const QByteArray& datos) {
        // An empty part counts as written, without moving the file position.
        if (lon[i] == 0) return true;
        return f.seek(pos[i] - 1) && Escribir_Todo(f, datos.constData(), datos.size());
    };
    if (!escribir(kTexto, c.rtf[kTexto])) return Resultado::deArchivo(f, true);
    // Runs through all ten answers even when fewer are used, so the progress climbs evenly from 7
    // to 70.
    for (int i = 1; i <= 10; ++i) {
        if (i <= respuestas && !escribir(i, c.rtf[i])) return Resultado::deArchivo(f, true);
        avisar(7 * i);
    }
    if (!escribir(kExplicacion, c.rtf[kExplicacion])) return Resultado::deArchivo(f, true);
    // A question file that refuses bytes is the failure (a full disk); otherwise the media could not be read.
    const auto falloCopia = [&f](const QString& medio) {
        if (f.error() != QFileDevice::NoError) return Resultado::deArchivo(f, true);
        return Resultado::error(errores::kAccesoRuta, QStringLiteral("No se pudo copiar '%1'").arg(medio));
    };
    if (!Es_Logo_O_Nada(c.multimedia_pregunta)
        && !Copiar_Archivo_En(c.multimedia_pregunta, f, pos[kMultimediaPregunta]))
        return falloCopia(c.multimedia_pregunta);
    avisar(75);
    if (!Es_Logo_O_Nada(c.multimedia_explicacion)
        && !Copiar_Archivo_En(c.multimedia_explicacion, f, pos[kMultimediaExplicacion]))
        return falloCopia(c.multimedia_explicacion);
    avisar(95);
    if (de_paso) {
        // Flushing hands the buffered bytes to the system while an error can still be returned;
        // closing alone would not report it here.
        if (!directo.flush()) return Resultado::deArchivo(f, true);
        directo.close();
    } else if (!guardado.commit()) {
        return Resultado::deArchivo(f, true);
    }
    avisar(100);
    return Resultado::bien();
}

Resultado Leer_Registro_Pregunta(QIODevice& f, Registro_Pregunta& registro)
{
    QByteArray bytes;
    if (auto r = Leer_Inicio(f, Registro_Pregunta::kTamano, bytes); !r) return r;
    registro = Registro_Pregunta::Desde_Bytes(bytes);
    return Resultado::bien();
}

Resultado Leer_Registro_Pregunta(const QString& ruta, Registro_Pregunta& registro)
{
    QFile f(ruta);
    if (auto r = Abrir_Archivo_Lectura(f); !r) return r;
    return Leer_Registro_Pregunta(f, registro);
}

namespace {

// Where entry i of a read question lies in its device, checked against the question
// file: 1-based position and length (0 for an absent entry).
Resultado lugarDeParte(const QIODevice& f, const Pregunta_Leida& l, int i, qint64& posicion, qint64& longitud)
{
    // The kind of the entry plays no part in this function: an entry 12 that repeats the
    // explanation yields the explanation's bytes. Parte_Leida is what tells such entries apart.
    if (i < 0 || i >= kUsadas) return Resultado::error(errores::kFinDeArchivo, QStringLiteral("No hay parte %1").arg(i));
    longitud = qMax<qint64>(0, l.registro.Parte_Longitud[size_t(i)]);
    const qint64 pos = l.registro.Parte_Posicion[size_t(i)];
    // Measured against the question's own length, not the device's, so a part cannot reach into
    // whatever follows the question in a package.
    if (longitud > 0 && !Parte_Dentro(pos, longitud, l.longitud))
        return Resultado::error(errores::kFinDeArchivo,
                                QStringLiteral("La parte %1 queda fuera del archivo '%2'").arg(i).arg(nombreDe(f)));
    // Turns a position within the question into one within the device, both counted from 1: a
    // question at 501 with a part at 20000 gives 20500.
    posicion = longitud > 0 ? l.posicion + pos - 1 : l.posicion;
    return Resultado::bien();
}

} // namespace

Resultado Leer_Pregunta(QIODevice& f, qint64 posicion, qint64 longitud, Pregunta_Leida& leida)
{
    // Cleared first so nothing from an earlier question survives an error. If the table check at
    // the end fails, the record and place stay filled in, so the result must be tested before use.
    leida = {};
    if (!f.isReadable()) return Resultado::deDispositivo(f, false);
    if (!Parte_Dentro(posicion, longitud, f.size()))
        return Resultado::error(errores::kFinDeArchivo,
                                QStringLiteral("La pregunta queda fuera del archivo '%1'").arg(nombreDe(f)));
    if (!f.seek(posicion - 1)) return Resultado::deDispositivo(f, false);
    const qint64 n = qMin<qint64>(longitud, Registro_Pregunta::kTamano);
    const QByteArray bytes = f.read(n);
    if (bytes.size() != n) return Resultado::deDispositivo(f, false);
    leida.registro = Registro_Pregunta::Desde_Bytes(bytes);
    leida.posicion = posicion;
    leida.longitud = longitud;

    // The parts rule on the question file alone, before any part is read.
    QString error;
    // Passes the question's length rather than the device size, because table positions are
    // relative to the question's first byte.
    if (!Partes_Pregunta_Dentro(leida.registro, longitud, &error))
        return Resultado::error(errores::kFinDeArchivo, QStringLiteral("%1 en '%2'").arg(error, nombreDe(f)));
    return Resultado::bien();
}

Resultado Leer_Pregunta(QIODevice& f, Pregunta_Leida& leida) { return Leer_Pregunta(f, 1, f.size(), leida); }

// The file closes on return and `leida` keeps just the record and place, so the caller opens it
// again to fetch parts.
Resultado Leer_Pregunta(const QString& ruta, Pregunta_Leida& leida)
{
    QFile f(ruta);
    if (auto r = Abrir_Archivo_Lectura(f); !r) return r;
    return Leer_Pregunta(f, leida);
}

Resultado Leer_Parte_Pregunta(QIODevice& f, const Pregunta_Leida& l, int i, QByteArray& datos)
{
    datos.clear();
    qint64 pos = 0, lon = 0;
    if (Resultado r = lugarDeParte(f, l, i, pos, lon); !r) return r;
    if (lon == 0) return Resultado::bien();
    if (!f.seek(pos - 1)) return Resultado::deDispositivo(f, false);
    datos = f.read(lon);
    if (datos.size() != lon) {
        // A short read leaves nothing behind, so a partial document cannot be taken for a whole
        // one.
        datos.clear();
        return Resultado::deDispositivo(f, false);
    }
    return Resultado::bien();
}

Resultado Extraer_Parte_Pregunta(QIODevice& f, const Pregunta_Leida& l, int i, const QString& destino,
                                 bool* enDestino)
{
    // Set before the table lookup, so a failure there is attributed to the device and not to the
    // new file.
    if (enDestino) *enDestino = false;
    qint64 pos = 0, lon = 0;
    if (Resultado r = lugarDeParte(f, l, i, pos, lon); !r) return r;
    return Copiar_A_Archivo_Nuevo(f, pos, lon, destino, enDestino);
}
