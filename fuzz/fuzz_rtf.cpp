// The RTF reader on untrusted bytes: reading into a document and the plain-text path
// never crash or hang, and whatever the reader builds, the writer writes so that it
// reads back to the same text. A reading for display differs from the faithful one
// only by the zero-width spaces it adds.

#include "core/rtf/Rtf.h"

#include <QByteArray>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>

namespace {

// Characters the writer has no RTF form for (C0 controls other than tab) and picture
// placeholders, whose pictures may be dropped when they cannot be re-encoded.
QString comparable(const QTextDocument& doc)
{
    QString s = doc.toPlainText();
    s.removeIf([](QChar c) {
        return (c.unicode() < 0x20 && c != u'\t' && c != u'\n') || c == QChar::ObjectReplacementCharacter;
    });
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray entrada = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)rtf::textoPlano(entrada);
    QTextDocument doc;
    if (!rtf::leer(entrada, doc)) return 0;
    QTextDocument otra;
    if (!rtf::leer(rtf::escribir(doc), otra)) std::abort();
    if (comparable(otra) != comparable(doc)) std::abort();
    QTextDocument mostrado;
    if (!rtf::leer(entrada, mostrado, nullptr, rtf::Lectura::Para_Mostrar)) std::abort();
    const auto sinCortes = [](QString s) { return s.remove(QChar(u'\u200B')); };
    if (sinCortes(mostrado.toPlainText()) != sinCortes(doc.toPlainText())) std::abort();
    return 0;
}
