#include "core/intercambio/Lector_Aiken.h"

#include <QRegularExpression>
#include <QStringList>

namespace intercambio {

Resultado Leer_Aiken(const QString& texto, Banco& banco)
{
    banco.unidad = QStringLiteral("línea");
    static const QRegularExpression reRespuesta(QStringLiteral("^([A-Za-z])\\s*[.)]\\s+(.*)$"));
    static const QRegularExpression reClave(QStringLiteral("^ANSWER\\s*:\\s*(\\S*)\\s*$"));
    auto fallo = [](int linea, const QString& m) {
        return Resultado::error(errores::kArchivoIncorrecto, QStringLiteral("línea %1: %2").arg(linea).arg(m));
    };

    QString limpio = texto;
    limpio.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QStringList lineas = limpio.split(u'\n');
    Pregunta p;
    QString letras; // the letter of each answer, in order
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const int n = int(i + 1);
        const QString l = lineas[i].trimmed();
        if (l.isEmpty()) continue;
        if (const auto m = reClave.match(l); m.hasMatch()) {
            if (p.texto.vacio() || p.respuestas.empty()) return fallo(n, QStringLiteral("ANSWER sin pregunta ni respuestas antes"));
            const QString clave = m.captured(1).toUpper();
            const qsizetype k = clave.size() == 1 ? letras.indexOf(clave) : -1;
            if (k < 0) return fallo(n, QStringLiteral("la respuesta «%1» no es ninguna de las letras dadas").arg(m.captured(1)));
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
            if (letras.contains(letra)) return fallo(n, QStringLiteral("la letra %1 se repite").arg(letra));
            letras += letra;
            p.respuestas.push_back({{m.captured(2).trimmed(), Formato_Texto::Plano}, 0, {}});
            continue;
        }
        if (!p.respuestas.empty()) return fallo(n, QStringLiteral("se esperaba otra respuesta («B)» o «B.») o «ANSWER: X»"));
        if (p.texto.vacio()) p.origen = n;
        p.texto.fuente += (p.texto.fuente.isEmpty() ? QString() : QStringLiteral("\n")) + l;
    }
    if (!p.texto.vacio()) return fallo(p.origen, QStringLiteral("la pregunta no termina con «ANSWER: X»"));
    return Resultado::bien();
}

} // namespace intercambio
