#pragma once
// The message panel: a light red strip with the notice's text (over a light blue copy
// one pixel lower right) and its icon at the top right, over the panel's rules
// (Logica_MIMSG). It never moves or sounds by itself: it tells its host where its top
// goes (Mueve) and which sound to play (Sonido). Time comes in through tick(), which
// the host's timer calls and tests call directly.

#include "player/aula/logica/Logica_MIMSG.h"

#include <QWidget>
#include <array>
#include <functional>

class QLabel;

class MIMSG : public QWidget
{
public:
    static constexpr int kAncho = 685;  // 10275 x 2000 twips
    static constexpr int kAlto = 133;
    static constexpr int kIcono = 48;   // 720 twips
    static constexpr int kVisible = Logica_MIMSG::kPosicionInicial - Logica_MIMSG::kPosicionArriba;

    explicit MIMSG(QWidget* padre = nullptr);

    std::function<void(int)> Mueve;  // the host places the panel's top at y (768-pixel scale)
    std::function<void(int)> Sonido; // the host plays sound n (0 a beep, 1..9 a file)

    // Queues a notice (the last four characters are its code).
    void Mensaje(const QString& texto);
    // Lets `ms` milliseconds pass for the slide, hold, slide down and icon blink.
    void tick(qint64 ms);
    // Narrows the panel to a host narrower than kAncho (the login keypad); the text
    // wraps in what is left beside the icon.
    void ponerAncho(int ancho);

    const Logica_MIMSG& logica() const { return logica_; }
    QString textoMostrado() const;
    int iconoMostrado() const { return iconoMostrado_; }
    bool iconoVisible() const;

protected:
    void paintEvent(QPaintEvent* ev) override;

private:
    void sincronizar();
    void colocarPartes();

    Logica_MIMSG logica_;
    QWidget* Label2_ = nullptr;
    QLabel* Image_ICO_ = nullptr;
    std::array<QPixmap, Logica_MIMSG::kIconos> BRAFIC_;
    int iconoMostrado_ = -1;
};
