/*
 * Writes, reads, checks and unpacks the single-file package of a test. The header's part table
 * ties it together: saving computes all positions and the check value first, then writes the
 * header and the parts in that order, and reading trusts no entry until Partes_Dentro has passed
 * the table. Table entry i belongs to slot i - 1 of a Tabla_Partes, and positions are 1-based, so
 * both shifts recur throughout. Abrir_Paquete chains header, extraction and question summaries for
 * the editor, while Comprobar_Paquete judges a header already read. Failures travel as a
 * Resultado, which the message functions turn into text for the user.
 */
#include "core/formatos/Paquete.h"

#include "core/formatos/Archivo_Pregunta.h"
#include "core/rutinas/Archivos_Seguros.h"
#include "core/formatos/Copiar_Bloque.h"
#include "core/rutinas/Fecha.h"
#include "core/rutinas/Numeros.h"
#include "core/rutinas/Rutinas.h"
#include "core/formatos/Tema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <limits>

using namespace parte_paquete;

namespace {

constexpr int kPosicionPartes = 20000; // 1-based position of the first part; entry 0's length

// The member pointer picks the editor's or the player's column of file names, so both tables share
// one slot layout. Slots that nothing here fills keep an empty name, which makes Extraer_Partes
// skip them.
Tabla_Partes nombres(QStringView Grafico_Tema::*nombre)
{
    Tabla_Partes t;
    // Slot 0 becomes 001.prk and slot 99 becomes 100.prk.
    for (int s = 0; s < kPreguntas; ++s)
        t[s] = QStringLiteral("%1.prk").arg(s + 1, 3, 10, QLatin1Char('0'));
    for (const Grafico_Tema& g : Graficos_Tema()) t[size_t(Ranura_Tema(g.imagen))] = (g.*nombre).toString();
    t[kIntroduccion] = QStringLiteral("intro.rtf");
    return t;
}

// A failed write into the package being saved. A full disk is told as such and names
// that package: it is where the room is missing, not in the parts copied into it.
Resultado falloAlEscribir(const QFileDevice& f, const QString& ruta)
{
    Resultado r = Resultado::deArchivo(f, true);
    if (r.numero == errores::kDiscoLleno)
        r.descripcion = QStringLiteral("Disco lleno al escribir '%1'").arg(QDir::toNativeSeparators(ruta));
    return r;
}

} // namespace

Tabla_Partes Nombres_Partes_Editor() { return nombres(&Grafico_Tema::archivo_editor); }
Tabla_Partes Nombres_Partes_Player() { return nombres(&Grafico_Tema::archivo_player); }

// Summed as a double because 140 positions of up to 32 bits each can exceed a 32-bit total. In a
// package with no parts every entry sits at 20000, so the sum is 271828 + 140 x 20000 = 3071828,
// plus the two reserved fields.
double Valor_Control(const Cabecera_Test& c)
{
    double v = kSemillaControl;
    for (int i = 1; i < Cabecera_Test::kPartes; ++i) v += c.Parte_Posicion[i];
    v += c.Reservado_5;
    v += c.Reservado_6;
    // An infinite or not-a-number sum falls back to the seed, so callers always compare or convert
    // a finite value.
    return std::isfinite(v) ? v : double(kSemillaControl);
}

