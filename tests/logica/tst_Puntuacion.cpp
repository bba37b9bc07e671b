// The scoring rules on records the test holds, no package and no window: each question
// right, wrong or not answered, the points, the four pass rules, the work record, and
// the result sheet's eight lines. Every expected value is written out by hand.
#include "tests/comun/Casos_Puntuacion.h"
#include "core/formatos/Modos_Test.h"
#include "player/logica/Puntuacion.h"

#include <QtTest>

#include <limits>

using namespace casos_puntuacion;

// Two kinds of test share this class. Those on scoring build a run with preparar(), call Puntuar
// and check both the result it returns and the work record it leaves in e.Trabajo. Those on the
// result sheet skip scoring: they fill a Resultado_Puntuacion by hand and compare one or more of
// the strings Textos gives back, where index 0 is the sheet's first line.
class tst_Puntuacion : public QObject
{
    Q_OBJECT
    Estado_Run e;

    // A header with only the case's rules, and the records of its questions.
    Puntuacion::Registros preparar(const Caso& caso)
    {
        // Question numbers run from 1 here, but the returned list starts at 0, so question q is
        // registros[q - 1]. The count must fit the header's quint8 field.
        const int n = int(caso.preguntas.size());
        e.Cabecera = Cabecera_Test::Nueva(Iniciales_Cabecera{});
        e.Cabecera.Num_Preguntas = quint8(n);
        cabecera(caso, e.Cabecera);
        Puntuacion::Registros registros;
        for (int q = 1; q <= n; ++q) {
            Registro_Pregunta r = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
            // The record is built for a lost question too, then replaced by a default one, so the
            // list keeps its length and later questions keep their places.
            registro(caso, q, r);
            // A question whose file the caller could not read comes as an empty record.
            registros.push_back(perdida(caso, q) ? Registro_Pregunta() : r);
        }
        respuestas(caso, e);
        trabajoPrevio(e, n);
        return registros;
    }

private Q_SLOTS:
    // Qt Test calls this before every test function and every data row, so no answers or work
    // record carry over from one case to the next.
    void init() { e = Estado_Run(); }

    void puntuar_data() { tabla(); }
    void puntuar()
    {
        QFETCH(Caso, caso);
        QFETCH(Esperado, esperado);
        const Puntuacion::Registros registros = preparar(caso);
        const Resultado_Puntuacion r = Puntuacion::Puntuar(e, registros);
        // The run goes in along with the result because Puntuar also writes its work record there.
        comprobar(caso, esperado, r, e);
    }

    void puntuarConMenosRegistros()
    {
        // Questions beyond the records given count as not answered, without points.
        const Caso caso{.preguntas = {"10/10", "10/10", "10/01"}, .nc = -0.5};
        // Question 3 would be wrong if its record were given. With only the first record passed,
        // questions 2 and 3 both count as not answered, and the -0.5 for each is not charged:
        // puntosNC is 0, not -1.
        const Puntuacion::Registros registros = preparar(caso);
        const Resultado_Puntuacion p = Puntuacion::Puntuar(e, {registros[0]});
        QCOMPARE(p.R, qint16(1));
        QCOMPARE(p.U, qint16(2));
        QCOMPARE(p.puntosNC, 0.0);
        // Resultado counts from 0, so index 2 is question 3.
        QCOMPARE(e.Trabajo.Resultado[2], Registro_Trabajo::kSinResponder);
    }

    // The records scoring reads from the run: those checked when the package was opened;
    // one not checked counts as empty, never as the record left in its place.
    void registrosDeLaCarga()
    {
        const Caso caso{.preguntas = {"10/10", "10/10", "01/01"}, .acierto = 2, .nc = -0.5};
        const Puntuacion::Registros registros = preparar(caso);
        for (int q = 1; q <= 3; ++q) {
            // Question 2 still gets its full record below. Only the flag tells it apart, so a
            // reader that ignored the flag would find three right answers and 6 points.
            e.Preguntas[size_t(q)].comprobada = q != 2;
            e.Preguntas[size_t(q)].leida.registro = registros[size_t(q - 1)];
        }
        const Puntuacion::Registros leidos = Puntuacion::Leer_Registros(e);
        QCOMPARE(int(leidos.size()), 3);
        QCOMPARE(int(leidos[1].Num_Respuestas), 0);
        // Question 3's right answer is its second one, unlike the others, so this shows that the
        // skipped record left a gap and the third did not move up into it.
        QCOMPARE(leidos[2].Correcta[1], quint8(1));
        // This form takes no list and reads the records from the run itself.
        const Resultado_Puntuacion r = Puntuacion::Puntuar(e);
        QCOMPARE(r.R, qint16(2));
        QCOMPARE(r.U, qint16(1));
        QCOMPARE(r.T, 4.0); // 2 + 2, and the empty record's unanswered costs nothing
        QCOMPARE(e.Trabajo.Resultado[1], Registro_Trabajo::kSinResponder);

        e.Cabecera.Num_Preguntas = 255; // a damaged header: at most 100 questions
        QCOMPARE(int(Puntuacion::Leer_Registros(e).size()), 100);
    }

