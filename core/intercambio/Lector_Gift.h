#pragma once
// Reads GIFT banks: multiple choice with one right answer (= / ~) or with weights
// (~%50%), true/false, ::titles::, per-answer and general feedback (# / ####), //
// comments, $CATEGORY:, the escapes \~ \= \# \{ \} \: \n, and the [html] /
// [markdown] / [plain] / [moodle] text formats. The kind is decided as the format
// says: the general feedback split off first, then essay ({}), numerical ({#...}),
// true/false, multiple choice (only it has '~' answers), matching (every answer
// "=a -> b") or short answer (the rest). Essay, numerical, short-answer and matching
// questions, and questions without an answer block, are skipped.

#include "core/intercambio/Banco_Preguntas.h"

namespace intercambio {

// `texto` is the decoded file. Skipped questions go to banco.omitidas with their
// line, also a malformed one (a brace left open, no right answer): the rest of the
// bank still comes in.
[[nodiscard]] Resultado Leer_Gift(const QString& texto, Banco& banco);

} // namespace intercambio
