/*
 * Turns a manifest, or a list of questions already made, into one package file. A builder used
 * once gathers in a slot table the path of each piece: theme pictures, introduction and question
 * files, taken from where they are or written to a temporary folder. It then hands the table and
 * the header to Guardar_Paquete. The theme has to be placed before the questions, because their
 * answer panels and buttons are measured from its pictures. Helpers stop the work by throwing
 * Fallo, which the two public functions turn into false and a message.
 */
#include "tools/Manifiesto.h"

#include "core/formatos/Archivo_Pregunta.h"
#include "core/formatos/Diseno_Pregunta.h"
#include "core/formatos/Imagenes_Tema.h"
#include "core/ajustes/Iniciales_Ajustes.h"
#include "core/formatos/Multimedia.h"
#include "core/formatos/Paquete.h"
#include "core/formatos/Tema_Predeterminado.h"
#include "core/rtf/Rtf.h"
#include "core/formatos/Texto1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// Raised inside the builder to end it with one message.
struct Fallo
{
    QString mensaje;
};

[[noreturn]] void fallar(const QString& m) { throw Fallo{m}; }

QByteArray aRtf(const QString& texto)
{
    // The test looks at the first five characters and minds case: "{\rtf1 ..." is only encoded,
    // while "Hola" is wrapped in a document.
    if (texto.startsWith(QStringLiteral("{\\rtf"))) return texto1252::codificar(texto);
    return rtf::desdeTextoPlano(texto);
}

// Lays the manifest's fields over the values `r` already holds: a field left out keeps its initial
// value, and an absent object changes nothing. A name the visitor does not take is an error unless
// it is in `calculados`, whose fields are passed over in silence.
template <class R> void aplicar(const QJsonValue& v, R& r, const QString& donde, const QStringList& calculados = {})
{
    if (v.isUndefined()) return;
    if (!v.isObject()) fallar(QStringLiteral("%1 debe ser un objeto").arg(donde));
    const QJsonObject o = v.toObject();
    campos::DeJson d{o, {}, {}};
    R::visitar(r, d);
    if (!d.error.isEmpty()) fallar(QStringLiteral("%1: %2").arg(donde, d.error));
    QStringList desconocidos;
    for (const QString& n : d.desconocidos())
        if (!calculados.contains(n)) desconocidos << n;
    if (!desconocidos.isEmpty())
        fallar(QStringLiteral("%1: campo desconocido %2").arg(donde, desconocidos.join(QStringLiteral(", "))));
}

// An absent key gives an empty string unless `obligatorio`; a key present with another type, null
// included, fails in both cases.
QString texto(const QJsonObject& o, const char* clave, const QString& donde, bool obligatorio)
{
    const QJsonValue v = o.value(QLatin1String(clave));
    if (v.isUndefined() && !obligatorio) return {};
    if (!v.isString()) fallar(QStringLiteral("%1.%2 debe ser un texto").arg(donde, QLatin1String(clave)));
    return v.toString();
}

// Serves one package per object: `archivos_` and `tamanos_` fill up as the steps run and are not
// cleared. The temporary folder goes with the object, so the package has to be saved while it
// lives.
class Constructor
{
public:
    Constructor(const QString& manifiesto, const QString& salida, const Entorno_Empaquetado& entorno)
        : base_(QFileInfo(manifiesto).absoluteDir()), manifiesto_(manifiesto), salida_(salida), entorno_(entorno) {}

