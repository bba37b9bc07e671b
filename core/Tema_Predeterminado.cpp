/*
 * Holds the fixed table of default theme pictures and serves their bytes and sizes, along with the
 * notice sounds and the icon, from the compiled-in resources. Lookups by number go through one
 * range-checked function for pictures and one for sounds, so a number out of range comes back as
 * null or empty and no resource is opened. Nothing is cached: each request for bytes reads the
 * resource again.
 */
#include "Tema_Predeterminado.h"

#include <QFile>
#include <QImageReader>

#include <array>

namespace Tema_Predeterminado {
namespace {

// Hints shared by several rows of the table; changing one changes the text for every item that
// uses it.
constexpr QStringView kH1 = u"Tamaño mínimo recomendado de 32x32 pixel en formato gráfico 'GIF'. (Puede tener transparencias)";
constexpr QStringView kH2 = u"Tamaño aproximado de 320x240 pixel en formato gráfico 'JPG o GIF'. (Puede admitir transparencias)";
constexpr QStringView kH3 = u"Tamaño de 1024x768 pixel en formato gráfico 'JPG'. (No tiene transparencias)";
constexpr QStringView kH4 = u"Tamaño de 800x600 pixel en formato gráfico 'JPG'. (No tiene transparencias)";
constexpr QStringView kH5 = u"Tamaño aproximado de 320x240 pixel en formato gráfico 'JPG'. (No tiene transparencias)";
constexpr QStringView kH6 = u"Tamaño mínimo recomendado de 100x100 pixel en formato gráfico 'GIF'. (Puede tener transparencias)";

using F = Formato;
using T = Tipo_Aceptado;

// Item 26 (the introduction's start button) had no kind or hint of its own, so
// replacing it depended on whichever item was selected before. It is a GIF button like
// the other navigation pictures, and gets their kind and hint.
constexpr std::array<Grafico, kGraficos> kTabla{{
    {1, u"Opción 'MARCADA'", u"on.gif", u":/tema/on.gif", F::Gif, T::Gif, kH1},
    {2, u"Opción 'NEUTRA'", u"off.gif", u":/tema/off.gif", F::Gif, T::Gif, kH1},
    {3, u"Navegación 'SALIR NEUTRO'", u"boton1.gif", u":/tema/boton1.gif", F::Gif, T::Gif, kH1},
    {4, u"Navegación 'MARCAR NEUTRO'", u"boton2.gif", u":/tema/boton2.gif", F::Gif, T::Gif, kH1},
    {5, u"Navegación 'RETROCEDER NEUTRO'", u"boton3.gif", u":/tema/boton3.gif", F::Gif, T::Gif, kH1},
    {6, u"Navegación 'AVANZAR NEUTRO'", u"boton4.gif", u":/tema/boton4.gif", F::Gif, T::Gif, kH1},
    {7, u"Navegación 'REVELAR NEUTRO'", u"boton5.gif", u":/tema/boton5.gif", F::Gif, T::Gif, kH1},
    {8, u"Navegación 'SALIR'", u"boton1c.gif", u":/tema/boton1c.gif", F::Gif, T::Gif, kH1},
    {9, u"Navegación 'MARCAR'", u"boton2c.gif", u":/tema/boton2c.gif", F::Gif, T::Gif, kH1},
    {10, u"Navegación 'RETROCEDER'", u"boton3c.gif", u":/tema/boton3c.gif", F::Gif, T::Gif, kH1},
    {11, u"Navegación 'AVANZAR'", u"boton4c.gif", u":/tema/boton4c.gif", F::Gif, T::Gif, kH1},
    {12, u"Navegación 'REVELAR'", u"boton5c.gif", u":/tema/boton5c.gif", F::Gif, T::Gif, kH1},
    {13, u"LOGOTIPO", u"logotipo.jpg", u":/tema/logotipo.jpg", F::Gif, T::Gif_O_Jpg, kH2},
    {14, u"FONDO", u"granfondo.jpg", u":/tema/granfondo.jpg", F::Jpeg, T::Jpg, kH3},
    {15, u"HOJA", u"fondo.jpg", u":/tema/fondo.jpg", F::Jpeg, T::Jpg, kH4},
    {16, u"Opción 'ERROR'", u"error.gif", u":/tema/error.gif", F::Gif, T::Gif, kH1},
    {17, u"Imagen 'PREGUNTA CORRECTA'", u"bien.jpg", u":/tema/bien.jpg", F::Jpeg, T::Jpg, kH5},
    {18, u"Imagen 'PREGUNTA INCORRECTA'", u"mal.jpg", u":/tema/mal.jpg", F::Jpeg, T::Jpg, kH5},
    {19, u"Imagen 'PREGUNTA MARCADA'", u"marca.jpg", u":/tema/marca.jpg", F::Jpeg, T::Jpg, kH5},
    {20, u"Imagen 'PANTALLA DE CONFIRMACIÓN'", u"confirmar.jpg", u":/tema/confirmar.jpg", F::Jpeg, T::Jpg, kH5},
    {21, u"Imagen 'TEST SUPERADO'", u"superado.gif", u":/tema/superado.gif", F::Gif, T::Gif, kH6},
    {22, u"Imagen 'TEST NO SUPERADO'", u"nosuperado.gif", u":/tema/nosuperado.gif", F::Gif, T::Gif, kH6},
    {23, u"HOJA EVALUACIÓN", u"evalfondo.jpg", u":/tema/evalfondo.jpg", F::Jpeg, T::Jpg, kH4},
    {24, u"Imagen 'PANT. CONF. salir'", u"confirmar_sal.gif", u":/tema/confirmar_sal.gif", F::Gif, T::Gif, kH1},
    {25, u"Imagen 'PANT. CONF. regresar'", u"confirmar_ret.gif", u":/tema/confirmar_ret.gif", F::Gif, T::Gif, kH1},
    {26, u"Navegación 'INICIAR'", u"continuar.gif", u":/tema/continuar.gif", F::Gif, T::Gif, kH1},
}};

// An unopenable resource and an empty one both give an empty array, so callers cannot tell them
// apart.
QByteArray leerRecurso(QStringView ruta)
{
    QFile f(ruta.toString());
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

} // namespace

// The span points into the constant table, so it stays valid for the whole run and needs no copy.
std::span<const Grafico> Graficos() { return kTabla; }

// The row is found by position, not by searching for its k: item 13 is row 12, the logo. Rows must
// therefore stay in k order without gaps. The array's size is fixed by kGraficos, so a missing row
// would still compile and leave a zeroed entry at the end.
const Grafico* Grafico_K(int k)
{
    if (k < 1 || k > kGraficos) return nullptr;
    return &kTabla[size_t(k - 1)];
}

// Empty for a k out of range as well as for a resource that cannot be opened.
QByteArray Bytes(int k)
{
    const Grafico* g = Grafico_K(k);
    return g ? leerRecurso(g->recurso) : QByteArray();
}

QSize Tamano(int k)
{
    const Grafico* g = Grafico_K(k);
    if (!g) return {};
    // The header reads the size only, so the picture is not decoded.
    QImageReader r(g->recurso.toString());
    // Makes the reader choose the format from the bytes instead of the file extension. The logo
    // needs this: it is listed as F::Gif but its resource ends in .jpg.
    r.setDecideFormatFromContent(true);
    // A default QSize is -1 by -1, which isValid() reports as false, unlike a real picture's size.
    return r.canRead() ? r.size() : QSize();
}

// The one place where the sound number is checked; Recurso_Sonido and Sonido rely on its empty
// result. For n = 2 the chain gives "2.wav", then ":/sonidos/2.wav", then the bytes.
QString Archivo_Sonido(int n)
{
    if (n < 1 || n > kSonidos) return {};
    return QString::number(n) + QStringLiteral(".wav");
}

QString Recurso_Sonido(int n)
{
    const QString a = Archivo_Sonido(n);
    // The empty name is passed on as it is; with the prefix added it would look like a usable path
    // to Sonido.
    return a.isEmpty() ? a : QStringLiteral(":/sonidos/") + a;
}

QByteArray Sonido(int n)
{
    const QString r = Recurso_Sonido(n);
    return r.isEmpty() ? QByteArray() : leerRecurso(r);
}

QByteArray Icono() { return leerRecurso(kRecursoIcono); }

} // namespace Tema_Predeterminado