    // Damaged points and times: the stored score and time keep to 32 bits, and points
    // that are not a number store 0.
    void valoresFueraDeRango_data()
    {
        QTest::addColumn<double>("acierto");
        QTest::addColumn<qint32>("tiempoTotal");
        QTest::addColumn<qint32>("pasados");
        QTest::addColumn<qint32>("puntuacion");
        QTest::addColumn<qint32>("tiempo");
        // There is one question, answered right, so the score is simply the value in the first
        // column.
        QTest::newRow("puntos sin número") << std::numeric_limits<double>::quiet_NaN() << 600 << 0 << 0 << 600;
        QTest::newRow("puntos sobre 32 bits") << 3e9 << 600 << 0 << 2147483647 << 600;
        // The lowest 32-bit value is written as a subtraction because 2147483648 does not fit an
        // int. The literal would take a wider type, and a data row must match its column's type
        // exactly.
        QTest::newRow("puntos bajo 32 bits") << -3e9 << 600 << 0 << -2147483647 - 1 << 600;
        // The two times add up to 2147483657, past the 32-bit maximum, and the stored time is
        // expected to stop at 2147483647 instead of wrapping to a negative number.
        QTest::newRow("tiempo sobre 32 bits") << 1.0 << 2147483647 << 10 << 1 << 2147483647;
    }
    void valoresFueraDeRango()
    {
        QFETCH(double, acierto);
        QFETCH(qint32, tiempoTotal);
        QFETCH(qint32, pasados);
        QFETCH(qint32, puntuacion);
        QFETCH(qint32, tiempo);
        const Puntuacion::Registros registros = preparar(Caso{.preguntas = {"10/10"}, .acierto = acierto,
                                                              .tiempoTotal = tiempoTotal, .pasados = pasados});
        Puntuacion::Puntuar(e, registros);
        QCOMPARE(e.Trabajo.Puntuacion, puntuacion);
        QCOMPARE(e.Trabajo.Tiempo, tiempo);
    }

