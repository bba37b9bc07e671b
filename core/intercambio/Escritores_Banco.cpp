#include "core/intercambio/Escritores_Banco.h"

#include <QTextDocument>
#include <QXmlStreamWriter>

#include <algorithm>

namespace intercambio {

namespace {

QString escapar(const QString& t)
{
    QString r;
    for (const QChar c : t.trimmed()) {
        if (QStringLiteral("~=#{}:\\").contains(c)) r += u'\\';
        if (c == u'\n') r += QStringLiteral("\\n");
        else r += c;
    }
    return r;
}

QString plano(const Texto& t)
{
    if (t.formato == Formato_Texto::Plano) return t.fuente;
    QTextDocument d;
    if (t.formato == Formato_Texto::Html) d.setHtml(t.fuente);
    else d.setMarkdown(t.fuente);
    return d.toPlainText();
}

// A weight as a percentage, as short as it can be written.
QString porcentaje(double f) { return QString::number(f * 100, 'g', 8); }

QString html(const Texto& t)
{
    if (t.formato == Formato_Texto::Html || t.vacio()) return t.fuente;
    QTextDocument d;
    if (t.formato == Formato_Texto::Markdown) d.setMarkdown(t.fuente);
    else d.setPlainText(t.fuente);
    return d.toHtml();
}

} // namespace

QByteArray Escribir_Gift(const std::vector<Pregunta>& preguntas)
{
    QString s;
    int k = 0;
    for (const Pregunta& p : preguntas) {
        s += QStringLiteral("// %1\n").arg(++k);
        if (!p.titulo.trimmed().isEmpty()) s += QStringLiteral("::%1::").arg(escapar(p.titulo));
        const QString texto = escapar(plano(p.texto));
        // A text that looks like markup is marked plain, or it would be read as HTML.
        if (Qt::mightBeRichText(texto)) s += QStringLiteral("[plain]");
        s += texto + QStringLiteral(" {\n");
        for (const Respuesta& a : p.respuestas) {
            const bool bien = a.fraccion > 0;
            if (bien && p.unica && a.fraccion == 1) s += QStringLiteral("\t=");
            else if (bien || a.fraccion < 0) s += QStringLiteral("\t~%%1%").arg(porcentaje(a.fraccion));
            else s += QStringLiteral("\t~");
            s += escapar(plano(a.texto));
            if (!a.retro.vacio()) s += QStringLiteral(" #") + escapar(plano(a.retro));
            s += u'\n';
        }
        if (!p.retro_general.vacio()) s += QStringLiteral("\t####") + escapar(plano(p.retro_general)) + u'\n';
        s += QStringLiteral("}\n\n");
    }
    return s.toUtf8();
}

QByteArray Escribir_Moodle_Xml(const std::vector<Pregunta>& preguntas)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    // HTML goes in CDATA sections, as the platforms write it: readable, and the writer
    // splits any "]]>" the text holds.
    auto textoHtml = [&](const QString& html) {
        w.writeStartElement(QStringLiteral("text"));
        w.writeCDATA(html);
        w.writeEndElement();
    };
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("quiz"));
    // Pictures of the question text go with it; the others with the general feedback.
    auto texto = [&](const QString& elemento, const Texto& t, const std::vector<Imagen>* imagenes, bool enunciado) {
        w.writeStartElement(elemento);
        w.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
        textoHtml(html(t));
        if (imagenes)
            for (const Imagen& im : *imagenes) {
                if (im.del_enunciado != enunciado) continue;
                w.writeStartElement(QStringLiteral("file"));
                w.writeAttribute(QStringLiteral("name"), im.nombre);
                w.writeAttribute(QStringLiteral("path"), QStringLiteral("/"));
                w.writeAttribute(QStringLiteral("encoding"), QStringLiteral("base64"));
                w.writeCharacters(QString::fromLatin1(im.datos.toBase64()));
                w.writeEndElement();
            }
        w.writeEndElement();
    };
    for (const Pregunta& p : preguntas) {
        w.writeStartElement(QStringLiteral("question"));
        w.writeAttribute(QStringLiteral("type"), QStringLiteral("multichoice"));
        w.writeStartElement(QStringLiteral("name"));
        w.writeTextElement(QStringLiteral("text"), p.titulo);
        w.writeEndElement();
        texto(QStringLiteral("questiontext"), p.texto, &p.imagenes, true);
        texto(QStringLiteral("generalfeedback"), p.retro_general, &p.imagenes, false);
        w.writeTextElement(QStringLiteral("defaultgrade"), QString::number(p.nota, 'g', 10));
        w.writeTextElement(QStringLiteral("penalty"), QString::number(p.penalizacion, 'g', 10));
        w.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
        w.writeTextElement(QStringLiteral("single"), p.unica ? QStringLiteral("true") : QStringLiteral("false"));
        w.writeTextElement(QStringLiteral("shuffleanswers"), p.barajar ? QStringLiteral("1") : QStringLiteral("0"));
        w.writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("abc"));
        for (const Respuesta& a : p.respuestas) {
            w.writeStartElement(QStringLiteral("answer"));
            w.writeAttribute(QStringLiteral("fraction"), porcentaje(a.fraccion));
            w.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
            textoHtml(html(a.texto));
            texto(QStringLiteral("feedback"), a.retro, nullptr, false);
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

} // namespace intercambio
