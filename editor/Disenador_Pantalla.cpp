/*
 * Lets the author arrange one player screen at its real size, keeping the rectangles in the
 * question's record and the rules in l_. Input on the registered widgets comes through
 * eventFilter() to pulsar(), mover(), soltar() or teclaEn(), which change the record through l_
 * and then call colocar() to place the widgets from it. Two notions of current element exist side
 * by side: l_.seleccionado is the text that the red lines act on, while marcado_ is the element
 * that carries the frame. The constructor only builds widgets; abrir() must follow to load and
 * show the question.
 */
#include "editor/Disenador_Pantalla.h"

#include "ui/Caja_Rtf.h"
#include "editor/logica/Carpeta_Dialogos.h"
#include "editor/Marco_Elegido.h"
#include "editor/Tapa_Boton.h"
#include "core/ajustes/ClavesAjustes.h"
#include "core/ajustes/Comandos.h"
#include "ui/Contador_Pantalla.h"
#include "ui/Imagen_Pulsable.h"
#include "core/formatos/Imagenes_Tema.h"
#include "core/formatos/Multimedia.h"
#include "core/formatos/Tema.h"
#include "ui/Valores_Pantalla.h"

#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>

using namespace disenador;
using namespace elemento;
using namespace clase_multimedia;

namespace {
const QString kCaption = QStringLiteral(" Dise\u00f1o.");
// Indexed by button number. The part before the bracket also becomes the button's accessible name,
// so the bracket must stay: "Marcar [..." gives "Marcar".
const char16_t* const kConsejosBoton[boton::kTotal] = {
    u"Salir[Men\u00fa bot\u00f3n derecho del rat\u00f3n]",
    u"Marcar [Men\u00fa bot\u00f3n derecho del rat\u00f3n]",
    u"Izquierda / Retroceder [Men\u00fa bot\u00f3n derecho del rat\u00f3n]",
    u"Derecha / Avanzar [Men\u00fa bot\u00f3n derecho del rat\u00f3n]",
    u"Revelar / Retornar [Men\u00fa bot\u00f3n derecho del rat\u00f3n]"};
const QString kConsejoMultimedia = QStringLiteral("Multimedia [Men\u00fa bot\u00f3n derecho del rat\u00f3n]");

// Reads a picture from the path the document holds for its slot. When it cannot be read the result
// is a null pixmap, which the callers test or show as an empty control.
QPixmap tema(const Contexto_Editor& c, Imagen_Tema i)
{
    return QPixmap::fromImage(Leer_Imagen_Tema(c.documento.Partes[size_t(Ranura_Tema(i))], i));
}

// The icons of an empty box and of a sound: a framed symbol.
QPixmap icono(const QString& simbolo)
{
    QPixmap p(48, 48);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(60, 60, 60), 2));
    g.setBrush(QColor(235, 235, 235, 220));
    // The pen is 2 wide and centred on the outline, so a frame from 2 to 46 covers 1 to 47 and is
    // not clipped by the 48-pixel picture.
    g.drawRoundedRect(QRectF(2, 2, 44, 44), 6, 6);
    QFont f = g.font();
    f.setPixelSize(26);
    g.setFont(f);
    g.drawText(QRect(0, 0, 48, 48), Qt::AlignCenter, simbolo);
    return p;
}

QWidget* nuevaLinea(QWidget* padre, const char* nombre, const QString& accesible, const QColor& color)
{
    auto* w = new QWidget(padre);
    w->setObjectName(QString::fromLatin1(nombre));
    w->setAccessibleName(accesible);
    // A plain QWidget paints no background of its own. With this set it fills itself with the
    // palette's Window colour, which is what makes it a solid line.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    w->setPalette(p);
    return w;
}
} // namespace

