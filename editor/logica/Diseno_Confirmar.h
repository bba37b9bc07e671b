#pragma once
// The rules of the yes/no confirmation's designer, without its window: its two buttons
// over the confirmation picture. It edits the open document's header; the window only
// forwards the pointer and draws what this object holds.

#include "editor/logica/Diseno_Comun.h"

#include <array>

struct Documento_Test;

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
