#pragma once
// A tiny Flash animation made here, for the tests of the Flash backend: an uncompressed
// swf whose stage is covered by a rectangle of each given colour in turn, one frame
// each, looping. (A player honours only the first background colour tag, so the colour
// is drawn as a shape.)

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QSize>

namespace swf_prueba {

// Fields packed most significant bit first, as the format's bit fields are.
class Bits
{
public:
    void poner(qint64 valor, int ancho)
    {
        for (int i = ancho - 1; i >= 0; --i) bits_.append((valor >> i) & 1);
    }
    QByteArray bytes() const
    {
        QByteArray r;
        for (int i = 0; i < bits_.size(); i += 8) {
            int byte = 0;
            for (int j = 0; j < 8; ++j) byte = (byte << 1) | int(i + j < bits_.size() && bits_.at(i + j));
            r.append(char(byte));
        }
        return r;
    }

private:
    QList<bool> bits_;
};

inline void u16(QByteArray& a, int v)
{
    a.append(char(v & 0xff));
    a.append(char((v >> 8) & 0xff));
}

inline void u32(QByteArray& a, quint32 v)
{
    for (int i = 0; i < 4; ++i) a.append(char((v >> (8 * i)) & 0xff));
}

inline void etiqueta(QByteArray& a, int codigo, const QByteArray& datos)
{
    if (datos.size() < 63) {
        u16(a, (codigo << 6) | int(datos.size()));
    } else {
        u16(a, (codigo << 6) | 0x3f);
        u32(a, quint32(datos.size()));
    }
    a.append(datos);
}

constexpr int Ancho_Campo = 16;  // bits of each coordinate: up to 1638 pixels a side

// A rectangle in twips from (0, 0).
inline QByteArray rect(int ancho, int alto)
{
    Bits b;
    b.poner(Ancho_Campo, 5);
    for (int v : {0, ancho, 0, alto}) b.poner(v, Ancho_Campo);
    return b.bytes();
}

} // namespace swf_prueba

inline QByteArray Swf_De_Colores(const QList<QColor>& colores, int imagenesPorSegundo = 4,
                                 QSize tamano = QSize(320, 240))
{
    using namespace swf_prueba;
    const int ancho = tamano.width() * 20, alto = tamano.height() * 20;

    QByteArray cuerpo = rect(ancho, alto);
    cuerpo.append('\0');  // frames per second, 8.8 fixed point
    cuerpo.append(char(imagenesPorSegundo));
    u16(cuerpo, int(colores.size()));

    // SetBackgroundColor: black, under the shapes.
    etiqueta(cuerpo, 9, QByteArray(3, '\0'));

    // DefineShape: one rectangle covering the stage per colour, ids from 1.
    for (int i = 0; i < colores.size(); ++i) {
        QByteArray forma;
        u16(forma, i + 1);
        forma.append(rect(ancho, alto));
        forma.append(char(1));  // one fill style: solid
        forma.append(char(0));
        forma.append(char(colores.at(i).red()));
        forma.append(char(colores.at(i).green()));
        forma.append(char(colores.at(i).blue()));
        forma.append(char(0));     // no line styles
        forma.append(char(0x10));  // 1 bit for fill indices, 0 for line indices
        Bits b;
        // Style change: move to (0, 0) and fill the right-hand side with style 1.
        b.poner(0b000101, 6);
        b.poner(Ancho_Campo, 5);
        b.poner(0, Ancho_Campo);
        b.poner(0, Ancho_Campo);
        b.poner(1, 1);
        // Four straight general edges around the stage.
        const int lados[4][2] = {{ancho, 0}, {0, alto}, {-ancho, 0}, {0, -alto}};
        for (const auto& l : lados) {
            b.poner(0b11, 2);
            b.poner(Ancho_Campo - 2, 4);
            b.poner(1, 1);
            b.poner(l[0], Ancho_Campo);
            b.poner(l[1], Ancho_Campo);
        }
        b.poner(0, 6);  // end of shape
        forma.append(b.bytes());
        etiqueta(cuerpo, 2, forma);
    }

    // Each frame puts its rectangle at depth 1, replacing the one before.
    for (int i = 0; i < colores.size(); ++i) {
        QByteArray poner;
        poner.append(char(i == 0 ? 0x02 : 0x03));  // has character (and moves from the second)
        u16(poner, 1);
        u16(poner, i + 1);
        etiqueta(cuerpo, 26, poner);  // PlaceObject2
        etiqueta(cuerpo, 1, {});      // ShowFrame
    }
    etiqueta(cuerpo, 0, {});  // End

    QByteArray swf("FWS");
    swf.append(char(10));  // version
    u32(swf, quint32(8 + cuerpo.size()));
    return swf + cuerpo;
}

// Whether a colour grabbed from the screen is one an animation drew: the renderers blend
// the edges and may round, so a margin is allowed.
inline bool Color_Parecido(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
}

// Leaves a test of the real Flash backend when none can be made: skipped in a build
// without it; where the build has it (QUIZ_CON_FLASH), a module that does not load or
// finds no player files is a failure.
#ifdef QUIZ_CON_FLASH
#define SIN_MOTOR_FLASH() QFAIL("El módulo de animaciones Flash se compiló pero no crea el reproductor")
#else
#define SIN_MOTOR_FLASH() QSKIP("Compilado sin el módulo de animaciones Flash (Qt WebEngine)")
#endif
