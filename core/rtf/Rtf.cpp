/*
 * Connects RTF bytes, QTextDocument and plain text, and edits highlights and paragraph marks in a
 * document. Reading to a document and reading to plain text run the same Lector_Rtf with a
 * different Destino_Rtf behind it. Plain text becomes RTF by way of a temporary QTextDocument and
 * the same writer used for real ones. Marks are a property of the block format, written by marcar
 * and read back by marca.
 */
#include "core/rtf/Rtf.h"

#include "core/rtf/Constructor_Documento.h"
#include "core/rtf/Escritor_Rtf.h"
#include "core/rtf/Lector_Rtf.h"

#include <QColor>
#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace rtf {
namespace {

class Texto_Plano final : public Destino_Rtf
{
public:
    QString resultado;

    void texto(const QString& t, const Formato_Caracter&) override
    {
        abrirParrafo();
        resultado.reserve(resultado.size() + t.size());
        for (const QChar c : t) {
            switch (c.unicode()) {
            case u'\u2028': resultado += QLatin1Char('\n'); break;
            case u'\u00A0': resultado += QLatin1Char(' '); break;
            // A soft hyphen shows only where a line breaks, so plain text leaves it out.
            case u'\u00AD': break;
            default: resultado += c;
            }
        }
    }
    void finParrafo(const Formato_Parrafo&, const Formato_Caracter&) override
    {
        // Writes the break owed by the previous paragraph, then owes one for this: "a\par\par b"
        // gives "a", two line breaks, "b", so empty paragraphs survive.
        abrirParrafo();
        pendiente = true;
    }
    void imagen(const Imagen_Rtf&, const Formato_Caracter&) override {}
    void finDocumento(const Formato_Parrafo&) override {}
    // Makes the reader skip pictures without collecting their data.
    bool quiereImagenes() const override { return false; }

private:
    // As in the document, the \par that ends the last paragraph adds no line.
    void abrirParrafo()
    {
        if (pendiente) resultado += QLatin1Char('\n');
        pendiente = false;
    }
    bool pendiente = false;
};

} // namespace

bool leer(QByteArrayView rtf, QTextDocument& documento, QString* error, Lectura lectura)
{
    Constructor_Documento constructor(documento, lectura == Lectura::Para_Mostrar);
    return Lector_Rtf::leer(rtf, constructor, error);
}

QByteArray escribir(const QTextDocument& documento)
{
    return Escritor_Rtf::escribir(documento);
}

QString textoPlano(QByteArrayView rtf)
{
    Texto_Plano destino;
    if (!Lector_Rtf::leer(rtf, destino)) return {};
    return destino.resultado;
}

QByteArray desdeTextoPlano(const QString& texto)
{
    QString lineas = texto;
    // The pair goes first; replacing lone returns before it would turn one Windows line end into
    // two.
    lineas.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QTextDocument documento;
    documento.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    documento.setPlainText(lineas);
    return escribir(documento);
}

bool resaltar(QTextCursor& seleccion, const QColor& color)
{
    if (!seleccion.hasSelection() || seleccion.isNull()) return false;
    // Groups all the changes below into one undo step.
    seleccion.beginEditBlock();
    // The mask leaves out alpha, so transparent black also counts as black.
    if ((color.rgb() & 0xFFFFFF) != 0) {
        QTextCharFormat f;
        f.setBackground(QColor(color.rgb()));
        seleccion.mergeCharFormat(f);
    } else {
        // Black means "no highlight": the property goes, not a black background. A merge
        // cannot remove a property, so each highlighted piece gets its format back without it.
        QTextDocument* doc = seleccion.document();
        const int inicio = seleccion.selectionStart();
        const int fin = seleccion.selectionEnd();
        // Pieces are gathered first and changed afterwards, because setting a format can split or
        // join the fragments being iterated.
        struct Tramo { int desde, hasta; QTextCharFormat formato; };
        std::vector<Tramo> tramos;
        for (QTextBlock b = doc->findBlock(inicio); b.isValid() && b.position() < fin; b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment fr = it.fragment();
                // Clips the fragment to the selection: one at 10 to 20 with a selection from 15 to
                // 30 changes only 15 to 20.
                const int desde = std::max(fr.position(), inicio);
                const int hasta = std::min(fr.position() + fr.length(), fin);
                QTextCharFormat f = fr.charFormat();
                if (desde >= hasta || !f.hasProperty(QTextFormat::BackgroundBrush)) continue;
                f.clearBackground();
                tramos.push_back({desde, hasta, f});
            }
        }
        for (const Tramo& t : tramos) {
            QTextCursor c(doc);
            c.setPosition(t.desde);
            c.setPosition(t.hasta, QTextCursor::KeepAnchor);
            c.setCharFormat(t.formato);
        }
    }
    seleccion.endEditBlock();
    return true;
}

QString marca(const QTextBlock& parrafo)
{
    return parrafo.blockFormat().stringProperty(kPropiedadMarca);
}

void marcar(const QTextBlock& parrafo, const QString& nombre)
{
    QTextCursor c(parrafo);
    // Starts from a copy of the current format, since setBlockFormat replaces it whole and
    // alignment or indents would be lost. An empty name removes the mark.
    QTextBlockFormat f = parrafo.blockFormat();
    if (nombre.isEmpty()) f.clearProperty(kPropiedadMarca);
    else f.setProperty(kPropiedadMarca, nombre);
    c.setBlockFormat(f);
}

} // namespace rtf
