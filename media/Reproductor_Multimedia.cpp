/*
 * Plays one file at a time through a film or a Flash backend, each created when first needed and
 * then kept. ponerArchivo picks the backend and loads the file, reproducir starts it, and the
 * backend's signals come back through motorPara's connections to move estado_ on. motor_ points at
 * the backend in use without owning it, and is null for an empty path or a kind without a backend.
 * reproduccion_ grows at each start, release and failure, so work queued earlier can tell that it
 * is stale.
 */
#include "media/Reproductor_Multimedia.h"

#include "media/Cargar_Motores.h"
#include "media/Motor_Multimedia.h"

#include "core/formatos/Multimedia.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace {

std::unique_ptr<Motor_Multimedia> Motores_Reales(Reproductor_Multimedia::Tipo_Motor tipo, QWidget* anfitrion)
{
    switch (tipo) {
    case Reproductor_Multimedia::Tipo_Motor::Pelicula: return Crear_Motor_Pelicula(anfitrion);
    case Reproductor_Multimedia::Tipo_Motor::Flash: return Crear_Motor_Flash(anfitrion);
    }
    // Reached only by a value outside the enum; ponerArchivo turns a null backend into Fallido.
    return nullptr;
}

// The button numbers the screens were written against.
int Numero_Boton(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

} // namespace

Reproductor_Multimedia::Reproductor_Multimedia(QWidget* parent, Fabrica_Motores fabrica)
    : QWidget(parent), fabrica_(fabrica ? std::move(fabrica) : Fabrica_Motores(Motores_Reales))
{
}

Reproductor_Multimedia::~Reproductor_Multimedia()
{
    // The backends' surfaces are children of this widget: let them go while it still exists.
    pelicula_.reset();
    flash_.reset();
}

Reproductor_Multimedia::Tipo_Motor Reproductor_Multimedia::Tipo_De(const QString& ruta)
{
    // Extracted media files are named by their three-letter kind ("1.peg" for an mpeg),
    // so the kind is judged as the rest of the program judges it.
    return Clase_Multimedia(ruta, Variante_Multimedia::Player) == clase_multimedia::kFlash ? Tipo_Motor::Flash : Tipo_Motor::Pelicula;
}

float Reproductor_Multimedia::Volumen_Lineal(int centesimasDb)
{
    // The formula would still give 0.00001 at -10000, so silence is cut to an exact 0.
    if (centesimasDb <= Volumen_Silencio) return 0.0f;
    if (centesimasDb >= Volumen_Maximo) return 1.0f;
    // The 2000 joins the 100 of hundredths with the 20 of the decibel formula: -2000 gives 10^-1 =
    // 0.1, and -600 about 0.5.
    return static_cast<float>(std::pow(10.0, centesimasDb / 2000.0));
}

Motor_Multimedia* Reproductor_Multimedia::motorPara(Tipo_Motor tipo)
{
    // References, so the code below fills the member and the flag of the kind asked for.
    std::unique_ptr<Motor_Multimedia>& motor = tipo == Tipo_Motor::Flash ? flash_ : pelicula_;
    bool& creado = tipo == Tipo_Motor::Flash ? flashCreado_ : peliculaCreada_;
    if (creado) return motor.get();
    creado = true;  // a kind without a backend is asked for once
    motor = fabrica_(tipo, this);
    if (!motor) return nullptr;

    Motor_Multimedia* m = motor.get();
    // Only the backend of the current file may change the state.
    connect(m, &Motor_Multimedia::terminado, this, [this, m] { if (m == motor_) alTerminar(); });
    connect(m, &Motor_Multimedia::fallo, this, [this, m] { if (m == motor_) alFallar(); });
    connect(m, &Motor_Multimedia::tamanoNativo, this, [this, m](QSize t) { if (m == motor_) alConocerTamano(t); });
    connect(m, &Motor_Multimedia::hayImagen, this, [this, m] { if (m == motor_) mostrarVista(true); });
    // ponerVolumen reaches only backends that already exist, so a new one is given the kept volume
    // here.
    m->ponerVolumen(Volumen_Lineal(volumen_));
    if (QWidget* v = m->vista()) {
        // Stays hidden until the backend signals hayImagen.
        v->hide();
        v->setGeometry(rect());
        if (tipo == Tipo_Motor::Flash) v->setAttribute(Qt::WA_TransparentForMouseEvents, !animacionInteractiva_);
    }
    return m;
}

void Reproductor_Multimedia::soltarMotor()
{
    // Needs motor_ to be still the old backend. The new estado_ is left to the caller.
    if (motor_) motor_->detener();
    mostrarVista(false);
    // Counted after detener, so an end the backend reports while stopping becomes stale too.
    ++reproduccion_;
    tamanoNativo_ = QSize();
}

