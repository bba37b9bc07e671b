#pragma once
// A rich text as the HTML a bank carries: only what the text itself sets (bold, italic,
// underline, strike-through, super/subscript, colour, highlight, a size other than the
// suite's 10 points, alignment, lists, links) and its pictures, each named once per
// question and referenced as @@PLUGINFILE@@/<name>, the way banks carry their files.

#include "core/intercambio/Banco_Preguntas.h"

class QTextBlock;
class QTextDocument;

namespace intercambio {

// Size in points texts are written at unless they say otherwise.
inline constexpr double kPuntosTexto = 10.0;

// The document's content as HTML in `html`. Each distinct picture is added to
// `imagenes` (named "imagenN.png" / "imagenN.jpg", N counting the question's pictures;
// `enunciado` says which text it belongs to). A picture whose bytes cannot be decoded
// is an error naming it: it is never left out in silence.
[[nodiscard]] Resultado Html_De_Documento(const QTextDocument& documento, std::vector<Imagen>& imagenes,
                                          bool enunciado, QString& html);

// The same for some of the document's paragraphs, in order; the first `saltar`
// characters of the first are left out (a label the explanation put before them).
[[nodiscard]] Resultado Html_De_Bloques(const QTextDocument& documento, const std::vector<QTextBlock>& bloques,
                                        std::vector<Imagen>& imagenes, bool enunciado, QString& html, qsizetype saltar = 0);

// The names of the bank pictures an HTML text refers to (@@PLUGINFILE@@/<name>,
// percent-decoded), each once, in order.
QStringList Dibujos_Nombrados(const QString& html);

} // namespace intercambio
