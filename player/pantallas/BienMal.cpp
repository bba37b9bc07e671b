/*
 * Shows a short feedback picture and closes on whichever comes first: the timer, a key or a mouse
 * release. The constructor takes the result from the run state, picks the picture and its spoken
 * text, sizes the window to it and starts the timer. All the ways of closing meet in cerrar.
 */
#include "player/pantallas/BienMal.h"

#include "player/pantallas/Ventanas_Run.h"

#include <QKeyEvent>
#include <QTimer>

BienMal::BienMal(Contexto_Pantalla& c) : Pantalla_Run(c, QStringLiteral("BienMal"), std::nullopt)
{
    // The case also records the current activity in the run state; an unknown result leaves that
    // activity as it was and imagen_ empty.
    switch (e_.Resultado_Dialogo) {
    case dialogo::kAcierto: imagen_ = Imagen_Tema::Bien; e_.ponerActividad(actividad::kAvisoAcierto); break;
    case dialogo::kFallo: imagen_ = Imagen_Tema::Mal; e_.ponerActividad(actividad::kAvisoFallo); break;
    case dialogo::kMarcada: imagen_ = Imagen_Tema::Marca; e_.ponerActividad(actividad::kAvisoMarcada); break;
    default: break;
    }

    // The notice is its picture: it says in words what the picture shows.
    const QString aviso = e_.Resultado_Dialogo == dialogo::kAcierto ? QStringLiteral("Respuesta correcta")
                          : e_.Resultado_Dialogo == dialogo::kFallo ? QStringLiteral("Respuesta incorrecta")
                          : e_.Resultado_Dialogo == dialogo::kMarcada ? QStringLiteral("Pregunta marcada")
                                                                       : QStringLiteral("Aviso");
    setAccessibleName(aviso);
    auto* fondo = new QLabel(this);
    fondo->setObjectName(QStringLiteral("Fondo"));
    fondo->setAccessibleName(aviso);
    const QPixmap imagen = imagen_ ? tema(*imagen_) : QPixmap();
    fondo->setScaledContents(true);
    fondo->setPixmap(imagen);
    // The label covers the whole window, so clicks must pass through it to reach mouseReleaseEvent
    // below.
    fondo->setAttribute(Qt::WA_TransparentForMouseEvents);
    fondo->move(0, 0);
    fondo->resize(imagen.size());
    // The window is the picture; without one it is only the smallest window there is,
    // gone after its three seconds like any other notice.
    setFixedSize(imagen.isNull() ? QSize(1, 1) : imagen.size());

    reloj_ = new QTimer(this);
    reloj_->setObjectName(QStringLiteral("reloj_cierre"));
    reloj_->setSingleShot(true);
    connect(reloj_, &QTimer::timeout, this, [this] { Tiempo_Cumplido(); });
    // The wait counts from construction, so the notice should be shown right after it is built.
    reloj_->start(kEsperaMs);
}

void BienMal::Tiempo_Cumplido() { cerrar(); }

void BienMal::cerrar()
{
    // Keeps the timer from firing later and accepting a notice that a key or click has already
    // closed.
    reloj_->stop();
    accept();
}

void BienMal::keyPressEvent(QKeyEvent*) { cerrar(); }

void BienMal::mouseReleaseEvent(QMouseEvent*) { cerrar(); }

void Mostrar_BienMal(Contexto_Pantalla& c)
{
    BienMal aviso(c);
    c.modales.mostrar(aviso);
}