// The rules object starts without picture sizes; leerTema() supplies them below. abrir() is not
// called here because it reaches colocarPropios() and esTexto(), and virtual calls made during
// this constructor would still resolve to this class and not to the derived screen.
Disenador_Pantalla::Disenador_Pantalla(Contexto_Editor& c, Edicion_Pregunta& e, Pantalla p, QWidget* padre,
                                       Reproductor_Multimedia::Fabrica_Motores fabrica)
    : QDialog(padre),
      c_(c),
      e_(e),
      l_(e.registro, e.multimedia[size_t(p)], p, {})
{
    setObjectName(p == Pantalla::Pregunta ? QStringLiteral("Diseg1") : QStringLiteral("Diseg2"));
    setAccessibleName(p == Pantalla::Pregunta ? QStringLiteral("Dise\u00f1o de la pantalla de la pregunta")
                                              : QStringLiteral("Dise\u00f1o de la pantalla de la explicaci\u00f3n"));
    setWindowTitle(kCaption);
    setFixedSize(kAncho, kAlto);
    // Both menus run through this member instead of calling exec() themselves, so the way an
    // action gets picked can be replaced without touching the menu code.
    ejecutarMenu = [](QMenu& m, QPoint p) { return m.exec(p); };
    leerTema();

    sopTexto_ = nuevoSoporte(this, "Sop_TXT",
                             p == Pantalla::Pregunta ? QStringLiteral("Texto de la pregunta")
                                                     : QStringLiteral("Texto de la explicaci\u00f3n"));
    texto_ = new Caja_Rtf(sopTexto_, QStringLiteral("RTB_TXT"));
    soloVista(texto_);
    registrar(sopTexto_);

    sopMM_ = nuevoSoporte(this, "Soporte_MM", QStringLiteral("Multimedia"));
    sopMM_->setToolTip(kConsejoMultimedia);
    imagen_ = new QLabel(sopMM_);
    imagen_->setObjectName(QStringLiteral("Image1"));
    imagen_->setAccessibleName(QStringLiteral("Imagen"));
    imagen_->setToolTip(kConsejoMultimedia);
    soloVista(imagen_);
    // The animation plays over its placeholder: the placeholder shows until the first
    // picture and whenever the file cannot be played, so the author still sees the box.
    flashVacio_ = new QLabel(QStringLiteral("Flash"), sopMM_);
    flashVacio_->setObjectName(QStringLiteral("Flash_Vacio"));
    flashVacio_->setAccessibleName(QStringLiteral("Espacio de la animaci\u00f3n"));
    flashVacio_->setAlignment(Qt::AlignCenter);
    flashVacio_->setStyleSheet(QStringLiteral("background: #3a1010; color: white; font-weight: bold;"));
    soloVista(flashVacio_);
    // Both players are soloVista: presses over a playing video or animation reach the
    // box, so it is chosen, dragged and given its menu as when it is empty.
    flash_ = new Reproductor_Multimedia(sopMM_, fabrica);
    flash_->setObjectName(QStringLiteral("Flash1"));
    flash_->setAccessibleName(QStringLiteral("Animaci\u00f3n"));
    flash_->setToolTip(kConsejoMultimedia);
    soloVista(flash_);
    // The factory is moved from here because this is its last use; flash_ was built from it
    // before.
    wmp_ = new Reproductor_Multimedia(sopMM_, std::move(fabrica));
    wmp_->setObjectName(QStringLiteral("WMP"));
    wmp_->setAccessibleName(QStringLiteral("V\u00eddeo"));
    soloVista(wmp_);
    // The option is read when playback ends, not when it starts, so a change made meanwhile takes
    // effect. This player also plays sounds, so they repeat under the same option.
    connect(wmp_, &Reproductor_Multimedia::finReproduccion, this, [this] {
        if (e_.registro.Diseno_Opcion[size_t(l_.elementos().multimedia)] == modo_multimedia::kRepetir)
            wmp_->reproducir();
    });
    // A video's own size may become known only after it was inserted. The flag limits this to a
    // video just inserted: without it, opening a stored layout would replace the author's size
    // with the file's. It is cleared at once, so one insertion is resized at most once here.
    connect(wmp_, &Reproductor_Multimedia::tamanoNativoConocido, this, [this](QSize s) {
        if (!esperandoTamano_ || l_.clase() != kVideo) return;
        esperandoTamano_ = false;
        l_.tamanoPropio(s);
        colocar();
    });
    registrar(sopMM_);

    for (int b = 0; b < boton::kTotal; ++b) {
        auto* t = new Imagen_Pulsable(this, QStringLiteral("TECLA_%1").arg(b));
        const QString consejo = QString::fromUtf16(kConsejosBoton[b]);
        t->setToolTip(consejo);
        // For "Salir[Menú..." the section before the bracket is "Salir"; trimming removes the
        // space that the other captions have there.
        t->setAccessibleName(consejo.section(u'[', 0, 0).trimmed());
        t->setAccessibleDescription(QStringLiteral("Men\u00fa con la tecla de men\u00fa o May\u00fas+F10; flechas para moverlo"));
        t->alPulsar = [this, b] {
            ultimoBoton_ = b;
            marcar(l_.elementos().botones + b);
        };
        botones_[size_t(b)] = t;
        // The cover is a child of its button, so it moves and stacks with it and needs only the
        // button's size in colocar().
        auto* tapa = new Tapa_Boton(t);
        tapa->setObjectName(QStringLiteral("Tapa_%1").arg(b));
        tapa->setAccessibleName(QStringLiteral("Bot\u00f3n invisible"));
        tapas_[size_t(b)] = tapa;
        registrar(t);
    }

    const QColor rojo(Qt::red), verde(0, 170, 0);
    rojos_[0] = nuevaLinea(this, "Rojo_IZQ", QStringLiteral("Borde izquierdo del texto"), rojo);
    rojos_[1] = nuevaLinea(this, "Rojo_DER", QStringLiteral("Borde derecho del texto"), rojo);
    rojos_[2] = nuevaLinea(this, "Rojo_SUP", QStringLiteral("Borde superior del texto"), rojo);
    rojos_[3] = nuevaLinea(this, "Rojo_INF", QStringLiteral("Borde inferior del texto"), rojo);
    verdeX_ = nuevaLinea(this, "Verde_X", QStringLiteral("Borde izquierdo de la multimedia"), verde);
    verdeY_ = nuevaLinea(this, "Verde_Y", QStringLiteral("Borde superior de la multimedia"), verde);
    esquina_ = nuevaLinea(this, "VERDE_XY", QStringLiteral("Tama\u00f1o de la multimedia"), verde);
    esquina_->setToolTip(kConsejoMultimedia);
    // Registering a widget sends its mouse and key events through eventFilter(). The green corner
    // and the lines are registered too, though they are not elements of the layout.
    for (QWidget* w : {rojos_[0], rojos_[1], rojos_[2], rojos_[3], verdeX_, verdeY_, esquina_}) registrar(w);
    rojos_[0]->setCursor(Qt::SizeHorCursor);
    rojos_[1]->setCursor(Qt::SizeHorCursor);
    rojos_[2]->setCursor(Qt::SizeVerCursor);
    rojos_[3]->setCursor(Qt::SizeVerCursor);
    verdeX_->setCursor(Qt::SizeHorCursor);
    verdeY_->setCursor(Qt::SizeVerCursor);
    esquina_->setCursor(Qt::SizeFDiagCursor);
    marcador_ = new Marco_Elegido(this);
    marcador_->setObjectName(QStringLiteral("Marcador"));
    marcador_->setAccessibleName(QStringLiteral("Elemento elegido"));
    crearSuperpuestos(p);
}

