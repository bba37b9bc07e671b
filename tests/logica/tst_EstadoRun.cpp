// The run state's operations: which answer the student sees at each place of a
// question, going to a position, and that numbers out of range neither read nor
// write outside the run's tables.
#include "player/logica/Estado_Run.h"
#include "player/logica/Ordenes_Run.h"

#include <QtTest>

namespace {
using Fila = std::array<quint8, Estado_Run::kRespuestas + 1>;

// A run whose answer orders were reset as every load does, with question 4's three
// answers shown as 3, 1, 2 and question 100's ten answers shown backwards.
void prepararOrdenes(Estado_Run& e)
{
    // The reset must come first, or it would overwrite the two rows set below. Index 0 of a row is
    // filler, since places and answers count from 1.
    Ordenes_Run(e).Preparar_Orden_Respuestas(0, 0);
    e.Orden_Respuestas[4] = Fila{0, 3, 1, 2, 4, 5, 6, 7, 8, 9, 10};
    e.Orden_Respuestas[100] = Fila{0, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
}

// Walks both tables whole, index 0 included, so a bad number that was moved to a valid slot
// instead of being dropped also shows up.
bool sinRespuestasNiMarcas(const Estado_Run& e)
{
    for (const auto& fila : e.Respuestas_Alumno)
        for (quint8 v : fila)
            if (v != 0) return false;
    for (quint8 m : e.Marcadas)
        if (m != 0) return false;
    return true;
}
} // namespace

// Each test function builds its own Estado_Run, so no row or test depends on another. Reads of the
// answer order and moves to a position bring a bad number into range, while writes of answers,
// marks and times with a bad number must leave the tables at zero.
class tst_EstadoRun : public QObject
{
    Q_OBJECT
private slots:
    void respuestaEnLugar_data()
    {
        QTest::addColumn<bool>("preparadas");
        QTest::addColumn<int>("q");
        QTest::addColumn<int>("lugar");
        QTest::addColumn<int>("respuesta");
        QTest::newRow("en su orden, primer lugar") << true << 1 << 1 << 1;
        QTest::newRow("en su orden, último lugar") << true << 1 << 10 << 10;
        QTest::newRow("barajada, lugar 1") << true << 4 << 1 << 3;
        QTest::newRow("barajada, lugar 2") << true << 4 << 2 << 1;
        QTest::newRow("barajada, lugar 3") << true << 4 << 3 << 2;
        QTest::newRow("barajada, lugar no barajado") << true << 4 << 4 << 4;
        // Row 100 is reversed, so place 1 holds 10 and place 10 holds 1. Question 250 below
        // expects the same 10, as it is read from the last row.
        QTest::newRow("última pregunta, lugar 1") << true << 100 << 1 << 10;
        QTest::newRow("última pregunta, lugar 10") << true << 100 << 10 << 1;
        // Out of range: read within the tables, never outside them.
        QTest::newRow("pregunta más allá de la última") << true << 250 << 1 << 10;
        QTest::newRow("pregunta negativa") << true << -3 << 2 << 2;
        // Not treated as place 1, which would give 3 in this row: the result is 1, as for orders
        // that were never set.
        QTest::newRow("lugar 0") << true << 4 << 0 << 1;
        // Place 11 gives what place 10 of the reversed row holds, 1.
        QTest::newRow("lugar más allá del último") << true << 100 << 11 << 1;
        // Before any load has set the orders, every place shows answer 1.
        QTest::newRow("sin preparar") << false << 4 << 3 << 1;
    }

    void respuestaEnLugar()
    {
        QFETCH(bool, preparadas);
        QFETCH(int, q);
        QFETCH(int, lugar);
        QFETCH(int, respuesta);
        Estado_Run e;
        if (preparadas) prepararOrdenes(e);
        QCOMPARE(e.respuestaEnLugar(q, lugar), respuesta);
    }

