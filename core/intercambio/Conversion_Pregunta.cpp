#include "core/intercambio/Conversion_Pregunta.h"

#include "core/formatos/Diseno_Pregunta.h"
#include "core/formatos/Elementos_Diseno.h"
#include "core/rutinas/Rutinas.h"
#include "core/formatos/Tema.h"
#include "core/formatos/Tema_Predeterminado.h"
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
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

#include <algorithm>

namespace intercambio {

namespace {

const QString kPrefijoImagen = QStringLiteral("@@PLUGINFILE@@/");

QString sinImagen(QString html, const QString& nombre)
{
    for (const QString& n : {nombre, QString::fromLatin1(QUrl::toPercentEncoding(nombre, "/"))}) {
        const QRegularExpression re(QStringLiteral("<img[^>]*src\\s*=\\s*[\"']%1[\"'][^>]*>")
                                        .arg(QRegularExpression::escape(kPrefijoImagen + n)),
                                    QRegularExpression::CaseInsensitiveOption);
        html.remove(re);
    }
    return html;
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
            const QByteArray texto = url.toEncoded();
            const qsizetype coma = texto.indexOf(',');
            const QByteArray cabecera = texto.left(coma).toLower();
            if (coma > 0 && cabecera.endsWith(";base64") && texto.size() - coma - 1 <= kBase64MaximoImagen) {
                const auto r = QByteArray::fromBase64Encoding(QByteArray::fromPercentEncoding(texto.mid(coma + 1)),
                                                              QByteArray::AbortOnBase64DecodingErrors);
                if (r && Fallo_Imagen(r.decoded).isEmpty()) return preparado(QString::fromLatin1(texto), r.decoded);
            }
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

// A text as RTF. Its pictures come from `imagenes` by the name the text gives them.
QByteArray aRtf(const Texto& t, const std::vector<Imagen>& imagenes, Recursos_Pregunta& recursos, const QString& quitar = {})
{
    if (t.formato == Formato_Texto::Plano) return rtf::desdeTextoPlano(t.fuente);
    Documento_Banco doc(recursos);
    doc.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    for (const Imagen& im : imagenes) {
        // Only the pictures this text shows are prepared.
        const QString codificado = QString::fromLatin1(QUrl::toPercentEncoding(im.nombre, "/"));
        if (im.nombre == quitar || (!t.fuente.contains(im.nombre) && !t.fuente.contains(codificado))) continue;
        const QVariant dibujo = recursos.deImagen(im);
        if (!dibujo.isValid()) continue;
        for (const QString& n : {im.nombre, codificado})
            doc.addResource(QTextDocument::ImageResource, QUrl(kPrefijoImagen + n), dibujo);
    }
    if (t.formato == Formato_Texto::Markdown) doc.setMarkdown(t.fuente);
    else doc.setHtml(quitar.isEmpty() ? t.fuente : sinImagen(t.fuente, quitar));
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

QString letra(size_t i) { return QString(QChar(u'A' + int(i))); }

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

    const Imagen* medio = nullptr;
    for (const Imagen& im : p.imagenes)
        if (im.del_enunciado) {
            medio = &im;
            break;
        }
    QStringList rechazados;
    Recursos_Pregunta recursos(&rechazados);
    c.rtf[parte_pregunta::kTexto] = aRtf(p.texto, p.imagenes, recursos, medio ? medio->nombre : QString());
    for (size_t i = 0; i < n; ++i)
        c.rtf[parte_pregunta::kPrimeraRespuesta + i] = aRtf(p.respuestas[i].texto, p.imagenes, recursos);

    // The explanation: the general feedback, then each answer's own, so none is lost.
    QString html;
    auto comoHtml = [](const Texto& t) {
        if (t.formato == Formato_Texto::Html) return t.fuente;
        if (t.formato == Formato_Texto::Plano) return t.fuente.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
        QTextDocument d;
        d.setMarkdown(t.fuente);
        return d.toHtml();
    };
    bool hayRetro = false;
    for (const Respuesta& a : p.respuestas) hayRetro |= !a.retro.vacio();
    if (!hayRetro) c.rtf[parte_pregunta::kExplicacion] = aRtf(p.retro_general, p.imagenes, recursos);
    else {
        if (!p.retro_general.vacio()) html += QStringLiteral("<p>%1</p>").arg(comoHtml(p.retro_general));
        for (size_t i = 0; i < n; ++i)
            if (!p.respuestas[i].retro.vacio())
                html += QStringLiteral("<p>%1) %2</p>").arg(letra(i), comoHtml(p.respuestas[i].retro));
        c.rtf[parte_pregunta::kExplicacion] = aRtf({html, Formato_Texto::Html}, p.imagenes, recursos);
    }
    if (avisos)
        for (const QString& que : rechazados)
            avisos->append(QStringLiteral("dibujo %1 no incluido (solo se toman los dibujos que lleva el banco)").arg(que));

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

// The document's body as HTML, its pictures renamed to @@PLUGINFILE@@/imagenN.png and
// added to `imagenes`.
QString cuerpoHtml(const QByteArray& rtfBytes, std::vector<Imagen>& imagenes, bool enunciado)
{
    QTextDocument doc;
    if (!rtf::leer(rtfBytes, doc)) return {};
    QString html = doc.toHtml();
    const qsizetype a = html.indexOf(QStringLiteral("<body"));
    const qsizetype b = html.lastIndexOf(QStringLiteral("</body>"));
    if (a >= 0 && b > a) html = html.mid(html.indexOf(u'>', a) + 1, b - html.indexOf(u'>', a) - 1).trimmed();
    QStringList vistas;
    for (QTextBlock bl = doc.begin(); bl != doc.end(); bl = bl.next())
        for (auto it = bl.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat()) continue;
            const QString nombre = f.toImageFormat().name();
            if (vistas.contains(nombre)) continue;
            vistas << nombre;
            const QVariant v = doc.resource(QTextDocument::ImageResource, QUrl(nombre));
            QImage im = v.value<QImage>();
            if (im.isNull()) continue;
            QByteArray png;
            QBuffer out(&png);
            out.open(QIODevice::WriteOnly);
            im.save(&out, "PNG");
            const QString nuevo = QStringLiteral("imagen%1.png").arg(imagenes.size() + 1);
            imagenes.push_back({nuevo, png, enunciado});
            html.replace(QStringLiteral("src=\"%1\"").arg(nombre.toHtmlEscaped()),
                         QStringLiteral("src=\"%1%2\"").arg(kPrefijoImagen, nuevo));
        }
    return html;
}

} // namespace

Pregunta Desde_Pregunta_Suite(const Registro_Pregunta& r, const std::array<QByteArray, 12>& rtfs, const QByteArray& medio,
                              bool html)
{
    Pregunta p;
    p.titulo = r.Titulo;
    p.nota = r.Punt_Acierto;
    p.unica = r.Multiple == 0;
    p.penalizacion = 0;
    const int n = qBound(0, int(r.Num_Respuestas), Registro_Pregunta::kMaxRespuestas);
    int bien = 0;
    for (int i = 0; i < n; ++i) bien += r.Correcta[size_t(i)] ? 1 : 0;
    const double fallo = r.Punt_Acierto != 0 ? std::min(0.0, r.Punt_Fallo / r.Punt_Acierto) : 0.0;
    auto texto = [&](const QByteArray& b, bool enunciado) {
        if (html) return Texto{cuerpoHtml(b, p.imagenes, enunciado), Formato_Texto::Html};
        return Texto{rtf::textoPlano(b), Formato_Texto::Plano};
    };
    if (!medio.isEmpty()) {
        QBuffer b;
        b.setData(medio);
        b.open(QIODevice::ReadOnly);
        const QByteArray formato = QImageReader(&b).format();
        p.imagenes.push_back({QStringLiteral("imagen.%1").arg(formato == "jpeg" ? QStringLiteral("jpg") : QString::fromLatin1(formato)),
                              medio, true});
    }
    p.texto = texto(rtfs[parte_pregunta::kTexto], true);
    if (html && !medio.isEmpty())
        p.texto.fuente += QStringLiteral("<img src=\"%1%2\">").arg(kPrefijoImagen, p.imagenes.front().nombre);
    for (int i = 0; i < n; ++i) {
        Respuesta a;
        a.texto = texto(rtfs[size_t(1 + i)], false);
        a.fraccion = r.Correcta[size_t(i)] ? (p.unica ? 1.0 : 1.0 / std::max(bien, 1)) : fallo;
        p.respuestas.push_back(std::move(a));
    }
    p.retro_general = texto(rtfs[parte_pregunta::kExplicacion], false);
    return p;
}

} // namespace intercambio
