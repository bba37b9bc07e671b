/*
 * Lays out a question job as numbered pages and paints them on any paged device, or into a PDF.
 * Work runs in two stages: Maquetador measures texts and pictures and turns them into blocks, each
 * a height plus a function that paints it later. Then paginar() stacks a section's blocks into
 * pages, and Imprimir_Trabajo() paints those under one scaling, with a footer. Measuring needs no
 * painter, so a page's place in the count is known before it is drawn. Placed blocks are pointers
 * into the sections, which must stay alive and unchanged until painting ends.
 */
#include "impresion/Imprimir_Trabajo.h"

#include "core/rutinas/Fecha.h"
#include "core/formatos/Multimedia.h"
#include "impresion/Versiones_Impresion.h"
#include "core/rtf/Rtf.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Everything is laid out in the pixels of the player's screens (96 to the inch,
// the unit the texts' own sizes come in) and scaled to the device once.
constexpr double kPixelesPulgada = 96.0;
// In millimetres, unlike the pixel lengths below: it goes straight to the device as a page margin
// and takes no part in the layout.
constexpr double kMargenMm = 15.0;
constexpr double kPie = 28.0;          // room kept at the foot of every page for its number
constexpr double kSangria = 34.0;      // the question's number stands in it
constexpr double kAnchoMarca = 30.0;   // an answer's mark stands in it
constexpr double kEntreRespuestas = 4.0;
constexpr double kEntrePreguntas = 18.0;
// Applied to the height that remains once kPie has been taken off.
constexpr double kAltoImagen = 0.4;    // a picture takes at most this share of a page's height
constexpr int kLadoCasilla = 18;
const QString kFamilia = QStringLiteral("Arial");

// Sizes are in pixels, not points, so a font measured here without a painter has the proportions
// it will have under the scaled painter. Qt rejects a pixel size of zero or less, hence the
// minimum of 1.
QFont fuente(double pixeles, bool negrita = false, bool cursiva = false)
{
    QFont f(kFamilia);
    f.setPixelSize(qMax(1, qRound(pixeles)));
    f.setBold(negrita);
    f.setItalic(cursiva);
    return f;
}

using Documento = std::shared_ptr<QTextDocument>;

// The document is shared because the painting functions keep copies of the pointer, and
// std::function needs captures that can be copied. The zero margin makes the text start exactly
// where it is placed, so offsets computed from indents hold.
Documento documento(const QByteArray& rtf, double ancho)
{
    auto d = std::make_shared<QTextDocument>();
    d->setUndoRedoEnabled(false);
    d->setDocumentMargin(0);
    (void)rtf::leer(rtf, *d, nullptr, rtf::Lectura::Para_Mostrar);
    // The width makes paragraphs wrap, and the heights later read from size() depend on it.
    d->setTextWidth(ancho);
    return d;
}

// Where the first line of a document sits: its baseline from the document's top.
double primeraLinea(const QTextDocument& d)
{
    // A block has lines once its document has been laid out. pregunta() asks for the size of the
    // documents it measures before their painting runs, which brings that about. The fallback
    // gives a usable baseline when there is no line to ask.
    const QTextBlock b = d.begin();
    if (!b.isValid() || !b.layout() || b.layout()->lineCount() == 0) return QFontMetricsF(fuente(16)).ascent();
    const QTextLine l = b.layout()->lineAt(0);
    // The block's top, the line's offset inside it and the line's ascent add up to the baseline: 0
    // + 0 + 15 puts it 15 pixels down. Numbers and marks drawn at that height line up with text of
    // another size.
    return d.documentLayout()->blockBoundingRect(b).top() + l.y() + l.ascent();
}

// Paper is white whatever the program's colours are: texts without a colour of their own are black.
void pintarDocumento(QPainter& p, const QTextDocument& d, QPointF en)
{
    p.save();
    p.translate(en);
    // The palette colour applies to text that has no foreground of its own; colours set inside the
    // document still win.
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette.setColor(QPalette::Text, Qt::black);
    d.documentLayout()->draw(&p, ctx);
    p.restore();
}

