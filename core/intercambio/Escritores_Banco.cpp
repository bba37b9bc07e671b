/*
 * Turns a list of bank questions into the bytes of a GIFT text or a Moodle XML document, built
 * whole in memory. Both writers walk the questions in order, keep nothing between calls and only
 * read what they are given. They share the helpers that bring a text to HTML or plain text, print
 * weights and reduce a two-answer question to true or false. In GIFT each question settles on one
 * format first, and its texts are then converted, given their pictures and escaped, in that order.
 * In XML the writer's currently open element is the state the lambdas share, so each start needs
 * its matching end.
 */
#include "core/intercambio/Escritores_Banco.h"

#include "core/intercambio/Html_Banco.h"

#include <QRegularExpression>
#include <QTextDocument>
#include <QXmlStreamWriter>

#include <algorithm>

namespace intercambio {

namespace {

// Puts a backslash before each character GIFT reads as syntax, so "a=b" becomes "a\=b" and a
// literal backslash is doubled. Outer white space is dropped.
QString escapar(const QString& t)
{
    QString r;
    for (const QChar c : t.trimmed()) {
        if (QStringLiteral("~=#{}:\\").contains(c)) r += u'\\';
        // A line break becomes the two characters \n, because a real blank line inside a text
        // would end the question in GIFT.
        if (c == u'\n') r += QStringLiteral("\\n");
        else r += c;
    }
    return r;
}

// Plain text passes through untouched; HTML and Markdown are laid out in a QTextDocument, which
// drops the markup and keeps the words.
QString plano(const Texto& t)
{
    if (t.formato == Formato_Texto::Plano) return t.fuente;
    QTextDocument d;
    if (t.formato == Formato_Texto::Html) d.setHtml(t.fuente);
    else d.setMarkdown(t.fuente);
    return d.toPlainText();
}

// A weight as a percentage, as short as it can be written.
QString porcentaje(double f) { return QString::number(f * 100, 'g', 7); }

// An HTML or empty text is returned as it is, so an empty Markdown text does not grow into the
// full HTML page that toHtml writes.
QString html(const Texto& t)
{
    if (t.formato == Formato_Texto::Html || t.vacio()) return t.fuente;
    // Escaping must come before the line breaks are replaced, or the new tags would be escaped
    // too: "a<b", a line break and "c" give "a&lt;b<br>c".
    if (t.formato == Formato_Texto::Plano) return t.fuente.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
    QTextDocument d;
    d.setMarkdown(t.fuente);
    return d.toHtml();
}

// The right answer of a true/false question: whether it is "true".
bool esVerdad(const Pregunta& p)
{
    // Needs one flag per answer, in the answers' order, since both lists are read with the same
    // index. The first right answer decides.
    const std::vector<bool> bien = p.correctas();
    for (size_t i = 0; i < p.respuestas.size(); ++i)
        if (bien[i]) return Es_Verdadero(plano(p.respuestas[i].texto));
    // With no right answer at all the question counts as "true".
    return true;
}

// The feedback of the answer that is (or is not) right in a true/false question.
Texto retroVf(const Pregunta& p, bool laCorrecta)
{
    // The first answer whose flag equals laCorrecta gives its feedback; when there is none the
    // result is an empty text, which the writers treat as no feedback.
    const std::vector<bool> bien = p.correctas();
    for (size_t i = 0; i < p.respuestas.size(); ++i)
        if (bien[i] == laCorrecta) return p.respuestas[i].retro;
    return {};
}

// Combined feedback has no place in GIFT: it goes into the general feedback, each
// with the label the explanation gives it.
Texto generalGift(const Pregunta& p)
{
    QStringList partes;
    // The general feedback alone sets the format of the joined text. When it is not HTML, combined
    // feedback in HTML is flattened to plain text to match it.
    const bool enHtml = p.retro_general.formato == Formato_Texto::Html;
    auto anadir = [&](const QString& etiqueta, const Texto& t) {
        // An empty part adds neither its label nor a separator, so a question without feedback
        // gives an empty result and no "####" section.
        if (t.vacio()) return;
        partes << etiqueta + (enHtml ? html(t) : plano(t));
    };
    anadir({}, p.retro_general);
    anadir(kEtiquetaAcierto, p.retro_correcta);
    anadir(kEtiquetaParcial, p.retro_parcial);
    anadir(kEtiquetaFallo, p.retro_incorrecta);
    return {partes.join(enHtml ? QStringLiteral("<br>") : QStringLiteral("\n")),
            enHtml ? Formato_Texto::Html : Formato_Texto::Plano};
}

// In GIFT a question's pictures travel inside its HTML, as data: URIs.
QString conDatos(QString h, const std::vector<Imagen>& imagenes)
{
    for (const Imagen& im : imagenes) {
        // The picture type comes from the name's extension, not from the bytes; whatever is
        // neither .png nor .gif is labelled jpeg.
        const QString tipo = im.nombre.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) ? QStringLiteral("png")
                             : im.nombre.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive) ? QStringLiteral("gif")
                                                                                                  : QStringLiteral("jpeg");
        // The match is literal: double quotes, and the picture's name exactly as stored. A picture
        // this text does not show leaves it unchanged.
        h.replace(QStringLiteral("src=\"@@PLUGINFILE@@/%1\"").arg(im.nombre),
                  QStringLiteral("src=\"data:image/%1;base64,%2\"").arg(tipo, QString::fromLatin1(im.datos.toBase64())));
    }
    return h;
}

} // namespace

