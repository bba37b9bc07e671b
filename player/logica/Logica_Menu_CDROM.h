#pragma once
// The CD-ROM work menu without widgets. The disc is read-only, so the student's
// results live in the player's own copy of the disc's work list (Ruta_Aplicacion +
// wrk/ + the list's name), made once from the disc and never refreshed from it, so
// earlier results survive. This finds the list (the alphabetically first .wrk of the
// disc's trabajos/ folder), makes the rows the menu shows with their counters, says
// which buttons a row allows, and hands the run driver the work record and package
// of a start or a repeat. A package name read from a list never leads outside the
// disc's trabajos/ folder.

#include "ui/Avisos.h"
#include "core/rutinas/Fecha.h"
#include "core/formatos/Registro_Trabajo.h"
#include "core/rutinas/Resultado.h"

#include <QList>
#include <QLocale>
#include <QSet>
#include <QStringList>
#include <optional>

namespace menu_cdrom {
inline constexpr int kMaxFilas = 200; // rows the menu shows; later entries are not listed
inline constexpr int kColumnas = 12;
inline constexpr int kLargoTitulo = 128; // Titulo's bytes in the record
inline const QString kPrefijoRepeticion = QStringLiteral("(R) ");
inline const QString kMarcaRepeticion = QStringLiteral("(R)");
inline const QString kTrabajos = QStringLiteral("trabajos/");   // in the disc's folder
inline const QString kDescripcion = QStringLiteral("textos.dxt"); // in trabajos/
inline const QString kCopias = QStringLiteral("wrk");           // in the player's folder

inline constexpr const char* kErrorCRC = "Error de CRC en configuración de CD-ROM/DVD ...";
inline constexpr const char* kSinLista = "Lista de trabajos no localizada en la ruta:";
inline constexpr const char* kTituloSinLista = "Error en CD-ROM/DVD";
} // namespace menu_cdrom

// Right, not answered, wrong and marked questions of a work's results: code 0 not
// answered, 1 right, 2 marked only, 3 right and marked, 4 wrong, 6 wrong and marked;
// other codes count nothing. Questions 1..Num_Preguntas, at most 100.
struct Cuentas_Trabajo
{
    int aciertos = 0;
    int sin_responder = 0;
    int errores = 0;
    int marcadas = 0;
};
Cuentas_Trabajo Contar_Resultados(const Registro_Trabajo& t);

// The type word of a run mode: 0 "Test", 1 "T/C", 2 "T Aut", 4 "Curso", else empty.
QString Tipo_Modo(int modo);
// The row's small icon, 1..3: 1 for mode 0, 2 for mode 1, 3 for mode 2, 1 otherwise.
int Icono_Modo(int modo);

// One row of the menu: an entry of the player's copy of the list.
struct Fila_CDROM
{
    int slot = 0;
    int icono = 1;
    QStringList columnas; // the twelve texts, in the order of the headers

    // "3A" for slot 3.
    QString clave() const;
};
Fila_CDROM Fila_De_Trabajo(int slot, const Registro_Trabajo& t, const QLocale& local = QLocale());
// The slot of a row's key: its leading digits (0 when there are none).
int Slot_De_Clave(const QString& clave);

// The twelve column headers ("Nº", "Título del trabajo", "", "Nº Preg", ...).
QStringList Cabeceras_CDROM();

struct Botones_CDROM
{
    bool iniciar = false; // "Iniciar Trabajo": a work never done
    bool repetir = false; // "Repetir Trabajo": a done work that is not itself a repetition
};

// What a start or a repeat hands the run driver.
struct Eleccion_CDROM
{
    Registro_Trabajo trabajo; // becomes the run's work record
    QString ruta;             // the package, inside the disc's trabajos/ folder
};

class Logica_Menu_CDROM
{
public:
    // `carpeta_cd` is the setting CDROM as read when the menu opens (the disc's root);
    // `ruta_aplicacion` the player's own folder. Messages go through `avisos`.
    Logica_Menu_CDROM(const QString& carpeta_cd, const QString& ruta_aplicacion, Avisos& avisos);

    // The clock of a repeat's new Id_Trabajo (seconds since midnight); the locale of
    // the "Realizado" column.
    Reloj_Fecha reloj = Reloj_Sistema();
    QLocale local;

    // Reads the description, finds the list (copying it into the player's folder
    // when the copy is missing or empty) and makes the rows, in this order; each
    // failure is told and the menu goes on with what it has.
    void Abrir();

    const QString& carpetaCD() const { return carpeta_; }
    QString carpetaTrabajos() const;
    const QString& titulo() const { return titulo_; }
    // The list's file name; empty while none was found.
    const QString& nombreLista() const { return lista_; }
    // The player's copy of the list; empty while none was found.
    QString rutaCopia() const;
    const QList<Fila_CDROM>& filas() const { return filas_; }

    // A row was clicked: which buttons its entry allows (none for a slot below 1 or
    // an entry that cannot be read).
    Botones_CDROM Seleccionar(int slot);
    int seleccionado() const { return seleccionado_; }

    // The selected entry as it is, to be run; its result will overwrite it.
    std::optional<Eleccion_CDROM> Iniciar();
    // The selected entry as a new attempt: a new Id_Trabajo (the seconds since
    // midnight, moved on past any Id the list already holds, so the save adds an
    // entry and the first attempt keeps its results), its results cleared and "(R) "
    // before its title.
    std::optional<Eleccion_CDROM> Repetir();

private:
    void leerDescripcion();
    bool localizarLista();
    void llenar();
    void error(const Resultado& r);
    [[nodiscard]] Resultado leerEntrada(int slot, Registro_Trabajo& t) const;
    std::optional<QString> rutaPaquete(const Registro_Trabajo& t);
    QSet<qint32> idsUsados() const;

    QString carpeta_;
    QString aplicacion_;
    Avisos& avisos_;
    QString titulo_;
    QString lista_;
    QList<Fila_CDROM> filas_;
    int seleccionado_ = 0;
};