// Text of the suite's own, wrapped to `ancho`; its height.
double alturaTexto(const QString& texto, const QFont& f, double ancho)
{
    // The huge height leaves the width as the sole limit. The wrap flag must match the one in
    // pintarTexto(), or the text painted could need more lines than were measured.
    return QFontMetricsF(f).boundingRect(QRectF(0, 0, ancho, 1e6), Qt::TextWordWrap, texto).height();
}

// Leaves its font and pen set on the painter, so code that draws afterwards must choose its own.
void pintarTexto(QPainter& p, const QRectF& r, const QString& texto, const QFont& f, int alineacion = Qt::AlignLeft,
                 const QColor& color = Qt::black)
{
    p.setFont(f);
    p.setPen(color);
    p.drawText(r, alineacion | Qt::TextWordWrap, texto);
}

// One piece of a page that is never cut: a question, a key line, a header.
struct Bloque
{
    // The height includes the block's trailing space, since paginar() adds none. The painting
    // function draws from (0, 0) and relies on its caller to move the painter; it may be empty, as
    // in a default Bloque.
    double alto = 0;
    std::function<void(QPainter&)> pintar;
};

// Pages numbered together: a version's exam, or its key.
struct Seccion
{
    QString pie; // "Versión A", "Clave · Versión A"; empty for a handout
    std::vector<Bloque> bloques;
};

struct Colocado
{
    // Points into Seccion::bloques: growing or destroying that vector leaves it dangling.
    const Bloque* bloque;
    // In page pixels, not reduced by the block's own scale.
    double y;
    double escala;
};
using Pagina = std::vector<Colocado>;

// Keeps references to the job and the options, so both must outlive it. Question numbers passed as
// q count from 1 and index both t_.preguntas and textos_, which run in parallel.
class Maquetador
{
public:
    Maquetador(const Trabajo_Impresion& t, const Opciones_Impresion& o, double ancho, double alto)
        : t_(t), o_(o), ancho_(ancho), alto_(alto - kPie)
    {
        // QRgb expects red in the third byte, but here it is in the lowest, so the channels are
        // read crosswise: 0x000000FF gives qBlue = 255, which becomes the red of the QColor.
        const QRgb c = QRgb(t.cabecera.Letras_Color);
        // Stored as 0x00BBGGRR; a colour too light to read on white prints black.
        colorMarcas_ = QColor(qBlue(c), qGreen(c), qRed(c));
        // Lightness is midway between the strongest and weakest channels: a grey of 220 turns
        // black, while pure yellow, at about 127, keeps its colour.
        if (colorMarcas_.lightness() > 200) colorMarcas_ = Qt::black;
        cargarDocumentos();
    }

    std::vector<Seccion> secciones();
    double altoUtil() const { return alto_; }

private:
    // A null pointer means there is nothing to print. The two explanations exclude each other: one
    // is for questions without answers, the other for those with them.
    struct Textos
    {
        Documento texto;
        // In the job's own order; a version's order is applied when its rows are built.
        std::vector<Documento> respuestas;
        Documento explicacion;           // beneath a question printed without answers
        Documento explicacionClave;      // in the key, at the key's width
    };

    void cargarDocumentos();
    Bloque cabecera(const QString& version, bool espacios) const;
    Bloque pregunta(int numero, int q, const std::vector<int>& orden) const;
    Bloque titulo(const QString& texto, const QString& subtitulo) const;
    Bloque lineaClave(int numero, int q, const QString& marcas) const;
    Bloque filaHoja(int numero, int q) const;
    Bloque espaciosAlumno(bool conFecha) const;

    const Trabajo_Impresion& t_;
    const Opciones_Impresion& o_;
    double ancho_, alto_;
    QColor colorMarcas_;
    std::vector<Textos> textos_;
};

