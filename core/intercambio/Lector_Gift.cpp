/*
 * Splits a GIFT bank into questions and keeps those that are true/false or multiple choice; the
 * others are listed as omitted with their starting line. Lines are gathered into a block until a
 * blank line closes it, then the block has its escapes hidden and is taken apart step by step:
 * title, format, braces, general feedback, kind, answers. Hidden escapes are put back only when a
 * piece becomes final text, so hiding must come before any splitting. The category is kept between
 * questions.
 */
#include "core/intercambio/Lector_Gift.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextDocument>

namespace intercambio {

namespace {

// While the structure is parsed, each escaped character stands in as a private-use
// character, so that "\{" or "\=" never opens a block or an answer.
const QString kEscapables = QStringLiteral("~=#{}:\\");
// The character at index k of kEscapables becomes this value plus k, so "\{" (index 3) turns into
// U+E003 until restaurar() reverses it.
constexpr char16_t kPrimerEscape = 0xE000;

QString ocultarEscapes(const QString& s)
{
    QString r;
    r.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        // Characters of the input that already fall in the reserved range are dropped; restaurar()
        // would otherwise turn them into '~', '=' and so on.
        if ((c.unicode() >= kPrimerEscape && c.unicode() < kPrimerEscape + kEscapables.size())) continue;
        if (c == u'\\' && i + 1 < s.size()) {
            const qsizetype k = kEscapables.indexOf(s[i + 1]);
            if (k >= 0) {
                r += QChar(char16_t(kPrimerEscape + k));
                ++i;
                continue;
            }
            // Scanning left to right matters: in "\\n" the pair "\\" is consumed first and the n
            // stays a letter. Any other backslash is kept as it is.
            if (s[i + 1] == u'n') {
                r += u'\n';
                ++i;
                continue;
            }
        }
        r += c;
    }
    return r;
}

// Call it only on pieces that will not be split again.
QString restaurar(QString s)
{
    for (qsizetype k = 0; k < kEscapables.size(); ++k) s.replace(QChar(char16_t(kPrimerEscape + k)), kEscapables[k]);
    return s.trimmed();
}

struct Lector
{
    Banco& banco;
    QString categoria;

    void omitir(int linea, const QString& motivo) { banco.omitidas.push_back({linea, motivo}); }

    // Without a format mark, or with [moodle], the format is guessed from the restored text;
    // [plain] keeps the initial value.
    Texto texto(const QString& fuente, const QString& formato) const
    {
        Texto t{restaurar(fuente), Formato_Texto::Plano};
        if (formato == u"html") t.formato = Formato_Texto::Html;
        else if (formato == u"markdown") t.formato = Formato_Texto::Markdown;
        else if (formato.isEmpty() || formato == u"moodle")
            t.formato = Qt::mightBeRichText(t.fuente) ? Formato_Texto::Html : Formato_Texto::Plano;
        return t;
    }

    // An answer's text and its feedback, split at its first '#'.
    void conRetro(const QString& cuerpo, const QString& formato, Texto& t, Texto& retro) const
    {
        const qsizetype h = cuerpo.indexOf(u'#');
        t = texto(h < 0 ? cuerpo : cuerpo.left(h), formato);
        if (h >= 0) retro = texto(cuerpo.mid(h + 1), formato);
    }

