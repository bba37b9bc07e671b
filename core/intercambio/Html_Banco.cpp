/*
 * Turns the blocks of a QTextDocument into compact HTML and collects the pictures they use. Both
 * entry points build a short-lived writer that walks the blocks and their fragments and appends to
 * one output string, tracking the open list and the open link. Pictures are looked up in the
 * document, named by a number from the caller's list and added to it. The first picture that
 * cannot be written stops the run. A separate function goes the other way and finds picture names
 * in an HTML text.
 */
#include "core/intercambio/Html_Banco.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

namespace intercambio {

namespace {

const QString kPrefijo = QStringLiteral("@@PLUGINFILE@@/");

// Serves text and attribute values alike, which is why the double quote is replaced too. U+2028 is
// how Qt stores a line break inside a paragraph.
QString escapar(QStringView s)
{
    QString r;
    r.reserve(s.size());
    for (const QChar c : s) {
        switch (c.unicode()) {
        case u'&': r += QStringLiteral("&amp;"); break;
        case u'<': r += QStringLiteral("&lt;"); break;
        case u'>': r += QStringLiteral("&gt;"); break;
        case u'"': r += QStringLiteral("&quot;"); break;
        case u'\u2028': r += QStringLiteral("<br>"); break;
        case u'\u00A0': r += QStringLiteral("&nbsp;"); break;
        default: r += c;
        }
    }
    return r;
}

std::optional<QColor> color(const QTextCharFormat& f, QTextFormat::Property p)
{
    if (!f.hasProperty(p)) return std::nullopt;
    const QBrush b = f.brushProperty(p);
    if (b.style() == Qt::NoBrush) return std::nullopt;
    return b.color();
}

QString tamano(double puntos) { return QString::number(puntos, 'g', 4); }

// Serves one run: ejecutar() moves out_ away at the end, and nombres_ only knows the pictures of
// this text. The document and the picture list must outlive it.
class Escritura
{
public:
    Escritura(const QTextDocument& d, std::vector<Imagen>& imagenes, bool enunciado)
        : doc_(d), imagenes_(imagenes), enunciado_(enunciado) {}

    // `html` is assigned only after every block went well, but pictures added to imagenes_ before
    // an error stay there. The blocks come by value because empty ones are dropped.
    Resultado ejecutar(std::vector<QTextBlock> bloques, qsizetype saltar, QString& html)
    {
        saltar_ = saltar;
        // Empty paragraphs at the end carry nothing.
        while (!bloques.empty() && bloques.back().length() <= 1 && !bloques.back().textList()) bloques.pop_back();
        // A lone left-aligned paragraph gets no p tag: "Hola" stays "Hola", while two paragraphs
        // or a centred one are wrapped.
        const bool suelto = bloques.size() == 1 && !bloques[0].textList() && alineacion(bloques[0]).isEmpty();
        QTextList* lista = nullptr;
        for (const QTextBlock& b : bloques) {
            QTextList* l = b.textList();
            // Lists are told apart by pointer, so two adjacent lists do not merge even with the
            // same style. The pointer is null outside lists, which closes the last one when plain
            // text follows.
            if (l != lista) {
                if (lista) out_ += etiquetaLista(lista, true);
                if (l) out_ += etiquetaLista(l, false);
                lista = l;
            }
            const QString a = alineacion(b);
            if (lista) out_ += QStringLiteral("<li%1>").arg(a);
            else if (!suelto) out_ += QStringLiteral("<p%1>").arg(a);
            if (const Resultado e = contenido(b); !e) return e;
            if (lista) out_ += QStringLiteral("</li>");
            else if (!suelto) out_ += QStringLiteral("</p>");
        }
        if (lista) out_ += etiquetaLista(lista, true);
        html = std::move(out_);
        return Resultado::bien();
    }

private:
    static QString etiquetaLista(QTextList* l, bool cierre)
    {
        // Any style other than these numbered ones is written as bullets. The marker itself, such
        // as letters or Roman numerals, is not written.
        const int estilo = l->format().style();
        const bool numerada = estilo == QTextListFormat::ListDecimal || estilo == QTextListFormat::ListLowerAlpha ||
                              estilo == QTextListFormat::ListUpperAlpha || estilo == QTextListFormat::ListLowerRoman ||
                              estilo == QTextListFormat::ListUpperRoman;
        return cierre ? (numerada ? QStringLiteral("</ol>") : QStringLiteral("</ul>"))
                      : (numerada ? QStringLiteral("<ol>") : QStringLiteral("<ul>"));
    }

