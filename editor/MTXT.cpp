/*
 * Edits one shared rich text in a modal window. abrir() loads the RTF from compartido_ into the
 * text box, the toolbar buttons call methods that act on the selection or on the whole document,
 * and reject(), where closing the window and Escape both end up, writes the RTF back. In between,
 * cambiado_ records whether there is something to ask about; the document's change signal and
 * several commands report to it through marcar(). The small functions at the top draw the button
 * icons, so no image files are needed.
 */
#include "editor/MTXT.h"
#include "ui/Etiqueta_Valor.h"

#include "core/rtf/Constructor_Documento.h"
#include "editor/logica/Presets_Texto.h"
#include "core/rtf/Rtf.h"
#include "core/formatos/Texto1252.h"

#include <QApplication>
#include <QBoxLayout>
#include <QBuffer>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>

#include <cmath>
#include <functional>

namespace {

const QString kModificar = QStringLiteral("Modificar");
const QString kPredefinidos = QStringLiteral("Predefinidos");

// The rich-text box. A picture on the clipboard goes into the text as a PNG resource,
// which the RTF writer keeps as \pict, so a pasted picture survives saving.
class Caja_MTXT : public QTextEdit
{
public:
    using QTextEdit::QTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData* d) const override
    {
        // Plain QTextEdit does not take a bare image, so without this a picture-only clipboard
        // would be refused.
        return d->hasImage() || QTextEdit::canInsertFromMimeData(d);
    }
    void insertFromMimeData(const QMimeData* d) override
    {
        // Text first, as the paste caption judges the clipboard; but a copied picture
        // often comes with a bit of HTML naming it (which could not be shown offline)
        // and no text: then the picture itself goes in.
        const bool texto = d->hasText() && !d->text().trimmed().isEmpty();
        // If the picture is null or cannot be encoded, insertarImagen() returns false and the
        // default handling gets its turn.
        if (!texto && d->hasImage() && insertarImagen(qvariant_cast<QImage>(d->imageData()))) return;
        QTextEdit::insertFromMimeData(d);
    }

private:
    bool insertarImagen(QImage imagen)
    {
        if (imagen.isNull()) return false;
        // A picture larger than a text may hold would be left out when the text is
        // read again: it goes in scaled down to the largest that is kept.
        const qint64 bytes = qint64(imagen.width()) * imagen.height() * 4;
        // The count is in 64 bits: 30000 x 30000 x 4 is 3.6 thousand million, more than an int
        // holds.
        if (bytes > rtf::Constructor_Documento::kMaxBytesImagen) {
            // Both sides shrink by f, so the byte count shrinks by f squared; hence the root. A
            // picture at twice the limit gets f = 0.707 x 0.99 = 0.70 and ends at about 98% of the
            // limit, the margin covering rounding. The max() calls keep a very thin picture from
            // losing a side altogether.
            const double f = std::sqrt(double(rtf::Constructor_Documento::kMaxBytesImagen) / double(bytes)) * 0.99;
            imagen = imagen.scaled(std::max(1, int(imagen.width() * f)), std::max(1, int(imagen.height() * f)),
                                   Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        QByteArray png;
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        if (!imagen.save(&b, "PNG")) return false;
        // Each paste needs its own name, since the text refers to the picture only by it; reusing
        // one would replace the earlier picture.
        const QString nombre = QStringLiteral("mtxt-pegada:%1").arg(++pegadas_);
        document()->addResource(QTextDocument::ImageResource, QUrl(nombre), png);
        QTextImageFormat f;
        f.setName(nombre);
        f.setWidth(imagen.width());
        f.setHeight(imagen.height());
        textCursor().insertImage(f);
        return true;
    }
    int pegadas_ = 0;
};

// The buttons' pictures, drawn here: 20 x 20, dark strokes on a transparent ground.
constexpr int kLado = 20;
const QColor kTinta(40, 40, 40);

// Gives pintar a transparent 20 x 20 canvas with smoothing and a 1.5 pen already set, and ends the
// painter before the icon takes the pixmap.
QIcon dibujo(const std::function<void(QPainter&)>& pintar)
{
    QPixmap p(kLado, kLado);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(kTinta, 1.5));
    pintar(g);
    g.end();
    return QIcon(p);
}

QIcon letra(const QString& texto, bool negrita, bool cursiva, bool subrayada, const QColor& barra = {})
{
    return dibujo([=](QPainter& g) {
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setPixelSize(15);
        f.setBold(negrita);
        f.setItalic(cursiva);
        f.setUnderline(subrayada);
        g.setFont(f);
        // Drawn before the letter so that the letter stays on top. The default barra is an invalid
        // colour, which means no bar.
        if (barra.isValid()) g.fillRect(QRectF(2, 15, 16, 4), barra);
        g.drawText(QRect(0, -2, kLado, kLado), Qt::AlignCenter, texto);
    });
}

QIcon lineas(Qt::Alignment a)
{
    return dibujo([=](QPainter& g) {
        const int largos[] = {16, 10, 16, 8};
        for (int i = 0; i < 4; ++i) {
            const int l = largos[i];
            // The 20-pixel square keeps 2 pixels free on each side. A line of 10 starts at x 2 to
            // the left, 8 to the right and 5 in the centre.
            const int x = a == Qt::AlignLeft ? 2 : a == Qt::AlignRight ? 18 - l : (kLado - l) / 2;
            g.drawLine(x, 4 + i * 4, x + l, 4 + i * 4);
        }
    });
}

QIcon sangria(bool poner)
{
    return dibujo([=](QPainter& g) {
        for (int i = 0; i < 4; ++i) g.drawLine(9, 4 + i * 4, 18, 4 + i * 4);
        const QPointF punta = poner ? QPointF(7, 10) : QPointF(1, 10);
        const qreal atras = poner ? -4 : 4;
        g.drawLine(QPointF(1, 10), QPointF(7, 10));
        g.drawLine(punta, punta + QPointF(atras, -3));
        g.drawLine(punta, punta + QPointF(atras, 3));
    });
}

QIcon predefinido(int n, bool guardar)
{
    return dibujo([=](QPainter& g) {
        if (guardar) {
            g.setBrush(QColor(70, 110, 170));
            g.drawRect(QRectF(2.5, 2.5, 15, 15));
            g.fillRect(QRectF(5, 3, 10, 5), Qt::white);
            // The digit is drawn in white because it stands on the blue body, below the white
            // strip that ends at y 8.
            g.setPen(Qt::white);
        }
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(guardar ? 9 : 13);
        f.setBold(true);
        g.setFont(f);
        const QString texto = (guardar ? QString() : QStringLiteral("A")) + QString::number(n);
        g.drawText(guardar ? QRect(2, 8, 16, 10) : QRect(0, 0, kLado, kLado), Qt::AlignCenter, texto);
    });
}

} // namespace

