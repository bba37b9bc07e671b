#pragma once
// Outcome of an operation that can fail: success, or an error number (the numbers
// the suite's messages show: 53 file not found, 61 disk full, 70 permission denied,
// 75 path/file access error, 6 overflow, 52 bad file, 62 input past end of file)
// with a Spanish description.

#include <QFileDevice>
#include <QString>

struct Resultado
{
    int numero = 0;
    QString descripcion;

    bool ok() const { return numero == 0; }
    explicit operator bool() const { return ok(); }

    static Resultado bien() { return {}; }
    static Resultado error(int numero, const QString& descripcion) { return {numero, descripcion}; }

    // The error of a file that could not be opened, read or written.
    static Resultado deArchivo(const QFileDevice& f, bool escribiendo);
    // The same for any device: a file's error as above, another device's as an access
    // error with its own description.
    static Resultado deDispositivo(const QIODevice& d, bool escribiendo);
};

namespace errores {
inline constexpr int kDesbordamiento = 6;
inline constexpr int kArchivoIncorrecto = 52;
inline constexpr int kNoEncontrado = 53;
inline constexpr int kDiscoLleno = 61;
inline constexpr int kFinDeArchivo = 62;
inline constexpr int kPermiso = 70;
inline constexpr int kAccesoRuta = 75;
} // namespace errores
