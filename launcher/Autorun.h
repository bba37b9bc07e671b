#pragma once
// The launcher's splash: the disc's picture (or a drawn one) with the version in blue
// at its lower left. It sees every key first; a key or a double click starts the
// player at once. Its clock drives the logic's two waits.

#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

class Logica_Iniciar;

class Autorun : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kAncho = 550, kAlto = 439;

    explicit Autorun(Logica_Iniciar& logica, QWidget* padre = nullptr);

    // Starts counting the logic's waits.
    void Empezar();
    bool Fondo_Del_Disco() const { return !fondo_.isNull(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    void Marcar();

    Logica_Iniciar& logica_;
    QPixmap fondo_;
    QLabel* Label1_;
    QTimer reloj_;
    QElapsedTimer medido_;
};
