#pragma once
// Reads GIFT banks: multiple choice with one right answer (= / ~) or with weights
// (~%50%), true/false, ::titles::, per-answer and general feedback (# / ####), //
// comments, $CATEGORY:, the escapes \~ \= \# \{ \} \: \n, and the [html] /
// [markdown] / [plain] / [moodle] text formats. Essay, numerical, short-answer and
// matching questions, and questions without an answer block, are skipped.

#include "core/intercambio/Banco_Preguntas.h"

namespace intercambio {

// `texto` is the decoded file. Skipped questions go to banco.omitidas; a malformed
// question (a brace left open, no right answer) is an error naming its line.
[[nodiscard]] Resultado Leer_Gift(const QString& texto, Banco& banco);

} // namespace intercambio
