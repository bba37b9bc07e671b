#pragma once
// The run window's progress box: 426 x 55, a bar that slides in from the left and a
// caption drawn twice (dark blue over a grey shadow). Shown while questions are
// extracted; it repaints at once because the window is busy meanwhile.

#include <QWidget>

class QLabel;

class Progreso_Run : public QWidget
{
public:
    static constexpr int kAncho = 426;
    static constexpr int kAlto = 55;
    static constexpr int kArribaBarra = 27;

    explicit Progreso_Run(QWidget* padre);
    // Visible, percent (limited to 0..100), caption.
    void mostrar(bool visible, int porcentaje, const QString& texto);
    // Left edge of the bar for a percent: -(inner width x (100 - percent) / 100).
    static int izquierdaBarra(int anchoInterior, int porcentaje);

private:
    QWidget* barra_;
    QLabel* sombra_;
    QLabel* texto_;
};