void Maquetador::cargarDocumentos()
{
    // Each text is read and laid out once; every version shows the same documents.
    const double anchoTexto = ancho_ - kSangria;
    // An answer loses both the indent and the mark's column. On A4 with 15 mm margins the page is
    // about 680 wide, so texts get 646 and answers 616.
    const double anchoRespuesta = anchoTexto - kAnchoMarca;
    for (const Pregunta_Impresion& p : t_.preguntas) {
        Textos x;
        x.texto = documento(p.texto, anchoTexto);
        // For these questions respuestas stays empty, so pregunta() must be given an empty order
        // for them.
        if (p.sinRespuestas(t_.cabecera)) {
            if (!p.explicacion.isEmpty()) x.explicacion = documento(p.explicacion, anchoTexto);
        } else {
            for (const QByteArray& r : p.respuestas) x.respuestas.push_back(documento(r, anchoRespuesta));
            if (o_.explicaciones && !p.explicacion.isEmpty()) x.explicacionClave = documento(p.explicacion, anchoTexto);
        }
        // One entry per question, even when parts of it are null, keeps the indexes in step with
        // t_.preguntas.
        textos_.push_back(std::move(x));
    }
}

// Heights are worked out first and captured by the painting function, so what is drawn fits the
// height reported to paginar().
Bloque Maquetador::cabecera(const QString& version, bool espacios) const
{
    const QFont fTitulo = fuente(24, true), fDatos = fuente(14), fVersion = fuente(20, true);
    const double anchoVersion = version.isEmpty() ? 0 : 130;
    const QString titulo = t_.cabecera.Titulo.trimmed();
    QStringList datos;
    if (!t_.cabecera.Autor.trimmed().isEmpty()) datos << QStringLiteral("Autor: ") + t_.cabecera.Autor.trimmed();
    const QDate dia = fecha::deFecha(t_.cabecera.Fecha).date();
    // A stored date of 0 counts as no date, and an invalid one is left out too.
    if (t_.cabecera.Fecha != 0 && dia.isValid()) datos << QStringLiteral("Fecha: ") + dia.toString(QStringLiteral("dd/MM/yyyy"));
    const QString lineaDatos = datos.join(QStringLiteral("    "));
    const double anchoTitulo = ancho_ - anchoVersion;
    const double hTitulo = alturaTexto(titulo, fTitulo, anchoTitulo);
    const double hDatos = lineaDatos.isEmpty() ? 0 : alturaTexto(lineaDatos, fDatos, anchoTitulo) + 4;
    const Bloque blanks = espacios ? espaciosAlumno(true) : Bloque{};
    // The version box sets a minimum of 44: a title of 28 with 20 of details gives 48, while a
    // title of 28 alone beside a box gives 44. The last 14 pixels hold the rule, drawn at their
    // middle.
    const double alto = qMax(hTitulo + hDatos, version.isEmpty() ? 0.0 : 44.0) + 12 + blanks.alto + 14;
    // Copied to a local so that the capture takes the value and not the Maquetador itself. The
    // other builders do the same with the members they need.
    const double ancho = ancho_;
    return {alto, [=](QPainter& p) {
                pintarTexto(p, QRectF(0, 0, anchoTitulo, hTitulo), titulo, fTitulo);
                pintarTexto(p, QRectF(0, hTitulo + 4, anchoTitulo, hDatos), lineaDatos, fDatos, Qt::AlignLeft,
                            QColor(60, 60, 60));
                if (!version.isEmpty()) {
                    // Of the 130 pixels reserved, 10 separate the box from the title: on a width
                    // of 680 the title ends at 550 and the box runs from 560 to 680.
                    const QRectF caja(ancho - anchoVersion + 10, 0, anchoVersion - 10, 44);
                    p.setPen(QPen(Qt::black, 1.5));
                    p.setBrush(Qt::NoBrush);
                    p.drawRect(caja);
                    pintarTexto(p, caja, QStringLiteral("Versión ") + version, fVersion, Qt::AlignCenter);
                }
                // Must stay the same sum as in the block's height, or the student's blanks would
                // run into the rule.
                const double y = qMax(hTitulo + hDatos, version.isEmpty() ? 0.0 : 44.0) + 12;
                // Without blanks this function is empty, and calling an empty std::function
                // throws.
                if (blanks.pintar) {
                    p.save();
                    p.translate(0, y);
                    blanks.pintar(p);
                    p.restore();
                }
                p.setPen(QPen(Qt::black, 1));
                p.drawLine(QPointF(0, alto - 7), QPointF(ancho, alto - 7));
            }};
}

