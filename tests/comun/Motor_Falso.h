#pragma once
// A media backend that plays nothing: it records what the media widget asked of it,
// and the test sends its signals (the end of a "video", a failure) by hand.

#include "media/Motor_Multimedia.h"

#include <QStringList>
#include <QWidget>

class Motor_Falso : public Motor_Multimedia
{
public:
    // With a host, it has a drawing surface inside it, as a real backend does.
    explicit Motor_Falso(QWidget* anfitrion = nullptr) : vista_(anfitrion ? new QWidget(anfitrion) : nullptr) {}
    ~Motor_Falso() override { delete vista_; }

    void cargar(const QString& ruta) override { llamadas << QStringLiteral("cargar ") + ruta; }
    void reproducir() override
    {
        llamadas << QStringLiteral("reproducir");
        if (reproducciones) ++*reproducciones;
    }
    void detener() override { llamadas << QStringLiteral("detener"); }
    void ponerVolumen(float lineal) override { volumen = lineal; }
    QWidget* vista() const override { return vista_; }

    QStringList llamadas;
    float volumen = -1;
    int* reproducciones = nullptr; // counts plays across backends when set

private:
    QWidget* vista_;
};
