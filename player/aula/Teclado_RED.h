#pragma once
// The login keypad: two eight-cell displays (student number, personal code) and a
// picture keypad, over the keypad's rules (Logica_Teclado_RED). Keys typed anywhere in
// the window reach the rules first, whichever key has the focus, as do clicks on the
// on-screen keys; each key shows its pressed picture until the key or the mouse button
// is released. Shown modally by the classroom window; a login or Escape closes it.

#include "ui/Lanzador.h"
#include "player/aula/logica/Logica_Teclado_RED.h"

#include <QDialog>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

class Avisos;
class Imagen_Pulsable;
class Logica_Base_Red;
class QLabel;
struct Estado_Aula;
struct Estado_Run;

class Teclado_RED : public QDialog
{
public:
    static constexpr int kParpadeo = 250; // ms, the cursor blink
    static constexpr int kAncho = 440;
    static constexpr int kAlto = 600;

    Teclado_RED(Estado_Run& estado, Estado_Aula& aula, Logica_Base_Red& red, Avisos& avisos, QWidget* padre = nullptr);
    ~Teclado_RED() override;

    // The administrator's end command (the player ends) and how the shutdown command
    // is started; tests replace both.
    std::function<void()> terminar;
    Lanzador lanzador = Lanzador_Sistema();

    // One tick of the cursor timer (Timer1): what the window's timer calls.
    void parpadeo();
    QTimer& timer1() { return timer1_; }
    Logica_Teclado_RED& logica() { return *logica_; }

    // The picture each cell shows now (the glyph numbers of the rules).
    int glifoNumero(int celda) const { return glifosP_[size_t(celda)]; }
    int glifoCodigo(int celda) const { return glifosT_[size_t(celda)]; }
    // Whether an on-screen key shows its pressed picture: 0..9 the digits, 10 del, 11 intro.
    bool teclaPulsada(int tecla) const { return pulsadas_[size_t(tecla)]; }

protected:
    bool eventFilter(QObject* objeto, QEvent* ev) override;
    void keyPressEvent(QKeyEvent* ev) override;
    void keyReleaseEvent(QKeyEvent* ev) override;
    void paintEvent(QPaintEvent* ev) override;
    void showEvent(QShowEvent* ev) override;

private:
    static constexpr int kDel = 10;
    static constexpr int kIntro = 11;
    static constexpr int kTeclas = 12;

    // The on-screen key a keyboard key stands for (-1: none), and the entry it gives.
    struct Pulsacion
    {
        bool valida = false;
        Logica_Teclado_RED::Entrada entrada = Logica_Teclado_RED::Entrada::Digito;
        int digito = 0;
        int tecla = -1;
    };
    static Pulsacion traducir(const QKeyEvent& ev);
    bool alTecla(QKeyEvent* ev, bool pulsar);
    void entrada(Logica_Teclado_RED::Entrada e, int digito = 0);
    void pintarTecla(int tecla, bool pulsada);
    void soltarTodas();
    void dibujar();

    std::unique_ptr<Logica_Teclado_RED> logica_;
    std::array<QLabel*, Logica_Teclado_RED::kCeldas> P_{};
    std::array<QLabel*, Logica_Teclado_RED::kCeldas> T_{};
    std::array<int, Logica_Teclado_RED::kCeldas> glifosP_{};
    std::array<int, Logica_Teclado_RED::kCeldas> glifosT_{};
    QWidget* pantallaNumero_ = nullptr;
    QWidget* pantallaCodigo_ = nullptr;
    QLabel* rotuloNumero_ = nullptr;
    QLabel* rotuloCodigo_ = nullptr;
    std::array<Imagen_Pulsable*, kTeclas> teclas_{};
    std::array<bool, kTeclas> pulsadas_{};
    std::array<QPixmap, 13> glifos_;
    std::array<std::array<QPixmap, 2>, kTeclas> caras_;
    QTimer timer1_;
};