// "Nombre: ____  Grupo: ____  Fecha: ____" for the student to fill in.
Bloque Maquetador::espaciosAlumno(bool conFecha) const
{
    const QFont f = fuente(15);
    const QFontMetricsF m(f);
    const double alto = m.height() + 10;
    const double ancho = ancho_;
    return {alto, [=](QPainter& p) {
                struct Campo
                {
                    QString etiqueta;
                    double parte; // share of the width
                };
                // The shares add up to 1 with or without the date. On a width of 680 with the
                // date, the fields take 374, 136 and 170.
                std::vector<Campo> campos = {{QStringLiteral("Nombre:"), conFecha ? 0.55 : 0.7},
                                             {QStringLiteral("Grupo:"), conFecha ? 0.2 : 0.3}};
                if (conFecha) campos.push_back({QStringLiteral("Fecha:"), 0.25});
                double x = 0;
                const double base = m.ascent() + 4;
                p.setFont(f);
                for (const Campo& c : campos) {
                    const double w = ancho * c.parte;
                    p.setPen(Qt::black);
                    p.drawText(QPointF(x, base), c.etiqueta);
                    const double x0 = x + m.horizontalAdvance(c.etiqueta) + 6;
                    p.setPen(QPen(Qt::black, 0.8));
                    // Stops 14 pixels short of the field's end to keep it apart from the next
                    // label.
                    p.drawLine(QPointF(x0, base + 3), QPointF(x + w - 14, base + 3));
                    x += w;
                }
            }};
}

