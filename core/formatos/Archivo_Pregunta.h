#pragma once
// The question file (.prk): one Registro_Pregunta, then from position 20000 the
// parts back to back: question text, answers 1..Num_Respuestas, explanation (RTF
// documents) and up to two media files.

#include "core/rutinas/Fecha.h"
#include "core/formatos/Registro_Pregunta.h"
#include "core/rutinas/Resultado.h"

#include <array>
#include <functional>
#include <vector>

inline constexpr qint32 kPosicionPrimeraParte = 20000; // 1-based position of the first part

namespace parte_pregunta {
inline constexpr int kTexto = 0;
inline constexpr int kPrimeraRespuesta = 1;
inline constexpr int kExplicacion = 11;
inline constexpr int kMultimediaPregunta = 12;
inline constexpr int kMultimediaExplicacion = 13;
inline constexpr int kUsadas = 14; // entries 0..13
} // namespace parte_pregunta

// What a question file holds besides its record.
struct Contenido_Pregunta
{
    // 0 question, 1..10 answers, 11 explanation: complete RTF documents.
    std::array<QByteArray, 12> rtf;
    // Media of the question and explanation screens: a file path, "log" for the
    // test's logo, or empty for none. The part kind stays as the record holds it.
    QString multimedia_pregunta;
    QString multimedia_explicacion;
};

// Title of a question taken from the plain text of its question text: line breaks
// become spaces, trimmed; empty gives "Sin título."; longer than 128 characters gives
// its first 125, trimmed, followed by "...".
QString Titulo_Desde_Texto(const QString& textoPlano);

// Writes the question file: Fecha (from `reloj`) and Version are set, the part table computed and
// the parts copied, all through a temporary file that replaces `ruta` only when
// complete (a failed save leaves the old file whole). When the title is empty or
// "Sin título." it is taken from the question text. `progreso` receives the
// percentages the editor shows (5, 7 x answer, 75, 95, 100).
// A scratch file (`de_paso`: read once and deleted, as the questions a package is
// made from) is written in place and not flushed to the disk: only files that are
// kept are worth the wait for the disk.
[[nodiscard]] Resultado Guardar_Pregunta(const QString& ruta, Registro_Pregunta& registro,
                                         const Contenido_Pregunta& contenido,
                                         const std::function<void(int)>& progreso = {},
                                         const Reloj_Fecha& reloj = Reloj_Sistema(), bool de_paso = false);

// A question file read back: its record, and where the file lies in the device it
// was read from (the whole of a question file, or one part of a package). Its parts
// are not read with it: each is read or copied on its own, so that no more than one
// part is ever held, whatever sizes the table claims.
struct Pregunta_Leida
{
    Registro_Pregunta registro;
    qint64 posicion = 1; // 1-based position of the question file's first byte in the device
    qint64 longitud = 0; // the question file's size
};

// Reads the record and checks the question's part table: a table that breaks the
// parts rule (Partes_Pregunta_Dentro) is an error before any part is read, never a
// read beyond the file's end; so is a device that fails. The question file is the
// whole device, or the `longitud` bytes from 1-based `posicion` of a package (a
// question shorter than its record reads with zeros, as a short file does).
[[nodiscard]] Resultado Leer_Pregunta(QIODevice& archivo, Pregunta_Leida& leida);
[[nodiscard]] Resultado Leer_Pregunta(QIODevice& archivo, qint64 posicion, qint64 longitud, Pregunta_Leida& leida);
[[nodiscard]] Resultado Leer_Pregunta(const QString& ruta, Pregunta_Leida& leida);

// Entry i (0..13) of a question read by Leer_Pregunta, from the same device: its
// bytes (empty when its length is 0 or less), or a copy of them in the new file
// `destino` (Copiar_A_Archivo_Nuevo: nothing held in memory, the file removed again
// on failure; `enDestino` tells a failure of the new file from one of the device).
[[nodiscard]] Resultado Leer_Parte_Pregunta(QIODevice& archivo, const Pregunta_Leida& leida, int i, QByteArray& datos);
[[nodiscard]] Resultado Extraer_Parte_Pregunta(QIODevice& archivo, const Pregunta_Leida& leida, int i,
                                               const QString& destino, bool* enDestino = nullptr);

// Reads just the record (missing bytes of a short file read as zero; a device that
// fails is an error).
[[nodiscard]] Resultado Leer_Registro_Pregunta(QIODevice& archivo, Registro_Pregunta& registro);
[[nodiscard]] Resultado Leer_Registro_Pregunta(const QString& ruta, Registro_Pregunta& registro);

// Whether a part at 1-based `posicion` with `longitud` bytes lies wholly inside a file
// of `tamano` bytes. Every reader of packages and question files asks this one rule.
bool Parte_Dentro(qint64 posicion, qint64 longitud, qint64 tamano);

// A part as a table gives it: the entry that describes it, its 1-based position and
// its length.
struct Parte_Tabla
{
    int entrada = 0;
    qint64 posicion = 0;
    qint64 longitud = 0;
};

// The one rule for the parts a reader takes from a package or a question file: each
// part that holds bytes lies wholly inside the file of `tamano` bytes, behind its
// first `cabecera` bytes (the header or the record), and shares no byte with any
// other. Our writers never make anything else; a table that breaks it would have a
// reader write or hold the same bytes over and over. Parts of length 0 or less hold
// nothing and are not looked at. Empty when the rule holds, else the first fault,
// naming its entry.
QString Fallo_Partes(std::vector<Parte_Tabla> partes, qint64 cabecera, qint64 tamano);

// The rule over the parts of a question file of `tamano` bytes that Parte_Leida
// takes; the fault goes to `error`.
bool Partes_Pregunta_Dentro(const Registro_Pregunta& r, qint64 tamano, QString* error = nullptr);

// A media name or kind that stands for no file of its own: blank, or the test's
// logo (Es_Logotipo), as the writer takes it.
bool Es_Logo_O_Nada(const QString& nombre);

// Whether entry i (0..13) of a question's part table is one that reading and
// extracting take: the question text, answers 1..Num_Respuestas, the explanation,
// and each media entry unless its kind is blank or the logo. Whether the entry holds
// any bytes is the caller's concern.
bool Parte_Leida(const Registro_Pregunta& r, int i);
