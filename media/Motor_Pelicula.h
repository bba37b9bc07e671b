#pragma once
// The movie backend: video and sound through QMediaPlayer, drawn by a QVideoWidget and
// heard through a QAudioOutput (avi, asf, mpg, mpeg, wmv, mp3, mid, wav).

#include "media/Motor_Multimedia.h"

#include <QMediaPlayer>
#include <QPointer>

class QAudioOutput;
class QVideoFrame;
class QVideoWidget;

class Motor_Pelicula : public Motor_Multimedia
{
    Q_OBJECT
public:
    // The picture is drawn in a hidden child of `anfitrion`; the host shows and sizes it.
    explicit Motor_Pelicula(QWidget* anfitrion);
    ~Motor_Pelicula() override;

    void cargar(const QString& ruta) override;
    void reproducir() override;
    void detener() override;
    void ponerVolumen(float lineal) override;
    QWidget* vista() const override;

private:
    void estadoCambiado(QMediaPlayer::MediaStatus estado);
    void metadatosCambiados();
    void imagenRecibida(const QVideoFrame& imagen);
    void avisarTamano(QSize tamano);

    QMediaPlayer* reproductor_;
    QAudioOutput* salida_;
    QPointer<QVideoWidget> vista_;
    bool tamanoAvisado_ = false;
    bool imagenAvisada_ = false;
    bool fallido_ = false;
    quint64 carga_ = 0;  // counts loads, so a failure said late is not taken for a later file's
};
