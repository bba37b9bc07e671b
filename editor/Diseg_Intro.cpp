/*
 * Draws the introduction screen at its real size beside a panel of controls, with the layout state
 * held in logica_. Input from a line, the button or a control is passed to logica_ first, and the
 * widgets are then placed again from what it holds, so the screen shows the rules' result and not
 * the raw input. colocar() handles the text box and its lines, colocarBoton() the button and its
 * cover, and mostrarModo() the two radio buttons. The text box displays the document owned by
 * logica_, which therefore has to outlive it.
 */
#include "editor/Diseg_Intro.h"

#include "editor/Entrada_INT.h"
#include "core/formatos/Imagenes_Tema.h"
#include "editor/MTXT.h"
#include "editor/Linea_Borde.h"
#include "editor/Objeto_Arrastrable.h"
#include "editor/Superficie_Diseno.h"
#include "editor/Tapa_Invisible.h"
#include "ui/Poner_Marcado.h"
#include "ui/Valores_Pantalla.h"
#include "core/rtf/Rtf.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace diseno_intro;

namespace {
constexpr int kAnchoPanel = 180;
constexpr int kGrosorLinea = 2;
// A continue button whose picture is missing still has a place to drag.
constexpr QSize kBotonSustituto(100, 30);
const QString kAyudaSegundos = QStringLiteral("Segundos de espera para el abandono automático de la introducción");
} // namespace

