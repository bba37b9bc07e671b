#pragma once
// Works to score and what scoring must find in them, written out by hand: the table the
// run logic's scoring suite runs on records and the player's runs through a package.
// Needs the player's run logic.

#include "core/formatos/Registro_Pregunta.h"
#include "player/logica/Estado_Run.h"
#include "player/logica/Puntuacion.h"

#include <QtTest>

namespace casos_puntuacion {

// A work to score. Each question is "correct/chosen [flags]": one digit per answer
// ("101/100"); a chosen pattern longer than the correct one also ticks answers beyond
// Num_Respuestas; "X" as the chosen pattern is the correction screen's forced wrong.
// Flags: "oro" gold, "m" marked, "perdida" its question was not checked (as the classroom
// skips one it cannot read), so scoring has no record of it.
struct Caso
{
    QStringList preguntas;
    double acierto = 1, fallo = 0, nc = 0;
    qint16 maxFallos = 0;
    double maxOro = 0;
    bool usarPunt = false;
    double puntFallido = 0;
    double enTiempo = 0, fueraTiempo = 0;
    bool finPorTiempo = false, fueraFallido = false;
    qint32 tiempoTotal = 600, restante = 0, pasados = 0; // Tiempos[0], Tiempos[101]
};

// R W U G, T, S, the rules as "tiempo oro puntuación errores" digits, Resultado codes,
// Puntuacion.
struct Esperado
{
    int R, W, U, G;
    double T;
    qint32 S;
    QString reglas;
    QList<int> resultados;
    qint32 puntuacion;
};

inline QStringList repetir(const QString& p, int n) { return QStringList(n, p); }

inline std::pair<QString, QString> partes(const QString& pregunta)
{
    const QStringList p = pregunta.section(u' ', 0, 0).split(u'/');
    return {p.value(0), p.value(1)};
}

// The case's rules in the header; every rule it does not name is off.
inline void cabecera(const Caso& k, Cabecera_Test& c)
{
    c.Max_Fallos = k.maxFallos;
    c.Max_Fallos_Oro = k.maxOro;
    c.Usar_Punt_Fallido = k.usarPunt;
    c.Punt_Fallido = k.puntFallido;
    c.Punt_En_Tiempo = k.enTiempo;
    c.Punt_Fuera_Tiempo = k.fueraTiempo;
    c.Fin_Por_Tiempo = k.finPorTiempo;
    c.Fuera_Tiempo_Fallido = k.fueraFallido;
    c.Tiempo_Total = k.tiempoTotal;
}

inline void registro(const Caso& k, int q, Registro_Pregunta& r)
{
    const QString caso = k.preguntas[q - 1];
    const QString correcta = partes(caso).first;
    r.Num_Respuestas = quint8(correcta.size());
    r.Correcta.fill(0);
    for (int a = 0; a < correcta.size(); ++a) r.Correcta[size_t(a)] = quint8(correcta[a].digitValue());
    r.Oro = caso.contains(QStringLiteral(" oro"));
    r.Punt_Acierto = k.acierto;
    r.Punt_Fallo = k.fallo;
    r.Punt_NC = k.nc;
}

inline bool perdida(const Caso& k, int q) { return k.preguntas[q - 1].contains(QStringLiteral(" perdida")); }

// The student's answers, marks and times of the case.
inline void respuestas(const Caso& k, Estado_Run& e)
{
    for (int q = 1; q <= k.preguntas.size(); ++q) {
        const QString caso = k.preguntas[q - 1];
        const QString elegidas = partes(caso).second;
        auto& fila = e.Respuestas_Alumno[size_t(q)];
        if (elegidas == u"X") fila[1] = 10;
        else
            for (int a = 0; a < elegidas.size(); ++a) fila[size_t(a + 1)] = quint8(elegidas[a].digitValue());
        e.Marcadas[size_t(q)] = caso.contains(QStringLiteral(" m"));
    }
    e.Tiempos[0] = k.restante;
    e.Tiempos[101] = k.pasados;
}

// Fields of the work record that scoring must leave as they were.
inline void trabajoPrevio(Estado_Run& e, int n)
{
    e.Trabajo.Id_Trabajo = 77;
    e.Trabajo.Titulo = QStringLiteral("Del menú");
    e.Trabajo.Resultado[size_t(n)] = 9; // beyond the work: left alone
}

// What one case must give, in the result and in the work record.
inline void comprobar(const Caso& caso, const Esperado& esperado, const Resultado_Puntuacion& r, const Estado_Run& e)
{
    const int n = int(caso.preguntas.size());
    QCOMPARE(r.R, esperado.R);
    QCOMPARE(r.W, esperado.W);
    QCOMPARE(r.U, esperado.U);
    QCOMPARE(r.G, esperado.G);
    QVERIFY2(qAbs(r.T - esperado.T) < 1e-9, qPrintable(QString::number(r.T)));
    QCOMPARE(r.S, esperado.S);
    const QString reglas = QString::number(r.reglaTiempo) + QString::number(r.reglaOro)
        + QString::number(r.reglaPuntuacion) + QString::number(r.reglaErrores);
    QCOMPARE(reglas, esperado.reglas);
    QCOMPARE(r.superado, esperado.reglas == u"1111");

    const Registro_Trabajo& t = e.Trabajo;
    QList<int> resultados;
    for (int q = 0; q < n; ++q) resultados << t.Resultado[size_t(q)];
    QCOMPARE(resultados, esperado.resultados);
    QCOMPARE(t.Resultado[size_t(n)], quint8(9));
    QCOMPARE(t.Puntuacion, esperado.puntuacion);
    QCOMPARE(t.Estado, r.superado ? Registro_Trabajo::kAprobado : Registro_Trabajo::kSuspendido);
    QCOMPARE(t.Num_Errores, qint16(esperado.W));
    QCOMPARE(t.Tiempo, esperado.S);
    QCOMPARE(int(t.Num_Preguntas), n);
    QCOMPARE(t.Dificultad, e.Cabecera.Dificultad);
    QCOMPARE(t.Modo_Test, e.Cabecera.Modo_Test);
    QCOMPARE(int(t.Num_Marcadas), int(caso.preguntas.filter(QStringLiteral(" m")).size()));
    QCOMPARE(t.Id_Trabajo, 77);
    QCOMPARE(t.Titulo, QStringLiteral("Del menú"));
    for (const auto& fila : e.Respuestas_Alumno)
        for (quint8 v : fila) QCOMPARE(v, quint8(0));
}

} // namespace casos_puntuacion