MTXT::MTXT(Texto_Compartido& compartido, Avisos& avisos, Dialogos_Comunes& dialogos, QWidget* padre)
    : QDialog(padre, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      compartido_(compartido), avisos_(avisos), dialogos_(dialogos)
{
    setObjectName(QStringLiteral("MTXT"));
    setWindowTitle(QString::fromUtf16(mtxt::kTitulo));
    setAccessibleName(QStringLiteral("Editor de textos"));
    setModal(true);

    auto* columna = new QVBoxLayout(this);
    // The window follows the size its contents need, so RTB_'s minimum of 600 x 320 largely
    // decides how big it is, and the user cannot stretch it.
    columna->setSizeConstraint(QLayout::SetFixedSize);
    columna->setContentsMargins(6, 6, 6, 6);
    columna->setSpacing(4);
    auto* fila = new QHBoxLayout;
    fila->setSpacing(1);
    columna->addLayout(fila);

    // Captures by reference, which holds because it is used only inside this constructor; orden is
    // moved into the connection and outlives it. Without an accessible name the tooltip serves as
    // one.
    const auto nuevo = [&](const char* nombre, const QString& consejo, const QIcon& icono,
                           std::function<void()> orden, const QString& nombreAccesible = {}) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setToolTip(consejo);
        b->setAccessibleName(nombreAccesible.isEmpty() ? consejo : nombreAccesible);
        b->setIcon(icono);
        b->setIconSize(QSize(kLado, kLado));
        b->setAutoRaise(true);
        // A click does not take the focus, so the text box keeps it and its selection stays
        // active.
        b->setFocusPolicy(Qt::TabFocus);
        connect(b, &QToolButton::clicked, this, std::move(orden));
        fila->addWidget(b);
    };
    const auto separar = [&] { fila->addSpacing(6); };

    nuevo("B_Cortar", QStringLiteral("Cortar"), dibujo([](QPainter& g) {
              g.drawEllipse(QPointF(6, 15), 3, 3);
              g.drawEllipse(QPointF(14, 15), 3, 3);
              g.drawLine(QPointF(7.5, 12.5), QPointF(14, 2));
              g.drawLine(QPointF(12.5, 12.5), QPointF(6, 2));
          }), [this] { Cortar(); });
    nuevo("B_Copiar", QStringLiteral("Copiar"), dibujo([](QPainter& g) {
              g.setBrush(Qt::white);
              g.drawRect(QRectF(2.5, 2.5, 10, 12));
              g.drawRect(QRectF(7.5, 5.5, 10, 12));
          }), [this] { Copiar(); });
    nuevo("B_Pegar", QStringLiteral("Pegar"), dibujo([](QPainter& g) {
              g.setBrush(QColor(190, 140, 80));
              g.drawRect(QRectF(3.5, 3.5, 13, 15));
              g.setBrush(Qt::white);
              g.drawRect(QRectF(6.5, 6.5, 7, 9));
              g.setBrush(kTinta);
              g.drawRect(QRectF(7.5, 1.5, 5, 3));
          }), [this] { Pegar(); });
    nuevo("B_Undo", QStringLiteral("Deshacer"), dibujo([](QPainter& g) {
              QPainterPath arco;
              arco.moveTo(5, 8);
              arco.cubicTo(9, 3, 18, 5, 16, 12);
              arco.cubicTo(15, 16, 11, 17, 8, 16);
              g.drawPath(arco);
              g.setBrush(kTinta);
              g.drawPolygon(QPolygonF{QPointF(2, 5), QPointF(8, 5), QPointF(3.5, 11)});
          }), [this] { Deshacer(); });
    separar();
    nuevo("B_Negrita", QStringLiteral("Negrita"), letra(QStringLiteral("N"), true, false, false),
          [this] { Alternar(mtxt::Estilo::Negrita); });
    nuevo("B_Italica", QStringLiteral("Inclinada"), letra(QStringLiteral("K"), false, true, false),
          [this] { Alternar(mtxt::Estilo::Inclinada); });
    nuevo("B_Sub", QStringLiteral("Subrayado"), letra(QStringLiteral("S"), false, false, true),
          [this] { Alternar(mtxt::Estilo::Subrayado); });
    separar();
    nuevo("B_Hi", QStringLiteral("Resaltado de texto"), letra(QStringLiteral("ab"), false, false, false, QColor(255, 230, 0)),
          [this] { Resaltar(); });
    nuevo("B_CLetra", QStringLiteral("Color de letra"), letra(QStringLiteral("A"), true, false, false, QColor(200, 0, 0)),
          [this] { Color_Letra(); });
    nuevo("B_Fuente", QStringLiteral("Tipo de letra"), letra(QStringLiteral("Aa"), false, false, false),
          [this] { Tipo_Letra(); });
    separar();
    nuevo("B_Izqui", QStringLiteral("Alineación del texto a la izquierda"), lineas(Qt::AlignLeft),
          [this] { Alinear(Qt::AlignLeft); });
    nuevo("B_Centr", QStringLiteral("Alineación del texto al centro"), lineas(Qt::AlignHCenter),
          [this] { Alinear(Qt::AlignHCenter); });
    nuevo("B_Derec", QStringLiteral("Alineación del texto a la derecha"), lineas(Qt::AlignRight),
          [this] { Alinear(Qt::AlignRight); });
    separar();
    nuevo("Command4", QStringLiteral("Pone margenes"), sangria(true), [this] { Poner_Margenes(); });
    nuevo("Command5", QStringLiteral("Quita margenes"), sangria(false), [this] { Quitar_Margenes(); });
    separar();
    // The two buttons of each pair share their tooltip; their accessible names say which preset.
    const QString aplica = QStringLiteral("Aplica predefinidos.");
    const QString guarda = QStringLiteral("Guarda el valor como predefinido.");
    nuevo("Command2", aplica, predefinido(1, false), [this] { Aplicar_Predefinido(1); },
          QStringLiteral("Aplica predefinidos 1"));
    nuevo("Command3", aplica, predefinido(2, false), [this] { Aplicar_Predefinido(2); },
          QStringLiteral("Aplica predefinidos 2"));
    nuevo("Command12", guarda, predefinido(1, true), [this] { Guardar_Predefinido(1); },
          QStringLiteral("Guarda el valor como predefinido 1"));
    nuevo("Command1", guarda, predefinido(2, true), [this] { Guardar_Predefinido(2); },
          QStringLiteral("Guarda el valor como predefinido 2"));
    separar();
    nuevo("Command6", QStringLiteral("Color del fondo"), dibujo([](QPainter& g) {
              QLinearGradient gr(0, 0, kLado, kLado);
              gr.setColorAt(0, QColor(255, 240, 160));
              gr.setColorAt(1, QColor(120, 190, 255));
              g.setBrush(gr);
              g.drawRect(QRectF(2.5, 2.5, 15, 15));
          }), [this] { Color_Fondo(); });
    fila->addStretch();

    auto* etiquetas = new QHBoxLayout;
    columna->addLayout(etiquetas);
    // Bare values: the tree reads them with what they are.
    Label1_ = new Etiqueta_Valor(QStringLiteral("Nombre de la letra"), this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setToolTip(QStringLiteral("Nombre de la letra"));
    Label1_->setFrameShape(QFrame::StyledPanel);
    Label1_->setMinimumWidth(200);
    Label2_ = new Etiqueta_Valor(QStringLiteral("Longitud del texto"), this);
    Label2_->setObjectName(QStringLiteral("Label2"));
    Label2_->setToolTip(QStringLiteral("Longitud del texto"));
    Label2_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    etiquetas->addWidget(Label1_);
    etiquetas->addStretch();
    etiquetas->addWidget(Label2_);

    RTB_ = new Caja_MTXT(this);
    RTB_->setObjectName(QStringLiteral("RTB"));
    RTB_->setAccessibleName(QStringLiteral("Texto"));
    RTB_->setMinimumSize(600, 320);
    RTB_->setTabChangesFocus(false);
    columna->addWidget(RTB_);

    // Loaded before the signals are connected, so filling the box is not taken for an edit.
    abrir();

    connect(RTB_, &QTextEdit::cursorPositionChanged, this, &MTXT::mostrarFuente);
    connect(RTB_, &QTextEdit::selectionChanged, this, &MTXT::mostrarFuente);
    connect(RTB_, &QTextEdit::currentCharFormatChanged, this, &MTXT::mostrarFuente);
    // Any change of the text's content or format, typed or made by a command, the
    // context menu or a drop: closing then asks.
    connect(RTB_->document(), &QTextDocument::contentsChange, this, [this](int, int quitados, int puestos) {
        // A format change arrives as the same number of characters removed and added, so this test
        // catches it too; a notice with both at zero is no edit.
        if (quitados || puestos) marcar();
    });
}

QToolButton* MTXT::boton(const char* nombre) const
{
    return findChild<QToolButton*>(QString::fromLatin1(nombre));
}

void MTXT::abrir()
{
    QTextDocument& doc = *RTB_->document();
    if (!rtf::leer(compartido_.rtf, doc) && !compartido_.rtf.isEmpty()) {
        // Bytes that are not RTF are taken as the plain text they are, rather than
        // shown as nothing and then kept as an empty text.
        RTB_->setPlainText(texto1252::decodificar(compartido_.rtf));
    }
    if (RTB_->toPlainText().trimmed().isEmpty()) {
        // The preset goes to three places: the characters present, the paragraphs' own character
        // format, and the format for what is typed next. Without the last two, typing into a blank
        // text could start in the default font.
        const QTextCharFormat f = presets::Formato_Preset(presets::Leer_Preset(presets::kPrimero));
        QTextCursor todo(&doc);
        todo.select(QTextCursor::Document);
        todo.mergeCharFormat(f);
        todo.mergeBlockCharFormat(f);
        RTB_->moveCursor(QTextCursor::Start);
        RTB_->mergeCurrentCharFormat(f);
    }
    // Undo must not go back past the text as it was opened.
    doc.clearUndoRedoStacks();
    ponerFondo(compartido_.color);
    mostrarFuente();
    mostrarLongitud();
    cambiado_ = false;
}

void MTXT::ponerFondo(const QColor& color)
{
    // An invalid colour means none was set, and the box keeps the palette it has.
    if (!color.isValid()) return;
    QPalette p = RTB_->palette();
    p.setColor(QPalette::Base, color);
    RTB_->setPalette(p);
}

void MTXT::mostrarFuente() { Label1_->setText(mtxt::Nombre_Fuente(RTB_->textCursor())); }

// Counts the bytes of the stored RTF, codes included, and not the letters on screen; typing does
// not move the figure until the text is written back.
void MTXT::mostrarLongitud() { Label2_->setText(QString::number(compartido_.rtf.size())); }

QTextCharFormat MTXT::formatoSeleccion() const
{
    const QTextCursor c = RTB_->textCursor();
    if (!c.hasSelection()) return c.charFormat();
    QTextCursor primero(RTB_->document());
    // charFormat() describes the character before the position. For a selection from 4 to 9,
    // position 5 gives the format of character 4, the first selected, whichever end the caret is
    // at.
    primero.setPosition(c.selectionStart() + 1);
    return primero.charFormat();
}

bool MTXT::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) {
        RTB_->setFocus();
        mostrarLongitud();
    }
    return QDialog::event(e);
}

