#pragma once
// A work on paper, painted on any paged device: a PDF file or a printer.
//
// Each version: a header (the work's title, author and date, the version letter and
// blanks for the student's name, group and date), then its questions, each kept whole
// on one page (a question taller than a page is scaled down to fit one), its texts
// formatted as the player shows them, its picture scaled to the page and a line in
// place of a video, sound or animation; then, when asked, its answer sheet. The keys
// come behind all versions, each on pages of its own, so the exams can be printed
// without them. Every page carries "Página n de m" (counted within its version, or
// within its key) and the version letter. A course prints once, as a handout: texts
// and explanations, no answers, blanks or key.

#include "impresion/Trabajo_Impresion.h"

#include <QLocale>
#include <QPageSize>

#include <optional>

class QPagedPaintDevice;

struct Opciones_Impresion
{
    int versiones = 1;            // 1..versiones_impresion::kMaximo
    bool clave = true;            // the answer key of each version
    bool explicaciones = false;   // the key gives each question's explanation too
    bool hoja_respuestas = false; // a grid of boxes per version for the students to mark
    std::optional<quint32> semilla; // none: Semilla_De_Trabajo
};

struct Informe_Impresion
{
    int paginas = 0;
    int versiones = 0; // 1 for a course, whatever was asked
};

// The paper of the locale: Letter where it is the usual size (the US customary
// measures and the American countries that use it), A4 everywhere else.
QPageSize Papel_Local(const QLocale& local = QLocale());

// The margins every page gets, so printers and PDF files look alike.
void Preparar_Pagina(QPagedPaintDevice& dispositivo);

// Paints the work on `dispositivo`, which is on its first, empty page. Needs a
// QGuiApplication (fonts).
[[nodiscard]] Resultado Imprimir_Trabajo(const Trabajo_Impresion& t, const Opciones_Impresion& o,
                                         QPagedPaintDevice& dispositivo, Informe_Impresion* informe = nullptr);

// The same into the PDF file `ruta` on `papel`, written whole or not at all (an old
// file there stays as it was when anything fails).
[[nodiscard]] Resultado Imprimir_PDF(const Trabajo_Impresion& t, const Opciones_Impresion& o, const QString& ruta,
                                     const QPageSize& papel, Informe_Impresion* informe = nullptr);