    // Expects text from ocultarEscapes(). Each path ends with exactly one entry, in
    // banco.preguntas or in banco.omitidas.
    void pregunta(QString t, int linea)
    {
        Pregunta p;
        p.origen = linea;
        p.categoria = categoria;
        t = t.trimmed();
        if (t.startsWith(QStringLiteral("::"))) {
            const qsizetype fin = t.indexOf(QStringLiteral("::"), 2);
            if (fin < 0) return omitir(linea, QStringLiteral("el título no se cierra con '::'"));
            p.titulo = restaurar(t.mid(2, fin - 2));
            t = t.mid(fin + 2).trimmed();
        }
        QString formato;
        static const QRegularExpression reFormato(QStringLiteral("^\\[(html|moodle|plain|markdown)\\]"));
        if (const auto m = reFormato.match(t); m.hasMatch()) {
            formato = m.captured(1);
            t = t.mid(m.capturedLength());
        }
        const qsizetype a = t.indexOf(u'{');
        if (a < 0) {
            if (t.contains(u'}')) return omitir(linea, QStringLiteral("hay una '}' sin su '{'"));
            return omitir(linea, QStringLiteral("texto sin respuestas (descripción)"));
        }
        // Escaped braces are hidden by now, so the first '}' is the real end. Another '{' before
        // it means the block was never closed.
        const qsizetype b = t.indexOf(u'}', a);
        const qsizetype otra = t.indexOf(u'{', a + 1);
        if (b < 0 || (otra >= 0 && otra < b)) return omitir(linea, QStringLiteral("la llave '{' no se cierra"));
        const QString antes = t.left(a).trimmed(), despues = t.mid(b + 1).trimmed();
        if (despues.contains(u'{')) return omitir(linea, QStringLiteral("pregunta de varios huecos (cloze)"));
        // Text after the block makes a missing-word question: the block is the blank.
        p.texto = texto(despues.isEmpty() ? antes : antes + QStringLiteral(" _____ ") + despues, formato);
        QString dentro = t.mid(a + 1, b - a - 1).trimmed();

        if (dentro.isEmpty()) return omitir(linea, QStringLiteral("pregunta de tipo ensayo"));
        // The general feedback is split off before the kind is decided, so that
        // "{T####general}" is still true/false.
        if (const qsizetype general = dentro.indexOf(QStringLiteral("####")); general >= 0) {
            p.retro_general = texto(dentro.mid(general + 4), formato);
            dentro = dentro.left(general).trimmed();
        }
        if (dentro.startsWith(u'#')) return omitir(linea, QStringLiteral("pregunta de tipo numérica"));

        // The anchors allow only spaces or a '#' after the word, so "{Tokio}" is not taken as
        // true. Feedback may span lines.
        static const QRegularExpression reVf(QStringLiteral("^(T|TRUE|F|FALSE)\\s*(#.*)?$"),
                                             QRegularExpression::CaseInsensitiveOption |
                                                 QRegularExpression::DotMatchesEverythingOption);
        if (const auto m = reVf.match(dentro); m.hasMatch()) {
            const bool verdad = m.captured(1).at(0).toUpper() == u'T';
            // "{T#wrong#right}": the first feedback is for a wrong answer, the second for the right one.
            const QStringList retros = m.captured(2).mid(1).split(u'#');
            Respuesta v{{QStringLiteral("Verdadero"), Formato_Texto::Plano}, verdad ? 1.0 : 0.0, {}};
            Respuesta f{{QStringLiteral("Falso"), Formato_Texto::Plano}, verdad ? 0.0 : 1.0, {}};
            // With "{F#No#Sí}", "No" goes to Verdadero, the wrong choice, and "Sí" to Falso. A
            // missing second part gives an empty text.
            if (!m.captured(2).isEmpty()) {
                Texto mal = texto(retros.value(0), formato), bien = texto(retros.value(1), formato);
                (verdad ? f : v).retro = mal;
                (verdad ? v : f).retro = bien;
            }
            p.respuestas = {v, f};
            p.verdadero_falso = true;
            banco.preguntas.push_back(std::move(p));
            return;
        }

        // Only multiple choice has '~' answers. Without one, the block is matching when
        // every answer is "=a -> b", else short answer: neither has a place here.
        if (!dentro.contains(u'~')) {
            const QStringList partes = dentro.split(u'=', Qt::SkipEmptyParts);
            bool pares = dentro.startsWith(u'=') && !partes.isEmpty();
            // One answer without an arrow is enough to make it short answer, as in "=2 -> dos
            // =tres".
            for (const QString& parte : partes) pares &= parte.contains(QStringLiteral("->"));
            return omitir(linea, pares ? QStringLiteral("pregunta de emparejamiento")
                                       : QStringLiteral("pregunta de respuesta corta"));
        }
        // Guarantees that the loop below finds a mark at each start position.
        if (!dentro.startsWith(u'=') && !dentro.startsWith(u'~'))
            return omitir(linea, QStringLiteral("las respuestas deben empezar por '=' o '~'"));

        // "~%33,3%" gives 0.333 and "~%-50%" gives -0.5; a weight also replaces the 1.0 that '='
        // sets.
        static const QRegularExpression rePeso(QStringLiteral("^\\s*%(-?\\d+(?:[.,]\\d+)?)%"));
        bool hayIgual = false;
        qsizetype i = 0;
        // Each turn cuts from one mark to the next: in "=Roma~Pisa", i = 0 and j = 5 give "Roma",
        // then i moves to 5.
        while (i < dentro.size()) {
            const QChar marca = dentro[i];
            qsizetype j = i + 1;
            while (j < dentro.size() && dentro[j] != u'=' && dentro[j] != u'~') ++j;
            QString cuerpo = dentro.mid(i + 1, j - i - 1);
            Respuesta r;
            r.fraccion = marca == u'=' ? 1.0 : 0.0;
            hayIgual |= marca == u'=';
            if (const auto m = rePeso.match(cuerpo); m.hasMatch()) {
                r.fraccion = m.captured(1).replace(u',', u'.').toDouble() / 100.0;
                cuerpo = cuerpo.mid(m.capturedLength());
            }
            conRetro(cuerpo, formato, r.texto, r.retro);
            p.respuestas.push_back(std::move(r));
            i = j;
        }
        if (p.respuestas.size() > size_t(10))
            return omitir(linea, QStringLiteral("más de diez respuestas (%1)").arg(p.respuestas.size()));
        // Any '=' makes it a one-answer question; with only '~' answers, the weights alone carry
        // the marks.
        p.unica = hayIgual;
        bool alguna = false;
        for (const Respuesta& r : p.respuestas) alguna |= r.fraccion > 0;
        if (!alguna) return omitir(linea, QStringLiteral("ninguna respuesta es correcta"));
        banco.preguntas.push_back(std::move(p));
    }
};

} // namespace

