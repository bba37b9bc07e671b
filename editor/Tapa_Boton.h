#pragma once
// The cover a layout designer lays over an invisible button: hatched, so the author
// sees where the button is; presses go through to the button under it.

#include <QWidget>

class Tapa_Boton : public QWidget
{
public:
    explicit Tapa_Boton(QWidget* padre);

protected:
    void paintEvent(QPaintEvent* ev) override;
};
