#pragma once
// The classroom's shared folder as the teacher's server keeps it: the layout
// (cfg/server.cfg, alu/Alumnos.alm, wrk/, tes/, evn/, asistencias/), the student list,
// scheduled works, messages, and the results and attendance the players write back.
// Every file is written in the formats the players read, one whole slot per write,
// through the core's record modules. Nothing here removes or overwrites data that is
// there unless the caller says so; every failure comes back as a Spanish text.

#include "core/rutinas/Fecha.h"
#include "core/aula/Registro_Asistencia.h"
#include "core/aula/Registro_Servidor.h"
#include "core/formatos/Registro_Trabajo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace carpeta_aula {
inline constexpr qint32 kPuertoDefecto = 4400;
inline constexpr int kAutoconectDefecto = 3;
inline constexpr int kAutoconectMaximo = 30; // what the players use at most
inline constexpr int kMayorAlumno = 9999;
// The student types the code on the keypad: digits, at most eight of them.
inline constexpr int kLargoClave = 8;
// Every notice ends with a four-character display code the player does not show;
// this one shows it for ten seconds with the plain icon.
inline constexpr const char* kCodigoDefecto = "[10]";
inline constexpr int kLargoCodigo = 4;
inline constexpr int kLargoMensajeEvento = 512; // Registro_Evento::Texto
inline constexpr int kLargoArchivo = 25;        // Registro_Trabajo::Archivo
inline constexpr int kDiasMensaje = 7;          // a message without --hasta is shown a week
inline constexpr const char* kArchivoAvisos = "avisos.log";            // the computers' notices
inline constexpr const char* kArchivoAvisosAnterior = "avisos.anterior.log";
inline constexpr qint64 kMayorAvisos = 4 * 1024 * 1024; // bytes before the log starts anew
} // namespace carpeta_aula

// What an operation did: an error (empty on success) and notes for the teacher.
struct Hecho_Aula
{
    QString error;
    QStringList notas;
    bool ok() const { return error.isEmpty(); }
    static Hecho_Aula fallo(const QString& texto) { return {texto, {}}; }
};

struct Opciones_Inicio
{
    std::optional<qint32> puerto;
    std::optional<QString> host;
    std::optional<int> autoconect;
};

struct Alumno_Aula
{
    int numero = 0;
    QString nombre;
    QString clave;
};

struct Fila_Resultado
{
    int alumno = 0;
    QString nombre;
    Registro_Trabajo trabajo;
};

struct Fila_Asistencia
{
    int alumno = 0;
    QString nombre;
    Registro_Asistencia estancia;
};

namespace Carpeta_Aula {

// This machine's first IPv4 address that is not loopback, else 127.0.0.1.
QString Ip_Propia();

// Creates the folders and the files that are missing; an existing server.cfg keeps
// its values except those given. A server.cfg without the record marker is no
// server's record and is written anew (said in the notes).
Hecho_Aula Inicializar(const QString& carpeta, const Opciones_Inicio& opciones,
                       const Reloj_Fecha& reloj = Reloj_Sistema());

// Slot 1 of cfg/server.cfg; nothing (and the reason) when the folder is no classroom.
std::optional<Registro_Servidor> Leer_Servidor(const QString& carpeta, QString* error = nullptr);

// Students: slot n of alu/Alumnos.alm holds student n; a slot without name and code
// is free.
QList<Alumno_Aula> Listar_Alumnos(const QString& carpeta);
std::optional<Alumno_Aula> Leer_Alumno(const QString& carpeta, int numero);
// Adds a student at `numero`, or at the first free number. Without `clave` a random
// four-digit code is chosen. A taken number is refused unless `reemplazar`.
Hecho_Aula Anadir_Alumno(const QString& carpeta, const QString& nombre, std::optional<int> numero,
                         std::optional<QString> clave, bool reemplazar, Alumno_Aula* anadido = nullptr);

// Writes each student into slot `numero` of alu/Alumnos.alm, the list opened once
// (an import of a whole class): name and code as given, the other fields of a slot
// in use kept. The caller has checked them as Anadir_Alumno does.
Hecho_Aula Escribir_Alumnos(const QString& carpeta, const QList<Alumno_Aula>& alumnos);

// Copies the package into tes/ (an identical copy already there is kept; a different
// one of the same name is replaced only when `reemplazar`) and adds a pending entry
// to each student's work list, unless the student already has that work pending.
// The package must be one the player plays.
Hecho_Aula Programar(const QString& carpeta, const QString& paquete, const QList<int>& alumnos, bool reemplazar,
                     const Reloj_Fecha& reloj = Reloj_Sistema());

// A student's entry of a work list, found by its Id_Trabajo.
// Cancel: a pending entry leaves the list and the entries after it move up one slot,
// so the list stays contiguous (the players stop at the first empty slot). A done
// entry is refused: its result would go with it.
Hecho_Aula Cancelar_Trabajo(const QString& carpeta, int alumno, qint32 id);
// Take again: a done or unfinished entry becomes pending, its results, counts, score
// and marks cleared (its time back to the package's in tes/ when it can be read), so
// the student's menu offers the work again. The old result is gone.
Hecho_Aula Repetir_Trabajo(const QString& carpeta, int alumno, qint32 id);
// Frees student `numero`'s slot in alu/Alumnos.alm: the number can no longer log in.
// The student's work list, messages and attendance stay in the folder.
Hecho_Aula Quitar_Alumno(const QString& carpeta, int numero);

// Appends a line "yyyy-MM-dd HH:mm:ss  equipo  texto" (UTF-8, control characters
// cleaned) to avisos.log in the shared folder, the room's notices kept for later. A
// log past kMayorAvisos is renamed avisos.anterior.log first (replacing the previous
// one), so it never grows without bound.
Hecho_Aula Anotar_Aviso(const QString& carpeta, const QDateTime& cuando, const QString& equipo, const QString& texto);

// A display code is four characters the player strips from the end of a notice.
bool Es_Codigo_Valido(const QString& codigo);
// Appends an unread message to the student's event file, shown from the day `desde`
// to the day `hasta` (both included), with the display code at its end.
Hecho_Aula Escribir_Mensaje(const QString& carpeta, int alumno, const QString& texto, QDate desde, QDate hasta,
                            const QString& codigo = QString::fromLatin1(carpeta_aula::kCodigoDefecto));

// Every entry of every work list (students of the list and lists found in wrk/).
QList<Fila_Resultado> Resultados(const QString& carpeta);
// Every stay of every attendance file.
QList<Fila_Asistencia> Asistencias(const QString& carpeta);

} // namespace Carpeta_Aula
