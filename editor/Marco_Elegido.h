#pragma once
// The red dotted frame a layout designer draws around the element chosen last;
// presses go through to what is under it.

#include <QWidget>

class Marco_Elegido : public QWidget
{
public:
    explicit Marco_Elegido(QWidget* padre);

protected:
    void paintEvent(QPaintEvent* ev) override;
};
