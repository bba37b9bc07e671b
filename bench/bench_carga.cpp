// The player's unpacking of the largest package (see Paquete_Grande.h), beside a plain
// file copy of the same package in the same run.
// - The start: Cargar_Paquete, every question checked from the package (as the
//   progress box does) and the first one written, as before the first screen.
// - The whole run: every question written to its folder. Each byte is copied once,
//   straight from the package; its floor is a plain copy of the tree of files it
//   makes (each file a cost of its own), and the aim is at most 1.5x that.
// - The scratch folder: after the start and after the whole run, at most the
//   package's size plus the question on screen.

#include "player/logica/Carga_Paquete.h"
#include "bench/Mediana.h"
#include "bench/Paquete_Grande.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>
#include <vector>

using namespace paquete_grande;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    if (!tmp.isValid()) return fallo("no temporary folder");
    const QDir carpeta(tmp.path());
    QDir().mkpath(carpeta.filePath(QStringLiteral("app")));
    const QString paquete = construirPaquete(carpeta);
    if (paquete.isEmpty()) return fallo("the largest package did not save");
    const qint64 total = QFileInfo(paquete).size();
    std::printf("Largest package with %d questions: %lld bytes (%.2f MB)\n", kPreguntas, total, total / 1e6);

    Estado_Run estado;
    estado.Ruta_Aplicacion = carpeta.filePath(QStringLiteral("app")) + u'/';
    estado.Raiz_Temporal = carpeta.path() + u'/';
    Ordenes_Run ordenes(estado, [] { return 0.5; });
    Carga_Paquete carga(estado, ordenes);

    // The size of everything under a folder.
    const auto bytesEn = [](const QString& ruta) {
        qint64 n = 0;
        for (const auto& f : std::filesystem::recursive_directory_iterator(ruta.toStdString()))
            if (f.is_regular_file()) n += qint64(f.file_size());
        return n;
    };
    bool bien = true;
    qint64 trasArranque = 0;
    const QString copia = carpeta.filePath(QStringLiteral("copia.trk"));
    // The floor of this many files: the tree the unpacking just made, copied as it is.
    const std::filesystem::path arbol = carpeta.filePath(QStringLiteral("arbol")).toStdString();
    // Each run's previous files go outside the clock, for the unpacking and the copies alike.
    const auto vaciar = [&] { Carga_Paquete::Limpiar_Temporal(estado); };
    const auto arrancar = [&] {
        QString ruta = paquete;
        bien = bien && carga.Cargar_Paquete(ruta);
        for (int n = 1; n <= kPreguntas; ++n) bien = bien && carga.Comprobar_Pregunta(n);
        bien = bien && carga.Extraer_Pregunta(1);
    };
    const std::vector<double> t = medianas_alternadas({
        {[&] {
             arrancar();
             trasArranque = bytesEn(estado.carpetaTemporal());
         },
         vaciar},
        {[&] {
             arrancar();
             for (int n = 2; n <= kPreguntas; ++n) bien = bien && carga.Extraer_Pregunta(n);
         },
         vaciar},
        {[&] { copiar(paquete, copia); }, [&] { QFile::remove(copia); }},
        {[&] {
             std::filesystem::copy(estado.carpetaTemporal().toStdString(), arbol,
                                   std::filesystem::copy_options::recursive);
         },
         [&] { std::filesystem::remove_all(arbol); }},
    });
    if (!bien) return fallo("Cargar_Paquete or Extraer_Pregunta failed while measured");
    const double arranque = t[0], todo = t[1], copiar_ = t[2], copiarArbol = t[3];
    const qint64 trasTodo = bytesEn(estado.carpetaTemporal());

    // What the last run left must be whole: every question's media at its full size,
    // the first one byte for byte against its place in the package.
    const qint64 medio = QFileInfo(estado.carpetaPregunta(1) + QStringLiteral("1.avi")).size();
    for (int n = 1; n <= kPreguntas; ++n)
        if (QFileInfo(estado.carpetaPregunta(n) + QStringLiteral("1.avi")).size() != medio)
            return fallo("the unpacked files are not whole");
    QFile paqueteAbierto(paquete), primero(estado.carpetaPregunta(1) + QStringLiteral("1.avi"));
    QByteArray esperado;
    const Pregunta_Leida& leida = estado.Preguntas[1].leida;
    if (medio <= 0 || !paqueteAbierto.open(QIODevice::ReadOnly) || !primero.open(QIODevice::ReadOnly)
        || !Leer_Parte_Pregunta(paqueteAbierto, leida, parte_pregunta::kMultimediaPregunta, esperado)
        || primero.readAll() != esperado)
        return fallo("the unpacked media is not the package's");
    int archivos_ = 0;
    for (const auto& f : std::filesystem::recursive_directory_iterator(arbol)) archivos_ += f.is_regular_file();

    std::printf("Medians of %d alternated runs (ms):\n", kVueltas);
    std::printf("  start (load, %d questions checked, the first written) %8.1f   copy %8.1f   ratio %.3f\n",
                kPreguntas, arranque, copiar_, arranque / copiar_);
    std::printf("  every question written %8.1f   copy %8.1f   ratio %.2f\n", todo, copiar_, todo / copiar_);
    std::printf("  copy of the unpacked tree (%d files in %d folders) %8.1f   ratio of the unpacking to it %.2f "
                "(aim <= 1.50)%s\n",
                archivos_, kPreguntas + 1, copiarArbol, todo / copiarArbol, todo / copiarArbol <= 1.5 ? "" : "  OVER THE AIM");
    const qint64 tope = total + leida.longitud;
    std::printf("Scratch folder: after the start %lld bytes, after every question %lld bytes; "
                "package + one question %lld bytes (aim: at most that)%s\n",
                trasArranque, trasTodo, tope, trasArranque <= tope && trasTodo <= tope ? "" : "  OVER THE AIM");
    return 0;
}
