#pragma once
// The build of a CD/DVD folder from a group of works: the packages under neutral
// names, the CD's work list and description, the launcher, the icon, the installer
// and autorun.inf. One routine, used by the editor's CDROM window and by
// `quizarion cd`, so both write the same folder.

#include "Cabecera_Test.h"
#include "Fecha.h"
#include "Modulo_Trabajos.h"
#include "Resultado.h"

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
    QString instalar;  // where iniciar, icono.ico, instalar.sh and quizarion.deb come from
    QString programa;  // the folder whose wrk/00000.wrk is the build list
    Reloj_Fecha reloj = Reloj_Sistema();
    // Each step caption, as the progress panel shows and logs it.
    std::function<void(const QString&)> paso;
    // A build list that could not be made blank: the user is told, the build goes on
    // (and fails at the copy of the list if the list is unusable).
    std::function<void(const Modulo_Trabajos::Aviso_Fallo&)> avisoLista;
};

// What a failed build shows: a critical box with this text and title.
struct Fallo_CDROM
{
    QString texto;
    QString titulo;
    Resultado causa;
};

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

// Builds the folder `destino` (made when missing). The trabajos, icono and instalar
// folders are emptied first, so a rebuild leaves nothing stale; files directly in
// `destino` are only replaced. The first error aborts, leaving what was copied.
[[nodiscard]] std::optional<Fallo_CDROM> Construir_CDROM(const QString& destino, const Proyecto_CDROM& p,
                                                         const Entorno_CDROM& e);
