// A theme of 25 pictures of 5000 x 5000 pixels (one colour each, some 100 KB as JPEG),
// as a hostile package may carry: the time to decode all of them and the bytes held
// afterwards, through Leer_Imagen_Tema beside a plain full decode (QImage::load, what
// the screens once did). Aim: what is held stays within 25 pictures of 800 x 600.

#include "core/formatos/Imagenes_Tema.h"
#include "bench/Mediana.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) return fallo("no temporary folder");
    constexpr int kLado = 5000;
    std::vector<std::pair<QString, Imagen_Tema>> partes;
    {
        QImage im(kLado, kLado, QImage::Format_RGB32);
        for (int k = 1; k <= 25; ++k) {
            im.fill(QColor::fromHsv(k * 14, 200, 220));
            const QString ruta = dir.filePath(QStringLiteral("tema%1").arg(k));
            if (!im.save(ruta, "JPEG")) return fallo("cannot save a picture");
            partes.emplace_back(ruta, Imagen_Tema(k));
        }
    }
    qint64 completo = 0, acotado = 0;
    const std::vector<double> t = medianas_alternadas({
        {[&] {
             // Counted one at a time: holding them all would take gigabytes here.
             completo = 0;
             for (const auto& [ruta, i] : partes) completo += QImage(ruta).sizeInBytes();
         }},
        {[&] {
             std::vector<QImage> h;
             for (const auto& [ruta, i] : partes) h.push_back(Leer_Imagen_Tema(ruta, i));
             acotado = 0;
             for (const QImage& im : h) acotado += im.sizeInBytes();
         }},
    });
    std::printf("bench_tema: 25 theme pictures of %d x %d (JPEG)\n", kLado, kLado);
    std::printf("  full decode (QImage::load)   %8.1f ms  %6lld MB held\n", t[0], completo >> 20);
    std::printf("  Leer_Imagen_Tema             %8.1f ms  %6lld MB held\n", t[1], acotado >> 20);
    return 0;
}