void MTXT::reject()
{
    // The question is asked only after a change. "No" leaves compartido_.rtf as it was; "Yes", or
    // no change at all, goes on to write the text and ends in accept(), so the dialog's result
    // tells the caller whether the text was written.
    if (cambiado_
        && avisos_.mensaje(QStringLiteral("¿Desea guardar los cambios?"), kModificar, Avisos::Icono::Pregunta,
                           Avisos::Botones::SiNo, Avisos::Respuesta::Si)
               == Avisos::Respuesta::No) {
        QDialog::reject();
        return;
    }
    compartido_.rtf = rtf::escribir(*RTB_->document());
    // The length can be judged only on the finished RTF. The warning is information: the text is
    // already stored and the window closes anyway.
    if (const auto aviso = mtxt::Aviso_Longitud(compartido_.rtf.size()))
        avisos_.mensaje(*aviso, QString::fromUtf16(mtxt::kTituloPrecaucion), Avisos::Icono::Exclamacion);
    QDialog::accept();
}

void MTXT::Cortar()
{
    RTB_->setFocus();
    // No marcar() here: the change signal reports the cut, and cutting with nothing selected
    // changes nothing.
    RTB_->cut();
}

void MTXT::Copiar()
{
    RTB_->setFocus();
    RTB_->copy();
    marcar();
}