// Walks down the block with y, noting where each part goes, and paints from those notes. `numero`
// is the number printed, q the question's place in the job, and `orden` the answers to show,
// counted from 1. An empty order prints the explanation, if there is one, in place of answers.
Bloque Maquetador::pregunta(int numero, int q, const std::vector<int>& orden) const
{
    const Pregunta_Impresion& pr = t_.preguntas[size_t(q - 1)];
    const Textos& x = textos_[size_t(q - 1)];
    const double anchoTexto = ancho_ - kSangria;
    const QFont fNumero = fuente(16, true), fMarca = fuente(16, true), fMedio = fuente(13, false, true);

    double y = x.texto->size().height();
    // The picture at the size the question screen gives it, scaled down to the page.
    QRectF rImagen;
    QString lineaMedio;
    // A picture takes precedence: the notes about video, sound or animation appear when there is
    // none.
    if (!pr.imagen.isNull()) {
        QSizeF s = pr.imagen.size();
        const qint16 w = pr.registro.Diseno_Ancho[6], h = pr.registro.Diseno_Alto[6];
        // This may enlarge the picture as well as shrink it. Without a positive width and height
        // it keeps its own size.
        if (w > 0 && h > 0) s = s.scaled(QSizeF(w, h), Qt::KeepAspectRatio);
        // Bounding the box by the picture itself means this step can shrink but not enlarge. With
        // a limit of 646 by 380, a picture of 400 by 300 stays as it is, and one of 400 by 800
        // becomes 190 by 380.
        s = s.scaled(s.boundedTo(QSizeF(anchoTexto, alto_ * kAltoImagen)), Qt::KeepAspectRatio);
        rImagen = QRectF(QPointF(kSangria, y + 8), s);
        y = rImagen.bottom();
    } else if (pr.multimedia == clase_multimedia::kVideo) {
        lineaMedio = QStringLiteral("(Esta pregunta contiene un vídeo, que solo puede verse en pantalla.)");
    } else if (pr.multimedia == clase_multimedia::kSonido) {
        lineaMedio = QStringLiteral("(Esta pregunta contiene un sonido, que solo puede oírse en pantalla.)");
    } else if (pr.multimedia == clase_multimedia::kFlash) {
        lineaMedio = QStringLiteral("(Esta pregunta contiene una animación, que solo puede verse en pantalla.)");
    }
    double yMedio = 0, hMedio = 0;
    if (!lineaMedio.isEmpty()) {
        yMedio = y + 6;
        hMedio = alturaTexto(lineaMedio, fMedio, anchoTexto);
        y = yMedio + hMedio;
    }
    struct Fila
    {
        Documento doc;
        QString marca; // empty: an unmarked answer, a box stands for it
        double y;
    };
    std::vector<Fila> filas;
    y += 10;
    for (size_t lugar = 0; lugar < orden.size(); ++lugar) {
        const Documento& d = x.respuestas[size_t(orden[lugar] - 1)];
        // The mark belongs to the place on paper, not to the answer: with the order 3, 1, 2, the
        // third answer is printed first and takes the first mark.
        const QString marca = pr.registro.marcas() == 2 ? QString() : Marca_Lugar(pr.registro.marcas(), int(lugar) + 1) + u')';
        filas.push_back({d, marca, y});
        // The mark's height is a minimum, so a very short or empty answer still leaves room for
        // it.
        y += qMax(d->size().height(), QFontMetricsF(fMarca).height()) + kEntreRespuestas;
    }
    double yExplicacion = 0;
    if (orden.empty() && x.explicacion) {
        yExplicacion = y + 4;
        y = yExplicacion + x.explicacion->size().height();
    }
    const double alto = y + kEntrePreguntas;
    const QColor colorMarcas = colorMarcas_;
    const QImage imagen = pr.imagen;
    // Copying the pointers keeps the documents alive for as long as the block exists.
    const Documento texto = x.texto, explicacion = orden.empty() ? x.explicacion : nullptr;
    return {alto, [=](QPainter& p) {
                p.setFont(fNumero);
                p.setPen(Qt::black);
                p.drawText(QPointF(0, primeraLinea(*texto)), QString::number(numero) + u'.');
                pintarDocumento(p, *texto, QPointF(kSangria, 0));
                if (!rImagen.isEmpty()) {
                    // Neither this hint nor the pens and fonts below are reset here; the caller's
                    // save and restore around the block undoes them.
                    p.setRenderHint(QPainter::SmoothPixmapTransform);
                    p.drawImage(rImagen, imagen);
                }
                if (hMedio > 0) pintarTexto(p, QRectF(kSangria, yMedio, anchoTexto, hMedio), lineaMedio, fMedio,
                                            Qt::AlignLeft, QColor(70, 70, 70));
                for (const Fila& f : filas) {
                    const double base = f.y + primeraLinea(*f.doc);
                    if (f.marca.isEmpty()) {
                        p.setPen(QPen(Qt::black, 1));
                        p.setBrush(Qt::NoBrush);
                        // The box stands on the baseline of the answer's first line, 12 pixels
                        // high, as a letter would.
                        p.drawRect(QRectF(kSangria + 2, base - 12, 12, 12));
                    } else {
                        p.setFont(fMarca);
                        p.setPen(colorMarcas);
                        p.drawText(QPointF(kSangria, base), f.marca);
                    }
                    pintarDocumento(p, *f.doc, QPointF(kSangria + kAnchoMarca, f.y));
                }
                if (explicacion) pintarDocumento(p, *explicacion, QPointF(kSangria, yExplicacion));
            }};
}

Bloque Maquetador::titulo(const QString& texto, const QString& subtitulo) const
{
    const QFont f = fuente(22, true), fSub = fuente(14);
    const double h = alturaTexto(texto, f, ancho_), hSub = alturaTexto(subtitulo, fSub, ancho_);
    const double ancho = ancho_;
    // The 24 pixels are shared evenly above and below the rule, which lies 12 under the measured
    // texts.
    return {h + hSub + 24, [=](QPainter& p) {
                pintarTexto(p, QRectF(0, 0, ancho, h), texto, f);
                pintarTexto(p, QRectF(0, h + 4, ancho, hSub), subtitulo, fSub, Qt::AlignLeft, QColor(60, 60, 60));
                p.setPen(QPen(Qt::black, 1));
                p.drawLine(QPointF(0, h + hSub + 12), QPointF(ancho, h + hSub + 12));
            }};
}

