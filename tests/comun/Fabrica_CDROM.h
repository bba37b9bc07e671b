#pragma once
// Fixtures of the CD builder's tests: small packages (a header with a title and a
// mode, then a few bytes of parts) and a source folder with the launcher, the icon and
// the installer, each file with recognisable bytes.

#include "core/formatos/Cabecera_Test.h"
#include "core/formatos/Registro_Trabajo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <functional>

namespace fabrica_cd {

inline QByteArray leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool escribir(const QString& ruta, const QByteArray& datos)
{
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size();
}

// A package whose header holds these fields; what follows stands for its parts.
inline bool paquete(const QString& ruta, const QString& titulo, quint8 modo, quint8 preguntas = 5,
                    quint8 dificultad = 40, qint32 tiempo = 300)
{
    Cabecera_Test c = Cabecera_Test::Desde_Bytes({});
    c.Titulo = titulo;
    c.Modo_Test = modo;
    c.Num_Preguntas = preguntas;
    c.Dificultad = dificultad;
    c.Tiempo_Total = tiempo;
    return escribir(ruta, c.A_Bytes() + QByteArray("partes de ") + titulo.toUtf8());
}

// The editor's instalar/ folder with all four files.
inline bool instalar(const QString& carpeta)
{
    return escribir(QDir(carpeta).filePath(QStringLiteral("iniciar")), "#!/bin/sh\necho iniciar\n")
        && escribir(QDir(carpeta).filePath(QStringLiteral("icono.ico")), QByteArray("\0\0\1\0icono", 10))
        && escribir(QDir(carpeta).filePath(QStringLiteral("instalar.sh")), "#!/bin/sh\necho instalar\n")
        && escribir(QDir(carpeta).filePath(QStringLiteral("quizarion.deb")), "!<arch>\ndebian-binary\n");
}

// Every file under `carpeta` (relative path) with its bytes, for comparing two trees.
inline QMap<QString, QByteArray> arbol(const QString& carpeta)
{
    QMap<QString, QByteArray> m;
    const QDir raiz(carpeta);
    std::function<void(const QString&)> recorrer = [&](const QString& c) {
        for (const QFileInfo& f : QDir(c).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
            if (f.isDir()) {
                m.insert(raiz.relativeFilePath(f.absoluteFilePath()) + u'/', {});
                recorrer(f.absoluteFilePath());
            } else {
                m.insert(raiz.relativeFilePath(f.absoluteFilePath()), leer(f.absoluteFilePath()));
            }
        }
    };
    recorrer(carpeta);
    return m;
}

// A list's entries carry the moment of the build; the rest of two builds must match.
inline QMap<QString, QByteArray> sinFechas(QMap<QString, QByteArray> arbol)
{
    for (auto it = arbol.begin(); it != arbol.end(); ++it) {
        if (!it.key().endsWith(QStringLiteral(".wrk"))) continue;
        QByteArray& b = it.value();
        for (qsizetype s = 0; s + Registro_Trabajo::kTamano <= b.size(); s += Registro_Trabajo::kTamano) {
            b.replace(s + 4, 8, QByteArray(8, '\0'));
            b.replace(s + 281, 8, QByteArray(8, '\0'));
        }
    }
    return arbol;
}

} // namespace fabrica_cd
