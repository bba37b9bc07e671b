// The player's unpacking of the largest package (see Paquete_Grande.h): Cargar_Paquete
// and Extraer_Pregunta of its 100 questions into the scratch folder, beside a plain
// file copy of the same package in the same run. Every byte is written twice (the
// parts out of the package, then the texts and media out of each part), so the aim
// is at most 2.2x the copy. Its floor is shown too: a plain copy of the tree of
// files the unpacking makes (about 700 of them, each one a cost of its own).

#include "Carga_Paquete.h"
#include "Mediana.h"
#include "Paquete_Grande.h"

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
    QDir().mkpath(carpeta.filePath(QStringLiteral("origen")));
    QDir().mkpath(carpeta.filePath(QStringLiteral("app")));

    Tabla_Partes archivos;
    Cabecera_Test c;
    const QString paquete = carpeta.filePath(QStringLiteral("grande.trk"));
    if (!construir(QDir(carpeta.filePath(QStringLiteral("origen"))), paquete, archivos, c))
        return fallo("the largest package did not save");
    // The question files are in the package now; only its bytes are read below.
    QDir(carpeta.filePath(QStringLiteral("origen"))).removeRecursively();
    const qint64 total = QFileInfo(paquete).size();
    std::printf("Largest package with %d questions: %lld bytes (%.2f MB)\n", kPreguntas, total, total / 1e6);

    Estado_Run estado;
    estado.Ruta_Aplicacion = carpeta.filePath(QStringLiteral("app")) + u'/';
    estado.Raiz_Temporal = carpeta.path() + u'/';
    Ordenes_Run ordenes(estado, [] { return 0.5; });
    Carga_Paquete carga(estado, ordenes);

    bool bien = true;
    std::vector<double> soloCarga, soloExtraccion; // the two parts of each unpacking
    const QString copia = carpeta.filePath(QStringLiteral("copia.trk"));
    // The floor of this many files: the tree the unpacking just made, copied as it is.
    const std::filesystem::path arbol = carpeta.filePath(QStringLiteral("arbol")).toStdString();
    // Each run's previous files go outside the clock, for the unpacking and the copies alike.
    const std::vector<double> t = medianas_alternadas({
        {[&] {
             QElapsedTimer reloj;
             reloj.start();
             QString ruta = paquete;
             bien = bien && carga.Cargar_Paquete(ruta);
             soloCarga.push_back(reloj.nsecsElapsed() / 1e6);
             reloj.restart();
             for (int n = 1; n <= kPreguntas; ++n) bien = bien && carga.Extraer_Pregunta(n);
             soloExtraccion.push_back(reloj.nsecsElapsed() / 1e6);
         },
         [&] { Carga_Paquete::Limpiar_Temporal(estado); }},
        {[&] { copiar(paquete, copia); }, [&] { QFile::remove(copia); }},
        {[&] {
             std::filesystem::copy(estado.carpetaTemporal().toStdString(), arbol,
                                   std::filesystem::copy_options::recursive);
         },
         [&] { std::filesystem::remove_all(arbol); }},
    });
    if (!bien) return fallo("Cargar_Paquete or Extraer_Pregunta failed while measured");
    const double cargar = t[0], copiar_ = t[1], copiarArbol = t[2];

    // What the last run left must be whole: every question's media at its full size,
    // the first one byte for byte.
    const qint64 medio = QFileInfo(estado.carpetaPregunta(1) + QStringLiteral("1.avi")).size();
    for (int n = 1; n <= kPreguntas; ++n) {
        if (QFileInfo(estado.carpetaPregunta(n) + QStringLiteral("1.avi")).size() != medio
            || QFileInfo(estado.Partes[size_t(n - 1)]).size() != kTamanoPregunta)
            return fallo("the unpacked files are not whole");
    }
    Pregunta_Leida leida;
    QFile primero(estado.carpetaPregunta(1) + QStringLiteral("1.avi"));
    if (medio <= 0 || !Leer_Pregunta(estado.Partes[0], leida) || !primero.open(QIODevice::ReadOnly)
        || primero.readAll() != leida.partes[parte_pregunta::kMultimediaPregunta])
        return fallo("the unpacked media is not the package's");
    int archivos_ = 0;
    for (const auto& f : std::filesystem::recursive_directory_iterator(arbol)) archivos_ += f.is_regular_file();

    const double c1 = mediana_de(soloCarga), c2 = mediana_de(soloExtraccion);
    std::printf("Medians of %d alternated runs (ms):\n", kVueltas);
    std::printf("  Cargar_Paquete + Extraer_Pregunta x %d %8.1f   copy %8.1f   ratio %.2f (aim <= 2.20)\n",
                kPreguntas, cargar, copiar_, cargar / copiar_);
    std::printf("    Cargar_Paquete alone %8.1f   ratio %.2f; Extraer_Pregunta x %d alone %8.1f   ratio %.2f\n", c1,
                c1 / copiar_, kPreguntas, c2, c2 / copiar_);
    std::printf("  copy of the unpacked tree (%d files in %d folders) %8.1f   ratio of the unpacking to it %.2f\n",
                archivos_, kPreguntas + 1, copiarArbol, cargar / copiarArbol);
    return 0;
}