// The explanation pointer is null unless the options asked for explanations, and the line then
// takes a single row. A question with no marks shows a dash, so its number still appears in the
// key.
Bloque Maquetador::lineaClave(int numero, int q, const QString& marcas) const
{
    const QFont f = fuente(16), fMarcas = fuente(16, true);
    const double hLinea = QFontMetricsF(f).height() + 6;
    const Documento explicacion = textos_[size_t(q - 1)].explicacionClave;
    const double alto = hLinea + (explicacion ? explicacion->size().height() + 10 : 0);
    const QString texto = marcas.isEmpty() ? QStringLiteral("—") : marcas;
    return {alto, [=](QPainter& p) {
                const double base = QFontMetricsF(f).ascent();
                p.setFont(f);
                p.setPen(Qt::black);
                p.drawText(QPointF(0, base), QString::number(numero) + u'.');
                p.setFont(fMarcas);
                p.drawText(QPointF(kSangria + 10, base), texto);
                if (explicacion) pintarDocumento(p, *explicacion, QPointF(kSangria, hLinea));
            }};
}

// A row of the answer sheet: the question's number and one box per answer, its mark
// printed faintly inside, to be crossed out.
Bloque Maquetador::filaHoja(int numero, int q) const
{
    const Pregunta_Impresion& pr = t_.preguntas[size_t(q - 1)];
    const int n = pr.numRespuestas(), marcas = pr.registro.marcas();
    const QFont f = fuente(15), fMarca = fuente(11);
    const double alto = kLadoCasilla + 8;
    return {alto, [=](QPainter& p) {
                p.setFont(f);
                p.setPen(Qt::black);
                p.drawText(QRectF(0, 0, kSangria + 10, kLadoCasilla), Qt::AlignRight | Qt::AlignVCenter,
                           QString::number(numero) + u'.');
                for (int i = 0; i < n; ++i) {
                    // Boxes repeat every 32 pixels, 18 of box and 14 of gap, so the first three
                    // start at 58, 90 and 122.
                    const QRectF caja(kSangria + 24 + i * (kLadoCasilla + 14), 0, kLadoCasilla, kLadoCasilla);
                    p.setPen(QPen(Qt::black, 1));
                    p.setBrush(Qt::NoBrush);
                    p.drawRect(caja);
                    p.setFont(fMarca);
                    p.setPen(QColor(150, 150, 150));
                    p.drawText(caja, Qt::AlignCenter, Marca_Lugar(marcas, i + 1));
                }
            }};
}

