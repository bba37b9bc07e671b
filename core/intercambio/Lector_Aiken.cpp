#include "core/intercambio/Lector_Aiken.h"

#include <QRegularExpression>
#include <QStringList>

namespace intercambio {

Resultado Leer_Aiken(const QString& texto, Banco& banco)
{
    banco.unidad = QStringLiteral("línea");
    static const QRegularExpression reRespuesta(QStringLiteral("^([A-Za-z])\\s*[.)]\\s+(.*)$"));
    static const QRegularExpression reClave(QStringLiteral("^ANSWER\\s*:\\s*(\\S*)\\s*$"));

    QString limpio = texto;
    limpio.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QStringList lineas = limpio.split(u'\n');
    Pregunta p;
    QString letras;          // the letter of each answer, in order
    bool descartando = false; // a wrong question is skipped up to its ANSWER line or a blank line
    // A question the bank gets wrong is left out, with its first line; the next one
    // starts after its ANSWER line (or the next blank line).
    auto omitir = [&](int linea, const QString& motivo) {
        banco.omitidas.push_back({p.texto.vacio() ? linea : p.origen, motivo});
        p = Pregunta();
        letras.clear();
    };
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const int n = int(i + 1);
        const QString l = lineas[i].trimmed();
        if (descartando) {
            if (l.isEmpty() || reClave.match(l).hasMatch()) descartando = false;
            continue;
        }
        if (l.isEmpty()) continue;
        if (const auto m = reClave.match(l); m.hasMatch()) {
            if (p.texto.vacio() || p.respuestas.empty()) {
                omitir(n, QStringLiteral("ANSWER sin pregunta ni respuestas antes"));
                continue;
            }
            const QString clave = m.captured(1).toUpper();
            const qsizetype k = clave.size() == 1 ? letras.indexOf(clave) : -1;
            if (k < 0) {
                omitir(n, QStringLiteral("la respuesta «%1» no es ninguna de las letras dadas").arg(m.captured(1)));
                continue;
            }
            p.respuestas[size_t(k)].fraccion = 1;
            if (p.respuestas.size() > size_t(10))
                banco.omitidas.push_back({p.origen, QStringLiteral("más de diez respuestas (%1)").arg(p.respuestas.size())});
            else banco.preguntas.push_back(std::move(p));
            p = Pregunta();
            letras.clear();
            continue;
        }
        if (const auto m = reRespuesta.match(l); m.hasMatch() && !p.texto.vacio()) {
            const QString letra = m.captured(1).toUpper();
            if (letras.contains(letra)) {
                omitir(n, QStringLiteral("la letra %1 se repite").arg(letra));
                descartando = true;
                continue;
            }
            letras += letra;
            p.respuestas.push_back({{m.captured(2).trimmed(), Formato_Texto::Plano}, 0, {}});
            continue;
        }
        if (!p.respuestas.empty()) {
            // A new question's text where the answers or the key should go: this one never
            // got its key, and the line starts the next.
            omitir(n, QStringLiteral("la pregunta no termina con «ANSWER: X»"));
            p.origen = n;
            p.texto.fuente = l;
            continue;
        }
        if (p.texto.vacio()) p.origen = n;
        p.texto.fuente += (p.texto.fuente.isEmpty() ? QString() : QStringLiteral("\n")) + l;
    }
    if (!p.texto.vacio()) omitir(p.origen, QStringLiteral("la pregunta no termina con «ANSWER: X»"));
    return Resultado::bien();
}

} // namespace intercambio
