#pragma once
// The two text-record files of the CD workflow: the CD description
// (trabajos/textos.dxt: slot 1 the CD's title, slot 2 its group identifier) and the
// editor's work group (.grk). Both are written whole by the editor, so they are
// saved through a temporary file that replaces the old one only when complete.

#include "core/formatos/Registro_Texto.h"

#include <QStringList>

namespace Archivos_Texto {

inline constexpr int kMaxTrabajosGrupo = 200;

// The text of slot n (trimmed) and whether it carries the marker; a slot beyond the
// end is an empty text without it.
[[nodiscard]] Resultado Leer_Texto(Archivo_Slots& archivo, qint64 n, Registro_Texto& registro);

struct Descripcion_CD
{
    QString titulo;        // slot 1
    QString identificador; // slot 2
    bool marca = false;    // slot 1 carries the marker (else the CD menu warns)
};

// From an open, random-access device, or from the file at `ruta` (created empty when
// missing, as every record file is).
[[nodiscard]] Resultado Leer_Descripcion_CD(QIODevice& archivo, Descripcion_CD& descripcion);
[[nodiscard]] Resultado Leer_Descripcion_CD(const QString& ruta, Descripcion_CD& descripcion);
[[nodiscard]] Resultado Escribir_Descripcion_CD(const QString& ruta, const QString& titulo, const QString& identificador);

struct Grupo_Trabajos
{
    QString identificador; // slot 1: the CD name
    bool autoejecucion = false;      // slot 2 "Autoejecución"
    bool poner_icono = false;        // slot 3 "Poner Icono"
    bool incluir_instalador = false; // slot 4 "Incluir Instalador Quizpilot"
    QString titulo;        // slot 5: the CD title
    QStringList trabajos;  // slot 10 their count, slots 11.. the package paths
};

// Slots 1..5, 10 and 11..10+N, each with the marker; slots 6..9 stay zero. More than
// 200 works is an error and writes nothing.
[[nodiscard]] Resultado Escribir_Grupo(const QString& ruta, const Grupo_Trabajos& grupo);

// Reads a group from an open, random-access device or from the file at `ruta`
// (created empty when missing). Slot 1 gives the identifier in any case; only when
// it carries the marker (`marca` true) are the other fields read: options by the
// numeric value of their texts, the count from slot 10 (kept within 0..200), the
// works trimmed.
[[nodiscard]] Resultado Leer_Grupo(QIODevice& archivo, Grupo_Trabajos& grupo, bool& marca);
[[nodiscard]] Resultado Leer_Grupo(const QString& ruta, Grupo_Trabajos& grupo, bool& marca);

} // namespace Archivos_Texto
