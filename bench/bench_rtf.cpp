// Reading a 1 MB RTF document, beside `unrtf --text` on the same file in the same run.
// The document repeats the body of the rich-text control fixture (accents, colours,
// highlights, bold/italic/underline runs, aligned and indented paragraphs) under its
// header. Aim: reading and building the QTextDocument takes at most what unrtf takes.

#include "bench/Mediana.h"
#include "core/rtf/Rtf.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// A lower bound in bytes (1,048,576): whole bodies are appended until it is reached, so the result
// can run past it by up to about one body.
constexpr qsizetype kTamano = 1 << 20;

// Cuts the fixture into a header, a body and its last closing brace, then repeats only the body.
// The copies therefore share one header and one enclosing group, and the result stays a single RTF
// document. An empty result means that the fixture could not be opened or lacks the expected
// marks.
QByteArray documentoGrande()
{
    QFile f(QStringLiteral(QUIZ_FIXTURES "/rtf/control.rtf"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray fuente = f.readAll();
    // The marker is 14 characters long, so the body starts right after it. When it is absent,
    // indexOf gives -1 and inicio becomes 13, which the check below refuses.
    const qsizetype inicio = fuente.indexOf("\\viewkind4\\uc1") + 14;
    const qsizetype fin = fuente.lastIndexOf('}');
    if (inicio < 14 || fin < inicio) return {};
    const QByteArray cuerpo = fuente.mid(inicio, fin - inicio);
    QByteArray r = fuente.left(inicio);
    while (r.size() < kTamano) r += cuerpo;
    r += "}\r\n";
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray rtf = documentoGrande();
    if (rtf.isEmpty()) {
        std::fprintf(stderr, "bench_rtf: fixture missing\n");
        return 1;
    }
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("grande.rtf"));
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(rtf) != rtf.size()) return 1;
    // Closing flushes QFile's buffer, so that unrtf, a separate process, finds the whole document
    // on disk.
    f.close();

    qsizetype caracteres = 0;
    const double leer = mediana([&] {
        QTextDocument doc;
        if (!rtf::leer(rtf, doc)) std::abort();
        caracteres = doc.characterCount();
    });
    // The documents read under the clock are gone by now; this one, read outside it, feeds
    // rtf::escribir and the block count.
    QTextDocument doc;
    (void)rtf::leer(rtf, doc);
    qsizetype escritos = 0;
    const double escribir = mediana([&] { escritos = rtf::escribir(doc).size(); });
    qsizetype plano = 0;
    const double textoPlano = mediana([&] { plano = rtf::textoPlano(rtf).size(); });

    std::printf("bench_rtf: %lld bytes of RTF, %lld characters, %d blocks\n", qlonglong(rtf.size()),
                qlonglong(caracteres), doc.blockCount());
    std::printf("  rtf::leer (QTextDocument)  %8.1f ms\n", leer);
    std::printf("  rtf::textoPlano            %8.1f ms\n", textoPlano);
    std::printf("  rtf::escribir              %8.1f ms (%lld bytes)\n", escribir, qlonglong(escritos));

    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    if (unrtf.isEmpty()) {
        std::printf("  unrtf not installed: no baseline (scripts/install-deps installs it)\n");
        return 0;
    }
    bool bien = true;
    const double base = mediana([&] {
        QProcess p;
        // With its output sent to the null device, QProcess has nothing to collect, and the
        // baseline is not charged for buffering the text.
        p.setStandardOutputFile(QProcess::nullDevice());
        p.setStandardErrorFile(QProcess::nullDevice());
        p.start(unrtf, {QStringLiteral("--text"), ruta});
        // The old value of bien stands last, so each run is still waited for after a failure,
        // while one failed run keeps the flag false to the end.
        bien = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && bien;
    });
    if (!bien) {
        std::printf("  unrtf failed: no baseline\n");
        return 1;
    }
    std::printf("  unrtf --text (baseline)    %8.1f ms\n", base);
    // Below 1 means faster than the baseline: 40 ms against 80 ms prints 0.50.
    std::printf("  ratio leer / unrtf         %8.2f  (aim: <= 1)\n", leer / base);
    std::printf("  ratio textoPlano / unrtf   %8.2f\n", textoPlano / base);
    return 0;
}
