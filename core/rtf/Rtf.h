#pragma once
// Rich text of the suite: every question, answer, explanation and introduction is an
// RTF document. These are the entry points the programs and the tool use.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QColor;
class QTextBlock;
class QTextCursor;
class QTextDocument;

namespace rtf {

// What a read document is for.
enum class Lectura {
    Fiel,        // editing: the text exactly as the file has it
    Para_Mostrar // a screen that only shows it: a run too long for any line (one word
                 // of a million letters) gets places to wrap at, zero-width spaces
                 // that would be saved with the text, so that laying it out stays fast
};

// Replaces the document's content with the RTF's. False, with a message in error, when
// the bytes are not RTF (the document is then left empty); a damaged or truncated
// document is read as far as it goes and counts as read, and what no screen could show
// is left out (see Constructor_Documento).
[[nodiscard]] bool leer(QByteArrayView rtf, QTextDocument& documento, QString* error = nullptr,
                        Lectura lectura = Lectura::Fiel);

// The document as RTF in the style of the Windows rich-text control.
QByteArray escribir(const QTextDocument& documento);

// The text of an RTF document without its formatting: paragraphs and line breaks end
// in '\n' (the last paragraph has none), tabs stay, non-breaking spaces become spaces,
// soft hyphens and pictures vanish. Empty when the bytes are not RTF. Needs no
// QGuiApplication.
QString textoPlano(QByteArrayView rtf);

// Plain text as an RTF document: each line (LF, CRLF or CR) a paragraph, in the
// document's default font (Arial 10 when it has none).
QByteArray desdeTextoPlano(const QString& texto);

// The rich-text editor's highlighter: paints the colour behind exactly the selected
// text; black removes the highlight from it. Text outside the selection keeps its own.
// False when nothing is selected. Written out, the highlight is a \highlightN index
// into the colour table, which gains the colour when it lacks it.
bool resaltar(QTextCursor& seleccion, const QColor& color);

// A paragraph can carry a mark no one sees, kept through reading, editing and writing:
// written as an ignorable {\*\quizmarca NAME} group at the paragraph's start, which
// other readers skip. A new paragraph made inside a marked one takes its mark. Names
// are letters, digits and '-' (at most 64). A bank's import marks the paragraphs of an
// explanation that came from a feedback, so that export can give them back.
QString marca(const QTextBlock& parrafo);
void marcar(const QTextBlock& parrafo, const QString& nombre);
// Block property that holds the mark.
inline constexpr int kPropiedadMarca = 0x100000 + 0x2901; // QTextFormat::UserProperty + n

// Links: a run of text whose format is an anchor with an address is written as an RTF
// HYPERLINK field and read back as one (the address also becomes its tooltip).

} // namespace rtf
