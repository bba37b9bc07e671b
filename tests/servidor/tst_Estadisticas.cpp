// Item analysis on small classes worked out by hand: facility, the shares unanswered
// and marked, the discrimination of each question against the rest of the work, the
// spread of the scores, KR-20 and the flags.
#include "tools/aula/logica/Estadisticas_Trabajo.h"

#include <QtTest>

#include <cmath>

namespace {

// A student's results from the codes of questions 1, 2, ...
Resultados_Alumno alumno(std::initializer_list<int> codigos)
{
    Resultados_Alumno r{};
    int q = 0;
    for (int c : codigos) r[size_t(q++)] = quint8(c);
    return r;
}

// nullopt written as NaN in the tables.
constexpr double kNada = std::numeric_limits<double>::quiet_NaN();

void compararOpcional(const std::optional<double>& real, double esperado, const char* que)
{
    if (std::isnan(esperado)) {
        QVERIFY2(!real, qPrintable(QStringLiteral("%1: esperado indefinido, da %2").arg(que).arg(real.value_or(0))));
        return;
    }
    QVERIFY2(real, qPrintable(QStringLiteral("%1: indefinido").arg(que)));
    QVERIFY2(std::abs(*real - esperado) < 1e-6, qPrintable(QStringLiteral("%1: %2 en vez de %3").arg(que).arg(*real).arg(esperado)));
}

} // namespace

Q_DECLARE_METATYPE(QList<Resultados_Alumno>)