QByteArray Escribir_Gift(const std::vector<Pregunta>& preguntas, const QString& categoria)
{
    QString s;
    if (!categoria.trimmed().isEmpty()) s += QStringLiteral("$CATEGORY: %1\n\n").arg(categoria.trimmed());
    int k = 0;
    for (const Pregunta& p : preguntas) {
        s += QStringLiteral("// %1\n").arg(++k);
        if (!p.titulo.trimmed().isEmpty()) s += QStringLiteral("::%1::").arg(escapar(p.titulo));
        // Built before the format is chosen, because an HTML general feedback turns the whole
        // question to HTML.
        const Texto general = generalGift(p);
        // One format for the whole question: HTML as soon as one of its texts is.
        bool enHtml = p.texto.formato == Formato_Texto::Html || general.formato == Formato_Texto::Html;
        for (const Respuesta& a : p.respuestas)
            enHtml |= a.texto.formato == Formato_Texto::Html || a.retro.formato == Formato_Texto::Html;
        // Pictures go in before escaping: conDatos looks for src="..., which would no longer match
        // once escapar had turned "=" into "\=". The lambda reads enHtml by reference, so it may
        // only be called after the loop above has settled it.
        auto t = [&](const Texto& x) { return escapar(enHtml ? conDatos(html(x), p.imagenes) : plano(x)); };
        const QString texto = t(p.texto);
        if (enHtml) s += QStringLiteral("[html]");
        // A text that looks like markup is marked plain, or it would be read as HTML.
        else if (Qt::mightBeRichText(texto)) s += QStringLiteral("[plain]");
        s += texto;
        if (p.verdadero_falso) {
            // "{T#shown when wrong#shown when right####general}"
            const Texto mal = retroVf(p, false), bien = retroVf(p, true);
            s += esVerdad(p) ? QStringLiteral(" {T") : QStringLiteral(" {F");
            // Both places are written as soon as one is filled, since position tells them apart:
            // with only a feedback for the right answer the result is "{T##Bien", not "{T#Bien",
            // which would show it when wrong.
            if (!mal.vacio() || !bien.vacio()) s += u'#' + t(mal) + u'#' + t(bien);
            if (!general.vacio()) s += QStringLiteral("####") + t(general);
            s += QStringLiteral("}\n\n");
            continue;
        }
        s += QStringLiteral(" {\n");
        for (const Respuesta& a : p.respuestas) {
            const bool bien = a.fraccion > 0;
            // "=" is kept for a full-weight answer of a single-choice question. Other right
            // answers and negative ones carry their weight, so a half-weight answer is "~%50%" and
            // a -0.25 one "~%-25%"; a zero weight is a bare "~".
            if (bien && p.unica && a.fraccion == 1) s += QStringLiteral("\t=");
            else if (bien || a.fraccion < 0) s += QStringLiteral("\t~%%1%").arg(porcentaje(a.fraccion));
            else s += QStringLiteral("\t~");
            s += t(a.texto);
            if (!a.retro.vacio()) s += QStringLiteral(" #") + t(a.retro);
            s += u'\n';
        }
        if (!general.vacio()) s += QStringLiteral("\t####") + t(general) + u'\n';
        s += QStringLiteral("}\n\n");
    }
    return s.toUtf8();
}

