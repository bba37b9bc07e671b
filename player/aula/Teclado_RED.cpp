/*
 * Turns mouse clicks and typed keys into entries for Logica_Teclado_RED and shows the state those
 * rules hold. Both input paths end in entrada, which runs the rules and then redraws; the cursor
 * timer does the same through parpadeo. The rules act back on the window, the shared student state
 * and the network through the callbacks the constructor hands them. They must therefore exist
 * before the timer starts or dibujar first runs. The pressed pictures are kept apart from the
 * entries: pulsadas_ is shared by mouse and keyboard, and changes in pintarTecla alone.
 */
#include "player/aula/Teclado_RED.h"

#include "ui/Avisos.h"
#include "core/ajustes/ClavesAjustes.h"
#include "player/aula/logica/Estado_Aula.h"
#include "player/logica/Estado_Run.h"
#include "ui/Imagen_Pulsable.h"
#include "player/aula/logica/Logica_Base_Red.h"
#include "player/aula/Recursos_Aula.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Pixel measures for a window of fixed size, so positions are absolute. The four key rows start at
// 262 and step by 64 + 10 = 74, so the last one ends at 484 + 64 = 548, above the help line at 600
// - 34 = 566. Enlarging one measure means checking this sum again.
constexpr int kCeldaAncho = 44, kCeldaAlto = 60, kCeldaHueco = 4;
constexpr int kTeclaAncho = 110, kTeclaAlto = 64, kTeclaHueco = 12, kFilaHueco = 10;
constexpr int kArribaNumero = 84, kArribaCodigo = 180, kArribaTeclas = 262;

// An on-screen key: its pressed picture shows while the mouse button is down on it;
// the click itself (press and release on the key) is the input, as for every
// picture button.
class Tecla_Pantalla : public Imagen_Pulsable
{
public:
    using Imagen_Pulsable::Imagen_Pulsable;
    // Called with true on a left press and false on its release; it changes the picture only and
    // may be left empty. The entry itself travels through alPulsar.
    std::function<void(bool)> alHundir;

protected:
    void mousePressEvent(QMouseEvent* ev) override
    {
        if (ev->button() == Qt::LeftButton && alHundir) alHundir(true);
        Imagen_Pulsable::mousePressEvent(ev);
    }
    // Qt sends the release to the widget that took the press, even when the pointer has since left
    // it, so a key dragged off still gets its released picture. The picture is restored before the
    // base class handles the release, hence before any entry that handling sets off.
    void mouseReleaseEvent(QMouseEvent* ev) override
    {
        if (ev->button() == Qt::LeftButton && alHundir) alHundir(false);
        Imagen_Pulsable::mouseReleaseEvent(ev);
    }
};

// The 10 and 11 are the values of kDel and kIntro, which are private to Teclado_RED and cannot be
// named here; change them together.
QString Rotulo(int tecla)
{
    if (tecla == 10) return QStringLiteral("Borrar");
    if (tecla == 11) return QStringLiteral("Aceptar");
    return QString::number(tecla);
}

} // namespace

