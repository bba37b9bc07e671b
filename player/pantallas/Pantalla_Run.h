#pragma once
// The base of the run's windows: an 800 x 600 borderless dialog, centred on the run
// window, with a theme picture as its background, and the read-only rich-text box
// (Caja_Rtf) the screens place from the layout tables.

#include "ui/Caja_Rtf.h"
#include "ui/Imagen_Pulsable.h"
#include "ui/Valores_Pantalla.h"
#include "core/formatos/Tema.h"
#include "player/pantallas/Contexto_Pantalla.h"

#include <QLabel>
#include <QTextEdit>
#include <functional>
#include <optional>
#include <vector>

// Keeps the keyboard focus where it was while a screen hides its controls and shows
// them again for the next question: pressing "Siguiente" from the keyboard leaves the
// focus on "Siguiente" (when it is shown again), not on whatever came next meanwhile.
class Foco_Conservado
{
public:
    explicit Foco_Conservado(QWidget* ventana);
    ~Foco_Conservado();

private:
    QWidget* ventana_;
    QWidget* control_;
    bool teclado_;
};

// Keyboard order of a screen: `orden` first as given, then the visible `botones` left
// to right (top to bottom where two share a column); hidden ones are left out.
void Ordenar_Botones(std::vector<QWidget*>& orden, std::vector<QWidget*> botones);
void Poner_Orden_Tabulacion(const std::vector<QWidget*>& orden);

class Pantalla_Run : public QDialog
{
public:
    static constexpr int kAncho = 800;
    static constexpr int kAlto = 600;

    // `fondo`: the theme picture the window shows behind its controls, if any.
    Pantalla_Run(Contexto_Pantalla& c, const QString& nombre, std::optional<Imagen_Tema> fondo);

    // A theme picture of the package (empty when missing), as Leer_Imagen_Tema gives it.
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
    QPixmap escalado_; // fondo_ at the screen's scale, made when first drawn
    QColor color_;
};