Q_DECLARE_METATYPE(casos_puntuacion::Caso)
Q_DECLARE_METATYPE(casos_puntuacion::Esperado)

namespace casos_puntuacion {

// The cases, in the columns "caso" and "esperado".
inline void tabla()
{
    QTest::addColumn<Caso>("caso");
    QTest::addColumn<Esperado>("esperado");

    QTest::newRow("3 respuestas (1,0,1) elegidas (1,0,1): acierto")
        << Caso{.preguntas = {"101/101"}} << Esperado{1, 0, 0, 0, 1, 600, "1111", {1}, 1};
    QTest::newRow("3 respuestas (1,0,1) elegidas (1,0,0): fallo")
        << Caso{.preguntas = {"101/100"}, .fallo = -0.25} << Esperado{0, 1, 0, 0, -0.25, 600, "1111", {4}, 0};
    QTest::newRow("3 respuestas sin elegir: sin responder")
        << Caso{.preguntas = {"101/000"}, .nc = -0.5} << Esperado{0, 0, 1, 0, -0.5, 600, "1111", {0}, 0};
    QTest::newRow("elegida fuera de Num_Respuestas no cuenta")
        << Caso{.preguntas = {"101/0001", "101/1011"}}
        << Esperado{1, 0, 1, 0, 1, 600, "1111", {0, 1}, 1};

    // Several right answers: right only when exactly those are chosen.
    QTest::newRow("elección múltiple: de más, de menos, justas")
        << Caso{.preguntas = {"0110/0111", "0110/0100", "0110/0110"}, .fallo = -0.5}
        << Esperado{1, 2, 0, 0, 0, 600, "1111", {4, 4, 1}, 0};
    // 2 x 1.5 - 0.5 - 0.25 + 1 for finishing within the time (540 of 600 s).
    QTest::newRow("todas las puntuaciones juntas")
        << Caso{.preguntas = {"10/10", "10/10", "10/01", "10/00"}, .acierto = 1.5, .fallo = -0.5, .nc = -0.25,
                .enTiempo = 1, .fueraTiempo = -1, .restante = 60}
        << Esperado{2, 1, 1, 0, 3.25, 540, "1111", {1, 1, 4, 0}, 3};
    const QStringList seisDosDos = repetir("1000/1000", 6) + repetir("1000/0100", 2) + repetir("1000/0000", 2);
    QTest::newRow("6 bien 2 mal 2 sin responder, Max_Fallos 4: regla de errores falla")
        << Caso{.preguntas = seisDosDos, .fallo = -0.25, .nc = -0.25, .maxFallos = 4}
        << Esperado{6, 2, 2, 0, 5, 600, "1110", {1, 1, 1, 1, 1, 1, 4, 4, 0, 0}, 5};
    QTest::newRow("6 bien 2 mal 2 sin responder, Max_Fallos 5: superado")
        << Caso{.preguntas = seisDosDos, .fallo = -0.25, .nc = -0.25, .maxFallos = 5}
        << Esperado{6, 2, 2, 0, 5, 600, "1111", {1, 1, 1, 1, 1, 1, 4, 4, 0, 0}, 5};

    const QStringList cincoMasUna = repetir("10/10", 5);
    QTest::newRow("puntuación 5 con umbral 5: superado")
        << Caso{.preguntas = cincoMasUna + QStringList{"10/00"}, .usarPunt = true, .puntFallido = 5}
        << Esperado{5, 0, 1, 0, 5, 600, "1111", {1, 1, 1, 1, 1, 0}, 5};
    QTest::newRow("puntuación 4.99 con umbral 5: no superado")
        << Caso{.preguntas = cincoMasUna + QStringList{"10/01"}, .fallo = -0.01, .usarPunt = true, .puntFallido = 5}
        << Esperado{5, 1, 0, 0, 4.99, 600, "1101", {1, 1, 1, 1, 1, 4}, 5};

    QTest::newRow("una de oro con Max_Fallos_Oro 1: nunca superado")
        << Caso{.preguntas = {"10/10 oro", "10/10"}, .maxOro = 1} << Esperado{2, 0, 0, 1, 2, 600, "1011", {1, 1}, 2};
    QTest::newRow("una de oro fallada con Max_Fallos_Oro 2: superado")
        << Caso{.preguntas = {"10/01 oro", "10/10"}, .maxOro = 2} << Esperado{1, 1, 0, 1, 1, 600, "1111", {4, 1}, 1};
    QTest::newRow("una de oro con Max_Fallos_Oro 0: regla apagada")
        << Caso{.preguntas = {"10/10 oro", "10/10"}, .maxOro = 0} << Esperado{2, 0, 0, 1, 2, 600, "1111", {1, 1}, 2};
    QTest::newRow("oro sin responder con Max_Fallos_Oro 2: cuenta igual")
        << Caso{.preguntas = {"10/00 oro", "10/00 oro"}, .maxOro = 2} << Esperado{0, 0, 2, 2, 0, 600, "1011", {0, 0}, 0};

    const Caso tiempo{.preguntas = {"10/10"}, .enTiempo = 2, .fueraTiempo = -1, .finPorTiempo = true, .tiempoTotal = 600};
    Caso dentro = tiempo;
    dentro.restante = 100;
    QTest::newRow("600 s, quedan 100: S 500 dentro de tiempo") << dentro << Esperado{1, 0, 0, 0, 3, 500, "1111", {1}, 3};
    Caso fuera = tiempo;
    fuera.pasados = 30;
    QTest::newRow("600 s y 30 de más con Fin_Por_Tiempo: S 630 fuera") << fuera << Esperado{1, 0, 0, 0, 0, 630, "0111", {1}, 0};
    fuera.finPorTiempo = false;
    QTest::newRow("fuera de tiempo sin reglas de tiempo") << fuera << Esperado{1, 0, 0, 0, 0, 630, "1111", {1}, 0};
    fuera.fueraFallido = true;
    QTest::newRow("fuera de tiempo con Fuera_Tiempo_Fallido") << fuera << Esperado{1, 0, 0, 0, 0, 630, "0111", {1}, 0};
    Caso justo = tiempo;
    justo.restante = 0;
    QTest::newRow("justo en el tiempo total: dentro") << justo << Esperado{1, 0, 0, 0, 3, 600, "1111", {1}, 3};

    QTest::newRow("T 2.5 guarda 2")
        << Caso{.preguntas = repetir("10/10", 5), .acierto = 0.5} << Esperado{5, 0, 0, 0, 2.5, 600, "1111", {1, 1, 1, 1, 1}, 2};
    QTest::newRow("T 3.5 guarda 4")
        << Caso{.preguntas = repetir("10/10", 7), .acierto = 0.5}
        << Esperado{7, 0, 0, 0, 3.5, 600, "1111", {1, 1, 1, 1, 1, 1, 1}, 4};

    QTest::newRow("T -2.5 guarda -2, sobre el umbral -3")
        << Caso{.preguntas = repetir("10/01", 5), .fallo = -0.5, .usarPunt = true, .puntFallido = -3}
        << Esperado{0, 5, 0, 0, -2.5, 600, "1111", {4, 4, 4, 4, 4}, -2};
    QTest::newRow("T -3.5 guarda -4, bajo el umbral -3")
        << Caso{.preguntas = repetir("10/01", 7), .fallo = -0.5, .usarPunt = true, .puntFallido = -3}
        << Esperado{0, 7, 0, 0, -3.5, 600, "1101", {4, 4, 4, 4, 4, 4, 4}, -4};

    QTest::newRow("marcadas: 3 acertada, 2 sin responder, 6 fallada")
        << Caso{.preguntas = {"10/10 m", "10/00 m", "10/01 m", "10/10"}}
        << Esperado{2, 1, 1, 0, 2, 600, "1111", {3, 2, 6, 1}, 2};
    QTest::newRow("forzada a fallo por la corrección (10)")
        << Caso{.preguntas = {"100/X", "010/010"}, .fallo = -1} << Esperado{1, 1, 0, 0, 0, 600, "1111", {4, 1}, 0};
    QTest::newRow("archivo de pregunta perdido: sin respuestas ni puntos")
        << Caso{.preguntas = {"10/10 oro", "10/10 perdida"}, .nc = -0.25}
        << Esperado{1, 0, 1, 1, 1, 600, "1111", {1, 0}, 1};
}

} // namespace casos_puntuacion
