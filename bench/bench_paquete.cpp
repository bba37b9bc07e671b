// Saving and opening the largest package the check value allows, beside a plain
// file copy of the same bytes in the same run. The check value (seed plus the 140
// part positions) must fit a signed 32-bit Long; with 100 questions of S bytes and
// nothing behind them the positions add up to 140 x 20000 + 8950 x S, which sets
// the largest S. Each question file is a real one: a short question, three answers,
// an explanation and a media part of random bytes that fills it to S.
// Aims: Guardar_Paquete within 1.3x of the copy, Abrir_Paquete within 1.3x.
// Also shows that a package just past the cap is refused with the overflow error
// and writes nothing.

#include "Archivo_Pregunta.h"
#include "Mediana.h"
#include "Paquete.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kPreguntas = 100;
constexpr qint64 kInicioPartes = 20000;

// Sum over entries 1..140 of how many questions lie before each entry's position.
constexpr qint64 kPesoPreguntas = [] {
    qint64 s = 0;
    for (int i = 1; i <= 140; ++i) s += std::min(i - 1, kPreguntas);
    return s;
}();
// The largest question size whose package still has a check value that fits.
constexpr qint64 kTamanoPregunta =
    (std::numeric_limits<qint32>::max() - qint64(kSemillaControl) - 140 * kInicioPartes) / kPesoPreguntas;

bool escribir(const QString& ruta, const QByteArray& datos)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(datos) == datos.size();
}

QByteArray rtf(const char* texto)
{
    return QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 ") + texto + "\\par\r\n}\r\n";
}

// A question file of exactly `tamano` bytes: its media part takes what the record,
// the gap up to position 20000 and the texts leave.
QString pregunta(const QDir& carpeta, int n, qint64 tamano)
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

    Registro_Pregunta r = Registro_Pregunta::desdeBytes({});
    r.Titulo = QStringLiteral("Pregunta %1").arg(n);
    r.Num_Respuestas = 3;
    r.Correcta[0] = 1;
    r.Parte_Tipo[parte_pregunta::kMultimediaPregunta] = QStringLiteral("avi");
    const QString ruta = carpeta.filePath(QStringLiteral("q%1.prk").arg(n, 3, 10, QLatin1Char('0')));
    if (!Guardar_Pregunta(ruta, r, c) || QFileInfo(ruta).size() != tamano) return {};
    QFile::remove(rutaMedio);
    return ruta;
}

Cabecera_Test cabecera()
{
    Cabecera_Test c = Cabecera_Test::desdeBytes({});
    c.Titulo = QStringLiteral("Paquete de prueba");
    c.Num_Preguntas = kPreguntas;
    return c;
}

void quitar(const QString& ruta) { QFile::remove(ruta); }

void copiar(const QString& de, const QString& a)
{
    std::filesystem::copy_file(de.toStdString(), a.toStdString(), std::filesystem::copy_options::overwrite_existing);
}

