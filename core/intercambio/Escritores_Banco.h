#pragma once
// Writes a bank as GIFT or as Moodle XML, in a form our readers take back as the same
// questions.

#include "core/intercambio/Banco_Preguntas.h"

namespace intercambio {

// GIFT, UTF-8: "::title::text{ =right ~%-25%wrong #### general feedback }" per
// question; texts are written as plain text with the escapes; pictures cannot go.
QByteArray Escribir_Gift(const std::vector<Pregunta>& preguntas);

// Moodle XML, UTF-8: multichoice questions with HTML texts, fractions, defaultgrade,
// and every picture embedded as base64 behind @@PLUGINFILE@@.
QByteArray Escribir_Moodle_Xml(const std::vector<Pregunta>& preguntas);

} // namespace intercambio
