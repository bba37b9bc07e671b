#pragma once
// The test package (.trk): one Cabecera_Test, then from position 20000 up to 140
// parts (question files, the 26 theme pictures, the introduction text), addressed by
// the header's part table and covered by its check value.

#include "core/formatos/Cabecera_Test.h"
#include "core/rutinas/Fecha.h"
#include "core/rutinas/Resultado.h"
#include "core/formatos/Resumen_Pregunta.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace parte_paquete {
inline constexpr int kSlots = 140;          // part name table slots 0..139
inline constexpr int kPreguntas = 100;      // the most questions a test holds; slots 0..99: question n = slot + 1
inline constexpr int kPrimerTema = 100;     // slots 100..125: the theme pictures (Tema.h)
inline constexpr int kPicturasTema = 26;
inline constexpr int kIntroduccion = 139;
} // namespace parte_paquete

using Tabla_Partes = std::array<QString, parte_paquete::kSlots>;

// Slot names as the editor and the player extract them ("001.prk", "on.gif", ...).
Tabla_Partes Nombres_Partes_Editor();
Tabla_Partes Nombres_Partes_Player();

// The fixed seed of the check value, shared by every program of the suite.
inline constexpr qint32 kSemillaControl = 271828;

// The seed plus the positions of entries 1..140 plus Reservado_5 and Reservado_6.
double Valor_Control(const Cabecera_Test& c);

// Writes the package: Fecha (from `reloj`) and Version set, question slots from Num_Preguntas on
// emptied in `archivos` (full paths, one per slot; empty = no part), part table and
// Control computed. Everything goes through a temporary file that replaces `ruta` only
// when complete, so a failed save leaves the old package whole. A package whose check
// value does not fit 32 bits is refused with the overflow error before anything is
// written. `progreso` receives the whole part of i x 0.71 after each entry i.
[[nodiscard]] Resultado Guardar_Paquete(const QString& ruta, Cabecera_Test& c, Tabla_Partes& archivos,
                                        const std::function<void(int)>& progreso = {},
                                        const Reloj_Fecha& reloj = Reloj_Sistema());

// The save error as the editor shows it: the message and the title "Error número: N".
QString Mensaje_Error_Guardar(const Resultado& r);
QString Titulo_Error_Guardar(const Resultado& r);

// Reads the header (the first 2985 bytes; a shorter file reads with zeros, a device
// that fails is an error) from an open, random-access device, or from the file at
// `ruta`, which must be a regular file.
[[nodiscard]] Resultado Leer_Cabecera(QIODevice& paquete, Cabecera_Test& c);
[[nodiscard]] Resultado Leer_Cabecera(const QString& ruta, Cabecera_Test& c);

// Whether the present entries (length >= 1) keep the parts rule (Fallo_Partes): wholly
// inside a file of `tamano` bytes, behind the header, no two sharing a byte. The first
// fault is named in `error`.
bool Partes_Dentro(const Cabecera_Test& c, qint64 tamano, QString* error = nullptr);

// Extracts every present part of the package (an open, random-access device, or the
// file at `ruta`) into `carpeta` + `raiz` + the slot's name (`nombres`; a slot
// without a name is skipped); `rutas` gets the full path of each extracted part,
// empty where the slot has none. A table that breaks the parts rule (Partes_Dentro)
// is an error before anything is written; nothing is read beyond the package's end
// and no buffer larger than a copy chunk is allocated. A file or link already at a
// part's name is replaced, never written through. A failure names the part, and the
// files this call wrote are removed again.
[[nodiscard]] Resultado Extraer_Partes(QIODevice& paquete, const Cabecera_Test& c, const QString& carpeta,
                                       const QString& raiz, const Tabla_Partes& nombres, Tabla_Partes& rutas,
                                       const std::function<void(int)>& progreso = {});
[[nodiscard]] Resultado Extraer_Partes(const QString& ruta, const Cabecera_Test& c, const QString& carpeta,
                                       const QString& raiz, const Tabla_Partes& nombres, Tabla_Partes& rutas,
                                       const std::function<void(int)>& progreso = {});

// The record of the question stored at 1-based `posicion` of an open package, read
// from at most `longitud` bytes (a shorter part reads with zeros). Nothing when the
// bytes cannot be read.
std::optional<Registro_Pregunta> Registro_En_Paquete(QIODevice& paquete, qint64 posicion, qint64 longitud);

// The editor's reading of a package.
struct Paquete_Abierto
{
    Cabecera_Test cabecera;
    Tabla_Partes archivos;                 // full path of each extracted part
    std::vector<Resumen_Pregunta> resumenes; // one per question slot 1..100 that has a part
};

// Reads the header and extracts every part into `carpeta_tmp` under one fresh random
// stem, building the summary of each question. `vaciar` empties the folder first
// (the editor does so unless another copy of it is running). A file shorter than the
// header is refused (input past end of file). Version and Control are not checked here.
[[nodiscard]] Resultado Abrir_Paquete(const QString& ruta, const QString& carpeta_tmp, Paquete_Abierto& p,
                                      bool vaciar = true, const std::function<void(int)>& progreso = {});

// The player's checks, in their order.
enum class Modo_Comprobacion { Individual, CDROM, Aula };
struct Comprobacion
{
    enum Estado { Correcto, Error_Control, Version_Superior, Sin_Preguntas } estado = Correcto;
    QString mensaje;
    QString titulo;
    bool ok() const { return estado == Correcto; }
};
Comprobacion Comprobar_Paquete(const Cabecera_Test& c, Modo_Comprobacion modo, const QString& web);

// The player's other two refusals, as it shows them: the package cannot be found or
// read, and a question's parts cannot be extracted.
struct Texto_Rechazo
{
    QString mensaje;
    QString titulo;
};
Texto_Rechazo Rechazo_Ruta();
Texto_Rechazo Rechazo_Partes();

// Writes the question parts of the package at `ruta` as separate files into
// `carpeta_editor`/exportacion/ (001.prk ...); errors are skipped one by one, and a
// table that breaks the parts rule exports nothing.
// Returns the number of files written.
int Exportar_Preguntas(const QString& ruta, const QString& carpeta_editor);
