#pragma once
// The image importer's rules, without any window: a picture chosen for the question
// screen (pantalla 0) or the explanation screen (pantalla 1) is either shown as it is
// (a GIF or a house "jk2" picture) or converted into the house format: a JPEG at
// quality 95 carrying three text tags (Author, Date, Creator), written as
// tmp_pregunta/1.jk2 or 2.jk2 and sized for the 800 x 600 player screens.
//
// Scaling: a picture wider than 640 or higher than 480 is scaled keeping its aspect
// ratio. One wider than high takes a width of 640 (its height may stay above 480:
// 1000 x 900 becomes 640 x 576); one higher than wide takes a height of 480. A square
// picture larger than that becomes 480 x 480, so it fits the screen's height like any
// upright picture would. Halves round to even, as the format's first tool did.
//
// Pictures are read by content (JPEG, PNG, TIFF, BMP, GIF); a WMF goes through the
// `wmf2svg` converter and Qt's SVG renderer. Absurd dimensions are refused before any
// decoding. What changes in the question: the screen's media path, the part kind
// (12 / 13) and the width and height of the media element (6 / 47).
//
// A WMF is outside input that becomes a drawing program: the converted SVG is made
// self-contained (Svg_Seguro: nothing outside it is ever read) and bounded (its size
// while the converter writes it, its element count) before it is drawn, and the
// reading runs through `ejecutar`, which the window runs off its thread with the busy
// pointer and a way to cancel. The converter writes into the copy's tmp_pregunta
// folder, and the drawing is removed on every way out (a stopped editor's is emptied
// with that folder at the next start).

#include "ui/Avisos.h"
#include "editor/logica/Carpetas_Editor.h"
#include "editor/logica/Edicion_Pregunta.h"
#include "core/rutinas/Fecha.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <atomic>
#include <functional>

namespace importar_imagen {
inline constexpr int kAnchoMaximo = 640;
inline constexpr int kAltoMaximo = 480;
inline constexpr int kCalidad = 95;
inline const QString kCreador = QStringLiteral("Importador IMAGIRO");
} // namespace importar_imagen

// The size a picture of `original` pixels is imported at.
QSize Medidas_Importadas(QSize original);

// The WMF converter: a program given `--inline -o salida.svg entrada.wmf` (pictures
// inside the WMF come inline, as data: addresses), how long it may take, and the
// bounds of the drawing it makes: a larger file or more elements are refused.
struct Conversor_WMF
{
    QString programa = QStringLiteral("wmf2svg");
    int esperaMs = 20000;
    qint64 maxBytes = 8 * 1024 * 1024;
    int maxElementos = 50000;
};

// A picture read for the importer. On failure `error` says why in Spanish, and
// `excesiva` tells a refusal for the picture's dimensions or complexity, `cancelada`
// the author's cancel (nothing to say then).
struct Imagen_Importada
{
    QImage imagen;
    QString error;
    bool excesiva = false;
    bool cancelada = false;
    bool ok() const { return !imagen.isNull(); }
};

// Reads any accepted picture: by content, or a WMF through the converter (rendered at
// its imported size, since a vector picture scales without loss). The converter
// writes its drawing into `carpeta` (the system's temporary folder when empty), and
// it is removed again whatever happens; `cancelar`, when set from another thread,
// stops the converter and ends the reading as cancelled.
Imagen_Importada Leer_Imagen_Importable(const QString& ruta, const Conversor_WMF& conversor = {},
                                        const QString& carpeta = {}, const std::atomic_bool* cancelar = nullptr);

// A reading that may take long, given the flag a cancel sets.
using Lectura_Larga = std::function<Imagen_Importada(const std::atomic_bool& cancelar)>;

// True when a file is a WMF: by its header, or by its name when the header is the
// bare one without the placeable block.
bool Es_WMF(const QString& ruta);

// The measures label: "Medidas: " then each number with one leading space.
QString Texto_Medidas(int ancho, int alto, qint64 tamano, bool importada);

class Importador_Imagen
{
public:
    // What the window shows after a step; `cerrar` when the window must close.
    struct Vista
    {
        QImage imagen;  // null: nothing new to show
        QString medidas; // the measures label's new text, or empty to keep it
        bool cerrar = false;
    };

    Importador_Imagen(Edicion_Pregunta& e, const Carpetas_Editor& carpetas, Avisos& avisos, int pantalla);

    Reloj_Fecha reloj = Reloj_Sistema(); // the date tag's day
    Conversor_WMF conversor;
    // Runs a reading: at once here; the window runs it off its thread, with the busy
    // pointer and a cancel that sets the flag.
    std::function<Imagen_Importada(const Lectura_Larga&)> ejecutar = [](const Lectura_Larga& l) {
        const std::atomic_bool nunca{false};
        return l(nunca);
    };

    int pantalla() const { return pantalla_; }
    int parte() const;    // 12 or 13
    int elemento() const; // 6 or 47
    QString destino() const; // tmp_pregunta/1.jk2 or 2.jk2
    QString& ruta() const { return e_.multimedia[size_t(pantalla_)]; }

    // True when the screen's picture is shown as it is rather than imported: its name
    // ends in "gif" or "jk2" (as written for the question screen, in any case for the
    // explanation screen).
    bool Solo_Mostrar() const;

    // The start: shows or imports the screen's picture.
    Vista Iniciar();
    // Opens the screen's picture and records its size; a message on failure.
    Vista Mostrar_Imagen();
    // Converts `archivo` into the house format (see the header comment).
    Vista Importar_Imagen(const QString& archivo);
    // Imports a picture taken from the clipboard (null: the clipboard held none),
    // through tmp_pregunta/zz.bmp.
    Vista Pegar(const QImage& portapapeles);

    // The date tag's text for the day `reloj` gives.
    QString Fecha_Texto() const;

private:
    void error(const QString& texto, const QString& titulo);
    // Reads a picture through `ejecutar`, the converter writing into tmp_pregunta.
    Imagen_Importada leer(const QString& archivo);

    Edicion_Pregunta& e_;
    Carpetas_Editor carpetas_;
    Avisos& avisos_;
    int pantalla_;
};
