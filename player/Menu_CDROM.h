#pragma once
// The CD-ROM work menu: the disc's works with the student's last results on this
// computer, a button that starts a work not done yet, one that repeats a done work,
// and the close button. Its rules live in Logica_Menu_CDROM; this draws them and
// forwards clicks and keys. Shown modally by the run window, which reads eleccion()
// when it closes: -1 closed, 1 a work chosen (Ruta_Trabajo, the work record and the
// list's name set in the run state). Each showing is a fresh window that reads the
// setting CDROM, the description and the player's copy of the list again.

#include "player/logica/Logica_Menu_CDROM.h"

#include <QDialog>
#include <functional>

class Imagen_Pulsable;
class QLabel;
class QTreeWidget;
struct Estado_Run;

class Menu_CDROM : public QDialog
{
public:
    // 9840 x 5805 twips.
    static constexpr int kAncho = 656;
    static constexpr int kAlto = 387;
    static constexpr int kArribaLista = 28;
    static constexpr int kElegido = 1;
    static constexpr int kCerrado = -1;

    // `fondoRun` receives the disc's picture for the run window's background.
    Menu_CDROM(Estado_Run& estado, Avisos& avisos, QWidget* padre = nullptr,
               const std::function<void(const QString&)>& fondoRun = {});

    int eleccion() const { return eleccion_; }
    Logica_Menu_CDROM& logica() { return logica_; }

    // What the buttons do.
    void Iniciar_Trabajo();
    void Repetir_Trabajo();
    void Cerrar();

protected:
    void paintEvent(QPaintEvent* ev) override;
    void showEvent(QShowEvent* ev) override;
    void keyPressEvent(QKeyEvent* ev) override;
    void reject() override;

private:
    void llenarLista();
    // The columns fit the window's width: each but the title as wide as its header or its
    // widest value, the title what is left (cut short, whole in its tooltip).
    void ajustarColumnas();
    void alSeleccionar();
    void ponerBotones(const Botones_CDROM& b);
    void elegir(const std::optional<Eleccion_CDROM>& e);
    void ponerTitulo(const QString& titulo);

    Estado_Run& e_;
    Logica_Menu_CDROM logica_;
    QTreeWidget* LW1_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLabel* Label2_ = nullptr;
    QLabel* Label3_ = nullptr;
    Imagen_Pulsable* Command1_ = nullptr;
    Imagen_Pulsable* Command2_ = nullptr;
    Imagen_Pulsable* Command3_ = nullptr;
    QPixmap fondo_;
    int eleccion_ = kCerrado;
};