    void irA_data()
    {
        QTest::addColumn<int>("destino");
        QTest::addColumn<int>("posicion");
        QTest::addColumn<bool>("ultima");
        QTest::newRow("primera") << 1 << 1 << false;
        QTest::newRow("intermedia") << 2 << 2 << false;
        QTest::newRow("última") << 3 << 3 << true;
        // With 3 questions, position 5 is kept as it is and still counts as last: the number of
        // questions does not limit irA, only the size of the table does.
        QTest::newRow("más allá de la última") << 5 << 5 << true;
        QTest::newRow("cero") << 0 << 1 << false;
        QTest::newRow("más allá del máximo") << 500 << 100 << true;
    }

    void irA()
    {
        QFETCH(int, destino);
        QFETCH(int, posicion);
        QFETCH(bool, ultima);
        Estado_Run e;
        e.Cabecera.Num_Preguntas = 3;
        // Fills the whole table, not just 3 places, because the rows reach positions 5 and 100.
        // Position p holds question 101 - p, which never equals p, so a position returned in place
        // of a question would fail: position 3 must give 98.
        for (int p = 1; p <= Estado_Run::kPreguntas; ++p) e.Orden_Preguntas[size_t(p)] = quint8(101 - p);
        e.irA(destino);
        QCOMPARE(e.posicion(), posicion);
        QCOMPARE(e.enUltima(), ultima);
        QCOMPARE(e.preguntaActual(), 101 - posicion);
    }

    void preguntaFueraDeRango_data()
    {
        QTest::addColumn<int>("q");
        QTest::newRow("0") << 0;
        QTest::newRow("negativa") << -1;
        QTest::newRow("101") << 101;
        QTest::newRow("la mayor") << 32767;
    }

    // Here a bad question is ignored rather than moved to the nearest one: 101 must not mark or
    // answer question 100, and 0 must not touch the filler row.
    void preguntaFueraDeRango()
    {
        QFETCH(int, q);
        Estado_Run e;
        e.ponerElegida(q, 1, true);
        e.forzarFallo(q);
        e.marcar(q);
        QVERIFY(sinRespuestasNiMarcas(e));
        QCOMPARE(int(e.respuesta(q, 1)), 0);
        QVERIFY(!e.marcada(q));
    }

    void respuestaYTiempoFueraDeRango_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("negativo") << -1;
        // One past the last time slot; the same n also has to be out of range as an answer number.
        QTest::newRow("más allá") << Estado_Run::kTiempoExtra + 1;
    }

    void respuestaYTiempoFueraDeRango()
    {
        QFETCH(int, n);
        Estado_Run e;
        e.ponerElegida(1, n, true);
        e.ponerTiempo(n, 77);
        QVERIFY(sinRespuestasNiMarcas(e));
        QVERIFY(!e.elegida(1, n));
        QCOMPARE(e.tiempo(n), 0);
        // Looks at every slot, since tiempo(n) alone would not show a 77 stored under another
        // index.
        for (qint32 t : e.Tiempos) QCOMPARE(t, 0);
    }

    void respuestasDeUnaPregunta()
    {
        Estado_Run e;
        e.ponerElegida(2, 3, true);
        e.ponerElegida(2, 10, true);
        e.ponerElegida(5, 1, true);
        e.marcar(2);
        QVERIFY(e.elegida(2, 3) && e.elegida(2, 10) && !e.elegida(2, 1));
        // Must clear both answers of question 2, 3 and 10, and nothing else.
        e.quitarRespuestas(2);
        QVERIFY(!e.elegida(2, 3) && !e.elegida(2, 10));
        QVERIFY(e.elegida(5, 1)); // another question keeps its answers
        QVERIFY(e.marcada(2));    // and clearing answers keeps the mark
        // A forced failure is stored as kFallada in the place of answer 1, so it is read back
        // through respuesta(2, 1).
        e.forzarFallo(2);
        QCOMPARE(e.respuesta(2, 1), Estado_Run::kFallada);
        e.desmarcar(2);
        QVERIFY(!e.marcada(2));
        // Question 5's answer and question 2's kFallada are still stored at this point, so the
        // check passes only if the call clears every question.
        e.olvidarRespuestas();
        QVERIFY(sinRespuestasNiMarcas(e));
    }
};

QTEST_MAIN(tst_EstadoRun)
#include "tst_EstadoRun.moc"