int fallo(const char* que)
{
    std::fprintf(stderr, "bench_paquete: %s\n", que);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    if (!tmp.isValid()) return fallo("no temporary folder");
    const QDir carpeta(tmp.path());

    Tabla_Partes archivos;
    for (int n = 0; n < kPreguntas; ++n) {
        archivos[n] = pregunta(carpeta, n + 1, kTamanoPregunta);
        if (archivos[n].isEmpty()) return fallo("could not write the question files");
    }
    const QString paquete = carpeta.filePath(QStringLiteral("grande.trk"));
    const QString copia = carpeta.filePath(QStringLiteral("copia.trk"));
    Cabecera_Test c = cabecera();
    Tabla_Partes tabla = archivos;
    if (!Guardar_Paquete(paquete, c, tabla)) return fallo("the largest package did not save");
    const qint64 total = QFileInfo(paquete).size();
    std::printf("Largest package with %d questions: questions of %lld bytes, %lld bytes in all "
                "(%.2f MB), check value %d of at most %d\n",
                kPreguntas, qint64(kTamanoPregunta), total, total / 1e6, c.Control, std::numeric_limits<qint32>::max());

    // (a) Writing: Guardar_Paquete of the whole package against a copy of its file.
    Resultado r;
    const QString salida = carpeta.filePath(QStringLiteral("salida.trk"));
    const double guardar = mediana([&] {
        Cabecera_Test h = cabecera();
        Tabla_Partes t = archivos;
        r = Guardar_Paquete(salida, h, t);
    }, [&] { quitar(salida); });
    if (!r || QFileInfo(salida).size() != total) return fallo("Guardar_Paquete failed while measured");
    const double copiaEscritura = mediana([&] { copiar(paquete, copia); }, [&] { quitar(copia); });
    // The save is durable (its temporary file reaches the disk before it replaces the
    // old package); the same copy made durable shows what that costs on this disk.
    const double copiaDurable = mediana([&] {
        copiar(paquete, copia);
        QFile f(copia);
        if (!f.open(QIODevice::ReadWrite) || ::fdatasync(f.handle()) != 0) std::fprintf(stderr, "fdatasync failed\n");
    }, [&] { quitar(copia); });

    // (b) The editor's full extraction against the same copy.
    const QString tmpTest = carpeta.filePath(QStringLiteral("tmp_test"));
    QDir().mkpath(tmpTest);
    Paquete_Abierto abierto;
    // The last run's files are removed outside the clock, as the copy's target is.
    const auto vaciar = [&] {
        QDir d(tmpTest);
        for (const QString& n : d.entryList(QDir::Files)) d.remove(n);
    };
    const double abrir = mediana([&] { r = Abrir_Paquete(paquete, tmpTest, abierto, true); }, vaciar);
    if (!r || abierto.resumenes.size() != size_t(kPreguntas)) return fallo("Abrir_Paquete failed while measured");
    const double copiaLectura = mediana([&] { copiar(paquete, copia); }, [&] { quitar(copia); });

    std::printf("Medians of %d runs (ms):\n", kVueltas);
    std::printf("  Guardar_Paquete %8.1f   copy %8.1f   ratio %.2f (aim <= 1.30)\n", guardar, copiaEscritura,
                guardar / copiaEscritura);
    std::printf("  Abrir_Paquete   %8.1f   copy %8.1f   ratio %.2f (aim <= 1.30)\n", abrir, copiaLectura,
                abrir / copiaLectura);
    std::printf("  Guardar_Paquete %8.1f   copy + fdatasync %8.1f   ratio %.2f\n", guardar, copiaDurable,
                guardar / copiaDurable);

    // Just past the cap: the last question grows until the check value overflows.
    const qint64 holgura = std::numeric_limits<qint32>::max() - qint64(c.Control);
    const qint64 sobra = holgura / (140 - kPreguntas) + 1; // bytes that push entries 101..140 past it
    const QString mayor = pregunta(carpeta, 999, kTamanoPregunta + sobra);
    const QString justa = pregunta(carpeta, 998, kTamanoPregunta + sobra - 1);
    if (mayor.isEmpty() || justa.isEmpty()) return fallo("could not write the boundary questions");
    const QString rechazado = carpeta.filePath(QStringLiteral("rechazado.trk"));
    Tabla_Partes t = archivos;
    t[kPreguntas - 1] = justa;
    Cabecera_Test h = cabecera();
    const Resultado limite = Guardar_Paquete(rechazado, h, t);
    std::printf("Last question %lld bytes larger: %s (check value %d)\n", sobra - 1,
                limite ? "saved" : "refused", h.Control);
    QFile::remove(rechazado);
    const QStringList antes = carpeta.entryList(QDir::Files);
    t = archivos;
    t[kPreguntas - 1] = mayor;
    h = cabecera();
    const Resultado pasado = Guardar_Paquete(rechazado, h, t);
    const bool nada = !QFileInfo::exists(rechazado) && carpeta.entryList(QDir::Files) == antes;
    std::printf("Last question %lld bytes larger: Resultado numero %d \"%s\"; %s\n", sobra, pasado.numero,
                qPrintable(pasado.descripcion), nada ? "no file written" : "A FILE WAS WRITTEN");
    if (!limite || pasado.numero != errores::kDesbordamiento || !nada) return fallo("the cap is not where it should be");
    return 0;
}
