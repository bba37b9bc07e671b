// Draws every picture, icon and sound that Quizarion carries as a default.
//
//   generar_recursos <output folder>
//
// writes <out>/tema/*.png (pictures that generate.sh turns into GIF), <out>/tema/*.jpg,
// <out>/sonidos/1.wav .. 3.wav, <out>/iconos/<name>-<size>.png (sizes for the .ico
// files) and two previews that put the pieces together the way the player shows them.
// Everything is vector drawing with QPainter plus synthesised PCM, so the results are
// our own work and the same on every run.

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// One calm palette for the whole theme: a slate ink for text, a soft blue-grey
// paper and one clear colour per meaning.
const QColor kTinta(0x22, 0x31, 0x3F);
const QColor kPapel(0xF3, 0xF6, 0xF9);
const QColor kAzul(0x2B, 0x7B, 0xB9);     // navigation, chosen answer
const QColor kVerde(0x2A, 0x8F, 0x5A);    // right, passed, start
const QColor kRojo(0xCF, 0x4A, 0x40);     // leave, wrong, failed
const QColor kAmbar(0xC9, 0x78, 0x0C);    // marked questions
const QColor kVioleta(0x70, 0x58, 0xC0);  // reveal the solution
const QColor kGrisTexto(0x96, 0xA1, 0xAD); // symbols of inactive buttons
const QColor kGrisBorde(0xC3, 0xCA, 0xD3);

QString gSalida;

QFont fuente(int px, bool negrita = true)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    f.setBold(negrita);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QImage lienzo(int w, int h, QColor relleno = Qt::transparent)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(relleno);
    return img;
}

void iniciar(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// A picture of w x h filled top to bottom from one colour to another.
QImage papel(int w, int h, QColor arriba, QColor abajo)
{
    QImage img = lienzo(w, h);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, arriba);
    g.setColorAt(1, abajo);
    p.fillRect(img.rect(), g);
    return img;
}