Resultado Guardar_Paquete(const QString& ruta, Cabecera_Test& c, Tabla_Partes& archivos,
                          const std::function<void(int)>& progreso, const Reloj_Fecha& reloj)
{
    // The caller's header and path table are changed in place from here on, and stay changed even
    // if the save fails later.
    c.Fecha = reloj();
    c.Version = kVersionEscritor;
    // With 30 questions, slots 30 to 99 are cleared, so leftover files of questions 31 to 100 do
    // not get into the package.
    for (int s = c.Num_Preguntas; s < kPreguntas; ++s) archivos[s].clear();

    // The whole table is known before anything is written: a missing part or a
    // package too large for its check value fails with the old file untouched.
    c.Parte_Posicion[0] = 0;
    c.Parte_Longitud[0] = kPosicionPartes;
    // Kept in 64 bits so that a total beyond the 32-bit table fields is seen by the range check
    // below instead of wrapping.
    qint64 pos = kPosicionPartes;
    for (int i = 1; i < Cabecera_Test::kPartes; ++i) {
        qint64 lon = 0;
        const QString nombre = archivos[i - 1].trimmed();
        if (!nombre.isEmpty()) {
            const QFileInfo fi(nombre);
            // A folder at that name is refused as well as a missing file.
            if (!fi.isFile())
                return Resultado::error(errores::kNoEncontrado, QStringLiteral("No se encontró el archivo '%1'").arg(nombre));
            lon = fi.size();
        }
        if (pos > std::numeric_limits<qint32>::max() || lon > std::numeric_limits<qint32>::max())
            return Resultado::error(errores::kDesbordamiento, QStringLiteral("Desbordamiento"));
        // An absent part still gets the running position, with length 0, and so counts in the
        // check value. If entry 1 holds 500 bytes at 20000, entry 2 starts at 20500 whether it has
        // a part or not.
        c.Parte_Posicion[i] = qint32(pos);
        c.Parte_Longitud[i] = qint32(lon);
        pos += lon;
    }
    // The sum can overflow although each position fits. A first part of 16000000 bytes puts the
    // other 139 entries at 16020000 or later, over 2226000000 together, above the 2147483647
    // limit.
    const auto control = numeros::aLong(Valor_Control(c));
    if (!control) return Resultado::error(errores::kDesbordamiento, QStringLiteral("Desbordamiento"));
    // Must be set before A_Bytes below, or the file would carry the old check value.
    c.Control = *control;

    // Each return before commit drops the temporary file and leaves the one at ruta as it was.
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly)) return falloAlEscribir(f, ruta);
    if (progreso) progreso(0);
    QByteArray inicio = c.A_Bytes();
    // Zeros fill up to 19999 bytes, so that the next byte written is the 1-based position 20000.
    inicio.append(QByteArray(kPosicionPartes - 1 - inicio.size(), '\0'));
    if (!Escribir_Todo(f, inicio.constData(), inicio.size())) return falloAlEscribir(f, ruta);
    for (int i = 1; i < Cabecera_Test::kPartes; ++i) {
        if (c.Parte_Longitud[i] > 0) {
            qint64 copiados = 0;
            // The byte count is compared with the table because the file may have changed size
            // since it was measured; the positions of the following parts would then be wrong.
            if (!Copiar_Archivo_En(archivos[i - 1].trimmed(), f, c.Parte_Posicion[i], &copiados)
                || copiados != c.Parte_Longitud[i]) {
                // The package refused bytes: its own failure. Otherwise the part could not be read.
                if (f.error() != QFileDevice::NoError) return falloAlEscribir(f, ruta);
                return Resultado::error(errores::kAccesoRuta,
                                        QStringLiteral("No se pudo copiar '%1'").arg(archivos[i - 1].trimmed()));
            }
        }
        // Entries without a part advance the progress too. The last one, 140, reports 99, so 100
        // is not sent from here.
        if (progreso) progreso(int(i * 0.71));
    }
    if (!f.commit()) return falloAlEscribir(f, ruta);
    return Resultado::bien();
}

QString Mensaje_Error_Guardar(const Resultado& r)
{
    QStringList l{QStringLiteral("Error producido al 'GUARDAR UN TEST'."), QString(),
                  QStringLiteral("Descripción del error:"), r.descripcion};
    // Both errors get the write-protection hints, and the permission error adds one about the
    // diskette. A full disk has its own advice, and other errors show only the description.
    if (r.numero == errores::kAccesoRuta || r.numero == errores::kPermiso) {
        l << QString() << QStringLiteral("Posible solución:")
          << QStringLiteral("El medio en el que quiere guardar o el fichero están protegidos contra escritura.")
          << QStringLiteral("Revise que no se trate de un CD-ROM o no tenga derechos de escritura para esa carpeta.")
          << QStringLiteral("Revise que el atributo de solo lectura del archivo no esté marcado.");
        if (r.numero == errores::kPermiso)
            l << QStringLiteral("Elimine el dispositivo de protección contra escritura del 'DISKETTE'.");
    } else if (r.numero == errores::kDiscoLleno) {
        l << QString() << QStringLiteral("Posible solución:")
          << QStringLiteral("El medio en el que quiere guardar no hay suficiente espacio en el disco para completar la escritura del fichero.")
          << QStringLiteral("Traslade algunos archivos a otro disco o elimine alguno de ellos.");
    }
    return l.join(u'\n');
}

QString Titulo_Error_Guardar(const Resultado& r) { return QStringLiteral("Error número: %1").arg(r.numero); }

Resultado Leer_Cabecera(QIODevice& paquete, Cabecera_Test& c)
{
    QByteArray bytes;
    // On failure c keeps what it held.
    if (auto r = Leer_Inicio(paquete, Cabecera_Test::kTamano, bytes); !r) return r;
    c = Cabecera_Test::Desde_Bytes(bytes);
    return Resultado::bien();
}

Resultado Leer_Cabecera(const QString& ruta, Cabecera_Test& c)
{
    QFile f(ruta);
    if (auto r = Abrir_Archivo_Lectura(f); !r) return r;
    return Leer_Cabecera(f, c);
}