Teclado_RED::Teclado_RED(Estado_Run& estado, Estado_Aula& aula, Logica_Base_Red& red, Avisos& avisos, QWidget* padre)
    : QDialog(padre)
{
    setObjectName(QStringLiteral("Teclado_RED"));
    setWindowTitle(QStringLiteral("Identificación del alumno"));
    setAccessibleName(QStringLiteral("Identificación del alumno"));
    setAccessibleDescription(QStringLiteral("Escriba su número de alumno y pulse Aceptar; después, su código personal."));
    // A fixed window without title bar buttons, kept out of the task bar.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(kAncho, kAlto);

    // Each glyph is drawn once, with its number as the index, so a blink only swaps ready pixmaps.
    // The array's 13 places match glyphs 0 to 12.
    for (int g = 0; g < int(glifos_.size()); ++g)
        glifos_[size_t(g)] = recursos_aula::Glifo(g, QSize(kCeldaAncho, kCeldaAlto));

    auto* titulo = new QLabel(QStringLiteral("Identificación del alumno"), this);
    titulo->setObjectName(QStringLiteral("Titulo"));
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setStyleSheet(QStringLiteral("color: white; font: bold 20px 'DejaVu Sans';"));
    titulo->setGeometry(0, 16, kAncho, 32);

    // Eight cells and seven gaps take 8 * 44 + 7 * 4 = 380 pixels, which leaves (440 - 380) / 2 =
    // 30 on each side. The caption width below repeats that 380 as a literal.
    const int izquierdaCeldas = (kAncho - (8 * kCeldaAncho + 7 * kCeldaHueco)) / 2;
    // Builds one display and fills the caller's label pointer and cell array by reference, so the
    // same code serves P_ and T_. Qt's parent ownership deletes the widgets; the members only
    // point at them.
    auto crearPantalla = [&](const QString& nombre, const QString& accesible, const QString& rotulo, int arriba,
                             QLabel*& etiqueta, std::array<QLabel*, Logica_Teclado_RED::kCeldas>& celdas,
                             const QString& prefijo, const QString& casilla) {
        etiqueta = new QLabel(rotulo, this);
        etiqueta->setObjectName(QStringLiteral("Rotulo_") + nombre);
        etiqueta->setGeometry(izquierdaCeldas, arriba - 26, 380, 22);
        auto* pantalla = new QWidget(this);
        pantalla->setObjectName(QStringLiteral("Pantalla_") + nombre);
        pantalla->setAccessibleName(accesible);
        pantalla->setGeometry(izquierdaCeldas, arriba, 8 * kCeldaAncho + 7 * kCeldaHueco, kCeldaAlto);
        for (int i = 0; i < Logica_Teclado_RED::kCeldas; ++i) {
            auto* c = new QLabel(pantalla);
            c->setObjectName(prefijo + QString::number(i));
            c->setAccessibleName(casilla.arg(i + 1));
            // Cells are children of the display, so x counts from its left edge: cell 7 starts at
            // 7 * 48 = 336 and ends at 380, exactly the display's width.
            c->setGeometry(i * (kCeldaAncho + kCeldaHueco), 0, kCeldaAncho, kCeldaAlto);
            celdas[size_t(i)] = c;
        }
        return pantalla;
    };
    pantallaNumero_ = crearPantalla(QStringLiteral("Numero"), QStringLiteral("Número de alumno"),
                                    QStringLiteral("Número de alumno"), kArribaNumero, rotuloNumero_, P_,
                                    QStringLiteral("P_"), QStringLiteral("Número de alumno, casilla %1"));
    pantallaCodigo_ = crearPantalla(QStringLiteral("Codigo"), QStringLiteral("Código personal"),
                                    QStringLiteral("Código personal"), kArribaCodigo, rotuloCodigo_, T_,
                                    QStringLiteral("T_"), QStringLiteral("Código personal, casilla %1"));

    // 1 2 3 / 4 5 6 / 7 8 9 / del 0 intro, as on a telephone.
    const int izquierdaTeclas = (kAncho - (3 * kTeclaAncho + 2 * kTeclaHueco)) / 2;
    // Position on the screen to key number. The pictures, pulsadas_ and teclas_ are indexed by the
    // key number, not the position: k = 9 is kDel, in column 0 of row 3, at x = 43 and y = 262 + 3
    // * 74 = 484.
    const std::array<int, kTeclas> orden{1, 2, 3, 4, 5, 6, 7, 8, 9, kDel, 0, kIntro};
    for (int k = 0; k < kTeclas; ++k) {
        const int t = orden[size_t(k)];
        const QString nombre = t == kDel ? QStringLiteral("del") : t == kIntro ? QStringLiteral("intro")
                                                                              : QStringLiteral("Numero_%1").arg(t);
        auto* tecla = new Tecla_Pantalla(this, nombre);
        tecla->setAccessibleName(Rotulo(t));
        for (int pulsada = 0; pulsada < 2; ++pulsada)
            caras_[size_t(t)][size_t(pulsada)] = recursos_aula::Tecla(Rotulo(t), pulsada, QSize(kTeclaAncho, kTeclaAlto));
        tecla->setGeometry(izquierdaTeclas + (k % 3) * (kTeclaAncho + kTeclaHueco),
                           kArribaTeclas + (k / 3) * (kTeclaAlto + kFilaHueco), kTeclaAncho, kTeclaAlto);
        tecla->ponerImagen(caras_[size_t(t)][0]);
        tecla->alHundir = [this, t](bool abajo) { pintarTecla(t, abajo); };
        // Captures t by value because the loop variable is gone when the click comes. The digit
        // keys pass their own number as the digit.
        tecla->alPulsar = [this, t] {
            if (t == kDel) entrada(Logica_Teclado_RED::Entrada::Borrar);
            else if (t == kIntro) entrada(Logica_Teclado_RED::Entrada::Intro);
            else entrada(Logica_Teclado_RED::Entrada::Digito, t);
        };
        // Keys typed while a key has the focus go to the window's rules first.
        tecla->installEventFilter(this);
        tecla->show();
        teclas_[size_t(t)] = tecla;
    }

    auto* ayuda = new QLabel(QStringLiteral("Intro acepta · Retroceso borra · Esc cierra"), this);
    ayuda->setObjectName(QStringLiteral("Ayuda"));
    ayuda->setAlignment(Qt::AlignCenter);
    ayuda->setStyleSheet(QStringLiteral("color: #c8d6e5; font: 12px 'DejaVu Sans';"));
    ayuda->setGeometry(0, kAlto - 34, kAncho, 20);

    Logica_Teclado_RED::Servicios s;
    // Both settings are read when the rules ask for them, not when the window is built.
    s.pass2 = [] { return ajustes::PASS2.leer(); };
    s.comandoApagado = [] { return ajustes::Comando_Apagado.leer(); };
    // This and the following services keep references to red, estado, avisos and aula, so those
    // objects must outlive the dialog.
    s.mostrarMensaje = [&red](QString& t) { red.LLegadaMensaje(t); };
    s.enviarMensaje = [&red](QString& t) { (void)red.Send_Mensaje(t); };
    s.ponerActividad = [&estado](qint32 c) { estado.ponerActividad(c); };
    s.pitido = [&avisos] { avisos.pitido(); };
    s.soltarTeclas = [this] { soltarTodas(); };
    // The dialog's result comes from the shared state: a student number other than 0 means
    // Accepted, 0 means Rejected. The rules must therefore set Numero_Alumno before they call
    // this.
    s.cerrar = [this, &aula] {
        timer1_.stop();
        done(aula.Numero_Alumno != 0 ? QDialog::Accepted : QDialog::Rejected);
    };
    // terminar and lanzador are looked up at the moment of the call, so replacing them after
    // construction takes effect; an empty one does nothing.
    s.terminarPlayer = [this] {
        if (terminar) terminar();
    };
    s.lanzador = [this](const QString& programa, const QStringList& argumentos) {
        if (lanzador) lanzador(programa, argumentos);
    };
    logica_ = std::make_unique<Logica_Teclado_RED>(aula, estado.Ruta_Servidor, std::move(s));

    timer1_.setObjectName(QStringLiteral("Timer1"));
    timer1_.setInterval(kParpadeo);
    connect(&timer1_, &QTimer::timeout, this, [this] { parpadeo(); });
    timer1_.start();
    dibujar();
}

