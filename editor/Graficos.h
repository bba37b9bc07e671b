#pragma once
// The theme graphics dialog "Gráficos.": the 26 pictures of the open work (replace,
// restore, measure, zoom) and the tools page (item 0): the colour of the answer
// marks and the copy of properties from the first question to the others.

#include "editor/Contexto_Editor.h"
#include "core/formatos/Tema.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QToolButton;

class Graficos : public QDialog
{
public:
    // `refrescar` refills the main window's list (MYACTYALIZA) after a copy.
    Graficos(Contexto_Editor& contexto, std::function<void()> refrescar, QWidget* padre = nullptr);

    // Selects item k (0 = tools, 1..26 = picture k).
    void Seleccionar(int k);
    void Abrir_Imagen();
    void Restaurar_Imagen();
    void Elegir_Color();
    void Guardar_Color_Predefinido();
    void Copiar_Propiedades();
    void Zoom(bool ampliar);

    int seleccionado() const { return k_; }
    double zoom() const { return zoom_; }

private:
    void mostrarImagen();
    void ponerMuestra();
    QPushButton* nuevoBoton(const QString& nombre, const QString& texto, QWidget* padre);

    Contexto_Editor& c_;
    std::function<void()> refrescar_;
    int k_ = -1;
    Tipo_Aceptado aceptado_ = Tipo_Aceptado::Ninguno;
    double zoom_ = 1.0;
    QPixmap imagen_;

    QListWidget* List1_ = nullptr;
    QStackedWidget* paginas_ = nullptr;
    QScrollArea* area_ = nullptr;
    QLabel* Vista_ = nullptr;
    QLabel* Pista_ = nullptr;
    QLabel* Muestra_ = nullptr;
    std::array<QCheckBox*, 23> casillas_{};
};
