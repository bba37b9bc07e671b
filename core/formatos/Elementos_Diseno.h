#pragma once
// The layout table both records carry: 141 elements, each a place on the 800 x 600
// screen (Diseno_X, Diseno_Y, Diseno_Ancho, Diseno_Alto) and an option byte
// (Diseno_Opcion) whose meaning depends on the element. The elements each record
// uses and the values of their option bytes are named here, and only here.

#include <QtGlobal>

// The design surface every element is placed on: the player's 800 x 600 screens.
// Old works may hold any value; an element is drawn no larger than the surface, so a
// crafted size never makes a screen scale a picture beyond what it can show.
namespace superficie {
inline constexpr int kAncho = 800;
inline constexpr int kAlto = 600;
// The size an element is drawn at: its own, cut to the surface (negative as 0).
constexpr int Ancho_Dibujado(int ancho) { return ancho < 0 ? 0 : (ancho > kAncho ? kAncho : ancho); }
constexpr int Alto_Dibujado(int alto) { return alto < 0 ? 0 : (alto > kAlto ? kAlto : alto); }
// Whether an element's size is one the screens cut (what `verify` warns of).
constexpr bool Fuera_De_Superficie(int ancho, int alto)
{
    return Ancho_Dibujado(ancho) != ancho || Alto_Dibujado(alto) != alto;
}
} // namespace superficie

// Elements of the question record (Registro_Pregunta).
namespace elemento {
inline constexpr int kBotones = 0;                // 0..4: the question screen's buttons, by `boton::` index
inline constexpr int kTextoPregunta = 5;
inline constexpr int kMultimedia = 6;             // option byte: `modo_multimedia::`
inline constexpr int kPanelRespuestas = 7;
inline constexpr int kPrimeraMarca = 8;           // 8..17: marks of display slots 1..10
inline constexpr int kPrimerTexto = 18;           // 18..27: answer texts of display slots 1..10
inline constexpr int kBotonesExplicacion = 41;    // 41..45: the explanation screen's buttons
inline constexpr int kTextoExplicacion = 46;
inline constexpr int kMultimediaExplicacion = 47; // option byte: `modo_multimedia::`

// Button b (`boton::`) of the question and of the explanation screen.
constexpr int Boton(int b) { return kBotones + b; }
constexpr int Boton_Explicacion(int b) { return kBotonesExplicacion + b; }
// Mark and text of display slot i (1..10) of the answer panel.
constexpr int Marca(int i) { return kPrimeraMarca + i - 1; }
constexpr int Texto_Respuesta(int i) { return kPrimerTexto + i - 1; }

// Option byte of an element placed by the designer; the answer panel and the
// explanation text of a new question carry kSinDisponer until they are laid out.
inline constexpr quint8 kDispuesto = 1;
inline constexpr quint8 kSinDisponer = 255;
} // namespace elemento

// The five buttons of the question and explanation screens, boton(0) .. boton(4).
namespace boton {
inline constexpr int kSalir = 0;
inline constexpr int kMarcar = 1;
inline constexpr int kAnterior = 2;
inline constexpr int kSiguiente = 3;
inline constexpr int kExplicacion = 4; // opens the explanation (returns, in the designer's words)
inline constexpr int kTotal = 5;
} // namespace boton

// Option byte of a button: elements 0..4 and 41..45 of a question, 3 of the header.
namespace opcion_boton {
inline constexpr quint8 kOculto = 0;
inline constexpr quint8 kActivo = 1;   // the designer's "Normal"
inline constexpr quint8 kInactivo = 2; // shown and doing nothing: the designer's "Neutro"
} // namespace opcion_boton

// Option byte of a media area (elements 6 and 47): what the end of a video or sound does.
namespace modo_multimedia {
inline constexpr quint8 kRepetir = 0; // "Loop": it plays again
inline constexpr quint8 kUnaVez = 1;  // "Simple": nothing
inline constexpr quint8 kSeguir = 2;  // "Simple Key": the screen goes on as its next button does
} // namespace modo_multimedia

// Elements of the test header (Cabecera_Test).
namespace elemento_cabecera {
inline constexpr int kTextoIntroduccion = 0;
inline constexpr int kBotonSalir = 1;     // the confirmation screen's leave button
inline constexpr int kBotonRegresar = 2;  // and its go-back button
inline constexpr int kBotonContinuar = 3; // the introduction's continue button; option byte: `opcion_boton::`
inline constexpr int kTamanosTema = 100;  // 100 + k: size of theme picture k (see Elemento_Tema)
} // namespace elemento_cabecera