void MTXT::Pegar()
{
    RTB_->setFocus();
    const QMimeData* datos = QApplication::clipboard()->mimeData();
    // The clipboard may offer no data, and Titulo_Pegar() may have no caption for what is there;
    // either way nothing is pasted and the title stays.
    const auto titulo = datos ? mtxt::Titulo_Pegar(*datos) : std::nullopt;
    if (!titulo) return;
    setWindowTitle(*titulo);
    // Goes through Caja_MTXT, which picks between text and picture.
    RTB_->paste();
    marcar();
}

void MTXT::Deshacer()
{
    RTB_->setFocus();
    RTB_->undo();
    marcar();
}

void MTXT::Alternar(mtxt::Estilo estilo)
{
    RTB_->setFocus();
    // textCursor() returns a copy, so it must be handed back below for a format set on the cursor
    // alone to reach the box.
    QTextCursor c = RTB_->textCursor();
    if (mtxt::Alternar_Estilo(c, estilo) == mtxt::Estado::Mezcla) marcar();
    RTB_->setTextCursor(c);
}

void MTXT::Color_Letra()
{
    RTB_->setFocus();
    const QTextCharFormat actual = formatoSeleccion();
    const auto color = dialogos_.color(actual.hasProperty(QTextFormat::ForegroundBrush) ? actual.foreground().color()
                                                                                        : QColor(Qt::black));
    marcar();
    if (!color) return;
    // Only the properties set in f are merged, so a selection of several fonts keeps them and
    // changes colour alone.
    QTextCharFormat f;
    f.setForeground(*color);
    RTB_->mergeCurrentCharFormat(f);
}