// What the player draws over this screen whatever the layout says (the page counter
// with its shadow, the countdown bar), drawn where and as large as it draws them, so
// the author keeps the texts and pictures clear of them.
void Disenador_Pantalla::crearSuperpuestos(Pantalla p)
{
    const Pantalla_Contador tipo = p == Pantalla::Pregunta ? Pantalla_Contador::Pregunta : Pantalla_Contador::Explicacion;
    const Documento_Test& d = c_.documento;
    const Cabecera_Test& cab = d.Cabecera;
    barra_ = new QWidget(this);
    barra_->setObjectName(QStringLiteral("Barra_Tiempo"));
    barra_->setAccessibleName(QStringLiteral("Barra de tiempo del reproductor"));
    // The bar lies above the layout, so presses have to pass through it to reach an element
    // underneath.
    barra_->setAttribute(Qt::WA_TransparentForMouseEvents);
    barra_->setAutoFillBackground(true);
    QPalette pal = barra_->palette();
    pal.setColor(QPalette::Window, QColor(40, 40, 40, 160));
    barra_->setPalette(pal);
    barra_->setGeometry(contador_pantalla::kBarraTiempo);
    barra_->setVisible(p == Pantalla::Pregunta ? Barra_Sobre_Pregunta(cab.Modo_Test, cab.Barras_Tiempo)
                                               : Barra_Sobre_Explicacion(cab.Modo_Test, cab.Barras_Tiempo));
    // The widest count the work shows: its last page.
    const int n = std::max({d.cuenta(), d.Actual, 1});
    // The shadow is created first, because a later sibling is stacked above an earlier one and the
    // text has to cover it.
    for (bool sombra : {true, false}) {
        QLabel* l = Crear_Contador(this, tipo, sombra ? "Label2" : "Label1", sombra);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->setAccessibleName(sombra ? QStringLiteral("Sombra del contador de páginas") : QStringLiteral("Contador de páginas"));
        l->setAccessibleDescription(QStringLiteral("Lo dibuja el reproductor sobre la pantalla"));
        // The same number fills both halves: with 12 questions the label reads "12/12". The lower
        // limit of 1 makes an empty document show "1/1".
        Poner_Contador(l, tipo, QStringLiteral("%1/%1").arg(n));
        contadores_[sombra ? 1 : 0] = l;
    }
}

Disenador_Pantalla::~Disenador_Pantalla() = default;

QFrame* Disenador_Pantalla::nuevoSoporte(QWidget* padre, const char* nombre, const QString& accesible)
{
    auto* f = new QFrame(padre);
    f->setObjectName(QString::fromLatin1(nombre));
    f->setAccessibleName(accesible);
    // The holders take the focus so that arrow and menu keys arrive at them, and from there at
    // teclaEn(). What they contain is made focusless by soloVista().
    f->setFocusPolicy(Qt::StrongFocus);
    return f;
}

// A box that shows what is under it and lets its owner have every mouse event.
void Disenador_Pantalla::soloVista(QWidget* w)
{
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->setFocusPolicy(Qt::NoFocus);
}

void Disenador_Pantalla::mostrarTexto(Caja_Rtf* caja, const QTextDocument& doc, qint32 color)
{
    // The box gets its own clone, parented to it and deleted with it, so the document kept in the
    // edited question is neither shared nor altered by the display.
    caja->setDocument(doc.clone(caja));
    caja->ponerFondo(Color_VB(color));
    caja->show();
}

