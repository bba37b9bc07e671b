// Importing question banks with `quizarion import`'s own code, beside reading the same
// bytes from the disk, alternated in the same run: a GIFT bank of 1,000 questions
// (written as ten packages of 100) and a Moodle XML bank of 100 questions, each with a
// picture of its own.

#include "tools/Banco_Herramienta.h"
#include "bench/Mediana.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>

namespace {

bool escribir(const QString& ruta, const QByteArray& datos)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size();
}

QByteArray gift(int preguntas)
{
    QByteArray b;
    for (int i = 1; i <= preguntas; ++i)
        b += QStringLiteral("::P%1::[html]¿Cuánto es <b>%1 + %1</b>? {\n=%2#Bien\n~%3\n~%4\n~%-25%%5\n####Suma "
                            "%1 dos veces.\n}\n\n")
                 .arg(i).arg(2 * i).arg(2 * i + 1).arg(2 * i - 1).arg(i)
                 .toUtf8();
    return b;
}

QByteArray moodleXml(int preguntas)
{
    QByteArray b = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    for (int i = 1; i <= preguntas; ++i) {
        QImage im(400, 300, QImage::Format_RGB32);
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
        bool bien = true;
        QByteArray leido;
        const std::vector<double> t = medianas_alternadas({
            {[&] { bien &= Importar_Banco(c.banco, salida, QStringLiteral("Banco"), resumen, error, nullptr, entorno); },
             [&] {
                 for (const QString& p : Paquetes_Importacion(salida, 100 * c.paquetes)) QFile::remove(p);
             }},
            {[&] {
                 QFile f(c.banco);
                 if (f.open(QIODevice::ReadOnly)) leido = f.readAll();
             }},
        });
        if (!bien) return fallo(qPrintable(QStringLiteral("import failed: ") + error));
        std::printf("%s (%.2f MB, %d package(s)): import %.1f ms, reading the same bytes %.2f ms, ratio %.0fx\n  %s\n",
                    c.nombre, c.datos.size() / 1e6, c.paquetes, t[0], t[1], t[0] / std::max(t[1], 1e-3),
                    qPrintable(resumen.left(120)));
    }
    return 0;
}
