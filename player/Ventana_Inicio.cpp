/*
 * Runs the player's start: Iniciar() prepares the run state and starts one of three timers, and
 * that timer's handler opens the run, opens the classroom or asks for a file. The file question
 * and the configuration entry can both lead back to the run timer, once they have put a work in
 * Ruta_Trabajo. Paths that end without a work or a classroom go through fin(). What gets opened
 * and how the player ends are replaceable callbacks, and the run state passed in carries the
 * choices to them.
 */
#include "player/Ventana_Inicio.h"

#include "player/logica/Arranque.h"
#include "ui/Avisos.h"
#include "player/aula/CFG_SERVER.h"
#include "player/logica/Carga_Paquete.h"
#include "core/ajustes/ClavesAjustes.h"
#include "core/ajustes/Comandos.h"
#include "ui/Imagen_Pulsable.h"
#include "core/formatos/Tema_Predeterminado.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

using namespace arranque;

namespace {

// While the start window asks its questions, the splash is the player's only window,
// and a splash (like the configuration window, a tool window over it) does not keep a
// program alive: the first message box closed would end the player, with the
// configuration half done. The start window ends the player itself (fin()) or hands
// over to a main window, so the automatic end waits meanwhile.
class Sin_Fin_Automatico
{
public:
    Sin_Fin_Automatico() : antes_(QGuiApplication::quitOnLastWindowClosed())
    {
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }
    // Puts back the value found, not simply true, so guards can nest: when alTimerAbrir() calls
    // Entrada_Configuracion(), the inner guard restores false and the outer one the original
    // setting.
    ~Sin_Fin_Automatico() { QGuiApplication::setQuitOnLastWindowClosed(antes_); }
    Sin_Fin_Automatico(const Sin_Fin_Automatico&) = delete;
    Sin_Fin_Automatico& operator=(const Sin_Fin_Automatico&) = delete;

private:
    bool antes_;
};

} // namespace

Ventana_Inicio::Ventana_Inicio(Estado_Run& estado, Avisos& avisos, const QString& programa, const QString& linea,
                               QWidget* padre)
    : QWidget(padre), e_(estado), avisos_(avisos), programa_(programa), linea_(linea)
{
    setObjectName(QStringLiteral("Inicio"));
    setWindowTitle(QStringLiteral("Quizarion Quizpilot"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(480, 300);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Quizarion Quizpilot"));
    logo_.load(QStringLiteral(":/tema/logotipo.jpg"), Tema_Predeterminado::Formato(Imagen_Tema::Logotipo));

    version_ = new QLabel(this);
    version_->setObjectName(QStringLiteral("Version"));
    version_->setGeometry(150, 262, 314, 24);
    version_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    version_->setStyleSheet(QStringLiteral("color: #35506f; font-size: 12px;"));

    configuracion_ = new Imagen_Pulsable(this, QStringLiteral("Configuracion"));
    configuracion_->setGeometry(14, 254, 32, 32);
    configuracion_->ponerImagen(QPixmap(QStringLiteral(":/iconos/quizpilot.png"), "png"));
    configuracion_->setAccessibleName(QStringLiteral("Configuración de RED AULA"));
    // Keys typed before the click (the "R") go on to this window, which keeps them.
    configuracion_->setFocusPolicy(Qt::TabFocus);
    configuracion_->alPulsar = [this] { Entrada_Configuracion(); };
    configuracion_->show();

    // The timers repeat, so each handler stops its own; alTimerAbrir() relies on the repetition to
    // try again while the splash is not visible.
    for (QTimer* t : {&timerRun_, &timerAula_, &timerAbrir_}) t->setSingleShot(false);
    timerRun_.setObjectName(QStringLiteral("TimerRun"));
    timerAula_.setObjectName(QStringLiteral("TimerAula"));
    timerAbrir_.setObjectName(QStringLiteral("TimerAbrir"));
    connect(&timerRun_, &QTimer::timeout, this, [this] { alTimerRun(); });
    connect(&timerAula_, &QTimer::timeout, this, [this] { alTimerAula(); });
    connect(&timerAbrir_, &QTimer::timeout, this, [this] { alTimerAbrir(); });

    terminar = [] { QApplication::exit(0); };
    abrirConfiguracion = [this] {
        // The folder configured last is shown again, not the player's own folder.
        QString carpeta = ajustes::SERVIDORRUTA.leer();
        if (carpeta.isEmpty()) carpeta = ajustes::SERVIDOR.leer();
        CFG_SERVER ventana(avisos_, carpeta, e_.Ruta_Aplicacion, programa_, this);
        ventana.exec();
        // An empty server path keeps the one already set, while Ruta_Trabajo is overwritten even
        // with an empty value, which callers read as no work asked for.
        if (!ventana.rutaServidor().isEmpty()) e_.Ruta_Servidor = ventana.rutaServidor();
        e_.Ruta_Trabajo = ventana.rutaTrabajo();
    };
}

void Ventana_Inicio::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0xf7, 0xfa, 0xfd));
    g.setColorAt(1, QColor(0xd9, 0xe5, 0xf2));
    p.fillRect(rect(), g);
    p.setPen(QColor(0x9d, 0xb4, 0xcc));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!logo_.isNull()) p.drawPixmap(QRect(160, 34, 160, 120), logo_);
    QFont f(QStringLiteral("DejaVu Sans"), 20, QFont::Bold);
    p.setFont(f);
    p.setPen(QColor(0x1d, 0x3a, 0x5c));
    p.drawText(QRect(0, 168, width(), 40), Qt::AlignCenter, QStringLiteral("Quizpilot"));
    f.setPointSize(11);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(0x4a, 0x63, 0x80));
    p.drawText(QRect(0, 206, width(), 24), Qt::AlignCenter, QStringLiteral("Tests y cursos multimedia"));
}

