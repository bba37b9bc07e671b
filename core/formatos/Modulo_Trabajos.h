#pragma once
// Work lists (.wrk): a student's scheduled and done works in the classroom, the
// editor's build list of a CD, and the CD list with the player's copy of it. A list
// is named by a folder and a number (folder/wrk/NNNNN.wrk) or, for the CD menu, by
// its file path; both forms share the slot layout and the save rule.

#include "core/formatos/Registro_Trabajo.h"

#include <optional>

namespace Modulo_Trabajos {

// folder/wrk/ + five-digit number + .wrk
QString Ruta_Lista(const QString& carpeta, qint64 numero);

// What a failed blank-list creation shows the user: a critical box with this text
// and title.
struct Aviso_Fallo
{
    QString texto;  // "Error en modulo borrado de trabajos (iniciado)" + line break + description
    QString titulo; // "Error nº: " + number
    Resultado causa;
};

// Writes `cantidad` all-zero slots from slot 1 (below 1 or above 9999 means 9999);
// later slots keep what they held. Nothing on success. The (folder, number) form
// opens the list as a file of the shared folder (no link at the list or at wrk/).
[[nodiscard]] std::optional<Aviso_Fallo> Crear_Lista(const QString& ruta, int cantidad);
[[nodiscard]] std::optional<Aviso_Fallo> Crear_Lista(const QString& carpeta, qint64 numero, int cantidad);

// The save rule: the first slot of 1..9999 that is empty or holds the entry's
// Id_Trabajo (slot 9999 when none does) receives the entry, stamped with the
// clock's time in Fecha_Realizado and with the marker. File errors are not
// reported to the user (a list that cannot be read scans as empty, a failed write
// is lost); the result only says whether the entry reached the file.
bool Guardar_Trabajo(const QString& ruta, const Registro_Trabajo& entrada, const Reloj_Fecha& reloj = Reloj_Sistema());
// The same into an open, random-access, writable device.
bool Guardar_Trabajo(QIODevice& lista, const Registro_Trabajo& entrada, const Reloj_Fecha& reloj = Reloj_Sistema());
// The shared folder's form: the list opens through Abrir_En_Carpeta_Compartida (a
// link at the list or at wrk/ is refused) and why the entry did not reach it is
// returned, for the player to tell the teacher.
[[nodiscard]] Resultado Guardar_Trabajo(const QString& carpeta, qint64 numero, const Registro_Trabajo& entrada,
                                        const Reloj_Fecha& reloj = Reloj_Sistema());

// Entries of the list with Estado 0 (pending) or 3 (unfinished). A missing list is
// created empty and counts 0; a file error goes to the caller. The list is the file
// at a path, or an open, random-access device; the (folder, number) forms open it
// as a file of the shared folder, as Guardar_Trabajo does (that creation is a write).
[[nodiscard]] Resultado Contar_Pendientes(QIODevice& lista, int& cuenta);
[[nodiscard]] Resultado Contar_No_Terminados(QIODevice& lista, int& cuenta);
[[nodiscard]] Resultado Contar_Pendientes(const QString& ruta, int& cuenta);
[[nodiscard]] Resultado Contar_Pendientes(const QString& carpeta, qint64 numero, int& cuenta);
[[nodiscard]] Resultado Contar_No_Terminados(const QString& ruta, int& cuenta);
[[nodiscard]] Resultado Contar_No_Terminados(const QString& carpeta, qint64 numero, int& cuenta);

// The first entry with Estado 0, or an all-zero entry (Marca 0) when there is none
// or the list cannot be read (a link in the shared folder included).
Registro_Trabajo Primer_Pendiente(QIODevice& lista);
Registro_Trabajo Primer_Pendiente(const QString& ruta);
Registro_Trabajo Primer_Pendiente(const QString& carpeta, qint64 numero);

} // namespace Modulo_Trabajos