    // Nothing is written to `salida_` before the last step, so a mistake in the manifest leaves an
    // earlier output as it was.
    QString construir()
    {
        if (!tmp_.isValid()) fallar(QStringLiteral("no se puede crear una carpeta temporal"));
        const QJsonObject m = leerManifiesto();
        const QStringList claves{QStringLiteral("header"), QStringLiteral("intro"), QStringLiteral("theme"), QStringLiteral("questions")};
        for (const QString& k : m.keys())
            if (!claves.contains(k)) fallar(QStringLiteral("clave desconocida en el manifiesto: %1").arg(k));

        Cabecera_Test c = Cabecera_Test::Nueva(entorno_.cabecera);
        const QStringList calculados{QStringLiteral("Num_Preguntas"), QStringLiteral("Parte_Posicion"),
                                     QStringLiteral("Parte_Longitud"), QStringLiteral("Version"),
                                     QStringLiteral("Fecha"), QStringLiteral("Control")};
        aplicar(m.value(QStringLiteral("header")), c, QStringLiteral("header"), calculados);
        if (c.Titulo.trimmed().isEmpty()) fallar(QStringLiteral("header.Titulo no puede estar vacío"));

        tema(m.value(QStringLiteral("theme")), c);

        if (m.contains(QStringLiteral("intro"))) {
            const QString intro = texto(m, "intro", QStringLiteral("manifiesto"), true);
            archivos_[parte_paquete::kIntroduccion] = escribirTmp(QStringLiteral("intro.rtf"), aRtf(intro));
            // An introduction switches itself on unless the header decides: with Con_Introduccion
            // 0 in the manifest the text is still packed and the field stays 0.
            if (!m.value(QStringLiteral("header")).toObject().contains(QStringLiteral("Con_Introduccion")))
                c.Con_Introduccion = 1;
        }

        const QJsonValue qs = m.value(QStringLiteral("questions"));
        if (!qs.isUndefined() && !qs.isArray()) fallar(QStringLiteral("questions debe ser una lista"));
        const QJsonArray preguntas = qs.toArray();
        // Questions take slots 0 to kPreguntas - 1 and the following ones belong to other parts,
        // so one question more would land on theirs.
        if (preguntas.size() > parte_paquete::kPreguntas)
            fallar(QStringLiteral("un trabajo tiene como mucho 100 preguntas (hay %1)").arg(preguntas.size()));
        for (qsizetype i = 0; i < preguntas.size(); ++i) pregunta(int(i), preguntas[i]);
        return guardar(c, int(preguntas.size()));
    }

    // A work of questions already made: the default theme, the title, and each
    // question laid out and written like a manifest's.
    QString construir(const QString& titulo, std::vector<Pregunta_Hecha>& preguntas)
    {
        if (!tmp_.isValid()) fallar(QStringLiteral("no se puede crear una carpeta temporal"));
        if (preguntas.size() > size_t(parte_paquete::kPreguntas))
            fallar(QStringLiteral("un trabajo tiene como mucho 100 preguntas (hay %1)").arg(preguntas.size()));
        Cabecera_Test c = Cabecera_Test::Nueva(entorno_.cabecera);
        c.Titulo = titulo;
        if (c.Titulo.trimmed().isEmpty()) fallar(QStringLiteral("el título no puede estar vacío"));
        tema(QJsonValue(QJsonValue::Undefined), c);
        // Neither the panel nor the button sizes count as given, so both are laid out for each
        // question.
        for (size_t i = 0; i < preguntas.size(); ++i)
            guardarPregunta(int(i), preguntas[i].registro, preguntas[i].contenido, false, false,
                            QStringLiteral("pregunta %1").arg(i + 1));
        return guardar(c, int(preguntas.size()));
    }

private:
    QString guardar(Cabecera_Test& c, int preguntas)
    {
        // The narrowing to a byte loses nothing: both callers have already refused more than
        // kPreguntas questions.
        c.Num_Preguntas = quint8(preguntas);
        const Resultado r = Guardar_Paquete(salida_, c, archivos_, {}, entorno_.reloj);
        // A full disk is the output's failure, said as such (the description names the output too).
        if (r.numero == errores::kDiscoLleno)
            fallar(QStringLiteral("no se pudo guardar '%1': disco lleno (error %2)").arg(salida_).arg(r.numero));
        if (!r) fallar(QStringLiteral("no se pudo guardar '%1': %2 (error %3)").arg(salida_, r.descripcion).arg(r.numero));
        return QStringLiteral("%1: %2 preguntas, %3 bytes").arg(salida_).arg(preguntas).arg(QFileInfo(salida_).size());
    }

