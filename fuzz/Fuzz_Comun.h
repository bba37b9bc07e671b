#pragma once
// What every fuzzer here shares: one scratch folder per process and a helper that
// puts the input bytes into a file, since the readers under test take paths.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace fuzz {

// Lives until the process ends; libFuzzer runs every input in the same process, so
// the files are rewritten in place instead of created anew each time.
inline const QTemporaryDir& carpeta()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/quizfuzz-XXXXXX"));
    if (!dir.isValid()) std::abort();
    return dir;
}

inline QString ruta(const QString& nombre) { return carpeta().filePath(nombre); }

inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

inline void escribir(const QString& destino, const QByteArray& contenido)
{
    QFile f(destino);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(contenido) != contenido.size())
        std::abort(); // the scratch folder must work, or the run means nothing
}

// Removes every file of a folder (the extraction targets), keeping the folder.
inline void vaciar(const QString& carpeta)
{
    QDir d(carpeta);
    for (const QString& n : d.entryList(QDir::Files | QDir::Hidden | QDir::System)) d.remove(n);
}

} // namespace fuzz
