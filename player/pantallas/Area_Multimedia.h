#pragma once
// The media of a question or explanation screen: the movie player `WMP` (video,
// and sound played hidden), the Flash player `Flash1` and the picture `Image1`,
// started by the media class of the screen's part and placed at its layout element.

#include "player/pantallas/Contexto_Pantalla.h"

#include <QLabel>
#include <QTimer>
#include <functional>

class Area_Multimedia
{
public:
    Area_Multimedia(QWidget* ventana, Contexto_Pantalla& c);

    // Stops the video, sound and animation and hides all three controls.
    void detener();
    // Starts the media of class `clase` (Clase_Multimedia: video, sound, Flash, picture,
    // logo or nothing) from `archivo`, placed at `elemento`; `logo` is the theme's logo.
    void iniciar(int clase, const QString& archivo, const QRect& elemento, const QPixmap& logo);
    // Plays the current video or sound again from its start.
    void repetir();

    // End of playback of the video or sound. While a notice or dialog is up over the
    // screen it waits until that window closes: looping or moving on underneath it
    // would change the question the student is answering.
    std::function<void()> alTerminar;

    Reproductor_Multimedia* WMP;
    Reproductor_Multimedia* Flash1;
    QLabel* Image1;

private:
    void finPendiente();

    Contexto_Pantalla& c_;
    int nivel_;      // nesting of the screen that owns this area
    QTimer* espera_; // checks for the window over the screen to close
};