    QJsonObject leerManifiesto()
    {
        QFile f(manifiesto_);
        if (!f.open(QIODevice::ReadOnly)) fallar(QStringLiteral("no se puede abrir '%1': %2").arg(manifiesto_, f.errorString()));
        QJsonParseError e;
        const QJsonDocument d = QJsonDocument::fromJson(f.readAll(), &e);
        if (e.error != QJsonParseError::NoError)
            fallar(QStringLiteral("'%1' no es JSON válido (posición %2): %3").arg(manifiesto_).arg(e.offset).arg(e.errorString()));
        if (!d.isObject()) fallar(QStringLiteral("el manifiesto debe ser un objeto JSON"));
        return d.object();
    }

    // Resolves against the manifest's folder, not the working one; an absolute path is kept, as
    // QDir::filePath does. A missing file is reported here with its place in the manifest, before
    // any saving starts.
    QString ruta(const QString& relativa, const QString& donde) const
    {
        const QString r = QDir::cleanPath(base_.filePath(relativa));
        if (!QFileInfo(r).isFile()) fallar(QStringLiteral("%1: no existe el archivo '%2'").arg(donde, relativa));
        return r;
    }

    // The path returned is good while `tmp_` exists. Names must differ within one package, since a
    // second write under the same name replaces the first.
    QString escribirTmp(const QString& nombre, const QByteArray& datos)
    {
        const QString r = tmp_.filePath(nombre);
        QFile f(r);
        if (!f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size())
            fallar(QStringLiteral("no se puede escribir '%1'").arg(r));
        return r;
    }

    // Fills the slot, the header's layout entry and the remembered size of each theme picture. A
    // picture named in the manifest is used from its own place; the others are written out from
    // the carried defaults.
    void tema(const QJsonValue& v, Cabecera_Test& c)
    {
        if (!v.isUndefined() && !v.isObject()) fallar(QStringLiteral("theme debe ser un objeto"));
        const QJsonObject t = v.toObject();
        QStringList usados;
        for (const Grafico_Tema& g : Graficos_Tema()) {
            const int slot = Ranura_Tema(g.imagen);
            const QString nombre = g.archivo_editor.toString();
            if (t.contains(nombre)) {
                usados << nombre;
                if (!t.value(nombre).isString()) fallar(QStringLiteral("theme.%1 debe ser una ruta").arg(nombre));
                archivos_[slot] = ruta(t.value(nombre).toString(), QStringLiteral("theme.") + nombre);
            } else {
                const QByteArray predeterminado = Tema_Predeterminado::Bytes(g.imagen);
                if (predeterminado.isEmpty()) fallar(QStringLiteral("falta el dibujo predeterminado '%1'").arg(nombre));
                archivos_[slot] = escribirTmp(QStringLiteral("tema_") + nombre, predeterminado);
            }
            // The size the player shows it at: a picture larger than the screen never
            // gives an element a size beyond it.
            const QSize s = Tamano_Visible_Tema(QImageReader(archivos_[slot]).size(), g.imagen);
            const int e = Elemento_Tema(g.imagen);
            c.Diseno_X[e] = 0;
            c.Diseno_Y[e] = 0;
            // Where the size is invalid QSize holds -1, and qMax stores 0 instead.
            c.Diseno_Ancho[e] = qint16(qMax(0, s.width()));
            c.Diseno_Alto[e] = qint16(qMax(0, s.height()));
            c.Diseno_Opcion[e] = elemento::kDispuesto;
            tamanos_[slot] = s.isValid() ? s : QSize(0, 0);
        }
        // Names the loop did not use match no theme picture. Without this check a misspelt
        // "on.gif" would leave the default in place unnoticed.
        for (const QString& k : t.keys())
            if (!usados.contains(k)) fallar(QStringLiteral("theme: dibujo desconocido '%1'").arg(k));
    }

