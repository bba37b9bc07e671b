// Saving and opening the largest package the check value allows (see
// Paquete_Grande.h), beside a plain file copy of the same bytes in the same run.
// Aims: Guardar_Paquete within 1.3x of the copy, Abrir_Paquete within 1.3x.
// Also shows that a package just past the cap is refused with the overflow error
// and writes nothing.

#include "Mediana.h"
#include "Paquete_Grande.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <vector>

#include <unistd.h>

using namespace paquete_grande;

namespace {

void quitar(const QString& ruta) { QFile::remove(ruta); }

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    if (!tmp.isValid()) return fallo("no temporary folder");
    const QDir carpeta(tmp.path());

    Tabla_Partes archivos;
    Cabecera_Test c;
    const QString paquete = carpeta.filePath(QStringLiteral("grande.trk"));
    const QString copia = carpeta.filePath(QStringLiteral("copia.trk"));
    if (!construir(carpeta, paquete, archivos, c)) return fallo("the largest package did not save");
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