    // An empty result means left alignment or none, and ejecutar() relies on that to recognise a
    // paragraph that needs no tag.
    static QString alineacion(const QTextBlock& b)
    {
        const Qt::Alignment a = b.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignJustify) return QStringLiteral(" style=\"text-align:justify\"");
        if (a & Qt::AlignHCenter) return QStringLiteral(" style=\"text-align:center\"");
        if (a & (Qt::AlignRight | Qt::AlignTrailing)) return QStringLiteral(" style=\"text-align:right\"");
        return {};
    }

    Resultado contenido(const QTextBlock& b)
    {
        QString enlace; // the link open at this point
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            if (!fr.isValid()) continue;
            QString texto = fr.text();
            // The count carries over between fragments: with 6 to skip and fragments "Nota:" and "
            // bien", the first is dropped whole, 1 remains, and the second is written as "bien".
            if (saltar_ > 0) { // the label before a feedback
                const qsizetype n = std::min(saltar_, texto.size());
                saltar_ -= n;
                if (n == texto.size()) continue;
                texto = texto.mid(n);
            }
            const QTextCharFormat f = fr.charFormat();
            const QString href = f.isAnchor() ? f.anchorHref() : QString();
            // A link with a bold word inside comes as several fragments with the same address;
            // comparing with the open one keeps them in a single a element.
            if (href != enlace) {
                if (!enlace.isEmpty()) out_ += QStringLiteral("</a>");
                if (!href.isEmpty()) out_ += QStringLiteral("<a href=\"%1\">").arg(escapar(href));
                enlace = href;
            }
            if (f.isImageFormat()) {
                // Qt keeps a picture as one placeholder character, and equal neighbours can share
                // a fragment, so its length is the number of pictures.
                for (int k = 0; k < fr.length(); ++k)
                    if (const Resultado e = imagen(f.toImageFormat()); !e) return e;
                continue;
            }
            QStringList abre, cierra;
            QStringList estilo;
            if (f.fontWeight() >= QFont::DemiBold) abre << QStringLiteral("b");
            if (f.fontItalic()) abre << QStringLiteral("i");
            // A link is underlined by the reader anyway: only underline outside one is the text's.
            if (f.fontUnderline() && href.isEmpty()) abre << QStringLiteral("u");
            if (f.fontStrikeOut()) abre << QStringLiteral("s");
            if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) abre << QStringLiteral("sup");
            else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) abre << QStringLiteral("sub");
            // Black counts as the default and a link's colour is left to the reader, so neither is
            // written.
            if (const auto c = color(f, QTextFormat::ForegroundBrush); c && c->rgb() != qRgb(0, 0, 0) && href.isEmpty())
                estilo << QStringLiteral("color:%1").arg(c->name());
            if (const auto c = color(f, QTextFormat::BackgroundBrush))
                estilo << QStringLiteral("background-color:%1").arg(c->name());
            // The tolerance absorbs rounding: 10.005 counts as the default 10, while 12 gives
            // "font-size:12pt".
            if (f.hasProperty(QTextFormat::FontPointSize) && qAbs(f.fontPointSize() - kPuntosTexto) > 0.01)
                estilo << QStringLiteral("font-size:%1pt").arg(tamano(f.fontPointSize()));
            QString apertura;
            for (const QString& e : abre) apertura += u'<' + e + u'>';
            if (!estilo.isEmpty()) apertura += QStringLiteral("<span style=\"%1\">").arg(estilo.join(u';'));
            QString cierre;
            // Closes in reverse order: bold, italic, coloured text opens b, i, span and closes
            // span, i, b.
            if (!estilo.isEmpty()) cierre += QStringLiteral("</span>");
            for (auto e = abre.crbegin(); e != abre.crend(); ++e) cierre += QStringLiteral("</") + *e + u'>';
            out_ += apertura + escapar(texto) + cierre;
        }
        if (!enlace.isEmpty()) out_ += QStringLiteral("</a>");
        return Resultado::bien();
    }

    Resultado imagen(const QTextImageFormat& f)
    {
        auto it = nombres_.constFind(f.name());
        if (it == nombres_.constEnd()) {
            QByteArray datos;
            QString ext;
            if (!bytes(f.name(), datos, ext))
                return Resultado::error(errores::kArchivoIncorrecto,
                                        QStringLiteral("el dibujo %1 del texto no se puede escribir (sus datos no se pueden leer)")
                                            .arg(nombres_.size() + 1));
            // The number comes from the shared list, not from nombres_: when the question's other
            // texts already brought 2 pictures, the next one is "imagen3".
            const QString nombre = QStringLiteral("imagen%1.%2").arg(imagenes_.size() + 1).arg(ext);
            imagenes_.push_back({nombre, datos, enunciado_});
            it = nombres_.insert(f.name(), nombre);
        }
        out_ += QStringLiteral("<img src=\"%1%2\" alt=\"\"").arg(kPrefijo, *it);
        if (f.width() > 0) out_ += QStringLiteral(" width=\"%1\"").arg(qRound(f.width()));
        if (f.height() > 0) out_ += QStringLiteral(" height=\"%1\"").arg(qRound(f.height()));
        out_ += u'>';
        return Resultado::bien();
    }

    // The picture's own bytes when they are a PNG or JPEG that decodes, else the picture
    // encoded as PNG; false when there is no picture to write.
    bool bytes(const QString& nombre, QByteArray& datos, QString& ext) const
    {
        const QVariant v = doc_.resource(QTextDocument::ImageResource, QUrl(nombre));
        QImage im;
        if (v.typeId() == QMetaType::QByteArray) {
            datos = v.toByteArray();
            QBuffer b(&datos);
            b.open(QIODevice::ReadOnly);
            QImageReader lector(&b);
            const QByteArray formato = lector.format();
            im = lector.read();
            if (im.isNull()) return false;
            // These bytes go out unchanged, with no second compression. A GIF, for instance, falls
            // through and is encoded as PNG from the decoded image.
            if (formato == "png" || formato == "jpeg") {
                ext = formato == "png" ? QStringLiteral("png") : QStringLiteral("jpg");
                return true;
            }
        } else if (v.canConvert<QImage>()) {
            im = v.value<QImage>();
        }
        if (im.isNull()) return false;
        // May still hold the original bytes of another format.
        datos.clear();
        QBuffer b(&datos);
        b.open(QIODevice::WriteOnly);
        ext = QStringLiteral("png");
        return im.save(&b, "PNG");
    }

    const QTextDocument& doc_;
    std::vector<Imagen>& imagenes_;
    bool enunciado_;
    // Characters still to skip; a member because the skipping may span fragments and blocks.
    qsizetype saltar_ = 0;
    QString out_;
    QHash<QString, QString> nombres_; // resource -> bank name
};

} // namespace

Resultado Html_De_Documento(const QTextDocument& documento, std::vector<Imagen>& imagenes, bool enunciado, QString& html)
{
    std::vector<QTextBlock> bloques;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) bloques.push_back(b);
    return Escritura(documento, imagenes, enunciado).ejecutar(std::move(bloques), 0, html);
}

// `bloques` must come from `documento`, because pictures are looked up there by name.
Resultado Html_De_Bloques(const QTextDocument& documento, const std::vector<QTextBlock>& bloques,
                          std::vector<Imagen>& imagenes, bool enunciado, QString& html, qsizetype saltar)
{
    return Escritura(documento, imagenes, enunciado).ejecutar(bloques, saltar, html);
}

QStringList Dibujos_Nombrados(const QString& html)
{
    // The name ends at a quote, '?' or '#', so "foto%201.png?x=1" gives "foto 1.png".
    static const QRegularExpression re(QStringLiteral("src\\s*=\\s*[\"']@@PLUGINFILE@@/([^\"'?#]+)"),
                                       QRegularExpression::CaseInsensitiveOption);
    QStringList r;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const QString n = QUrl::fromPercentEncoding(it.next().captured(1).toUtf8());
        if (!r.contains(n)) r << n;
    }
    return r;
}

} // namespace intercambio