void Disenador_Pantalla::leerTema()
{
    // Opening step by step: a missing background says how to get it back; any other
    // picture that cannot be read leaves its control without it.
    const QString rutaFondo = c_.documento.Partes[size_t(Ranura_Tema(Imagen_Tema::Fondo))];
    // Without the file fondo_ stays null, and paintEvent() then skips the background; the designer
    // still opens.
    if (!QFile::exists(rutaFondo)) {
        c_.avisos.mensaje(QStringLiteral("No se ha encontrado el archivo\n\nPosiblemente se trate de la falta de un gr\u00e1fico\n"
                                         "reinicie la aplicaci\u00f3n para su correcci\u00f3n automatica."),
                          QStringLiteral("Error detectado n\u00ba:53"), Avisos::Icono::Informacion);
        Olvidar_Graficos();
    } else {
        fondo_ = tema(c_, Imagen_Tema::Fondo);
    }
    Logica_Disenador::Tamanos t;
    for (int b = 0; b < boton::kTotal; ++b) {
        normales_[size_t(b)] = tema(c_, Imagen_Boton_Activo(b));
        neutros_[size_t(b)] = tema(c_, Imagen_Boton_Inactivo(b));
        // The size comes from the normal picture alone, so a button keeps its size when its
        // neutral picture is shown. A picture that cannot be read gives 0 by 0.
        t.botones[size_t(b)] = normales_[size_t(b)].size();
    }
    const QPixmap on = tema(c_, Imagen_Tema::On);
    t.marca = on.isNull() ? e_.tamanoMarca : on.size();
    logo_ = tema(c_, Imagen_Tema::Logotipo);
    // Handed over before abrir() runs, so the rules know the sizes by the time the layout is
    // opened.
    l_.ponerTamanos(t);
}

void Disenador_Pantalla::registrar(QWidget* w) { w->installEventFilter(this); }

// Finds a child by its object name and returns null when none has it, so the names given in the
// constructor serve as keys.
QWidget* Disenador_Pantalla::linea(const char* nombre) const { return findChild<QWidget*>(QString::fromLatin1(nombre)); }

void Disenador_Pantalla::abrir()
{
    // The rules are opened first, since the steps below read the element indices, the media class
    // and the selected text from l_.
    l_.abrir();
    const int parte = l_.pantalla() == Pantalla::Pregunta ? 0 : Edicion_Pregunta::kExplicacion;
    const Registro_Pregunta& r = e_.registro;
    mostrarTexto(texto_, e_.texto(parte), parte == 0 ? r.Color_Pregunta : r.Color_Explicacion);
    mostrarMedio();
    for (int b = 0; b < boton::kTotal; ++b) mostrarBoton(b);
    // Stacked as the player stacks them: the media under the texts.
    sopMM_->lower();
    // What the player draws over the screen stays in sight above the layout.
    barra_->raise();
    // The shadow is raised before the text for the same reason they were created in that order.
    contadores_[1]->raise();
    contadores_[0]->raise();
    // Button 0 is shown chosen, then the text element the red lines are on.
    marcar(l_.elementos().botones);
    marcar(l_.seleccionado);
    // The two calls above leave a position in the title, so the plain caption is put back last.
    setWindowTitle(kCaption);
}

void Disenador_Pantalla::mostrarBoton(int b)
{
    // Each button's state is kept in the record under its element index. Hidden shows no picture
    // and brings up the cover, inactive shows the neutral picture, and any other value falls back
    // to the normal one.
    const quint8 o = e_.registro.Diseno_Opcion[size_t(l_.elementos().botones + b)];
    Imagen_Pulsable* t = botones_[size_t(b)];
    t->ponerImagen(o == opcion_boton::kOculto ? QPixmap() : o == opcion_boton::kInactivo ? neutros_[size_t(b)] : normales_[size_t(b)]);
    tapas_[size_t(b)]->setVisible(o == opcion_boton::kOculto);
    t->show();
    t->setAccessibleDescription(QStringLiteral("%1. Men\u00fa con la tecla de men\u00fa o May\u00fas+F10; flechas para moverlo")
                                    .arg(o == opcion_boton::kOculto     ? QStringLiteral("Invisible")
                                         : o == opcion_boton::kInactivo ? QStringLiteral("Neutro")
                                                                        : QStringLiteral("Normal")));
}

void Disenador_Pantalla::mostrarMedio()
{
    // Everything is stopped and hidden before the class is examined, so changing from one kind of
    // media to another leaves no earlier player running or showing. Each case then shows just what
    // it needs.
    wmp_->detener();
    wmp_->hide();
    flash_->detener();
    flash_->hide();
    flashVacio_->hide();
    imagen_->hide();
    // Pictures stretch to fill the box. The icon cases turn this off again so that their 48-pixel
    // symbol stays centred at its own size.
    imagen_->setScaledContents(true);
    const QString& nombre = e_.multimedia[size_t(l_.pantalla())];
    switch (l_.clase()) {
    case kVideo:
        wmp_->ponerArchivo(nombre);
        wmp_->reproducir();
        wmp_->show();
        break;
    case kSonido:
        // The sound plays in wmp_, which stays hidden; the note symbol stands in the box for it.
        wmp_->ponerArchivo(nombre);
        wmp_->reproducir();
        imagen_->setScaledContents(false);
        imagen_->setAlignment(Qt::AlignCenter);
        imagen_->setPixmap(icono(QStringLiteral("\u266a")));
        imagen_->setAccessibleName(QStringLiteral("Sonido"));
        imagen_->show();
        break;
    case kFlash:
        // The placeholder is shown before playback is tried, so the box remains visible if the
        // player fails.
        flashVacio_->show();
        flash_->ponerArchivo(nombre);
        flash_->reproducir();
        // A build without the Flash backend fails at once; a damaged file fails later and
        // the player, drawing nothing, lets the placeholder show through.
        flash_->setVisible(flash_->estado() != Reproductor_Multimedia::Estado::Fallido);
        break;
    case kImagen:
    case kLogotipo:
        imagen_->setPixmap(l_.clase() == kLogotipo ? logo_ : QPixmap(nombre));
        imagen_->setAccessibleName(l_.clase() == kLogotipo ? QStringLiteral("Logotipo") : QStringLiteral("Imagen"));
        imagen_->show();
        break;
    case kNinguna:
        imagen_->setScaledContents(false);
        imagen_->setAlignment(Qt::AlignCenter);
        imagen_->setPixmap(icono(QStringLiteral("\u2205")));
        imagen_->setAccessibleName(QStringLiteral("Sin multimedia"));
        imagen_->show();
        break;
    default: // a picture the importer did not convert: the box stays empty
        break;
    }
    // Placing comes last because the corner's visibility depends on the media class.
    colocar();
}