Teclado_RED::~Teclado_RED() = default;

// The blink state lives in the rules; the tick advances it there and then copies the result to the
// cells.
void Teclado_RED::parpadeo()
{
    logica_->parpadeo();
    dibujar();
}

// The rules may close the dialog during this call. done() hides the window without destroying it,
// so the redraw that follows still has its widgets.
void Teclado_RED::entrada(Logica_Teclado_RED::Entrada e, int digito)
{
    logica_->entrada(e, digito);
    dibujar();
}

void Teclado_RED::dibujar()
{
    auto pintar = [this](const std::array<int, Logica_Teclado_RED::kCeldas>& desde,
                         std::array<int, Logica_Teclado_RED::kCeldas>& glifos,
                         std::array<QLabel*, Logica_Teclado_RED::kCeldas>& celdas) {
        for (size_t i = 0; i < celdas.size(); ++i) {
            const int g = desde[i];
            // Skips cells that already show the right glyph. The null test matters on the first
            // pass: the remembered glyphs start at 0, so a cell that should show digit 0 would
            // otherwise stay without a picture.
            if (g == glifos[i] && !celdas[i]->pixmap().isNull()) continue;
            glifos[i] = g;
            if (g >= 0 && g < int(glifos_.size())) celdas[i]->setPixmap(glifos_[size_t(g)]);
        }
    };
    pintar(logica_->celdasNumero(), glifosP_, P_);
    pintar(logica_->celdasCodigo(), glifosT_, T_);
    // What a screen reader says of the displays: the number as typed, the code only
    // by its length.
    const QString numero = logica_->numero();
    pantallaNumero_->setAccessibleDescription(numero.isEmpty() ? QStringLiteral("vacío") : numero);
    const int cifras = int(logica_->codigo().size());
    pantallaCodigo_->setAccessibleDescription(cifras == 0 ? QStringLiteral("vacío")
                                              : cifras == 1 ? QStringLiteral("1 cifra")
                                                            : QStringLiteral("%1 cifras").arg(cifras));
    // The caption of the display being typed into is lit.
    const QString activo = QStringLiteral("color: #ffe89a; font: bold 15px 'DejaVu Sans';");
    const QString inactivo = QStringLiteral("color: #aebdcc; font: 15px 'DejaVu Sans';");
    // Phase 1 lights the number's caption and phase 2 the code's; with another value both stay
    // dim.
    rotuloNumero_->setStyleSheet(logica_->fase() == 1 ? activo : inactivo);
    rotuloCodigo_->setStyleSheet(logica_->fase() == 2 ? activo : inactivo);
}

