/*
 * Reads a Moodle XML bank in one forward pass with a pull parser. Each question element goes to
 * pregunta(), which fills a question from its child elements through helpers for texts, answers
 * and attached files. Three kinds of trouble are kept apart: broken XML or an unexpected element
 * outside a question throws and ends the whole reading, a question that cannot be used goes to the
 * omitted list, and a bad file only leaves a notice. Each helper that reads an element starts on
 * its opening tag and must leave the reader on its closing tag, or the loops above lose their
 * place.
 */
#include "core/intercambio/Lector_Moodle_Xml.h"

#include <QTextDocument>
#include <QXmlStreamReader>

namespace intercambio {

namespace {

// Thrown by fallar() and caught in Leer_Moodle_Xml(), which turns it into a Resultado.
struct Error_Xml
{
    QString mensaje;
};

// Only words the message for an omitted question; a type not listed here is shown quoted as it
// came.
QString tipoLegible(QStringView tipo)
{
    if (tipo == u"essay") return QStringLiteral("ensayo");
    if (tipo == u"matching") return QStringLiteral("emparejamiento");
    if (tipo == u"numerical") return QStringLiteral("numérica");
    if (tipo == u"shortanswer") return QStringLiteral("respuesta corta");
    if (tipo == u"cloze") return QStringLiteral("varios huecos (cloze)");
    if (tipo == u"description") return QStringLiteral("descripción");
    return QStringLiteral("«%1»").arg(tipo);
}

class Lector
{
public:
    // toByteArray() copies the view, so the caller's buffer need not outlive the reader.
    Lector(QByteArrayView xml, Banco& banco) : x_(xml.toByteArray()), banco_(banco) {}

    void leer()
    {
        while (!x_.atEnd()) {
            const auto t = x_.readNext();
            // Stopped at the declaration itself, before any entity it defines could be expanded in
            // the content.
            if (t == QXmlStreamReader::DTD)
                fallar(QStringLiteral("el documento trae una DTD; no se admiten entidades ni declaraciones"));
            if (t != QXmlStreamReader::StartElement) continue;
            // Not consumed as a whole: its children arrive at this same loop.
            if (x_.name() == u"quiz") continue;
            if (x_.name() == u"question") pregunta();
            else fallar(QStringLiteral("se esperaba <question> y hay <%1>").arg(x_.name()));
        }
        // atEnd() is also true after a parse error, so the loop alone does not tell a finished
        // document from a broken one.
        comprobar();
    }

private:
    // A negative line means the reader's current one.
    [[noreturn]] void fallar(const QString& m, qint64 linea = -1)
    {
        throw Error_Xml{QStringLiteral("línea %1: %2").arg(linea < 0 ? x_.lineNumber() : linea).arg(m)};
    }

    // The reader records errors instead of throwing, and readNextStartElement() returns false for
    // an error just as for a closing tag. Hence the calls after the loops.
    void comprobar()
    {
        if (x_.hasError()) fallar(QStringLiteral("XML no válido: %1").arg(x_.errorString()));
    }

    // Moves the reader to the closing tag, so attributes must be taken before calling it.
    QString textoElemento()
    {
        const QString t = x_.readElementText(QXmlStreamReader::SkipChildElements);
        comprobar();
        return t;
    }

    // A number the question needs; a wrong one leaves the question out (see pregunta()).
    double numero(const QString& t, const QString& que, double otro = 0)
    {
        bool ok = false;
        // Only the point is a decimal mark here: "0,5" is rejected, and so is the empty text of a
        // missing attribute.
        const double v = t.trimmed().toDouble(&ok);
        if (ok) return v;
        // The first problem is the one reported. Reading goes on with the fallback so that the
        // reader still reaches the question's closing tag.
        if (problema_.isEmpty()) problema_ = QStringLiteral("%1 no es un número: «%2»").arg(que, t.trimmed());
        return otro;
    }

    static bool verdadero(const QString& t)
    {
        const QString s = t.trimmed().toLower();
        return s == u"1" || s == u"true";
    }

    // A text element: its format attribute, its <text> and its pictures.
    void texto(Texto& t, std::vector<Imagen>& imagenes, bool enunciado)
    {
        // Read before the loop, which moves the reader off the opening tag.
        const QString formato = x_.attributes().value(QStringLiteral("format")).toString();
        while (x_.readNextStartElement()) {
            if (x_.name() == u"text") t.fuente = textoElemento().trimmed();
            else if (x_.name() == u"file") adjunto(imagenes, enunciado);
            else x_.skipCurrentElement();
        }
        comprobar();
        if (formato == u"html") t.formato = Formato_Texto::Html;
        else if (formato == u"markdown") t.formato = Formato_Texto::Markdown;
        else if (formato == u"plain_text") t.formato = Formato_Texto::Plano;
        else t.formato = Qt::mightBeRichText(t.fuente) ? Formato_Texto::Html : Formato_Texto::Plano;
    }

