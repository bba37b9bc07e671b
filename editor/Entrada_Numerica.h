#pragma once
// The editor's numeric input box: a bold, right-aligned text box with an up and a
// down arrow at its right. It only forwards focus, typing, arrows and time to its
// Logica_Entrada and shows the text it is given; Entrada_INT and Entrada_DEC are its
// two flavours. The arrows take no focus, so clicking them never "leaves" the box;
// Up and Down in the box step too.

#include "editor/logica/Logica_Entrada.h"

#include <QTimer>
#include <QWidget>

class QLineEdit;
class QToolButton;

class Entrada_Numerica : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Time READ Time WRITE ponerTime)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(QString Ayuda READ Ayuda WRITE ponerAyuda)

public:
    // The widget's timer feeds the pause in steps of this many milliseconds.
    static constexpr int kPasoMs = 100;
    // Sizes of the parts, in pixels.
    static constexpr int kAltoCaja = 22;
    static constexpr int kAnchoBoton = 16;

    int Time() const { return logica_.Time(); }
    void ponerTime(int segundos);
    // Tool tip of the box and both arrows.
    QString Ayuda() const { return ayuda_; }
    void ponerAyuda(const QString& texto);
    // What assistive technology calls the box: the host's label.
    void ponerNombre(const QString& nombre);

    QLineEdit* caja() const { return caja_; }
    QToolButton* aumentar() const { return aumentar_; }
    QToolButton* disminuir() const { return disminuir_; }
    const QTimer& reloj() const { return reloj_; }
    const Logica_Entrada& logica() const { return logica_; }

Q_SIGNALS:
    // Every edit of the text while the user types.
    void Cambiando();
    // A value committed by an arrow, by the pause or by leaving the box.
    void Cambio();

protected:
    Entrada_Numerica(Logica_Entrada::Clase clase, QWidget* padre);
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    double leerValor();
    void escribirValor(double v);

    Logica_Entrada logica_;

private:
    void paso(bool arriba);
    void tic();
    // Runs the timer exactly while the logic's pause runs.
    void sincronizar();

    QLineEdit* caja_ = nullptr;
    QToolButton* aumentar_ = nullptr;
    QToolButton* disminuir_ = nullptr;
    QTimer reloj_;
    QString ayuda_;
    bool mostrando_ = false; // the box shows a text the logic gave
};
