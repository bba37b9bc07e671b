#pragma once
// The message service over Qt's own dialogs (Spanish once the translation is loaded),
// shown over the window the program names.

#include "ui/Avisos.h"

#include <QPointer>
#include <QWidget>

class Avisos_Qt : public Avisos
{
public:
    // The window the dialogs are shown over (none: centred on the screen).
    void ponerVentana(QWidget* ventana) { ventana_ = ventana; }

    Respuesta mensaje(const QString& texto, const QString& titulo, Icono icono, Botones botones,
                      Respuesta defecto) override;
    std::optional<QString> entrada(const QString& aviso, const QString& titulo) override;
    QString abrirArchivo(const QString& titulo, const QString& filtro) override;
    void pitido() override;

private:
    QPointer<QWidget> ventana_;
};
