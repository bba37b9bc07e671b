#pragma once
// A bank's question as the suite's question, and back.
//
// Scores (one rule, both ways):
//   Punt_Acierto = the question's grade (defaultgrade; 1 where the format has none);
//   Punt_Fallo   = grade x the lowest answer weight when it is negative, else 0
//                  (a bank takes off for a wrong answer only through negative weights);
//   Punt_NC      = 0 (no bank scores an unanswered question).
//   Exported: defaultgrade = Punt_Acierto; right answers weigh 100 % (single choice)
//   or 100 % / k (k right answers, multiple choice); wrong answers weigh
//   Punt_Fallo / Punt_Acierto; penalty (a wrong try in interactive scoring, which the
//   player has not) is the platforms' default 0.3333333, or 0 when a right answer
//   scores nothing. Penalty and shuffling are read but the player has no place for
//   them; partial weights only decide which answers are right.
// Right answers: Correcta as Pregunta::correctas(); Multiple when the question is not
// single choice or has several right answers.
// Texts: each through QTextDocument (HTML, Markdown, plain) into the RTF writer (an
// HTML text without markup as plain text); a table becomes one line per row, cells
// separated by " | ", and is reported. The explanation is the general feedback, then
// each answer's feedback ("A) ..."), then the combined feedback ("Si acierta: ...",
// "Si acierta en parte: ...", "Si falla: ..."); those paragraphs carry an rtf::marca
// ("retro-A", "retro-acierto", ...) by which export gives each back where it came from.
// Pictures: the first picture the question text shows (a bank's picture or a data
// URI; when it shows none, the first it carries, as the older <image_base64>) becomes
// the question's picture medium (kind "jk2"; scaled to fit 640 x 480 like the editor's
// image importer, element 6 taking its size) and leaves that place of the text; every
// other picture stays inline,
// shrunk to fit the 800 x 600 screen when larger (a PNG or JPEG that fits keeps its
// bytes), prepared once per question however often its texts show it. Only pictures
// the bank carries are used (its own files, data URIs): a text naming a path, a
// file:// or a web address gets nothing from the importing computer, and the
// reference is reported.
//
// Bounds of one import (the tool and the editor's "Añade una/s pregunta/s" both go
// through Importar_Preguntas): at most kMaximoPreguntasImportadas questions, i.e.
// kMaximoPaquetesImportados packages; a larger bank is refused before anything is
// made. Questions are made one at a time and handed on, so memory holds what the
// caller keeps (the tool one package, the editor one question).

#include "core/formatos/Archivo_Pregunta.h"
#include "core/formatos/Cabecera_Test.h"
#include "core/rutinas/Fecha.h"
#include "core/formatos/Paquete.h"
#include "core/intercambio/Banco_Preguntas.h"

#include <QStringList>
#include <functional>

namespace intercambio {

inline constexpr int kAnchoMaximoMedio = 640;
inline constexpr int kAltoMaximoMedio = 480;
inline constexpr int kMaximoPaquetesImportados = 50;
inline constexpr int kMaximoPreguntasImportadas = kMaximoPaquetesImportados * parte_paquete::kPreguntas;

// Fills `r` (a new question record, Registro_Pregunta::Nueva) and `c`. When the
// question has a picture of its text, it is written to `ruta_medio` (a path the
// caller chose) and becomes the question's medium. The record's answer panel and
// buttons are left to Disponer_Con_Tema. `avisos` gets one line per picture
// reference left out.
[[nodiscard]] Resultado A_Pregunta_Suite(const Pregunta& p, const QString& ruta_medio, Registro_Pregunta& r,
                                         Contenido_Pregunta& c, QStringList* avisos = nullptr);

// The import of a bank, shared by the tool and the editor: refuses a bank of more
// than kMaximoPreguntasImportadas questions before making any; then makes each
// question in turn (a new record from `iniciales`; its medium, if any, as
// "medio_<n>.jk2" in `carpeta_medios`) and hands it to `cada`, which keeps what it
// needs. The first failure (of a question, or of `cada`) stops it, the error naming
// the question's line. `avisos` gets what was left out, by line.
using Pregunta_Importada = std::function<Resultado(const Pregunta&, Registro_Pregunta&, Contenido_Pregunta&)>;
[[nodiscard]] Resultado Importar_Preguntas(const Banco& banco, const Iniciales_Pregunta& iniciales,
                                           const QString& carpeta_medios, QStringList& avisos, const Pregunta_Importada& cada);

// Lays out the answer panel and the buttons by the sizes of the theme pictures the
// header `cabecera` records (the carried defaults' where it records none), as the
// designer does.
void Disponer_Con_Tema(Registro_Pregunta& r, const Cabecera_Test& cabecera);

// Writes every question of the bank as a question file in `carpeta` (new records
// from `iniciales`, laid out by the theme sizes of `tema`), named by the suite itself
// (never by the bank), through Importar_Preguntas. All or nothing: on any failure the
// files this call wrote are removed again and `rutas` is left empty; the error names
// the question's line. `avisos`, when given, gets what was left out.
[[nodiscard]] Resultado Escribir_Preguntas(const Banco& banco, const QString& carpeta, const Iniciales_Pregunta& iniciales,
                                           const Cabecera_Test& tema, std::vector<QString>& rutas,
                                           const Reloj_Fecha& reloj = Reloj_Sistema(), QStringList* avisos = nullptr);

// A suite question as a bank question: texts as clean HTML (Html_De_Documento), or
// plain text where they set nothing else; the medium's picture (`medio`, the bytes of
// part 12 when its kind is a picture) as the last picture of the text, named
// "imagen.<ext>"; a question of two answers "Verdadero" / "Falso" (or "Cierto" /
// "Falso", "True" / "False"), one right, as true/false; paragraphs of the explanation
// marked as a feedback of the bank given back to it, the rest as general feedback.
// Fails, naming the text, when one of its pictures cannot be written.
[[nodiscard]] Resultado Desde_Pregunta_Suite(const Registro_Pregunta& r, const std::array<QByteArray, 12>& rtf,
                                             const QByteArray& medio, Pregunta& p);

// The penalty a wrong try costs in the platforms' interactive scoring: their default,
// or none for a question that scores nothing when right.
double Penalizacion_De(const Registro_Pregunta& r);

} // namespace intercambio
