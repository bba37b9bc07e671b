/*
 * Builds the cleaned copy character by character, stopping at the cut.
 */
#include "tools/aula/Texto_Consola.h"

QString Texto_Consola(const QString& texto, int largo)
{
    QString t;
    t.reserve(largo < 0 ? texto.size() : qMin<qsizetype>(texto.size(), largo));
    for (QChar c : texto) {
        if (largo >= 0 && t.size() >= largo) break;
        t += (c.isPrint() ? c : QChar(u' '));
    }
    // Trimmed after the cut, so the result can be shorter than largo.
    return t.trimmed();
}