Diseg_Intro::Diseg_Intro(Contexto_Editor& c, QWidget* padre)
    : QDialog(padre, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      c_(c), logica_(c.documento, c.carpetas.tmp_test() + kArchivoIntro)
{
    setObjectName(QStringLiteral("Diseg_Intro"));
    setWindowTitle(kTitulo);
    setAccessibleName(QStringLiteral("Diseño de la introducción"));
    setFixedSize(kAncho + kAnchoPanel, kAlto);
    const Documento_Test& d = c_.documento;
    const auto ruta = [&d](Imagen_Tema i) { return d.Partes[size_t(Ranura_Tema(i))]; };

    // A missing picture is reported once; the window opens all the same.
    Comprobar_Graficos(d.Partes, {Imagen_Tema::Continuar, Imagen_Tema::Fondo}, c_.avisos);

    auto* fondo = new Superficie_Diseno(this, QStringLiteral("Fondo"));
    fondo->setAccessibleName(QStringLiteral("Pantalla de introducción"));
    fondo->setGeometry(0, 0, kAncho, kAlto);
    fondo->ponerImagen(QPixmap::fromImage(Leer_Imagen_Tema(ruta(Imagen_Tema::Fondo), Imagen_Tema::Fondo)));
    Fondo_ = fondo;

    RTB_ = new QTextEdit(Fondo_);
    RTB_->setObjectName(QStringLiteral("RTB"));
    RTB_->setAccessibleName(QStringLiteral("Texto de la introducción"));
    RTB_->setToolTip(QStringLiteral("Doble clic para editar el texto"));
    // The box shares this document instead of copying it, so a text that logica_ loads into it
    // appears here without another call. The box does not own it.
    RTB_->setDocument(&logica_.texto());
    RTB_->setReadOnly(true);
    // setReadOnly() sets interaction flags of its own that still allow selecting, so this call has
    // to follow it.
    RTB_->setTextInteractionFlags(Qt::NoTextInteraction);
    RTB_->setFrameShape(QFrame::NoFrame);
    RTB_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RTB_->setFocusPolicy(Qt::StrongFocus);
    // Mouse events of a scroll area arrive at its viewport while keys arrive at the widget itself,
    // so eventFilter() must watch both.
    RTB_->viewport()->installEventFilter(this);
    RTB_->installEventFilter(this);
    QPalette paleta = RTB_->palette();
    paleta.setColor(QPalette::Base, Color_VB(logica_.color()));
    RTB_->setPalette(paleta);

    const struct
    {
        Borde borde;
        const char* nombre;
        const char16_t* accesible;
    } lineas[] = {
        {Borde::Izquierdo, "PRE_IZQ", u"Borde izquierdo del texto"},
        {Borde::Derecho, "PRE_DER", u"Borde derecho del texto"},
        {Borde::Superior, "PRE_SUP", u"Borde superior del texto"},
        {Borde::Inferior, "PRE_INF", u"Borde inferior del texto"},
    };
    for (const auto& l : lineas) {
        const bool vertical = l.borde == Borde::Izquierdo || l.borde == Borde::Derecho;
        auto* linea = new Linea_Borde(Fondo_, QString::fromLatin1(l.nombre), vertical);
        linea->setAccessibleName(QString::fromUtf16(l.accesible));
        // The slider's value is only a request: logica_ takes it, and colocar() then writes the
        // edge that logica_ holds back into the slider. If the two differ, the line goes to the
        // position in logica_.
        connect(linea, &QSlider::valueChanged, this, [this, b = l.borde](int v) {
            logica_.Mover_Borde(b, v);
            colocar();
            setWindowTitle(Titulo_Diseno(logica_.caja()));
        });
        // Lines are stored by the value of their edge, not by their order in the table, since
        // colocar() and linea() look them up that way. The four Borde values must stay within 0 to
        // 3.
        lineas_[size_t(l.borde)] = linea;
    }

    BOTON_ = new Objeto_Arrastrable(Fondo_, QStringLiteral("BOTON"));
    BOTON_->setAccessibleName(QStringLiteral("Botón continuar"));
    BOTON_->setToolTip(QStringLiteral("Arrastre el botón, o muévalo con las flechas"));
    const QPixmap continuar = QPixmap::fromImage(Leer_Imagen_Tema(ruta(Imagen_Tema::Continuar), Imagen_Tema::Continuar));
    // As the player sizes it: the picture's size, else the size measured for it.
    tamanoBoton_ = !continuar.isNull() ? continuar.size()
                                       : Rect_Elemento(d.Cabecera, Elemento_Tema(Imagen_Tema::Continuar)).size();
    if (tamanoBoton_.isEmpty()) tamanoBoton_ = kBotonSustituto;
    if (continuar.isNull()) {
        BOTON_->setText(QStringLiteral("Continuar"));
        BOTON_->setAlignment(Qt::AlignCenter);
        BOTON_->setFrameShape(QFrame::Box);
    } else {
        BOTON_->ponerImagen(continuar);
    }
    BOTON_->resize(tamanoBoton_);
    // Returns the position granted by logica_, not the one asked for. The cover is a separate
    // sibling widget, so it has to be moved along with the button.
    BOTON_->alArrastrar = [this](const QPoint& p) {
        const QPoint q = logica_.Mover_Boton(p, tamanoBoton_);
        Tapa_->move(q);
        setWindowTitle(Titulo_Diseno(q));
        return q;
    };
    BOTON_->show();

    Tapa_ = new Tapa_Invisible(Fondo_, QStringLiteral("Tapa"));
    Tapa_->setAccessibleName(QStringLiteral("Botón en modo invisible"));

    // The controls beside the surface.
    auto* panel = new QWidget(this);
    panel->setGeometry(kAncho, 0, kAnchoPanel, kAlto);
    auto* caja = new QVBoxLayout(panel);
    INIT_ = new QCheckBox(QStringLiteral("Inicia con introducción"), panel);
    INIT_->setObjectName(QStringLiteral("INIT"));
    INIT_->setToolTip(QStringLiteral("Inicia con introducción"));
    INIT_->setAccessibleName(QStringLiteral("Inicia con introducción"));
    // Set before the signal is connected, so loading the stored switch does not pass through
    // Cambiar_Introduccion() as if the author had clicked.
    INIT_->setChecked(logica_.introduccion());
    // On `toggled`: the accessible Toggle emits no `clicked`.
    connect(INIT_, &QCheckBox::toggled, this, &Diseg_Intro::Cambiar_Introduccion);
    caja->addWidget(INIT_);

    auto* centrar = new QPushButton(QStringLiteral("Centrar"), panel);
    centrar->setObjectName(QStringLiteral("Command1"));
    centrar->setToolTip(QStringLiteral("Centra en pantalla los objetos"));
    centrar->setAccessibleName(QStringLiteral("Centra en pantalla los objetos"));
    connect(centrar, &QPushButton::clicked, this, &Diseg_Intro::Centrar);
    caja->addWidget(centrar);

    auto* modos = new QGroupBox(QStringLiteral("Botón continuar"), panel);
    auto* cajaModos = new QVBoxLayout(modos);
    const QString nombresModo[] = {QStringLiteral("Modo invisible"), QStringLiteral("Modo activo")};
    auto* grupo = new QButtonGroup(this);
    for (int m = 0; m < 2; ++m) {
        auto* r = new QRadioButton(nombresModo[m], modos);
        r->setObjectName(QStringLiteral("MiVisible_%1").arg(m));
        r->setAccessibleName(nombresModo[m]);
        grupo->addButton(r, m);
        // Choosing one mode toggles two buttons, the one going off and the one coming on. Acting
        // on the latter alone gives one Elegir_Modo() call per choice.
        connect(r, &QRadioButton::toggled, this, [this, m](bool elegida) {
            if (elegida) Elegir_Modo(m);
        });
        cajaModos->addWidget(r);
        MiVisible_[size_t(m)] = r;
    }
    caja->addWidget(modos);

    auto* etiqueta = new QLabel(QStringLiteral("Segundos"), panel);
    Entrada_INT1_ = new Entrada_INT(panel);
    Entrada_INT1_->setObjectName(QStringLiteral("Entrada_INT1"));
    Entrada_INT1_->ponerTime(2);
    Entrada_INT1_->ponerMin(0);
    Entrada_INT1_->ponerMax(kMaxSegundos);
    // The stored countdown goes in before the connections below, so filling the box does not count
    // as a change by the author.
    Entrada_INT1_->ponerValue(logica_.segundos());
    Entrada_INT1_->ponerAyuda(kAyudaSegundos);
    Entrada_INT1_->ponerNombre(QStringLiteral("Segundos"));
    etiqueta->setBuddy(Entrada_INT1_->caja());
    connect(Entrada_INT1_, &Entrada_Numerica::Cambiando, this, [this] { segundosCambiados(true); });
    connect(Entrada_INT1_, &Entrada_Numerica::Cambio, this, [this] { segundosCambiados(false); });
    caja->addWidget(etiqueta);
    caja->addWidget(Entrada_INT1_);
    caja->addStretch();

    mostrarModo();
    colocar();
    colocarBoton();
    setWindowTitle(Titulo_Diseno(logica_.caja()));
    setTabOrder(INIT_, centrar);
}

// Members are destroyed before the QDialog base deletes its child widgets. Left to its parent,
// RTB_ would outlive logica_ and point to a destroyed document.
Diseg_Intro::~Diseg_Intro() { delete RTB_; }

// Places the text box and its four lines from logica_. It runs after an edge moves and after
// centring; the button's position is left to colocarBoton().
void Diseg_Intro::colocar()
{
    const QRect r = logica_.caja();
    RTB_->setGeometry(r);
    const auto poner = [this](Borde b, const QRect& g) {
        Linea_Borde* l = lineas_[size_t(b)];
        // Without the blocker, setValue() could emit valueChanged and re-enter this method through
        // Mover_Borde() while the lines are half placed.
        const QSignalBlocker bloqueo(l);
        l->setValue(logica_.borde(b));
        l->setGeometry(g);
        l->raise();
    };
    // Lines are centred on their edge: with a thickness of 2 the half is 1, so an edge at 100
    // covers pixels 99 and 100. The right and bottom edges come from logica_ because
    // QRect::right() and bottom() lie one pixel short of position plus size.
    const int media = kGrosorLinea / 2;
    poner(Borde::Izquierdo, QRect(r.left() - media, 0, kGrosorLinea, kAlto));
    poner(Borde::Derecho, QRect(logica_.borde(Borde::Derecho) - media, 0, kGrosorLinea, kAlto));
    poner(Borde::Superior, QRect(0, r.top() - media, kAncho, kGrosorLinea));
    poner(Borde::Inferior, QRect(0, logica_.borde(Borde::Inferior) - media, kAncho, kGrosorLinea));
    // The lines cross the whole surface and were just raised, so the button and then its cover go
    // back above them.
    BOTON_->raise();
    Tapa_->raise();
}

void Diseg_Intro::colocarBoton()
{
    BOTON_->move(logica_.boton());
    Tapa_->setGeometry(QRect(logica_.boton(), tamanoBoton_));
    // The cover marks the hidden mode; in the other modes the button's picture stays in view.
    Tapa_->setVisible(logica_.modo() == opcion_boton::kOculto);
}

void Diseg_Intro::mostrarModo()
{
    const quint8 modo = logica_.modo();
    // A stored 2 selects neither; the group must let go of both for that.
    QButtonGroup* grupo = MiVisible_[0]->group();
    grupo->setExclusive(false);
    // The button's index is the mode's value, so modes 0 and 1 each mark their own button.
    for (int m = 0; m < 2; ++m) Poner_Marcado(MiVisible_[size_t(m)], modo == m);
    grupo->setExclusive(true);
    colocarBoton();
}

void Diseg_Intro::Elegir_Modo(int modo)
{
    logica_.Elegir_Modo(quint8(modo));
    // The rules may change the countdown along with the mode. The box is rewritten only when its
    // stored value differs, which leaves an equal value that is being typed undisturbed.
    if (Entrada_INT1_->logica().valorGuardado() != logica_.segundos()) Entrada_INT1_->ponerValue(logica_.segundos());
    mostrarModo();
}

void Diseg_Intro::segundosCambiados(bool tecleando)
{
    // An emptied box is the author about to type a number, not a countdown of 0.
    if (tecleando && Entrada_INT1_->logica().texto().trimmed().isEmpty()) return;
    const quint8 antes = logica_.modo();
    logica_.Cambiar_Segundos(Entrada_INT1_->Value());
    // A new countdown can change the mode inside logica_. Going through Elegir_Modo() then brings
    // the radio buttons and the cover into line with it.
    if (logica_.modo() != antes) Elegir_Modo(logica_.modo());
}

void Diseg_Intro::Centrar()
{
    logica_.Centrar(tamanoBoton_);
    colocar();
    colocarBoton();
    setWindowTitle(Titulo_Diseno(logica_.caja()));
}

void Diseg_Intro::Cambiar_Introduccion(bool marcada)
{
    // Checking needs no confirmation, so this stays false and no question is shown. When
    // unchecking, No is the default answer.
    bool confirmado = false;
    if (!marcada)
        confirmado = c_.avisos.mensaje(kPreguntaQuitar, kTituloQuitar, Avisos::Icono::Pregunta, Avisos::Botones::SiNo,
                                       Avisos::Respuesta::No)
                     == Avisos::Respuesta::Si;
    // The box shows what Poner_Introduccion() returns, not what was clicked, so a refused change
    // puts the mark back.
    Poner_Marcado(INIT_, logica_.Poner_Introduccion(marcada, confirmado));
}

void Diseg_Intro::Editar_Texto()
{
    Texto_Compartido compartido{rtf::escribir(logica_.texto()), Color_VB(logica_.color())};
    // Kept to tell whether the editor changed the text: if the bytes are equal afterwards, an
    // empty array is passed to Texto_Editado(), while the colour is passed in both cases.
    const QByteArray antes = compartido.rtf;
    {
        MTXT editor(compartido, c_.avisos, c_.dialogos, this);
        c_.modales.mostrar(editor);
    }
    const Resultado r = logica_.Texto_Editado(compartido.rtf != antes ? compartido.rtf : QByteArray(),
                                              A_Color_VB(compartido.color));
    QPalette paleta = RTB_->palette();
    paleta.setColor(QPalette::Base, Color_VB(logica_.color()));
    RTB_->setPalette(paleta);
    // A failure is reported after the colour has been refreshed, and the focus returns to the text
    // either way.
    if (!r) c_.avisos.mensaje(r.descripcion, QStringLiteral("ERROR"), Avisos::Icono::Critico);
    RTB_->setFocus();
}

bool Diseg_Intro::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == RTB_->viewport() && evento->type() == QEvent::MouseButtonDblClick) {
        Editar_Texto();
        // Returning true consumes the event, so the text box does not handle the same double click
        // or key as well.
        return true;
    }
    // From the keyboard, Enter on the text opens the editor as the double click does.
    if (objeto == RTB_ && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            Editar_Texto();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void Diseg_Intro::reject()
{
    if (!cerrado_) {
        // Set first, so another reject() while the message is open does not store again. A failed
        // Cerrar() is reported, but the window still closes.
        cerrado_ = true;
        // A countdown still being typed counts.
        logica_.Cambiar_Segundos(Entrada_INT1_->Value());
        const Resultado r = logica_.Cerrar();
        if (!r) c_.avisos.mensaje(r.descripcion, QStringLiteral("ERROR"), Avisos::Icono::Critico);
    }
    QDialog::reject();
}
