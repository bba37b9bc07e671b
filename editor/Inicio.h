#pragma once
// The start-up splash: the version, the program folder and its scratch folders, the
// default theme pictures, the maintenance command box (the small icon at the bottom
// left), and then the main window on a key, a click or after 3 seconds. The timer
// only calls Continuar(), so tests call it themselves.

#include "editor/Contexto_Editor.h"

#include <QTimer>
#include <functional>

class QLabel;
class QToolButton;

class Inicio : public QWidget
{
public:
    Inicio(Contexto_Editor& contexto, QWidget* padre = nullptr);

    // Steps 2 to 5: RutaAPP, folders (first copy only), the default theme; false when
    // a theme group could not be written (it said so), and the program must end.
    // Then starts the wait.
    bool Preparar(const QString& programa);
    // Shows the main window and closes the splash (once).
    void Continuar();
    // The maintenance command box.
    void Comandos();

    // Called when the splash hands over to the main window.
    std::function<void()> alContinuar;

    QTimer& temporizador() { return espera_; }
    QLabel* etiquetaVersion() const { return version_; }

protected:
    void showEvent(QShowEvent* ev) override;
    void keyPressEvent(QKeyEvent* ev) override;
    void mousePressEvent(QMouseEvent* ev) override;

private:
    Contexto_Editor& c_;
    QTimer espera_;
    QLabel* version_ = nullptr;
    QToolButton* comandos_ = nullptr;
    bool hecho_ = false;
};
