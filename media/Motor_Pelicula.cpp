#include "media/Motor_Pelicula.h"

#include "media/Preparar_Multimedia.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaMetaData>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

Motor_Pelicula::Motor_Pelicula(QWidget* anfitrion)
{
    // The backend is fixed when the first QMediaPlayer is made; main() chooses it too,
    // this only covers a program or test that forgot.
    Preparar_Multimedia();

    reproductor_ = new QMediaPlayer(this);
    salida_ = new QAudioOutput(this);
    reproductor_->setAudioOutput(salida_);

    vista_ = new QVideoWidget(anfitrion);
    vista_->setObjectName(QStringLiteral("Vista_Pelicula"));
    // The author sized the box to the picture in the designer; draw it exactly there.
    vista_->setAspectRatioMode(Qt::IgnoreAspectRatio);
    // Presses belong to the media widget, which reports them with the button number.
    vista_->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QWidget* hijo : vista_->findChildren<QWidget*>())
        hijo->setAttribute(Qt::WA_TransparentForMouseEvents);
    vista_->hide();
    reproductor_->setVideoOutput(vista_.data());

    connect(reproductor_, &QMediaPlayer::mediaStatusChanged, this, &Motor_Pelicula::estadoCambiado);
    connect(reproductor_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error e) {
        if (e != QMediaPlayer::NoError && !fallido_) {
            fallido_ = true;
            Q_EMIT fallo();
        }
    });
    connect(reproductor_, &QMediaPlayer::metaDataChanged, this, &Motor_Pelicula::metadatosCambiados);
    connect(reproductor_, &QMediaPlayer::hasVideoChanged, this, [this](bool video) {
        if (video && !imagenAvisada_) {
            imagenAvisada_ = true;
            Q_EMIT hayImagen();
        }
    });
    // MPEG-1 and MPEG-2 files describe no resolution; their first frame tells it.
    connect(vista_->videoSink(), &QVideoSink::videoFrameChanged, this, &Motor_Pelicula::imagenRecibida);
}

Motor_Pelicula::~Motor_Pelicula()
{
    reproductor_->stop();
    delete vista_.data();
}

void Motor_Pelicula::cargar(const QString& ruta)
{
    tamanoAvisado_ = false;
    imagenAvisada_ = false;
    fallido_ = false;
    reproductor_->stop();
    const QFileInfo info(ruta);
    if (!info.isFile() || !info.isReadable()) {
        // Said after returning, like every other outcome of a load.
        reproductor_->setSource(QUrl());
        fallido_ = true;
        const quint64 esta = ++carga_;
        QMetaObject::invokeMethod(this, [this, esta] { if (esta == carga_) Q_EMIT fallo(); }, Qt::QueuedConnection);
        return;
    }
    ++carga_;
    reproductor_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
}

void Motor_Pelicula::reproducir()
{
    if (fallido_ || reproductor_->source().isEmpty()) return;
    if (reproductor_->position() != 0) reproductor_->setPosition(0);
    reproductor_->play();
}

void Motor_Pelicula::detener()
{
    ++carga_;
    reproductor_->stop();
    reproductor_->setSource(QUrl());
    tamanoAvisado_ = false;
    imagenAvisada_ = false;
}

void Motor_Pelicula::ponerVolumen(float lineal) { salida_->setVolume(lineal); }

QWidget* Motor_Pelicula::vista() const { return vista_.data(); }

void Motor_Pelicula::estadoCambiado(QMediaPlayer::MediaStatus estado)
{
    if (estado == QMediaPlayer::EndOfMedia) {
        Q_EMIT terminado();
    } else if (estado == QMediaPlayer::InvalidMedia && !fallido_) {
        fallido_ = true;
        Q_EMIT fallo();
    }
}

void Motor_Pelicula::metadatosCambiados()
{
    const QVariant r = reproductor_->metaData().value(QMediaMetaData::Resolution);
    if (r.isValid()) avisarTamano(r.toSize());
}

void Motor_Pelicula::imagenRecibida(const QVideoFrame& imagen)
{
    if (!imagen.isValid()) return;
    // Some containers (asf) say late or never that they hold video; a frame settles it.
    if (!imagenAvisada_) {
        imagenAvisada_ = true;
        Q_EMIT hayImagen();
    }
    avisarTamano(imagen.size());
}

void Motor_Pelicula::avisarTamano(QSize tamano)
{
    if (tamanoAvisado_ || !tamano.isValid() || tamano.isEmpty()) return;
    tamanoAvisado_ = true;
    Q_EMIT tamanoNativo(tamano);
}

// What the module offers the media widget, which opens it the first time a file plays.
extern "C" Q_DECL_EXPORT Motor_Multimedia* Crear_Motor_Pelicula(QWidget* anfitrion)
{
    return new Motor_Pelicula(anfitrion);
}
