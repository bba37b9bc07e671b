#pragma once
// The Flash backend: an animation (swf) played by the bundled WebAssembly Flash player in
// a web view that sees only local files and never the network.

#include "media/Motor_Multimedia.h"

#include <QByteArray>
#include <QPointer>
#include <QStringList>


class QWebEnginePage;
class QWebEngineView;

class Motor_Flash : public Motor_Multimedia
{
    Q_OBJECT
public:
    // The view is a hidden child of `anfitrion`; the host shows, places and sizes it, and
    // the animation is scaled to it. `carpetaReproductor` holds the player's scripts.
    Motor_Flash(QWidget* anfitrion, const QString& carpetaReproductor);
    ~Motor_Flash() override;

    void cargar(const QString& ruta) override;
    void reproducir() override;
    void detener() override;
    void ponerVolumen(float lineal) override;
    QWidget* vista() const override;

    // The stage size written in an swf's header, in pixels; empty when the header is
    // damaged or packed in a way not read here.
    static QSize Tamano_Escenario(const QByteArray& swf);

private:
    void fallar();
    void mostrarPelicula();

    QString carpetaReproductor_;
    QPointer<QWebEngineView> vista_;
    // Lent by the process's pool of warm pages for as long as this backend lives.
    QPointer<QWebEnginePage> pagina_;
    QString datos_;  // the loaded movie, as base64
    float volumen_ = 1.0f;
    bool fallido_ = false;
    bool pendiente_ = false;  // to start as soon as the page is ready
    bool imagenAvisada_ = false;
    quint64 serie_ = 0;  // the number of the movie now in the page; 0 for none
    quint64 carga_ = 0;  // counts `cargar`, so outcomes queued for an earlier file are dropped
};
