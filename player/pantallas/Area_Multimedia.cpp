/*
 * Plays or shows one piece of media at a time on a question or explanation screen. Each iniciar
 * first stops and hides whatever was there, then uses the control that suits the class. When the
 * movie player reports its end, a polling timer holds back alTerminar until no other window lies
 * over the screen.
 */
#include "player/pantallas/Area_Multimedia.h"

#include "core/formatos/Lectura_Imagen.h"
#include "core/formatos/Multimedia.h"

Area_Multimedia::Area_Multimedia(QWidget* ventana, Contexto_Pantalla& c) : c_(c), nivel_(c.modales.profundidad)
{
    WMP = new Reproductor_Multimedia(ventana, c.fabricaMedia);
    WMP->setObjectName(QStringLiteral("WMP"));
    WMP->setAccessibleName(QStringLiteral("Vídeo"));
    Flash1 = new Reproductor_Multimedia(ventana, c.fabricaMedia);
    Flash1->setObjectName(QStringLiteral("Flash1"));
    Flash1->setAccessibleName(QStringLiteral("Animación"));
    // An animation's own buttons answer the student's clicks.
    Flash1->ponerAnimacionInteractiva(true);
    // The window owns this label and the timer below, so they are deleted with it and not by this
    // class.
    Image1 = new QLabel(ventana);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setAccessibleName(QStringLiteral("Imagen"));
    espera_ = new QTimer(ventana);
    espera_->setInterval(100);
    QObject::connect(espera_, &QTimer::timeout, ventana, [this] { finPendiente(); });
    QObject::connect(WMP, &Reproductor_Multimedia::finReproduccion, ventana, [this] {
        // Started before the first check, so that finPendiente can stop it at once when nothing is
        // in the way. In the reverse order the timer would keep running and report the same end
        // again.
        espera_->start();
        finPendiente();
    });
    detener();
}

void Area_Multimedia::finPendiente()
{
    // The screen itself is one level deeper once shown; more means a window over it.
    if (c_.modales.profundidad > nivel_ + 1) return;
    // Stopped before the callback, so that one end is reported once even if the callback starts
    // the next media.
    espera_->stop();
    if (alTerminar) alTerminar();
}

void Area_Multimedia::detener()
{
    // Also drops an end still waiting to be reported, which would otherwise be taken for the end
    // of the next media.
    espera_->stop();
    WMP->detener();
    Flash1->detener();
    WMP->hide();
    Flash1->hide();
    Image1->hide();
}

void Area_Multimedia::repetir() { WMP->reproducir(); }

void Area_Multimedia::iniciar(int clase, const QString& archivo, const QRect& elemento, const QPixmap& logo)
{
    detener();
    switch (clase) {
    case clase_multimedia::kVideo:
        WMP->setGeometry(elemento);
        WMP->show();
        WMP->ponerArchivo(archivo);
        WMP->reproducir();
        break;
    // The player stays hidden, as detener left it, and only the sound is heard.
    case clase_multimedia::kSonido:
        WMP->ponerArchivo(archivo);
        WMP->reproducir();
        break;
    case clase_multimedia::kFlash:
        Flash1->setGeometry(elemento);
        Flash1->show();
        Flash1->ponerArchivo(archivo);
        Flash1->reproducir();
        break;
    case clase_multimedia::kImagen:
        Image1->setGeometry(elemento);
        // The question's picture is extracted as 1.jk2 / 2.jk2: read by content.
        Image1->setPixmap(QPixmap::fromImage(Leer_Imagen(archivo).imagen));
        Image1->show();
        break;
    case clase_multimedia::kLogotipo:
        Image1->setGeometry(elemento);
        Image1->setPixmap(logo);
        Image1->show();
        break;
    // Any other class leaves the area stopped and hidden.
    default:
        break;
    }
}
