#pragma once
// The message service for tests: records what would have been shown and answers from
// a queue (Aceptar / the default when the queue is empty), so no test ever blocks on
// a real dialog.

#include "ui/Avisos.h"

#include <QList>
#include <QStringList>

class Avisos_Grabados : public Avisos
{
public:
    struct Mostrado
    {
        QString texto, titulo;
        Icono icono;
        Botones botones;
    };
    QList<Mostrado> mostrados;
    QList<Respuesta> respuestas;
    QStringList entradas;     // answers of input boxes; empty queue = cancelled
    QStringList archivos;     // answers of file dialogs; empty queue = cancelled
    QStringList titulosArchivo;
    int pitidos = 0;

    Respuesta mensaje(const QString& texto, const QString& titulo, Icono icono, Botones botones,
                      Respuesta defecto) override;
    std::optional<QString> entrada(const QString& aviso, const QString& titulo) override;
    QString abrirArchivo(const QString& titulo, const QString& filtro) override;
    void pitido() override { ++pitidos; }
};
