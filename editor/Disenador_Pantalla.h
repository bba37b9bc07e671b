#pragma once
// What the two screen layout designers share (Diseg1 for the question screen, Diseg2
// for the explanation screen): the player's screen at full size with the test's theme
// pictures and the question's texts, the five buttons, the text and media boxes with
// their guide lines, and every drag written into the question's record at once. The
// rules live in Logica_Disenador; this window only draws the record and turns mouse
// and keyboard into those rules.

#include "editor/Contexto_Editor.h"
#include "editor/logica/Edicion_Pregunta.h"
#include "editor/logica/Logica_Disenador.h"
#include "media/Reproductor_Multimedia.h"

#include <QDialog>
#include <QPixmap>
#include <array>
#include <functional>
#include <optional>

class Caja_Rtf;
class Imagen_Pulsable;
class QFrame;
class QLabel;
class QMenu;
class QTextDocument;

class Disenador_Pantalla : public QDialog
{
    Q_OBJECT
public:
    ~Disenador_Pantalla() override;

    // Opens the picture importer for screen 0 or 1 (the question editor's current
    // part is set before); it may change the screen's media name and the record.
    std::function<void(int pantalla)> importarImagen;
    // Runs a context menu at a point of the screen and gives the action chosen;
    // tests replace it.
    std::function<QAction*(QMenu&, QPoint)> ejecutarMenu;

    Logica_Disenador& logica() { return l_; }

    // The context menus' commands.
    void Boton_Estado(int b, quint8 opcion);
    void Insertar_Multimedia();
    void Insertar_Logotipo();
    void Quitar_Multimedia();

    // The controls, for the keyboard and for tests.
    Imagen_Pulsable* boton(int b) const { return botones_[size_t(b)]; }
    QWidget* tapa(int b) const { return tapas_[size_t(b)]; }
    QFrame* soporteTexto() const { return sopTexto_; }
    QFrame* soporteMultimedia() const { return sopMM_; }
    QLabel* imagen() const { return imagen_; }
    // The animation of a class 3 box, and what the box shows while it draws nothing.
    Reproductor_Multimedia* flash() const { return flash_; }
    QLabel* flashVacio() const { return flashVacio_; }
    QWidget* linea(const char* nombre) const;
    // What the player draws over the screen: the page counter (0) and its shadow (1), the countdown bar.
    QLabel* contador(int i) const { return contadores_[size_t(i)]; }
    QWidget* barraTiempo() const { return barra_; }
    QWidget* marcador() const { return marcador_; }

protected:
    Disenador_Pantalla(Contexto_Editor& c, Edicion_Pregunta& e, disenador::Pantalla p, QWidget* padre,
                       Reproductor_Multimedia::Fabrica_Motores fabrica);
    // Shows the screen as the record has it; the twins call it once built.
    void abrir();
    // What only the question screen has: the answer panel.
    virtual void colocarPropios() {}
    virtual bool esTexto(QObject* o, int& elemento) const;
    virtual QWidget* widgetDe(int elemento) const;

    bool eventFilter(QObject* o, QEvent* ev) override;
    void paintEvent(QPaintEvent* ev) override;
    void keyPressEvent(QKeyEvent* ev) override;
    void done(int r) override;

    Contexto_Editor& c_;
    Edicion_Pregunta& e_;
    Logica_Disenador l_;
    Caja_Rtf* texto_ = nullptr;

    // Puts every control where the record says and the guides around the chosen one.
    void colocar();
    void registrar(QWidget* w);

    // The pieces the twins build their own boxes from: a box that takes the focus and
    // the mouse for what it holds, a control that only shows and leaves every press to
    // its box, and a text shown on its background colour.
    static QFrame* nuevoSoporte(QWidget* padre, const char* nombre, const QString& accesible);
    static void soloVista(QWidget* w);
    static void mostrarTexto(Caja_Rtf* caja, const QTextDocument& doc, qint32 color);

private:
    enum class Arrastre { Nada, Elemento, Rojo_IZQ, Rojo_DER, Rojo_SUP, Rojo_INF, Verde_X, Verde_Y, Esquina };

    void leerTema();
    void crearSuperpuestos(disenador::Pantalla p);
    void pulsar(QWidget* w, Qt::MouseButton b, QPoint p);
    void mover(QPoint p);
    void soltar();
    void menuBotones(int b, QPoint p);
    void menuMultimedia(QPoint p);
    void mostrarMedio();
    void marcar(int elemento);
    void teclaEn(QWidget* w, QKeyEvent* ev);
    int elementoDe(QObject* o) const;
    void mostrarBoton(int b);

    std::array<Imagen_Pulsable*, boton::kTotal> botones_{};
    std::array<QWidget*, boton::kTotal> tapas_{};
    std::array<QPixmap, boton::kTotal> normales_, neutros_;
    QPixmap fondo_, logo_;
    QFrame* sopTexto_ = nullptr;
    QFrame* sopMM_ = nullptr;
    QLabel* imagen_ = nullptr;  // picture, logo, and the icons of no media and sound
    Reproductor_Multimedia* flash_ = nullptr; // plays the animation of a class 3 box
    QLabel* flashVacio_ = nullptr;            // under the animation until it draws, or if it cannot
    Reproductor_Multimedia* wmp_ = nullptr;
    QWidget* rojos_[4] = {};
    QWidget* verdeX_ = nullptr;
    QWidget* verdeY_ = nullptr;
    QWidget* esquina_ = nullptr;
    QWidget* marcador_ = nullptr;
    QWidget* barra_ = nullptr;                 // the player's countdown bar, when it shows one
    std::array<QLabel*, 2> contadores_{};      // the player's page counter and its shadow
    bool esperandoTamano_ = false; // a video inserted whose own size is not known yet

    Arrastre arrastre_ = Arrastre::Nada;
    int arrastrado_ = -1;   // element being dragged
    int marcado_ = -1;      // element the dotted frame is around
    int ultimoBoton_ = 0;
    QRect inicio_;
    QPoint pulsado_;
    bool guiasBoton_ = false; // the dotted lines through a dragged button's edges
};
