/*
 * Draws the classroom's keys, display digits, menu faces and icons with QPainter and synthesizes
 * its sounds, so none of them is loaded from a file. The picture functions follow one path:
 * lienzo() gives a transparent canvas, suave() turns on smoothing, and the shapes are mostly laid
 * out in proportion to the requested size. Sonido() mixes its notes with campana() into a buffer
 * of samples, which wav() packs as a playable file in memory. Nothing is kept between calls except
 * constant tables. Pixmaps need a running QGuiApplication, so the picture functions cannot be
 * called before it exists.
 */
#include "player/aula/Recursos_Aula.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWidget>
#include <QtEndian>
#include <QtMath>

#include <array>
#include <cmath>
#include <vector>

namespace recursos_aula {

namespace {

const QColor kTinta(0x22, 0x31, 0x3F);
const QColor kPantalla(0x10, 0x24, 0x1c);  // the keypad's display glass
const QColor kCifra(0x7d, 0xf0, 0xb4);     // lit digits on it

QFont fuente(qreal px, bool negrita = true)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // Qt refuses a pixel size of zero or less, which a very small picture would otherwise produce.
    f.setPixelSize(qMax(1, qRound(px)));
    f.setBold(negrita);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QPixmap lienzo(QSize t)
{
    // A painter cannot open an empty pixmap, so a request for 0 x 20 becomes 1 x 20.
    QPixmap p(t.expandedTo(QSize(1, 1)));
    // A new pixmap's contents are undefined until it is filled.
    p.fill(Qt::transparent);
    return p;
}

void suave(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

} // namespace

// Draws one display cell: 0 to 9 a digit, 10 a low bar, 12 a star. Any other number leaves the
// glass blank.
QPixmap Glifo(int glifo, QSize tamano)
{
    QPixmap img = lienzo(tamano);
    QPainter p(&img);
    suave(p);
    // The 2 pixel pen reaches 1 pixel beyond its path, so this inset keeps the border inside the
    // picture.
    const QRectF r = QRectF(img.rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(QColor(0x4a, 0x5a, 0x52), 2));
    p.setBrush(kPantalla);
    p.drawRoundedRect(r, 5, 5);
    const qreal w = r.width(), h = r.height();
    if (glifo >= 0 && glifo <= 9) {
        p.setPen(kCifra);
        p.setFont(fuente(h * 0.72));
        p.drawText(r, Qt::AlignCenter, QString::number(glifo));
    } else if (glifo == 10) {
        p.setPen(Qt::NoPen);
        p.setBrush(kCifra);
        // On glass 50 pixels high the bar starts 11 pixels above the bottom and is 4.5 thick.
        p.drawRoundedRect(QRectF(r.left() + w * 0.2, r.bottom() - h * 0.22, w * 0.6, h * 0.09), 2, 2);
    } else if (glifo == 12) {
        p.setPen(Qt::NoPen);
        p.setBrush(kCifra);
        const QPointF c = r.center();
        const qreal ext = qMin(w, h) * 0.3, in = ext * 0.42;
        QPainterPath estrella;
        // Ten corners 36 degrees apart, the even ones on the outer radius and the odd ones on the
        // inner. The first angle is -90 degrees, which points up because y grows downwards.
        for (int i = 0; i < 10; ++i) {
            const qreal a = -M_PI / 2 + i * M_PI / 5;
            const qreal rad = i % 2 ? in : ext;
            const QPointF q(c.x() + rad * std::cos(a), c.y() + rad * std::sin(a));
            i ? estrella.lineTo(q) : estrella.moveTo(q);
        }
        estrella.closeSubpath();
        p.drawPath(estrella);
    }
    return img;
}

QPixmap Tecla(const QString& rotulo, bool pulsada, QSize tamano)
{
    QPixmap img = lienzo(tamano);
    QPainter p(&img);
    suave(p);
    const QRectF fuera = QRectF(img.rect()).adjusted(2, 2, -2, -2);
    const qreal hundido = pulsada ? 3 : 0;
    // The key's side: visible below a released key, gone when it is pressed in.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5b, 0x6b, 0x7c));
    p.drawRoundedRect(fuera.adjusted(0, 4, 0, 0), 9, 9);
    // Pressing shifts the face down by 3 pixels without resizing it. On a key 60 pixels high it
    // spans 2 to 54 when released and 5 to 57 when pressed, over a side that ends at 58. The label
    // is centred on the face and moves with it.
    const QRectF cara = fuera.adjusted(0, hundido, 0, -4 + hundido);
    QLinearGradient g(cara.topLeft(), cara.bottomLeft());
    g.setColorAt(0, pulsada ? QColor(0xb8, 0xc6, 0xd4) : QColor(0xfb, 0xfd, 0xff));
    g.setColorAt(1, pulsada ? QColor(0x9a, 0xab, 0xbd) : QColor(0xd9, 0xe2, 0xeb));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x7b, 0x8b, 0x9c), 1.2));
    p.drawRoundedRect(cara, 9, 9);
    p.setPen(kTinta);
    // Labels of three or more characters get a smaller font to fit the key: on a face 52 pixels
    // high, 15 pixels instead of 26.
    p.setFont(fuente(rotulo.size() > 2 ? cara.height() * 0.28 : cara.height() * 0.5));
    p.drawText(cara, Qt::AlignCenter, rotulo);
    return img;
}

