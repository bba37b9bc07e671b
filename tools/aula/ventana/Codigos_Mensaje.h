#pragma once
// The display codes the teacher chooses by name when sending a message: the player
// takes the last four characters of a notice as its code (icon, blinking, seconds,
// sound) and never shows them.

#include <QList>
#include <QString>

struct Codigo_Mensaje
{
    QString nombre; // as the teacher reads it
    QString codigo; // four characters
};

inline QList<Codigo_Mensaje> Codigos_Mensaje()
{
    return {
        {QStringLiteral("Aviso normal (10 segundos)"), QStringLiteral("[10]")},
        {QStringLiteral("Aviso breve (4 segundos)"), QStringLiteral("[04]")},
        {QStringLiteral("Aviso largo (30 segundos)"), QStringLiteral("[30]")},
        {QStringLiteral("Urgente: icono que parpadea"), QStringLiteral("[-1]")},
        {QStringLiteral("Con pitido"), QStringLiteral("[D0]")},
        {QStringLiteral("Con el sonido 1"), QStringLiteral("[D1]")},
        {QStringLiteral("Con el sonido 2"), QStringLiteral("[D2]")},
        {QStringLiteral("Con el sonido 3"), QStringLiteral("[D3]")},
    };
}
