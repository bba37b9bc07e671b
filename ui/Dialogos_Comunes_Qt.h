#pragma once
// The common dialogs over Qt's own (Spanish once the translation is loaded).

#include "ui/Dialogos_Comunes.h"

#include <QPointer>
#include <QWidget>

class Dialogos_Comunes_Qt : public Dialogos_Comunes
{
public:
    void ponerVentana(QWidget* ventana) { ventana_ = ventana; }

    QStringList abrir(const QString& titulo, const QString& filtro, const QString& carpeta, bool varios) override;
    QString carpeta(const QString& titulo, const QString& carpeta) override;
    std::optional<QColor> color(const QColor& actual) override;
    std::optional<QFont> fuente(const QFont& actual) override;

    // "Test|*.trk" as Qt writes it: "Test (*.trk)".
    static QString Filtro_Qt(const QString& filtro);

protected:
    QString elegirGuardar(const QString& titulo, const QString& filtro, const QString& carpeta) override;
    bool confirmarReemplazo(const QString& titulo, const QString& ruta) override;

private:
    QPointer<QWidget> ventana_;
};
