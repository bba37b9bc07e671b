/*
 * Turns a chosen or pasted picture into the JPEG a question screen uses and records its path, kind
 * and size in the question being edited. Importador_Imagen picks between showing and converting;
 * both read through leer(), which hands the work to ejecutar. There a WMF goes through the
 * converter process and other pictures to Leer_Imagen. Failures come back as a null image with a
 * text, and a cancel as a flag, so the importer shows the messages and the reading code, which may
 * be on another thread, shows none.
 */
#include "editor/logica/Importar_Imagen.h"

#include "core/formatos/Archivo_Pregunta.h"
#include "core/formatos/Elementos_Diseno.h"
#include "core/formatos/Lectura_Imagen.h"
#include "editor/logica/Svg_Seguro.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QScopeGuard>
#include <QProcess>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cmath>
#include <optional>

using namespace importar_imagen;

namespace {
const QString kErrorImportar = QStringLiteral("Error al importar la imagen.");
const QString kErrorProcesar = QStringLiteral("Error al procesar la imagen.");
const QString kTituloError = QStringLiteral("Error.");
const QString kTituloPortapapeles = QStringLiteral("ERROR");

// Numbers as the measures label writes them: one leading space.
QString Numero(qint64 n) { return (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n); }

QString Demasiado_Grande(QSize s)
{
    return QStringLiteral("La imagen mide %1 X %2 píxeles: es demasiado grande para importarla.")
        .arg(s.width())
        .arg(s.height());
}

// A fresh opaque picture of `medidas` with `origen` drawn over white: transparent
// areas do not turn black in the JPEG, and none of the source's own text keys
// comes along into the tags.
QImage Lienzo(const QImage& origen, QSize medidas)
{
    QImage lienzo(medidas, QImage::Format_RGB32);
    lienzo.fill(Qt::white);
    QPainter p(&lienzo);
    // drawImage stretches the source to the target rectangle; without this hint the scaling would
    // pick nearest pixels and look jagged.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(QPoint(0, 0), medidas), origen);
    return lienzo;
}

QString Demasiado_Compleja()
{
    return kErrorImportar + QStringLiteral("\nLa imagen WMF es demasiado compleja para importarla.");
}

Imagen_Importada Cancelada()
{
    // The image stays null, so ok() is false, and the error text stays empty because the flag
    // alone tells the importer to keep quiet.
    Imagen_Importada r;
    r.cancelada = true;
    return r;
}

Imagen_Importada Convertir_WMF(const QString& ruta, const Conversor_WMF& conversor, const QString& carpeta,
                               const std::atomic_bool* cancelar)
{
    Imagen_Importada r;
    // Lives until the function returns, since destroying it deletes the folder. It is declared
    // before quitar so that the drawing is removed first.
    std::optional<QTemporaryDir> temporal;
    QString dir = carpeta;
    if (dir.isEmpty()) {
        temporal.emplace();
        if (!temporal->isValid()) {
            r.error = kErrorImportar;
            return r;
        }
        dir = temporal->path() + u'/';
    }
    QDir().mkpath(dir);
    const QString svg = Carpetas_Editor::Nombre_Libre(dir, QStringLiteral(".svg"));
    // The drawing never outlives the reading, however it ends.
    const auto quitar = qScopeGuard([&svg] { QFile::remove(svg); });
    const auto cancelado = [cancelar] { return cancelar && cancelar->load(); };

    QProcess proceso;
    proceso.setProcessChannelMode(QProcess::MergedChannels);
    // An absolute input path can never be taken for an option; pictures inside the WMF
    // come inline, so the drawing names no file of its own.
    proceso.start(conversor.programa,
                  {QStringLiteral("--inline"), QStringLiteral("-o"), svg, QFileInfo(ruta).absoluteFilePath()});
    if (!proceso.waitForStarted()) {
        r.error = QStringLiteral("No se puede convertir la imagen WMF: falta el programa %1.").arg(conversor.programa);
        return r;
    }
    // Waiting after the kill makes sure the converter has ended before quitar removes its drawing;
    // a process still running could write the file again.
    const auto parar = [&proceso] {
        proceso.kill();
        proceso.waitForFinished();
    };
    QElapsedTimer reloj;
    reloj.start();
    // Waited for in short steps: a cancel, a drawing past its bound or the time limit stop it at once.
    while (proceso.state() != QProcess::NotRunning && !proceso.waitForFinished(50)) {
        // Tested first, so a cancel wins over the size and time limits when they fall in the same
        // step.
        if (cancelado()) {
            parar();
            return Cancelada();
        }
        // A drawing the converter has not created yet has size 0 here and passes.
        if (QFileInfo(svg).size() > conversor.maxBytes) {
            parar();
            return {QImage(), Demasiado_Compleja(), true, false};
        }
        if (reloj.elapsed() > conversor.esperaMs) {
            parar();
            r.error = QStringLiteral("La conversión de la imagen WMF tardó demasiado.");
            return r;
        }
    }
    // The exit code means something only after a normal exit, so a crash is tested for first.
    if (proceso.exitStatus() != QProcess::NormalExit || proceso.exitCode() != 0) {
        r.error = kErrorImportar;
        return r;
    }
    QFile archivo(svg);
    // Repeated after the loop because the converter may pass the bound and finish between two
    // looks. Without it the read below would cut the drawing at maxBytes.
    if (archivo.size() > conversor.maxBytes) return {QImage(), Demasiado_Compleja(), true, false};
    if (!archivo.open(QIODevice::ReadOnly)) {
        r.error = kErrorImportar;
        return r;
    }
    const Svg_Limpio limpio = Limpiar_Svg(archivo.read(conversor.maxBytes), conversor.maxElementos);
    archivo.close();
    QFile::remove(svg);
    if (limpio.estado == Svg_Limpio::Demasiados_Elementos) return {QImage(), Demasiado_Compleja(), true, false};
    if (cancelado()) return Cancelada();
    QSvgRenderer dibujo;
    // The renderer gets the cleaned bytes, not the file. A drawing with an empty default size is
    // refused here because there would be no proportions to scale by.
    if (!limpio.ok() || !dibujo.load(limpio.svg) || !dibujo.isValid() || dibujo.defaultSize().isEmpty()) {
        r.error = kErrorImportar;
        return r;
    }
    const QSize medidas = Medidas_Importadas(dibujo.defaultSize());
    // The test is on the scaled size, the one about to be allocated, while the message gives the
    // drawing's own size.
    if (!Medidas_Aceptables(medidas) || medidas.isEmpty()) {
        r.error = Demasiado_Grande(dibujo.defaultSize());
        r.excesiva = true;
        return r;
    }
    r.imagen = QImage(medidas, QImage::Format_RGB32);
    r.imagen.fill(Qt::white);
    QPainter p(&r.imagen);
    p.setRenderHint(QPainter::Antialiasing);
    // The vector drawing is scaled straight to the target rectangle, so it stays sharp where
    // enlarging or shrinking finished pixels would blur it.
    dibujo.render(&p, QRectF(QPointF(0, 0), medidas));
    return r;
}
} // namespace

