#pragma once
// The image importer's window "Visualizador": opened modally by a screen designer for
// the question screen (pantalla 0) or the explanation screen (pantalla 1), it shows the
// screen's picture or converts it into the house "jk2" format (Importar_Imagen), and
// can paste a picture from the clipboard. Esc closes it; on closing the designer
// reads the screen's media path and kind again. A picture that takes long to read
// (a WMF's conversion and drawing) is read on a thread of its own: the window keeps
// answering, shows the busy pointer and a "Cancelar" button, and Esc then cancels.

#include "editor/Contexto_Editor.h"
#include "editor/logica/Importar_Imagen.h"

#include <QDialog>
#include <QImage>

class QLabel;
class QPushButton;
class QTimer;

class Visualizador : public QDialog
{
    Q_OBJECT

public:
    Visualizador(Contexto_Editor& c, Edicion_Pregunta& e, int pantalla, QWidget* padre = nullptr);

    Importador_Imagen& importador() { return importador_; }
    // The start timer's tick: once the window is visible it stops and shows or
    // imports the picture. Tests call it instead of waiting.
    void Tic();
    // Enables the paste button when the clipboard holds a picture.
    void Refrescar_Pegar();
    // The paste button's command.
    void Pegar();
    // While a picture is being read: the button that cancels it.
    QPushButton* cancelar() const { return Cancelar_Boton; }
    bool leyendo() const { return cancelado_ != nullptr; }

protected:
    void reject() override;
    void changeEvent(QEvent* ev) override;
    void focusInEvent(QFocusEvent* ev) override;
    void resizeEvent(QResizeEvent* ev) override;

private:
    void aplicar(const Importador_Imagen::Vista& v);
    void ajustar();
    Imagen_Importada enSegundoPlano(const Lectura_Larga& lectura);

    Importador_Imagen importador_;
    QImage imagen_;
    QLabel* Image1;
    QLabel* Tipo;
    QLabel* Medidas;
    QPushButton* Pegar_Boton;
    QPushButton* Cancelar_Boton;
    std::atomic_bool* cancelado_ = nullptr; // set while a reading runs
    QTimer* Timer1;
    bool iniciado_ = false;
};
