#pragma once
// The rules of the introduction's designer, without its window: its text box bounded
// by four edge lines, its continue button, the countdown and the introduction switch.
// It edits the open document's header and part table; the window only forwards the
// pointer and draws what this object holds.

#include "editor/logica/Diseno_Comun.h"

#include <QTextDocument>

struct Documento_Test;

// The four edge lines of the introduction's text box.
enum class Borde { Izquierdo, Derecho, Superior, Inferior };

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
