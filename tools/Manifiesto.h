#pragma once
// `quizarion pack`: builds the question files and the package of a work described by
// a JSON manifest:
//   {"header":{field:value,...}, "intro":TEXT, "theme":{"on.gif":PATH,...},
//    "questions":[{"record":{field:value,...}, "text":TEXT, "answers":[TEXT,...],
//                  "explanation":TEXT, "media":PATH|"log", "explanation_media":PATH|"log"}, ...]}
// Fields given override the initial values of a new test / question; counts, part
// tables, Version, Fecha and Control are computed. A TEXT that begins with "{\rtf" is
// stored as it stands, any other text becomes an RTF document. PATHs are relative to
// the manifest. Theme pictures not named come from the carried defaults. Unless a
// question's record sets layout fields (Diseno_*), its answer panel is laid out and
// its buttons sized like the theme's pictures, so the work plays as it is.

#include <QString>

// Writes `salida`; on failure returns false with a one-line message in `error`.
bool Empaquetar(const QString& manifiesto, const QString& salida, QString& error, QString* resumen = nullptr);
