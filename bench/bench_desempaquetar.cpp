// `quizarion unpack` of the largest package (see Paquete_Grande.h) beside `cp -r` of the
// tree it makes, both as processes started the same way and alternated in the same
// run. Aim: the unpacking within 1.5x of the copy. The tool's bare start is shown too:
// loading Qt (its Gui library comes with the core's texts and pictures) is a fixed
// cost that cp does not pay.

#include "bench/Mediana.h"
#include "bench/Paquete_Grande.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

using namespace paquete_grande;

namespace {

// Runs `programa` to its end; false unless it ends by itself with code `codigo`.
bool correr(const QString& programa, const QStringList& argumentos, int codigo = 0)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programa, argumentos);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != codigo) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(programa), p.readAll().constData());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    if (!tmp.isValid()) return fallo("no temporary folder");
    const QDir carpeta(tmp.path());
    const QString paquete = construirPaquete(carpeta);
    if (paquete.isEmpty()) return fallo("the largest package did not save");

    const QString herramienta = QStringLiteral(QUIZ_QUIZARION);
    const QString arbol = carpeta.filePath(QStringLiteral("arbol"));
    const QString salida = carpeta.filePath(QStringLiteral("salida"));
    const QString copia = carpeta.filePath(QStringLiteral("copia"));
    // The tree the copy copies: one unpacking made beforehand, which also warms the caches.
    if (!correr(herramienta, {QStringLiteral("unpack"), paquete, arbol})) return fallo("the first unpacking failed");
    const int archivos_ = int(QDir(arbol).entryList(QDir::Files).size());

    bool bien = true;
    const std::vector<double> t = medianas_alternadas({
        {[&] { bien = correr(herramienta, {QStringLiteral("unpack"), paquete, salida}) && bien; },
         [&] { QDir(salida).removeRecursively(); }},
        {[&] { bien = correr(QStringLiteral("cp"), {QStringLiteral("-r"), arbol, copia}) && bien; },
         [&] { QDir(copia).removeRecursively(); }},
        // The tool's bare start (its usage message, code 1): what loading Qt costs it.
        {[&] { bien = correr(herramienta, {}, 1) && bien; }},
    });
    if (!bien) return fallo("a run failed while measured");
    std::printf("Unpacking the largest package (%d files), medians of %d alternated runs (ms):\n", archivos_, kVueltas);
    std::printf("  quizarion unpack %8.1f   cp -r of its tree %8.1f   ratio %.2f (aim <= 1.50)%s\n", t[0], t[1],
                t[0] / t[1], t[0] / t[1] <= 1.5 ? "" : "  OVER THE AIM");
    std::printf("  of which the tool's bare start %8.1f; the unpacking beyond it %8.1f   ratio to cp -r %.2f\n", t[2],
                t[0] - t[2], (t[0] - t[2]) / t[1]);
    return 0;
}