bool Partes_Dentro(const Cabecera_Test& c, qint64 tamano, QString* error)
{
    std::vector<Parte_Tabla> partes;
    // Entry 0 is left out because it describes the header area itself. The lower limit passed
    // below is the header's real size, not 20000, so a part may start inside the zero padding.
    for (int i = 1; i < Cabecera_Test::kPartes; ++i) partes.push_back({i, c.Parte_Posicion[i], c.Parte_Longitud[i]});
    const QString fallo = Fallo_Partes(std::move(partes), Cabecera_Test::kTamano, tamano);
    if (error) *error = fallo;
    return fallo.isEmpty();
}

Resultado Extraer_Partes(QIODevice& paquete, const Cabecera_Test& c, const QString& carpeta, const QString& raiz,
                         const Tabla_Partes& nombres, Tabla_Partes& rutas, const std::function<void(int)>& progreso)
{
    // Cleared before anything can fail, since the cleanup below deletes every path found in this
    // table and must only meet files of this call.
    for (auto& r : rutas) r.clear();
    if (!paquete.isReadable()) return Resultado::deDispositivo(paquete, false);
    QString error;
    if (!Partes_Dentro(c, paquete.size(), &error)) return Resultado::error(errores::kFinDeArchivo, error);
    QDir().mkpath(carpeta);
    for (int i = 1; i < Cabecera_Test::kPartes; ++i) {
        // A slot without a name is one no program reads: nothing to write for it.
        if (c.Parte_Longitud[i] >= 1 && !nombres[i - 1].isEmpty()) {
            const QString destino = QDir(carpeta).filePath(raiz + nombres[i - 1]);
            // A file or link already at the name is replaced, never written through.
            QFile::remove(destino);
            if (Resultado r = Copiar_A_Archivo_Nuevo(paquete, c.Parte_Posicion[i], c.Parte_Longitud[i], destino); !r) {
                // What this extraction wrote goes with it: no half-unpacked package is left.
                for (QString& hecho : rutas) {
                    if (!hecho.isEmpty()) QFile::remove(hecho);
                    hecho.clear();
                }
                // The message names the part that failed.
                return Resultado::error(r.numero, QStringLiteral("Parte %1 ('%2'): %3").arg(i).arg(raiz + nombres[i - 1], r.descripcion));
            }
            // Noted only after the copy succeeded.
            rutas[i - 1] = destino;
        }
        if (progreso) progreso(int(i * 0.71));
    }
    return Resultado::bien();
}

Resultado Extraer_Partes(const QString& ruta, const Cabecera_Test& c, const QString& carpeta, const QString& raiz,
                         const Tabla_Partes& nombres, Tabla_Partes& rutas, const std::function<void(int)>& progreso)
{
    // An open that fails returns before the device form runs, so the old paths are cleared here as
    // well.
    for (auto& r : rutas) r.clear();
    QFile f(ruta);
    if (auto r = Abrir_Archivo_Lectura(f); !r) return r;
    return Extraer_Partes(f, c, carpeta, raiz, nombres, rutas, progreso);
}

Resultado Abrir_Paquete(const QString& ruta, const QString& carpeta_tmp, Paquete_Abierto& p, bool vaciar,
                        const std::function<void(int)>& progreso)
{
    // This runs before the package is read: ruta must not lie directly in carpeta_tmp, and a
    // failed open still leaves the folder emptied. Subfolders are kept.
    if (vaciar) {
        QDir d(carpeta_tmp);
        for (const QString& n : d.entryList(QDir::Files | QDir::Hidden | QDir::System)) d.remove(n);
    }
    // p is complete only when the result is good; after a failure it may already hold the header.
    p = {};
    if (auto r = Leer_Cabecera(ruta, p.cabecera); !r) return r;
    // A header read with zeros past the end would open as an empty work, and saving it
    // would replace the author's file with one: a cut file is refused instead.
    if (const qint64 tamano = QFileInfo(ruta).size(); tamano < Cabecera_Test::kTamano)
        return Resultado::error(errores::kFinDeArchivo,
                                QStringLiteral("El archivo (%1 bytes) es más corto que la cabecera de un trabajo (%2 bytes).")
                                    .arg(tamano)
                                    .arg(Cabecera_Test::kTamano));
    if (auto r = Extraer_Partes(ruta, p.cabecera, carpeta_tmp, Nombre_Aleatorio(), Nombres_Partes_Editor(),
                                p.archivos, progreso);
        !r)
        return r;
    // The summaries come from the package itself, already checked to hold every part:
    // the same bytes as the extracted files' records, without opening each of them again.
    QFile f(ruta);
    if (auto r = Abrir_Archivo_Lectura(f); !r) return r;
    for (int s = 0; s < kPreguntas; ++s) {
        // Slots without a part add no summary, so an index in resumenes is not a slot number: with
        // parts in slots 0 and 2, resumenes[1] is question 3.
        if (p.archivos[s].isEmpty()) continue;
        const auto r = Registro_En_Paquete(f, p.cabecera.Parte_Posicion[s + 1], p.cabecera.Parte_Longitud[s + 1]);
        if (!r) return Resultado::deArchivo(f, false);
        p.resumenes.push_back(Resumen_Pregunta::De(*r));
    }
    return Resultado::bien();
}