// Turns the record's rectangles into widget positions. It changes no layout data, so it can be
// called after any change, and widgets should be moved by changing the record and calling it
// rather than directly.
void Disenador_Pantalla::colocar()
{
    const Registro_Pregunta& r = e_.registro;
    const Elementos_Pantalla& el = l_.elementos();
    sopTexto_->setGeometry(Rect_Elemento(r, el.texto));
    // rect() starts at 0,0, as a child's geometry is relative to its holder and not to the dialog.
    texto_->setGeometry(sopTexto_->rect());
    colocarPropios();

    const QRect m = Rect_Elemento(r, el.multimedia);
    sopMM_->setGeometry(m);
    for (QWidget* w : std::initializer_list<QWidget*>{imagen_, flashVacio_, flash_, wmp_}) w->setGeometry(sopMM_->rect());
    verdeX_->setGeometry(m.x(), 0, 2, kAlto);
    verdeY_->setGeometry(0, m.y(), kAncho, 2);
    // The 8-pixel handle is centred on the box's bottom right corner: a box at 100,50 sized 200 by
    // 100 ends at 300,150, so the handle starts at 296,146.
    esquina_->setGeometry(m.x() + m.width() - 4, m.y() + m.height() - 4, 8, 8);
    esquina_->setVisible(Con_Esquina(l_.clase()));

    for (int b = 0; b < boton::kTotal; ++b) {
        botones_[size_t(b)]->setGeometry(Rect_Elemento(r, el.botones + b));
        tapas_[size_t(b)]->setGeometry(botones_[size_t(b)]->rect());
    }

    const QRect s = Rect_Elemento(r, l_.seleccionado);
    // The red lines follow the selected text, which need not be the framed element. The far lines
    // use position plus size: for x 100 and width 200 the line is at 300, where QRect::right()
    // would give 299.
    rojos_[0]->setGeometry(s.x(), 0, 2, kAlto);
    rojos_[1]->setGeometry(s.x() + s.width(), 0, 2, kAlto);
    rojos_[2]->setGeometry(0, s.y(), kAncho, 2);
    rojos_[3]->setGeometry(0, s.y() + s.height(), kAncho, 2);

    // Before the first marcar() no element is framed. Afterwards the frame sits kMarco pixels
    // outside the element, and is raised again because the presses reorder the widgets.
    if (marcado_ >= 0) {
        const QRect f = Rect_Elemento(r, marcado_);
        marcador_->setGeometry(f.adjusted(-kMarco, -kMarco, kMarco, kMarco));
        marcador_->show();
        marcador_->raise();
    }
    // The guides drawn by paintEvent() belong to the dialog itself, so moving its children is not
    // enough to refresh them.
    update();
}

void Disenador_Pantalla::marcar(int elemento)
{
    // Moves the frame and the title to the element but leaves l_.seleccionado alone, so framing a
    // button or the media box does not take the red lines off their text.
    marcado_ = elemento;
    colocar();
    setWindowTitle(Titulo_Posicion(Rect_Elemento(e_.registro, elemento)));
}

bool Disenador_Pantalla::esTexto(QObject* o, int& elemento) const
{
    // Writes elemento only when it returns true; callers preset it to -1. Diseg1 overrides this
    // and widgetDe() because its screen has more texts, and the two must agree with each other.
    if (o != sopTexto_) return false;
    elemento = l_.elementos().texto;
    return true;
}

QWidget* Disenador_Pantalla::widgetDe(int elemento) const
{
    const Elementos_Pantalla& el = l_.elementos();
    if (elemento == el.texto) return sopTexto_;
    if (elemento == el.multimedia) return sopMM_;
    if (elemento >= el.botones && elemento < el.botones + boton::kTotal) return botones_[size_t(elemento - el.botones)];
    // Null means that this screen has no widget for the index, so the result has to be tested
    // before use.
    return nullptr;
}

