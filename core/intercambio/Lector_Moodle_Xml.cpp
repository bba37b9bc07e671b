#include "core/intercambio/Lector_Moodle_Xml.h"

#include <QTextDocument>
#include <QXmlStreamReader>

namespace intercambio {

namespace {

struct Error_Xml
{
    QString mensaje;
};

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
    Lector(QByteArrayView xml, Banco& banco) : x_(xml.toByteArray()), banco_(banco) {}

    void leer()
    {
        while (!x_.atEnd()) {
            const auto t = x_.readNext();
            if (t == QXmlStreamReader::DTD)
                fallar(QStringLiteral("el documento trae una DTD; no se admiten entidades ni declaraciones"));
            if (t != QXmlStreamReader::StartElement) continue;
            if (x_.name() == u"quiz") continue;
            if (x_.name() == u"question") pregunta();
            else fallar(QStringLiteral("se esperaba <question> y hay <%1>").arg(x_.name()));
        }
        comprobar();
    }

private:
    [[noreturn]] void fallar(const QString& m, qint64 linea = -1)
    {
        throw Error_Xml{QStringLiteral("línea %1: %2").arg(linea < 0 ? x_.lineNumber() : linea).arg(m)};
    }

    void comprobar()
    {
        if (x_.hasError()) fallar(QStringLiteral("XML no válido: %1").arg(x_.errorString()));
    }

    QString textoElemento()
    {
        const QString t = x_.readElementText(QXmlStreamReader::SkipChildElements);
        comprobar();
        return t;
    }

    double numero(const QString& t, const QString& que)
    {
        bool ok = false;
        const double v = t.trimmed().toDouble(&ok);
        if (!ok) fallar(QStringLiteral("%1 no es un número: «%2»").arg(que, t.trimmed()));
        return v;
    }

    static bool verdadero(const QString& t)
    {
        const QString s = t.trimmed().toLower();
        return s == u"1" || s == u"true";
    }

    // A text element: its format attribute, its <text> and its pictures.
    void texto(Texto& t, std::vector<Imagen>& imagenes, bool enunciado)
    {
        const QString formato = x_.attributes().value(QStringLiteral("format")).toString();
        while (x_.readNextStartElement()) {
            if (x_.name() == u"text") t.fuente = textoElemento().trimmed();
            else if (x_.name() == u"file") imagenes.push_back(imagen(enunciado));
            else x_.skipCurrentElement();
        }
        comprobar();
        if (formato == u"html") t.formato = Formato_Texto::Html;
        else if (formato == u"markdown") t.formato = Formato_Texto::Markdown;
        else if (formato == u"plain_text") t.formato = Formato_Texto::Plano;
        else t.formato = Qt::mightBeRichText(t.fuente) ? Formato_Texto::Html : Formato_Texto::Plano;
    }

    Imagen imagen(bool enunciado)
    {
        const qint64 linea = x_.lineNumber();
        const auto a = x_.attributes();
        Imagen im{a.value(QStringLiteral("name")).toString(), {}, enunciado};
        if (a.value(QStringLiteral("encoding")) != u"base64")
            fallar(QStringLiteral("el dibujo «%1» no viene en base64").arg(im.nombre), linea);
        QString b64 = textoElemento();
        if (b64.size() > kBase64MaximoImagen)
            fallar(QStringLiteral("el dibujo «%1» es demasiado grande").arg(im.nombre), linea);
        b64.remove(QChar(u' ')).remove(u'\n').remove(u'\r').remove(u'\t');
        auto r = QByteArray::fromBase64Encoding(b64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!r || b64.isEmpty())
            fallar(QStringLiteral("el dibujo «%1» no es base64 válido").arg(im.nombre), linea);
        im.datos = std::move(*r);
        if (const QString f = Fallo_Imagen(im.datos); !f.isEmpty())
            fallar(QStringLiteral("el dibujo «%1»: %2").arg(im.nombre, f), linea);
        return im;
    }

    Respuesta respuesta(std::vector<Imagen>& imagenes)
    {
        Respuesta r;
        r.fraccion = numero(x_.attributes().value(QStringLiteral("fraction")).toString(), QStringLiteral("fraction")) / 100.0;
        const QString formato = x_.attributes().value(QStringLiteral("format")).toString();
        while (x_.readNextStartElement()) {
            if (x_.name() == u"text") r.texto.fuente = textoElemento().trimmed();
            else if (x_.name() == u"feedback") texto(r.retro, imagenes, false);
            else if (x_.name() == u"file") imagenes.push_back(imagen(false));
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
        while (x_.readNextStartElement()) {
            const QStringView n = x_.name();
            if (n == u"name") {
                while (x_.readNextStartElement()) {
                    if (x_.name() == u"text") p.titulo = textoElemento().trimmed();
                    else x_.skipCurrentElement();
                }
            } else if (n == u"questiontext") texto(p.texto, p.imagenes, true);
            else if (n == u"generalfeedback") texto(p.retro_general, p.imagenes, false);
            else if (n == u"defaultgrade") p.nota = numero(textoElemento(), QStringLiteral("defaultgrade"));
            else if (n == u"penalty") p.penalizacion = numero(textoElemento(), QStringLiteral("penalty"));
            else if (n == u"shuffleanswers") p.barajar = verdadero(textoElemento());
            else if (n == u"single") p.unica = verdadero(textoElemento());
            else if (n == u"answer") p.respuestas.push_back(respuesta(p.imagenes));
            else x_.skipCurrentElement();
            comprobar();
        }
        comprobar();
        if (tipo == u"truefalse") {
            p.unica = true;
            for (Respuesta& r : p.respuestas) {
                const QString t = r.texto.fuente.trimmed().toLower();
                if (t == u"true") r.texto = {QStringLiteral("Verdadero"), Formato_Texto::Plano};
                else if (t == u"false") r.texto = {QStringLiteral("Falso"), Formato_Texto::Plano};
            }
        }
        if (p.respuestas.size() > size_t(10)) {
            banco_.omitidas.push_back({p.origen, QStringLiteral("más de diez respuestas (%1)").arg(p.respuestas.size())});
            return;
        }
        if (p.respuestas.empty()) fallar(QStringLiteral("la pregunta no tiene respuestas"), linea);
        bool alguna = false;
        for (const Respuesta& r : p.respuestas) alguna |= r.fraccion > 0;
        if (!alguna) fallar(QStringLiteral("ninguna respuesta de la pregunta es correcta (fraction > 0)"), linea);
        banco_.preguntas.push_back(std::move(p));
    }

    QXmlStreamReader x_;
    Banco& banco_;
    QString categoria_;
};

} // namespace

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
