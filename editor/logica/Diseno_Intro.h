#pragma once
// The rules of the two designers of the test-wide screens, without their windows:
// the introduction (its text box bounded by four edge lines, its continue button, the
// countdown and the introduction switch) and the yes/no confirmation (its two buttons
// over the confirmation picture). Both edit the open document's header and part table;
// the windows only forward the pointer and draw what these objects hold.

#include "ui/Avisos.h"
#include "core/formatos/Paquete.h"
#include "core/rutinas/Resultado.h"
#include "core/formatos/Tema.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTextDocument>
#include <array>
#include <initializer_list>
#include <optional>

struct Documento_Test;

namespace diseno_intro {
// The player's screen, and how far the text box's far edges may go on it.
inline constexpr int kAncho = 800;
inline constexpr int kAlto = 600;
inline constexpr int kMaxDerecho = 795;
inline constexpr int kMaxInferior = 595;
// Two facing edge lines never come closer than this.
inline constexpr int kSeparacion = 50;
// The countdown given when a mode is chosen with none, so the screen can always end.
inline constexpr int kSegundosMinimos = 30;
inline constexpr int kMaxSegundos = 2500;
// The frame around the selected confirmation button lies this far outside it.
inline constexpr int kMargenMarcador = 6;
// The confirmation window's extra height, room for its caption.
inline constexpr int kAltoTitulo = 24;

inline const QString kTitulo = QStringLiteral("  Diseño");
inline const QString kPreguntaQuitar = QStringLiteral("¿Desea quitar la introducción?");
inline const QString kTituloQuitar = QStringLiteral("Atención");
// The intro text's file in the editor's tmp_test folder.
inline const QString kArchivoIntro = QStringLiteral("intro.rtf");
} // namespace diseno_intro

// The four edge lines of the introduction's text box.
enum class Borde { Izquierdo, Derecho, Superior, Inferior };

// " Diseño. X=x Y=y Ancho=w Alto=h" and " Diseño. X=x Y=y".
QString Titulo_Diseno(const QRect& caja);
QString Titulo_Diseno(const QPoint& punto);

// Where a dragged object's top left corner stops: the object stays wholly on a
// surface of `superficie` (the left and top edges win when it is larger).
QPoint Limitar_Arrastre(const QPoint& deseado, const QSize& objeto, const QSize& superficie);

// The text of the missing-picture message, and its title.
QString Mensaje_Falta_Grafico(const Resultado& error);
QString Titulo_Falta_Grafico(const Resultado& error);
// A theme picture file that a designer needs and that is not there: the error to
// report. Nothing when `ruta` is empty (the slot holds no picture, which shows empty).
std::optional<Resultado> Falta_Grafico(const QString& ruta);
// Checks the designer's pictures in order; the first missing one is reported (the
// message above, information icon) and the theme's flags are deleted, so the next
// start of the editor writes the default pictures again. False when one was missing.
bool Comprobar_Graficos(const Tabla_Partes& partes, std::initializer_list<Imagen_Tema> imagenes, Avisos& avisos);

class Diseno_Intro
{
public:
    // Takes the header's introduction layout as the designer opens: a Con_Introduccion
    // above 1 becomes 1, an option byte of element 3 above 2 becomes 2, and when the
    // work has an introduction its text is read from slot 139. `rutaIntro` is the
    // file the text is saved to (the editor's tmp_test + intro.rtf).
    Diseno_Intro(Documento_Test& documento, const QString& rutaIntro);

    // The text box as the edge lines bound it.
    QRect caja() const { return QRect(izq_, sup_, der_ - izq_, inf_ - sup_); }
    int borde(Borde b) const;
    // Moves an edge line toward `posicion` within its limits: the left and top lines
    // not below 0, the right not beyond 795, the bottom not beyond 595, and none within
    // 50 pixels of the facing line. Returns where it stopped; marks the work changed.
    int Mover_Borde(Borde b, int posicion);

    // The continue button's place (element 3).
    QPoint boton() const;
    // Drags the continue button, of `tamano`, toward `deseado` within the surface;
    // stores its place at once and marks the work changed. Returns the place taken.
    QPoint Mover_Boton(const QPoint& deseado, const QSize& tamano);
    // Centres the text box (fractions dropped) and the button horizontally; the
    // button keeps its height. Marks the work changed.
    void Centrar(const QSize& tamanoBoton);

    bool introduccion() const;
    // Checking turns the introduction on. Unchecking turns it off only when the author
    // confirms; returns whether it is on afterwards.
    bool Poner_Introduccion(bool activar, bool confirmado);

    // The continue button's mode, the option byte of element 3: 0 invisible, 1 active,
    // and 2 (left from elsewhere) selects neither mode.
    quint8 modo() const;
    // Chooses a mode (0 or 1); a countdown of 0 becomes 30 seconds.
    void Elegir_Modo(quint8 modo);

    int segundos() const { return segundos_; }
    // The countdown input changed: a 0 while the button is not active selects the
    // active mode, so a work never shows an introduction nobody can leave.
    void Cambiar_Segundos(int segundos);

    QTextDocument& texto() { return texto_; }
    // Intro_Color, 0x00BBGGRR.
    qint32 color() const;
    // The rich-text editor's result: the text (unchanged when `rtf` is empty) and the
    // background colour; the text is saved at once and slot 139 points at it.
    [[nodiscard]] Resultado Texto_Editado(const QByteArray& rtf, qint32 color);

    // Closing: element 0 takes the text box, Intro_Segundos the countdown; with the
    // introduction on, slot 139 keeps the file it had when the text was not edited
    // (so the text stays byte for byte), else the text is saved and slot 139 points at
    // it; with it off, slot 139 is emptied. Marks the work changed when the header or
    // the slot changed.
    [[nodiscard]] Resultado Cerrar();

private:
    [[nodiscard]] Resultado guardarTexto();
    void cambiado();

    Documento_Test& d_;
    QString rutaIntro_;
    QByteArray cabeceraInicial_;
    QString parteInicial_;
    int izq_ = 0, der_ = 0, sup_ = 0, inf_ = 0;
    int segundos_ = 0;
    bool textoEditado_ = false;
    QTextDocument texto_;
};

class Diseno_Confirmar
{
public:
    // `fondo`: the size of the confirmation picture, the surface the buttons move on.
    // `salir` and `regresar`: the sizes of the two buttons' pictures.
    Diseno_Confirmar(Documento_Test& documento, const QSize& fondo, const QSize& salir, const QSize& regresar);

    // Button 1 (leave) or 2 (go back), where it is now.
    QRect boton(int n) const { return botones_[size_t(n - 1)]; }
    int seleccionado() const { return seleccionado_; }
    void Seleccionar(int n);
    // The frame drawn around the selected button.
    QRect marcador() const;
    // Drags button `n` toward `deseado` within the background; stores X and Y at once.
    QPoint Mover(int n, const QPoint& deseado);
    // Closing: elements 1 and 2 take the buttons' place and size, option byte 1. Marks
    // the work changed when that changed the header.
    void Cerrar();

private:
    Documento_Test& d_;
    QSize fondo_;
    QByteArray cabeceraInicial_;
    std::array<QRect, 2> botones_;
    int seleccionado_ = 1;
};