int Disenador_Pantalla::elementoDe(QObject* o) const
{
    int e = -1;
    // The virtual test goes first, so a derived screen's own texts are recognised here too. Lines
    // and the corner are not elements and give -1.
    if (esTexto(o, e)) return e;
    if (o == sopMM_) return l_.elementos().multimedia;
    for (int b = 0; b < boton::kTotal; ++b)
        if (o == botones_[size_t(b)]) return l_.elementos().botones + b;
    return -1;
}

// Handles the input of registered widgets in place of the widgets themselves: mouse presses, moves
// and releases are consumed, while a key is consumed only if teclaEn() accepted it.
bool Disenador_Pantalla::eventFilter(QObject* o, QEvent* ev)
{
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return false;
    switch (ev->type()) {
    case QEvent::MouseButtonPress:
    // The second press of a double click arrives as its own event type. Treating it as a press
    // lets a drag start from it.
    case QEvent::MouseButtonDblClick: {
        auto* m = static_cast<QMouseEvent*>(ev);
        // Positions are converted to dialog coordinates because the widget moves under the pointer
        // during a drag, which would keep shifting positions measured from the widget.
        pulsar(w, m->button(), w->mapTo(this, m->position().toPoint()));
        return true;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(ev);
        if (arrastre_ != Arrastre::Nada) mover(w->mapTo(this, m->position().toPoint()));
        return true;
    }
    case QEvent::MouseButtonRelease:
        soltar();
        return true;
    case QEvent::KeyPress:
        teclaEn(w, static_cast<QKeyEvent*>(ev));
        return ev->isAccepted();
    default:
        return false;
    }
}

void Disenador_Pantalla::pulsar(QWidget* w, Qt::MouseButton b, QPoint p)
{
    const Elementos_Pantalla& el = l_.elementos();
    const bool izquierdo = b == Qt::LeftButton;
    // A press starts from a clean state, so a right click cannot continue an earlier drag.
    arrastre_ = Arrastre::Nada;
    guiasBoton_ = false;
    for (int k = 0; k < 4; ++k) {
        if (w != rojos_[k]) continue;
        // Any button on a line brings the lines, then the chosen element, to the front.
        for (QWidget* r : rojos_) r->raise();
        if (QWidget* s = widgetDe(l_.seleccionado)) s->raise();
        // The drag kind is computed from the line's index, so the four Rojo_ values must be
        // consecutive and in the order of rojos_: index 2 gives Rojo_SUP.
        if (izquierdo) arrastre_ = Arrastre(int(Arrastre::Rojo_IZQ) + k);
        colocar();
        return;
    }
    if (w == verdeX_ || w == verdeY_ || w == esquina_) {
        for (QWidget* g : {verdeX_, verdeY_, esquina_}) g->raise();
        if (w == esquina_ && b == Qt::RightButton) {
            menuMultimedia(p);
            return;
        }
        if (izquierdo) arrastre_ = w == verdeX_ ? Arrastre::Verde_X : w == verdeY_ ? Arrastre::Verde_Y : Arrastre::Esquina;
        colocar();
        return;
    }
    int e = -1;
    if (esTexto(w, e)) {
        // Any button selects the text and brings the red lines to it; the frame moves only with
        // the left one.
        l_.seleccionado = e;
        w->raise();
        for (QWidget* r : rojos_) r->raise();
        w->setFocus(Qt::MouseFocusReason);
        if (!izquierdo) {
            colocar();
            return;
        }
        marcar(e);
    } else if (w == sopMM_) {
        e = el.multimedia;
        for (QWidget* g : {verdeX_, verdeY_, esquina_}) g->raise();
        sopMM_->raise();
        sopMM_->setFocus(Qt::MouseFocusReason);
        l_.refrescarCaja();
        if (b == Qt::RightButton) {
            // The right button redraws first and opens the menu afterwards, because the menu
            // blocks until it is closed.
            colocar();
            menuMultimedia(p);
            return;
        }
        marcar(e);
    } else {
        e = elementoDe(w);
        // Registered widgets that are not elements end here, before the index is used to find a
        // button.
        if (e < 0) return;
        const int bt = e - el.botones;
        ultimoBoton_ = bt;
        w->setFocus(Qt::MouseFocusReason);
        if (b == Qt::RightButton) {
            menuBotones(bt, p);
            return;
        }
        w->raise();
        mostrarBoton(bt);
        guiasBoton_ = true;
        marcar(e);
    }
    if (!izquierdo) return;
    // A drag remembers the rectangle and the pointer as they were at the press, and mover() works
    // from those. An element at x 100 pressed at 110 with the pointer now at 130 is asked to go to
    // 120, so rounding or limits on the way do not add up.
    arrastre_ = Arrastre::Elemento;
    arrastrado_ = e;
    inicio_ = Rect_Elemento(e_.registro, e);
    pulsado_ = p;
}