// Returns success even for a bank with malformed questions; those are only listed in
// banco.omitidas.
Resultado Leer_Gift(const QString& texto, Banco& banco)
{
    banco.unidad = QStringLiteral("línea");
    Lector lector{banco, {}};
    QString limpio = texto;
    limpio.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QStringList lineas = limpio.split(u'\n');
    QString bloque;
    int inicio = 0;
    auto cerrar = [&] {
        // Zero means no open question, so several blank lines in a row do nothing.
        if (inicio == 0) return;
        lector.pregunta(ocultarEscapes(bloque), inicio);
        bloque.clear();
        inicio = 0;
    };
    for (qsizetype n = 0; n < lineas.size(); ++n) {
        const QString l = lineas[n];
        const QString recortada = l.trimmed();
        if (recortada.startsWith(QStringLiteral("//"))) continue; // a comment, not a separator
        if (recortada.isEmpty()) {
            cerrar();
            continue;
        }
        // Recognised only between questions; inside one, such a line is taken as its text. The 10
        // is the length of the mark.
        if (inicio == 0 && recortada.startsWith(QStringLiteral("$CATEGORY:"))) {
            lector.categoria = recortada.mid(10).trimmed();
            continue;
        }
        if (inicio == 0) inicio = int(n + 1);
        bloque += l + u'\n';
    }
    // The last question may have no blank line after it.
    cerrar();
    return Resultado::bien();
}

} // namespace intercambio
