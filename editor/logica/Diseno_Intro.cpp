/*
 * Holds the introduction's layout while its designer is open. The box edges, the countdown and the
 * text live in members, and the edges and countdown reach the header only in Cerrar; the button's
 * place and mode, the switch and the colour are written to the header at once. The constructor
 * keeps the header bytes and the part path as they were, and Cerrar compares against them to catch
 * changes that did not mark the work unsaved themselves.
 */
#include "editor/logica/Diseno_Intro.h"

#include "core/ajustes/Comandos.h"
#include "editor/logica/Documento_Test.h"
#include "core/formatos/Elementos_Diseno.h"
#include "editor/logica/Graficos_Editor.h"
#include "core/rtf/Rtf.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace diseno_intro;
using namespace elemento_cabecera;

namespace {
constexpr quint8 kMaxModo = opcion_boton::kInactivo;
} // namespace

Diseno_Intro::Diseno_Intro(Documento_Test& documento, const QString& rutaIntro)
    : d_(documento), rutaIntro_(rutaIntro), cabeceraInicial_(documento.Cabecera.A_Bytes()),
      parteInicial_(documento.Partes[size_t(parte_paquete::kIntroduccion)])
{
    Cabecera_Test& c = d_.Cabecera;
    // The right and lower edges are kept as left + width and top + height, one past QRect::right()
    // and bottom(): a box at 10 with width 200 gives der_ = 210, and caja() gets 200 back by
    // subtraction.
    const QRect r = Elemento_Cabecera(c, kTextoIntroduccion);
    izq_ = r.left();
    sup_ = r.top();
    der_ = r.left() + r.width();
    inf_ = r.top() + r.height();
    // The header copy was taken in the initialiser list, before these two corrections, so a
    // corrected value counts as a change on closing.
    if (c.Con_Introduccion > 1) c.Con_Introduccion = 1;
    if (c.Diseno_Opcion[kBotonContinuar] > kMaxModo) c.Diseno_Opcion[kBotonContinuar] = kMaxModo;
    segundos_ = c.Intro_Segundos;
    if (c.Con_Introduccion) {
        // A text that cannot be read leaves the box empty, as the player would show it.
        QFile f(parteInicial_);
        if (!parteInicial_.isEmpty() && f.open(QIODevice::ReadOnly)) (void)rtf::leer(f.readAll(), texto_);
    }
}

int Diseno_Intro::borde(Borde b) const
{
    switch (b) {
    case Borde::Izquierdo: return izq_;
    case Borde::Derecho: return der_;
    case Borde::Superior: return sup_;
    case Borde::Inferior: return inf_;
    }
    return 0;
}

int Diseno_Intro::Mover_Borde(Borde b, int p)
{
    // The surface's edges win over the gap, so a line never leaves the screen.
    switch (b) {
    // The facing line limits the move first, then the surface: with der_ at 300 and a gap of 50, a
    // wish of 280 stops at 250 and a wish of -5 stops at 0.
    case Borde::Izquierdo: izq_ = qMax(0, qMin(p, der_ - kSeparacion)); break;
    case Borde::Derecho: der_ = qMin(kMaxDerecho, qMax(p, izq_ + kSeparacion)); break;
    case Borde::Superior: sup_ = qMax(0, qMin(p, inf_ - kSeparacion)); break;
    case Borde::Inferior: inf_ = qMin(kMaxInferior, qMax(p, sup_ + kSeparacion)); break;
    }
    cambiado();
    return borde(b);
}

QPoint Diseno_Intro::boton() const
{
    const Cabecera_Test& c = d_.Cabecera;
    return QPoint(c.Diseno_X[kBotonContinuar], c.Diseno_Y[kBotonContinuar]);
}

QPoint Diseno_Intro::Mover_Boton(const QPoint& deseado, const QSize& tamano)
{
    const QPoint p = Limitar_Arrastre(deseado, tamano, QSize(kAncho, kAlto));
    d_.Cabecera.Diseno_X[kBotonContinuar] = qint16(p.x());
    d_.Cabecera.Diseno_Y[kBotonContinuar] = qint16(p.y());
    cambiado();
    return p;
}

