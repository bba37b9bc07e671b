#pragma once
// `quizarion pack`: builds the question files and the package of a work described by
// a JSON manifest:
//   {"header":{field:value,...}, "intro":TEXT, "theme":{"on.gif":PATH,...},
//    "questions":[{"record":{field:value,...}, "text":TEXT, "answers":[TEXT,...],
//                  "explanation":TEXT, "media":PATH|"log", "explanation_media":PATH|"log"}, ...]}
// Fields given override the initial values of a new test / question; counts, part
// tables, Version, Fecha and Control are computed. A TEXT that begins with "{\rtf" is
// stored as it stands, any other text becomes an RTF document. PATHs are relative to
// the manifest. Theme pictures not named come from the carried defaults. A question's
// answer panel is laid out like the designer does (marks the size of "on.gif") unless
// its record's layout arrays reach the marks and texts (elements 8 on), and its buttons
// take the size of their theme pictures unless the record gives Diseno_Ancho or
// Diseno_Alto, so a packed work plays as it is.

#include "core/formatos/Archivo_Pregunta.h"
#include "core/formatos/Cabecera_Test.h"
#include "core/rutinas/Fecha.h"
#include "core/formatos/Registro_Pregunta.h"

#include <QString>
#include <vector>

// What a pack takes from outside the manifest: the initial values of the new test
// (its identity among them) and of each new question, and the clock that stamps the
// package and its questions. Tests fix them, so that packing the same manifest gives
// the same bytes every time.
struct Entorno_Empaquetado
{
    Iniciales_Cabecera cabecera;
    Iniciales_Pregunta pregunta;
    Reloj_Fecha reloj = Reloj_Sistema();
};

// The program's: the editor's settings, a fresh identity and the system clock.
Entorno_Empaquetado Entorno_Del_Sistema();

// Writes `salida`; on failure returns false with a one-line message in `error`.
bool Empaquetar(const QString& manifiesto, const QString& salida, QString& error, QString* resumen = nullptr,
                const Entorno_Empaquetado& entorno = Entorno_Del_Sistema());

// A question made elsewhere (a new record from the environment's initial values, and
// its texts and media), to be packed like a manifest's.
struct Pregunta_Hecha
{
    Registro_Pregunta registro;
    Contenido_Pregunta contenido;
};

// Writes `salida` with up to 100 questions, the default theme and the title `titulo`;
// each question's answer panel and buttons are laid out as for a manifest. On failure
// returns false with a one-line message in `error`.
bool Empaquetar_Preguntas(const QString& titulo, std::vector<Pregunta_Hecha>& preguntas, const QString& salida,
                          QString& error, QString* resumen = nullptr,
                          const Entorno_Empaquetado& entorno = Entorno_Del_Sistema());
