#pragma once
// The student menu's rules without widgets: the summary and message texts, which
// scheduled work starts and the local copy of its package, the change of user with
// its attendance entry, and the store of a classroom work after its run.

#include "player/aula/logica/Estado_Aula.h"
#include "core/rutinas/Fecha.h"
#include "core/formatos/Registro_Trabajo.h"
#include "core/rutinas/Resultado.h"

#include <optional>

namespace menu_red {
inline constexpr const char* kProblemas = "Problemas al procesar sus tareas...[50]";
} // namespace menu_red

// "Sin trabajos programados" / "Tiene un trabajo programado" / "Tiene n trabajos
// programados", followed by "." / " y un trabajo no terminado." / " y n NO terminados.".
QString Texto_Resumen(int pendientes, int no_terminados);
// "Sin mensajes por leer", "1 mensaje por leer", "n mensajes por leer".
QString Texto_Mensajes(int no_leidos);

// Whether a work entry can start: found (Marca not 0) and naming a package.
bool Trabajo_Valido(const Registro_Trabajo& t);
// What the server is told when it cannot: the student's number and name.
QString Texto_Problemas_Servidor(qint16 numero, const QString& nombre);

// What the server is told when a work cannot be run on this computer (its package
// cannot be opened or is refused): the computer, the student and the work.
QString Texto_Trabajo_Fallido(const QString& ordenador, qint16 numero, const QString& nombre, const QString& archivo);

// Compares two packages by their headers: 3 different works (the first 20 characters
// of Identidad differ), 0 same save time, 1 the first saved later, 2 the first saved
// earlier, 100 times not comparable; -1 / -2 when the first / second header cannot
// be read (`error` then says why).
qint16 Comparar_Paquetes(const QString& primero, const QString& segundo, Resultado* error = nullptr);

// The local copy (Ruta_Aplicacion + works/ + name) of the package the server placed in
// Ruta_Servidor + tes/ + name, refreshed from the server's whenever the two are not the
// same package with the same save time. Nothing when the name is not a plain file name;
// copy failures are not reported (the run then fails to open the package).
std::optional<QString> Copia_Local(const QString& ruta_servidor, const QString& ruta_aplicacion, const QString& archivo,
                                   Resultado* error_comparacion = nullptr);

// Change of user: records the stay of the logged-in student (seconds since
// Hora_Entrada; 0 when the login time was never set or is not usable) in the
// attendance file, then Hora_Entrada = now, nobody logged in, choice 0.
[[nodiscard]] Resultado Cambio_Usuario(Estado_Aula& aula, const QString& ruta_servidor,
                                       const Reloj_Fecha& reloj = Reloj_Sistema());

// After a classroom run: the work entry into the student's list (its Id_Trabajo finds
// its slot). Why it did not get there is returned (a student number out of range, a
// link in the shared folder, a file error).
[[nodiscard]] Resultado Guardar_Trabajo_Aula(const QString& ruta_servidor, qint16 numero, const Registro_Trabajo& trabajo,
                          const Reloj_Fecha& reloj = Reloj_Sistema());