std::optional<Registro_Pregunta> Registro_En_Paquete(QIODevice& paquete, qint64 posicion, qint64 longitud)
{
    // A part longer than a record is read only up to the record's size, and a negative length
    // counts as 0, which yields a record of zeros.
    const qint64 lon = std::clamp<qint64>(longitud, 0, Registro_Pregunta::kTamano);
    if (posicion < 1 || !paquete.seek(posicion - 1)) return std::nullopt;
    const QByteArray registro = paquete.read(lon);
    // Fewer bytes than asked for means the part runs past the end or the read failed; neither
    // passes as a short record.
    if (registro.size() != lon) return std::nullopt;
    return Registro_Pregunta::Desde_Bytes(registro);
}

// The first failed check decides the answer. The check value comes first, as version and question
// count mean little in a damaged header.
Comprobacion Comprobar_Paquete(const Cabecera_Test& c, Modo_Comprobacion modo, const QString& web)
{
    // Compared as doubles, so a sum beyond 32 bits simply differs instead of wrapping into a
    // match.
    if (Valor_Control(c) != double(c.Control))
        return {Comprobacion::Error_Control, QStringLiteral("Error de CRC en TEST/CURSO, Quizarion Quizpilot se cerrará"),
                QStringLiteral("Error CRC")};
    // Packages of the same or an older version pass. Only the classroom mode has its own wording;
    // the other two share one.
    if (c.Version > kVersionEscritor) {
        const bool aula = modo == Modo_Comprobacion::Aula;
        const QString primera = aula
            ? QStringLiteral("Esta versión de Quizarion Quizpilot es BETA y no permite versiones finales...")
            : QStringLiteral("Esta versión de Quizarion Quizpilot es inferior y no permite versiones superiores");
        return {Comprobacion::Version_Superior,
                primera + QStringLiteral("\n\nPara actualizar la versión visite la web ") + web
                    + QStringLiteral("\nen la cual podrá encontrar la ùltima versión actualizada."),
                aula ? QStringLiteral("Versión BETA") : QStringLiteral("Versión inferior")};
    }
    if (c.Num_Preguntas == 0)
        return {Comprobacion::Sin_Preguntas,
                QStringLiteral("Este trabajo no dispone de ninguna pregunta / curso.\n\n"
                               "Posiblemente se trate de un empaquetado gráfico..."),
                QStringLiteral("Sin preguntas / curso")};
    return {};
}

Texto_Rechazo Rechazo_Ruta()
{
    return {QStringLiteral("Error en la ruta de trabajo ...\nPosiblemente el trabajo no se encuentra en la ruta indicada."),
            QStringLiteral("Error de ruta")};
}

Texto_Rechazo Rechazo_Partes()
{
    return {QStringLiteral("Error en el procesado las partes...."), QStringLiteral("Error de partes")};
}

int Exportar_Preguntas(const QString& ruta, const QString& carpeta_editor)
{
    const QString destino = QDir(carpeta_editor).filePath(QStringLiteral("exportacion"));
    // Created before the package is read, so the folder can exist even when 0 is returned.
    QDir().mkpath(destino);
    Cabecera_Test c;
    if (!Leer_Cabecera(ruta, c)) return 0;
    QFile f(ruta);
    // The whole table must pass, so a bad entry of a theme picture also stops the export of the
    // questions.
    if (!Abrir_Archivo_Lectura(f) || !Partes_Dentro(c, f.size())) return 0;
    const Tabla_Partes nombres = Nombres_Partes_Editor();
    int escritos = 0;
    for (int i = 1; i <= kPreguntas; ++i) {
        const qint64 lon = c.Parte_Longitud[i], pos = c.Parte_Posicion[i];
        if (lon < 1 || !Parte_Dentro(pos, lon, f.size())) continue;
        // An earlier export's file is replaced only by a complete new one. Files of questions this
        // package lacks are left in the folder.
        QSaveFile d(QDir(destino).filePath(nombres[i - 1]));
        if (!d.open(QIODevice::WriteOnly)) continue;
        // Counted only after the commit, so the result covers files that really reached their
        // final name.
        if (Copiar_Bloque(f, pos, d, 1, lon) && d.commit()) ++escritos;
    }
    return escritos;
}
