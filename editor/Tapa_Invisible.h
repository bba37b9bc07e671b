#pragma once

#include <QLabel>

// The cross-hatched cover of an object that is in its invisible mode: it shows that
// the object will not be seen, and lets the pointer through to drag it.
class Tapa_Invisible : public QLabel
{
public:
    Tapa_Invisible(QWidget* padre, const QString& nombre);

protected:
    void paintEvent(QPaintEvent* ev) override;
};
