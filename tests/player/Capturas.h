#pragma once
// Pictures of widgets for a person to look at: saved only when QUIZ_CAPTURAS names a
// folder, so ctest runs write nothing.

#include <QDir>
#include <QImage>
#include <QTest>

inline void guardarCaptura(const QImage& imagen, const QString& nombre)
{
    const QString carpeta = qEnvironmentVariable("QUIZ_CAPTURAS");
    if (carpeta.isEmpty()) return;
    QDir().mkpath(carpeta);
    QVERIFY(imagen.save(carpeta + u'/' + nombre + QStringLiteral(".png")));
}