QSize Medidas_Importadas(QSize original)
{
    int w = original.width(), h = original.height();
    // A picture within both limits keeps its size, and a zero or negative side skips the division.
    // For 600 x 1000, r is 0.6, so the result is 288 x 480. A picture wider than high takes width
    // 640 even when it was narrower: 500 x 490 becomes 640 x 627.
    if ((w > kAnchoMaximo || h > kAltoMaximo) && w > 0 && h > 0) {
        const double r = double(w) / h;
        if (r > 1) {
            w = kAnchoMaximo;
            h = int(std::nearbyint(kAnchoMaximo / r));
        } else if (r < 1) {
            h = kAltoMaximo;
            w = int(std::nearbyint(r * kAltoMaximo));
        } else {
            w = h = kAltoMaximo;
        }
    }
    // Very thin pictures can round to nothing: 5000 x 2 gives 640 / 2500 = 0.256, which rounds to
    // 0 and is raised to 1 here.
    return {std::max(w, 1), std::max(h, 1)};
}

bool Es_WMF(const QString& ruta)
{
    QFile f(ruta);
    // A file that cannot be opened or does not start with these four bytes is judged by the end of
    // its name.
    if (f.open(QIODevice::ReadOnly) && f.read(4) == QByteArray::fromHex("d7cdc69a")) return true;
    return ruta.endsWith(QStringLiteral("wmf"), Qt::CaseInsensitive);
}