void Disenador_Pantalla::mover(QPoint p)
{
    // Holds the element whose frame and position are shown. The red lines change the selected
    // text, so it is the starting value; the other kinds of drag replace it.
    int titulo = l_.seleccionado;
    switch (arrastre_) {
    case Arrastre::Nada: return;
    case Arrastre::Elemento:
        l_.arrastrar(arrastrado_, inicio_, p - pulsado_);
        titulo = arrastrado_;
        break;
    // Lines and the corner use the pointer's absolute position, unlike an element, which uses the
    // offset from where it was pressed.
    case Arrastre::Rojo_IZQ: l_.moverLinea(Linea_Roja::Izquierda, p.x()); break;
    case Arrastre::Rojo_DER: l_.moverLinea(Linea_Roja::Derecha, p.x()); break;
    case Arrastre::Rojo_SUP: l_.moverLinea(Linea_Roja::Superior, p.y()); break;
    case Arrastre::Rojo_INF: l_.moverLinea(Linea_Roja::Inferior, p.y()); break;
    case Arrastre::Verde_X: l_.moverVerdeX(p.x()); titulo = l_.elementos().multimedia; break;
    case Arrastre::Verde_Y: l_.moverVerdeY(p.y()); titulo = l_.elementos().multimedia; break;
    case Arrastre::Esquina: l_.redimensionar(p.x()); titulo = l_.elementos().multimedia; break;
    }
    marcado_ = titulo;
    colocar();
    setWindowTitle(Titulo_Posicion(Rect_Elemento(e_.registro, titulo)));
}

void Disenador_Pantalla::soltar()
{
    arrastre_ = Arrastre::Nada;
    guiasBoton_ = false;
    // Repaints so that the dotted guides disappear when the button is released.
    update();
}

void Disenador_Pantalla::teclaEn(QWidget* w, QKeyEvent* ev)
{
    // Ignored until handled: eventFilter() consumes the key only if it ends up accepted, so other
    // keys still go to the widget and on to the dialog.
    ev->ignore();
    const int e = elementoDe(w);
    if (e < 0) return;
    const bool menu = ev->key() == Qt::Key_Menu || (ev->key() == Qt::Key_F10 && (ev->modifiers() & Qt::ShiftModifier));
    if (menu) {
        // A key has no pointer position, so the menu opens at the widget's centre. A text has no
        // menu, and the key is left unaccepted there.
        const QPoint p = w->mapTo(this, QPoint(w->width() / 2, w->height() / 2));
        if (w == sopMM_) menuMultimedia(p);
        else if (e >= l_.elementos().botones && e < l_.elementos().botones + boton::kTotal) menuBotones(e - l_.elementos().botones, p);
        else return;
        ev->accept();
        return;
    }
    // An arrow moves or resizes by one pixel.
    QPoint d;
    switch (ev->key()) {
    case Qt::Key_Left: d = {-1, 0}; break;
    case Qt::Key_Right: d = {1, 0}; break;
    case Qt::Key_Up: d = {0, -1}; break;
    case Qt::Key_Down: d = {0, 1}; break;
    default: return;
    }
    ev->accept();
    const QRect r = Rect_Elemento(e_.registro, e);
    int texto = -1;
    const bool esUnTexto = esTexto(w, texto);
    // moverLinea() is given no element, so the focused text is selected before its edges are
    // moved.
    if (esUnTexto) l_.seleccionado = texto;
    if (ev->modifiers() & Qt::ShiftModifier) {
        // Shift and the arrows resize from the right and bottom edges, as the lines and
        // the corner do; a button keeps its picture's size.
        if (w == sopMM_ && d.x() != 0) l_.redimensionar(r.x() + r.width() + d.x());
        if (esUnTexto && d.x() != 0) l_.moverLinea(Linea_Roja::Derecha, r.x() + r.width() + d.x());
        if (esUnTexto && d.y() != 0) l_.moverLinea(Linea_Roja::Inferior, r.y() + r.height() + d.y());
    } else {
        // Goes through the same rule as a mouse drag, with the current rectangle as the start and
        // the one-pixel step as the offset.
        l_.arrastrar(e, r, d);
    }
    marcar(e);
}

void Disenador_Pantalla::keyPressEvent(QKeyEvent* ev)
{
    // Keys without text, such as the arrows, are passed as a null character. A returned title
    // means that the rules used the key, so the dialog does not see it.
    if (const auto t = l_.tecla(ev->text().isEmpty() ? QChar() : ev->text().at(0))) {
        setWindowTitle(*t);
        return;
    }
    QDialog::keyPressEvent(ev); // Esc closes
}

void Disenador_Pantalla::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    if (!fondo_.isNull()) g.drawPixmap(0, 0, fondo_);
    // The guides extend the four edges of the dragged button across the whole screen, to line it
    // up with other elements. The index is checked because no element has been dragged at first.
    if (guiasBoton_ && arrastrado_ >= 0) {
        const QRect b = Rect_Elemento(e_.registro, arrastrado_);
        g.setPen(QPen(QColor(40, 40, 40), 1, Qt::DotLine));
        g.drawLine(b.left(), 0, b.left(), kAlto);
        g.drawLine(b.x() + b.width(), 0, b.x() + b.width(), kAlto);
        g.drawLine(0, b.top(), kAncho, b.top());
        g.drawLine(0, b.y() + b.height(), kAncho, b.y() + b.height());
    }
}

