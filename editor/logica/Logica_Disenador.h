#pragma once
// The rules of the screen layout designers without any window: where an element may
// be dragged, how the red lines resize the selected text element, how the green
// lines and the corner move and resize the media box, what the media box shows and
// how big it is by media class, the play-mode keys and what inserting and removing
// media writes into the question's record. The windows only draw the record.

#include "core/formatos/Elementos_Diseno.h"
#include "core/formatos/Registro_Pregunta.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace disenador {
inline constexpr int kAncho = 800; // the player's screen
inline constexpr int kAlto = 600;
inline constexpr int kSeparacionMinima = 50; // between opposite red lines
inline constexpr int kBordeDerecho = 795;    // furthest a red line takes a text's right edge
inline constexpr int kBordeInferior = 595;
inline constexpr int kAnchoMinimoMedio = 75; // the corner never makes the media box narrower
inline constexpr int kAnchoMaximoMedio = 800;
inline constexpr QSize kTamanoIcono{70, 70};   // the box of no media and of a sound
inline constexpr QSize kTamanoFlash{320, 240}; // an animation when inserted
inline constexpr QSize kExplicacionNueva{711, 207};
inline constexpr int kMarco = 6; // the dotted frame around the selected element

enum class Pantalla { Pregunta = 0, Explicacion = 1 };

// The elements and parts one designer works on.
struct Elementos_Pantalla
{
    int botones;    // first of the five buttons
    int texto;      // the question or explanation text area
    int multimedia; // the media box
    int parte;      // the part whose kind is the media's kind
    int parteEditor; // the question editor's part chosen before the importer runs
};
Elementos_Pantalla Elementos(Pantalla p);

enum class Linea_Roja { Izquierda, Derecha, Superior, Inferior };

// `r` moved by `desplazamiento`, kept whole on the 800 x 600 surface.
QRect Arrastrar(QRect r, QPoint desplazamiento);
// `r` with the edge of `linea` taken to `posicion` (surface coordinates) within the
// red lines' limits; the opposite edge stays.
QRect Mover_Linea_Roja(QRect r, Linea_Roja linea, int posicion);
// The media box moved by its green lines to x or y (the other stays), kept on the surface.
QRect Mover_Verde_X(QRect r, int x);
QRect Mover_Verde_Y(QRect r, int y);
// The media box resized by its corner dragged to x `derecha`, keeping `proporcion`
// (width / height); the height is truncated to whole pixels.
QRect Redimensionar_Medio(QRect r, int derecha, double proporcion);

// A media box given a size of its own (a picture, a movie, an animation, the logo)
// where it stood: scaled down to fit the 800 x 600 surface with its proportions kept,
// then moved so it lies wholly on it and its resize corner stays within reach.
QRect Encajar_Medio(QRect r);

// The caption while an element is moved or resized.
QString Titulo_Posicion(QRect r);
// The caption of a play mode ("Loop", "Simple", "Simple Key").
QString Titulo_Modo(quint8 modo);
// The play mode a typed key sets while the screen shows media of class `clase`:
// only "0", "1" and "2", and only for video and sound.
std::optional<quint8> Modo_Por_Tecla(int clase, QChar tecla);

// Whether the media box of class `clase` shows the resize corner.
bool Con_Esquina(int clase);

// The buttons' context menu: caption and option byte, in menu order.
struct Opcion_Menu { const char16_t* texto; quint8 opcion; };
inline constexpr std::array<Opcion_Menu, 3> kMenuBotones{{
    {u"Normal", opcion_boton::kActivo}, {u"Neutro", opcion_boton::kInactivo}, {u"Invisible", opcion_boton::kOculto}}};

// The open-file dialog of "Insertar multimedia".
extern const QString kTituloImportar;
extern const QString kFiltroMultimedia;
} // namespace disenador

// One designer's state over the record it writes into: the element chosen, the
// media class of its screen and the media box's aspect ratio. Every change goes
// into the record at once.
class Logica_Disenador
{
public:
    // The theme's pictures the layout depends on.
    struct Tamanos
    {
        std::array<QSize, boton::kTotal> botones; // normal pictures
        QSize marca;                              // "on.gif"
    };

    Logica_Disenador(Registro_Pregunta& r, QString& multimedia, disenador::Pantalla p, const Tamanos& t);

    // Opening: the buttons take their pictures' sizes, the panel is laid out (question
    // screen) or a never laid out explanation gets its first size (explanation screen),
    // and the media's class and aspect ratio are taken.
    void abrir();
    // The theme's sizes, once the window has read its pictures.
    void ponerTamanos(const Tamanos& t) { t_ = t; }

    const disenador::Elementos_Pantalla& elementos() const { return el_; }
    disenador::Pantalla pantalla() const { return p_; }
    int clase() const { return clase_; }
    double proporcion() const { return proporcion_; }
    QRect rect(int e) const;
    void poner(int e, QRect r);

    // The text element the red lines are on (question text, answer panel or explanation).
    int seleccionado = 0;

    // Dragging element e by `desplazamiento` from where it was when pressed.
    void arrastrar(int e, QRect inicio, QPoint desplazamiento);
    void moverLinea(disenador::Linea_Roja l, int posicion);
    void moverVerdeX(int x);
    void moverVerdeY(int y);
    void redimensionar(int derecha);
    void opcionBoton(int b, quint8 opcion);

    // A key typed in the designer: the new caption when it changed the play mode.
    std::optional<QString> tecla(QChar c);

    // "Insertar multimedia" with the file chosen (nothing when the dialog was
    // cancelled: the previous name goes on). `importar` runs the image importer,
    // which may replace the name; `tamanoVideo` gives a video's own size once loaded.
    void insertar(const std::optional<QString>& elegido, const std::function<void()>& importar,
                  const std::function<QSize()>& tamanoVideo);
    void insertarLogotipo(QSize logo);
    // The media box takes a size of its own (a video's once known, the logo's) and
    // its aspect ratio.
    void tamanoPropio(QSize s);
    // "Quitar multimedia": asks through `confirmar` only when there is media.
    void quitar(const std::function<bool()>& confirmar);

    // The media box as its content sizes it: 70 x 70 for no media and sound.
    void refrescarCaja();

private:
    void tomarClase();
    void ponerTipo(const QString& t);

    Registro_Pregunta& r_;
    QString& nombre_;
    disenador::Pantalla p_;
    disenador::Elementos_Pantalla el_;
    Tamanos t_;
    int clase_ = 0;
    double proporcion_ = 1.0;
};