    // A file a text carries. Only a picture that can be shown is kept; any other (a
    // sound, a broken or absurd picture) is left out and reported, and the question
    // comes in without it.
    void adjunto(std::vector<Imagen>& imagenes, bool enunciado)
    {
        const qint64 linea = x_.lineNumber();
        const auto a = x_.attributes();
        const QString nombre = a.value(QStringLiteral("name")).toString();
        const bool base64 = a.value(QStringLiteral("encoding")) == u"base64";
        // The content is read even when the encoding is then refused, because the element has to
        // be consumed either way.
        QString b64 = textoElemento();
        if (!base64) return dejar(linea, nombre, QStringLiteral("no viene en base64"));
        if (const QString f = deBase64(b64, imagenes, nombre, enunciado); !f.isEmpty()) dejar(linea, nombre, f);
    }

    // Decodes a picture given in base64 into `imagenes`; else says why not.
    QString deBase64(QString& b64, std::vector<Imagen>& imagenes, const QString& nombre, bool enunciado,
                     bool alPrincipio = false)
    {
        // Checked before the copies that decoding makes, so an oversized file costs little.
        if (b64.size() > kBase64MaximoImagen) return QStringLiteral("es demasiado grande");
        // The decoder is told to stop at any illegal character, so line-wrapped base64 would fail
        // on its own breaks.
        b64.remove(QChar(u' ')).remove(u'\n').remove(u'\r').remove(u'\t');
        auto r = QByteArray::fromBase64Encoding(b64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        // An empty string decodes without error, hence the separate test.
        if (!r || b64.isEmpty()) return QStringLiteral("no es base64 válido");
        if (const QString f = Fallo_Imagen(*r); !f.isEmpty()) return f;
        Imagen im{nombre, std::move(*r), enunciado};
        if (alPrincipio) imagenes.insert(imagenes.begin(), std::move(im));
        else imagenes.push_back(std::move(im));
        return {};
    }

    void dejar(qint64 linea, const QString& nombre, const QString& por)
    {
        banco_.avisos.push_back({int(linea), QStringLiteral("archivo «%1» no incluido: %2").arg(nombre, por)});
    }

    Respuesta respuesta(std::vector<Imagen>& imagenes)
    {
        Respuesta r;
        // Percent to fraction: "50" gives 0.5 and "-25" gives -0.25. A value that is not a number
        // leaves out the whole question, not just this answer.
        r.fraccion = numero(x_.attributes().value(QStringLiteral("fraction")).toString(), QStringLiteral("fraction")) / 100.0;
        const QString formato = x_.attributes().value(QStringLiteral("format")).toString();
        while (x_.readNextStartElement()) {
            if (x_.name() == u"text") r.texto.fuente = textoElemento().trimmed();
            else if (x_.name() == u"feedback") texto(r.retro, imagenes, false);
            else if (x_.name() == u"file") adjunto(imagenes, false);
            else x_.skipCurrentElement();
        }
        comprobar();
        if (formato == u"html") r.texto.formato = Formato_Texto::Html;
        else if (formato == u"markdown") r.texto.formato = Formato_Texto::Markdown;
        else if (formato == u"plain_text") r.texto.formato = Formato_Texto::Plano;
        else r.texto.formato = Qt::mightBeRichText(r.texto.fuente) ? Formato_Texto::Html : Formato_Texto::Plano;
        return r;
    }

    void pregunta()
    {
        const qint64 linea = x_.lineNumber();
        const QString tipo = x_.attributes().value(QStringLiteral("type")).toString();
        // Not a real question: it sets the category for the questions that follow it, until the
        // next one.
        if (tipo == u"category") {
            while (x_.readNextStartElement()) {
                if (x_.name() == u"category") {
                    while (x_.readNextStartElement()) {
                        if (x_.name() == u"text") categoria_ = textoElemento().trimmed();
                        else x_.skipCurrentElement();
                    }
                } else x_.skipCurrentElement();
            }
            comprobar();
            return;
        }
        if (tipo != u"multichoice" && tipo != u"truefalse") {
            x_.skipCurrentElement();
            comprobar();
            banco_.omitidas.push_back({int(linea), QStringLiteral("pregunta de tipo %1 (<question type=\"%2\">)")
                                                       .arg(tipoLegible(tipo), tipo)});
            return;
        }
        Pregunta p;
        p.origen = int(linea);
        p.categoria = categoria_;
        problema_.clear();
        QString antiguo; // <image>: the name of an <image_base64> picture
        while (x_.readNextStartElement()) {
            // A view into the reader, valid only until it moves; each branch compares it before
            // reading on.
            const QStringView n = x_.name();
            if (n == u"name") {
                while (x_.readNextStartElement()) {
                    if (x_.name() == u"text") p.titulo = textoElemento().trimmed();
                    else x_.skipCurrentElement();
                }
            } else if (n == u"questiontext") texto(p.texto, p.imagenes, true);
            else if (n == u"generalfeedback") texto(p.retro_general, p.imagenes, false);
            else if (n == u"correctfeedback") texto(p.retro_correcta, p.imagenes, false);
            else if (n == u"partiallycorrectfeedback") texto(p.retro_parcial, p.imagenes, false);
            else if (n == u"incorrectfeedback") texto(p.retro_incorrecta, p.imagenes, false);
            else if (n == u"image") antiguo = textoElemento().trimmed();
            else if (n == u"image_base64") {
                // The older way of giving the question its picture, beside the text.
                const qint64 l = x_.lineNumber();
                QString b64 = textoElemento();
                const QString nombre = antiguo.isEmpty() ? QStringLiteral("imagen") : antiguo;
                // Goes in front of the pictures already read, marked as part of the question text.
                if (const QString f = deBase64(b64, p.imagenes, nombre, true, true); !f.isEmpty()) dejar(l, nombre, f);
            }
            else if (n == u"defaultgrade") p.nota = numero(textoElemento(), QStringLiteral("defaultgrade"), 1);
            else if (n == u"penalty") p.penalizacion = numero(textoElemento(), QStringLiteral("penalty"), p.penalizacion);
            else if (n == u"shuffleanswers") p.barajar = verdadero(textoElemento());
            else if (n == u"single") p.unica = verdadero(textoElemento());
            else if (n == u"answer") p.respuestas.push_back(respuesta(p.imagenes));
            else x_.skipCurrentElement();
            comprobar();
        }
        comprobar();
        if (tipo == u"truefalse") {
            p.unica = true;
            p.verdadero_falso = true;
            for (Respuesta& r : p.respuestas) {
                // These labels match the ones the GIFT reader writes; an answer with another
                // wording stays as it is.
                const QString t = r.texto.fuente.trimmed().toLower();
                if (t == u"true") r.texto = {QStringLiteral("Verdadero"), Formato_Texto::Plano};
                else if (t == u"false") r.texto = {QStringLiteral("Falso"), Formato_Texto::Plano};
            }
        }
        bool alguna = false;
        for (const Respuesta& r : p.respuestas) alguna |= r.fraccion > 0;
        // A bad number comes first: a fraction of "abc" falls back to 0, and the question could
        // otherwise be blamed for having no right answer.
        QString motivo = problema_;
        if (motivo.isEmpty() && p.respuestas.size() > size_t(10))
            motivo = QStringLiteral("más de diez respuestas (%1)").arg(p.respuestas.size());
        if (motivo.isEmpty() && p.respuestas.empty()) motivo = QStringLiteral("la pregunta no tiene respuestas");
        if (motivo.isEmpty() && !alguna) motivo = QStringLiteral("ninguna respuesta es correcta (fraction > 0)");
        if (!motivo.isEmpty()) {
            banco_.omitidas.push_back({p.origen, motivo});
            return;
        }
        banco_.preguntas.push_back(std::move(p));
    }

    QXmlStreamReader x_;
    Banco& banco_;
    QString categoria_;
    // Empty while the question is fine; pregunta() clears it before reading the next one.
    QString problema_; // why the question being read cannot come in
};

} // namespace

// On an error, questions read before it are already in `banco`, so the caller must go by the
// result and not by the contents.
Resultado Leer_Moodle_Xml(QByteArrayView xml, Banco& banco)
{
    banco.unidad = QStringLiteral("línea");
    try {
        Lector(xml, banco).leer();
    } catch (const Error_Xml& e) {
        return Resultado::error(errores::kArchivoIncorrecto, e.mensaje);
    }
    return Resultado::bien();
}

} // namespace intercambio
