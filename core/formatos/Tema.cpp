/*
 * Holds the constant table of theme pictures and gives access to it whole or by picture number. A
 * row ties a picture to its caption, file names, resource, format and hint, and its position is
 * its number minus one. Lookup relies on that order instead of searching, so the static_asserts
 * stop the build when the enum, the table and the slot numbering drift apart.
 */
#include "core/formatos/Tema.h"

#include <array>

namespace {

// The hints are views of string literals, so the constexpr rows can refer to them without owning
// text. They only inform: a hint's wording must be kept in step with the accepted type in its row
// by hand. This one serves the answer marks and the navigation and confirmation buttons.
constexpr QStringView kH1 = u"Tamaño mínimo recomendado de 32x32 pixel en formato gráfico 'GIF'. (Puede tener transparencias)";
// Used by the logo alone, the one row that accepts both GIF and JPG.
constexpr QStringView kH2 = u"Tamaño aproximado de 320x240 pixel en formato gráfico 'JPG o GIF'. (Puede admitir transparencias)";
constexpr QStringView kH3 = u"Tamaño de 1024x768 pixel en formato gráfico 'JPG'. (No tiene transparencias)";
// Shared by the question sheet and the result sheet backgrounds.
constexpr QStringView kH4 = u"Tamaño de 800x600 pixel en formato gráfico 'JPG'. (No tiene transparencias)";
// For the three notices and the confirmation background; same size as the logo's hint, but these
// rows accept JPG only.
constexpr QStringView kH5 = u"Tamaño aproximado de 320x240 pixel en formato gráfico 'JPG'. (No tiene transparencias)";
// For the two result stamps, which are GIF like the buttons but larger.
constexpr QStringView kH6 = u"Tamaño mínimo recomendado de 100x100 pixel en formato gráfico 'GIF'. (Puede tener transparencias)";

using I = Imagen_Tema;
using F = Formato_Grafico;
using T = Tipo_Aceptado;

// Item 26 (the introduction's start button) had no kind or hint of its own, so
// replacing it depended on whichever item was selected before. It is a GIF button like
// the other navigation pictures, and gets their kind and hint.
constexpr std::array<Grafico_Tema, parte_paquete::kPicturasTema> kTabla{{
    {I::On, u"Opción 'MARCADA'", u"on.gif", u"on.gif", u":/tema/on.gif", F::Gif, T::Gif, kH1},
    {I::Off, u"Opción 'NEUTRA'", u"off.gif", u"off.gif", u":/tema/off.gif", F::Gif, T::Gif, kH1},
    {I::Boton1, u"Navegación 'SALIR NEUTRO'", u"boton1.gif", u"boton1.gif", u":/tema/boton1.gif", F::Gif, T::Gif, kH1},
    {I::Boton2, u"Navegación 'MARCAR NEUTRO'", u"boton2.gif", u"boton2.gif", u":/tema/boton2.gif", F::Gif, T::Gif, kH1},
    {I::Boton3, u"Navegación 'RETROCEDER NEUTRO'", u"boton3.gif", u"boton3.gif", u":/tema/boton3.gif", F::Gif, T::Gif, kH1},
    {I::Boton4, u"Navegación 'AVANZAR NEUTRO'", u"boton4.gif", u"boton4.gif", u":/tema/boton4.gif", F::Gif, T::Gif, kH1},
    {I::Boton5, u"Navegación 'REVELAR NEUTRO'", u"boton5.gif", u"boton5.gif", u":/tema/boton5.gif", F::Gif, T::Gif, kH1},
    {I::Boton1c, u"Navegación 'SALIR'", u"boton1c.gif", u"boton1c.gif", u":/tema/boton1c.gif", F::Gif, T::Gif, kH1},
    {I::Boton2c, u"Navegación 'MARCAR'", u"boton2c.gif", u"boton2c.gif", u":/tema/boton2c.gif", F::Gif, T::Gif, kH1},
    {I::Boton3c, u"Navegación 'RETROCEDER'", u"boton3c.gif", u"boton3c.gif", u":/tema/boton3c.gif", F::Gif, T::Gif, kH1},
    {I::Boton4c, u"Navegación 'AVANZAR'", u"boton4c.gif", u"boton4c.gif", u":/tema/boton4c.gif", F::Gif, T::Gif, kH1},
    {I::Boton5c, u"Navegación 'REVELAR'", u"boton5c.gif", u"boton5c.gif", u":/tema/boton5c.gif", F::Gif, T::Gif, kH1},
    {I::Logotipo, u"LOGOTIPO", u"logotipo.jpg", u"logotipo.jpg", u":/tema/logotipo.jpg", F::Gif, T::Gif_O_Jpg, kH2},
    {I::Granfondo, u"FONDO", u"granfondo.jpg", u"granfondo.jpg", u":/tema/granfondo.jpg", F::Jpeg, T::Jpg, kH3},
    {I::Fondo, u"HOJA", u"fondo.jpg", u"fondo.jpg", u":/tema/fondo.jpg", F::Jpeg, T::Jpg, kH4},
    {I::Error, u"Opción 'ERROR'", u"error.gif", u"error.gif", u":/tema/error.gif", F::Gif, T::Gif, kH1},
    {I::Bien, u"Imagen 'PREGUNTA CORRECTA'", u"bien.jpg", u"bien.jpg", u":/tema/bien.jpg", F::Jpeg, T::Jpg, kH5},
    {I::Mal, u"Imagen 'PREGUNTA INCORRECTA'", u"mal.jpg", u"mal.jpg", u":/tema/mal.jpg", F::Jpeg, T::Jpg, kH5},
    {I::Marca, u"Imagen 'PREGUNTA MARCADA'", u"marca.jpg", u"marca.jpg", u":/tema/marca.jpg", F::Jpeg, T::Jpg, kH5},
    {I::Confirmar, u"Imagen 'PANTALLA DE CONFIRMACIÓN'", u"confirmar.jpg", u"confirmar.bmp", u":/tema/confirmar.jpg", F::Jpeg, T::Jpg, kH5},
    {I::Superado, u"Imagen 'TEST SUPERADO'", u"superado.gif", u"superado.gif", u":/tema/superado.gif", F::Gif, T::Gif, kH6},
    {I::No_Superado, u"Imagen 'TEST NO SUPERADO'", u"nosuperado.gif", u"nosuperado.gif", u":/tema/nosuperado.gif", F::Gif, T::Gif, kH6},
    {I::Evalfondo, u"HOJA EVALUACIÓN", u"evalfondo.jpg", u"evalfondo.jpg", u":/tema/evalfondo.jpg", F::Jpeg, T::Jpg, kH4},
    {I::Confirmar_Sal, u"Imagen 'PANT. CONF. salir'", u"confirmar_sal.gif", u"monsal.gif", u":/tema/confirmar_sal.gif", F::Gif, T::Gif, kH1},
    {I::Confirmar_Ret, u"Imagen 'PANT. CONF. regresar'", u"confirmar_ret.gif", u"monret.gif", u":/tema/confirmar_ret.gif", F::Gif, T::Gif, kH1},
    {I::Continuar, u"Navegación 'INICIAR'", u"continuar.gif", u"", u":/tema/continuar.gif", F::Gif, T::Gif, kH1},
}};

// Pins the package slots at both ends: picture 1 gives 100 - 1 + 1 = 100 and picture 26 gives 100
// - 1 + 26 = 125.
static_assert(Ranura_Tema(Imagen_Tema::On) == 100 && Ranura_Tema(Imagen_Tema::Continuar) == 125);
// The layout element is 100 + k, one more than the slot of the same picture, so the two numbers
// cannot be interchanged.
static_assert(Elemento_Tema(Imagen_Tema::On) == 101 && Elemento_Tema(Imagen_Tema::Continuar) == 126);
// The last enum value must equal the table size, so a picture added to the enum needs the constant
// raised and a row added as well.
static_assert(int(Imagen_Tema::Continuar) == parte_paquete::kPicturasTema);

// Runs at compile time. A forgotten row is caught too: std::array zero-fills the tail, and a
// picture value of 0 matches no position.
constexpr bool enOrden()
{
    // Index 0 must hold On (1), and index 12 must hold Logotipo (13).
    for (size_t i = 0; i < kTabla.size(); ++i)
        if (int(kTabla[i].imagen) != int(i) + 1) return false;
    return true;
}
static_assert(enOrden(), "row k of the table is picture k");

} // namespace

// The span views static storage, so it stays valid for the whole run and copies nothing.
std::span<const Grafico_Tema> Graficos_Tema() { return kTabla; }

const Grafico_Tema* Grafico_K(int k)
{
    // The range test comes before the cast below, where k = 0 would otherwise become a huge
    // unsigned index.
    if (k < 1 || k > parte_paquete::kPicturasTema) return nullptr;
    // Points into the static table, so callers must not delete it; k = 26 gives index 25.
    return &kTabla[size_t(k - 1)];
}
