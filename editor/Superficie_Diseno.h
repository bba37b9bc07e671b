#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>

// A designer's surface: a theme picture drawn at its own size from the top left
// corner, as the player draws it, and the dotted red frame around the selected object.
class Superficie_Diseno : public QWidget
{
public:
    Superficie_Diseno(QWidget* padre, const QString& nombre);
    void ponerImagen(const QPixmap& p);
    // The frame; an empty rectangle draws none.
    void ponerMarco(const QRect& r);
    QRect marco() const { return marco_; }

protected:
    void paintEvent(QPaintEvent* ev) override;

private:
    QPixmap imagen_;
    QRect marco_;
};