Imagen_Importada Leer_Imagen_Importable(const QString& ruta, const Conversor_WMF& conversor, const QString& carpeta,
                                        const std::atomic_bool* cancelar)
{
    // An empty path, a missing file and a folder all stop here, before a converter is started for
    // them.
    if (!QFileInfo(ruta).isFile()) return {QImage(), kErrorImportar, false, false};
    if (Es_WMF(ruta)) return Convertir_WMF(ruta, conversor, carpeta, cancelar);
    const Imagen_Leida leida = Leer_Imagen(ruta);
    // Asked before ok(), so the author reads the dimensions instead of the general import error.
    if (leida.excesiva) return {QImage(), Demasiado_Grande(leida.medidas), true, false};
    if (!leida.ok()) return {QImage(), kErrorImportar, false, false};
    return {leida.imagen, QString(), false, false};
}

QString Texto_Medidas(int ancho, int alto, qint64 tamano, bool importada)
{
    // For 640, 480, 12345 and importada true the text is "Medidas:  640 X  480  Tamaño:  12345
    // bytes."
    return QStringLiteral("Medidas: ") + Numero(ancho) + QStringLiteral(" X ") + Numero(alto) +
           QStringLiteral("  Tamaño: ") + Numero(tamano) + (importada ? QStringLiteral(" bytes.") : QString());
}

// Any pantalla other than 1 becomes 0, which keeps the index into multimedia within the two
// screens. The question and avisos are held by reference and must outlive this object; the folders
// are copied.
Importador_Imagen::Importador_Imagen(Edicion_Pregunta& e, const Carpetas_Editor& carpetas, Avisos& avisos,
                                     int pantalla)
    : e_(e), carpetas_(carpetas), avisos_(avisos), pantalla_(pantalla == 1 ? 1 : 0)
{
}

int Importador_Imagen::parte() const
{
    return pantalla_ == 0 ? parte_pregunta::kMultimediaPregunta : parte_pregunta::kMultimediaExplicacion;
}

int Importador_Imagen::elemento() const
{
    return pantalla_ == 0 ? elemento::kMultimedia : elemento::kMultimediaExplicacion;
}

QString Importador_Imagen::destino() const
{
    // One name per screen, so importing for the explanation does not overwrite the question's
    // picture.
    return carpetas_.tmp_pregunta() + (pantalla_ == 0 ? QStringLiteral("1.jk2") : QStringLiteral("2.jk2"));
}

bool Importador_Imagen::Solo_Mostrar() const
{
    // "FOTO.GIF" is therefore converted on the question screen but shown as it is on the
    // explanation screen.
    QString fin = ruta().right(3);
    if (pantalla_ == 1) fin = fin.toLower();
    return fin == u"gif" || fin == u"jk2";
}

QString Importador_Imagen::Fecha_Texto() const
{
    return fecha::deFecha(reloj()).date().toString(QStringLiteral("dd/MM/yyyy"));
}

void Importador_Imagen::error(const QString& texto, const QString& titulo)
{
    avisos_.mensaje(texto, titulo, Avisos::Icono::Critico);
}

Importador_Imagen::Vista Importador_Imagen::Iniciar()
{
    // An empty path is not one to show, so it goes to the import, which reports the error and asks
    // the window to close.
    return Solo_Mostrar() ? Mostrar_Imagen() : Importar_Imagen(ruta());
}

Imagen_Importada Importador_Imagen::leer(const QString& archivo)
{
    // Copies: the reading may run on another thread while this object stays in use.
    const Conversor_WMF c = conversor;
    const QString carpeta = carpetas_.tmp_pregunta();
    // ejecutar returns the picture itself, so the caller waits for the reading whichever thread it
    // runs on.
    return ejecutar([c, carpeta, archivo](const std::atomic_bool& cancelar) {
        return Leer_Imagen_Importable(archivo, c, carpeta, &cancelar);
    });
}

