/*
 * Works out where the elements of an 800 x 600 question or explanation screen may stand and writes
 * the result into the question's record. The free functions take a rectangle and return a
 * corrected one without touching any state. Logica_Disenador reads the current rectangle with
 * rect, passes it through one of them and stores it with poner. The media name gives the class,
 * and the class decides whether refrescarCaja holds the box at icon size. For a record that
 * already has media, abrir has to run first, since the play-mode keys and the corner depend on the
 * class and ratio it takes.
 */
#include "editor/logica/Logica_Disenador.h"

#include "core/formatos/Archivo_Pregunta.h"
#include "core/ajustes/ClavesAjustes.h"
#include "core/formatos/Diseno_Pregunta.h"
#include "core/formatos/Multimedia.h"

#include <algorithm>
#include <cmath>

using namespace disenador;
using namespace clase_multimedia;

namespace disenador {

const QString kTituloImportar = QStringLiteral("Importa MULTIMEDIA.");
// Pairs of caption and patterns, each part closed by '|'. This is not the ";;" list that Qt's own
// file dialogs take.
const QString kFiltroMultimedia = QStringLiteral(
    "Multimedia|*.bmp;*.dib;*.emf;*.gif;*.png;*.ico;*.jpg;*.jpe;*.jpeg;*.tif;*.tiff;*.cpt;*.wmf;*.ani;*.cur;"
    "*.jp2;*.jpc;*.j2k;*.tga;*.pcx;*.ras;*.wmv;*.avi;*.asf;*.mpg;*.mp3;*.mid;*.mpeg;*.swf|"
    "Bitmaps (*.bmp;*.dib)|*.bmp;*.dib|"
    "GIF Imagenes (*.gif)|*.gif|"
    "PNG Imagenes (*.png)|*.png|"
    "JPEG Imagenes (*.jpg;*jpe;*.jpeg)|*.jpg;*.jpe;*.jpeg|"
    "JPEG 2000 Imagenes (*.jp2;*.jpc;*.j2k)|*.jp2;*.jpc;*.j2k|"
    "TGA Imagenes (*.tga)|*.tga|"
    "PCX Imagenes (*.pcx)|*.pcx|"
    "RAS Imagenes (*.ras)|*.ras|"
    "TIFF Imagenes(*.tif,*.tiff,*.cpt)|*.tif;*.tiff;*.cpt|"
    "Metafiles (*.wmf;*.emf)|*.wmf;*.emf|"
    "Audio (*.mp3;*.mid)|*.mp3;*.mid|"
    "Iconos (*.ico)|*.ico|"
    "Cursores (*.ani;*.cur)|*.ani;*.cur|"
    "V\u00eddeos (*.wmv;*.avi;*.asf;*.mpg;*.mpeg)|*.wmv;*.avi;*.asf;*.mpg;*.mpeg|"
    "Pel\u00edculas (*.swf)|*.swf|"
    "Todos (*.*)|*.*|");

// The braces fill Elementos_Pantalla by position, so the values must keep the order of its fields.
// The first three index the Diseno_ arrays, while `parte` indexes Parte_Tipo.
Elementos_Pantalla Elementos(Pantalla p)
{
    using namespace elemento;
    if (p == Pantalla::Pregunta)
        return {kBotones, kTextoPregunta, kMultimedia, parte_pregunta::kMultimediaPregunta, parte_pregunta::kTexto};
    return {kBotonesExplicacion, kTextoExplicacion, kMultimediaExplicacion, parte_pregunta::kMultimediaExplicacion,
            parte_pregunta::kExplicacion};
}

QRect Arrastrar(QRect r, QPoint d)
{
    // Only the position is corrected, never the size: a box 200 wide dragged to x = 700 stops at
    // 600.
    int x = r.x() + d.x(), y = r.y() + d.y();
    if (x < 0) x = 0;
    if (x > kAncho - r.width()) x = kAncho - r.width();
    if (y < 0) y = 0;
    if (y > kAlto - r.height()) y = kAlto - r.height();
    r.moveTo(x, y);
    return r;
}

QRect Mover_Linea_Roja(QRect r, Linea_Roja linea, int p)
{
    // Edges as the lines hold them: right = X + width, bottom = Y + height.
    const int izq = r.x(), arr = r.y(), der = r.x() + r.width(), aba = r.y() + r.height();
    switch (linea) {
    case Linea_Roja::Izquierda: {
        int x = p < 1 ? 0 : p;
        // Pushing a line past the opposite edge stops 50 short of it. With X = 100 and width 300
        // the right edge is 400, so p = 380 gives x = 350 and width 50.
        x = qMin(x, der - kSeparacionMinima);
        return QRect(x, arr, der - x, r.height());
    }
    case Linea_Roja::Derecha: {
        // The separation is applied after the border and so wins over it. With the left edge at
        // 100, p = 900 gives 795 and width 695, and p = 120 gives 150 and width 50.
        const int d = qMax(qMin(p, kBordeDerecho), izq + kSeparacionMinima);
        return QRect(izq, arr, d - izq, r.height());
    }
    case Linea_Roja::Superior: {
        int y = p < 1 ? 0 : p;
        y = qMin(y, aba - kSeparacionMinima);
        return QRect(izq, y, r.width(), aba - y);
    }
    case Linea_Roja::Inferior: {
        const int b = qMax(qMin(p, kBordeInferior), arr + kSeparacionMinima);
        return QRect(izq, arr, r.width(), b - arr);
    }
    }
    return r;
}

QRect Mover_Verde_X(QRect r, int x)
{
    if (x <= 0) x = 0;
    if (x + r.width() > kAncho) x = kAncho - r.width();
    r.moveLeft(x);
    return r;
}

QRect Mover_Verde_Y(QRect r, int y)
{
    if (y <= 0) y = 0;
    if (y + r.height() > kAlto) y = kAlto - r.height();
    r.moveTop(y);
    return r;
}

QRect Redimensionar_Medio(QRect r, int derecha, double proporcion)
{
    int w = derecha - r.x();
    if (w <= kAnchoMinimoMedio) w = kAnchoMinimoMedio;
    if (w > kAnchoMaximoMedio) w = kAnchoMaximoMedio;
    // The height follows the width already limited: 400 wide at a ratio of 1.5 gives 266. A ratio
    // that is not positive keeps the present height, which also avoids dividing by zero.
    const int h = proporcion > 0 ? int(w / proporcion) : r.height();
    return QRect(r.x(), r.y(), w, h);
}

QRect Encajar_Medio(QRect r)
{
    // An empty box is returned untouched, because the scale below divides by both sides.
    if (r.width() <= 0 || r.height() <= 0) return r;
    // Scaled down (never up) to fit, proportions kept, then moved in from the far edges.
    const double f = std::min({1.0, double(kAncho) / r.width(), double(kAlto) / r.height()});
    // 1600 x 900 at (100, 50) gets f = 0.5, becomes 800 x 450 and moves to (0, 50). The lower
    // bound of 1 keeps a very thin picture from rounding to nothing: 8000 x 2 becomes 800 x 1.
    if (f < 1.0)
        r.setSize(QSize(std::clamp(int(std::lround(r.width() * f)), 1, kAncho),
                        std::clamp(int(std::lround(r.height() * f)), 1, kAlto)));
    // Needs the size already reduced: std::clamp requires its upper bound not to be below 0.
    r.moveTo(std::clamp(r.x(), 0, kAncho - r.width()), std::clamp(r.y(), 0, kAlto - r.height()));
    return r;
}

QString Titulo_Posicion(QRect r)
{
    return QStringLiteral(" Dise\u00f1o. X=%1 Y=%2 Ancho=%3 Alto=%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString Titulo_Modo(quint8 modo)
{
    switch (modo) {
    case modo_multimedia::kRepetir: return QStringLiteral("Loop");
    case modo_multimedia::kUnaVez: return QStringLiteral("Simple");
    case modo_multimedia::kSeguir: return QStringLiteral("Simple Key");
    }
    return {};
}

std::optional<quint8> Modo_Por_Tecla(int clase, QChar tecla)
{
    if (clase != kVideo && clase != kSonido) return std::nullopt;
    if (tecla == u'0') return modo_multimedia::kRepetir;
    if (tecla == u'1') return modo_multimedia::kUnaVez;
    if (tecla == u'2') return modo_multimedia::kSeguir;
    return std::nullopt;
}

bool Con_Esquina(int clase) { return clase == kVideo || clase == kFlash || clase == kImagen || clase == kLogotipo; }

} // namespace disenador

// Holds references to the record and to the media name, so both must outlive this object, and
// inserting or removing media changes the caller's own string.
Logica_Disenador::Logica_Disenador(Registro_Pregunta& r, QString& multimedia, Pantalla p, const Tamanos& t)
    : r_(r), nombre_(multimedia), p_(p), el_(Elementos(p)), t_(t)
{
    seleccionado = p == Pantalla::Pregunta ? elemento::kPanelRespuestas : elemento::kTextoExplicacion;
}

QRect Logica_Disenador::rect(int e) const
{
    return QRect(r_.Diseno_X[size_t(e)], r_.Diseno_Y[size_t(e)], r_.Diseno_Ancho[size_t(e)], r_.Diseno_Alto[size_t(e)]);
}

// The one place where the class writes a whole rectangle. Values narrow to qint16, so callers pass
// them already limited to the surface.
void Logica_Disenador::poner(int e, QRect r)
{
    r_.Diseno_X[size_t(e)] = qint16(r.x());
    r_.Diseno_Y[size_t(e)] = qint16(r.y());
    r_.Diseno_Ancho[size_t(e)] = qint16(r.width());
    r_.Diseno_Alto[size_t(e)] = qint16(r.height());
    // The answer panel's rows follow it wherever it goes.
    if (e == elemento::kPanelRespuestas) Disponer_Panel_Respuestas(r_, t_.marca);
}

void Logica_Disenador::abrir()
{
    // The five sizes go to consecutive elements starting at el_.botones, so button b is always
    // element el_.botones + b.
    for (int b = 0; b < boton::kTotal; ++b) {
        const QSize s = t_.botones[size_t(b)];
        if (s.isEmpty()) continue; // a picture that could not be read leaves the size as it was
        r_.Diseno_Ancho[size_t(el_.botones + b)] = qint16(s.width());
        r_.Diseno_Alto[size_t(el_.botones + b)] = qint16(s.height());
    }
    if (p_ == Pantalla::Pregunta) {
        // Laid out again on each opening, unlike the explanation below, whose option byte marks it
        // as done so that a size changed later is kept.
        Disponer_Panel_Respuestas(r_, t_.marca);
    } else if (r_.Diseno_Opcion[size_t(el_.texto)] == elemento::kSinDisponer) {
        r_.Diseno_Ancho[size_t(el_.texto)] = qint16(kExplicacionNueva.width());
        r_.Diseno_Alto[size_t(el_.texto)] = qint16(kExplicacionNueva.height());
        r_.Diseno_Opcion[size_t(el_.texto)] = elemento::kDispuesto;
    }
    tomarClase();
    const QRect m = rect(el_.multimedia);
    // Measured before refrescarCaja, which may set the box to 70 x 70 and would turn the ratio
    // into 1. A box without height leaves the ratio as it was.
    if (m.height() > 0) proporcion_ = double(m.width()) / m.height();
    refrescarCaja();
}

void Logica_Disenador::tomarClase() { clase_ = Clase_Multimedia(nombre_, Variante_Multimedia::Editor); }

void Logica_Disenador::ponerTipo(const QString& t) { r_.Parte_Tipo[size_t(el_.parte)] = t; }

// Changes the size only, so the box keeps its corner. It relies on clase_ being current, hence
// tomarClase or a direct assignment comes before it.
void Logica_Disenador::refrescarCaja()
{
    if (clase_ == kNinguna || clase_ == kSonido) {
        QRect m = rect(el_.multimedia);
        m.setSize(kTamanoIcono);
        poner(el_.multimedia, m);
    }
}

void Logica_Disenador::arrastrar(int e, QRect inicio, QPoint d)
{
    // `d` is counted from the rectangle at the press, not from the last position, so a pointer
    // that overshoots the border and returns finds the element under it again.
    poner(e, disenador::Arrastrar(inicio, d));
    if (e == el_.multimedia) refrescarCaja();
}

void Logica_Disenador::moverLinea(Linea_Roja l, int posicion)
{
    poner(seleccionado, Mover_Linea_Roja(rect(seleccionado), l, posicion));
}

void Logica_Disenador::moverVerdeX(int x) { poner(el_.multimedia, Mover_Verde_X(rect(el_.multimedia), x)); }
void Logica_Disenador::moverVerdeY(int y) { poner(el_.multimedia, Mover_Verde_Y(rect(el_.multimedia), y)); }

void Logica_Disenador::redimensionar(int derecha)
{
    poner(el_.multimedia, Redimensionar_Medio(rect(el_.multimedia), derecha, proporcion_));
    // With no media or a sound this puts back 70 x 70, so dragging the corner has no lasting
    // effect.
    refrescarCaja();
}

void Logica_Disenador::opcionBoton(int b, quint8 opcion) { r_.Diseno_Opcion[size_t(el_.botones + b)] = opcion; }

std::optional<QString> Logica_Disenador::tecla(QChar c)
{
    const auto modo = Modo_Por_Tecla(clase_, c);
    if (!modo) return std::nullopt;
    r_.Diseno_Opcion[size_t(el_.multimedia)] = *modo;
    return Titulo_Modo(*modo);
}

void Logica_Disenador::insertar(const std::optional<QString>& elegido, const std::function<void()>& importar,
                                const std::function<QSize()>& tamanoVideo)
{
    // The name is kept as chosen: in lower case it would name no file where names
    // keep their case. The media class and the part kind do not depend on it.
    if (elegido && !elegido->isEmpty()) nombre_ = *elegido;
    tomarClase();
    // The importer may replace the name, so the class is taken again after it runs.
    if ((clase_ == kImportar || clase_ == kImagen) && importar) {
        importar();
        tomarClase();
    }
    // Read after the importer, which changes the box in the record; read earlier, `m` would put
    // the old size back.
    QRect m = rect(el_.multimedia);
    switch (clase_) {
    case kVideo: {
        // Without a callback, or with a size not known yet, the empty QSize keeps the present box.
        tamanoPropio(tamanoVideo ? tamanoVideo() : QSize());
        ponerTipo(Tipo_Multimedia(nombre_).toLower());
        r_.Diseno_Opcion[size_t(el_.multimedia)] = modo_multimedia::kRepetir;
        break;
    }
    case kSonido:
        ponerTipo(Tipo_Multimedia(nombre_).toLower());
        r_.Diseno_Opcion[size_t(el_.multimedia)] = modo_multimedia::kRepetir;
        break;
    case kFlash:
        m.setSize(kTamanoFlash);
        // The ratio becomes 320 / 240, so later corner drags keep 4:3.
        proporcion_ = double(m.width()) / m.height();
        poner(el_.multimedia, Encajar_Medio(m));
        ponerTipo(Tipo_Multimedia(nombre_).toLower());
        break;
    case kImagen:
        // The importer gave the box the picture's size where the box stood.
        if (m.height() > 0) proporcion_ = double(m.width()) / m.height();
        poner(el_.multimedia, Encajar_Medio(m));
        ponerTipo(Tipo_Multimedia(nombre_).toLower());
        break;
    default: // nothing, or a picture the importer did not convert
        ponerTipo(QString());
        break;
    }
    refrescarCaja();
}

void Logica_Disenador::insertarLogotipo(QSize logo)
{
    nombre_ = kTipoLogotipo;
    ponerTipo(kTipoLogotipo);
    // Set directly, not through tomarClase: the name is a fixed marker here, not a chosen file.
    clase_ = kLogotipo;
    tamanoPropio(logo);
}

void Logica_Disenador::tamanoPropio(QSize s)
{
    QRect m = rect(el_.multimedia);
    if (!s.isEmpty()) m.setSize(s);
    // Taken from the size before fitting, so rounding does not distort it: 1000 x 333 keeps 3.003,
    // although the fitted 800 x 266 would give 3.008.
    if (m.height() > 0) proporcion_ = double(m.width()) / m.height();
    poner(el_.multimedia, Encajar_Medio(m));
}

void Logica_Disenador::quitar(const std::function<bool()>& confirmar)
{
    // A missing callback counts as a refusal. With no name there is nothing to ask, and the kind
    // and class are still reset.
    if (!nombre_.isEmpty() && !(confirmar && confirmar())) return;
    nombre_.clear();
    ponerTipo(QString());
    clase_ = kNinguna;
    refrescarCaja();
}