void Diseno_Intro::Centrar(const QSize& tamanoBoton)
{
    // Both sizes are taken before any edge moves, because the new right and lower edges are built
    // from them.
    const int ancho = der_ - izq_, alto = inf_ - sup_;
    izq_ = (kAncho - ancho) / 2;
    sup_ = (kAlto - alto) / 2;
    der_ = izq_ + ancho;
    inf_ = sup_ + alto;
    d_.Cabecera.Diseno_X[kBotonContinuar] = qint16((kAncho - tamanoBoton.width()) / 2);
    cambiado();
}

bool Diseno_Intro::introduccion() const { return d_.Cabecera.Con_Introduccion != 0; }

bool Diseno_Intro::Poner_Introduccion(bool activar, bool confirmado)
{
    // Unchecking without confirmation changes nothing, so the returned state is what the caller's
    // check box has to show.
    if (activar) d_.Cabecera.Con_Introduccion = 1;
    else if (confirmado) d_.Cabecera.Con_Introduccion = 0;
    return introduccion();
}

quint8 Diseno_Intro::modo() const { return d_.Cabecera.Diseno_Opcion[kBotonContinuar]; }

void Diseno_Intro::Elegir_Modo(quint8 modo)
{
    d_.Cabecera.Diseno_Opcion[kBotonContinuar] = modo;
    // Only the member changes here; the header gets the countdown in Cerrar, which also notices a
    // new mode, as this method leaves the saved mark alone.
    if (segundos_ == 0) segundos_ = kSegundosMinimos;
}

void Diseno_Intro::Cambiar_Segundos(int segundos)
{
    segundos_ = qBound(0, segundos, kMaxSegundos);
    // Elegir_Modo sees the 0 just stored and raises it, so entering 0 with the button invisible
    // ends with mode 1 and 30 seconds. With the button already active the 0 stays.
    if (segundos_ == 0 && modo() != opcion_boton::kActivo) Elegir_Modo(opcion_boton::kActivo);
}

qint32 Diseno_Intro::color() const { return d_.Cabecera.Intro_Color; }

Resultado Diseno_Intro::Texto_Editado(const QByteArray& rtf, qint32 color)
{
    // An empty result still goes on to store the colour and write the file with the text already
    // held.
    if (!rtf.isEmpty()) (void)rtf::leer(rtf, texto_);
    textoEditado_ = true;
    d_.Cabecera.Intro_Color = color;
    cambiado();
    return guardarTexto();
}

Resultado Diseno_Intro::guardarTexto()
{
    d_.Partes[size_t(parte_paquete::kIntroduccion)] = rutaIntro_;
    QSaveFile f(rutaIntro_);
    const QByteArray bytes = rtf::escribir(texto_);
    // QSaveFile replaces the target only in commit(), so an error on the way leaves an earlier
    // file whole.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        return Resultado::deArchivo(f, true);
    return Resultado::bien();
}

Resultado Diseno_Intro::Cerrar()
{
    Cabecera_Test& c = d_.Cabecera;
    Poner_Elemento_Cabecera(c, kTextoIntroduccion, caja());
    c.Intro_Segundos = qint16(segundos_);
    Resultado r = Resultado::bien();
    // A reference into the part table: assigning to it below changes the document's slot itself.
    QString& parte = d_.Partes[size_t(parte_paquete::kIntroduccion)];
    if (!introduccion()) {
        parte.clear();
    } else if (!textoEditado_ && !parteInicial_.isEmpty() && QFileInfo(parteInicial_).isFile()) {
        // A text nobody edited stays the file it came in, byte for byte: written again
        // it would differ, and an untouched work would ask to be saved.
        parte = parteInicial_;
    } else {
        r = guardarTexto();
    }
    // The mode, the countdown and the switch change the work too; losing them on exit
    // without the save question would lose the author's work.
    if (c.A_Bytes() != cabeceraInicial_ || d_.Partes[size_t(parte_paquete::kIntroduccion)] != parteInicial_)
        cambiado();
    return r;
}

void Diseno_Intro::cambiado() { d_.Guardado = false; }
