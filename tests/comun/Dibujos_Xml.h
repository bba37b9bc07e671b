#pragma once
// What an XML bank carries per element: the pictures each text shows and the files
// beside it, to check that every picture goes out where the platforms look for it.

#include "core/intercambio/Html_Banco.h"

#include <QImage>
#include <QStringList>
#include <QXmlStreamReader>

// Per element of an XML export that holds a <text>: the pictures it carries as
// <file> ("questiontext:imagen1.png"), one line each; a picture its HTML shows
// without its <file> beside it, or a <file> that is no picture, is named as a fault.
inline QString dibujosPorElemento(const QByteArray& xml)
{
    struct Elemento { QString nombre; QStringList vistos, archivos; };
    std::vector<Elemento> pila;
    QStringList r;
    QXmlStreamReader x(xml);
    while (!x.atEnd()) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::StartElement) {
            if (x.name() == u"text" && !pila.empty()) {
                const QString h = x.readElementText();
                if (h.contains(QStringLiteral("rtf-imagen"))) r << QStringLiteral("FALLO: rtf-imagen en ") + pila.back().nombre;
                pila.back().vistos << intercambio::Dibujos_Nombrados(h);
                continue;
            }
            if (x.name() == u"file" && !pila.empty()) {
                const QString n = x.attributes().value(QStringLiteral("name")).toString();
                const QByteArray datos = QByteArray::fromBase64(x.readElementText().toLatin1());
                if (QImage::fromData(datos).isNull()) r << QStringLiteral("FALLO: %1 no es un dibujo").arg(n);
                pila.back().archivos << n;
                continue;
            }
            pila.push_back({x.name().toString(), {}, {}});
        } else if (t == QXmlStreamReader::EndElement && !pila.empty()) {
            const Elemento e = pila.back();
            pila.pop_back();
            for (const QString& v : e.vistos)
                if (!e.archivos.contains(v)) r << QStringLiteral("FALLO: %1 sin <file> en %2").arg(v, e.nombre);
            if (!e.archivos.isEmpty()) r << e.nombre + u':' + e.archivos.join(u',');
        }
    }
    if (x.hasError()) r << QStringLiteral("FALLO: XML mal formado: ") + x.errorString();
    return r.join(u'\n');
}

