#pragma once
// The Flash backend: an animation (swf) played by the bundled WebAssembly Flash player in
// a web view that sees only local files and never the network.

#include "Motor_Multimedia.h"

#include <QByteArray>
#include <QPointer>
#include <QStringList>

#include <memory>

class QTemporaryDir;
class QWebEngineProfile;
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

    QString carpetaReproductor_;
    QWebEngineProfile* perfil_;
    QObject* filtro_ = nullptr;  // the request filter of the page now loaded
    QPointer<QWebEngineView> vista_;
    std::unique_ptr<QTemporaryDir> carpetaPagina_;
    QString pagina_;
    float volumen_ = 1.0f;
    bool fallido_ = false;
    bool imagenAvisada_ = false;
};
