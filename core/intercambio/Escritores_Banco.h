#pragma once
// Writes a bank as GIFT or as Moodle XML, in a form our readers take back as the same
// questions.

#include "core/intercambio/Banco_Preguntas.h"

namespace intercambio {

// GIFT, UTF-8: "$CATEGORY: categoria", then "::title::text{ =right ~%-25%wrong
// #feedback #### general feedback }" per question, true/false as {T#..#..####..};
// texts with the escapes, as plain text, or as [html] when a text of the question
// needs it, its pictures then inside as data: URIs. The combined feedback, which GIFT
// has no place for, joins the general feedback with its label.
QByteArray Escribir_Gift(const std::vector<Pregunta>& preguntas, const QString& categoria = {});

// XML, UTF-8: a category question (when `categoria` is given), then multichoice and
// truefalse questions with HTML texts, fractions, defaultgrade, penalty, every
// feedback, and every picture a text shows as a <file> in base64 beside that text,
// referenced from it as @@PLUGINFILE@@/name.
QByteArray Escribir_Moodle_Xml(const std::vector<Pregunta>& preguntas, const QString& categoria = {});

} // namespace intercambio
