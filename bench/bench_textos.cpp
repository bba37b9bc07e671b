// Hostile texts on the question screen: how long one read-only rich-text box (the
// run screens' Caja_Rtf, 760 x 200 pixels) takes from the RTF bytes to its first
// painted picture, beside a text of ordinary words of the same size in the same run.
// The hostile ones: one word of that size without a break, 2,000 pictures whose
// headers claim 30000 x 30000 pixels (300 KB), and 100,000 distinct code pages. Aim: each one
// within about a second, and no slower than a few times the ordinary text.
// Arguments, to try smaller cases: the text size in kilobytes (default 2048), the
// number of pictures (2000) and of code pages (100000).

#include "tests/comun/Entradas_Hostiles.h"
#include "bench/Mediana.h"
#include "player/pantallas/Pantalla_Run.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Time in milliseconds from loading the file to the box's first painted picture.
double mostrar(const QString& ruta)
{
    QElapsedTimer reloj;
    reloj.start();
    Caja_Rtf caja(nullptr, QStringLiteral("RTL"));
    caja.resize(760, 200);
    caja.cargar(ruta);
    caja.show();
    QImage imagen(caja.size(), QImage::Format_ARGB32);
    caja.render(&imagen);
    return reloj.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const qsizetype tamano = (argc > 1 ? QByteArray(argv[1]).toLongLong() : 2048) * 1024;
    QTemporaryDir dir;
    if (!dir.isValid() || tamano <= 0) return fallo("no temporary folder or no size");

    QByteArray paginas = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 ";
    const int imagenes = argc > 2 ? QByteArray(argv[2]).toInt() : 2000;
    const int numPaginas = argc > 3 ? QByteArray(argv[3]).toInt() : 100000;
    for (int n = 0; n < numPaginas; ++n) paginas += "\\ansicpg" + QByteArray::number(30000 + n) + " x ";
    paginas += "}";

    const struct {
        const char* nombre;
        QByteArray rtf;
    } casos[] = {
        {"ordinary words (baseline)", hostil::rtfDeTexto("palabra ", tamano)},
        {"one word without a break", hostil::rtfDeTexto("a", tamano)},
        {"pictures of 30000 x 30000", hostil::rtfConImagenes(hostil::pngSinDatos(30000, 30000), imagenes)},
        {"distinct code pages", paginas},
    };
    std::printf("bench_textos: one Caja_Rtf of 760 x 200, load to first paint\n");
    double base = 0;
    for (const auto& c : casos) {
        const QString ruta = dir.filePath(QStringLiteral("texto.rtf"));
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(c.rtf) != c.rtf.size()) return fallo("cannot write");
        f.close();
        const double ms = mediana_de({mostrar(ruta), mostrar(ruta), mostrar(ruta)});
        if (base == 0) base = ms;
        std::printf("  %-30s %9lld bytes %9.1f ms  %6.2fx\n", c.nombre, qlonglong(c.rtf.size()), ms, ms / base);
    }
    return 0;
}
