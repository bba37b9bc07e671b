#pragma once
// Reads XML banks with QXmlStreamReader: multichoice (single and multiple, by
// fraction), truefalse, category, HTML texts with their base64 pictures
// (@@PLUGINFILE@@) and the older <image_base64>, the general, per-answer and combined
// feedback, defaultgrade, penalty and shuffleanswers. Other question types are
// skipped, and so is a question the bank gets wrong (no answer, none right, a number
// that is none); a file that is no picture is left out of its question (banco.avisos).
// Only a document that is not well-formed XML, or has a DTD, is refused: no entity
// beyond the five predefined ones is ever expanded.

#include "core/intercambio/Banco_Preguntas.h"

namespace intercambio {

// Questions are counted by their <question> element; `origen` is that element's line.
[[nodiscard]] Resultado Leer_Moodle_Xml(QByteArrayView xml, Banco& banco);

} // namespace intercambio
