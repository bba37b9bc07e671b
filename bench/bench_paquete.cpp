// Saving and opening the largest package the check value allows (see
// Paquete_Grande.h), beside a file copy of the same bytes that also flushes to the
// disk, alternated in the same run. Aims: Guardar_Paquete and Abrir_Paquete each
// within 1.3x of that copy.
// Also shows that a package just past the cap is refused with the overflow error
// and writes nothing.

#include "bench/Mediana.h"
#include "bench/Paquete_Grande.h"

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

    // Guardar_Paquete is durable (its temporary file reaches the disk before it replaces
    // the old package), so its fair peer is a copy that also flushes to the disk; the
    // plain copy is shown beside it. Abrir_Paquete (the editor's full extraction) is
    // set against the same two. All five alternate, so that whatever else the machine
    // does falls on all alike; each run's previous files go outside the clock.
    Resultado r, ra;
    const QString salida = carpeta.filePath(QStringLiteral("salida.trk"));
    const QString tmpTest = carpeta.filePath(QStringLiteral("tmp_test"));
    QDir().mkpath(tmpTest);
    Paquete_Abierto abierto;
    const auto vaciar = [&] {
        QDir d(tmpTest);
        for (const QString& n : d.entryList(QDir::Files)) d.remove(n);
    };
    const std::vector<double> tiempos = medianas_alternadas({
        {[&] {
             Cabecera_Test h = cabecera();
             Tabla_Partes tp = archivos;
             r = Guardar_Paquete(salida, h, tp);
         },
         [&] { quitar(salida); }},
        {[&] { ra = Abrir_Paquete(paquete, tmpTest, abierto, true); }, vaciar},
        {[&] { copiar(paquete, copia); }, [&] { quitar(copia); }},
        {[&] {
             copiar(paquete, copia);
             QFile f(copia);
             if (!f.open(QIODevice::ReadWrite) || ::fdatasync(f.handle()) != 0) std::fprintf(stderr, "fdatasync failed\n");
         },
         [&] { quitar(copia); }},
    });
    if (!r || QFileInfo(salida).size() != total) return fallo("Guardar_Paquete failed while measured");
    if (!ra || abierto.resumenes.size() != size_t(kPreguntas)) return fallo("Abrir_Paquete failed while measured");
    const double guardar = tiempos[0], abrir = tiempos[1], copiaSimple = tiempos[2], copiaDurable = tiempos[3];

    std::printf("Medians of %d alternated runs (ms):\n", kVueltas);
    std::printf("  copy %8.1f   copy + fdatasync %8.1f\n", copiaSimple, copiaDurable);
    std::printf("  Guardar_Paquete %8.1f   ratio to the flushed copy %.2f (aim <= 1.30)%s   to the copy %.2f\n",
                guardar, guardar / copiaDurable, guardar / copiaDurable <= 1.3 ? "" : "  OVER THE AIM",
                guardar / copiaSimple);
    std::printf("  Abrir_Paquete   %8.1f   ratio to the flushed copy %.2f (aim <= 1.30)%s   to the copy %.2f\n", abrir,
                abrir / copiaDurable, abrir / copiaDurable <= 1.3 ? "" : "  OVER THE AIM", abrir / copiaSimple);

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
