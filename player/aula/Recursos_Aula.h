#pragma once
// The pictures and sounds of the classroom windows, made by this program: the keypad's
// glyphs and keys, the student menu's button faces, the message panel's twenty icons
// and its nine notice sounds. Everything is drawn with QPainter or synthesised as PCM
// when asked for, so nothing has to be shipped beside the player and every run gets
// the same result.

#include <QByteArray>
#include <QPixmap>
#include <QString>

namespace recursos_aula {

inline constexpr int kIconos = 20; // the message panel's icons, 0..19
inline constexpr int kSonidos = 9; // notice sounds 1..9

// A display cell of the keypad: 0..9 a digit, 10 the cursor, 11 blank, 12 the star.
QPixmap Glifo(int glifo, QSize tamano);
// An on-screen key, released or pressed, with its caption.
QPixmap Tecla(const QString& rotulo, bool pulsada, QSize tamano);

// Faces of the student menu's buttons.
enum class Cara { Programados, No_Terminados, Libre, Mensajes, Cambio_Usuario };
QPixmap Cara_Menu(Cara cara, bool encendida, QSize tamano);

// Icon i (0..19) of the message panel; another number gives icon 17.
QPixmap Icono(int i, QSize tamano);

// Notice sound n (1..9) as a complete WAV file (mono, 16-bit); empty for another n.
QByteArray Sonido(int n);

} // namespace recursos_aula