Importador_Imagen::Vista Importador_Imagen::Mostrar_Imagen()
{
    const Imagen_Importada leida = leer(ruta());
    // Unlike a failed import, a failed or cancelled showing keeps the path and leaves the window
    // open.
    if (leida.cancelada) return {};
    if (!leida.ok()) {
        error(leida.excesiva ? leida.error : kErrorImportar, kTituloError);
        return {};
    }
    const QSize s = leida.imagen.size();
    e_.registro.Diseno_Ancho[size_t(elemento())] = qint16(s.width());
    e_.registro.Diseno_Alto[size_t(elemento())] = qint16(s.height());
    return {leida.imagen, Texto_Medidas(s.width(), s.height(), QFileInfo(ruta()).size(), false), false};
}

Importador_Imagen::Vista Importador_Imagen::Importar_Imagen(const QString& archivo)
{
    const Imagen_Importada leida = leer(archivo);
    if (!leida.ok()) {
        // A cancel is the author's own choice: nothing to tell, the picture is simply not taken.
        if (!leida.cancelada) error(leida.error, kTituloError);
        // When called from Iniciar, archivo refers to this same string, so it is emptied too and
        // must not be used from here on.
        ruta().clear();
        e_.guardada = false;
        return {QImage(), QString(), true};
    }
    // A WMF arrives already scaled, and a size such as 640 x 576 comes out of this unchanged.
    const QSize medidas = Medidas_Importadas(leida.imagen.size());
    const QImage imagen = Lienzo(leida.imagen, medidas);

    const QString salida = destino();
    // The source is already decoded in memory, so it no longer matters that this may overwrite
    // archivo, or that the source may be the output file itself.
    ruta() = salida;
    e_.registro.Parte_Tipo[size_t(parte())] = QStringLiteral("jk2");
    e_.registro.Diseno_Ancho[size_t(elemento())] = qint16(medidas.width());
    e_.registro.Diseno_Alto[size_t(elemento())] = qint16(medidas.height());
    e_.guardada = false;

    QDir().mkpath(carpetas_.tmp_pregunta());
    QSaveFile archivoSalida(salida);
    bool escrita = archivoSalida.open(QIODevice::WriteOnly);
    if (escrita) {
        // The tags must be set before write(), which puts them into the JPEG along with the
        // pixels.
        QImageWriter escritor(&archivoSalida, "jpeg");
        escritor.setQuality(kCalidad);
        escritor.setText(QStringLiteral("Author"), e_.registro.Autor.trimmed());
        escritor.setText(QStringLiteral("Date"), Fecha_Texto());
        escritor.setText(QStringLiteral("Creator"), kCreador);
        // commit() runs only after a complete encoding; otherwise the temporary file is dropped
        // and an earlier picture at salida stays.
        escrita = escritor.write(imagen) && archivoSalida.commit();
    }
    if (!escrita) error(kErrorProcesar, kTituloError);
    // The size is taken from the disk after the commit, so the label shows the bytes of the JPEG
    // and not of the source.
    return {imagen, Texto_Medidas(medidas.width(), medidas.height(), QFileInfo(salida).size(), true), false};
}

Importador_Imagen::Vista Importador_Imagen::Pegar(const QImage& portapapeles)
{
    // Up to the import, a failure returns an empty view and leaves the question's current picture
    // in place.
    if (portapapeles.isNull()) {
        error(QStringLiteral("Problemas al abrir el portapapeles."), kTituloPortapapeles);
        return {};
    }
    QDir().mkpath(carpetas_.tmp_pregunta());
    const QString bmp = carpetas_.tmp_pregunta() + QStringLiteral("zz.bmp");
    if (!portapapeles.save(bmp, "BMP")) {
        error(QStringLiteral("Problemas al abrir la imagen del portapapeles."), kTituloPortapapeles);
        return {};
    }
    // BMP keeps the pixels without JPEG loss, so the pasted picture is compressed once, by the
    // import. If that import fails, it clears the screen's path and closes the window as for a
    // chosen file.
    return Importar_Imagen(bmp);
}
