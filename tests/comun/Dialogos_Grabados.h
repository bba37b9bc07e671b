#pragma once
// The common dialogs for tests: each call is recorded and answered from a queue
// (an empty queue = cancelled).

#include "ui/Dialogos_Comunes.h"

#include <QList>

class Dialogos_Grabados : public Dialogos_Comunes
{
public:
    struct Llamada
    {
        QString tipo, titulo, filtro, carpeta;
        bool varios = false;
        QFont fuente; // the font a font dialog started from
    };
    QList<Llamada> llamadas;
    QList<QStringList> aperturas; // answers of open dialogs
    QStringList guardados;        // answers of save dialogs
    QStringList carpetas;         // answers of folder dialogs
    QList<QColor> colores;        // answers of the colour dialog
    QList<QFont> fuentes;         // answers of the font dialog
    QList<bool> reemplazos;       // answers when a completed name exists (empty = replace)

    QStringList abrir(const QString& titulo, const QString& filtro, const QString& carpeta, bool varios) override
    {
        llamadas.append({QStringLiteral("abrir"), titulo, filtro, carpeta, varios});
        return aperturas.isEmpty() ? QStringList() : aperturas.takeFirst();
    }
    QString elegirGuardar(const QString& titulo, const QString& filtro, const QString& carpeta) override
    {
        llamadas.append({QStringLiteral("guardar"), titulo, filtro, carpeta, false});
        return guardados.isEmpty() ? QString() : guardados.takeFirst();
    }
    bool confirmarReemplazo(const QString& titulo, const QString& ruta) override
    {
        llamadas.append({QStringLiteral("reemplazar"), titulo, {}, ruta, false});
        return reemplazos.isEmpty() || reemplazos.takeFirst();
    }
    QString carpeta(const QString& titulo, const QString& inicio) override
    {
        llamadas.append({QStringLiteral("carpeta"), titulo, {}, inicio, false});
        return carpetas.isEmpty() ? QString() : carpetas.takeFirst();
    }
    std::optional<QColor> color(const QColor&) override
    {
        llamadas.append({QStringLiteral("color"), {}, {}, {}, false});
        if (colores.isEmpty()) return std::nullopt;
        return colores.takeFirst();
    }
    std::optional<QFont> fuente(const QFont& actual) override
    {
        Llamada l;
        l.tipo = QStringLiteral("fuente");
        l.fuente = actual;
        llamadas.append(l);
        if (fuentes.isEmpty()) return std::nullopt;
        return fuentes.takeFirst();
    }
};
