#pragma once
// The player's start-up as logic: where it lives, what the command line asks for,
// how long the splash waits, the file type registration and the single-copy rule.
// The splash window calls these and shows what they return.

#include "player/logica/Estado_Run.h"
#include "ui/Lanzador.h"
#include "core/rutinas/Resultado.h"

#include <QLockFile>
#include <functional>
#include <memory>

namespace arranque {

inline constexpr const char* kVersion = QUIZPILOT_VERSION; // 1.2.325
// The shortest start delay: a DelayInicio of 0 or less would never let the splash go.
inline constexpr int kRetardoMinimo = 100;
// The longest: the start never waits more than a minute, whatever the setting says.
inline constexpr int kRetardoMaximo = 60000;

QString Texto_Version(); // "Quizarion Quizpilot V.:1.2.325"

// The root of this user's scratch folder: $XDG_CACHE_HOME/Quizarion/ (default
// ~/.cache/Quizarion/), ending in a separator.
QString Raiz_Temporal_Usuario();

// Ruta_Aplicacion = $QUIZARION_HOME/Quizpilot/ (default ~/.local/share/Quizarion),
// Ruta_Servidor = the same, Raiz_Temporal = Raiz_Temporal_Usuario(); creates wrk/ and
// add/ (failures ignored) and stores RutaAPP = the program's full path.
void Preparar_Rutas(Estado_Run& e, const QString& programa);

enum class Modo_Inicio { Trabajo, CDROM, Aula, Abrir };
// The whole trimmed command line decides: "#" CD-ROM, "@" classroom, other text a
// package path (spaces included), empty: classroom when SERVIDORTEST is "OK", else
// the open dialog.
Modo_Inicio Elegir_Modo(const QString& linea, const QString& servidorTest);
// The command line as one text: the arguments after the program, joined by spaces.
QString Linea_De_Comandos(const QStringList& argumentos);

// Milliseconds the splash waits before the run: DelayInicio, at least kRetardoMinimo
// and at most kRetardoMaximo.
int Retardo_Inicio();

// The player's desktop entry installed for every user (by the package, in a folder of
// $XDG_DATA_DIRS); empty when there is none.
QString Entrada_Sistema_Player();

// Binds .trk to the player (skipped when Reg_TRK is "True"): writes add/test.ico and
// the three sounds, and the XDG mime package, desktop entry (with TryExec, so it is
// ignored once the program is gone) and icon under $XDG_DATA_HOME; refreshes the
// desktop databases when their tools exist; stores Reg_TRK = "True". Stops at the
// first error. Where a system-wide entry exists (Entrada_Sistema_Player) the per-user
// files are not written, and at every start a per-user registration this player made
// earlier is removed, since it would hide the system's entry.
[[nodiscard]] Resultado Registrar_Asociacion(const Estado_Run& e, const QString& programa,
                                             const Lanzador& lanzar = Lanzador_Sistema());
QString Mensaje_Error_Asociacion(const Resultado& r);
QString Titulo_Error_Asociacion(const Resultado& r);

// The single-copy rule: the lock is held while the returned object lives; nothing
// when another copy of the player holds it. The lock lies beside what it protects,
// in the scratch root (Raiz_Temporal_Usuario), so two players that would share a
// scratch folder always see each other, whatever their runtime folders. When the
// lock cannot be made at all (a scratch root that cannot be written) the player goes
// on unlocked, and the scratch folder's own error tells why when it is first used.
std::unique_ptr<QLockFile> Tomar_Instancia_Unica();

// Messages of the start window.
QString Mensaje_Segunda_Copia();
QString Mensaje_Sin_Trabajo();
QString Mensaje_Configuracion();
QString Mensaje_Aula_No_Disponible();

} // namespace arranque
