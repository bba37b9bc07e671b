#pragma once
// Opening a question file for editing: its record, its twelve texts and its media,
// which are copied out into the question editor's scratch folder as "1." and "2."
// followed by their kind (question and explanation screen), where the designers and
// the next save find them.

#include "core/formatos/Archivo_Pregunta.h"

// Reads `ruta` whole before anything is handed over: on failure `registro` and
// `contenido` are untouched and no earlier media file in `carpetaTmp` is replaced, so
// a damaged file never half-overwrites the question being edited. A media kind that
// is not a plain file-name ending is refused (it would choose where the copy goes).
[[nodiscard]] Resultado Abrir_Pregunta(const QString& ruta, const QString& carpetaTmp, Registro_Pregunta& registro,
                                       Contenido_Pregunta& contenido);
