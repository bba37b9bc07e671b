// A work of 100 questions on paper: read from its package and written as a PDF
// (one version and its key; then two versions with answer sheets), beside the
// reading of its texts alone into documents in the same run. Aim: under 2 s.
// Each question has formatted text (bold, colours, sizes), four answers and an
// explanation; every tenth one a picture.

#include "tests/comun/Fabrica_Paquetes.h"
#include "impresion/Imprimir_Trabajo.h"
#include "bench/Mediana.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cstdio>

namespace {

constexpr int kPreguntas = 100;
constexpr double kObjetivoMs = 2000;

QByteArray rtfConFormato(int q, const char* texto)
{
    return QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                      "{\\colortbl ;\\red11\\green42\\blue107;\\red200\\green0\\blue0;}\\pard\\f0\\fs28\\b\\cf1 ")
        + texto + ' ' + QByteArray::number(q) + "\\b0\\cf2\\fs24  con un poco de texto en otro color y tama\\'f1o, "
        + "lo bastante largo para ocupar dos l\\'edneas en la p\\'e1gina impresa.\\par\r\n}\r\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir tmp;
    if (!tmp.isValid()) return fallo("no temporary folder");
    const QString imagen = tmp.filePath(QStringLiteral("imagen.gif"));
    QImage dibujo(320, 200, QImage::Format_RGB32);
    dibujo.fill(QColor(30, 90, 160));
    if (!dibujo.save(imagen, "PNG")) return fallo("no picture");
    const QString paquete = tmp.filePath(QStringLiteral("cien.trk"));
    const bool hecho = fabrica::paquete(paquete, kPreguntas, 4, [](Cabecera_Test& c) {
        c.Titulo = QStringLiteral("Cien preguntas");
        c.Azar = 3;
    }, [&](int q, Registro_Pregunta& r, Contenido_Pregunta& c) {
        c.rtf[parte_pregunta::kTexto] = rtfConFormato(q, "Pregunta");
        for (int i = 1; i <= 4; ++i) c.rtf[size_t(i)] = rtfConFormato(i, "Respuesta");
        c.rtf[parte_pregunta::kExplicacion] = rtfConFormato(q, "Explicaci\\'f3n");
        if (q % 10 == 0) {
            c.multimedia_pregunta = imagen;
            r.Parte_Tipo[parte_pregunta::kMultimediaPregunta] = QStringLiteral("gif");
        }
    });
    if (!hecho) return fallo("the work did not save");

    bool bien = true;
    const QString pdf = tmp.filePath(QStringLiteral("cien.pdf"));
    Informe_Impresion una, dos;
    const auto imprimir = [&](const Opciones_Impresion& o, Informe_Impresion& informe) {
        Trabajo_Impresion t;
        bien = bien && Leer_Trabajo_Impresion(paquete, t).ok();
        bien = bien && Imprimir_PDF(t, o, pdf, QPageSize(QPageSize::A4), &informe).ok();
    };
    Opciones_Impresion completa;
    completa.versiones = 2;
    completa.hoja_respuestas = true;
    const std::vector<double> t = medianas_alternadas({
        {[&] { imprimir({}, una); }},
        {[&] { imprimir(completa, dos); }},
        {[&] {
             // The floor: the work read and every text made into a document, nothing painted.
             Trabajo_Impresion w;
             bien = bien && Leer_Trabajo_Impresion(paquete, w).ok();
             for (const Pregunta_Impresion& p : w.preguntas) {
                 QTextDocument d;
                 bien = bien && rtf::leer(p.texto, d);
                 for (const QByteArray& r : p.respuestas) {
                     QTextDocument a;
                     bien = bien && rtf::leer(r, a);
                 }
             }
         }},
    });
    if (!bien) return fallo("printing failed");
    std::printf("bench_impresion: %d questions, package %lld bytes\n", kPreguntas, QFileInfo(paquete).size());
    std::printf("  PDF, 1 version and its key      %8.1f ms  (%d pages; aim: < %.0f ms) %s\n", t[0], una.paginas,
                kObjetivoMs, t[0] < kObjetivoMs ? "OK" : "SLOW");
    std::printf("  PDF, 2 versions, sheets, keys   %8.1f ms  (%d pages)\n", t[1], dos.paginas);
    std::printf("  reading the texts (baseline)    %8.1f ms\n", t[2]);
    std::printf("  ratio PDF / reading             %8.2f\n", t[0] / t[2]);
    return t[0] < kObjetivoMs ? 0 : 1;
}
