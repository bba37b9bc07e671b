/*
 * Runs a work in a borderless window. Timer1 ticks until the window is visible; Empezar then opens
 * the work named in Ruta_Trabajo, or lets Timer2 bring up the CD menu. Both ways meet in
 * abrirYEjecutar, where conductor_ does the run and its result decides between menu, staying open
 * and closing.
 */
#include "player/Base_Alumno.h"

#include "media/Cargar_Motores.h"

#include "core/formatos/Imagenes_Tema.h"
#include "player/Menu_CDROM.h"
#include "player/Progreso_Run.h"

#include <QApplication>
#include <QPainter>

Base_Alumno::Base_Alumno(Estado_Run& estado, Pantallas_Run& pantallas, Avisos& avisos, QWidget* padre)
    : QWidget(padre),
      e_(estado),
      avisos_(avisos),
      ordenes_(estado),
      carga_(estado, ordenes_),
      conductor_(estado, carga_, pantallas, avisos, [this](bool v, int p, const QString& t) { progreso_->mostrar(v, p, t); })
{
    setObjectName(QStringLiteral("BASE_Alumno"));
    setWindowTitle(QStringLiteral("Quizarion Quizpilot"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    // The lambda handed to conductor_ uses this pointer when called, so the box must exist before
    // any run starts.
    progreso_ = new Progreso_Run(this);
    e_.ponerActividad(actividad::kBaseAlumno);
    ponerFondo(e_.Ruta_Aplicacion + QStringLiteral("add/granfondo.jpg"));
    // Ends the busy pointer as soon as the background changes, without waiting for the run to
    // return.
    conductor_.alCambiarFondo = [this](const QString& r) {
        ponerFondo(r);
        cursorNormal();
    };
    conductor_.alHaberAnimaciones = [] { Preparar_Motor_Flash(); };

    timer1_.setObjectName(QStringLiteral("Timer1"));
    timer1_.setInterval(500);
    connect(&timer1_, &QTimer::timeout, this, [this] { alTimer1(); });
    timer1_.start();
    timer2_.setObjectName(QStringLiteral("Timer2"));
    connect(&timer2_, &QTimer::timeout, this, [this] { Mostrar_Menu(); });

    menuCD = [this] {
        Menu_CDROM menu(e_, avisos_, this, [this](const QString& r) { ponerFondo(r); });
        modales.mostrar(menu);
        return menu.eleccion();
    };
}

void Base_Alumno::ponerFondo(const QString& ruta)
{
    // A missing picture keeps the previous one.
    const QImage imagen = Leer_Imagen_Tema(ruta, Imagen_Tema::Granfondo);
    if (!imagen.isNull()) {
        fondo_ = QPixmap::fromImage(imagen);
        // paintEvent compares only sizes, so without this the old picture would stay at an
        // unchanged window size.
        estirado_ = QPixmap();
        update();
    }
}

void Base_Alumno::cursorNormal()
{
    // Qt stacks override cursors: the flag pairs each set with one restore, though both
    // alCambiarFondo and abrirYEjecutar call this.
    if (cursorOcupado_) QApplication::restoreOverrideCursor();
    cursorOcupado_ = false;
}

void Base_Alumno::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (fondo_.isNull()) p.fillRect(rect(), QColor(0xdd, 0xe4, 0xee));
    else {
        // Stretched smoothly to the window's pixels once, not at every repaint.
        const QSize pixeles = (QSizeF(size()) * devicePixelRatio()).toSize();
        if (estirado_.isNull() || estirado_.size() != pixeles) {
            estirado_ = fondo_.scaled(pixeles, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // At ratio 1.5 an 800x600 window needs 1200x900 pixels; without the ratio they would
            // be drawn 1200x900 units wide and overflow.
            estirado_.setDevicePixelRatio(devicePixelRatio());
        }
        p.drawPixmap(0, 0, estirado_);
    }
}

void Base_Alumno::alTimer1()
{
    if (!isVisible()) return;
    timer1_.stop();
    Empezar();
}

void Base_Alumno::Empezar()
{
    // Empezar can be called directly, and a Timer1 still running would start the work a second
    // time.
    timer1_.stop();
    if (e_.Ruta_Trabajo != u"#") {
        modoCD_ = false;
        abrirYEjecutar();
    } else {
        modoCD_ = true;
        timer2_.start(1000);
    }
}

void Base_Alumno::Mostrar_Menu()
{
    // The timer repeats, and a tick while the modal menu is up would open another.
    timer2_.stop();
    const int r = menuCD ? menuCD() : Menu_CDROM::kCerrado;
    repaint();
    if (r == Menu_CDROM::kCerrado) close();
    else if (r == Menu_CDROM::kElegido) abrirYEjecutar();
}

void Base_Alumno::abrirYEjecutar()
{
    // Busy while the package is opened; the screens get the normal pointer back.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cursorOcupado_ = true;
    const auto despues = conductor_.Abrir_Y_Ejecutar(modoCD_ ? Conductor_Run::Variante::CDROM : Conductor_Run::Variante::Archivo);
    // Written before close() and on each run, so a run without refusal puts it back to 0.
    codigoSalida_ = conductor_.rechazado() ? 1 : 0;
    cursorNormal();
    switch (despues) {
    case Conductor_Run::Despues::Volver_Al_Menu: timer2_.start(1000); break;
    case Conductor_Run::Despues::Seguir_En_Aula: break;
    case Conductor_Run::Despues::Terminar_Programa:
    case Conductor_Run::Despues::Cerrar_Ventana: close(); break;
    }
}