// `a` moved towards `b` by t (0..1).
QColor mezclar(QColor a, QColor b, qreal t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

void guardarPng(const QImage& img, const QString& ruta)
{
    if (!img.save(gSalida + u'/' + ruta, "PNG")) {
        std::fprintf(stderr, "no se pudo escribir %s\n", qPrintable(ruta));
        std::exit(1);
    }
}

void guardarJpeg(QImage img, const QString& ruta)
{
    // No stray text keys: the carried bytes should hold the picture and nothing else.
    img = img.convertToFormat(QImage::Format_RGB32);
    for (const QString& k : img.textKeys()) img.setText(k, QString());
    QImageWriter w(gSalida + u'/' + ruta, "jpeg");
    w.setQuality(92);
    w.setOptimizedWrite(true);
    if (!w.write(img)) {
        std::fprintf(stderr, "no se pudo escribir %s: %s\n", qPrintable(ruta), qPrintable(w.errorString()));
        std::exit(1);
    }
}

// GIF keeps one transparent colour and no partial alpha. Edge pixels are blended
// over the light paper the pictures usually sit on and made opaque, the faint ones
// dropped, so the outline stays smooth on the theme's backgrounds.
QImage paraGif(const QImage& origen, QColor mate = kPapel)
{
    QImage img = origen.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* fila = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = fila[x];
            const int a = qAlpha(c);
            if (a == 255) continue;
            if (a < 100) {
                fila[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            auto mezcla = [a](int v, int m) { return (v * a + m * (255 - a) + 127) / 255; };
            fila[x] = qRgb(mezcla(qRed(c), mate.red()), mezcla(qGreen(c), mate.green()), mezcla(qBlue(c), mate.blue()));
        }
    }
    return img;
}

// ---------------------------------------------------------------- symbols

enum class Simbolo { Salir, Marcar, Atras, Adelante, Revelar, Visto, Cruz, Iniciar, Pregunta };

// Draws a symbol inside r (square) in colour c. Strokes scale with the box so the
// same symbol serves a 20-pixel button and a 110-pixel result picture.
void simbolo(QPainter& p, Simbolo s, const QRectF& r, QColor c, qreal grosor = 0)
{
    const qreal t = grosor > 0 ? grosor : r.width() * 0.13;
    // A polyline through points given in unit coordinates of the box.
    auto linea = [&r](std::initializer_list<QPointF> puntos, bool cerrada = false) {
        QPainterPath camino;
        for (const QPointF& q : puntos) {
            const QPointF e(r.left() + q.x() * r.width(), r.top() + q.y() * r.height());
            if (camino.elementCount() == 0)
                camino.moveTo(e);
            else
                camino.lineTo(e);
        }
        if (cerrada) camino.closeSubpath();
        return camino;
    };
    auto pluma = [&p, c](qreal ancho) { p.setPen(QPen(c, ancho, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)); };
    p.save();
    pluma(t);
    p.setBrush(Qt::NoBrush);
    switch (s) {
    case Simbolo::Salir:
        // An open door frame with an arrow walking out of it.
        p.drawPath(linea({{0.52, 0.12}, {0.16, 0.12}, {0.16, 0.88}, {0.52, 0.88}}));
        p.drawPath(linea({{0.40, 0.5}, {0.90, 0.5}}));
        p.drawPath(linea({{0.70, 0.30}, {0.91, 0.5}, {0.70, 0.70}}));
        break;
    case Simbolo::Marcar:
        p.drawPath(linea({{0.24, 0.10}, {0.24, 0.92}}));
        pluma(t * 0.6);
        p.setBrush(c);
        p.drawPath(linea({{0.24, 0.12}, {0.86, 0.12}, {0.70, 0.33}, {0.86, 0.54}, {0.24, 0.54}}, true));
        break;
    case Simbolo::Atras:
        p.drawPath(linea({{0.86, 0.5}, {0.16, 0.5}}));
        p.drawPath(linea({{0.44, 0.20}, {0.14, 0.5}, {0.44, 0.80}}));
        break;
    case Simbolo::Adelante:
        p.drawPath(linea({{0.14, 0.5}, {0.84, 0.5}}));
        p.drawPath(linea({{0.56, 0.20}, {0.86, 0.5}, {0.56, 0.80}}));
        break;
    case Simbolo::Revelar: {
        // An eye: the solution becomes visible.
        QPainterPath ojo;
        auto P = [&r](qreal x, qreal y) { return QPointF(r.left() + x * r.width(), r.top() + y * r.height()); };
        ojo.moveTo(P(0.04, 0.5));
        ojo.quadTo(P(0.5, 0.02), P(0.96, 0.5));
        ojo.quadTo(P(0.5, 0.98), P(0.04, 0.5));
        pluma(t * 0.85);
        p.drawPath(ojo);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(P(0.5, 0.5), r.width() * 0.17, r.height() * 0.17);
        break;
    }
    case Simbolo::Visto:
        p.drawPath(linea({{0.20, 0.53}, {0.41, 0.74}, {0.80, 0.30}}));
        break;
    case Simbolo::Cruz:
        p.drawPath(linea({{0.28, 0.28}, {0.72, 0.72}}));
        p.drawPath(linea({{0.72, 0.28}, {0.28, 0.72}}));
        break;
    case Simbolo::Iniciar:
        pluma(t * 0.7);
        p.setBrush(c);
        p.drawPath(linea({{0.26, 0.16}, {0.84, 0.5}, {0.26, 0.84}}, true));
        break;
    case Simbolo::Pregunta: {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        QPainterPath texto;
        texto.addText(0, 0, fuente(int(r.height() * 0.78)), QStringLiteral("?"));
        texto.translate(r.center() - texto.boundingRect().center());
        p.drawPath(texto);
        break;
    }
    }
    p.restore();
}

// ---------------------------------------------------------------- buttons and marks

// The navigation buttons are squares of the size a new question lays them out at (its
// elements 0..4 and 41..45 are 70 x 70), a symbol over its word. The buttons of the
// confirmation window and the introduction's continue button are wide, with the word
// beside the symbol: the confirmation picture leaves a band for two of them side by side.
constexpr int kBotonLado = 70;
constexpr int kBotonAncho = 140;
constexpr int kBotonAlto = 35;
constexpr int kMarca = 50;

// The colours of a button's body, edge, ledge and content.
struct Colores_Boton
{
    QColor arriba, abajo, borde, repisa, contenido;
};

Colores_Boton colores(QColor color, bool activo)
{
    if (activo) return {color.lighter(115), color, color.darker(120), color.darker(145), Qt::white};
    return {QColor(0xF1, 0xF3, 0xF6), QColor(0xE2, 0xE6, 0xEB), kGrisBorde, QColor(0xC8, 0xCE, 0xD6), kGrisTexto};
}

// A rounded body of w x h with a ledge two pixels deep (depth without soft shadows,
// which GIF cannot keep). Active buttons are coloured with white content; inactive
// ones are a quiet grey so the student sees at a glance what can be pressed. Returns
// the body's rectangle.
QRectF cuerpoBoton(QPainter& p, int w, int h, qreal radio, const Colores_Boton& c, bool activo)
{
    const QRectF cuerpo(0.5, 0.5, w - 1, h - 3);
    p.setPen(Qt::NoPen);
    p.setBrush(c.repisa);
    p.drawRoundedRect(cuerpo.translated(0, 2), radio, radio);
    QLinearGradient g(cuerpo.topLeft(), cuerpo.bottomLeft());
    g.setColorAt(0, c.arriba);
    g.setColorAt(1, c.abajo);
    p.setBrush(g);
    p.setPen(QPen(c.borde, 1));
    p.drawRoundedRect(cuerpo, radio, radio);
    if (activo) {
        // A thin light line under the top edge, as light falling on the button.
        p.setPen(QPen(QColor(255, 255, 255, 70), 1));
        p.drawLine(QPointF(cuerpo.left() + radio, cuerpo.top() + 1.5), QPointF(cuerpo.right() - radio, cuerpo.top() + 1.5));
    }
    return cuerpo;
}

// The largest bold size (at most 12 pixels) at which every word fits a square button.
int tamanoEtiqueta(const QStringList& textos)
{
    int px = 12;
    for (const QString& t : textos)
        while (px > 8 && QFontMetricsF(fuente(px)).horizontalAdvance(t) > kBotonLado - 8) --px;
    return px;
}

// A navigation button: the symbol over its word, in `px` bold pixels.
QImage boton(Simbolo s, const QString& texto, QColor color, bool activo, int px)
{
    QImage img = lienzo(kBotonLado, kBotonLado);
    QPainter p(&img);
    iniciar(p);
    const Colores_Boton c = colores(color, activo);
    const QRectF cuerpo = cuerpoBoton(p, kBotonLado, kBotonLado, 12, c, activo);
    const qreal lado = 28;
    simbolo(p, s, QRectF((kBotonLado - lado) / 2, cuerpo.top() + 8, lado, lado), c.contenido, 3.4);
    p.setPen(c.contenido);
    p.setFont(fuente(px));
    p.drawText(QRectF(0, cuerpo.top() + 41, kBotonLado, 20), Qt::AlignHCenter | Qt::AlignVCenter, texto);
    return img;
}

// A wide button: the symbol beside its word.
QImage botonAncho(Simbolo s, const QString& texto, QColor color, bool activo)
{
    QImage img = lienzo(kBotonAncho, kBotonAlto);
    QPainter p(&img);
    iniciar(p);
    const Colores_Boton c = colores(color, activo);
    const QRectF cuerpo = cuerpoBoton(p, kBotonAncho, kBotonAlto, 10, c, activo);
    const QFont f = fuente(13);
    const qreal anchoTexto = QFontMetricsF(f).horizontalAdvance(texto);
    const qreal lado = 18, hueco = 8;
    const qreal x0 = std::round((kBotonAncho - (lado + hueco + anchoTexto)) / 2);
    const QRectF caja(x0, cuerpo.center().y() - lado / 2, lado, lado);
    simbolo(p, s, caja, c.contenido, 2.6);
    p.setPen(c.contenido);
    p.setFont(f);
    p.drawText(QRectF(x0 + lado + hueco, cuerpo.top(), anchoTexto + 2, cuerpo.height()), Qt::AlignLeft | Qt::AlignVCenter,
               texto);
    return img;
}

QImage marcaOpcion(int tipo) // 0 chosen, 1 not chosen, 2 wrongly chosen
{
    QImage img = lienzo(kMarca, kMarca);
    QPainter p(&img);
    iniciar(p);
    const QPointF c(kMarca / 2.0, kMarca / 2.0);
    const qreal r = 21;
    if (tipo == 1) {
        p.setPen(QPen(QColor(0x9A, 0xA6, 0xB2), 3));
        p.setBrush(Qt::white);
        p.drawEllipse(c, r - 1.5, r - 1.5);
        return img;
    }
    const QColor base = tipo == 0 ? kAzul : kRojo;
    QLinearGradient g(0, c.y() - r, 0, c.y() + r);
    g.setColorAt(0, base.lighter(118));
    g.setColorAt(1, base.darker(105));
    p.setPen(QPen(base.darker(125), 1.2));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    const QRectF caja(c.x() - 17, c.y() - 17, 34, 34);
    simbolo(p, tipo == 0 ? Simbolo::Visto : Simbolo::Cruz, caja, Qt::white, 5);
    return img;
}

// ---------------------------------------------------------------- logo and emblem

// The emblem: a rounded blue tile holding a "Q" whose tail is a check mark.
void emblema(QPainter& p, const QRectF& r)
{
    const qreal s = r.width();
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, kAzul.lighter(125));
    g.setColorAt(1, kAzul.darker(115));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, s * 0.22, s * 0.22);
    const QPointF c(r.left() + s * 0.46, r.top() + s * 0.45);
    const qreal anillo = s * 0.27;
    p.setPen(QPen(Qt::white, s * 0.115, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The ring leaves a gap at the lower right, where the check mark crosses it as
    // the tail of the Q.
    p.drawArc(QRectF(c.x() - anillo, c.y() - anillo, 2 * anillo, 2 * anillo), -70 * 16, -290 * 16);
    QPainterPath cola;
    cola.moveTo(r.left() + s * 0.47, r.top() + s * 0.57);
    cola.lineTo(r.left() + s * 0.62, r.top() + s * 0.73);
    cola.lineTo(r.left() + s * 0.85, r.top() + s * 0.44);
    p.setPen(QPen(kVerde.lighter(150), s * 0.115, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(cola);
}

QImage logotipo()
{
    QImage img = lienzo(160, 120);
    QPainter p(&img);
    iniciar(p);
    emblema(p, QRectF(48, 6, 64, 64));
    p.setPen(kTinta);
    p.setFont(fuente(24));
    p.drawText(QRectF(0, 76, 160, 36), Qt::AlignCenter, QStringLiteral("Quizarion"));
    return img;
}

// ---------------------------------------------------------------- backgrounds

void circuloSuave(QPainter& p, QPointF c, qreal r, QColor color, int alfa)
{
    QRadialGradient g(c, r);
    QColor a = color, b = color;
    a.setAlpha(alfa);
    b.setAlpha(0);
    g.setColorAt(0, a);
    g.setColorAt(0.7, QColor(color.red(), color.green(), color.blue(), alfa * 2 / 3));
    g.setColorAt(1, b);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// Question and introduction sheet: near-white paper, decoration only in the corners
// so that dark text and the answer boxes stay readable everywhere.
QImage hoja()
{
    QImage img = papel(800, 600, QColor(0xF8, 0xFA, 0xFC), QColor(0xEA, 0xF0, 0xF5));
    QPainter p(&img);
    iniciar(p);
    circuloSuave(p, QPointF(-40, -60), 260, kAzul, 22);
    circuloSuave(p, QPointF(840, 650), 300, kAzul, 26);
    circuloSuave(p, QPointF(700, 700), 200, kVerde, 14);
    return img;
}

// Result sheet: the same paper with a soft light behind the verdict at the bottom.
QImage hojaEvaluacion()
{
    QImage img = papel(800, 600, QColor(0xFA, 0xFB, 0xFD), QColor(0xE8, 0xEE, 0xF4));
    QPainter p(&img);
    iniciar(p);
    circuloSuave(p, QPointF(400, 640), 330, QColor(0xFF, 0xFF, 0xFF), 200);
    circuloSuave(p, QPointF(-60, 640), 260, kAzul, 20);
    circuloSuave(p, QPointF(860, 640), 260, kAzul, 20);
    // A thin accent on the left edge gives the sheet a head without touching the text.
    p.fillRect(QRectF(0, 0, 4, 600), QColor(0xB4, 0xCB, 0xE0));
    return img;
}

// Main window background: a deeper blue-grey with slow waves; only its borders show
// behind the 800 x 600 screens, and the classroom window shows it whole.
QImage granFondo()
{
    const int w = 1024, h = 768;
    QImage img = lienzo(w, h);
    QPainter p(&img);
    iniciar(p);
    QLinearGradient g(0, 0, w * 0.3, h);
    g.setColorAt(0, QColor(0xDD, 0xE7, 0xF0));
    g.setColorAt(1, QColor(0xBF, 0xD0, 0xE0));
    p.fillRect(img.rect(), g);
    circuloSuave(p, QPointF(w * 0.15, h * 0.1), 420, QColor(0xFF, 0xFF, 0xFF), 90);
    for (int i = 0; i < 3; ++i) {
        QPainterPath ola;
        const qreal base = h * (0.70 + 0.08 * i);
        ola.moveTo(0, base);
        ola.cubicTo(w * 0.30, base - 70 + 25 * i, w * 0.60, base + 60 - 15 * i, w, base - 30);
        ola.lineTo(w, h);
        ola.lineTo(0, h);
        ola.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 34 + 10 * i));
        p.drawPath(ola);
    }
    // A quiet signature in the corner.
    p.setOpacity(0.35);
    emblema(p, QRectF(w - 176, h - 58, 36, 36));
    p.setOpacity(0.45);
    p.setPen(QColor(0xFF, 0xFF, 0xFF));
    p.setFont(fuente(20));
    p.drawText(QRectF(w - 134, h - 58, 120, 36), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quizarion"));
    return img;
}

// ---------------------------------------------------------------- notices and verdicts

// The borderless notice shown after a check or a mark: a symbol in a coloured disc
// and one word. The picture is the whole window, so it draws its own frame.
QImage aviso(Simbolo s, const QString& texto, QColor color)
{
    const int w = 320, h = 240;
    QImage img = papel(w, h, Qt::white, mezclar(Qt::white, color, 0.15));
    QPainter p(&img);
    iniciar(p);
    p.setPen(QPen(color, 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2, 2, w - 4, h - 4));

    const QPointF c(w / 2.0, 92);
    const qreal r = 56;
    QLinearGradient d(0, c.y() - r, 0, c.y() + r);
    d.setColorAt(0, color.lighter(115));
    d.setColorAt(1, color.darker(108));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(color.red(), color.green(), color.blue(), 40));
    p.drawEllipse(c, r + 8, r + 8);
    p.setBrush(d);
    p.drawEllipse(c, r, r);
    const qreal lado = s == Simbolo::Marcar ? 60 : 78;
    // The flag's pole stands at its left, so its box moves right to look centred.
    const QPointF ajuste = s == Simbolo::Marcar ? QPointF(4, 2) : QPointF();
    simbolo(p, s, QRectF(c.x() - lado / 2 + ajuste.x(), c.y() - lado / 2 + ajuste.y(), lado, lado), Qt::white,
            s == Simbolo::Marcar ? 8 : 11);
    p.setPen(color.darker(135));
    p.setFont(fuente(30));
    p.drawText(QRectF(0, 160, w, 52), Qt::AlignCenter, texto);
    return img;
}

// Where a new test's header places the confirmation's two buttons (Cabecera_Test::Nueva
// in the core holds the same numbers).
const QPoint kSitioSalir(13, 189), kSitioRegresar(167, 189);

QImage confirmacion()
{
    const int w = 320, h = 240;
    QImage img = papel(w, h, Qt::white, QColor(0xEE, 0xF3, 0xF8));
    QPainter p(&img);
    iniciar(p);
    // The lower band is where the two answer pictures sit: a new test places them at
    // kSitioSalir and kSitioRegresar, side by side and centred in it.
    p.fillRect(QRectF(0, 172, w, h - 172), QColor(0xE4, 0xEB, 0xF2));
    p.setPen(QPen(QColor(0xD2, 0xDB, 0xE5), 1));
    p.drawLine(QPointF(0, 172.5), QPointF(w, 172.5));
    p.setPen(QPen(kAzul, 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2, 2, w - 4, h - 4));

    const QPointF c(52, 62);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kAzul.red(), kAzul.green(), kAzul.blue(), 40));
    p.drawEllipse(c, 34, 34);
    p.setBrush(kAzul);
    p.drawEllipse(c, 28, 28);
    simbolo(p, Simbolo::Pregunta, QRectF(c.x() - 20, c.y() - 20, 40, 40), Qt::white);

    p.setPen(kTinta);
    p.setFont(fuente(22));
    p.drawText(QRectF(98, 30, w - 110, 34), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("¿Desea salir?"));
    p.setFont(fuente(13, false));
    p.setPen(kTinta.lighter(150));
    p.drawText(QRectF(98, 66, w - 112, 40), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Si sale ahora, el trabajo se dará por terminado."));
    p.setFont(fuente(12, false));
    p.drawText(QRectF(24, 120, w - 48, 40), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap,
               QStringLiteral("Pulse «Regresar» para seguir trabajando."));
    return img;
}

// The verdict of the result sheet: a rosette with ribbons and a banner. The middle of
// the bottom 70 pixels stays empty because the sheet's close button (the leave button,
// 70 x 70) sits there, centred like it.
QImage veredicto(bool superado)
{
    const int w = 240, h = 240;
    QImage img = lienzo(w, h);
    QPainter p(&img);
    iniciar(p);
    const QColor base = superado ? kVerde : kRojo;
    const QColor oscuro = base.darker(135);
    const QPointF c(w / 2.0, 86);

    // Ribbon tails behind the rosette, reaching out to the sides below it.
    for (int lado : {-1, 1}) {
        QPainterPath cinta;
        const qreal x = c.x() + lado * 40;
        cinta.moveTo(x - 20, 116);
        cinta.lineTo(x + 20, 116);
        cinta.lineTo(x + 20 + lado * 30, 190);
        cinta.lineTo(x + lado * 30, 176);
        cinta.lineTo(x - 20 + lado * 30, 190);
        cinta.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(lado < 0 ? oscuro : oscuro.darker(110));
        p.drawPath(cinta);
    }

    // Scalloped rim.
    QPainterPath rosa;
    const int puntas = 24;
    for (int i = 0; i <= puntas * 8; ++i) {
        const qreal a = 2 * M_PI * i / (puntas * 8);
        const qreal rr = 78 + 4.5 * std::cos(puntas * a);
        const QPointF q(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        if (i == 0)
            rosa.moveTo(q);
        else
            rosa.lineTo(q);
    }
    rosa.closeSubpath();
    QLinearGradient g(0, c.y() - 80, 0, c.y() + 80);
    g.setColorAt(0, base.lighter(120));
    g.setColorAt(1, base.darker(110));
    p.setBrush(g);
    p.setPen(QPen(oscuro, 1.5));
    p.drawPath(rosa);
    p.setPen(QPen(QColor(255, 255, 255, 200), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 62, 62);
    simbolo(p, superado ? Simbolo::Visto : Simbolo::Cruz, QRectF(c.x() - 34, c.y() - 56, 68, 68), Qt::white, 10);

    // Banner across the lower half, with folded ends.
    const QRectF banda(14, 104, w - 28, 34);
    for (int lado : {-1, 1}) {
        // Each end continues behind the banner, a little lower, and ends in a notch.
        const qreal x = lado < 0 ? banda.left() : banda.right();
        const qreal fuera = x + lado * 12, muesca = x + lado * 4, dentro = x - lado * 14;
        QPainterPath pliegue;
        pliegue.moveTo(dentro, banda.top() + 7);
        pliegue.lineTo(fuera, banda.top() + 7);
        pliegue.lineTo(muesca, banda.center().y() + 7);
        pliegue.lineTo(fuera, banda.bottom() + 7);
        pliegue.lineTo(dentro, banda.bottom() + 7);
        pliegue.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(oscuro.darker(118));
        p.drawPath(pliegue);
    }
    QLinearGradient gb(0, banda.top(), 0, banda.bottom());
    gb.setColorAt(0, oscuro.lighter(112));
    gb.setColorAt(1, oscuro);
    p.setBrush(gb);
    p.drawRoundedRect(banda, 3, 3);
    p.setPen(Qt::white);
    QFont f = fuente(superado ? 20 : 18);
    f.setLetterSpacing(QFont::PercentageSpacing, 104);
    p.setFont(f);
    p.drawText(banda, Qt::AlignCenter, superado ? QStringLiteral("SUPERADO") : QStringLiteral("NO SUPERADO"));
    return img;
}

// ---------------------------------------------------------------- icons

// File icon of a test package: a sheet with a folded corner and a short answer list,
// the first answer ticked. Small sizes keep only the sheet and one tick.
QImage iconoPaquete(int s)
{
    QImage img = lienzo(s, s);
    QPainter p(&img);
    iniciar(p);
    const qreal u = s / 32.0;
    const qreal x0 = 5 * u, y0 = 2 * u, x1 = 27 * u, y1 = 30 * u, pl = 7 * u;
    QPainterPath hojaPath;
    hojaPath.moveTo(x0, y0);
    hojaPath.lineTo(x1 - pl, y0);
    hojaPath.lineTo(x1, y0 + pl);
    hojaPath.lineTo(x1, y1);
    hojaPath.lineTo(x0, y1);
    hojaPath.closeSubpath();
    p.setPen(QPen(QColor(0x6B, 0x7C, 0x8E), std::max(1.0, 0.55 * u), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::white);
    p.drawPath(hojaPath);
    QPainterPath doblez;
    doblez.moveTo(x1 - pl, y0);
    doblez.lineTo(x1 - pl, y0 + pl);
    doblez.lineTo(x1, y0 + pl);
    doblez.closeSubpath();
    p.setBrush(QColor(0xD5, 0xDE, 0xE8));
    p.drawPath(doblez);

    if (s < 32) {
        simbolo(p, Simbolo::Visto, QRectF(7 * u, 9 * u, 18 * u, 18 * u), kAzul, 3.2 * u);
        return img;
    }
    // Three answers: a ticked disc, then two empty ones, each with a text line.
    for (int i = 0; i < 3; ++i) {
        const qreal cy = (12 + i * 6.5) * u;
        const QPointF c(10.5 * u, cy);
        const qreal r = 2.2 * u;
        if (i == 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(kAzul);
            p.drawEllipse(c, r + 0.4 * u, r + 0.4 * u);
            simbolo(p, Simbolo::Visto, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::white, 0.9 * u);
        } else {
            p.setPen(QPen(QColor(0x9A, 0xA6, 0xB2), 0.8 * u));
            p.setBrush(Qt::white);
            p.drawEllipse(c, r, r);
        }
        p.setPen(QPen(i == 0 ? kTinta.lighter(140) : QColor(0xB7, 0xC1, 0xCC), 1.6 * u, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(15 * u, cy), QPointF((i == 1 ? 21 : 24) * u, cy));
    }
    p.setPen(QPen(kAzul, 1.8 * u, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8.5 * u, 6 * u), QPointF(17 * u, 6 * u));
    return img;
}

QImage iconoReproductor(int s)
{
    QImage img = lienzo(s, s);
    QPainter p(&img);
    iniciar(p);
    const qreal m = s * 0.04;
    emblema(p, QRectF(m, m, s - 2 * m, s - 2 * m));
    return img;
}

// ---------------------------------------------------------------- sounds

constexpr int kMuestreo = 22050;

// A soft bell tone: a sine with a little of its octave and of a higher partial, quick
// attack and exponential decay, added into the buffer at `inicio` seconds.
void campana(std::vector<double>& pcm, double inicio, double hz, double volumen, double caida)
{
    const int desde = int(inicio * kMuestreo);
    for (int i = 0; desde + i < int(pcm.size()); ++i) {
        const double t = double(i) / kMuestreo;
        const double ataque = std::min(1.0, t / 0.006);
        const double env = ataque * std::exp(-t / caida);
        const double v = std::sin(2 * M_PI * hz * t) + 0.28 * std::sin(2 * M_PI * 2 * hz * t) * std::exp(-t / (caida * 0.5))
                         + 0.08 * std::sin(2 * M_PI * 3.01 * hz * t) * std::exp(-t / (caida * 0.3));
        pcm[size_t(desde + i)] += volumen * env * v / 1.36;
    }
}

void guardarWav(const std::vector<double>& pcm, const QString& ruta)
{
    QByteArray datos;
    datos.reserve(int(pcm.size() * 2));
    const size_t n = pcm.size();
    for (size_t i = 0; i < n; ++i) {
        // A 20 ms fade at the very end so no sound stops with a click.
        const double resto = double(n - i) / kMuestreo;
        const double v = pcm[i] * std::min(1.0, resto / 0.02);
        const auto m = qint16(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
        datos.append(char(m & 0xFF));
        datos.append(char((m >> 8) & 0xFF));
    }
    QByteArray f;
    auto u32 = [&f](quint32 v) { for (int i = 0; i < 4; ++i) f.append(char((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&f](quint16 v) { f.append(char(v & 0xFF)); f.append(char(v >> 8)); };
    f.append("RIFF");
    u32(quint32(36 + datos.size()));
    f.append("WAVE");
    f.append("fmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(kMuestreo);
    u32(kMuestreo * 2);
    u16(2);
    u16(16);
    f.append("data");
    u32(quint32(datos.size()));
    f.append(datos);
    QFile out(gSalida + u'/' + ruta);
    if (!out.open(QIODevice::WriteOnly) || out.write(f) != f.size()) {
        std::fprintf(stderr, "no se pudo escribir %s\n", qPrintable(ruta));
        std::exit(1);
    }
}

void sonidos()
{
    // 1: a two-note chime, falling (a new notice).
    std::vector<double> a(size_t(kMuestreo * 0.9), 0.0);
    campana(a, 0.00, 1318.5, 0.45, 0.22); // E6
    campana(a, 0.16, 1046.5, 0.45, 0.30); // C6
    guardarWav(a, QStringLiteral("sonidos/1.wav"));
    // 2: a light rising arpeggio (something good happened).
    std::vector<double> b(size_t(kMuestreo * 0.85), 0.0);
    campana(b, 0.00, 783.99, 0.38, 0.18);  // G5
    campana(b, 0.09, 987.77, 0.38, 0.18);  // B5
    campana(b, 0.18, 1174.66, 0.40, 0.30); // D6
    guardarWav(b, QStringLiteral("sonidos/2.wav"));
    // 3: two soft knocks on one lower note (attention, please).
    std::vector<double> c(size_t(kMuestreo * 0.7), 0.0);
    campana(c, 0.00, 659.25, 0.50, 0.12); // E5
    campana(c, 0.17, 659.25, 0.50, 0.20);
    guardarWav(c, QStringLiteral("sonidos/3.wav"));
}

// ---------------------------------------------------------------- previews

// The question screen as the player composes it, to judge the theme as a whole.
QImage vistaPregunta(const QImage& fondo, const QList<QImage>& botones, const QImage& on, const QImage& off,
                     const QImage& logo)
{
    QImage img = fondo.copy();
    QPainter p(&img);
    iniciar(p);
    p.setFont(fuente(18));
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawText(11, 31, QStringLiteral("3/10"));
    p.setPen(QColor(0, 0, 0x80));
    p.drawText(10, 30, QStringLiteral("3/10"));
    p.fillRect(QRect(55, 40, 527, 134), Qt::white);
    p.setPen(kTinta);
    p.setFont(fuente(16, false));
    p.drawText(QRect(65, 50, 507, 114), Qt::TextWordWrap,
               QStringLiteral("¿Cuál de estos planetas es el más cercano al Sol?"));
    p.drawImage(QRectF(640, 40, 140, 105), logo);
    const QStringList resp{QStringLiteral("Venus"), QStringLiteral("Mercurio"), QStringLiteral("Marte")};
    for (int i = 0; i < resp.size(); ++i) {
        const int y = 225 + i * 60;
        p.drawImage(55, y, i == 1 ? on : off);
        p.setFont(QFont(QStringLiteral("DejaVu Serif"), 24));
        p.setPen(QColor(0, 0, 0x80));
        p.drawText(QRect(110, y, 40, 50), Qt::AlignCenter, QString(QChar(u'A' + i)));
        p.fillRect(QRect(155, y, 554, 50), Qt::white);
        p.setFont(fuente(15, false));
        p.setPen(kTinta);
        p.drawText(QRect(165, y, 540, 50), Qt::AlignVCenter, resp[i]);
    }
    // Where a new question places its five buttons.
    const int xs[] = {55, 200, 345, 490, 635};
    for (int i = 0; i < 5; ++i) p.drawImage(xs[i], 490, botones[i]);
    return img;
}

// The confirmation window with its two buttons where a new test places them.
QImage vistaConfirmar(const QImage& fondo, const QImage& salir, const QImage& regresar)
{
    QImage img = fondo.copy();
    QPainter p(&img);
    p.drawImage(kSitioSalir, salir);
    p.drawImage(kSitioRegresar, regresar);
    return img;
}

// The result sheet: typed lines at the top, the verdict and the close button centred
// on the bottom edge, both placed the way the player places them.
QImage vistaResultado(const QImage& fondo, const QImage& veredicto, const QImage& cerrar)
{
    QImage img = fondo.copy();
    QPainter p(&img);
    iniciar(p);
    const QColor azul(0, 0, 0xC0);
    p.setPen(azul);
    p.setFont(fuente(32));
    p.drawText(QRect(0, 10, 800, 40), Qt::AlignHCenter, QStringLiteral("Resultado"));
    p.setFont(fuente(16));
    const QStringList lineas{QStringLiteral("Título del Test: Sistema solar"),
                             QStringLiteral("Tiempo estimado para el test: 10' y realizado en 6'12\""),
                             QStringLiteral("Este TEST no tiene puntuación por tiempo."),
                             QStringLiteral("El número de preguntas CORRECTAS=8 INCORRECTAS=2"),
                             QStringLiteral("Su puntuación es 7,50")};
    int y = 60;
    for (const QString& l : lineas) {
        p.drawText(QRect(10, y, 780, 20), Qt::AlignLeft, l);
        y += 30;
    }
    p.setFont(fuente(32));
    p.drawText(QRect(0, 220, 800, 40), Qt::AlignHCenter, QStringLiteral("TEST . . . "));
    p.setPen(QColor(0, 0x80, 0));
    p.drawText(QRect(0, 280, 800, 40), Qt::AlignHCenter, QStringLiteral("SUPERADO"));
    p.drawImage((800 - veredicto.width()) / 2, 600 - veredicto.height(), veredicto);
    p.drawImage((800 - cerrar.width()) / 2, 600 - cerrar.height(), cerrar);
    return img;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "uso: generar_recursos <carpeta de salida>\n");
        return 2;
    }
    if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans"))) {
        std::fprintf(stderr, "falta la fuente DejaVu Sans (fonts-dejavu-core)\n");
        return 1;
    }
    gSalida = QString::fromLocal8Bit(argv[1]);
    for (const char* sub : {"tema", "sonidos", "iconos"}) QDir().mkpath(gSalida + u'/' + QLatin1String(sub));

    struct Nav { Simbolo s; QString texto; QColor color; };
    const Nav nav[5] = {
        {Simbolo::Salir, QStringLiteral("Salir"), kRojo},
        {Simbolo::Marcar, QStringLiteral("Marcar"), kAmbar},
        {Simbolo::Atras, QStringLiteral("Anterior"), kAzul},
        {Simbolo::Adelante, QStringLiteral("Siguiente"), kAzul},
        {Simbolo::Revelar, QStringLiteral("Solución"), kVioleta},
    };
    QStringList etiquetas;
    for (const Nav& n : nav) etiquetas << n.texto;
    const int px = tamanoEtiqueta(etiquetas);
    QList<QImage> activos, neutros;
    for (int i = 0; i < 5; ++i) {
        neutros << paraGif(boton(nav[i].s, nav[i].texto, nav[i].color, false, px));
        activos << paraGif(boton(nav[i].s, nav[i].texto, nav[i].color, true, px));
        guardarPng(neutros.last(), QStringLiteral("tema/boton%1.png").arg(i + 1));
        guardarPng(activos.last(), QStringLiteral("tema/boton%1c.png").arg(i + 1));
    }
    const QImage salir = paraGif(botonAncho(Simbolo::Salir, QStringLiteral("Salir"), kRojo, true));
    const QImage regresar = paraGif(botonAncho(Simbolo::Atras, QStringLiteral("Regresar"), kAzul, true));
    guardarPng(salir, QStringLiteral("tema/confirmar_sal.png"));
    guardarPng(regresar, QStringLiteral("tema/confirmar_ret.png"));
    guardarPng(paraGif(botonAncho(Simbolo::Iniciar, QStringLiteral("Continuar"), kVerde, true)), QStringLiteral("tema/continuar.png"));

    const QImage on = paraGif(marcaOpcion(0)), off = paraGif(marcaOpcion(1));
    guardarPng(on, QStringLiteral("tema/on.png"));
    guardarPng(off, QStringLiteral("tema/off.png"));
    guardarPng(paraGif(marcaOpcion(2)), QStringLiteral("tema/error.png"));

    const QImage logo = paraGif(logotipo());
    guardarPng(logo, QStringLiteral("tema/logotipo.png"));
    const QImage superado = paraGif(veredicto(true));
    guardarPng(superado, QStringLiteral("tema/superado.png"));
    guardarPng(paraGif(veredicto(false)), QStringLiteral("tema/nosuperado.png"));

    const QImage fondo = hoja();
    guardarJpeg(fondo, QStringLiteral("tema/fondo.jpg"));
    const QImage evaluacion = hojaEvaluacion();
    guardarJpeg(evaluacion, QStringLiteral("tema/evalfondo.jpg"));
    guardarJpeg(granFondo(), QStringLiteral("tema/granfondo.jpg"));
    guardarJpeg(aviso(Simbolo::Visto, QStringLiteral("¡Correcto!"), kVerde), QStringLiteral("tema/bien.jpg"));
    guardarJpeg(aviso(Simbolo::Cruz, QStringLiteral("Incorrecto"), kRojo), QStringLiteral("tema/mal.jpg"));
    guardarJpeg(aviso(Simbolo::Marcar, QStringLiteral("Marcada"), kAmbar), QStringLiteral("tema/marca.jpg"));
    const QImage confirmar = confirmacion();
    guardarJpeg(confirmar, QStringLiteral("tema/confirmar.jpg"));

    for (int s : {16, 24, 32, 48, 64, 128, 256}) {
        guardarPng(iconoPaquete(s), QStringLiteral("iconos/test-%1.png").arg(s));
        guardarPng(iconoReproductor(s), QStringLiteral("iconos/quizpilot-%1.png").arg(s));
    }
    sonidos();

    guardarPng(vistaPregunta(fondo, activos, on, off, logo), QStringLiteral("vista_pregunta.png"));
    guardarPng(vistaResultado(evaluacion, superado, activos[0]), QStringLiteral("vista_resultado.png"));
    guardarPng(vistaConfirmar(confirmar, salir, regresar), QStringLiteral("vista_confirmar.png"));
    return 0;
}