void MTXT::Tipo_Letra()
{
    RTB_->setFocus();
    QFont inicial = formatoSeleccion().font();
    // With several fonts in the selection the name is a notice rather than a family, so the dialog
    // opens on the first character's font.
    if (const QString n = mtxt::Nombre_Fuente(RTB_->textCursor()); n != QString::fromUtf16(mtxt::kVariasFuentes))
        inicial.setFamilies(QStringList{n});
    const auto fuente = dialogos_.fuente(inicial);
    if (!fuente) return;
    QTextCharFormat f;
    f.setFontFamilies(QStringList{fuente->family()});
    // A font sized in pixels reports -1 points, which must not be written into the text.
    if (fuente->pointSizeF() > 0) f.setFontPointSize(fuente->pointSizeF());
    f.setFontWeight(fuente->weight());
    f.setFontItalic(fuente->italic());
    f.setFontUnderline(fuente->underline());
    f.setFontStrikeOut(fuente->strikeOut());
    RTB_->mergeCurrentCharFormat(f);
    Label1_->setText(fuente->family());
    marcar();
}

void MTXT::Resaltar()
{
    RTB_->setFocus();
    const auto color = dialogos_.color(QColor(Qt::yellow));
    if (!color) return;
    QTextCursor c = RTB_->textCursor();
    // Painting is held back while the highlight is put on, so no halfway state shows; it has to be
    // switched on again before leaving.
    setUpdatesEnabled(false);
    rtf::resaltar(c, *color);
    setUpdatesEnabled(true);
    RTB_->setTextCursor(c);
    marcar();
}

