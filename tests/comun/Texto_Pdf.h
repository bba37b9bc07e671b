#pragma once
// A PDF read back as the pages' text (pdftotext, from poppler-utils), so tests check
// what a reader of the paper would see.

#include <QProcess>
#include <QStringList>

namespace texto_pdf {

// The text of each page, laid out as on paper (one line per printed line); empty
// when the file cannot be read.
inline QStringList paginas(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                                          QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    QStringList l = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    if (!l.isEmpty() && l.last().trimmed().isEmpty()) l.removeLast(); // after the last page's feed
    return l;
}

// Every run of white space as one space, so texts wrapped on paper compare as written.
inline QString plano(const QString& s) { return s.simplified(); }

} // namespace texto_pdf
