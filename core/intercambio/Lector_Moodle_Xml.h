#pragma once
// Reads Moodle XML banks with QXmlStreamReader: multichoice (single and multiple,
// by fraction), truefalse, category, HTML texts with their base64 pictures
// (@@PLUGINFILE@@), defaultgrade, penalty and shuffleanswers. Other question types
// are skipped. A document with a DTD is refused: no entity beyond the five
// predefined ones is ever expanded.

#include "core/intercambio/Banco_Preguntas.h"

namespace intercambio {

// Questions are counted by their <question> element; `origen` is that element's line.
[[nodiscard]] Resultado Leer_Moodle_Xml(QByteArrayView xml, Banco& banco);

} // namespace intercambio