void Teclado_RED::pintarTecla(int tecla, bool pulsada)
{
    // Keyboard keys without an on-screen key arrive as -1 and stop here, as does a key already in
    // the wanted state.
    if (tecla < 0 || tecla >= kTeclas || pulsadas_[size_t(tecla)] == pulsada) return;
    pulsadas_[size_t(tecla)] = pulsada;
    teclas_[size_t(tecla)]->ponerImagen(caras_[size_t(tecla)][pulsada ? 1 : 0]);
}

void Teclado_RED::soltarTodas()
{
    for (int t = 0; t < kTeclas; ++t) pintarTecla(t, false);
}

// Maps a keyboard key to its entry and its on-screen key. For 7, Key_7 - Key_0 gives 7 for both,
// from the main row or the numeric pad. The star, minus and Escape have no picture, hence -1.
// Delete counts only from the numeric pad; an unlisted key comes back with valida false.
Teclado_RED::Pulsacion Teclado_RED::traducir(const QKeyEvent& ev)
{
    using E = Logica_Teclado_RED::Entrada;
    const int k = ev.key();
    const bool teclado_numerico = ev.modifiers() & Qt::KeypadModifier;
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return {true, E::Digito, k - Qt::Key_0, k - Qt::Key_0};
    // The numeric pad's delete key gives "." with Num Lock on and Delete with it off.
    if (k == Qt::Key_Backspace || k == Qt::Key_Period || (k == Qt::Key_Delete && teclado_numerico))
        return {true, E::Borrar, 0, kDel};
    if (k == Qt::Key_Return || k == Qt::Key_Enter) return {true, E::Intro, 0, kIntro};
    if (k == Qt::Key_Asterisk) return {true, E::Asterisco, 0, -1};
    if (k == Qt::Key_Minus) return {true, E::Reiniciar, 0, -1};
    if (k == Qt::Key_Escape) return {true, E::Escape, 0, -1};
    return {};
}

// Returns true when the key belongs to the keypad, which tells the caller to handle it no further.
// A release only restores the picture; the entry is made on the press.
bool Teclado_RED::alTecla(QKeyEvent* ev, bool pulsar)
{
    const Pulsacion p = traducir(*ev);
    if (!p.valida) return false;
    if (!pulsar) {
        pintarTecla(p.tecla, false);
        return true;
    }
    // A held key enters once, except for erasing, which repeats for as long as the system repeats
    // the key.
    if (ev->isAutoRepeat() && p.entrada != Logica_Teclado_RED::Entrada::Borrar) return true;
    // Painted before the entry: if the rules call soltarTeclas while handling it, painting
    // afterwards would leave the key looking pressed.
    pintarTecla(p.tecla, true);
    entrada(p.entrada, p.digito);
    return true;
}

// Returning true keeps the event from the focused on-screen key, so Intro reaches the rules
// instead of that key. Other keys continue on the normal path.
bool Teclado_RED::eventFilter(QObject* objeto, QEvent* ev)
{
    if (ev->type() == QEvent::KeyPress || ev->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(ev);
        if (alTecla(k, ev->type() == QEvent::KeyPress)) return true;
    }
    return QDialog::eventFilter(objeto, ev);
}

// The base class is not called, because QDialog would reject on Escape without going through the
// cerrar service that stops the timer. Accepting unknown keys keeps them from passing to a parent
// widget.
void Teclado_RED::keyPressEvent(QKeyEvent* ev)
{
    // Every other key is ignored; Escape is the rules' business, not the dialog's.
    if (!alTecla(ev, true)) ev->accept();
}

void Teclado_RED::keyReleaseEvent(QKeyEvent* ev)
{
    if (!alTecla(ev, false)) QDialog::keyReleaseEvent(ev);
}

void Teclado_RED::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    recursos_aula::Pintar_Fondo(p, rect());
}

void Teclado_RED::showEvent(QShowEvent* ev)
{
    QDialog::showEvent(ev);
    recursos_aula::Centrar(*this);
}
