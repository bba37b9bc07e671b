#pragma once
// The base of the run's windows: an 800 x 600 borderless dialog, centred on the run
// window, with a theme picture as its background, and the small pieces every screen
// places from the layout tables (clickable pictures, rich-text boxes).

#include "Tema.h"
#include "pantallas/Contexto_Pantalla.h"

#include <QLabel>
#include <QTextEdit>
#include <functional>
#include <optional>

// The files store colours as 0x00BBGGRR.
QColor Color_VB(qint32 valor);
// The geometry of layout element `e` of a table.
template <class R> QRect Rect_Elemento(const R& r, int e)
{
    return QRect(r.Diseno_X[size_t(e)], r.Diseno_Y[size_t(e)], r.Diseno_Ancho[size_t(e)], r.Diseno_Alto[size_t(e)]);
}

// A picture the student clicks (markers, buttons). `activo` false ignores clicks.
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

// A read-only rich-text box that loads an RTF file; a file that cannot be read
// leaves it empty.
class Caja_Rtf : public QTextEdit
{
public:
    explicit Caja_Rtf(QWidget* padre, const QString& nombre);
    void cargar(const QString& ruta);
    void ponerFondo(const QColor& c);
};

class Pantalla_Run : public QDialog
{
public:
    static constexpr int kAncho = 800;
    static constexpr int kAlto = 600;

    // `fondo`: the theme picture the window shows behind its controls, if any.
    Pantalla_Run(Contexto_Pantalla& c, const QString& nombre, std::optional<Imagen_Tema> fondo);

    // A theme picture of the package (empty when missing).
    QPixmap tema(Imagen_Tema i) const;
    // Shows the background picture, or a plain colour instead (the red flash).
    void ponerFondo(const QPixmap& p);
    void ponerColorFondo(const QColor& c);
    const QPixmap& fondo() const { return fondo_; }

    // Esc and the window manager's close do nothing: every screen has its own way out.
    void reject() override {}

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;

    Contexto_Pantalla& c_;
    Estado_Run& e_;

private:
    QPixmap fondo_;
    QColor color_;
};
