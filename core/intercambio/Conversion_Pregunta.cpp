#include "core/intercambio/Conversion_Pregunta.h"

#include "core/formatos/Diseno_Pregunta.h"
#include "core/formatos/Elementos_Diseno.h"
#include "core/rutinas/Rutinas.h"
#include "core/formatos/Tema.h"
#include "core/formatos/Tema_Predeterminado.h"
#include "core/intercambio/Html_Banco.h"
#include "core/rtf/Rtf.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

#include <algorithm>

namespace intercambio {

namespace {

const QString kPrefijoImagen = QStringLiteral("@@PLUGINFILE@@/");

// The bytes of a data: URI holding base64 (as a text gives it); false when it holds
// no picture that can be shown.
bool datosDeUri(const QString& src, QByteArray& datos)
{
    if (!src.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) return false;
    const qsizetype coma = src.indexOf(u',');
    if (coma < 0 || !src.left(coma).endsWith(QLatin1String(";base64"), Qt::CaseInsensitive) ||
        src.size() - coma - 1 > kBase64MaximoImagen)
        return false;
    const auto r = QByteArray::fromBase64Encoding(QByteArray::fromPercentEncoding(src.mid(coma + 1).toLatin1()),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (!r || !Fallo_Imagen(r.decoded).isEmpty()) return false;
    datos = r.decoded;
    return true;
}

// The pictures of one question's texts. Only what the bank itself carries is ever
// used: its own pictures (by the name a text gives them) and data URIs; any other
// reference (a path, file://, a web address) would pull a file from the importing
// teacher's disk into the package, so it is left out and reported. Each distinct
// picture is prepared once per question, however many times its texts show it, and
// held at most at the size of the screen; one that already fits keeps its bytes.
class Recursos_Pregunta
{
public:
    explicit Recursos_Pregunta(QStringList* rechazados) : rechazados_(rechazados) {}

    // The document's resource for the bank's picture `im`; invalid when it cannot be shown.
    QVariant deImagen(const Imagen& im) { return preparado(QStringLiteral("banco:") + im.nombre, im.datos); }

    // What a text names that is not one of the bank's pictures.
    QVariant deReferencia(const QUrl& url)
    {
        if (url.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0) {
            const QString texto = QString::fromLatin1(url.toEncoded());
            if (QByteArray datos; datosDeUri(texto, datos)) return preparado(texto, datos);
            rechazar(QStringLiteral("«data:…» (no se puede leer)"));
            return {};
        }
        const QString nombre = url.toString();
        rechazar(QStringLiteral("«%1»").arg(nombre.size() > 120 ? nombre.left(120) + QStringLiteral("…") : nombre));
        return {};
    }

private:
    QVariant preparado(const QString& clave, const QByteArray& datos)
    {
        const auto it = hechos_.constFind(clave);
        if (it != hechos_.constEnd()) return *it;
        QBuffer b;
        b.setData(datos);
        b.open(QIODevice::ReadOnly);
        QImageReader lector(&b);
        const QByteArray formato = lector.format();
        const QSize s = lector.size();
        const QSize maximo(superficie::kAncho, superficie::kAlto);
        QVariant v;
        if (s.isValid() && !s.isEmpty()) {
            if ((formato == "png" || formato == "jpeg") && s.width() <= maximo.width() && s.height() <= maximo.height()) {
                v = datos; // written into the RTF byte for byte
            } else {
                if (s.width() > maximo.width() || s.height() > maximo.height())
                    lector.setScaledSize(s.scaled(maximo, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
                const QImage dibujo = lector.read();
                if (!dibujo.isNull()) v = dibujo;
            }
        }
        hechos_.insert(clave, v);
        return v;
    }

    void rechazar(const QString& que)
    {
        if (rechazados_ && !rechazados_->contains(que)) rechazados_->append(que);
    }

    QStringList* rechazados_;
    QHash<QString, QVariant> hechos_;
};

// A document that loads nothing by itself: every resource its texts name that was not
// added comes through the question's resources.
class Documento_Banco : public QTextDocument
{
public:
    explicit Documento_Banco(Recursos_Pregunta& recursos) : recursos_(recursos) {}

protected:
    QVariant loadResource(int tipo, const QUrl& nombre) override
    {
        if (tipo != QTextDocument::ImageResource) return {};
        const QVariant v = recursos_.deReferencia(nombre);
        if (v.isValid()) addResource(tipo, nombre, v);
        return v;
    }

private:
    Recursos_Pregunta& recursos_;
};

// Adds to the document the bank's pictures that `fuente` shows.
void anadirDibujos(QTextDocument& doc, const QString& fuente, const std::vector<Imagen>& imagenes,
                   Recursos_Pregunta& recursos)
{
    for (const Imagen& im : imagenes) {
        // Only the pictures this text shows are prepared.
        const QString codificado = QString::fromLatin1(QUrl::toPercentEncoding(im.nombre, "/"));
        if (!fuente.contains(im.nombre) && !fuente.contains(codificado)) continue;
        const QVariant dibujo = recursos.deImagen(im);
        if (!dibujo.isValid()) continue;
        for (const QString& n : {im.nombre, codificado})
            doc.addResource(QTextDocument::ImageResource, QUrl(kPrefijoImagen + n), dibujo);
    }
}

// The question screens show no tables: each row of one becomes a line of its cells
// separated by " | ". Says, in `notas`, how many rows each flattened table had.
void aplanarTablas(QTextDocument& doc, QStringList* notas)
{
    for (;;) {
        QTextTable* tabla = nullptr;
        const QList<QTextFrame*> marcos = doc.rootFrame()->childFrames();
        for (QTextFrame* f : marcos)
            if ((tabla = qobject_cast<QTextTable*>(f))) break;
        if (!tabla) return;
        QStringList filas;
        for (int r = 0; r < tabla->rows(); ++r) {
            QStringList celdas;
            for (int k = 0; k < tabla->columns(); ++k) {
                const QTextTableCell celda = tabla->cellAt(r, k);
                if (celda.row() != r || celda.column() != k) continue; // covered by a spanning cell
                QTextCursor c = celda.firstCursorPosition();
                c.setPosition(celda.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                celdas << c.selectedText().replace(QChar::ParagraphSeparator, u' ').simplified();
            }
            filas << celdas.join(QStringLiteral(" | "));
        }
        QTextCursor c(&doc);
        c.setPosition(tabla->firstPosition() - 1);
        c.setPosition(tabla->lastPosition() + 1, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        // The rows stand as paragraphs of their own between what came before and after.
        if (!c.atBlockStart()) c.insertBlock();
        c.insertText(filas.join(u'\n'));
        if (!c.atBlockEnd()) c.insertBlock();
        if (notas) notas->append(QStringLiteral("tabla de %1 filas pasada a líneas (celdas separadas por «|»)").arg(filas.size()));
        if (doc.rootFrame()->childFrames().size() >= marcos.size()) return; // could not be taken out
    }
}

// Whether an HTML text reads exactly as its source: no markup, no entity, no
// whitespace that HTML would fold. Most answers of a bank are such texts, and plain
// text needs no layout engine.
bool htmlSinMarcas(const QString& html)
{
    for (const QChar c : html)
        if (c == u'<' || c == u'&' || c == u'\n' || c == u'\r' || c == u'\t') return false;
    return !html.contains(QLatin1String("  ")) && html == html.trimmed();
}

// A text as RTF. Its pictures come from `imagenes` by the name the text gives them.
QByteArray aRtf(const Texto& t, const std::vector<Imagen>& imagenes, Recursos_Pregunta& recursos, QStringList* notas)
{
    if (t.formato == Formato_Texto::Plano || (t.formato == Formato_Texto::Html && htmlSinMarcas(t.fuente)))
        return rtf::desdeTextoPlano(t.fuente);
    Documento_Banco doc(recursos);
    doc.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    anadirDibujos(doc, t.fuente, imagenes, recursos);
    if (t.formato == Formato_Texto::Markdown) doc.setMarkdown(t.fuente);
    else doc.setHtml(t.fuente);
    aplanarTablas(doc, notas);
    return rtf::escribir(doc);
}

// Paragraphs of the explanation that came from a feedback of the bank carry a mark
// (rtf::marcar) and begin with a label the student reads; export gives them back.
QString marcaRespuesta(size_t i) { return QStringLiteral("retro-%1").arg(QChar(u'A' + int(i))); }
const QString kMarcaAcierto = QStringLiteral("retro-acierto");
const QString kMarcaParcial = QStringLiteral("retro-parcial");
const QString kMarcaFallo = QStringLiteral("retro-fallo");

QString etiquetaMarca(const QString& m)
{
    if (m == kMarcaAcierto) return kEtiquetaAcierto;
    if (m == kMarcaParcial) return kEtiquetaParcial;
    if (m == kMarcaFallo) return kEtiquetaFallo;
    return m.right(1) + QStringLiteral(") ");
}

Texto* destinoMarca(const QString& m, Pregunta& p)
{
    if (m == kMarcaAcierto) return &p.retro_correcta;
    if (m == kMarcaParcial) return &p.retro_parcial;
    if (m == kMarcaFallo) return &p.retro_incorrecta;
    for (size_t i = 0; i < p.respuestas.size(); ++i)
        if (m == marcaRespuesta(i)) return &p.respuestas[i].retro;
    return nullptr;
}

// The explanation: the general feedback, then each answer's own ("A) ..."), then the
// feedback for a right, partly right and wrong answer, so none is lost.
QByteArray explicacion(const Pregunta& p, Recursos_Pregunta& recursos, QStringList* notas)
{
    Documento_Banco doc(recursos);
    doc.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    QTextCursor c(&doc);
    bool primero = true;
    auto seccion = [&](const Texto& t, const QString& marca) {
        if (t.vacio()) return;
        anadirDibujos(doc, t.fuente, p.imagenes, recursos);
        if (!primero) c.insertBlock(QTextBlockFormat(), QTextCharFormat());
        primero = false;
        const int desde = c.blockNumber();
        if (!marca.isEmpty()) c.insertText(etiquetaMarca(marca));
        switch (t.formato) {
        case Formato_Texto::Plano: c.insertText(t.fuente.trimmed()); break;
        case Formato_Texto::Html:
            if (htmlSinMarcas(t.fuente)) c.insertText(t.fuente);
            else c.insertHtml(t.fuente);
            break;
        case Formato_Texto::Markdown: {
            QTextDocument md;
            md.setMarkdown(t.fuente);
            c.insertHtml(md.toHtml());
            break;
        }
        }
        if (marca.isEmpty()) return;
        for (QTextBlock b = doc.findBlockByNumber(desde); b.isValid() && b.blockNumber() <= c.blockNumber(); b = b.next())
            rtf::marcar(b, marca);
    };
    seccion(p.retro_general, {});
    for (size_t i = 0; i < p.respuestas.size(); ++i) seccion(p.respuestas[i].retro, marcaRespuesta(i));
    seccion(p.retro_correcta, kMarcaAcierto);
    seccion(p.retro_parcial, kMarcaParcial);
    seccion(p.retro_incorrecta, kMarcaFallo);
    aplanarTablas(doc, notas);
    return rtf::escribir(doc);
}

// The picture as the medium file: kept byte for byte when it already is a GIF or a
// JPEG that fits the screen, else scaled to fit and written as JPEG (quality 95).
Resultado escribirMedio(const Imagen& im, const QString& ruta, QSize& tamano)
{
    QBuffer b;
    b.setData(im.datos);
    b.open(QIODevice::ReadOnly);
    QImageReader lector(&b);
    const QByteArray formato = lector.format();
    QSize s = lector.size();
    QByteArray salida;
    if ((formato == "gif" || formato == "jpeg") && s.width() <= kAnchoMaximoMedio && s.height() <= kAltoMaximoMedio) {
        salida = im.datos;
    } else {
        const bool grande = s.width() > kAnchoMaximoMedio || s.height() > kAltoMaximoMedio;
        if (grande) {
            const double proporcion = double(s.width()) / s.height();
            if (proporcion > 1) s = QSize(kAnchoMaximoMedio, int(std::lround(kAnchoMaximoMedio / proporcion)));
            else s = QSize(int(std::lround(proporcion * kAltoMaximoMedio)), kAltoMaximoMedio);
            // Decoded straight to the medium's size: a bank's picture of many megapixels
            // never sits whole in memory.
            lector.setScaledSize(s.expandedTo(QSize(1, 1)));
        }
        QImage dibujo = lector.read();
        if (dibujo.isNull())
            return Resultado::error(errores::kArchivoIncorrecto, QStringLiteral("el dibujo «%1» no se puede leer").arg(im.nombre));
        if (grande && dibujo.size() != s) dibujo = dibujo.scaled(s, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (dibujo.hasAlphaChannel()) {
            QImage fondo(dibujo.size(), QImage::Format_RGB32);
            fondo.fill(Qt::white);
            QPainter(&fondo).drawImage(0, 0, dibujo);
            dibujo = fondo;
        }
        QBuffer out(&salida);
        out.open(QIODevice::WriteOnly);
        QImageWriter w(&out, "jpeg");
        w.setQuality(95);
        if (!w.write(dibujo))
            return Resultado::error(errores::kArchivoIncorrecto, QStringLiteral("el dibujo «%1» no se puede convertir").arg(im.nombre));
    }
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(salida) != salida.size() || !f.commit()) return Resultado::deArchivo(f, true);
    tamano = s;
    return Resultado::bien();
}


} // namespace

Resultado A_Pregunta_Suite(const Pregunta& p, const QString& ruta_medio, Registro_Pregunta& r, Contenido_Pregunta& c,
                           QStringList* avisos)
{
    const size_t n = p.respuestas.size();
    if (n == 0 || n > size_t(Registro_Pregunta::kMaxRespuestas))
        return Resultado::error(errores::kArchivoIncorrecto, QStringLiteral("una pregunta lleva de 1 a 10 respuestas"));
    r.Titulo = p.titulo.left(128);
    r.Num_Respuestas = quint8(n);
    r.Correcta.fill(0);
    const std::vector<bool> bien = p.correctas();
    int cuantas = 0;
    double menor = 0;
    for (size_t i = 0; i < n; ++i) {
        r.Correcta[i] = bien[i] ? 1 : 0;
        cuantas += bien[i] ? 1 : 0;
        menor = std::min(menor, p.respuestas[i].fraccion);
    }
    r.Multiple = (!p.unica || cuantas > 1) ? 1 : 0;
    r.Punt_Acierto = p.nota;
    r.Punt_Fallo = p.nota * menor;
    r.Punt_NC = 0;

    // The question's picture: the first picture its text shows, a picture of the bank or
    // a data: URI; else, when the text shows none of them, the first picture it carries
    // (the older <image_base64>). That one place leaves the text.
    Imagen deDatos;
    const Imagen* medio = nullptr;
    Texto enunciado = p.texto;
    if (p.texto.formato == Formato_Texto::Html) {
        static const QRegularExpression reImg(QStringLiteral("<img\\b[^>]*?\\bsrc\\s*=\\s*[\"']([^\"']*)[\"'][^>]*>"),
                                              QRegularExpression::CaseInsensitiveOption);
        if (const auto m = reImg.match(p.texto.fuente); m.hasMatch()) {
            const QString src = m.captured(1).trimmed();
            if (src.startsWith(kPrefijoImagen)) {
                const QString nombre = QUrl::fromPercentEncoding(src.mid(kPrefijoImagen.size()).toUtf8());
                for (const Imagen& im : p.imagenes)
                    if (im.nombre == nombre) {
                        medio = &im;
                        break;
                    }
            } else if (QByteArray datos; datosDeUri(src, datos)) {
                deDatos = {QStringLiteral("datos"), datos, true};
                medio = &deDatos;
            }
            if (medio) enunciado.fuente.remove(m.capturedStart(0), m.capturedLength(0));
        } else {
            for (const Imagen& im : p.imagenes)
                if (im.del_enunciado) {
                    medio = &im;
                    break;
                }
        }
    } else {
        for (const Imagen& im : p.imagenes)
            if (im.del_enunciado) {
                medio = &im;
                break;
            }
    }
    QStringList rechazados;
    Recursos_Pregunta recursos(&rechazados);
    QStringList notas;
    c.rtf[parte_pregunta::kTexto] = aRtf(enunciado, p.imagenes, recursos, &notas);
    for (size_t i = 0; i < n; ++i)
        c.rtf[parte_pregunta::kPrimeraRespuesta + i] = aRtf(p.respuestas[i].texto, p.imagenes, recursos, &notas);

    c.rtf[parte_pregunta::kExplicacion] = explicacion(p, recursos, &notas);
    if (avisos) {
        for (const QString& que : rechazados)
            avisos->append(QStringLiteral("dibujo %1 no incluido (solo se toman los dibujos que lleva el banco)").arg(que));
        *avisos << notas;
    }

    if (medio) {
        QSize tamano;
        if (const Resultado e = escribirMedio(*medio, ruta_medio, tamano); !e) return e;
        c.multimedia_pregunta = ruta_medio;
        r.Parte_Tipo[parte_pregunta::kMultimediaPregunta] = QStringLiteral("jk2");
        r.Diseno_Ancho[elemento::kMultimedia] = qint16(tamano.width());
        r.Diseno_Alto[elemento::kMultimedia] = qint16(tamano.height());
    }
    return Resultado::bien();
}

void Disponer_Con_Tema(Registro_Pregunta& r, const Cabecera_Test& cab)
{
    // A size the header does not record is the carried default picture's.
    auto tamano = [&](Imagen_Tema i) {
        const int e = Elemento_Tema(i);
        const QSize s(cab.Diseno_Ancho[e], cab.Diseno_Alto[e]);
        return s.isEmpty() ? Tema_Predeterminado::Tamano(i) : s;
    };
    Disponer_Panel_Respuestas(r, tamano(Imagen_Tema::On));
    std::array<QSize, boton::kTotal> botones;
    for (int b = 0; b < boton::kTotal; ++b) botones[size_t(b)] = tamano(Imagen_Boton_Activo(b));
    Ajustar_Botones(r, botones);
}

Resultado Importar_Preguntas(const Banco& banco, const Iniciales_Pregunta& iniciales, const QString& carpeta_medios,
                             QStringList& avisos, const Pregunta_Importada& cada)
{
    const qsizetype n = qsizetype(banco.preguntas.size());
    if (n > kMaximoPreguntasImportadas)
        return Resultado::error(errores::kArchivoIncorrecto,
                                QStringLiteral("el banco tiene %1 preguntas: una importación no puede pasar de %2 (%3 paquetes "
                                               "de %4); divídalo en bancos más pequeños")
                                    .arg(n)
                                    .arg(kMaximoPreguntasImportadas)
                                    .arg(kMaximoPaquetesImportados)
                                    .arg(parte_paquete::kPreguntas));
    const QDir medios(carpeta_medios);
    for (qsizetype i = 0; i < n; ++i) {
        const Pregunta& p = banco.preguntas[size_t(i)];
        Registro_Pregunta r = Registro_Pregunta::Nueva(iniciales);
        Contenido_Pregunta c;
        QStringList propios;
        Resultado e = A_Pregunta_Suite(p, medios.filePath(QStringLiteral("medio_%1.jk2").arg(i + 1)), r, c, &propios);
        for (const QString& a : propios) avisos << QStringLiteral("%1 %2: %3").arg(banco.unidad).arg(p.origen).arg(a);
        if (e) e = cada(p, r, c);
        if (!e) {
            e.descripcion = QStringLiteral("%1 %2: %3").arg(banco.unidad).arg(p.origen).arg(e.descripcion);
            return e;
        }
    }
    return Resultado::bien();
}

Resultado Escribir_Preguntas(const Banco& banco, const QString& carpeta, const Iniciales_Pregunta& iniciales,
                             const Cabecera_Test& tema, std::vector<QString>& rutas, const Reloj_Fecha& reloj,
                             QStringList* avisos)
{
    rutas.clear();
    QTemporaryDir tmp;
    if (!tmp.isValid()) return Resultado::error(errores::kAccesoRuta, QStringLiteral("no se puede crear una carpeta temporal"));
    std::vector<QString> escritas;
    const QDir destino(carpeta);
    QStringList dejados;
    const Resultado e = Importar_Preguntas(banco, iniciales, tmp.path(), dejados,
                                           [&](const Pregunta&, Registro_Pregunta& r, Contenido_Pregunta& c) {
        Disponer_Con_Tema(r, tema);
        QString ruta;
        do ruta = destino.filePath(Nombre_Aleatorio() + QStringLiteral(".prk"));
        while (QFileInfo::exists(ruta));
        const Resultado g = Guardar_Pregunta(ruta, r, c, {}, reloj);
        if (g) escritas.push_back(ruta);
        // Its medium is in the question file now: the scratch folder keeps no more than one.
        if (!c.multimedia_pregunta.isEmpty()) QFile::remove(c.multimedia_pregunta);
        return g;
    });
    if (!e) {
        for (const QString& w : escritas) QFile::remove(w);
        return e;
    }
    if (avisos) *avisos << dejados;
    rutas = std::move(escritas);
    return Resultado::bien();
}

namespace {

// A text of the question as the bank's HTML (its pictures joining `imagenes`), or as
// plain text when it sets nothing that needs HTML.
Resultado textoBanco(const QTextDocument& doc, const std::vector<QTextBlock>& bloques, qsizetype etiqueta,
                     std::vector<Imagen>& imagenes, bool enunciado, Texto& t)
{
    QString h;
    if (const Resultado e = Html_De_Bloques(doc, bloques, imagenes, enunciado, h, etiqueta); !e) return e;
    if (!h.contains(u'<') && !h.contains(u'&')) t = {h, Formato_Texto::Plano};
    else t = {h, Formato_Texto::Html};
    return Resultado::bien();
}

std::vector<QTextBlock> bloquesDe(const QTextDocument& d)
{
    std::vector<QTextBlock> r;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) r.push_back(b);
    return r;
}

} // namespace

double Penalizacion_De(const Registro_Pregunta& r)
{
    return r.Punt_Acierto > 0 ? kPenalizacionPorDefecto : 0.0;
}

Resultado Desde_Pregunta_Suite(const Registro_Pregunta& r, const std::array<QByteArray, 12>& rtfs, const QByteArray& medio,
                               Pregunta& p)
{
    p = Pregunta();
    p.titulo = r.Titulo;
    p.nota = r.Punt_Acierto;
    p.unica = r.Multiple == 0;
    p.penalizacion = Penalizacion_De(r);
    const int n = qBound(0, int(r.Num_Respuestas), Registro_Pregunta::kMaxRespuestas);
    int bien = 0;
    for (int i = 0; i < n; ++i) bien += r.Correcta[size_t(i)] ? 1 : 0;
    const double fallo = r.Punt_Acierto != 0 ? std::min(0.0, r.Punt_Fallo / r.Punt_Acierto) : 0.0;
    auto texto = [&](int parte, bool enunciado, Texto& t, const QString& que) {
        QTextDocument doc;
        if (!rtfs[size_t(parte)].isEmpty() && !rtf::leer(rtfs[size_t(parte)], doc))
            return Resultado::error(errores::kArchivoIncorrecto, QStringLiteral("%1: no es RTF").arg(que));
        const Resultado e = textoBanco(doc, bloquesDe(doc), 0, p.imagenes, enunciado, t);
        if (!e) return Resultado::error(e.numero, QStringLiteral("%1: %2").arg(que, e.descripcion));
        return e;
    };
    if (!medio.isEmpty()) {
        QBuffer b;
        b.setData(medio);
        b.open(QIODevice::ReadOnly);
        QImageReader lector(&b);
        const QByteArray formato = lector.format();
        if (lector.read().isNull())
            return Resultado::error(errores::kArchivoIncorrecto, QStringLiteral("el dibujo de la pregunta no se puede leer"));
        p.imagenes.push_back({QStringLiteral("imagen.%1").arg(formato == "jpeg" ? QStringLiteral("jpg") : QString::fromLatin1(formato)),
                              medio, true});
    }
    if (const Resultado e = texto(parte_pregunta::kTexto, true, p.texto, QStringLiteral("el texto")); !e) return e;
    if (!medio.isEmpty()) {
        if (p.texto.formato == Formato_Texto::Plano) p.texto = {p.texto.fuente.toHtmlEscaped(), Formato_Texto::Html};
        p.texto.fuente += QStringLiteral("<img src=\"@@PLUGINFILE@@/%1\" alt=\"\">").arg(p.imagenes.front().nombre);
    }
    for (int i = 0; i < n; ++i) {
        Respuesta a;
        if (const Resultado e = texto(1 + i, false, a.texto, QStringLiteral("la respuesta %1").arg(QChar(u'A' + i))); !e)
            return e;
        a.fraccion = r.Correcta[size_t(i)] ? (p.unica ? 1.0 : 1.0 / std::max(bien, 1)) : fallo;
        p.respuestas.push_back(std::move(a));
    }
    if (p.unica && n == 2 && bien == 1) p.verdadero_falso = Es_Par_Verdadero_Falso(Texto_Plano(p.respuestas[0].texto),
                                                                                 Texto_Plano(p.respuestas[1].texto));

    // The explanation: paragraphs marked as a feedback of the bank go back to it (without
    // their label); the rest is the general feedback.
    QTextDocument doc;
    const QByteArray& explicacion = rtfs[parte_pregunta::kExplicacion];
    if (!explicacion.isEmpty() && !rtf::leer(explicacion, doc))
        return Resultado::error(errores::kArchivoIncorrecto, QStringLiteral("la explicación: no es RTF"));
    std::vector<QTextBlock> general;
    std::vector<std::pair<QString, std::vector<QTextBlock>>> marcadas;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QString m = rtf::marca(b);
        if (m.isEmpty() || destinoMarca(m, p) == nullptr) {
            general.push_back(b);
            continue;
        }
        if (marcadas.empty() || marcadas.back().first != m) marcadas.push_back({m, {}});
        marcadas.back().second.push_back(b);
    }
    if (const Resultado e = textoBanco(doc, general, 0, p.imagenes, false, p.retro_general); !e)
        return Resultado::error(e.numero, QStringLiteral("la explicación: %1").arg(e.descripcion));
    for (const auto& [m, bloques] : marcadas) {
        Texto* destino = destinoMarca(m, p);
        const QString etiqueta = etiquetaMarca(m);
        const qsizetype saltar = bloques.front().text().startsWith(etiqueta) ? etiqueta.size() : 0;
        Texto t;
        if (const Resultado e = textoBanco(doc, bloques, saltar, p.imagenes, false, t); !e)
            return Resultado::error(e.numero, QStringLiteral("la explicación: %1").arg(e.descripcion));
        if (destino->vacio()) *destino = t;
        else { // the same feedback in two places of the explanation: joined
            if (destino->formato == Formato_Texto::Plano) *destino = {destino->fuente.toHtmlEscaped(), Formato_Texto::Html};
            destino->fuente += QStringLiteral("<br>") + (t.formato == Formato_Texto::Plano ? t.fuente.toHtmlEscaped() : t.fuente);
        }
    }
    return Resultado::bien();
}

} // namespace intercambio