class tst_Estadisticas : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Per question: facility, unanswered, marked, discrimination, flagged; for the work:
    // mean, median, standard deviation (population) and KR-20.
    void casosAMano_data()
    {
        QTest::addColumn<QList<Resultados_Alumno>>("alumnos");
        QTest::addColumn<int>("preguntas");
        QTest::addColumn<QList<double>>("facilidad");
        QTest::addColumn<QList<double>>("sinResponder");
        QTest::addColumn<QList<double>>("marcadas");
        QTest::addColumn<QList<double>>("discriminacion");
        QTest::addColumn<QList<bool>>("senalada");
        QTest::addColumn<QList<double>>("trabajo"); // media, mediana, desviación, KR-20

        // Scores 3, 2, 1, 0 in a staircase. Rest scores of q1: 2, 1, 0, 0, so
        // r = 0.1875 / sqrt(0.1875 * 0.6875) = sqrt(3/11); q2: 0.25 / sqrt(0.25 * 0.5) = 1/sqrt(2).
        // Variance 1.25, sum of pq 0.625: KR-20 = 3/2 * (1 - 0.625 / 1.25) = 0.75.
        QTest::newRow("escalera") << QList<Resultados_Alumno>{alumno({1, 1, 1}), alumno({1, 1, 0}), alumno({1, 4, 0}),
                                                               alumno({4, 0, 4})}
                                  << 3 << QList<double>{0.75, 0.5, 0.25} << QList<double>{0, 0.25, 0.5}
                                  << QList<double>{0, 0, 0}
                                  << QList<double>{std::sqrt(3.0 / 11), 1 / std::sqrt(2.0), std::sqrt(3.0 / 11)}
                                  << QList<bool>{false, false, false} << QList<double>{1.5, 1.5, std::sqrt(1.25), 0.75};
        // Everybody gets q1 (one of them marks it): no discrimination, flagged as too
        // easy. q2: wrong, unanswered, marked unanswered, right; the rest (q1) never
        // varies, so no discrimination either. Scores 1, 1, 1, 2: variance 0.1875 =
        // sum of pq, KR-20 = 2 * (1 - 1) = 0.
        QTest::newRow("todos aciertan una") << QList<Resultados_Alumno>{alumno({1, 4}), alumno({3, 0}), alumno({1, 2}),
                                                                          alumno({1, 1})}
                                            << 2 << QList<double>{1, 0.25} << QList<double>{0, 0.5}
                                            << QList<double>{0.25, 0.25} << QList<double>{kNada, kNada}
                                            << QList<bool>{true, false} << QList<double>{1.25, 1, std::sqrt(0.1875), 0};
        // q3 is got only by the two weakest: r = -0.4 / sqrt(0.24 * 0.8), flagged; q1
        // -0.08 / sqrt(0.24 * 0.16). Scores 2, 2, 1, 1, 1: variance 0.24, sum of pq
        // 0.72, KR-20 = 3/2 * (1 - 3) = -3, given as it is. Marks (6 = wrong and
        // marked) count in the marked share only.
        QTest::newRow("pregunta al revés") << QList<Resultados_Alumno>{alumno({1, 1, 4}), alumno({1, 1, 6}),
                                                                         alumno({1, 4, 4}), alumno({4, 4, 1}),
                                                                         alumno({4, 4, 3})}
                                           << 3 << QList<double>{0.6, 0.4, 0.4} << QList<double>{0, 0, 0}
                                           << QList<double>{0, 0, 0.4}
                                           << QList<double>{-0.08 / std::sqrt(0.24 * 0.16), kNada, -0.4 / std::sqrt(0.24 * 0.8)}
                                           << QList<bool>{true, false, true}
                                           << QList<double>{1.4, 1, std::sqrt(0.24), -3};
        // Codes the player never writes count as nothing: neither right nor unanswered.
        // One student: no spread, so neither discrimination nor KR-20.
        QTest::newRow("códigos ajenos y un alumno") << QList<Resultados_Alumno>{alumno({9, 1})} << 2
                                                    << QList<double>{0, 1} << QList<double>{0, 0} << QList<double>{0, 0}
                                                    << QList<double>{kNada, kNada} << QList<bool>{true, true}
                                                    << QList<double>{1, 1, 0, kNada};
    }
    void casosAMano()
    {
        QFETCH(QList<Resultados_Alumno>, alumnos);
        QFETCH(int, preguntas);
        QFETCH(QList<double>, facilidad);
        QFETCH(QList<double>, sinResponder);
        QFETCH(QList<double>, marcadas);
        QFETCH(QList<double>, discriminacion);
        QFETCH(QList<bool>, senalada);
        QFETCH(QList<double>, trabajo);

        const Estadisticas_Trabajo e = Calcular_Estadisticas(alumnos, preguntas);
        QCOMPARE(e.alumnos, alumnos.size());
        QCOMPARE(e.preguntas, preguntas);
        QCOMPARE(e.porPregunta.size(), preguntas);
        for (int q = 0; q < preguntas; ++q) {
            const Estadistica_Pregunta& p = e.porPregunta[q];
            QCOMPARE(p.pregunta, q + 1);
            QCOMPARE(p.facilidad, facilidad[q]);
            QCOMPARE(p.sinResponder, sinResponder[q]);
            QCOMPARE(p.marcadas, marcadas[q]);
            compararOpcional(p.discriminacion, discriminacion[q], "discriminación");
            QCOMPARE(p.senalada(), senalada[q]);
        }
        QVERIFY(std::abs(e.media - trabajo[0]) < 1e-9);
        QVERIFY(std::abs(e.mediana - trabajo[1]) < 1e-9);
        QVERIFY(std::abs(e.desviacion - trabajo[2]) < 1e-9);
        compararOpcional(e.kr20, trabajo[3], "KR-20");
        int enHistograma = 0;
        for (int c : e.histograma) enHistograma += c;
        QCOMPARE(enHistograma, alumnos.size());
    }

    // The thresholds as documented: discrimination below 0.2, facility below 0.2 or
    // above 0.9; exactly at a threshold is not flagged.
    void umbrales()
    {
        // Ten students; q1 right for the best k of them, q2 and q3 make the rest vary.
        QList<Resultados_Alumno> clase;
        for (int a = 0; a < 10; ++a) clase << alumno({a < 9 ? 1 : 4, a < 5 ? 1 : 4, a < 2 ? 1 : 4, a < 8 ? 1 : 4});
        const Estadisticas_Trabajo e = Calcular_Estadisticas(clase, 4);
        QCOMPARE(e.porPregunta[0].facilidad, 0.9);
        QVERIFY(!e.porPregunta[0].facilidadExtrema);
        QCOMPARE(e.porPregunta[2].facilidad, 0.2);
        QVERIFY(!e.porPregunta[2].facilidadExtrema);
        // Scores 4, 4, 3, 3, 3, 2, 2, 2, 1, 0 of 4: classes of 100, 75, 50, 25 and 0 % right.
        QVERIFY((e.histograma == std::array<int, estadisticas::kClasesHistograma>{1, 0, 1, 0, 0, 3, 0, 3, 0, 2}));
    }

    void sinAlumnos()
    {
        const Estadisticas_Trabajo e = Calcular_Estadisticas({}, 5);
        QCOMPARE(e.porPregunta.size(), 5);
        QCOMPARE(e.media, 0.0);
        QVERIFY(!e.kr20);
        QVERIFY(!e.porPregunta[0].discriminacion);
    }
};

QTEST_GUILESS_MAIN(tst_Estadisticas)
#include "tst_Estadisticas.moc"
