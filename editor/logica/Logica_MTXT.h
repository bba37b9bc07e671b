#pragma once
// The rules of the rich-text editor MTXT that need no window: they act on a
// QTextDocument through a QTextCursor, as the window's box does.

#include <QString>
#include <optional>

class QMimeData;
class QTextCursor;
class QTextDocument;

namespace mtxt {

// Longer RTF texts are still kept, with a warning: they may be slow to show.
inline constexpr qsizetype kLongitudMaxima = 1'024'000;
// "Pone margenes" indents the selection's paragraphs by this much on the left, in
// pixels (120 twips once written).
inline constexpr double kMargen = 8;

inline constexpr char16_t kVariasFuentes[] = u"Múltiples Fuentes";

enum class Estilo { Negrita, Inclinada, Subrayado };
enum class Estado { Todo, Nada, Mezcla };

// Whether the selection's characters all have the style, none has it, or some do;
// without a selection, whether the text typed next would have it.
Estado Estado_Estilo(const QTextCursor& cursor, Estilo estilo);
// The toggle of the style buttons: a selection all on is switched off, one all off or
// mixed is switched on. Returns the state found before.
Estado Alternar_Estilo(QTextCursor& cursor, Estilo estilo);

// The font name of the selection's characters, kVariasFuentes when they mix fonts;
// without a selection, that of the text typed next. Characters that name no font have
// the document's.
QString Nombre_Fuente(const QTextCursor& cursor);

// The selection's paragraphs aligned as asked (Qt::AlignLeft, AlignRight, AlignHCenter).
void Alinear(QTextCursor& cursor, Qt::Alignment alineacion);
// "Pone margenes": the left indent of the selection's paragraphs becomes kMargen.
void Poner_Margen(QTextCursor& cursor);
// "Quita margenes": the left and right indents of every paragraph become 0 (the
// first-line indent is the text's own and stays).
void Quitar_Margenes(QTextDocument& documento);

// The warning shown when a kept text is longer than kLongitudMaxima characters, or
// nothing.
std::optional<QString> Aviso_Longitud(qsizetype longitud);
inline constexpr char16_t kTituloPrecaucion[] = u"Precaución";

// The caption "Pegar" shows for what the clipboard holds, judged by its first format
// in the order text, bitmap, metafile, device-independent bitmap, palette, link;
// nothing when it holds none of them (and then nothing is pasted).
std::optional<QString> Titulo_Pegar(const QMimeData& datos);
inline constexpr char16_t kTitulo[] = u"  Editor de textos";

} // namespace mtxt
