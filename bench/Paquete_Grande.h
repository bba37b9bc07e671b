#pragma once
// The largest package the check value allows, shared by the benchmarks that save,
// open or unpack it. The check value (seed plus the 140 part positions) must fit a
// signed 32-bit Long; with 100 questions of S bytes and nothing behind them the
// positions add up to 140 x 20000 + 8950 x S, which sets the largest S. Each question
// file is a real one: a short question, three answers, an explanation and a media
// part of random bytes that fills it to S.

#include "core/formatos/Archivo_Pregunta.h"
#include "core/formatos/Paquete.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <filesystem>
#include <limits>

namespace paquete_grande {

inline constexpr int kPreguntas = parte_paquete::kPreguntas; // the largest test
inline constexpr qint64 kInicioPartes = kPosicionPrimeraParte;

// Sum over entries 1..140 of how many questions lie before each entry's position.
inline constexpr qint64 kPesoPreguntas = [] {
    qint64 s = 0;
    for (int i = 1; i <= parte_paquete::kSlots; ++i) s += std::min(i - 1, kPreguntas);
    return s;
}();
// The largest question size whose package still has a check value that fits.
inline constexpr qint64 kTamanoPregunta =
    (std::numeric_limits<qint32>::max() - qint64(kSemillaControl) - parte_paquete::kSlots * kInicioPartes)
    / kPesoPreguntas;

inline bool escribir(const QString& ruta, const QByteArray& datos)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(datos) == datos.size();
}

inline QByteArray rtf(const char* texto)
{
    return QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 ") + texto + "\\par\r\n}\r\n";
}

// A question file of exactly `tamano` bytes in `carpeta`: its media part takes what
// the record, the gap up to position 20000 and the texts leave. Empty on failure.
inline QString pregunta(const QDir& carpeta, int n, qint64 tamano)
{
    Contenido_Pregunta c;
    c.rtf[0] = rtf("Pregunta de prueba");
    for (int i = 1; i <= 3; ++i) c.rtf[i] = rtf("Respuesta");
    c.rtf[11] = rtf("Explicaci\\'f3n");
    qint64 textos = 0;
    for (const QByteArray& b : c.rtf) textos += b.size();
    QByteArray medio(tamano - (kInicioPartes - 1) - textos, Qt::Uninitialized);
    QRandomGenerator64 azar(n);
    azar.fillRange(reinterpret_cast<quint32*>(medio.data()), medio.size() / 4);
    const QString rutaMedio = carpeta.filePath(QStringLiteral("medio%1.avi").arg(n));
    if (!escribir(rutaMedio, medio)) return {};
    c.multimedia_pregunta = rutaMedio;

    Registro_Pregunta r = Registro_Pregunta::Desde_Bytes({});
    r.Titulo = QStringLiteral("Pregunta %1").arg(n);
    r.Num_Respuestas = 3;
    r.Correcta[0] = 1;
    r.Parte_Tipo[parte_pregunta::kMultimediaPregunta] = QStringLiteral("avi");
    const QString ruta = carpeta.filePath(QStringLiteral("q%1.prk").arg(n, 3, 10, QLatin1Char('0')));
    if (!Guardar_Pregunta(ruta, r, c) || QFileInfo(ruta).size() != tamano) return {};
    QFile::remove(rutaMedio);
    return ruta;
}

inline Cabecera_Test cabecera()
{
    Cabecera_Test c = Cabecera_Test::Desde_Bytes({});
    c.Titulo = QStringLiteral("Paquete de prueba");
    c.Num_Preguntas = kPreguntas;
    return c;
}

// Writes the kPreguntas largest question files into `carpeta` (`archivos` gets their
// paths) and packs them into `paquete`; `c` gets the saved header. False on failure.
inline bool construir(const QDir& carpeta, const QString& paquete, Tabla_Partes& archivos, Cabecera_Test& c)
{
    for (int n = 0; n < kPreguntas; ++n) {
        archivos[n] = pregunta(carpeta, n + 1, kTamanoPregunta);
        if (archivos[n].isEmpty()) return false;
    }
    c = cabecera();
    Tabla_Partes tabla = archivos;
    return bool(Guardar_Paquete(paquete, c, tabla));
}

// The package alone, as `carpeta`/grande.trk: its question files are made in a folder
// of their own and removed once packed, so only its bytes are read afterwards. Its
// path, or empty on failure.
inline QString construirPaquete(const QDir& carpeta)
{
    const QString origen = carpeta.filePath(QStringLiteral("origen"));
    const QString paquete = carpeta.filePath(QStringLiteral("grande.trk"));
    Tabla_Partes archivos;
    Cabecera_Test c;
    const bool bien = QDir().mkpath(origen) && construir(QDir(origen), paquete, archivos, c);
    QDir(origen).removeRecursively();
    return bien ? paquete : QString();
}

// The baseline every package benchmark compares with: a plain copy of the file.
inline void copiar(const QString& de, const QString& a)
{
    std::filesystem::copy_file(de.toStdString(), a.toStdString(), std::filesystem::copy_options::overwrite_existing);
}

} // namespace paquete_grande
