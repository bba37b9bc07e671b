/*
 * Turns the bytes of a question bank into the neutral model and offers the small text and picture
 * helpers that go with it. Reading by path checks the size, loads the whole file, picks the format
 * from the extension and the first bytes, and hands over to the in-memory overload, which calls
 * the reader for that format. The functions keep no state between calls; results travel through
 * the returned value and the `banco` argument.
 */
#include "core/intercambio/Banco_Preguntas.h"

#include "core/formatos/Elementos_Diseno.h"
#include "core/formatos/Texto1252.h"
#include "core/intercambio/Lector_Aiken.h"
#include "core/intercambio/Lector_Gift.h"
#include "core/intercambio/Lector_Moodle_Xml.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextDocument>

#include <algorithm>

namespace intercambio {

std::vector<bool> Pregunta::correctas() const
{
    // Starting at 0 means that a question whose weights are all zero or negative has no right
    // answer.
    double mayor = 0;
    for (const Respuesta& r : respuestas) mayor = std::max(mayor, r.fraccion);
    std::vector<bool> c;
    // Weights 1, 0.5 and -0.25 give true, false, false for a single-choice question and true,
    // true, false for a multiple-choice one. The 1e-9 margin lets equal weights that differ by
    // rounding tie for the highest.
    for (const Respuesta& r : respuestas) c.push_back(r.fraccion > 0 && (!unica || r.fraccion >= mayor - 1e-9));
    return c;
}

Formato_Banco Formato_De(const QString& ruta, QByteArrayView inicio)
{
    const QString ext = QFileInfo(ruta).suffix().toLower();
    if (ext == u"xml") return Formato_Banco::Moodle_Xml;
    if (ext == u"gift") return Formato_Banco::Gift;
    if (ext != u"txt") return Formato_Banco::Desconocido;
    static const QRegularExpression reClave(QStringLiteral("^\\s*ANSWER\\s*:"), QRegularExpression::MultilineOption);
    const QString t = Decodificar_Texto(inicio);
    // A brace anywhere in the sample decides for GIFT, even beside an ANSWER line. A sample cut in
    // the middle of a UTF-8 character may decode as Windows-1252, but the ASCII marks looked for
    // here read the same either way.
    return t.contains(reClave) && !t.contains(u'{') ? Formato_Banco::Aiken : Formato_Banco::Gift;
}

QString Decodificar_Texto(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.sliced(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder d(QStringDecoder::Utf16, QStringDecoder::Flag::ConvertInitialBom);
        return d.decode(bytes);
    }
    // Stateless makes a sequence cut short at the end count as an error instead of being held for
    // a next call. One invalid sequence sends the whole text to Windows-1252: a lone byte E9
    // before a plain letter is not UTF-8, and there it reads as é.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString t = utf8.decode(bytes);
    if (!utf8.hasError()) return t;
    return texto1252::decodificar(bytes);
}

QString Fallo_Imagen(const QByteArray& datos)
{
    QBuffer b;
    b.setData(datos);
    b.open(QIODevice::ReadOnly);
    QImageReader lector(&b);
    if (!lector.canRead()) return QStringLiteral("no es un dibujo en un formato conocido");
    const QSize s = lector.size();
    if (!s.isValid()) return QStringLiteral("su cabecera no se puede leer (dañada o de dimensiones imposibles)");
    // Both limits are needed: 6000 × 5000 passes the side limit, yet its 30,000,000 pixels exceed
    // the 24,000,000 allowed. This must come before read(), which is what allocates the pixels.
    if ( s.width() > kLadoMaximoImagen || s.height() > kLadoMaximoImagen ||
        qint64(s.width()) * s.height() > kPixelesMaximosImagen)
        return QStringLiteral("dimensiones imposibles (%1 × %2)").arg(s.width()).arg(s.height());
    // Decoding checks every row; a picture larger than the screen is decoded at the
    // screen's size, so checking it never holds all its pixels at once.
    const QSize pantalla(superficie::kAncho, superficie::kAlto);
    // Very thin pictures would round down to a side of 0: 4000 × 2 scales to 800 × 0 on an 800 ×
    // 600 surface, and expandedTo makes that 800 × 1.
    if (s.width() > pantalla.width() || s.height() > pantalla.height())
        lector.setScaledSize(s.scaled(pantalla, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    if (lector.read().isNull()) return QStringLiteral("no se puede decodificar (%1)").arg(lector.errorString());
    return {};
}

Resultado Leer_Banco(QByteArrayView datos, Formato_Banco formato, Banco& banco)
{
    // Nothing of an earlier bank survives, even when the format turns out to be unknown.
    banco = Banco();
    switch (formato) {
    case Formato_Banco::Gift: return Leer_Gift(Decodificar_Texto(datos), banco);
    case Formato_Banco::Aiken: return Leer_Aiken(Decodificar_Texto(datos), banco);
    // XML goes in as raw bytes because the document can declare its own encoding; only the
    // plain-text formats pass through Decodificar_Texto.
    case Formato_Banco::Moodle_Xml: return Leer_Moodle_Xml(datos, banco);
    case Formato_Banco::Desconocido: break;
    }
    return Resultado::error(errores::kArchivoIncorrecto,
                            QStringLiteral("formato de banco desconocido: se admiten .gift, .txt (GIFT o Aiken) y .xml"));
}

Resultado Leer_Banco(const QString& ruta, Banco& banco)
{
    QFile f(ruta);
    const QFileInfo info(ruta);
    // A folder also fails isFile, so it gets the same not-found error as a missing path.
    if (!info.isFile()) return Resultado::error(errores::kNoEncontrado, QStringLiteral("no existe el archivo '%1'").arg(ruta));
    if (info.size() > kTamanoMaximoArchivo)
        return Resultado::error(errores::kArchivoIncorrecto,
                                QStringLiteral("'%1' ocupa %2 MB: un banco de preguntas no puede pasar de %3 MB")
                                    .arg(ruta).arg(info.size() / (1024 * 1024)).arg(kTamanoMaximoArchivo / (1024 * 1024)));
    if (!f.open(QIODevice::ReadOnly)) return Resultado::deArchivo(f, false);
    // Asking for one byte more than the limit reveals a file that has grown past it, while still
    // bounding the memory used.
    const QByteArray datos = f.read(kTamanoMaximoArchivo + 1);
    if (datos.size() > kTamanoMaximoArchivo) // grew since it was measured
        return Resultado::error(errores::kArchivoIncorrecto, QStringLiteral("'%1' es demasiado grande").arg(ruta));
    // A read that fails midway can still return some bytes, so the error is checked before they
    // are parsed as a whole bank.
    if (f.error() != QFileDevice::NoError) return Resultado::deArchivo(f, false);
    return Leer_Banco(datos, Formato_De(ruta, QByteArrayView(datos).first(std::min<qsizetype>(datos.size(), 65536))), banco);
}

QString Resumen_Importacion(const Banco& banco, int importadas, const QStringList& avisos)
{
    QString s = QStringLiteral("importadas %1, omitidas %2").arg(importadas).arg(banco.omitidas.size());
    QStringList motivos;
    for (const Omitida& o : banco.omitidas) motivos << QStringLiteral("%1 %2: %3").arg(banco.unidad).arg(o.origen).arg(o.motivo);
    if (!motivos.isEmpty()) s += QStringLiteral(": ") + motivos.join(QStringLiteral("; "));
    QStringList todos;
    for (const Omitida& o : banco.avisos) todos << QStringLiteral("%1 %2: %3").arg(banco.unidad).arg(o.origen).arg(o.motivo);
    // These entries are added as they stand, so they must already name their unit and line, as
    // those from Importar_Preguntas do.
    todos << avisos;
    if (!todos.isEmpty()) s += QStringLiteral("; avisos: ") + todos.join(QStringLiteral("; "));
    return s;
}

QString Texto_Plano(const Texto& t)
{
    if (t.formato == Formato_Texto::Plano) return t.fuente;
    QTextDocument d;
    if (t.formato == Formato_Texto::Html) d.setHtml(t.fuente);
    else d.setMarkdown(t.fuente);
    return d.toPlainText();
}

bool Es_Verdadero(const QString& respuesta)
{
    const QString t = respuesta.trimmed().toLower();
    return t == u"verdadero" || t == u"cierto" || t == u"true";
}

// Either order counts, and the languages may mix: "Cierto" with "False" is a pair.
bool Es_Par_Verdadero_Falso(const QString& a, const QString& b)
{
    auto falso = [](const QString& t) {
        const QString s = t.trimmed().toLower();
        return s == u"falso" || s == u"false";
    };
    return (Es_Verdadero(a) && falso(b)) || (falso(a) && Es_Verdadero(b));
}

QString Titulo_De_Categoria(const QString& categoria)
{
    // A '/' inside a step is written "//".
    const QChar kBarra(0xE000);
    QString c = categoria.trimmed();
    // The private-use character shields a doubled bar from the split: "top/Física//Química" yields
    // the steps "top" and "Física//Química" in shielded form, and the title comes out as
    // "Física/Química".
    c.replace(QStringLiteral("//"), QString(kBarra));
    const QStringList pasos = c.split(u'/', Qt::SkipEmptyParts);
    for (auto it = pasos.crbegin(); it != pasos.crend(); ++it) {
        QString paso = it->trimmed();
        paso.replace(kBarra, u'/');
        // Going from the last step backwards, blank steps, "top" and names wrapped in $ are passed
        // over, so "$course$/top" ends with an empty title.
        if (paso.isEmpty() || (paso.startsWith(u'$') && paso.endsWith(u'$')) || paso == u"top") continue;
        return paso;
    }
    return {};
}

} // namespace intercambio