QByteArray Escribir_Moodle_Xml(const std::vector<Pregunta>& preguntas, const QString& categoria)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    // HTML goes in CDATA sections, as the platforms write it: readable, and the writer
    // splits any "]]>" the text holds. Every picture the HTML shows goes beside it, in
    // the same element, as the platforms expect.
    auto textoHtml = [&](const QString& h, const std::vector<Imagen>& imagenes) {
        w.writeStartElement(QStringLiteral("text"));
        w.writeCDATA(h);
        w.writeEndElement();
        for (const QString& nombre : Dibujos_Nombrados(h)) {
            const auto im = std::find_if(imagenes.begin(), imagenes.end(), [&](const Imagen& i) { return i.nombre == nombre; });
            // A name with no picture in the question gets no file element; the reference stays in
            // the HTML.
            if (im == imagenes.end()) continue;
            w.writeStartElement(QStringLiteral("file"));
            w.writeAttribute(QStringLiteral("name"), im->nombre);
            w.writeAttribute(QStringLiteral("path"), QStringLiteral("/"));
            w.writeAttribute(QStringLiteral("encoding"), QStringLiteral("base64"));
            w.writeCharacters(QString::fromLatin1(im->datos.toBase64()));
            w.writeEndElement();
        }
    };
    // For the elements that hold a formatted text. Each text is converted to HTML first, so the
    // format attribute is html even for a plain or Markdown source.
    auto texto = [&](const QString& elemento, const Texto& t, const std::vector<Imagen>& imagenes) {
        w.writeStartElement(elemento);
        w.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
        textoHtml(html(t), imagenes);
        w.writeEndElement();
    };
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("quiz"));
    // The category goes first because Moodle applies it to the questions that follow. A name of
    // only spaces counts as none.
    if (!categoria.trimmed().isEmpty()) {
        w.writeStartElement(QStringLiteral("question"));
        w.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
        w.writeStartElement(QStringLiteral("category"));
        w.writeTextElement(QStringLiteral("text"), categoria.trimmed());
        w.writeEndElement();
        w.writeEndElement();
    }
    for (const Pregunta& p : preguntas) {
        w.writeStartElement(QStringLiteral("question"));
        w.writeAttribute(QStringLiteral("type"), p.verdadero_falso ? QStringLiteral("truefalse") : QStringLiteral("multichoice"));
        w.writeStartElement(QStringLiteral("name"));
        w.writeTextElement(QStringLiteral("text"), p.titulo);
        w.writeEndElement();
        texto(QStringLiteral("questiontext"), p.texto, p.imagenes);
        texto(QStringLiteral("generalfeedback"), p.retro_general, p.imagenes);
        w.writeTextElement(QStringLiteral("defaultgrade"), QString::number(p.nota, 'g', 10));
        w.writeTextElement(QStringLiteral("penalty"), QString::number(p.penalizacion, 'g', 7));
        w.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
        if (p.verdadero_falso) {
            const bool verdad = esVerdad(p);
            // Both answers are written, true first, whatever the order or wording in the bank. If
            // the right answer is "false", the first pass writes "true" with fraction 0 and the
            // wrong answer's feedback, the second "false" with 100 and the right one's.
            for (const bool v : {true, false}) {
                w.writeStartElement(QStringLiteral("answer"));
                w.writeAttribute(QStringLiteral("fraction"), v == verdad ? QStringLiteral("100") : QStringLiteral("0"));
                w.writeAttribute(QStringLiteral("format"), QStringLiteral("moodle_auto_format"));
                w.writeTextElement(QStringLiteral("text"), v ? QStringLiteral("true") : QStringLiteral("false"));
                texto(QStringLiteral("feedback"), retroVf(p, v == verdad), p.imagenes);
                w.writeEndElement();
            }
            // Closes the question here, since the choice settings and combined feedback below are
            // written for multichoice only.
            w.writeEndElement();
            continue;
        }
        w.writeTextElement(QStringLiteral("single"), p.unica ? QStringLiteral("true") : QStringLiteral("false"));
        w.writeTextElement(QStringLiteral("shuffleanswers"), p.barajar ? QStringLiteral("1") : QStringLiteral("0"));
        w.writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("abc"));
        texto(QStringLiteral("correctfeedback"), p.retro_correcta, p.imagenes);
        texto(QStringLiteral("partiallycorrectfeedback"), p.retro_parcial, p.imagenes);
        texto(QStringLiteral("incorrectfeedback"), p.retro_incorrecta, p.imagenes);
        for (const Respuesta& a : p.respuestas) {
            w.writeStartElement(QStringLiteral("answer"));
            // Weights are stored as parts of one and written as percentages of up to seven digits:
            // 1 gives "100", one third "33.33333", -0.25 "-25".
            w.writeAttribute(QStringLiteral("fraction"), porcentaje(a.fraccion));
            w.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
            textoHtml(html(a.texto), p.imagenes);
            texto(QStringLiteral("feedback"), a.retro, p.imagenes);
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

} // namespace intercambio
