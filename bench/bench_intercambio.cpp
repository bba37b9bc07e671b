// Importing question banks with `quizarion import`'s own code, beside reading the same
// bytes from the disk, alternated in the same run: a GIFT bank of 1,000 questions
// (written as ten packages of 100) and an XML bank of 100 questions, each with a
// picture of its own. Then the 1,000-question GIFT bank beside an independent GIFT
// parser's whole process on the same file (node and the npm parser that
// scripts/install-deps installs as a test tool; skipped with a message when absent),
// and the export of what was imported. Goal: import at most 0.5x the parser's process,
// export at most as long as import.

#include "tools/Banco_Herramienta.h"
#include "bench/Mediana.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// True only when the file opens and the whole of `datos` is accepted; a short write counts as
// failure. `f` closes itself on leaving the function.
bool escribir(const QString& ruta, const QByteArray& datos)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size();
}

// Question i asks for i + i: 2i is right, 2i + 1 and 2i - 1 are plain wrong answers, and i costs
// 25%. For i = 7 the answers are 14, 15, 13 and 7; for i = 1 two wrong answers both read 1.
QByteArray gift(int preguntas)
{
    QByteArray b;
    // Each arg() fills the lowest marker left, so the calls follow the marker numbers. In
    // `%-25%%5` only `%5` is a marker, giving `~%-25%7` for i = 7. It is filled last, because that
    // `%7` would itself look like a marker to a later arg().
    for (int i = 1; i <= preguntas; ++i)
        b += QStringLiteral("::P%1::[html]¿Cuánto es <b>%1 + %1</b>? {\n=%2#Bien\n~%3\n~%4\n~%-25%%5\n####Suma "
                            "%1 dos veces.\n}\n\n")
                 .arg(i).arg(2 * i).arg(2 * i + 1).arg(2 * i - 1).arg(i)
                 .toUtf8();
    return b;
}

// Each question carries its picture inline as base64, under the same file name that its
// `@@PLUGINFILE@@` link uses; the two must stay equal for the link to resolve.
QByteArray moodleXml(int preguntas)
{
    QByteArray b = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    for (int i = 1; i <= preguntas; ++i) {
        QImage im(400, 300, QImage::Format_RGB32);
        // 37 shares no factor with 360, so the hue does not repeat within 360 questions and each
        // of the 100 pictures differs: i = 1 gives 37, i = 10 gives 370 % 360 = 10.
        im.fill(QColor::fromHsv((i * 37) % 360, 200, 220));
        QByteArray png;
        QBuffer out(&png);
        out.open(QIODevice::WriteOnly);
        im.save(&out, "PNG");
        b += QStringLiteral("<question type=\"multichoice\"><name><text>Mapa %1</text></name>"
                            "<questiontext format=\"html\"><text><![CDATA[<p>¿Qué <b>color</b> es el %1?</p>"
                            "<img src=\"@@PLUGINFILE@@/mapa%1.png\">]]></text><file name=\"mapa%1.png\" "
                            "encoding=\"base64\">")
                 .arg(i)
                 .toUtf8() +
             png.toBase64() +
             "</file></questiontext><defaultgrade>2</defaultgrade><single>true</single>"
             "<answer fraction=\"100\"><text>Este</text></answer><answer fraction=\"-50\"><text>Otro</text></answer>"
             "</question>\n";
    }
    return b + "</quiz>\n";
}

} // namespace

