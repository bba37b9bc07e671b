#pragma once
// A picture the user clicks: the run screens' answer markers and buttons, and the
// editor's picture buttons. `activo` false ignores clicks. A click is a press and a
// release of the left button on the picture; the second press of a double click is no
// second click, so a double click acts once.

#include <QLabel>
#include <functional>

class Imagen_Pulsable : public QLabel
{
public:
    explicit Imagen_Pulsable(QWidget* padre, const QString& nombre);
    std::function<void()> alPulsar;
    bool activo = true;
    void ponerImagen(const QPixmap& p);

protected:
    void mousePressEvent(QMouseEvent* ev) override;
    void mouseDoubleClickEvent(QMouseEvent* ev) override;
    void mouseReleaseEvent(QMouseEvent* ev) override;

private:
    bool pulsado_ = false; // a press that its release will complete as a click
};
