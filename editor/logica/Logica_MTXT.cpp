/*
 * Reads and changes the formatting of a rich text through a cursor, and words the notices for long
 * texts and for pasting. The style and font queries share recorrer, which walks the selected
 * pieces of text and lets a callback stop it as soon as the answer is settled. Changes go the
 * other way: a format holding just the properties to set is merged over the selection, so the rest
 * of the formatting survives. No state is kept between calls; everything is in the cursor, the
 * document or the clipboard data.
 */
#include "editor/logica/Logica_MTXT.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <functional>

namespace mtxt {
namespace {

// Semi-bold text already counts as bold here, while con writes full Bold.
bool tiene(const QTextCharFormat& f, Estilo e)
{
    switch (e) {
    case Estilo::Negrita: return f.fontWeight() >= QFont::DemiBold; // as the RTF writer decides \b
    case Estilo::Inclinada: return f.fontItalic();
    case Estilo::Subrayado: return f.fontUnderline();
    }
    return false;
}

// The format carries this single property, so merging it leaves font, size, colour and the other
// styles alone.
QTextCharFormat con(Estilo e, bool activo)
{
    QTextCharFormat f;
    switch (e) {
    case Estilo::Negrita: f.setFontWeight(activo ? QFont::Bold : QFont::Normal); break;
    case Estilo::Inclinada: f.setFontItalic(activo); break;
    case Estilo::Subrayado: f.setFontUnderline(activo); break;
    }
    return f;
}

// Calls `ver` with the format of every piece of text the selection covers; without a
// selection, with the format the next typed text gets. Stops when `ver` says so.
void recorrer(const QTextCursor& cursor, const std::function<bool(const QTextCharFormat&)>& ver)
{
    // A selection that covers no text, such as one over empty paragraphs, does not come this way:
    // the loop below finds no fragment and `ver` is never called.
    if (!cursor.hasSelection()) {
        ver(cursor.charFormat());
        return;
    }
    const int inicio = cursor.selectionStart();
    const int fin = cursor.selectionEnd();
    const QTextDocument* doc = cursor.document();
    for (QTextBlock b = doc->findBlock(inicio); b.isValid() && b.position() < fin; b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            // The end is exclusive. For a selection from 5 to 10, a fragment at 0 of length 5 and
            // one starting at 10 are both skipped.
            if (fr.position() + fr.length() <= inicio || fr.position() >= fin) continue;
            if (!ver(fr.charFormat())) return;
        }
    }
}

QString familiaDe(const QTextCharFormat& f, const QTextDocument* doc)
{
    // Looks in the list of families first, then in the single-name property, and last in the
    // document's default font.
    const QStringList familias = f.fontFamilies().toStringList();
    QString n = !familias.isEmpty() ? familias.first() : f.stringProperty(QTextFormat::FontFamily);
    if (n.isEmpty() && doc) n = doc->defaultFont().family();
    return n;
}

bool tieneFormato(const QMimeData& d, std::initializer_list<const char*> tipos)
{
    const QStringList formatos = d.formats();
    for (const char* t : tipos)
        for (const QString& f : formatos)
            if (f.compare(QLatin1String(t), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// How Qt names the clipboard formats of Windows that have no MIME type of their own.
QString formatoWindows(const char* nombre)
{
    return QStringLiteral("application/x-qt-windows-mime;value=\"%1\"").arg(QLatin1String(nombre));
}

bool tieneWindows(const QMimeData& d, std::initializer_list<const char*> nombres)
{
    for (const char* n : nombres)
        if (d.hasFormat(formatoWindows(n))) return true;
    return false;
}

} // namespace

Estado Estado_Estilo(const QTextCursor& cursor, Estilo estilo)
{
    bool algunoSi = false, algunoNo = false;
    recorrer(cursor, [&](const QTextCharFormat& f) {
        (tiene(f, estilo) ? algunoSi : algunoNo) = true;
        // Once both kinds have been seen the answer is Mezcla, so the rest of a long selection
        // need not be read.
        return !(algunoSi && algunoNo);
    });
    if (algunoSi && algunoNo) return Estado::Mezcla;
    // When no text was visited both flags are false and the answer is Nada.
    return algunoSi ? Estado::Todo : Estado::Nada;
}

Estado Alternar_Estilo(QTextCursor& cursor, Estilo estilo)
{
    const Estado antes = Estado_Estilo(cursor, estilo);
    cursor.mergeCharFormat(con(estilo, antes != Estado::Todo));
    return antes;
}

QString Nombre_Fuente(const QTextCursor& cursor)
{
    // A cursor left detached while the text is replaced from code has no document.
    if (cursor.isNull()) return {};
    QString nombre;
    bool primero = true, varias = false;
    recorrer(cursor, [&](const QTextCharFormat& f) {
        const QString n = familiaDe(f, cursor.document());
        // The first name is the reference and is returned with its own capitals; names that differ
        // only in case count as the same font.
        if (primero) nombre = n;
        else if (n.compare(nombre, Qt::CaseInsensitive) != 0) varias = true;
        primero = false;
        return !varias;
    });
    return varias ? QString::fromUtf16(kVariasFuentes) : nombre;
}

void Alinear(QTextCursor& cursor, Qt::Alignment alineacion)
{
    QTextBlockFormat f;
    f.setAlignment(alineacion);
    // Acts on whole paragraphs, even when only part of one is selected, and on the cursor's own
    // paragraph without a selection.
    cursor.mergeBlockFormat(f);
}

void Poner_Margen(QTextCursor& cursor)
{
    QTextBlockFormat f;
    f.setLeftMargin(kMargen);
    cursor.mergeBlockFormat(f);
}

void Quitar_Margenes(QTextDocument& documento)
{
    // A cursor of its own, so selecting the whole document does not disturb the user's selection.
    QTextCursor todo(&documento);
    todo.select(QTextCursor::Document);
    QTextBlockFormat f;
    f.setLeftMargin(0);
    f.setRightMargin(0);
    todo.mergeBlockFormat(f);
}

std::optional<QString> Aviso_Longitud(qsizetype longitud)
{
    // The limit itself passes: 1,024,000 gives nothing, 1,024,001 gives the warning with that
    // number in it.
    if (longitud <= kLongitudMaxima) return std::nullopt;
    return QStringLiteral("La longitud del texto es demasiado larga y puede dar problemas.[%1]").arg(longitud);
}

std::optional<QString> Titulo_Pegar(const QMimeData& d)
{
    const char* tipo = nullptr;
    // Not QMimeData::hasText(), which a list of links also answers.
    const QStringList formatos = d.formats();
    // Compares the beginning only, so that "text/plain;charset=utf-8" counts too.
    const bool texto = std::any_of(formatos.cbegin(), formatos.cend(), [](const QString& f) {
        return f.startsWith(QLatin1String("text/plain"), Qt::CaseInsensitive);
    });
    // The order of the tests decides when several formats are present: text copied along with a
    // picture gives "Text".
    if (texto || d.hasHtml() || tieneWindows(d, {"CF_TEXT", "CF_UNICODETEXT"}))
        tipo = "Text";
    else if (d.hasImage() || tieneFormato(d, {"image/png", "image/jpeg", "image/gif", "image/tiff"})
             || tieneWindows(d, {"CF_BITMAP"}))
        tipo = "Bitmap";
    else if (tieneFormato(d, {"image/x-wmf", "image/wmf", "image/x-emf", "image/emf"})
             || tieneWindows(d, {"CF_METAFILEPICT", "CF_ENHMETAFILE"}))
        tipo = "Metafile";
    else if (tieneFormato(d, {"image/bmp", "image/x-bmp", "image/x-ms-bmp"}) || tieneWindows(d, {"CF_DIB", "CF_DIBV5"}))
        tipo = "DIB";
    else if (tieneWindows(d, {"CF_PALETTE"}))
        tipo = "Palette";
    else if (d.hasUrls() || tieneWindows(d, {"Link"}))
        tipo = "Link";
    if (!tipo) return std::nullopt;
    // A clipboard with nothing but links gives "  Editor de textos: copy Link".
    return QString::fromUtf16(kTitulo) + QStringLiteral(": copy ") + QLatin1String(tipo);
}

} // namespace mtxt
