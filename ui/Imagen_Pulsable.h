#pragma once
// A picture the user clicks: the run screens' answer markers and buttons, and the
// editor's picture buttons. `activo` false ignores clicks.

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
    void mouseReleaseEvent(QMouseEvent* ev) override;
};
