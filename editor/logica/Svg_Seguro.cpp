#include "editor/logica/Svg_Seguro.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

bool Es_Enlace(QStringView nombre)
{
    return nombre.compare(u"href", Qt::CaseInsensitive) == 0 || nombre.endsWith(u":href", Qt::CaseInsensitive);
}

// A link that stays inside the document: a fragment or the bytes themselves.
bool Enlace_Interno(QStringView valor)
{
    const QStringView v = valor.trimmed();
    return v.startsWith(u'#') || v.startsWith(u"data:", Qt::CaseInsensitive);
}

// Every url(...) in a value points inside the document.
bool Urls_Internas(QStringView valor)
{
    qsizetype i = 0;
    while ((i = valor.indexOf(u"url(", i, Qt::CaseInsensitive)) >= 0) {
        i += 4;
        QStringView resto = valor.mid(i).trimmed();
        if (resto.startsWith(u'\'') || resto.startsWith(u'"')) resto = resto.mid(1);
        if (!resto.startsWith(u'#')) return false;
    }
    return true;
}

} // namespace

Svg_Limpio Limpiar_Svg(const QByteArray& svg, int maxElementos)
{
    Svg_Limpio r;
    QXmlStreamReader lector(svg);
    // Prefixes are kept as written: the converter uses xlink: without declaring it.
    lector.setNamespaceProcessing(false);
    QXmlStreamWriter escritor(&r.svg);
    int saltando = 0; // depth inside a dropped element
    while (!lector.atEnd()) {
        switch (lector.readNext()) {
        case QXmlStreamReader::StartDocument: escritor.writeStartDocument(); break;
        case QXmlStreamReader::EndDocument: escritor.writeEndDocument(); break;
        case QXmlStreamReader::DTD:
            // The converter's DOCTYPE names a public DTD; one that declares entities is not its.
            if (!lector.entityDeclarations().isEmpty() || !lector.notationDeclarations().isEmpty()) {
                r.estado = Svg_Limpio::Ilegible;
                return r;
            }
            break;
        case QXmlStreamReader::EntityReference:
            r.estado = Svg_Limpio::Ilegible;
            return r;
        case QXmlStreamReader::StartElement: {
            if (++r.elementos > maxElementos) {
                r.estado = Svg_Limpio::Demasiados_Elementos;
                return r;
            }
            if (saltando > 0) {
                ++saltando;
                break;
            }
            const QXmlStreamAttributes atributos = lector.attributes();
            bool externo = false;
            for (const QXmlStreamAttribute& a : atributos)
                externo |= Es_Enlace(a.qualifiedName()) && !Enlace_Interno(a.value());
            if (externo) {
                ++r.quitados;
                saltando = 1;
                break;
            }
            escritor.writeStartElement(lector.qualifiedName().toString());
            for (const QXmlStreamAttribute& a : atributos)
                if (Urls_Internas(a.value())) escritor.writeAttribute(a.qualifiedName().toString(), a.value().toString());
            break;
        }
        case QXmlStreamReader::EndElement:
            if (saltando > 0) --saltando;
            else escritor.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (saltando > 0) break;
            // A style sheet may import or link: only url(#...) is kept.
            if (!Urls_Internas(lector.text()) || lector.text().contains(u"@import", Qt::CaseInsensitive)) break;
            if (lector.isCDATA()) escritor.writeCDATA(lector.text().toString());
            else escritor.writeCharacters(lector.text().toString());
            break;
        default: // comments, processing instructions: nothing a drawing needs
            break;
        }
    }
    if (lector.hasError()) {
        r.estado = Svg_Limpio::Ilegible;
        r.svg.clear();
    }
    return r;
}
