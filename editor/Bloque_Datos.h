#pragma once
// The controls the question data dialog (Datos_Form) and the test rules dialog
// (Reglas) share: the author and title boxes, the "Documentación relacionada" frame
// with its five boxes and its "Guarda el valor como predefinido" button, and the
// hours, minutes, seconds, age and difficulty boxes, laid out in two grids and the
// frame, which the dialog places. Object names, accessible names, widths, ranges and
// the change signals are the same in both; the captions each dialog words its own way
// come in Textos. A dialog puts its own widgets at the end of a row while the row is
// made, so tab order and reading order run as the eye reads, as they always have.

#include "editor/logica/Datos_Documentacion.h"

#include <QObject>
#include <QStringList>
#include <array>
#include <functional>
#include <initializer_list>
#include <utility>

class Avisos;
class Entrada_INT;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QToolButton;
class QWidget;
struct ClaveAjuste;

class Bloque_Datos : public QObject
{
    Q_OBJECT

public:
    struct Textos
    {
        QString ayudaAutor;            // the author box's tool tip
        QString etiquetaTitulo;        // the title box's label
        QString ayudaTitulo;
        QString ayudaDocumentacion;
        QString punto;                 // after the labels "ISBN", "Autor", "Página", "Capítulo"
        QString etiquetaTiempo;        // the label of the time row
        QString tiempo;                // the boxes' names: "Horas del <tiempo>", ...
        QString estimado;              // their help: "Horas de duración estimadas <estimado>", ...
        QStringList unidades;          // under the time boxes: one caption each, or one under all three
        QString ayudaDificultad;
    };
    // The rows a dialog can end with widgets of its own.
    enum class Fila { Autor, Titulo, Tiempo, Edad, Dificultad };
    using Al_Final = std::function<void(Fila, QGridLayout& rejilla, int fila)>;
    // The settings the frame's button keeps: documentation, ISBN, author, page, chapter.
    using Claves_Documentacion = std::array<const ClaveAjuste*, 5>;

    // The controls are children of `ventana`, the frame of `pagina`.
    Bloque_Datos(QWidget* ventana, QWidget* pagina, const Textos& t, const Claves_Documentacion& claves,
                 Avisos& avisos, const Al_Final& alFinal);

    // "Guarda el valor como predefinido" buttons: a picture, the tool tip, and a name
    // that says whose value it keeps (several sit in one dialog).
    static QToolButton* Boton_Predefinido(QWidget* padre, const char* nombre, const QString& deQue);
    // Writes the settings; says so when one could not be written.
    static void Predefinir(Avisos& avisos, std::initializer_list<std::pair<const ClaveAjuste*, QString>> valores);

    QGridLayout* cabecera() const { return cabecera_; } // author and title
    QGroupBox* documentacion() const { return documentacion_; }
    QGridLayout* tiempo() const { return tiempo_; }     // time, its units, age, difficulty (rows 0..3)

    QLineEdit* autor() const { return autor_; }
    QLineEdit* titulo() const { return titulo_; }
    // Text4, Text2, Text3, Text5, Text6: documentation, ISBN, author, page, chapter.
    const std::array<QLineEdit*, 5>& textosDocumentacion() const { return textosDoc_; }
    QToolButton* predefinirDocumentacion() const { return predefinirDoc_; }
    const std::array<Entrada_INT*, 3>& horasMinutosSegundos() const { return hms_; }
    Entrada_INT* edad() const { return edad_; }
    Entrada_INT* dificultad() const { return dificultad_; }

    void poner(const Datos_Documentacion& d);
    // Each part of the time as its box holds it, before the next is worked out.
    void ponerTiempo(int segundos);
    // Reading the boxes commits what is being typed in them.
    Datos_Documentacion leer();
    int segundos();

Q_SIGNALS:
    // A text changed (typed or set through the accessibility tree) or a number committed.
    void editado();
    // A number box's text while the user types.
    void cambiando();

private:
    QLineEdit* texto(const char* nombre, const QString& accesible, const QString& ayuda, int longitud);
    Entrada_INT* entero(const char* nombre, const QString& accesible, const QString& ayuda, int max);
    void ponerHMS(const Tiempo_HMS& t);

    QWidget* ventana_;
    QGridLayout* cabecera_ = nullptr;
    QGroupBox* documentacion_ = nullptr;
    QGridLayout* tiempo_ = nullptr;
    QLineEdit* autor_ = nullptr;
    QLineEdit* titulo_ = nullptr;
    std::array<QLineEdit*, 5> textosDoc_{};
    QToolButton* predefinirDoc_ = nullptr;
    std::array<Entrada_INT*, 3> hms_{};      // EntraH, EntraM, EntraS
    Entrada_INT* edad_ = nullptr;
    Entrada_INT* dificultad_ = nullptr;
};
