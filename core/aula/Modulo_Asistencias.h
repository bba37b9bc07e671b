#pragma once
// A student's attendance file (folder/asistencias/NNNN.dat): one entry for every
// stay at a computer, written when the student leaves.

#include "core/aula/Registro_Asistencia.h"

#include <optional>

namespace Modulo_Asistencias {

// folder/asistencias/ + four-digit number + .dat
QString Ruta_Asistencias(const QString& carpeta, qint64 numero);

// Appends a stay of `segundos` stamped with the clock's time: into the first slot of
// 1..10000 without the marker, or slot 10000 when all carry it. The file opens
// through Abrir_En_Carpeta_Compartida (a link at it or at asistencias/ is refused).
// File errors go to the caller.
[[nodiscard]] Resultado Registrar_Estancia(const QString& carpeta, qint64 numero, qint32 segundos,
                                           const Reloj_Fecha& reloj = Reloj_Sistema());

// Whole-second boundaries passed from `desde` to `hasta` (negative when `hasta` is
// earlier), reading each Date as a wall-clock time to the millisecond. Nothing when
// a Date is not a number or the count does not fit 32 bits (a login that never
// happened counts from date 0).
std::optional<qint32> Segundos_Entre(double desde, double hasta);

} // namespace Modulo_Asistencias
