#pragma once
// The movie player of a window: video, sound and Flash animations
// shown in a box the screen places and sizes. It keeps the state the screens rely on
// (which file, playing or finished, the picture's own size, the volume) and lets a
// backend do the decoding. A file that cannot be played leaves the box empty and
// reports nothing; looping or going on at the end is the screen's business.

#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class Motor_Multimedia;

class Reproductor_Multimedia : public QWidget
{
    Q_OBJECT
public:
    // Which backend plays a file.
    enum class Tipo_Motor { Pelicula, Flash };
    enum class Estado {
        Vacio,          // no file given
        Cargado,        // file given, not started
        Reproduciendo,
        Terminado,      // played to its end
        Detenido,       // stopped and released; `reproducir` opens it again
        Fallido         // cannot be played: the box stays empty
    };
    // Makes the backend of a kind with its drawing surface inside `anfitrion`; may return
    // nullptr when this build has no such backend (the file then leaves the box empty).
    using Fabrica_Motores = std::function<std::unique_ptr<Motor_Multimedia>(Tipo_Motor, QWidget* anfitrion)>;

    static constexpr int Volumen_Silencio = -10000;  // hundredths of a decibel
    static constexpr int Volumen_Maximo = 0;

    // Without `fabrica` the real backends are used.
    explicit Reproductor_Multimedia(QWidget* parent = nullptr, Fabrica_Motores fabrica = {});
    ~Reproductor_Multimedia() override;

    // Full path of the file to play; loaded, not started. An empty path empties the player.
    void ponerArchivo(const QString& ruta);
    QString archivo() const { return archivo_; }
    // Starts the file from its beginning (again after its end, or after `detener`).
    void reproducir();
    // Stops and releases the file; no end of playback follows.
    void detener();

    // Volume in hundredths of a decibel, Volumen_Silencio (silent) to Volumen_Maximo (full);
    // values outside are clamped. Kept across files.
    void ponerVolumen(int centesimasDb);
    int volumen() const { return volumen_; }
    // Linear gain of a volume in hundredths of a decibel: 10^(dB / 20), exactly 0 at silence.
    static float Volumen_Lineal(int centesimasDb);

    // The loaded video's own size; empty until the backend knows it (it arrives with
    // `tamanoNativoConocido`, for MPEG files only once the first frame is decoded), and
    // for sound.
    QSize tamanoNativo() const { return tamanoNativo_; }
    int anchoNativo() const { return tamanoNativo_.width(); }
    int altoNativo() const { return tamanoNativo_.height(); }

    Estado estado() const { return estado_; }
    static Tipo_Motor Tipo_De(const QString& ruta);

    // Whether an animation takes the mouse itself (its own buttons work), as in the
    // player; off, presses over it are reported with `ratonPulsado`, as the layout
    // designer needs. Off at first.
    void ponerAnimacionInteractiva(bool si);

Q_SIGNALS:
    // The file has played to its end (never after `detener`, a new file or a failure).
    void finReproduccion();
    // A mouse button was pressed over the box: 1 left, 2 right, 4 middle; position in
    // this widget's coordinates.
    void ratonPulsado(int boton, QPoint posicion);
    // The loaded video's own size became known.
    void tamanoNativoConocido(QSize tamano);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    Motor_Multimedia* motorPara(Tipo_Motor tipo);
    void soltarMotor();
    void mostrarVista(bool mostrar);
    void alTerminar();
    void alFallar();
    void alConocerTamano(QSize tamano);

    Fabrica_Motores fabrica_;
    std::unique_ptr<Motor_Multimedia> pelicula_, flash_;
    bool flashCreado_ = false, peliculaCreada_ = false;
    bool animacionInteractiva_ = false;
    Motor_Multimedia* motor_ = nullptr;   // backend of the current file, if any
    QString archivo_;
    Estado estado_ = Estado::Vacio;
    int volumen_ = Volumen_Maximo;
    QSize tamanoNativo_;
    // Counts plays, so an end queued for an earlier play is not reported after a restart.
    quint64 reproduccion_ = 0;
};