void MTXT::Alinear(Qt::Alignment alineacion)
{
    RTB_->setFocus();
    QTextCursor c = RTB_->textCursor();
    mtxt::Alinear(c, alineacion);
    marcar();
}

void MTXT::Poner_Margenes()
{
    RTB_->setFocus();
    QTextCursor c = RTB_->textCursor();
    mtxt::Poner_Margen(c);
    marcar();
}

void MTXT::Quitar_Margenes()
{
    RTB_->setFocus();
    // Takes the whole document, where Poner_Margenes() passes only the cursor.
    mtxt::Quitar_Margenes(*RTB_->document());
    marcar();
}

void MTXT::Color_Fondo()
{
    RTB_->setFocus();
    const auto color = dialogos_.color(compartido_.color.isValid() ? compartido_.color : QColor(Qt::white));
    if (!color) return;
    // Stored at once in the shared data, outside the question in reject(): answering No there
    // drops the text changes but keeps this colour.
    compartido_.color = *color;
    ponerFondo(*color);
}

void MTXT::Aplicar_Predefinido(int n)
{
    RTB_->setFocus();
    // The preset is read at each click, so one saved a moment ago applies without reopening the
    // window.
    RTB_->mergeCurrentCharFormat(presets::Formato_Preset(presets::Leer_Preset(n)));
    marcar();
}

void MTXT::Guardar_Predefinido(int n)
{
    RTB_->setFocus();
    if (avisos_.mensaje(QStringLiteral("¿Desea guardar los atributos de texto como predefinidos '%1'?").arg(n),
                        kPredefinidos, Avisos::Icono::Pregunta, Avisos::Botones::SiNo, Avisos::Respuesta::Si)
        != Avisos::Respuesta::Si)
        return;
    // A character format lists only what was set explicitly, so the default font is passed along
    // to complete it. The text is not changed and cambiado_ stays as it was.
    const auto p = presets::Preset_De_Formato(formatoSeleccion(), RTB_->document()->defaultFont());
    if (!presets::Guardar_Preset(n, p))
        avisos_.mensaje(QStringLiteral("No se han podido guardar los atributos predefinidos."), kPredefinidos,
                        Avisos::Icono::Exclamacion);
}
