#include "player/aula/Menu_RED.h"

#include "ui/Avisos.h"
#include "player/aula/logica/Estado_Aula.h"
#include "player/logica/Estado_Run.h"
#include "ui/Imagen_Pulsable.h"
#include "player/aula/logica/Logica_Base_Red.h"
#include "player/aula/logica/Logica_Menu_RED.h"
#include "core/aula/Modulo_Eventos.h"
#include "core/formatos/Modulo_Trabajos.h"
#include "player/aula/Recursos_Aula.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int kBoton = 84;
constexpr int kIzquierda[2] = {40, 360};
constexpr int kArriba[2] = {150, 292};

using recursos_aula::Cara;

// A menu button: a disabled one still shows its face as drawn (the unfinished-works
// button is lit while it leads nowhere), not greyed by the style.
class Boton_Menu : public Imagen_Pulsable
{
public:
    using Imagen_Pulsable::Imagen_Pulsable;

protected:
    void paintEvent(QPaintEvent* ev) override
    {
        if (isEnabled()) return Imagen_Pulsable::paintEvent(ev);
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), pixmap());
    }
};

QPixmap cara(Cara c, bool encendida) { return recursos_aula::Cara_Menu(c, encendida, QSize(kBoton, kBoton)); }

} // namespace

Menu_RED::Menu_RED(Estado_Run& estado, Estado_Aula& aula, Logica_Base_Red& red, Avisos& avisos, QWidget* padre)
    : QDialog(padre), e_(estado), aula_(aula), red_(red), avisos_(avisos)
{
    setObjectName(QStringLiteral("Menu_RED"));
    setWindowTitle(QStringLiteral("Menú del alumno"));
    setAccessibleName(QStringLiteral("Menú del alumno"));
    // Borderless, without title bar buttons, kept out of the task bar.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(kAncho, kAlto);

    Label1_ = new QLabel(this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    // Labels are read by their text; what they are goes in the description.
    Label1_->setAccessibleDescription(QStringLiteral("Resumen de trabajos"));
    Label1_->setAlignment(Qt::AlignCenter);
    Label1_->setWordWrap(true);
    Label1_->setStyleSheet(QStringLiteral("color: white; font: bold 24pt 'DejaVu Sans';"));
    Label1_->setGeometry(20, 24, kAncho - 40, 100);

    // The rows as the student reads them: start and unfinished, then messages and
    // leaving. Image2 and Image3 never lead anywhere: they exist, hidden.
    Boton_Programados_ = boton(QStringLiteral("Boton_Programados"), 0, 0, Label2_[0],
                               QStringLiteral("Iniciar trabajos programados."), 0);
    Boton_noterminados_ = boton(QStringLiteral("Boton_noterminados"), 0, 1, Label2_[1],
                                QStringLiteral("Iniciar trabajos no terminados."), 1);
    Image2_ = boton(QStringLiteral("Image2"), 1, 0, Label2_[2], QStringLiteral("Iniciar trabajos no terminados."), 2);
    Image3_ = boton(QStringLiteral("Image3"), 1, 1, Label2_[3], QStringLiteral("Iniciar trabajos no terminados."), 3);
    Image4_ = boton(QStringLiteral("Image4"), 1, 0, Label2_[4], QStringLiteral("Mensajes por leer"), 4);
    Image1_ = boton(QStringLiteral("Image1"), 1, 1, Label2_[5], QStringLiteral("Cambio de usuario."), 5);
    for (auto* b : {Image2_, Image3_}) b->hide();
    Label2_[2]->hide();
    Label2_[3]->hide();

    Boton_Programados_->ponerImagen(cara(Cara::Programados, false));
    Boton_noterminados_->ponerImagen(cara(Cara::No_Terminados, false));
    Image2_->ponerImagen(cara(Cara::Libre, false));
    Image3_->ponerImagen(cara(Cara::Libre, false));
    Image4_->ponerImagen(cara(Cara::Mensajes, false));
    Image1_->ponerImagen(cara(Cara::Cambio_Usuario, true));
    for (auto* b : {Boton_Programados_, Boton_noterminados_, Image2_, Image3_, Image4_}) ponerActivo(b, nullptr, false);
    ponerActivo(Boton_Programados_, Label2_[0], false);
    ponerActivo(Boton_noterminados_, Label2_[1], false);
    ponerActivo(Image4_, Label2_[4], false);
    ponerActivo(Image1_, Label2_[5], true);

    Boton_Programados_->alPulsar = [this] { Iniciar_Programado(); };
    Image4_->alPulsar = [this] { Leer_Mensaje(); };
    Image1_->alPulsar = [this] { Cambiar_Usuario(); };

    Label4_ = new QLabel(this);
    Label4_->setObjectName(QStringLiteral("Label4"));
    Label4_->setAccessibleDescription(QStringLiteral("Alumno"));
    Label4_->setTextFormat(Qt::PlainText); // a name from the shared folder is never markup
    Label4_->setAlignment(Qt::AlignCenter);
    Label4_->setStyleSheet(QStringLiteral("color: #ffe89a; font: bold 16pt 'DejaVu Sans';"));
    Label4_->setGeometry(20, kAlto - 70, kAncho - 40, 40);

    // Load.
    e_.ponerActividad(actividad::kMenuAlumno);
    Label4_->setText(aula_.Registro_Alumno.Nombre.trimmed());
    Label1_->clear();

    timer1_.setObjectName(QStringLiteral("Timer1"));
    timer1_.setInterval(kLlenar);
    connect(&timer1_, &QTimer::timeout, this, [this] {
        if (isVisible()) Llenar();
    });
    timer1_.start();
    timerEventos_.setObjectName(QStringLiteral("Timer_EVENTOS"));
    connect(&timerEventos_, &QTimer::timeout, this, [this] { alTimerEventos(); });
}

Imagen_Pulsable* Menu_RED::boton(const QString& nombre, int fila, int columna, QLabel*& rotulo, const QString& texto,
                                 int indice)
{
    // Rows 0 and 1 of the visible grid; the hidden pair shares row 1's place.
    auto* b = new Boton_Menu(this, nombre);
    b->setAccessibleName(texto);
    b->setGeometry(kIzquierda[columna], kArriba[fila], kBoton, kBoton);
    b->installEventFilter(this);
    b->show();
    rotulo = new QLabel(texto, this);
    rotulo->setObjectName(QStringLiteral("Label2_%1").arg(indice));
    rotulo->setWordWrap(true);
    rotulo->setGeometry(kIzquierda[columna] + kBoton + 14, kArriba[fila], 214, kBoton);
    rotulo->setBuddy(b);
    return b;
}

void Menu_RED::ponerActivo(Imagen_Pulsable* b, QLabel* rotulo, bool activo)
{
    b->activo = activo;
    b->setEnabled(activo);
    if (rotulo)
        rotulo->setStyleSheet(activo ? QStringLiteral("color: white; font: bold 14pt 'DejaVu Sans';")
                                     : QStringLiteral("color: #9aa8b6; font: 14pt 'DejaVu Sans';"));
}

void Menu_RED::Llenar()
{
    timer1_.stop();
    if (llenado_) return;
    llenado_ = true;
    repaint();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A list that cannot be read counts nothing: the student sees no works rather than
    // a failure they cannot act on.
    int n = 0;
    pendientes_ = Modulo_Trabajos::Contar_Pendientes(e_.Ruta_Servidor, aula_.Numero_Alumno, n) ? n : 0;
    n = 0;
    noTerminados_ = Modulo_Trabajos::Contar_No_Terminados(e_.Ruta_Servidor, aula_.Numero_Alumno, n) ? n : 0;
    QApplication::restoreOverrideCursor();

    Boton_Programados_->ponerImagen(cara(Cara::Programados, pendientes_ > 0));
    ponerActivo(Boton_Programados_, Label2_[0], pendientes_ > 0);
    // Unfinished works are only shown: the button never starts anything.
    Boton_noterminados_->ponerImagen(cara(Cara::No_Terminados, noTerminados_ > 0));
    ponerActivo(Boton_noterminados_, Label2_[1], false);
    if (noTerminados_ > 0) Label2_[1]->setStyleSheet(QStringLiteral("color: #ffd39a; font: 14pt 'DejaVu Sans';"));
    Label1_->setText(Texto_Resumen(pendientes_, noTerminados_));
    refrescarMensajes();
}

void Menu_RED::refrescarMensajes()
{
    const int n = Modulo_Eventos::Contar_No_Leidos(e_.Ruta_Servidor, aula_.Numero_Alumno, reloj);
    const QString texto = Texto_Mensajes(n);
    Label2_[4]->setText(texto);
    Image4_->setAccessibleName(texto);
    if (n > 0) {
        ponerActivo(Image4_, Label2_[4], true);
        parpadea_ = true;
        if (!timerEventos_.isActive()) timerEventos_.start(kParpadeo);
    } else {
        parpadea_ = false;
        timerEventos_.stop();
        ponerMensajesEncendido(false);
        ponerActivo(Image4_, Label2_[4], false);
        // The caption takes the colour of a button's face: there is nothing to read.
        Label2_[4]->setStyleSheet(QStringLiteral("color: %1; font: 14pt 'DejaVu Sans';")
                                      .arg(palette().color(QPalette::Button).name()));
    }
}

void Menu_RED::alTimerEventos() { ponerMensajesEncendido(parpadea_ && !encendido_); }

void Menu_RED::ponerMensajesEncendido(bool encendido)
{
    encendido_ = encendido;
    Image4_->ponerImagen(cara(Cara::Mensajes, encendido));
}

void Menu_RED::Iniciar_Programado()
{
    if (cerrando_) return;
    const Registro_Trabajo t = Modulo_Trabajos::Primer_Pendiente(e_.Ruta_Servidor, aula_.Numero_Alumno);
    std::optional<QString> local;
    if (Trabajo_Valido(t)) {
        // The player's own works/ folder may be missing on a fresh computer.
        QDir().mkpath(e_.Ruta_Aplicacion + QStringLiteral("works"));
        Resultado error;
        local = Copia_Local(e_.Ruta_Servidor, e_.Ruta_Aplicacion, t.Archivo, &error);
        if (!error)
            avisos_.mensaje(QStringLiteral("Error en modulo comparación de test.\r\n") + error.descripcion,
                            QStringLiteral("Error nº: %1").arg(error.numero), Avisos::Icono::Critico);
    }
    if (!local) {
        // No pending entry, an entry without a package, or a name that is not a plain
        // file name: the student is told and so is the teacher.
        QString aviso = QString::fromUtf8(menu_red::kProblemas);
        red_.LLegadaMensaje(aviso);
        QString informe = Texto_Problemas_Servidor(aula_.Numero_Alumno, aula_.Registro_Alumno.Nombre);
        (void)red_.Send_Mensaje(informe);
        return;
    }
    e_.Trabajo = t;
    e_.Ruta_Trabajo = *local;
    aula_.Eleccion = Estado_Aula::kEjecutarTrabajo;
    cerrando_ = true;
    timerEventos_.stop();
    done(QDialog::Accepted);
}

void Menu_RED::Leer_Mensaje()
{
    QString texto = Modulo_Eventos::Tomar_Siguiente(e_.Ruta_Servidor, aula_.Numero_Alumno, reloj);
    red_.LLegadaMensaje(texto);
    refrescarMensajes();
}

void Menu_RED::Cambiar_Usuario()
{
    if (cerrando_) return;
    // A lost attendance write cannot be helped from here (the teacher is told); the
    // student still leaves.
    red_.Avisar_Escritura(Cambio_Usuario(aula_, e_.Ruta_Servidor, reloj));
    cerrando_ = true;
    timerEventos_.stop();
    done(QDialog::Accepted);
}

bool Menu_RED::alTecla(QKeyEvent* ev)
{
    if (ev->isAutoRepeat()) return false;
    // A key that comes before the menu has filled itself (the server types fast) acts on
    // the filled menu, never on the half-made one where only the change of user works.
    if (!llenado_ && isVisible()) Llenar();
    switch (ev->key()) {
    case Qt::Key_End:
    case Qt::Key_1:
        Iniciar_Programado();
        return true;
    case Qt::Key_Insert:
    case Qt::Key_0:
        Cambiar_Usuario();
        return true;
    default:
        return false;
    }
}

bool Menu_RED::eventFilter(QObject* objeto, QEvent* ev)
{
    // The menu sees every key first, whichever button has the focus.
    if (ev->type() == QEvent::KeyPress && alTecla(static_cast<QKeyEvent*>(ev))) return true;
    return QDialog::eventFilter(objeto, ev);
}

void Menu_RED::keyPressEvent(QKeyEvent* ev)
{
    if (alTecla(ev)) return;
    // Escape leaves the menu up: it closes only through a work or a change of user.
    if (ev->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(ev);
}

void Menu_RED::reject()
{
    // Closed from outside (the window manager, an Escape typed by the server): the
    // choice would be stale, so the menu stays.
}

void Menu_RED::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    recursos_aula::Pintar_Fondo(p, rect());
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.drawLine(40, kAlto - 84, kAncho - 40, kAlto - 84);
}

void Menu_RED::showEvent(QShowEvent* ev)
{
    QDialog::showEvent(ev);
    recursos_aula::Centrar(*this);
}