int main(int argc, char** argv)
{
    // The platform is chosen when the application object is built, so this has to come before it.
    // A value already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir tmp;
    if (!tmp.isValid()) return fallo("no temporary folder");
    const QDir carpeta(tmp.path());
    // Fixed initial values: the bench reads no settings.
    const Entorno_Empaquetado entorno{Iniciales_Cabecera{}, Iniciales_Pregunta{}, Reloj_Sistema()};

    struct Caso
    {
        const char* nombre;
        QString banco;
        QByteArray datos;
        // Packages of 100 questions expected from the bank: it sizes the list of files to remove
        // and is printed with the result.
        int paquetes;
    };
    const Caso casos[] = {
        {"GIFT, 1000 questions", carpeta.filePath(QStringLiteral("banco.gift")), gift(1000), 10},
        {"Moodle XML, 100 questions with a 400x300 picture each", carpeta.filePath(QStringLiteral("banco.xml")),
         moodleXml(100), 1},
    };
    for (const Caso& c : casos) {
        if (!escribir(c.banco, c.datos)) return fallo("the bank could not be written");
        const QString salida = carpeta.filePath(QStringLiteral("salida.trk"));
        QString resumen, error;
        // `&=` still runs the import after an earlier failure, and one failure in any round keeps
        // this false.
        bool bien = true;
        QByteArray leido;
        const std::vector<double> t = medianas_alternadas({
            {[&] { bien &= Importar_Banco(c.banco, salida, QStringLiteral("Banco"), resumen, error, nullptr, entorno); },
             [&] {
                 // The count passed is questions, not packages: 100 x 10 = 1000 for the GIFT bank,
                 // 100 x 1 for the XML one.
                 for (const QString& p : Paquetes_Importacion(salida, 100 * c.paquetes)) QFile::remove(p);
             }},
            {[&] {
                 QFile f(c.banco);
                 if (f.open(QIODevice::ReadOnly)) leido = f.readAll();
             }},
        });
        if (!bien) return fallo(qPrintable(QStringLiteral("import failed: ") + error));
        // The divisor is held at 0.001 ms or more, so a read too quick to register cannot cause a
        // division by zero.
        std::printf("%s (%.2f MB, %d package(s)): import %.1f ms, reading the same bytes %.2f ms, ratio %.0fx\n  %s\n",
                    c.nombre, c.datos.size() / 1e6, c.paquetes, t[0], t[1], t[0] / std::max(t[1], 1e-3),
                    qPrintable(resumen.left(120)));
    }

    // The 1,000-question bank: import, its export, and the independent parser's process.
    const Caso& grande = casos[0];
    const QString paquete = carpeta.filePath(QStringLiteral("mil.trk")), vuelta = carpeta.filePath(QStringLiteral("mil.gift"));
    QString resumen, error;
    if (!Importar_Banco(grande.banco, paquete, QStringLiteral("Banco"), resumen, error, nullptr, entorno))
        return fallo(qPrintable(QStringLiteral("import failed: ") + error));
    const QStringList paquetes = Paquetes_Importacion(paquete, 1000);
    bool bien = true;
    // A vector rather than a list in the call, so that the parser can be added as a third entry.
    // The export reads the packages the import entry writes, so they must be on disk when it runs.
    std::vector<Medida> medidas = {
        {[&] { bien &= Importar_Banco(grande.banco, paquete, QStringLiteral("Banco"), resumen, error, nullptr, entorno); },
         [&] {
             for (const QString& p : paquetes) QFile::remove(p);
         }},
        {[&] {
            // One measurement covers the export of all the packages, each to the same path, to
            // compare with one import of the whole bank.
            for (const QString& p : paquetes) bien &= Exportar_Banco(p, vuelta, resumen, error);
        }},
    };
    // Empty when node is not on the PATH, which skips the parser instead of failing the bench.
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    const QString parser = QStringLiteral(QUIZ_GIFT_NPM);
    const bool hayParser = !node.isEmpty() && QFileInfo::exists(parser + QStringLiteral("/package.json"));
    if (hayParser)
        medidas.push_back({[&] {
            QProcess p;
            // With `-e` node puts the extra arguments from argv[1] on: the parser's folder, then
            // the bank. Exit code 3 marks a parse that did not give 1000 questions, so a partial
            // reading is not timed as a success.
            p.start(node, {QStringLiteral("-e"),
                           QStringLiteral("const p=require(process.argv[1]);const fs=require('fs');"
                                          "const q=p.parse(fs.readFileSync(process.argv[2],'utf8'));"
                                          "if(q.length!==1000)process.exit(3);"),
                           parser, grande.banco});
            bien &= p.waitForFinished(120000) && p.exitCode() == 0;
        }});
    const std::vector<double> t = medianas_alternadas(medidas);
    if (!bien) return fallo(qPrintable(QStringLiteral("import, export or the parser failed: ") + error));
    std::printf("GIFT, 1000 questions: import %.0f ms, export (10 packages) %.0f ms: export/import %.2f (goal <= 1)\n",
                t[0], t[1], t[1] / t[0]);
    // `t` has a third figure only when the parser was added, so t[2] may be read only under this
    // condition.
    if (hayParser)
        std::printf("  independent parser's whole process (node, gift-pegjs) %.0f ms: import/parser %.2f (goal <= 0.5)\n",
                    t[2], t[0] / t[2]);
    else
        std::printf("  independent parser not measured: node or third_party/gift (scripts/install-deps) is missing\n");
    // The goals are only printed; missing one does not change the exit code.
    return 0;
}
