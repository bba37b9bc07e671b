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

#include "Fecha.h"

#include <QString>

// What a pack takes from the machine besides the manifest: the clock that stamps the
// package and its questions, and the new test's identity (empty: a fresh one from the
// clock, a random number and the owner's name). The program uses the system's; tests
// fix both, so that packing the same manifest gives the same bytes every time.
struct Entorno_Empaquetado
{
    Reloj_Fecha reloj = Reloj_Sistema();
    QString identidad;
};

// Writes `salida`; on failure returns false with a one-line message in `error`.
bool Empaquetar(const QString& manifiesto, const QString& salida, QString& error, QString* resumen = nullptr,
                const Entorno_Empaquetado& entorno = {});