    // Reads one question into a new record and its contents, and leaves layout and saving to
    // guardarPregunta. The record's fields go in first because the checks on the answers look at
    // the merged values.
    void pregunta(int i, const QJsonValue& v)
    {
        const QString donde = QStringLiteral("questions[%1]").arg(i);
        if (!v.isObject()) fallar(donde + QStringLiteral(" debe ser un objeto"));
        const QJsonObject q = v.toObject();
        const QStringList claves{QStringLiteral("record"), QStringLiteral("text"), QStringLiteral("answers"),
                                 QStringLiteral("explanation"), QStringLiteral("media"), QStringLiteral("explanation_media")};
        for (const QString& k : q.keys())
            if (!claves.contains(k)) fallar(QStringLiteral("%1: clave desconocida %2").arg(donde, k));

        Registro_Pregunta r = Registro_Pregunta::Nueva(entorno_.pregunta);
        // Kept beside `r` to know which fields the manifest itself gave; `r` alone cannot tell a
        // given value from an initial one.
        const QJsonObject registro = q.value(QStringLiteral("record")).toObject();
        aplicar(q.value(QStringLiteral("record")), r, donde + QStringLiteral(".record"),
                {QStringLiteral("Version"), QStringLiteral("Fecha"), QStringLiteral("Parte_Posicion"),
                 QStringLiteral("Parte_Longitud"), QStringLiteral("Parte_Tipo")});

        Contenido_Pregunta c;
        c.rtf[parte_pregunta::kTexto] = aRtf(texto(q, "text", donde, true));
        const QJsonValue a = q.value(QStringLiteral("answers"));
        if (!a.isArray() || a.toArray().isEmpty() || a.toArray().size() > Registro_Pregunta::kMaxRespuestas)
            fallar(donde + QStringLiteral(".answers debe ser una lista de 1 a 10 textos"));
        const QJsonArray respuestas = a.toArray();
        for (qsizetype j = 0; j < respuestas.size(); ++j) {
            if (!respuestas[j].isString()) fallar(QStringLiteral("%1.answers[%2] debe ser un texto").arg(donde).arg(j));
            // Answers are numbered from part 1: answers[0] goes to part 1, answers[9] to part 10.
            c.rtf[size_t(1 + j)] = aRtf(respuestas[j].toString());
        }
        // With four answers and no Num_Respuestas the count becomes 4; with Num_Respuestas 3 and
        // four answers the manifest contradicts itself and fails.
        if (!registro.contains(QStringLiteral("Num_Respuestas"))) r.Num_Respuestas = quint8(respuestas.size());
        else if (r.Num_Respuestas != respuestas.size())
            fallar(QStringLiteral("%1: Num_Respuestas (%2) no coincide con las %3 respuestas dadas")
                       .arg(donde).arg(r.Num_Respuestas).arg(respuestas.size()));
        int correctas = 0;
        // Only the answers that exist are counted, so a mark on a later position is ignored. With
        // Multiple 0, two marks fail, and one or none pass.
        for (int j = 0; j < r.Num_Respuestas; ++j) correctas += r.Correcta[size_t(j)] ? 1 : 0;
        if (r.Multiple == 0 && correctas > 1) fallar(donde + QStringLiteral(": Tiene una selección múltiple."));
        c.rtf[parte_pregunta::kExplicacion] = aRtf(texto(q, "explanation", donde, false));

        // Both calls may change Parte_Tipo in `r`, so they come before the record is written.
        c.multimedia_pregunta = medio(q, "media", donde, r, parte_pregunta::kMultimediaPregunta);
        c.multimedia_explicacion = medio(q, "explanation_media", donde, r, parte_pregunta::kMultimediaExplicacion);

        // The designer's rules apply to what the record leaves alone: the panel unless
        // the record reaches the marks and texts (elements 8 on), the button sizes unless
        // it gives widths or heights.
        bool panelDado = false, tamanosDados = false;
        for (const QString& k : registro.keys()) {
            if (!k.startsWith(QStringLiteral("Diseno_"))) continue;
            // A list of 8 values covers elements 0 to 7 and still leaves the panel to be laid out;
            // one of 9 reaches the first mark and counts as a panel given by the record.
            panelDado |= registro.value(k).toArray().size() > elemento::kPrimeraMarca;
            tamanosDados |= k == u"Diseno_Ancho" || k == u"Diseno_Alto";
        }
        guardarPregunta(i, r, c, panelDado, tamanosDados, donde);
    }

