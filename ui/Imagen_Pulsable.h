#pragma once
// A picture the user clicks: the run screens' answer markers and buttons, and the
// editor's picture buttons. `activo` false ignores clicks. A click is a press and a
// release of the left button on the picture; the second press of a double click is no
// second click, so a double click acts once.
//
// It is a control like any other for the keyboard and for assistive technology: Tab
// reaches it, Space (on release) or Enter presses it, and the accessibility tree shows
// it with its role (a push button, or a check box / radio button for an answer marker
// with its state) and one action; every way in goes through pulsar().
//
// Its picture is stretched over the control, scaled once and kept. A control that
// reaches past its parent (a crafted layout places an answer marker of the whole
// screen's size near its bottom) scales only the part its parent shows: no picture is
// ever scaled beyond what can be seen.

#include <QLabel>
#include <functional>

class Imagen_Pulsable : public QLabel
{
    Q_OBJECT
public:
    enum class Rol { Boton, Casilla, Opcion };
    Q_ENUM(Rol)

    explicit Imagen_Pulsable(QWidget* padre, const QString& nombre);
    std::function<void()> alPulsar;
    bool activo = true;
    void ponerImagen(const QPixmap& p);

    // What the control is for assistive technology; a marker also says whether it is chosen.
    Rol rol() const { return rol_; }
    void ponerRol(Rol r) { rol_ = r; }
    bool elegido() const { return elegido_; }
    // The focus came from the keyboard, so the control shows it.
    bool focoDeTeclado() const { return focoTeclado_ && hasFocus(); }
    void ponerElegido(bool e);

    // The size, in device pixels, of the picture as last scaled for drawing (empty
    // before the first paint or when nothing shows).
    QSize tamanoEscalado() const { return escalada_.size(); }

    // One click: what a press and release of the mouse, Space, Enter and the
    // accessibility action all do.
    void pulsar();

protected:
    void mousePressEvent(QMouseEvent* ev) override;
    void mouseDoubleClickEvent(QMouseEvent* ev) override;
    void mouseReleaseEvent(QMouseEvent* ev) override;
    void keyPressEvent(QKeyEvent* ev) override;
    void keyReleaseEvent(QKeyEvent* ev) override;
    void focusInEvent(QFocusEvent* ev) override;
    void focusOutEvent(QFocusEvent* ev) override;
    void paintEvent(QPaintEvent* ev) override;

private:
    bool pulsado_ = false;  // a press that its release will complete as a click
    bool espacio_ = false;  // Space is down on this control
    bool focoTeclado_ = false; // focus came from the keyboard: show where it is
    Rol rol_ = Rol::Boton;
    bool elegido_ = false;

    // The scaled picture and what it was made for: the picture, the control's size,
    // the part of it that shows, the screen's scale and whether it is enabled.
    struct Clave_Escalado
    {
        qint64 imagen = 0;
        QRect contenido, visible;
        qreal escala = 0;
        bool habilitado = true;
        bool operator==(const Clave_Escalado&) const = default;
    };
    QPixmap escalada_;
    Clave_Escalado clave_;
    QRect parteVisible(const QRect& contenido) const;
    void pintarEscalada(QPainter& p);
};