bool Ventana_Inicio::Iniciar()
{
    e_.ponerActividad(actividad::kArranque);
    version_->setText(Texto_Version());
    Preparar_Rutas(e_, programa_);
    // On failure no timer has been started yet, so returning false leaves nothing pending.
    if (const Resultado r = Registrar_Asociacion(e_, programa_); !r) {
        avisos_.mensaje(Mensaje_Error_Asociacion(r), Titulo_Error_Asociacion(r), Avisos::Icono::Critico);
        return false;
    }
    const int retardo = Retardo_Inicio();
    // The command line and the setting SERVIDORTEST decide the mode. The first two modes fill
    // Ruta_Trabajo here; Abrir leaves that to the file dialog in alTimerAbrir().
    switch (Elegir_Modo(linea_, ajustes::SERVIDORTEST.leer())) {
    case Modo_Inicio::CDROM:
        e_.Ruta_Trabajo = QStringLiteral("#");
        e_.Modo_Arranque = true;
        timerRun_.start(retardo);
        break;
    case Modo_Inicio::Trabajo:
        e_.Ruta_Trabajo = linea_.trimmed();
        e_.Modo_Arranque = true;
        timerRun_.start(retardo);
        break;
    case Modo_Inicio::Aula:
        e_.Modo_Arranque = false;
        e_.Ruta_Servidor = ajustes::SERVIDOR.leer();
        timerAula_.start(retardo);
        break;
    case Modo_Inicio::Abrir:
        timerAbrir_.start(1500);
        break;
    }
    return true;
}

void Ventana_Inicio::pararTimers()
{
    timerRun_.stop();
    timerAula_.stop();
    timerAbrir_.stop();
}

void Ventana_Inicio::fin()
{
    // Ending the application only asks its event loop to stop, so code after a call to fin() still
    // runs; callers must return without starting a timer again.
    pararTimers();
    close();
    if (terminar) terminar();
}

void Ventana_Inicio::alTimerRun()
{
    // Stopped first, so that it cannot fire again if events are processed while the run is being
    // opened. The temporary files are cleared before the run opens, not after.
    timerRun_.stop();
    Carga_Paquete::Limpiar_Temporal(e_);
    if (abrirRun) abrirRun();
    close();
}