void Reproductor_Multimedia::ponerArchivo(const QString& ruta)
{
    soltarMotor();
    archivo_ = ruta;
    if (ruta.trimmed().isEmpty()) {
        motor_ = nullptr;
        estado_ = Estado::Vacio;
        return;
    }
    motor_ = motorPara(Tipo_De(ruta));
    if (!motor_) {
        estado_ = Estado::Fallido;
        return;
    }
    // Set before cargar: a failure signalled during loading would be ignored in Vacio, or
    // overwritten if this came later.
    estado_ = Estado::Cargado;
    motor_->cargar(ruta);
}

void Reproductor_Multimedia::reproducir()
{
    switch (estado_) {
    case Estado::Vacio:
    case Estado::Fallido: return;
    case Estado::Detenido: motor_->cargar(archivo_); break;
    case Estado::Cargado:
    case Estado::Reproduciendo:
    case Estado::Terminado: break;
    }
    ++reproduccion_;
    // Set before the backend starts, because alTerminar ignores an end that comes in any other
    // state.
    estado_ = Estado::Reproduciendo;
    motor_->reproducir();
}

void Reproductor_Multimedia::detener()
{
    // Fallido has to stay: as Detenido, a later reproducir would call cargar through motor_, which
    // is null when the kind has no backend.
    if (estado_ == Estado::Vacio || estado_ == Estado::Fallido) return;
    soltarMotor();
    estado_ = Estado::Detenido;
}

void Reproductor_Multimedia::ponerVolumen(int centesimasDb)
{
    volumen_ = std::clamp(centesimasDb, Volumen_Silencio, Volumen_Maximo);
    const float lineal = Volumen_Lineal(volumen_);
    if (pelicula_) pelicula_->ponerVolumen(lineal);
    if (flash_) flash_->ponerVolumen(lineal);
}

void Reproductor_Multimedia::ponerAnimacionInteractiva(bool si)
{
    // Remembered for a Flash backend created later; an existing one changes at once.
    animacionInteractiva_ = si;
    if (flash_ && flash_->vista()) flash_->vista()->setAttribute(Qt::WA_TransparentForMouseEvents, !si);
}

void Reproductor_Multimedia::mostrarVista(bool mostrar)
{
    if (!motor_) return;
    if (QWidget* v = motor_->vista()) {
        // A picture announced late, after a stop or a failure, must not bring the surface back.
        if (mostrar && estado_ != Estado::Fallido && estado_ != Estado::Detenido) {
            v->setGeometry(rect());
            v->show();
        } else {
            v->hide();
        }
    }
}

void Reproductor_Multimedia::alTerminar()
{
    if (estado_ != Estado::Reproduciendo) return;
    estado_ = Estado::Terminado;
    // Told after the backend's own handler has returned, so a screen that plays the file
    // again from this signal does not re-enter the backend.
    const quint64 esta = reproduccion_;
    // If play 3 ends and is restarted before this runs, the count is 4 and the queued 3 is
    // dropped, even if the state is Terminado again.
    QMetaObject::invokeMethod(this, [this, esta] {
        if (esta == reproduccion_ && estado_ == Estado::Terminado) Q_EMIT finReproduccion();
    }, Qt::QueuedConnection);
}

void Reproductor_Multimedia::alFallar()
{
    if (estado_ == Estado::Vacio || estado_ == Estado::Detenido) return;
    // Changed before detener is called, so an end raised while stopping finds no Reproduciendo and
    // is ignored.
    estado_ = Estado::Fallido;
    mostrarVista(false);
    tamanoNativo_ = QSize();
    ++reproduccion_;
    motor_->detener();
}

void Reproductor_Multimedia::alConocerTamano(QSize tamano)
{
    // The first valid size holds until soltarMotor or a failure clears it, so the signal is not
    // repeated on a replay.
    if (estado_ == Estado::Fallido || estado_ == Estado::Detenido || tamanoNativo_.isValid()) return;
    tamanoNativo_ = tamano;
    Q_EMIT tamanoNativoConocido(tamano);
}

void Reproductor_Multimedia::mousePressEvent(QMouseEvent* e)
{
    Q_EMIT ratonPulsado(Numero_Boton(e->button()), e->position().toPoint());
    e->accept();
}

void Reproductor_Multimedia::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The hidden surface is resized as well, so both match the box whichever is shown next.
    for (Motor_Multimedia* m : {pelicula_.get(), flash_.get()})
        if (m && m->vista()) m->vista()->setGeometry(rect());
}