// Exams come first, each followed by its answer sheet if wanted, and all the keys go last. Two
// versions with sheets and keys give six sections: exam A, sheet A, exam B, sheet B, key A, key B.
std::vector<Seccion> Maquetador::secciones()
{
    std::vector<Seccion> s;
    // A course is a single section with its questions in the job's order, and the empty order
    // keeps their answers off the page. Versions, sheets and keys do not apply to it.
    if (t_.esCurso()) {
        Seccion u;
        u.bloques.push_back(cabecera(QString(), false));
        for (size_t i = 0; i < t_.preguntas.size(); ++i) u.bloques.push_back(pregunta(int(i) + 1, int(i) + 1, {}));
        s.push_back(std::move(u));
        return s;
    }
    const quint32 semilla = o_.semilla.value_or(Semilla_De_Trabajo(t_.cabecera));
    // Exams, sheets and keys are all built from this one list, which is what makes a key match its
    // exam.
    const std::vector<Version_Impresion> versiones = Preparar_Versiones(t_, o_.versiones, semilla);
    for (const Version_Impresion& v : versiones) {
        const QString pie = QStringLiteral("Versión ") + v.letra;
        Seccion e;
        e.pie = pie;
        e.bloques.push_back(cabecera(v.letra, true));
        for (size_t i = 0; i < v.preguntas.size(); ++i) e.bloques.push_back(pregunta(int(i) + 1, v.preguntas[i], v.respuestas[i]));
        s.push_back(std::move(e));
        if (o_.hoja_respuestas) {
            // The sheet goes with the exam it answers, on pages of its own.
            Seccion h;
            h.pie = pie;
            h.bloques.push_back(titulo(QStringLiteral("Hoja de respuestas · Versión ") + v.letra,
                                       QStringLiteral("Marque con una X la casilla de cada respuesta elegida.")));
            h.bloques.push_back(espaciosAlumno(false));
            // A spacer that paints nothing and keeps the first row off the student's blanks.
            h.bloques.push_back({10, [](QPainter&) {}});
            // Questions without answers get no row but still use up their number, so the sheet
            // matches the exam: if the second has none, the rows read 1, 3.
            for (size_t i = 0; i < v.preguntas.size(); ++i)
                if (!t_.preguntas[size_t(v.preguntas[i] - 1)].sinRespuestas(t_.cabecera))
                    h.bloques.push_back(filaHoja(int(i) + 1, v.preguntas[i]));
            s.push_back(std::move(h));
        }
    }
    if (o_.clave) {
        for (const Version_Impresion& v : versiones) {
            Seccion c;
            c.pie = QStringLiteral("Clave · Versión ") + v.letra;
            c.bloques.push_back(titulo(QStringLiteral("Clave de respuestas · Versión ") + v.letra, t_.cabecera.Titulo.trimmed()));
            // Unlike the answer sheet, the key has a line for every question. The position handed
            // to Marcas_Correctas counts from 0 within the version, not within the job.
            for (size_t i = 0; i < v.preguntas.size(); ++i)
                c.bloques.push_back(lineaClave(int(i) + 1, v.preguntas[i], Marcas_Correctas(t_, v, int(i))));
            s.push_back(std::move(c));
        }
    }
    return s;
}

// Blocks placed one under another; a block that does not fit what is left of a page
// starts the next, and one taller than a whole page is scaled down to fit one.
std::vector<Pagina> paginar(const Seccion& s, double alto)
{
    // Starts with one page, so even a section without blocks yields a page.
    std::vector<Pagina> paginas(1);
    double y = 0;
    for (const Bloque& b : s.bloques) {
        // A block 1200 high on a page of 1000 is scaled by 0.833 and fills the page exactly.
        const double escala = b.alto > alto ? alto / b.alto : 1.0;
        const double h = b.alto * escala;
        // With 700 of 1000 used, a block of 400 moves to the next page. The test on y avoids
        // leaving an empty page before a block that already starts at the top.
        if (y > 0 && y + h > alto) {
            paginas.emplace_back();
            y = 0;
        }
        paginas.back().push_back({&b, y, escala});
        y += h;
    }
    return paginas;
}

} // namespace

// The units of measurement do not settle the paper by themselves: the territories listed get
// Letter whichever system their locale reports, and the rest get A4.
QPageSize Papel_Local(const QLocale& local)
{
    if (local.measurementSystem() == QLocale::ImperialUSSystem) return QPageSize(QPageSize::Letter);
    switch (local.territory()) {
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::Venezuela:
    case QLocale::CostaRica:
    case QLocale::Guatemala:
    case QLocale::Panama:
    case QLocale::ElSalvador:
    case QLocale::Nicaragua:
    case QLocale::Honduras:
    case QLocale::DominicanRepublic:
    case QLocale::PuertoRico:
    case QLocale::Philippines:
        return QPageSize(QPageSize::Letter);
    default:
        return QPageSize(QPageSize::A4);
    }
}

// Call it before Imprimir_Trabajo(), which takes the device's width and height as the room left
// for the layout.
void Preparar_Pagina(QPagedPaintDevice& dispositivo)
{
    dispositivo.setPageMargins(QMarginsF(kMargenMm, kMargenMm, kMargenMm, kMargenMm), QPageLayout::Millimeter);
}