void Disenador_Pantalla::menuBotones(int b, QPoint p)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("Botones_Estado"));
    menu.setAccessibleName(QStringLiteral("Estado del bot\u00f3n"));
    // Paired by position with the entries of kMenuBotones, so a new entry there needs a name here
    // as well; without it k would run past the end.
    const char* nombres[] = {"Boton_Normal", "Boton_Neutro", "Boton_Invisible"};
    int k = 0;
    for (const Opcion_Menu& o : kMenuBotones) {
        QAction* a = menu.addAction(QString::fromUtf16(o.texto));
        a->setObjectName(QString::fromLatin1(nombres[k++]));
        // The state travels with the action, so the choice does not depend on its text or place. A
        // dismissed menu returns null and changes nothing.
        a->setData(int(o.opcion));
    }
    if (QAction* a = ejecutarMenu(menu, mapToGlobal(p))) Boton_Estado(b, quint8(a->data().toInt()));
}

void Disenador_Pantalla::menuMultimedia(QPoint p)
{
    // The two screens offer the same three commands; only the object names differ, and the same
    // name can mean a different command on each.
    const bool pregunta = l_.pantalla() == Pantalla::Pregunta;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("Multimedia_POP"));
    menu.setAccessibleName(QStringLiteral("Multimedia"));
    QAction* quitar = menu.addAction(QStringLiteral("Quitar multimedia"));
    quitar->setObjectName(pregunta ? QStringLiteral("Ninguno_OK") : QStringLiteral("Multimedia_OK"));
    QAction* insertar = menu.addAction(QStringLiteral("Insertar multimedia"));
    insertar->setObjectName(pregunta ? QStringLiteral("Multimedia_OK") : QStringLiteral("iNSERTAR_ok"));
    QAction* logo = menu.addAction(QStringLiteral("Insertar logotipo"));
    logo->setObjectName(pregunta ? QStringLiteral("Logotipo_OK") : QStringLiteral("Logotipo_ok"));
    QAction* a = ejecutarMenu(menu, mapToGlobal(p));
    if (a == quitar) Quitar_Multimedia();
    else if (a == insertar) Insertar_Multimedia();
    else if (a == logo) Insertar_Logotipo();
}

void Disenador_Pantalla::Boton_Estado(int b, quint8 opcion)
{
    ultimoBoton_ = b;
    // The state is stored first, because mostrarBoton() reads it back from the record.
    l_.opcionBoton(b, opcion);
    mostrarBoton(b);
    marcar(l_.elementos().botones + b);
}

void Disenador_Pantalla::Insertar_Multimedia()
{
    using carpeta_dialogos::Tipo;
    const QStringList elegidos =
        c_.dialogos.abrir(kTituloImportar, kFiltroMultimedia, carpeta_dialogos::Inicio(Tipo::Multimedia), false);
    // Stays empty when the dialog is cancelled. It is passed on in that case too, so l_.insertar()
    // handles the cancellation, and the folder is remembered only for a real choice.
    std::optional<QString> elegido;
    if (!elegidos.isEmpty()) {
        elegido = elegidos.first();
        carpeta_dialogos::Recordar(Tipo::Multimedia, *elegido);
    }
    e_.parte = l_.elementos().parteEditor;
    wmp_->detener();
    flash_->detener();
    // Cleared so that a size still awaited from an earlier insertion is not applied to this one.
    esperandoTamano_ = false;
    const int pantalla = int(l_.pantalla());
    // The rules decide which of the two callbacks to run: one imports a picture, if an importer
    // was set, and the other measures the media with the player.
    l_.insertar(
        elegido, [this, pantalla] { if (importarImagen) importarImagen(pantalla); },
        [this] {
            wmp_->ponerArchivo(e_.multimedia[size_t(l_.pantalla())]);
            // An empty size means that the player does not know it yet. The flag then lets the
            // tamanoNativoConocido handler finish the job when the size arrives.
            esperandoTamano_ = wmp_->tamanoNativo().isEmpty();
            return wmp_->tamanoNativo();
        });
    mostrarMedio();
    marcar(l_.elementos().multimedia);
}

void Disenador_Pantalla::Insertar_Logotipo()
{
    // The logo comes from the theme, so its size is known at once and nothing has to be awaited.
    l_.insertarLogotipo(logo_.size());
    mostrarMedio();
    marcar(l_.elementos().multimedia);
}

void Disenador_Pantalla::Quitar_Multimedia()
{
    // The question is passed as a callback, which leaves it to the rules whether and when to ask.
    l_.quitar([this] {
        return c_.avisos.mensaje(QStringLiteral("\u00bfDesea quitar el objeto multimedia?"), QStringLiteral("Quitar"),
                                 Avisos::Icono::Pregunta, Avisos::Botones::SiNo) == Avisos::Respuesta::Si;
    });
    // Answered "No": the media stays and goes on playing rather than starting over.
    if (l_.clase() == kNinguna) mostrarMedio();
    marcar(l_.elementos().multimedia);
}

void Disenador_Pantalla::done(int r)
{
    // accept() and reject() both end in done(), so the players are stopped here whichever of them
    // closes the dialog.
    wmp_->detener();
    flash_->detener();
    flash_->hide();
    // Whatever was done, the question is to be saved again.
    e_.guardada = false;
    QDialog::done(r);
}
