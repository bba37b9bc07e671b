#pragma once
// The build of a CD/DVD folder from a group of works: the packages under neutral
// names, the CD's work list and description, the launcher, the icon, the installer,
// autorun.inf and autorun.sh. One routine, used by the editor's CDROM window and by
// `quizarion cd`, so both write the same folder.
//
// A build never loses a disc: every source is checked before anything is touched, the
// new disc is written into a hidden folder inside the target (so works that lie on the
// disc being rebuilt are read before their places are emptied) and only then moved
// into place, file by file; when a move fails, those already made are undone. A folder
// that does not look like a disc is emptied only when the caller has been shown what
// goes and agreed.

#include "core/formatos/Cabecera_Test.h"
#include "core/rutinas/Fecha.h"
#include "core/formatos/Modulo_Trabajos.h"
#include "core/rutinas/Resultado.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The fixed names of the disc folder, shared with the launcher and the player.
namespace disco_cd {
inline constexpr auto kTrabajos = u"trabajos";      // the packages, the list and textos.dxt
inline constexpr auto kIcono = u"icono";            // icono.ico
inline constexpr auto kInstalar = u"instalar";      // the installer and its package
inline constexpr auto kIniciar = u"iniciar";        // the launcher, in the folder itself
inline constexpr auto kArchivoIcono = u"icono.ico";
inline constexpr auto kInstalador = u"instalar.sh";
inline constexpr auto kPaqueteInstalador = u"quizarion.deb";
inline constexpr auto kAutorun = u"autorun.inf";
// What desktops that follow the freedesktop autostart rules run from removable media.
inline constexpr auto kAutorunSh = u"autorun.sh";
// The hidden folder inside the target where a build is written before it moves into place.
inline constexpr auto kPrefijoObra = u".quizarion-construccion-";
inline constexpr auto kTextos = u"textos.dxt";
inline constexpr int kMaxTrabajos = 200;
inline constexpr int kLargoIdentificador = 20;
} // namespace disco_cd

struct Proyecto_CDROM
{
    QString identificador; // names the list (in upper case) and labels the CD (as typed)
    QString titulo;
    bool autoejecucion = true;      // "Autoejecución": the launcher
    bool poner_icono = true;        // "Poner Icono"
    bool incluir_instalador = true; // "Incluir Instalador Quizpilot"
    QStringList trabajos;           // package paths, in CD order
};

struct Entorno_CDROM
{
    QString instalar;  // where iniciar, icono.ico and instalar.sh come from
    QString programa;  // the folder whose wrk/00000.wrk is the build list
    Reloj_Fecha reloj = Reloj_Sistema();
    // Each step caption, as the progress panel shows and logs it.
    std::function<void(const QString&)> paso;
    // A build list that could not be made blank: the user is told, the build goes on
    // (and fails at the copy of the list if the list is unusable).
    std::function<void(const Modulo_Trabajos::Aviso_Fallo&)> avisoLista;
    // The installer package copied as instalar/quizarion.deb (Buscar_Instalador_CDROM);
    // empty: quizarion.deb in `instalar`.
    QString paquete;
    // Asked when the target does not look like a disc and the build would remove or
    // replace files there (paths relative to the target): true goes on. Without it such
    // a build is refused.
    std::function<bool(const QStringList& aBorrar)> confirmarBorrado;
};

// What a failed build shows: a critical box with this text and title.
struct Fallo_CDROM
{
    QString texto;
    QString titulo;
    Resultado causa;
    bool cancelado = false; // the user declined to empty the folder: nothing to show
};

// What a build would do to the target folder: whether it looks like a disc (trabajos/
// with textos.dxt in it, or trabajos/ and autorun.inf), and the files it would remove
// or replace, relative to the folder (the files in trabajos/, icono/ and instalar/, and
// the launcher and autorun files it writes at the top).
struct Destino_CDROM
{
    bool existe = false;
    bool es_disco = false;
    QStringList a_borrar;
};
Destino_CDROM Revisar_Destino_CDROM(const QString& destino, const Proyecto_CDROM& p);

// The default target of a new disc: a folder named after the disc's identifier under
// the user's documents folder.
QString Destino_Predeterminado_CDROM(const QString& documentos, const QString& identificador);

// Where the installer package for the disc comes from, and why there is none.
struct Instalador_CDROM
{
    QString paquete; // a .deb to copy as instalar/quizarion.deb; empty: none found
    QString motivo;  // why there is none, in Spanish
    bool disponible() const { return !paquete.isEmpty(); }
};
// `nombrado` (the setting or --instalar-deb), when given, is the only candidate;
// otherwise quizarion.deb in `instalar` (the build tree, or a copy an administrator
// put beside the shipped files), then this version's package in `cacheApt` (apt's
// cache, where a package installed from a repository stays unless cleaned). The
// installer script instalar.sh must be in `instalar` too.
Instalador_CDROM Buscar_Instalador_CDROM(const QString& instalar, const QString& nombrado,
                                         const QString& cacheApt = QStringLiteral("/var/cache/apt/archives"));

// The header of a package as the group shows it and the list copies it; a package
// that is missing or shorter than a header gives the all-zero one (no title, mode 0).
Cabecera_Test Cabecera_Paquete_CDROM(const QString& paquete);

// Whether the identifier can name the list file: a plain name of at most 20
// characters, so that no identifier writes outside the disc's trabajos folder.
bool Identificador_CDROM_Valido(const QString& identificador);

// The list file's name: the identifier trimmed, in upper case, with ".wrk".
QString Nombre_Lista_CDROM(const QString& identificador);

// autorun.inf: "[autorun]", "label=" + identifier as typed, then the icon and open
// lines of the options chosen, each ending with CR LF.
QByteArray Contenido_Autorun(const Proyecto_CDROM& p);
// autorun.sh: starts the launcher beside it, wherever the disc is mounted.
QByteArray Contenido_Autorun_Sh();

// Builds the folder `destino` (made when missing). The files of the trabajos, icono
// and instalar folders are replaced by the new ones, so a rebuild leaves nothing
// stale; other files directly in `destino` are only replaced. The first error aborts
// and leaves the folder as it was (a folder the build made goes again).
[[nodiscard]] std::optional<Fallo_CDROM> Construir_CDROM(const QString& destino, const Proyecto_CDROM& p,
                                                         const Entorno_CDROM& e);
