#pragma once
// What the media widget needs from whatever actually decodes and draws a file: the movie
// backend over Qt Multimedia today, a Flash backend later, a scripted fake in tests.
// Backends open files asynchronously, so every outcome arrives as a signal.

#include <QObject>
#include <QSize>
#include <QString>

class QWidget;

class Motor_Multimedia : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~Motor_Multimedia() override = default;

    // Opens `ruta` for playing without starting it; a file that cannot be played answers
    // with `fallo`.
    virtual void cargar(const QString& ruta) = 0;
    // Starts the loaded file from its beginning, also after it has played to its end.
    virtual void reproducir() = 0;
    // Stops and lets go of the file (the caller may delete it straight after).
    virtual void detener() = 0;
    // Linear gain, 0 silent to 1 full.
    virtual void ponerVolumen(float lineal) = 0;
    // The surface the picture is drawn on, a child of the host widget given at creation,
    // owned by the backend; nullptr for a backend that draws nothing.
    virtual QWidget* vista() const = 0;

Q_SIGNALS:
    // The file has played to its end.
    void terminado();
    // The file cannot be opened or decoded.
    void fallo();
    // The picture's own size, known from the file's description or from its first frame.
    void tamanoNativo(QSize tamano);
    // The file has a picture to show (sound files never send this).
    void hayImagen();
};