QPixmap Cara_Menu(Cara cara, bool encendida, QSize tamano)
{
    QPixmap img = lienzo(tamano);
    QPainter p(&img);
    suave(p);
    // The glow ring below lies 1 pixel outside this circle with a 3 pixel pen, so it reaches 2.5
    // pixels out and still fits in the 3 pixel margin.
    const QRectF r = QRectF(img.rect()).adjusted(3, 3, -3, -3);
    QColor color;
    switch (cara) {
    case Cara::Programados: color = QColor(0x2a, 0x8f, 0x5a); break;
    case Cara::No_Terminados: color = QColor(0xc9, 0x78, 0x0c); break;
    case Cara::Libre: color = QColor(0x70, 0x80, 0x90); break;
    case Cara::Mensajes: color = QColor(0x2b, 0x7b, 0xb9); break;
    case Cara::Cambio_Usuario: color = QColor(0xcf, 0x4a, 0x40); break;
    }
    // An unlit face loses its own colour but keeps its white symbol, so it can still be
    // recognized.
    if (!encendida) color = QColor(0x8c, 0x95, 0x9f);
    // The light spot sits up and to the left of the centre, which makes the disc look rounded.
    QRadialGradient g(r.center() - QPointF(r.width() * 0.18, r.height() * 0.2), r.width() * 0.75);
    g.setColorAt(0, color.lighter(encendida ? 150 : 125));
    g.setColorAt(1, color);
    p.setBrush(g);
    p.setPen(QPen(color.darker(140), 2));
    p.drawEllipse(r);
    if (encendida && cara != Cara::No_Terminados) {
        // A lit face glows, so the working buttons stand out from the rest; the
        // unfinished works are only shown, so theirs does not.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xff, 0xf2, 0x9a, 200), 3));
        p.drawEllipse(r.adjusted(-1, -1, 1, 1));
    }
    const QPointF c = r.center();
    // The symbols are measured in tenths of the disc's width: a picture of 84 pixels has a disc of
    // 78 and a unit of 7.8.
    const qreal u = r.width() / 10;
    p.setPen(QPen(Qt::white, u * 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    switch (cara) {
    case Cara::Programados: {
        QPainterPath t;
        // The tip reaches further right than the base does left, which puts the triangle's centre
        // of mass only 0.2 units from the disc's centre.
        t.moveTo(c + QPointF(-u * 1.6, -u * 2.4));
        t.lineTo(c + QPointF(u * 2.6, 0));
        t.lineTo(c + QPointF(-u * 1.6, u * 2.4));
        t.closeSubpath();
        p.drawPath(t);
        break;
    }
    case Cara::No_Terminados:
        p.setBrush(Qt::NoBrush);
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock. The arc
        // runs from twelve round to three and leaves the upper right quarter open; the two lines
        // are a clock's hands.
        p.drawArc(QRectF(c.x() - u * 2.6, c.y() - u * 2.6, u * 5.2, u * 5.2), 90 * 16, 270 * 16);
        p.drawLine(c, c + QPointF(0, -u * 1.8));
        p.drawLine(c, c + QPointF(u * 1.3, u * 0.6));
        break;
    case Cara::Libre:
        p.drawEllipse(c, u * 0.5, u * 0.5);
        break;
    case Cara::Mensajes: {
        const QRectF sobre(c.x() - u * 2.8, c.y() - u * 1.9, u * 5.6, u * 3.8);
        p.setBrush(Qt::NoBrush);
        p.drawRect(sobre);
        p.drawLine(sobre.topLeft(), QPointF(c.x(), c.y() + u * 0.4));
        p.drawLine(QPointF(c.x(), c.y() + u * 0.4), sobre.topRight());
        break;
    }
    case Cara::Cambio_Usuario:
        p.drawEllipse(QPointF(c.x(), c.y() - u * 1.4), u * 1.2, u * 1.2);
        // Draws the upper half of the ellipse closed by a straight edge, as shoulders under the
        // head.
        p.drawChord(QRectF(c.x() - u * 2.4, c.y() + u * 0.3, u * 4.8, u * 4.2), 0, 180 * 16);
        break;
    }
    return img;
}

void Pintar_Fondo(QPainter& p, const QRect& r)
{
    // The caller goes on drawing with the same painter, so its pen, brush and hints are put back
    // at the end.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x26, 0x4c, 0x72));
    g.setColorAt(1, QColor(0x13, 0x27, 0x3f));
    p.fillRect(r, g);
    p.setPen(QPen(QColor(0x8d, 0xa9, 0xc6), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(r).adjusted(1, 1, -1, -1), 10, 10);
    p.restore();
}

void Centrar(QWidget& ventana)
{
    // Centres on the window that holds the parent, or on the screen without a parent. With
    // neither, the window stays where it is.
    const QWidget* base = ventana.parentWidget() ? ventana.parentWidget()->window() : nullptr;
    const QRect zona = base ? base->geometry() : ventana.screen() ? ventana.screen()->geometry() : QRect();
    // For a base of 1024 x 768 at the origin and a window of 696 x 532, the centres are (511, 383)
    // and (347, 265), so the window goes to (164, 118).
    if (!zona.isEmpty()) ventana.move(zona.center() - ventana.rect().center());
}

namespace {

enum class Forma { Circulo, Triangulo, Octogono, Cuadro, Bocadillo };

// The colour is 0xAARRGGBB. The symbol has to be a zero-terminated string, because Icono()
// converts it without giving a length.
struct Icono_Def
{
    Forma forma;
    QRgb color;
    const char16_t* simbolo;
};

// Icon numbers are fixed by the notices' codes: 0 a task problem, 13 the administrator
// informed, 17 the ordinary notice; the blinking codes use 0, 1, 3, 4, 7, 12, 14, 15, 17.
const std::array<Icono_Def, kIconos> kDefIconos{{
    {Forma::Triangulo, 0xffe0a020, u"!"},  // 0 warning
    {Forma::Circulo, 0xff2b7bb9, u"i"},    // 1 information
    {Forma::Circulo, 0xff2a8f5a, u"?"},    // 2 question
    {Forma::Circulo, 0xffcf4a40, u"\u2715"}, // 3 error
    {Forma::Circulo, 0xffe07a20, u"!"},    // 4 attention
    {Forma::Circulo, 0xff2a8f5a, u"\u2713"}, // 5 done
    {Forma::Cuadro, 0xff2b7bb9, u"\u2709"}, // 6 mail
    {Forma::Octogono, 0xffc0392b, u"\u2014"}, // 7 stop
    {Forma::Cuadro, 0xff7058c0, u"\u2605"}, // 8 star
    {Forma::Cuadro, 0xffc9780c, u"\u266a"}, // 9 music
    {Forma::Cuadro, 0xff16867e, u"\u270e"}, // 10 write
    {Forma::Circulo, 0xffd4a80a, u"\u2600"}, // 11 idea
    {Forma::Triangulo, 0xffcf4a40, u"!"},  // 12 danger
    {Forma::Cuadro, 0xff1d3a5c, u"\u2691"}, // 13 the administrator
    {Forma::Circulo, 0xff8e44ad, u"\u231b"}, // 14 time
    {Forma::Cuadro, 0xff34495e, u"\u260e"}, // 15 call
    {Forma::Cuadro, 0xff6c7a89, u"\u2699"}, // 16 settings
    {Forma::Bocadillo, 0xff2b7bb9, u"\u2026"}, // 17 a notice
    {Forma::Circulo, 0xff27ae60, u"\u263a"}, // 18 well done
    {Forma::Cuadro, 0xff0e7c9b, u"\u2602"}, // 19 cover
}};

// Builds the outline inside r as one closed path, so Icono() can fill and stroke it in a single
// call.
QPainterPath forma(Forma f, const QRectF& r)
{
    QPainterPath camino;
    const QPointF c = r.center();
    switch (f) {
    case Forma::Circulo: camino.addEllipse(r); break;
    case Forma::Cuadro: camino.addRoundedRect(r, r.width() * 0.2, r.height() * 0.2); break;
    case Forma::Triangulo:
        camino.moveTo(c.x(), r.top());
        camino.lineTo(r.right(), r.bottom());
        camino.lineTo(r.left(), r.bottom());
        camino.closeSubpath();
        break;
    case Forma::Octogono:
        for (int i = 0; i < 8; ++i) {
            // Starting at 22.5 degrees puts flat sides at the top, bottom, left and right instead
            // of corners.
            const qreal a = M_PI / 8 + i * M_PI / 4;
            const QPointF q(c.x() + r.width() / 2 * std::cos(a), c.y() + r.height() / 2 * std::sin(a));
            i ? camino.lineTo(q) : camino.moveTo(q);
        }
        camino.closeSubpath();
        break;
    case Forma::Bocadillo: {
        const QRectF globo = r.adjusted(0, 0, 0, -r.height() * 0.2);
        camino.addRoundedRect(globo, r.width() * 0.22, r.height() * 0.22);
        QPainterPath pico;
        // The tail starts 1 pixel inside the balloon so that the two overlap; united() then leaves
        // one outline with no line between them.
        pico.moveTo(globo.left() + globo.width() * 0.25, globo.bottom() - 1);
        pico.lineTo(globo.left() + globo.width() * 0.2, r.bottom());
        pico.lineTo(globo.left() + globo.width() * 0.48, globo.bottom() - 1);
        pico.closeSubpath();
        camino = camino.united(pico);
        break;
    }
    }
    return camino;
}

} // namespace

QPixmap Icono(int i, QSize tamano)
{
    // An unknown number falls back to the ordinary notice's icon, so the index stays within the
    // table.
    const Icono_Def& d = kDefIconos[size_t(i >= 0 && i < kIconos ? i : 17)];
    QPixmap img = lienzo(tamano);
    QPainter p(&img);
    suave(p);
    const QRectF r = QRectF(img.rect()).adjusted(2, 2, -2, -2);
    const QColor color = QColor::fromRgba(d.color);
    const QPainterPath camino = forma(d.forma, r);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, color.lighter(135));
    g.setColorAt(1, color);
    p.setBrush(g);
    p.setPen(QPen(color.darker(150), 1.5));
    p.drawPath(camino);
    // The symbol sits in the shape's body (a triangle's lower part, a bubble's balloon).
    QRectF texto = r;
    // A 48 pixel icon has a shape 44 high; the triangle's text area loses the top 13.2, and 0.75
    // of the remaining 30.8 gives a 23 pixel font.
    if (d.forma == Forma::Triangulo) texto = r.adjusted(0, r.height() * 0.3, 0, 0);
    if (d.forma == Forma::Bocadillo) texto = r.adjusted(0, 0, 0, -r.height() * 0.2);
    p.setPen(Qt::white);
    p.setFont(fuente(texto.height() * (d.forma == Forma::Triangulo ? 0.75 : 0.6)));
    p.drawText(texto, Qt::AlignCenter, QString::fromUtf16(d.simbolo));
    return img;
}

namespace {

// Samples per second, shared by the synthesis and the header, so pitch and duration agree on
// playback.
constexpr int kMuestreo = 22050;

// A soft bell: a sine with a short attack and an exponential fade, added into `v`.
void campana(std::vector<double>& v, double inicio, double hz, double duracion, double fuerza)
{
    const size_t desde = size_t(inicio * kMuestreo);
    const size_t n = size_t(duracion * kMuestreo);
    // The second condition cuts a note at the buffer's end instead of writing past it.
    for (size_t i = 0; i < n && desde + i < v.size(); ++i) {
        const double t = double(i) / kMuestreo;
        // The level rises over the first 8 ms, because a sudden start would be heard as a click.
        const double ataque = qMin(1.0, t / 0.008);
        // At the note's end the exponent is -6, about 0.25 percent of the full level, so the cut
        // cannot be heard.
        const double caida = std::exp(-t * 6.0 / duracion);
        // Adds to what is already there, so overlapping notes mix. The second sine is an octave
        // higher at a quarter of the strength.
        v[desde + i] += fuerza * ataque * caida * (std::sin(2 * M_PI * hz * t) + 0.25 * std::sin(4 * M_PI * hz * t));
    }
}

QByteArray wav(const std::vector<double>& v)
{
    QByteArray datos;
    datos.reserve(int(v.size() * 2));
    for (double x : v) {
        // The limit comes before the conversion, so a loud mix is flattened rather than
        // overflowing 16 bits: 0.5 becomes 15000 and 1.4 becomes 30000.
        const qint16 s = qint16(qBound(-1.0, x, 1.0) * 30000);
        char b[2];
        qToLittleEndian(s, b);
        datos.append(b, 2);
    }
    QByteArray f;
    auto u32 = [&f](quint32 x) { char b[4]; qToLittleEndian(x, b); f.append(b, 4); };
    auto u16 = [&f](quint16 x) { char b[2]; qToLittleEndian(x, b); f.append(b, 2); };
    f.append("RIFF");
    // Counts what follows this field: the 36 remaining header bytes and the samples. For 1000
    // samples that is 2036, in a file of 2044 bytes.
    u32(quint32(36 + datos.size()));
    // The space belongs to the four-character chunk name.
    f.append("WAVEfmt ");
    // The length of the six format fields that follow.
    u32(16);
    u16(1);             // PCM
    u16(1);             // mono
    u32(kMuestreo);
    u32(kMuestreo * 2); // bytes per second
    u16(2);             // block
    u16(16);            // bits
    f.append("data");
    u32(quint32(datos.size()));
    f.append(datos);
    return f;
}

} // namespace

// Returns a complete WAV file in memory, or an empty array for a number outside 1 to kSonidos.
// Zero is among those, since the host makes the beep itself.
QByteArray Sonido(int n)
{
    if (n < 1 || n > kSonidos) return {};
    // Nine short, distinct signals: a falling chime, a rising one, knocks, a triad...
    struct Nota { double inicio, hz, duracion, fuerza; };
    // Built on the first valid call and then reused. The strengths leave room for mixing: the
    // three notes of sound 4 start together at 0.18 each and reach at most 0.675 with their
    // overtones, below the limit of 1.
    static const std::array<std::vector<Nota>, kSonidos> kNotas{{
        {{0.00, 1318.5, 0.45, 0.25}, {0.16, 1046.5, 0.45, 0.30}},
        {{0.00, 783.99, 0.38, 0.20}, {0.09, 987.77, 0.38, 0.20}, {0.18, 1174.66, 0.40, 0.30}},
        {{0.00, 659.25, 0.40, 0.25}, {0.17, 659.25, 0.40, 0.25}},
        {{0.00, 523.25, 0.60, 0.18}, {0.00, 659.25, 0.60, 0.18}, {0.00, 783.99, 0.60, 0.18}},
        {{0.00, 880.0, 0.20, 0.30}, {0.12, 880.0, 0.20, 0.30}, {0.24, 880.0, 0.20, 0.30}},
        {{0.00, 1567.98, 0.30, 0.22}, {0.08, 1318.5, 0.30, 0.22}, {0.16, 1046.5, 0.30, 0.22}, {0.24, 783.99, 0.40, 0.25}},
        {{0.00, 440.0, 0.70, 0.35}},
        {{0.00, 987.77, 0.25, 0.25}, {0.20, 1318.5, 0.45, 0.30}},
        {{0.00, 392.0, 0.35, 0.30}, {0.25, 349.23, 0.50, 0.30}},
    }};
    const auto& notas = kNotas[size_t(n - 1)];
    double fin = 0;
    // Takes the latest end among the notes, whatever their order. Sound 1 ends at 0.16 + 0.45 =
    // 0.61 seconds, and the 0.05 added below gives a 0.66 second buffer with a short silence at
    // its end.
    for (const Nota& x : notas) fin = qMax(fin, x.inicio + x.duracion);
    std::vector<double> v(size_t((fin + 0.05) * kMuestreo), 0.0);
    for (const Nota& x : notas) campana(v, x.inicio, x.hz, x.duracion, x.fuerza);
    return wav(v);
}

} // namespace recursos_aula
