#include "Constructor_Documento.h"

#include <QBuffer>
#include <QImageReader>
#include <QTextDocument>
#include <QUrl>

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
    return b;
}

} // namespace

Constructor_Documento::Constructor_Documento(QTextDocument& documento)
    : doc(documento), deshacer(documento.isUndoRedoEnabled())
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
    ultimo = f;
    ultimoQt = q;
    hayUltimo = true;
    return ultimoQt;
}

void Constructor_Documento::abrirParrafoPendiente()
{
    // A \par only ends its paragraph; the next one exists once something is put in it,
    // so the \par that closes the last paragraph of a document adds no empty line.
    if (!parrafoPendiente) return;
    cursor.insertBlock();
    parrafoPendiente = false;
    parrafoVacio = true;
}

void Constructor_Documento::texto(const QString& texto, const Formato_Caracter& formato)
{
    abrirParrafoPendiente();
    cursor.insertText(texto, formatoQt(formato));
    parrafoVacio = false;
}

void Constructor_Documento::finParrafo(const Formato_Parrafo& parrafo, const Formato_Caracter& marca)
{
    abrirParrafoPendiente();
    cursor.setBlockFormat(formatoBloque(parrafo));
    // An empty paragraph's height comes from its paragraph mark.
    if (parrafoVacio) cursor.setBlockCharFormat(formatoQt(marca));
    parrafoPendiente = true;
}

void Constructor_Documento::imagen(const Imagen_Rtf& imagen, const Formato_Caracter& formato)
{
    QBuffer buffer;
    buffer.setData(imagen.datos);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lector(&buffer);
    const QSize tamano = lector.size();
    if (!tamano.isValid() || tamano.isEmpty()) return; // not a picture Qt can show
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
