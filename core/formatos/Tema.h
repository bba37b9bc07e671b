#pragma once
// The 26 pictures of a test's graphic theme, named once.
//
// Picture k (1..26, its item in the editor's theme list) lives in part slot 99 + k of
// a package and has its size in pixels recorded at layout element 100 + k of the test
// header. Each picture is extracted under one name by the editor and, for four of
// them, another by the player; the editor carries a default for each, written under
// its editor name in `sistema\`. The table below holds all of it, so nothing else
// spells a theme slot, element or file name.

#include "core/formatos/Elementos_Diseno.h"
#include "core/formatos/Paquete.h"

#include <QStringView>
#include <span>

// The pictures in list order; the value is k. Named after their editor file names.
enum class Imagen_Tema : int {
    On = 1,        // the chosen-answer mark
    Off,           // the not-chosen mark
    Boton1,        // buttons 0..4 shown inactive ("neutral")
    Boton2,
    Boton3,
    Boton4,
    Boton5,
    Boton1c,       // buttons 0..4 shown active ("normal")
    Boton2c,
    Boton3c,
    Boton4c,
    Boton5c,
    Logotipo,
    Granfondo,     // background of the player's main window
    Fondo,         // background of the question, explanation and introduction screens
    Error,         // a wrongly chosen answer in the correction screen
    Bien,          // notices: right, wrong, marked
    Mal,
    Marca,
    Confirmar,     // the yes/no confirmation: background, leave and go-back buttons
    Superado,      // stamps of the result sheet
    No_Superado,
    Evalfondo,     // background of the result sheet
    Confirmar_Sal,
    Confirmar_Ret,
    Continuar,     // the introduction's continue button
};

// Real format of a carried default picture.
enum class Formato_Grafico { Gif, Jpeg };

// What the theme dialog accepts when the author replaces the picture.
enum class Tipo_Aceptado { Ninguno, Gif, Jpg, Gif_O_Jpg };

struct Grafico_Tema
{
    Imagen_Tema imagen;
    QStringView titulo;         // caption in the editor's theme list
    QStringView archivo_editor; // name the editor extracts it under, and its default file in sistema\ .
    QStringView archivo_player; // name the player extracts it under; empty: the random stem alone
    QStringView recurso;        // resource path of the carried default
    Formato_Grafico formato;    // real format of the carried bytes
    Tipo_Aceptado aceptado;     // kind accepted when replacing
    QStringView pista;          // hint shown when the item is selected

    int k() const { return int(imagen); }
};

// Item 0 of the editor's theme list is the tools page, not a picture.
inline constexpr QStringView kTituloHerramientas = u"HERRAMIENTAS";
inline constexpr QStringView kPistaHerramientas = u"Herramientas de color y copia de propiedades de los objetos.";

// Part slot of a theme picture.
constexpr int Ranura_Tema(Imagen_Tema i) { return parte_paquete::kPrimerTema - 1 + int(i); }
// Header layout element that holds its size.
constexpr int Elemento_Tema(Imagen_Tema i) { return elemento_cabecera::kTamanosTema + int(i); }

// The pictures of button `b` (0..4, `boton::`) shown active and inactive.
constexpr Imagen_Tema Imagen_Boton_Activo(int b) { return Imagen_Tema(int(Imagen_Tema::Boton1c) + b); }
constexpr Imagen_Tema Imagen_Boton_Inactivo(int b) { return Imagen_Tema(int(Imagen_Tema::Boton1) + b); }

// The 26 pictures in list order.
std::span<const Grafico_Tema> Graficos_Tema();

// Item k of the list, or nullptr when k is outside 1..26.
const Grafico_Tema* Grafico_K(int k);
