/*
 * Turns the formatting of a document into string lists that a test can compare. One walk goes
 * through the blocks and then the fragments of each, taking the paragraph line from the block
 * format and the rest from the character format; the other looks at the background alone, so runs
 * that differ in font or weight merge. Both get colours through the same helper, share no state
 * and only read the document.
 */
#pragma once
// Readable descriptions of a QTextDocument for the rich-text tests: one line per
// paragraph and one per run of text, so a failing comparison shows what differs.

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QStringList>

namespace rtf_prueba {

// A property that was never set and one set to NoBrush both give "-", so the two compare as equal.
inline QString color(const QTextCharFormat& f, QTextFormat::Property p)
{
    if (!f.hasProperty(p) || f.brushProperty(p).style() == Qt::NoBrush) return QStringLiteral("-");
    return f.brushProperty(p).color().name();
}

inline QString caracter(const QTextCharFormat& f)
{
    // Just the first family is shown; with no family or size set, the text starts with an empty
    // name and 0.
    QString s = QStringLiteral("%1 %2").arg(f.fontFamilies().toStringList().value(0)).arg(f.fontPointSize());
    if (f.fontWeight() >= QFont::DemiBold) s += QStringLiteral(" b");
    if (f.fontItalic()) s += QStringLiteral(" i");
    if (f.fontUnderline()) s += QStringLiteral(" u");
    if (f.fontStrikeOut()) s += QStringLiteral(" s");
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) s += QStringLiteral(" sup");
    if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) s += QStringLiteral(" sub");
    return s + QStringLiteral(" fg=") + color(f, QTextFormat::ForegroundBrush)
           + QStringLiteral(" bg=") + color(f, QTextFormat::BackgroundBrush);
}

inline QString parrafo(const QTextBlockFormat& b)
{
    const Qt::Alignment a = b.alignment() & Qt::AlignHorizontal_Mask;
    // Left alignment and no horizontal alignment at all both come out as "ql".
    const char* al = (a & Qt::AlignJustify) == Qt::AlignJustify ? "qj"
                     : (a & Qt::AlignHCenter) ? "qc" : (a & Qt::AlignRight) ? "qr" : "ql";
    // Pixels to twips at 96 per inch: 1440 / 96 = 15, so a margin of 48 px prints as 720.
    auto tw = [](double px) { return qRound(px * 15); };
    return QStringLiteral("P %1 li%2 ri%3 fi%4 sb%5 sa%6")
        .arg(QLatin1String(al))
        .arg(tw(b.leftMargin())).arg(tw(b.rightMargin())).arg(tw(b.textIndent()))
        .arg(tw(b.topMargin())).arg(tw(b.bottomMargin()));
}

inline QStringList describir(const QTextDocument& doc)
{
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        out << parrafo(b.blockFormat());
        // A block's length counts its separator, so an empty paragraph has length 1 and no
        // fragments; its character format would otherwise go unseen.
        if (b.length() <= 1) out << QStringLiteral("  (vacío) ") + caracter(b.charFormat());
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            const QTextCharFormat f = fr.charFormat();
            if (f.isImageFormat()) {
                const QTextImageFormat im = f.toImageFormat();
                const QByteArray datos = doc.resource(QTextDocument::ImageResource, QUrl(im.name())).toByteArray();
                out << QStringLiteral("  [imagen %1x%2 %3 bytes]").arg(im.width()).arg(im.height()).arg(datos.size());
                continue;
            }
            out << QStringLiteral("  \"%1\" %2").arg(fr.text(), caracter(f));
        }
    }
    return out;
}

// Runs of text with their highlight, adjacent runs of the same highlight joined and
// paragraphs separated by a pilcrow: "\"uno \" -", "\"dos\" #ffff00".
inline QStringList fondos(const QTextDocument& doc)
{
    QStringList out;
    QString texto, fondo;
    auto cerrar = [&] {
        if (!texto.isEmpty()) out << QStringLiteral("\"%1\" %2").arg(texto, fondo);
        texto.clear();
    };
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            const QString f = color(fr.charFormat(), QTextFormat::BackgroundBrush);
            // The pending run must be closed before the highlight changes, because cerrar prints
            // it with the old one.
            if (f != fondo) cerrar();
            fondo = f;
            texto += fr.text();
        }
        // The mark joins the run in progress, so paragraphs with equal highlight stay in one
        // entry.
        if (b.next().isValid()) texto += QChar(0x00B6);
    }
    cerrar();
    return out;
}

} // namespace rtf_prueba