void Ventana_Inicio::alTimerAula()
{
    timerAula_.stop();
    Carga_Paquete::Limpiar_Temporal(e_);
    if (abrirAula && abrirAula()) {
        close();
        return;
    }
    // Only a missing callback gets this message; when abrirAula returned false, the player has
    // already been told why. Both cases end the player.
    if (!abrirAula)
        avisos_.mensaje(QStringLiteral("El modo ''RED AULA'' todavía no está disponible en esta versión de Quizpilot."),
                        QStringLiteral("RED AULA"), Avisos::Icono::Informacion);
    fin();
}

void Ventana_Inicio::alTimerAbrir()
{
    if (!isVisible()) return; // it waits until the splash is shown
    timerAbrir_.stop();
    // Covers the file dialog and the question below, up to the return from this handler.
    const Sin_Fin_Automatico guarda;
    const QString elegido = avisos_.abrirArchivo(QStringLiteral("Abre Test / Trabajo."), QStringLiteral("Test|*.trk"));
    if (!elegido.isEmpty()) {
        e_.Ruta_Trabajo = elegido;
        e_.Modo_Arranque = true;
        // The chosen work goes through the run timer rather than opening directly, so alTimerRun()
        // does its usual clearing first.
        timerRun_.start(Retardo_Inicio());
        return;
    }
    const auto r = avisos_.mensaje(Mensaje_Sin_Trabajo(), QStringLiteral("Sin trabajo / configuración"),
                                   Avisos::Icono::Pregunta, Avisos::Botones::SiNo, Avisos::Respuesta::Si);
    if (r == Avisos::Respuesta::Si) {
        Entrada_Configuracion();
        // An active run timer means the configuration delivered a work and the start goes on.
        // Otherwise Entrada_Configuracion() has already called fin(), so nothing is left to do
        // here.
        if (timerRun_.isActive()) return;
    } else {
        fin();
    }
}

void Ventana_Inicio::Entrada_Configuracion()
{
    // A click can come while a start delay is still running; stopping the timers keeps the run or
    // the classroom from opening behind these questions.
    pararTimers();
    const Sin_Fin_Automatico guarda;
    (void)ajustes::Reg_TRK.guardar(QStringLiteral("False"));
    // Only the last key that produced text counts, in either case: "R" and then "x" does not open
    // the command box. Cancelling the box gives no value and goes on to the configuration
    // question.
    if (ultimaTecla_.compare(u"r", Qt::CaseInsensitive) == 0) {
        if (const auto texto = avisos_.entrada(comandos::Aviso_Quizpilot(), comandos::Titulo_Quizpilot())) {
            const Efecto_Comando efecto = Ejecutar_Comando_Quizpilot(*texto);
            if (!efecto.mensaje.isEmpty()) avisos_.mensaje(efecto.mensaje, efecto.titulo, Avisos::Icono::Exclamacion);
            if (efecto.terminar) {
                fin();
                return;
            }
        }
    }
    const auto r = avisos_.mensaje(Mensaje_Configuracion(), QStringLiteral("Configuración"), Avisos::Icono::Pregunta,
                                   Avisos::Botones::SiNo, Avisos::Respuesta::Si);
    if (r == Avisos::Respuesta::Si) {
        // Cleared beforehand so that a path found afterwards can only come from the configuration
        // window, not from an earlier choice.
        e_.Ruta_Trabajo.clear();
        if (abrirConfiguracion) abrirConfiguracion();
        if (!e_.Ruta_Trabajo.isEmpty()) {
            e_.Modo_Arranque = true;
            timerRun_.start(Retardo_Inicio());
            return;
        }
    }
    avisos_.mensaje(QStringLiteral("Quizarion Quizpilot se cerrará..."), QStringLiteral("Reinicio"), Avisos::Icono::Informacion);
    fin();
}

void Ventana_Inicio::showEvent(QShowEvent* ev)
{
    QWidget::showEvent(ev);
    // Window managers give a splash window no keyboard focus of its own, and the "R"
    // typed before a click on the picture must reach this window.
    raise();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void Ventana_Inicio::keyPressEvent(QKeyEvent* ev)
{
    // Keys without text, such as Shift or the arrows, leave the remembered one in place.
    if (!ev->text().isEmpty()) ultimaTecla_ = ev->text();
    QWidget::keyPressEvent(ev);
}