    void linea1_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("0") << modo_test::kTest << "Resultado del TEST";
        QTest::newRow("1") << modo_test::kCursoCalificado << "Resultado del CURSO CALIFICADO";
        QTest::newRow("2") << modo_test::kCorreccion << "Resultado del TEST";
        QTest::newRow("3") << modo_test::kCursoCompleto << "Resultado del CURSO / TEST";
        QTest::newRow("4") << modo_test::kCurso << "Resultado del CURSO";
        // A mode outside the known ones gives an empty heading, not a failure or a default title.
        QTest::newRow("desconocido") << 9 << "";
    }
    void linea1()
    {
        QFETCH(int, modo);
        QFETCH(QString, texto);
        Resultado_Puntuacion r;
        r.Modo_Test = quint8(modo);
        QCOMPARE(Puntuacion::Textos(r)[0], texto);
    }

    void linea4_data()
    {
        QTest::addColumn<double>("enTiempo");
        QTest::addColumn<double>("fueraTiempo");
        QTest::addColumn<qint32>("S");
        QTest::addColumn<QLocale>("local");
        QTest::addColumn<QString>("texto");
        const QLocale es(QLocale::Spanish, QLocale::Spain);
        const QLocale c = QLocale::c();
        // With no points set for either outcome, the time taken does not matter: 900 seconds is
        // over the limit of 600 and the line still says there is no score for time.
        QTest::newRow("sin puntos de tiempo") << 0.0 << 0.0 << 900 << c << "Este TEST no tiene puntuación por tiempo.";
        // Finishing in exactly 600 seconds is still within time; the next row's 601 is the first
        // late second.
        QTest::newRow("dentro, coma decimal")
            << 2.0 << -1.0 << 600 << es << "Tiene una puntuación por finalizar dentro de tiempo de 2,00";
        QTest::newRow("fuera, punto decimal")
            << 2.0 << -1.25 << 601 << c << "Tiene una puntuación por finalizar fuera de tiempo de -1.25";
        QTest::newRow("sin agrupar miles")
            << 1234.5 << 0.0 << 10 << es << "Tiene una puntuación por finalizar dentro de tiempo de 1234,50";
    }
    void linea4()
    {
        QFETCH(double, enTiempo);
        QFETCH(double, fueraTiempo);
        QFETCH(qint32, S);
        QFETCH(QLocale, local);
        QFETCH(QString, texto);
        Resultado_Puntuacion r;
        r.Tiempo_Total = 600;
        r.S = S;
        r.conPuntosTiempo = enTiempo != 0 || fueraTiempo != 0;
        // Textos does not work out the points, so the row's expected value is chosen here. With
        // 2.0 and -1.25, 601 seconds gives -1.25.
        r.puntosTiempo = !r.conPuntosTiempo ? 0 : S > 600 ? fueraTiempo : enTiempo;
        QCOMPARE(Puntuacion::Textos(r, local)[3], texto);
    }

    void linea5_data()
    {
        QTest::addColumn<int>("R");
        QTest::addColumn<int>("W");
        QTest::addColumn<int>("U");
        QTest::addColumn<QString>("texto");
        // When all the questions fall in one class, the line is a fixed sentence. Otherwise it
        // lists the counts in the order unanswered, right, wrong, which is not the order of these
        // columns, and leaves out a class whose count is 0.
        QTest::newRow("todas sin responder") << 0 << 0 << 4 << "No contestó ninguna de las preguntas del test.";
        QTest::newRow("todas bien") << 4 << 0 << 0 << "Respondió correctamenta a todas las preguntas del test.";
        QTest::newRow("todas mal") << 0 << 4 << 0 << "No contestó bien ningúna de las preguntas del test.";
        QTest::newRow("las tres clases")
            << 1 << 2 << 1 << "El número de preguntas NO CONTESTADAS = 1 CORRECTAS=1 INCORRECTAS=2";
        QTest::newRow("sin las que son 0") << 3 << 1 << 0 << "El número de preguntas CORRECTAS=3 INCORRECTAS=1";
    }
    void linea5()
    {
        QFETCH(int, R);
        QFETCH(int, W);
        QFETCH(int, U);
        QFETCH(QString, texto);
        Resultado_Puntuacion r;
        // The total must equal the sum of the three counts, since it is what "all the questions"
        // is measured against. Each row adds up to 4.
        r.R = qint16(R), r.W = qint16(W), r.U = qint16(U), r.Num_Preguntas = R + W + U;
        QCOMPARE(Puntuacion::Textos(r)[4], texto);
    }

    void restoDeLineas()
    {
        Resultado_Puntuacion r;
        r.Titulo = QStringLiteral("  Química  ");
        r.Tiempo_Total = 95;
        r.S = 7;
        r.T = 5;
        r.Usar_Punt_Fallido = true;
        r.superado = true;
        auto l = Puntuacion::Textos(r, QLocale(QLocale::Spanish));
        QCOMPARE(l[1], QStringLiteral("Título del Test: Química"));
        // 95 seconds is written as 1 minute 35, while 7 seconds shows no minutes part at all.
        QCOMPARE(l[2], QStringLiteral("Tiempo estimado para el test: 1'35\" y realizado en 7\""));
        QCOMPARE(l[5], QStringLiteral("Su puntuación es 5,00"));
        QCOMPARE(l[6], QStringLiteral("TEST . . . "));
        QCOMPARE(l[7], QStringLiteral("SUPERADO"));
        // Turning the flag off replaces the score with a fixed sentence even though T is still 5.
        r.Usar_Punt_Fallido = false;
        r.superado = false;
        l = Puntuacion::Textos(r, QLocale::c());
        QCOMPARE(l[5], QStringLiteral("Este TEST no tiene puntuación por preguntas."));
        QCOMPARE(l[7], QStringLiteral("NO SUPERADO"));
    }

    void decimal_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QLocale>("local");
        QTest::addColumn<QString>("texto");
        QTest::newRow("entero") << 5.0 << QLocale::c() << "5.00";
        QTest::newRow("cero") << 0.0 << QLocale::c() << "0.00";
        QTest::newRow("negativo con coma") << -0.25 << QLocale(QLocale::Spanish, QLocale::Spain) << "-0,25";
        // Rounded to two decimals, 12345.678 ends in 68. German would normally write 12.345,68, so
        // this row fails if the locale's digit grouping is left on.
        QTest::newRow("miles sin agrupar") << 12345.678 << QLocale(QLocale::German) << "12345,68";
    }
    void decimal()
    {
        QFETCH(double, valor);
        QFETCH(QLocale, local);
        QFETCH(QString, texto);
        QCOMPARE(Puntuacion::Decimal(valor, local), texto);
    }
};

QTEST_MAIN(tst_Puntuacion)
#include "tst_Puntuacion.moc"
