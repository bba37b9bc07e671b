#pragma once
// What the two designers of the test-wide screens share (the introduction's,
// Diseno_Intro, and the yes/no confirmation's, Diseno_Confirmar): the player's screen
// and its limits, the caption that tells a place, dragging within a surface, the
// missing-picture check, and a header layout element as a rectangle.

#include "ui/Avisos.h"
#include "core/formatos/Cabecera_Test.h"
#include "core/formatos/Paquete.h"
#include "core/rutinas/Resultado.h"
#include "core/formatos/Tema.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <initializer_list>
#include <optional>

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

// Layout element e of the header as a rectangle, and stored from one.
QRect Elemento_Cabecera(const Cabecera_Test& c, int e);
void Poner_Elemento_Cabecera(Cabecera_Test& c, int e, const QRect& r);
