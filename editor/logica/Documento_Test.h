#pragma once
// The one open document of the editor: a work of up to 100 questions, shared by the
// main window and the editor's other windows. Holds the test header, the part name
// table (question n's file in slot n - 1, the theme pictures in slots 100..125, the
// introduction in 139), the summaries the list shows, the current question and the
// saved and unlocked marks. The rules of the list live here, so they hold without
// any window: the 100-question limit, a delete that never empties the list, moves
// that carry the selection with the question.

#include "core/formatos/Cabecera_Test.h"
#include "core/formatos/Paquete.h"
#include "core/rutinas/Resultado.h"
#include "core/formatos/Resumen_Pregunta.h"

#include <QStringList>
#include <array>
#include <functional>

struct Documento_Test
{
    static constexpr int kMaxPreguntas = parte_paquete::kPreguntas;

    QString Ruta;                // the package file; empty for a new, never-saved work
    Cabecera_Test Cabecera;      // Num_Preguntas is the question count
    Tabla_Partes Partes;         // full path of each slot's file
    std::array<Resumen_Pregunta, kMaxPreguntas> Resumenes{}; // question n at [n - 1]
    int Actual = 0;              // current question, 0 = none
    QString Archivo_Actual;      // the question file the question editor works on
    bool Guardado = true;
    bool Desbloqueado = false;   // the author proved the lock code of this document

    int cuenta() const { return Cabecera.Num_Preguntas; }
    bool lleno() const { return cuenta() >= kMaxPreguntas; }
    const Resumen_Pregunta& resumen(int n) const { return Resumenes[size_t(n - 1)]; }

    // A new work: the new-test header (fields the rules leave alone keep their
    // values), an empty part table with the theme slots on the default pictures in
    // `sistema`, no path, no question, saved and locked again.
    void Nuevo(const Iniciales_Cabecera& iniciales, const QString& sistema);

    // After a full refill of the list the current question is the last one.
    void Rellenado();

    // Appends one question file and reads its summary (an unreadable file gives the
    // error summary); false, with nothing changed, when the list is full.
    bool Anadir(const QString& archivo);
    // Appends the files in order while they fit; the number of files that did not.
    int Anadir_Varios(const QStringList& archivos);

    // Deletes the current question (its file stays where it is); nothing happens with
    // fewer than 2 questions or no current question in the list. The current number
    // stays, or becomes the new count when it lies beyond it.
    bool Eliminar();

    bool puedeSubir() const { return cuenta() >= 2 && Actual >= 2 && Actual <= cuenta(); }
    bool puedeBajar() const { return cuenta() > 1 && Actual >= 1 && Actual < cuenta(); }
    // Exchanges the current question with its neighbour; the current question
    // follows the moved one. False, with nothing changed, at the ends.
    bool Subir();
    bool Bajar();

    // Opens a package: extracts its parts into `tmp` (emptied first when `vaciar`),
    // takes its header, table and summaries; the document is saved and locked, with
    // the last question current. On failure the document is a new, empty work
    // (`iniciales`, `sistema`) with no path, so the editor stays usable.
    [[nodiscard]] Resultado Abrir(const QString& ruta, const QString& tmp, bool vaciar,
                                  const Iniciales_Cabecera& iniciales, const QString& sistema,
                                  const std::function<void(int)>& progreso = {});
    // Writes the package to `ruta` (the old file stays whole on failure). Marks the
    // document saved on success, unsaved on failure; the path is the caller's.
    [[nodiscard]] Resultado Guardar(const QString& ruta, const std::function<void(int)>& progreso = {});
};

// Points the theme slots (100..125) at the default pictures in `sistema`.
void Graficos_Predeterminados(Tabla_Partes& partes, const QString& sistema);

// The window caption of a document path after an open or a save: "Quizarion. " and
// the path (or "Sin título..."); a text over 100 characters shows its first 50,
// trimmed, " ...... " and its last 40, trimmed.
QString Titulo_Documento(const QString& ruta);
// The caption while a package is read or written: the caption cut to 60 characters
// (then "... ") followed by the progress.
QString Titulo_Progreso(const QString& titulo, int porcentaje);
// "Nº n [count]".
QString Texto_Etiqueta(int actual, int cuenta);

inline constexpr int kColumnasLista = 16;
// The 16 cells of question n's row; column 7 is empty for a mode the list does not name.
std::array<QString, kColumnasLista> Celdas_Fila(int n, const Resumen_Pregunta& r);
struct Columna_Lista
{
    const char16_t* cabecera;
    int twips;
    bool centrada;
};
extern const std::array<Columna_Lista, kColumnasLista> kColumnasDeLista;