    // Last step for questions from either source. It needs `tamanos_` as tema() left it, and
    // changes the layout in `r` before writing the record.
    void guardarPregunta(int i, Registro_Pregunta& r, const Contenido_Pregunta& c, bool panelDado, bool tamanosDados,
                         const QString& donde)
    {
        if (!panelDado) Disponer_Panel_Respuestas(r, tamanos_[Ranura_Tema(Imagen_Tema::On)]);
        if (!tamanosDados) {
            std::array<QSize, boton::kTotal> botones;
            for (int b = 0; b < boton::kTotal; ++b) botones[size_t(b)] = tamanos_[Ranura_Tema(Imagen_Boton_Activo(b))];
            Ajustar_Botones(r, botones);
        }

        // Numbered from 1 with three digits: question 0 is 001.prk, question 99 is 100.prk.
        const QString archivo = tmp_.filePath(QStringLiteral("%1.prk").arg(i + 1, 3, 10, QLatin1Char('0')));
        // A scratch file: only the package is kept, and only it waits for the disk.
        if (const Resultado res = Guardar_Pregunta(archivo, r, c, {}, entorno_.reloj, true); !res)
            fallar(QStringLiteral("%1: no se pudo escribir la pregunta: %2").arg(donde, res.descripcion));
        archivos_[size_t(i)] = archivo;
    }

    // Gives the content's value for one of the two media: the text in lower case when
    // Es_Logo_O_Nada accepts it, otherwise the path of an existing file. Only in the second case
    // is the type recorded in `r`.
    QString medio(const QJsonObject& q, const char* clave, const QString& donde, Registro_Pregunta& r, int parte)
    {
        const QString v = texto(q, clave, donde, false).trimmed();
        if (Es_Logo_O_Nada(v)) return v.toLower();
        const QString p = ruta(v, donde + u'.' + QLatin1String(clave));
        r.Parte_Tipo[size_t(parte)] = Tipo_Multimedia(QFileInfo(p).fileName());
        return p;
    }

    QDir base_;
    QString manifiesto_, salida_;
    Entorno_Empaquetado entorno_;
    QTemporaryDir tmp_;
    Tabla_Partes archivos_;
    // Visible size of each theme picture by slot, 0 x 0 if it could not be measured. Slots of
    // other parts are not set.
    std::array<QSize, parte_paquete::kSlots> tamanos_;
};

} // namespace

// As a default argument it is evaluated on each call that gives no environment, so the settings
// are read anew for that package.
Entorno_Empaquetado Entorno_Del_Sistema()
{
    return {Iniciales_Cabecera_De_Ajustes(), Iniciales_Pregunta_De_Ajustes(), Reloj_Sistema()};
}

// Questions come by non-const reference: the layout worked out for them stays in the caller's
// records, even when a later step fails.
bool Empaquetar_Preguntas(const QString& titulo, std::vector<Pregunta_Hecha>& preguntas, const QString& salida,
                          QString& error, QString* resumen, const Entorno_Empaquetado& entorno)
{
    // Only Fallo becomes a message; another exception, such as lack of memory, passes on to the
    // caller. `c` is destroyed before the handler runs, so the temporary folder is cleaned up on
    // failure too.
    try {
        Constructor c(QString(), salida, entorno);
        const QString r = c.construir(titulo, preguntas);
        if (resumen) *resumen = r;
        return true;
    } catch (const Fallo& f) {
        error = f.mensaje;
        return false;
    }
}

bool Empaquetar(const QString& manifiesto, const QString& salida, QString& error, QString* resumen,
                const Entorno_Empaquetado& entorno)
{
    try {
        Constructor c(manifiesto, salida, entorno);
        const QString r = c.construir();
        if (resumen) *resumen = r;
        return true;
    } catch (const Fallo& f) {
        error = f.mensaje;
        return false;
    }
}