Resultado Imprimir_Trabajo(const Trabajo_Impresion& t, const Opciones_Impresion& o, QPagedPaintDevice& dispositivo,
                           Informe_Impresion* informe)
{
    // This check and the one on page size come before the painter starts, so a refused job draws
    // nothing.
    if (t.preguntas.empty()) return Resultado::error(errores::kArchivoIncorrecto, QStringLiteral("El trabajo no tiene preguntas."));
    // At 300 dots to the inch the scale is 3.125, so 2126 dots of width become about 680 layout
    // pixels. One scale serves both directions.
    const double escala = dispositivo.logicalDpiX() / kPixelesPulgada;
    const double ancho = dispositivo.width() / escala, alto = dispositivo.height() / escala;
    if (ancho < 200 || alto < 200) return Resultado::error(errores::kAccesoRuta, QStringLiteral("La página es demasiado pequeña."));
    Maquetador m(t, o, ancho, alto);
    const std::vector<Seccion> secciones = m.secciones();

    QPainter p;
    if (!p.begin(&dispositivo)) return Resultado::error(errores::kAccesoRuta, QStringLiteral("No se puede imprimir en el destino elegido."));
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(escala, escala);
    const QFont fPie = fuente(12);
    int total = 0;
    for (const Seccion& s : secciones) {
        const std::vector<Pagina> paginas = paginar(s, m.altoUtil());
        for (size_t n = 0; n < paginas.size(); ++n) {
            // Beginning to paint already provides the first page, so a new one is asked for from
            // the second on. The count runs across sections, which makes each section start on a
            // fresh page.
            if (total > 0 && !dispositivo.newPage()) {
                p.end();
                return Resultado::error(errores::kAccesoRuta, QStringLiteral("No se puede empezar una página nueva."));
            }
            ++total;
            for (const Colocado& c : paginas[n]) {
                p.save();
                p.translate(0, c.y);
                // Scaling after the move shrinks the block but not its position on the page.
                if (c.escala != 1.0) p.scale(c.escala, c.escala);
                c.bloque->pintar(p);
                p.restore();
            }
            // Numbers restart in each section, so a version can be handed out as a complete set;
            // `total` counts the whole job.
            QString pie = QStringLiteral("Página %1 de %2").arg(n + 1).arg(paginas.size());
            if (!s.pie.isEmpty()) pie = s.pie + QStringLiteral(" · ") + pie;
            // Takes the last 20 pixels of the page, inside the strip that the Maquetador left out
            // of its usable height.
            pintarTexto(p, QRectF(0, alto - kPie + 8, ancho, kPie - 8), pie, fPie, Qt::AlignHCenter | Qt::AlignBottom,
                        QColor(80, 80, 80));
        }
    }
    if (!p.end()) return Resultado::error(errores::kAccesoRuta, QStringLiteral("No se pudo terminar la impresión."));
    // Filled in on success alone; after an error the caller's values are left as they were.
    if (informe) {
        informe->paginas = total;
        informe->versiones = t.esCurso() ? 1 : qBound(1, o.versiones, versiones_impresion::kMaximo);
    }
    return Resultado::bien();
}

// QSaveFile writes to a temporary file and replaces the target on commit, so a failure on the way
// leaves an existing file at that path untouched.
Resultado Imprimir_PDF(const Trabajo_Impresion& t, const Opciones_Impresion& o, const QString& ruta,
                       const QPageSize& papel, Informe_Impresion* informe)
{
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly)) return Resultado::deArchivo(f, true);
    Resultado r;
    {
        // The inner scope destroys the writer before the file is committed, as it must not outlive
        // its use of f.
        QPdfWriter pdf(&f);
        pdf.setPageSize(papel);
        // The page size, resolution and margins must all be set before Imprimir_Trabajo() runs,
        // since it derives the scale and the whole layout from them.
        pdf.setResolution(300);
        pdf.setTitle(t.cabecera.Titulo.trimmed());
        pdf.setCreator(QStringLiteral("Quizarion"));
        Preparar_Pagina(pdf);
        r = Imprimir_Trabajo(t, o, pdf, informe);
    }
    if (!r) return r;
    // A failed write may show in the file and not in the painter's result, so the file is asked
    // before the commit puts it in place.
    if (f.error() != QFileDevice::NoError || !f.commit()) return Resultado::deArchivo(f, true);
    return Resultado::bien();
}
