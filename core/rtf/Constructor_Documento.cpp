#include "core/rtf/Constructor_Documento.h"

#include "core/rtf/Rtf.h"

#include <QBuffer>
#include <QImageReader>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

namespace rtf {
namespace {

double aPixeles(int twips) { return double(twips) / kTwipsPorPixel; }

QTextBlockFormat formatoBloque(const Formato_Parrafo& p)
{
    QTextBlockFormat b;
    switch (p.alineacion) {
    case Alineacion::Izquierda: b.setAlignment(Qt::AlignLeft); break;
    case Alineacion::Derecha: b.setAlignment(Qt::AlignRight); break;
    case Alineacion::Centro: b.setAlignment(Qt::AlignHCenter); break;
    case Alineacion::Justificada: b.setAlignment(Qt::AlignJustify); break;
    }
    b.setLeftMargin(aPixeles(p.izquierda));
    b.setRightMargin(aPixeles(p.derecha));
    b.setTextIndent(aPixeles(p.primeraLinea));
    b.setTopMargin(aPixeles(p.antes));
    b.setBottomMargin(aPixeles(p.despues));
    if (!p.marca.isEmpty()) b.setProperty(kPropiedadMarca, p.marca);
    return b;
}

} // namespace

Constructor_Documento::Constructor_Documento(QTextDocument& documento, bool cortarTramos)
    : doc(documento), deshacer(documento.isUndoRedoEnabled()), cortarTramos(cortarTramos)
{
    doc.clear();
    // Building is not an edit the user could undo, and the undo stack would double
    // the memory of a large document.
    doc.setUndoRedoEnabled(false);
    cursor = QTextCursor(&doc);
    cursor.beginEditBlock();
}

Constructor_Documento::~Constructor_Documento()
{
    doc.setUndoRedoEnabled(deshacer);
}

QString Constructor_Documento::nombreImagen(int n)
{
    return QStringLiteral("rtf-imagen:%1").arg(n);
}

const QTextCharFormat& Constructor_Documento::formatoQt(const Formato_Caracter& f)
{
    if (hayUltimo && f == ultimo) return ultimoQt;
    QTextCharFormat q;
    if (!f.fuente.isEmpty()) q.setFontFamilies(QStringList{f.fuente});
    q.setFontPointSize(f.medioPuntos / 2.0);
    q.setFontWeight(f.negrita ? QFont::Bold : QFont::Normal);
    q.setFontItalic(f.cursiva);
    q.setFontUnderline(f.subrayado);
    q.setFontStrikeOut(f.tachado);
    if (f.vertical == Vertical::Superindice) q.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (f.vertical == Vertical::Subindice) q.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (f.color) q.setForeground(QColor(*f.color));
    if (f.fondo) q.setBackground(QColor(*f.fondo));
    if (!f.enlace.isEmpty()) {
        // A link shows its address when the pointer rests on it.
        q.setAnchor(true);
        q.setAnchorHref(f.enlace);
        q.setToolTip(f.enlace);
    }
    ultimo = f;
    ultimoQt = q;
    hayUltimo = true;
    return ultimoQt;
}

qsizetype Constructor_Documento::libres() const
{
    // The paragraph waiting to open takes one: its separator.
    return kMaxCaracteres - caracteres - (parrafoPendiente ? 1 : 0);
}

void Constructor_Documento::abrirParrafoPendiente()
{
    // A \par only ends its paragraph; the next one exists once something is put in it,
    // so the \par that closes the last paragraph of a document adds no empty line.
    if (!parrafoPendiente) return;
    cursor.insertBlock();
    ++caracteres;
    parrafoPendiente = false;
    parrafoVacio = true;
}

QString Constructor_Documento::conCortes(const QString& texto)
{
    // Qt looks ahead to the next place it may wrap at for every line it fills, so a
    // run with none costs time quadratic in its length.
    QString r;
    qsizetype desde = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == u' ' || c == u'\t' || c == u'\u200B' || c == u'\u2028') {
            tramo = 0;
            continue;
        }
        if (tramo >= kMaxTramo && !c.isLowSurrogate()) {
            r.append(QStringView(texto).sliced(desde, i - desde)).append(QChar(u'\u200B'));
            desde = i;
            tramo = 0;
        }
        ++tramo;
    }
    if (r.isEmpty()) return texto; // no run grew too long
    return r.append(QStringView(texto).sliced(desde));
}

void Constructor_Documento::texto(const QString& entrada, const Formato_Caracter& formato)
{
    const qsizetype resto = libres();
    if (resto <= 0) return;
    const QString texto = !cortarTramos ? entrada : conCortes(entrada.size() > resto ? entrada.first(resto) : entrada);
    qsizetype cabe = std::min(texto.size(), resto);
    if (cabe < texto.size() && texto.at(cabe - 1).isHighSurrogate()) --cabe; // never half a character
    if (cabe <= 0) return;
    abrirParrafoPendiente();
    cursor.insertText(cabe < texto.size() ? texto.first(cabe) : texto, formatoQt(formato));
    caracteres += cabe;
    parrafoVacio = false;
}

void Constructor_Documento::finParrafo(const Formato_Parrafo& parrafo, const Formato_Caracter& marca)
{
    if (libres() <= 0) return;
    abrirParrafoPendiente();
    cursor.setBlockFormat(formatoBloque(parrafo));
    // An empty paragraph's height comes from its paragraph mark.
    if (parrafoVacio) cursor.setBlockCharFormat(formatoQt(marca));
    parrafoPendiente = true;
    tramo = 0;
}

void Constructor_Documento::imagen(const Imagen_Rtf& imagen, const Formato_Caracter& formato)
{
    if (imagenes >= kMaxImagenes || libres() <= 0) return;
    // Measured once, from its header: the layout never needs to decode it for its size.
    QBuffer buffer;
    buffer.setData(imagen.datos);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lector(&buffer);
    const QSize tamano = lector.size();
    if (!tamano.isValid() || tamano.isEmpty()) return; // not a picture Qt can show
    // A picture too large to decode would be tried again at every layout and paint.
    const qint64 bytes = qint64(tamano.width()) * tamano.height() * 4;
    if (bytes > kMaxBytesImagen || bytes > kMaxBytesImagenes - bytesImagenes) return;
    bytesImagenes += bytes;
    ++caracteres;
    abrirParrafoPendiente();
    const QString nombre = nombreImagen(++imagenes);
    doc.addResource(QTextDocument::ImageResource, QUrl(nombre), imagen.datos);
    QTextImageFormat f;
    f.merge(formatoQt(formato));
    f.setName(nombre);
    f.setWidth(imagen.anchoTwips > 0 ? aPixeles(imagen.anchoTwips) : tamano.width());
    f.setHeight(imagen.altoTwips > 0 ? aPixeles(imagen.altoTwips) : tamano.height());
    cursor.insertImage(f);
    parrafoVacio = false;
}

void Constructor_Documento::finDocumento(const Formato_Parrafo& parrafo)
{
    if (!parrafoPendiente) cursor.setBlockFormat(formatoBloque(parrafo));
    cursor.endEditBlock();
}

} // namespace rtf
