#pragma once
// The yes/no dialog over a run screen: leave (Boton1, Resultado_Dialogo = 1) or go
// back (Boton2, Resultado_Dialogo = 0). Those two buttons are the only way out.

#include "player/pantallas/Pantalla_Run.h"

class SINO : public Pantalla_Run
{
public:
    explicit SINO(Contexto_Pantalla& c);

public:
    // Escape and the window's close do nothing: the student must choose.
    void reject() override {}

private:
    void elegir(qint16 respuesta);
};

// Puts a theme picture on a clickable button at the picture's own size. A missing
// picture gets a framed caption instead: these buttons are a window's only way out.
void Poner_Boton_Tema(Imagen_Pulsable& boton, const QPixmap& imagen, const QString& sustituto);
