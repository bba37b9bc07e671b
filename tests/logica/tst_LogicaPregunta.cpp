// The question screens' rules without any widget: choosing answers, the check and its
// wrong-check count, the buttons each variant shows and what each does, the time-outs
// and what the end of the test keeps, the end of a media part, pausing and resuming
// the countdowns, and the correction screen's blink.
#include "player/logica/Estado_Cronometro.h"
#include "player/logica/Cuentas_Run.h"
#include "player/logica/Logica_Pregunta.h"

#include <QtTest>

using Accion = Logica_Pregunta::Accion;
using Boton = Logica_Pregunta::Boton;
using Marca = Logica_Pregunta::Marca;
using Fin_Media = Logica_Pregunta::Fin_Media;

// QTest keeps each table cell as a QVariant, so an enum used as a column type must be known to
// Qt's meta-type system.
Q_DECLARE_METATYPE(Variante_Test)
Q_DECLARE_METATYPE(Logica_Pregunta::Fin_Media)

namespace {

// Turns an action into text so that the tables can hold the expected action as a string and a
// failed comparison prints both names.
QString nombre(Accion a)
{
    // There is no default label, so a compiler that checks enum switches can point out an action
    // added later; a value without a case falls through to "?", which no table expects.
    switch (a) {
    case Accion::Nada: return QStringLiteral("Nada");
    case Accion::Preguntar_Salida: return QStringLiteral("Preguntar_Salida");
    case Accion::Marcar: return QStringLiteral("Marcar");
    case Accion::Anterior: return QStringLiteral("Anterior");
    case Accion::Siguiente: return QStringLiteral("Siguiente");
    case Accion::Comprobar: return QStringLiteral("Comprobar");
    case Accion::Explicacion: return QStringLiteral("Explicacion");
    case Accion::Cerrar: return QStringLiteral("Cerrar");
    case Accion::Avanzar_Y_Cerrar: return QStringLiteral("Avanzar_Y_Cerrar");
    case Accion::Terminar: return QStringLiteral("Terminar");
    case Accion::Cerrar_Por_Tiempo: return QStringLiteral("Cerrar_Por_Tiempo");
    }
    return QStringLiteral("?");
}

// One letter per button: O hidden, A active, I inactive.
QString letras(const Logica_Pregunta::Botones& b)
{
    // The letters follow the order of the array, so character k belongs to button k. "OAIOI" means
    // that button 1 is active, buttons 2 and 4 are inactive and the other two are hidden.
    QString s;
    for (const auto& e : b) s += e.estado == Boton::Oculto ? u'O' : e.estado == Boton::Activo ? u'A' : u'I';
    return s;
}

Boton estadoBoton(QChar c) { return c == u'A' ? Boton::Activo : c == u'I' ? Boton::Inactivo : Boton::Oculto; }

// One letter per marker: E chosen, N not chosen, X error, - unchanged.
QChar letra(Marca m)
{
    // As in nombre(), a marker without a case ends in a character that no expected string
    // contains.
    switch (m) {
    case Marca::Elegida: return u'E';
    case Marca::No_Elegida: return u'N';
    case Marca::Error: return u'X';
    case Marca::Sin_Cambio: return u'-';
    }
    return u'?';
}

// A question of as many answers as `correcta` has digits, correct where a digit is 1.
Registro_Pregunta pregunta(const QString& correcta, bool multiple = false)
{
    // Starts from a new record with default initials and then sets only what the rules under test
    // read. "101" gives Num_Respuestas 3 and Correcta {1, 0, 1, 0, ...}.
    Registro_Pregunta r = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
    r.Num_Respuestas = quint8(correcta.size());
    r.Correcta.fill(0);
    // Correcta is indexed from 0 here, while the student's answers are indexed from 1: answer 1 is
    // Correcta[0] but Respuestas_Alumno[q][1].
    for (int a = 0; a < correcta.size(); ++a) r.Correcta[size_t(a)] = quint8(correcta[a].digitValue());
    r.Multiple = multiple;
    return r;
}

// The first answers of question q as digits.
QString elegidas(const Estado_Run& e, int q, int n)
{
    // A forced 10 would add two characters to the string, so the tests that expect one read the
    // cell directly instead.
    QString s;
    for (int a = 1; a <= n; ++a) s += QString::number(e.Respuestas_Alumno[size_t(q)][size_t(a)]);
    return s;
}

// Sets the first answers of question q, one digit each; X is 10, the correction's forced wrong.
void ponerEleccion(Estado_Run& e, int q, const QString& digitos)
{
    // Character a goes to answer a + 1. Answers past the end of the string keep what they had, so
    // an empty string changes nothing.
    for (int a = 0; a < digitos.size(); ++a)
        e.Respuestas_Alumno[size_t(q)][size_t(a + 1)] = digitos[a] == u'X' ? 10 : quint8(digitos[a].digitValue());
}

} // namespace

// Qt Test runs each slot once for every row of the _data slot with the same name. The tests own
// the Estado_Run and the logic works on that same object, so a choice written into it after the
// logic was built is seen by the next call, and what the logic writes is read back from it.
class tst_LogicaPregunta : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void variantes_data()
    {
        QTest::addColumn<Variante_Test>("variante");
        QTest::addColumn<qint32>("actividad");
        QTest::addColumn<qint32>("trasMarca");
        QTest::addColumn<bool>("cuenta");
        QTest::addColumn<int>("contador"); // question 7 at position 2
        // The question is number 7 but stands at position 2, so a counter of 2 can only come from
        // the position and one of 7 only from the question.
        QTest::newRow("TEST_0") << Variante_Test::TEST_0 << actividad::kTest0 << actividad::kTest0 << true << 2;
        // TEST_1 is the variant that differs in each column: its code changes after a mark, it has
        // no countdown, and its counter ignores the position.
        QTest::newRow("TEST_1: la marca vuelve al código del test, el contador da la pregunta")
            << Variante_Test::TEST_1 << actividad::kTest1 << actividad::kTest0 << false << 7;
        QTest::newRow("TEST_2") << Variante_Test::TEST_2 << actividad::kTest2 << actividad::kTest2 << true << 2;
    }
    void variantes()
    {
        QFETCH(Variante_Test, variante);
        QFETCH(qint32, actividad);
        QFETCH(qint32, trasMarca);
        QFETCH(bool, cuenta);
        QFETCH(int, contador);
        Estado_Run e;
        // The position has to differ from the 7 passed to Numero_Contador below, or the two
        // sources of the number could not be told apart.
        e.Posicion = 2;
        const Logica_Pregunta l(e, variante);
        QCOMPARE(l.Actividad(), actividad);
        QCOMPARE(l.Actividad_Tras_Marca(), trasMarca);
        QCOMPARE(l.Con_Cuenta(), cuenta);
        QCOMPARE(l.Numero_Contador(7), contador);
    }

    void elegir_data()
    {
        QTest::addColumn<bool>("multiple");
        QTest::addColumn<bool>("pasoPorTiempo");
        QTest::addColumn<bool>("agotado");
        QTest::addColumn<QList<int>>("clics");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<int>("aceptados");
        // In a single-choice question a new choice replaces the old one: 100 after the first
        // click, 010 after the second. Both clicks count as accepted.
        QTest::newRow("simple: B tras A deja solo B") << false << false << false << QList<int>{1, 2} << "010" << 2;
        // Clicking the chosen answer again takes it back, 010 and then 000, so a single-choice
        // question can return to having no answer.
        QTest::newRow("simple: B dos veces no deja nada") << false << false << false << QList<int>{2, 2} << "000" << 2;
        QTest::newRow("múltiple: A y C") << true << false << false << QList<int>{1, 3} << "101" << 2;
        // With multiple choice each click flips only its own answer: 100, then 101, then 001.
        QTest::newRow("múltiple: A se retira") << true << false << false << QList<int>{1, 3, 1} << "001" << 3;
        // A choice is refused for time only when the time has run out and Paso_Por_Tiempo is set;
        // the next two rows each drop one of those conditions and the choice goes through.
        QTest::newRow("tiempo agotado y paso por tiempo: rechazada")
            << false << true << true << QList<int>{1, 2} << "000" << 0;
        QTest::newRow("tiempo agotado sin paso por tiempo: se elige") << false << false << true << QList<int>{1} << "100" << 1;
        QTest::newRow("con tiempo y paso por tiempo: se elige") << true << true << false << QList<int>{3} << "001" << 1;
        // 0 and 11 are the values just outside the valid range of answer numbers. Both are refused
        // and leave the state as it was.
        QTest::newRow("fuera de 1..10: rechazada") << true << false << false << QList<int>{0, 11} << "000" << 0;
    }
    void elegir()
    {
        QFETCH(bool, multiple);
        QFETCH(bool, pasoPorTiempo);
        QFETCH(bool, agotado);
        QFETCH(QList<int>, clics);
        QFETCH(QString, resultado);
        QFETCH(int, aceptados);
        Estado_Run e;
        e.Cabecera.Paso_Por_Tiempo = pasoPorTiempo;
        Logica_Pregunta l(e, Variante_Test::TEST_0);
        // Gives the question three answers. Which one is right has no effect on the expected
        // results, since choosing does not judge the answer.
        const Registro_Pregunta r = pregunta("100", multiple);
        int n = 0;
        // Elegir returns whether the click was accepted, so n tells a refused click from an
        // accepted one that ends with the same answers.
        for (int a : clics) n += l.Elegir(4, a, r, agotado) ? 1 : 0;
        QCOMPARE(n, aceptados);
        QCOMPARE(elegidas(e, 4, 3), resultado);
        QCOMPARE(elegidas(e, 3, 3), QStringLiteral("000")); // other questions untouched
    }

    void esCorrecta_data()
    {
        QTest::addColumn<QString>("correcta");
        QTest::addColumn<QString>("eleccion");
        QTest::addColumn<bool>("bien");
        QTest::addColumn<bool>("alguna");
        // In a multiple-choice question the whole pattern has to match; the next two rows show
        // that one answer missing or one too many makes it wrong.
        QTest::newRow("(1,0,1) elegidas (1,0,1)") << "101" << "101" << true << true;
        QTest::newRow("(1,0,1) elegidas (1,0,0): le falta una") << "101" << "100" << false << true;
        QTest::newRow("(1,0,1) elegidas (1,1,1): le sobra una") << "101" << "111" << false << true;
        QTest::newRow("sin elegir") << "010" << "000" << false << false;
        // The question has three answers and the state holds a fourth one chosen. Only the first
        // Num_Respuestas are compared, so the stray 1 does not spoil a right answer.
        QTest::newRow("elegida más allá de Num_Respuestas no cuenta") << "010" << "0101" << true << true;
        // The stored 10 is not zero, so the question counts as answered, but it is not the 1 of a
        // normal choice, so it is wrong even on the correct answer.
        QTest::newRow("forzada a fallo por la corrección (10)") << "100" << "X" << false << true;
    }
    void esCorrecta()
    {
        QFETCH(QString, correcta);
        QFETCH(QString, eleccion);
        QFETCH(bool, bien);
        QFETCH(bool, alguna);
        Estado_Run e;
        ponerEleccion(e, 7, eleccion);
        const Registro_Pregunta r = pregunta(correcta, true);
        // Both functions are static and get everything from the state and the record, so no
        // variant or wrong-check count can influence them.
        QCOMPARE(Logica_Pregunta::Es_Correcta(e, 7, r), bien);
        QCOMPARE(Logica_Pregunta::Alguna_Elegida(e, 7, r), alguna);
    }

    void cuentaDeFallos()
    {
        // One sequence in which each step builds on the counts left by the one before: question 1
        // ends with 2 wrong checks, question 2 at the limit and question 3 with none.
        // Forzar_Fallos then depends on those counts, so the order matters.
        Estado_Run e;
        Logica_Pregunta l(e, Variante_Test::TEST_2);
        const Registro_Pregunta r = pregunta("010");
        ponerEleccion(e, 1, "100");
        QVERIFY(!l.Comprobar(1, r));
        QVERIFY(!l.Comprobar(1, r));
        // The same wrong answer checked twice counts twice; the count is of checks, not of
        // different answers.
        QCOMPARE(l.fallos(1), 2);
        ponerEleccion(e, 1, "010");
        QVERIFY(l.Comprobar(1, r)); // a right check adds nothing
        QCOMPARE(l.fallos(1), 2);
        for (int i = 0; i < 200; ++i) (void)l.Comprobar(2, r); // never answered: wrong each time
        // The count stops at 128: the 200 wrong checks above do not take it further.
        QCOMPARE(l.fallos(2), 128);
        QCOMPARE(l.fallos(3), 0);

        // Leave with yes: wrong once is scored wrong, whatever the answer is now.
        ponerEleccion(e, 3, "010");
        // Question 1 now holds the right answer and is still overwritten, because its count is 2.
        // Question 3 was never checked, so its count is 0 and its answer stays 010.
        l.Forzar_Fallos();
        QCOMPARE(int(e.Respuestas_Alumno[1][1]), 10);
        QCOMPARE(int(e.Respuestas_Alumno[2][1]), 10);
        QCOMPARE(elegidas(e, 3, 3), QStringLiteral("010"));

        // The counts belong to one window: a new one starts from nothing.
        const Logica_Pregunta otra(e, Variante_Test::TEST_2);
        QCOMPARE(otra.fallos(1), 0);
    }

    void botones_data()
    {
        QTest::addColumn<Variante_Test>("variante");
        QTest::addColumn<QList<int>>("opciones"); // Diseno_Opcion[0..4]
        QTest::addColumn<int>("opcion45");
        QTest::addColumn<QString>("eleccion");
        QTest::addColumn<QString>("estados");
        QTest::addColumn<int>("sitioQuinto");
        // A button's option value sets its state: 0 hidden, 1 active, 2 inactive. This list makes
        // all five active, so any other letter in a row that uses it comes from the variant, the
        // answer or Diseno_Opcion[45].
        const QList<int> activos{1, 1, 1, 1, 1};
        QTest::newRow("TEST_0 todos activos") << Variante_Test::TEST_0 << activos << 0 << "" << "AAAAA" << 4;
        // The fifth letter comes from opciones[4], which is 2 and so inactive. The 1 given for
        // option 45 has no effect in this variant.
        QTest::newRow("TEST_0 oculto, activo, inactivo")
            << Variante_Test::TEST_0 << QList<int>{0, 1, 2, 0, 2} << 1 << "" << "OAIOI" << 4;
        // A value other than 0, 1 or 2 keeps the button visible but unusable.
        QTest::newRow("TEST_0 opción desconocida: inactivo")
            << Variante_Test::TEST_0 << QList<int>{255, 1, 1, 1, 1} << 0 << "" << "IAAAA" << 4;
        // In TEST_2 the explanation button needs an answer as well as option 1. An answer does not
        // lift an author's 2 or 0, as the last two TEST_2 rows show.
        QTest::newRow("TEST_2 explicación sin respuesta: inactiva") << Variante_Test::TEST_2 << activos << 0 << "000" << "AAAAI" << 4;
        QTest::newRow("TEST_2 explicación con respuesta: activa") << Variante_Test::TEST_2 << activos << 0 << "010" << "AAAAA" << 4;
        QTest::newRow("TEST_2 explicación inactiva con respuesta")
            << Variante_Test::TEST_2 << QList<int>{1, 1, 1, 1, 2} << 0 << "010" << "AAAAI" << 4;
        QTest::newRow("TEST_2 explicación oculta") << Variante_Test::TEST_2 << QList<int>{1, 1, 1, 1, 0} << 0 << "010" << "AAAAO" << 4;
        // TEST_1 takes its fifth button from Diseno_Opcion[45] instead of [4]: 0 hides it although
        // opciones[4] is 1.
        QTest::newRow("TEST_1 quinto del 45 oculto") << Variante_Test::TEST_1 << activos << 0 << "" << "AAAAO" << 45;
        // The first four letters follow 1, 2, 0, 1 as A, I, O, A. The fifth is visible because
        // option 45 is 1, although opciones[4] is 0, but it is inactive; this button is not shown
        // as active in any of the TEST_1 rows.
        QTest::newRow("TEST_1 quinto del 45 en 1: inactivo") << Variante_Test::TEST_1 << QList<int>{1, 2, 0, 1, 0} << 1 << "" << "AIOAI" << 45;
        QTest::newRow("TEST_1 quinto del 45 en 2: inactivo") << Variante_Test::TEST_1 << activos << 2 << "" << "AAAAI" << 45;
    }
    void botones()
    {
        QFETCH(Variante_Test, variante);
        QFETCH(QList<int>, opciones);
        QFETCH(int, opcion45);
        QFETCH(QString, eleccion);
        QFETCH(QString, estados);
        QFETCH(int, sitioQuinto);
        Estado_Run e;
        // The choice has to be in the state before Botones_Pregunta is called, because in TEST_2
        // the fifth button depends on it.
        ponerEleccion(e, 5, eleccion);
        Registro_Pregunta r = pregunta("010");
        for (int k = 0; k < 5; ++k) r.Diseno_Opcion[size_t(k)] = quint8(opciones[k]);
        r.Diseno_Opcion[45] = quint8(opcion45);
        const Logica_Pregunta l(e, variante);
        const Logica_Pregunta::Botones b = l.Botones_Pregunta(5, r);
        QCOMPARE(letras(b), estados);
        // Each entry also carries the index of the design element it is drawn from. For the first
        // four it is the button's own number; the fifth uses 4, or 45 in TEST_1.
        for (int k = 0; k < 4; ++k) QCOMPARE(b[size_t(k)].elemento, k);
        QCOMPARE(b[4].elemento, sitioQuinto);
    }

    // The explanation button of the correction screen as shown: set when the question
    // is shown and after each check, whatever the student ticks in between. Steps:
    // "elegir a" a click on answer a, "comprobar" the next button's check, "mostrar" the
    // question shown again; `estados` the button after showing and after each step.
    void explicacionTrasComprobar_data()
    {
        QTest::addColumn<QString>("eleccion");
        QTest::addColumn<int>("opcion"); // Diseno_Opcion[4]
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<QString>("estados");
        const QStringList elegirYComprobar{"elegir 1", "comprobar"};
        // Reads as inactive when shown, still inactive after the click, active after the check.
        // Answer 1 is wrong here, since the question's right one is 2: the button asks for an
        // answer, not for a right one.
        QTest::newRow("elegir no la activa, comprobar sí") << "000" << 1 << elegirYComprobar << "IIA";
        // The clicks go 100, 001, 000 in this single-choice question, and the button stays as it
        // was shown through all of them.
        QTest::newRow("ni elegir varias veces") << "000" << 1 << QStringList{"elegir 1", "elegir 3", "elegir 3"} << "IIII";
        QTest::newRow("comprobar sin respuesta la deja inactiva") << "000" << 1 << QStringList{"comprobar"} << "II";
        // The click takes back the answer that was there, yet the button stays active until the
        // check finds nothing chosen.
        QTest::newRow("quitar la respuesta no la apaga, comprobar sí") << "100" << 1 << elegirYComprobar << "AAI";
        // Showing the question again works the button out anew, so an answer ticked earlier
        // activates it without a check.
        QTest::newRow("volver a mostrarla") << "000" << 1 << QStringList{"elegir 2", "mostrar"} << "IIA";
        QTest::newRow("inactiva por el autor") << "000" << 2 << elegirYComprobar << "III";
        QTest::newRow("oculta por el autor") << "100" << 0 << elegirYComprobar << "OOO";
    }
    void explicacionTrasComprobar()
    {
        QFETCH(QString, eleccion);
        QFETCH(int, opcion);
        QFETCH(QStringList, pasos);
        QFETCH(QString, estados);
        Estado_Run e;
        ponerEleccion(e, 5, eleccion);
        Registro_Pregunta r = pregunta("010");
        r.Diseno_Opcion[size_t(elemento::Boton(boton::kExplicacion))] = quint8(opcion);
        Logica_Pregunta l(e, Variante_Test::TEST_2);
        // The explanation is the fifth button, so its letter is the last of the string. It reads
        // botones(), the buttons kept by the logic, and not a fresh calculation.
        const auto letraExplicacion = [&l] { return letras(l.botones()).back(); };
        // Has to come before the first reading, since this call sets the buttons that botones()
        // returns.
        l.Mostrar_Botones(5, r);
        QString vistos(letraExplicacion());
        for (const QString& paso : pasos) {
            // The answer number is the last character of the step, so a step can only name answers
            // of one digit. QVERIFY can stand here without braces because it expands to a single
            // statement.
            if (paso.startsWith(u"elegir")) QVERIFY(l.Elegir(5, paso.back().digitValue(), r, false));
            else if (paso == u"comprobar") l.Comprobar(5, r);
            else l.Mostrar_Botones(5, r);
            vistos += letraExplicacion();
        }
        QCOMPARE(vistos, estados);
        QCOMPARE(letras(l.botones()).left(4), QStringLiteral("AAAA")); // the others never change
    }

    void acciones_data()
    {
        QTest::addColumn<Variante_Test>("variante");
        QTest::addColumn<QString>("estados"); // of buttons 0..4
        QTest::addColumn<QStringList>("acciones");
        // An inactive or hidden button does nothing in any variant, so the last three rows share
        // this list.
        const QStringList nada(5, QStringLiteral("Nada"));
        QTest::newRow("TEST_0") << Variante_Test::TEST_0 << "AAAAA"
                                << QStringList{"Preguntar_Salida", "Marcar", "Anterior", "Siguiente", "Explicacion"};
        // The only difference from TEST_0 is button 3, which checks the answer instead of moving
        // on.
        QTest::newRow("TEST_2: siguiente comprueba") << Variante_Test::TEST_2 << "AAAAA"
                                                     << QStringList{"Preguntar_Salida", "Marcar", "Anterior", "Comprobar", "Explicacion"};
        // TEST_1 does not ask before leaving and does not move between questions: each button
        // except the mark closes the screen, and button 3 also advances.
        QTest::newRow("TEST_1: todos cierran salvo marcar") << Variante_Test::TEST_1 << "AAAAA"
                                                             << QStringList{"Cerrar", "Marcar", "Cerrar", "Avanzar_Y_Cerrar", "Cerrar"};
        QTest::newRow("TEST_0 inactivos") << Variante_Test::TEST_0 << "IIIII" << nada;
        QTest::newRow("TEST_2 ocultos") << Variante_Test::TEST_2 << "OOOOO" << nada;
        QTest::newRow("TEST_1 inactivos y ocultos") << Variante_Test::TEST_1 << "IOIOI" << nada;
    }
    void acciones()
    {
        QFETCH(Variante_Test, variante);
        QFETCH(QString, estados);
        QFETCH(QStringList, acciones);
        Estado_Run e;
        const Logica_Pregunta l(e, variante);
        QStringList hechas;
        for (int k = 0; k < 5; ++k) hechas << nombre(l.Al_Pulsar(k, estadoBoton(estados[k])));
        QCOMPARE(hechas, acciones);
        // Index 5 is one past the last button, and it gives no action even when passed as active.
        QCOMPARE(nombre(l.Al_Pulsar(5, Boton::Activo)), QStringLiteral("Nada"));
    }

    void agotarPregunta_data()
    {
        QTest::addColumn<Variante_Test>("variante");
        QTest::addColumn<int>("opcionSiguiente");
        QTest::addColumn<bool>("pasoPorTiempo");
        QTest::addColumn<int>("posicion"); // of 3
        QTest::addColumn<QString>("accion");
        QTest::newRow("TEST_0 sigue") << Variante_Test::TEST_0 << 1 << true << 2 << "Siguiente";
        // The position equals Num_Preguntas, so there is no next question. The result is Terminar
        // and not Preguntar_Salida, which is what button 0 gives.
        QTest::newRow("TEST_0 última: termina sin preguntar") << Variante_Test::TEST_0 << 1 << true << 3 << "Terminar";
        QTest::newRow("TEST_2 comprueba") << Variante_Test::TEST_2 << 1 << true << 1 << "Comprobar";
        // In TEST_2 the position makes no difference: running out of time on question 3 of 3 gives
        // the same check as on question 1.
        QTest::newRow("TEST_2 última: comprueba, no termina") << Variante_Test::TEST_2 << 1 << true << 3 << "Comprobar";
        // The time-out acts only through an active next button. This row is also at the last
        // question, so the button's state comes before the end of the test.
        QTest::newRow("siguiente inactivo: se queda") << Variante_Test::TEST_0 << 2 << true << 3 << "Nada";
        QTest::newRow("siguiente oculto: se queda") << Variante_Test::TEST_2 << 0 << true << 1 << "Nada";
        QTest::newRow("sin paso por tiempo: se queda") << Variante_Test::TEST_0 << 1 << false << 3 << "Nada";
        QTest::newRow("TEST_1 no tiene cuenta") << Variante_Test::TEST_1 << 1 << true << 1 << "Nada";
    }
    void agotarPregunta()
    {
        QFETCH(Variante_Test, variante);
        QFETCH(int, opcionSiguiente);
        QFETCH(bool, pasoPorTiempo);
        QFETCH(int, posicion);
        QFETCH(QString, accion);
        Estado_Run e;
        e.Cabecera.Num_Preguntas = 3;
        e.Cabecera.Paso_Por_Tiempo = pasoPorTiempo;
        e.Posicion = qint16(posicion);
        Registro_Pregunta r = pregunta("10");
        // Element 3 is the next button, the one whose action the time-out takes over.
        r.Diseno_Opcion[3] = quint8(opcionSiguiente);
        const Logica_Pregunta l(e, variante);
        QCOMPARE(nombre(l.Al_Agotar_Pregunta(r)), accion);
    }

    void agotarTotal_data()
    {
        QTest::addColumn<Variante_Test>("variante");
        QTest::addColumn<bool>("finPorTiempo");
        QTest::addColumn<QString>("accion");
        QTest::newRow("TEST_0 con Fin_Por_Tiempo") << Variante_Test::TEST_0 << true << "Cerrar_Por_Tiempo";
        QTest::newRow("TEST_2 con Fin_Por_Tiempo") << Variante_Test::TEST_2 << true << "Cerrar_Por_Tiempo";
        // Without Fin_Por_Tiempo reaching the end of the total time triggers nothing, and the run
        // goes on.
        QTest::newRow("sin Fin_Por_Tiempo: cuenta el exceso") << Variante_Test::TEST_0 << false << "Nada";
        QTest::newRow("TEST_1 no tiene cuenta") << Variante_Test::TEST_1 << true << "Nada";
    }
    void agotarTotal()
    {
        QFETCH(Variante_Test, variante);
        QFETCH(bool, finPorTiempo);
        QFETCH(QString, accion);
        Estado_Run e;
        e.Cabecera.Fin_Por_Tiempo = finPorTiempo;
        const Logica_Pregunta l(e, variante);
        QCOMPARE(nombre(l.Al_Agotar_Total()), accion);
    }

    void finDelTest_data()
    {
        QTest::addColumn<Variante_Test>("variante");
        QTest::addColumn<bool>("porTiempoTotal");
        QTest::addColumn<bool>("forzada");
        QTest::addColumn<bool>("conExceso");
        QTest::newRow("TEST_0 termina") << Variante_Test::TEST_0 << false << false << true;
        QTest::newRow("TEST_2 termina: fallada una vez cuenta mal") << Variante_Test::TEST_2 << false << true << true;
        QTest::newRow("TEST_2 por tiempo total: sin forzar ni exceso") << Variante_Test::TEST_2 << true << false << false;
    }
    void finDelTest()
    {
        QFETCH(Variante_Test, variante);
        QFETCH(bool, porTiempoTotal);
        QFETCH(bool, forzada);
        QFETCH(bool, conExceso);
        Estado_Run e;
        e.Cabecera.Num_Preguntas = 2;
        // -7 is a filler that shows which entries were written: an entry still at -7 after the end
        // was left alone.
        e.Tiempos.fill(-7);
        Estado_Cronometro barra;
        barra.Timer_Max(2);
        // The total has only 2 to count, so the five ticks below go past it and leave an excess in
        // Pasados().
        barra.PuT_Timer(0, 2);
        barra.PuT_Timer(1, 30);
        barra.PuT_Timer(2, 40);
        barra.Timer_Start(0);
        barra.Timer_Start(1);
        for (int i = 0; i < 5; ++i) barra.tick();
        // Checks the setup itself: without an excess, the comparison of entry 101 further down
        // would not show that a real value was kept.
        QVERIFY(barra.Pasados() > 0);

        Logica_Pregunta l(e, variante);
        (void)l.Comprobar(2, pregunta("01")); // question 2 checked wrong once
        // The answer is corrected after the wrong check, so answer 1 is 0 when the test ends. Only
        // the forcing can turn it into 10.
        ponerEleccion(e, 2, "01");
        if (porTiempoTotal) l.Cerrar_Por_Tiempo(barra);
        else l.Terminar(barra);
        // Entry 0 and one entry for each of the two questions take the timers as they stand at the
        // end, whichever way the test ended.
        for (int s = 0; s <= 2; ++s) QCOMPARE(e.Tiempos[size_t(s)], barra.Get_Timer(s));
        QCOMPARE(e.Tiempos[3], -7); // beyond the work
        // Entry 101 holds the excess over the total time. An end by total time does not write it,
        // so it keeps the filler.
        QCOMPARE(e.Tiempos[101], conExceso ? barra.Pasados() : -7);
        // The wrong check is made in all three rows, but only TEST_2 ending through Terminar turns
        // it into a forced fail.
        QCOMPARE(int(e.Respuestas_Alumno[2][1]), forzada ? 10 : 0);
    }

    void finMedia_data()
    {
        QTest::addColumn<int>("opcion");
        QTest::addColumn<bool>("siguienteDisponible");
        QTest::addColumn<Fin_Media>("fin");
        QTest::newRow("0 repite") << 0 << false << Fin_Media::Repetir;
        // With option 0 the media part repeats whether or not the next button is available; that
        // flag matters only for option 2.
        QTest::newRow("0 repite aunque pueda seguir") << 0 << true << Fin_Media::Repetir;
        QTest::newRow("1 nada") << 1 << true << Fin_Media::Nada;
        QTest::newRow("2 sigue con el siguiente disponible") << 2 << true << Fin_Media::Siguiente;
        QTest::newRow("2 sin el siguiente disponible: nada") << 2 << false << Fin_Media::Nada;
        // A value outside 0 to 2 behaves like 1, and the screen simply stays.
        QTest::newRow("otro valor: nada") << 255 << true << Fin_Media::Nada;
    }
    void finMedia()
    {
        QFETCH(int, opcion);
        QFETCH(bool, siguienteDisponible);
        QFETCH(Fin_Media, fin);
        QVERIFY(Logica_Pregunta::Al_Terminar_Media(opcion, siguienteDisponible) == fin);
    }

    void cuentas_data()
    {
        QTest::addColumn<qint32>("restante");
        QTest::addColumn<bool>("cuentaLaPregunta");
        QTest::newRow("con tiempo") << 5 << true;
        QTest::newRow("un segundo") << 1 << true;
        // A question with no time left, or with a negative rest as in the next row, is not
        // started. The total runs in all four rows.
        QTest::newRow("sin tiempo") << 0 << false;
        QTest::newRow("negativo") << -3 << false;
    }
    void cuentas()
    {
        QFETCH(qint32, restante);
        QFETCH(bool, cuentaLaPregunta);
        using Reloj = Estado_Cronometro::Reloj;
        Estado_Cronometro barra;
        barra.Timer_Max(3);
        barra.PuT_Timer(0, 100);
        barra.PuT_Timer(2, restante);
        // Starts the total from slot 0 and, if slot 2 still has time, the question's own
        // countdown.
        Reanudar_Cuentas(barra, 2);
        QVERIFY(barra.enMarcha(Reloj::Total));
        QCOMPARE(barra.enMarcha(Reloj::Parcial), cuentaLaPregunta);
        // The slot becomes the current one even when its countdown does not start.
        QCOMPARE(barra.Slot_Actual(), 2);
        // Stopping has to work for both cases, including the one where the question's clock never
        // ran.
        Parar_Cuentas(barra, 2);
        QVERIFY(!barra.enMarcha(Reloj::Total));
        QVERIFY(!barra.enMarcha(Reloj::Parcial));
    }

    void parpadeo_data()
    {
        QTest::addColumn<QString>("correcta");
        QTest::addColumn<QString>("eleccion");
        QTest::addColumn<QString>("faseA");
        QTest::addColumn<QString>("faseB");
        // A: the correct answers chosen, the wrong choices with the error picture.
        // B: what is not chosen neutral, the choices as they are.
        QTest::newRow("una bien, una mal, una olvidada") << "101" << "011" << "EXE" << "N--";
        // With nothing chosen there is no error to show: phase A lights the right answer and
        // leaves the others as they are, and phase B sets all three neutral.
        QTest::newRow("sin elegir") << "010" << "000" << "-E-" << "NNN";
        // The third answer is neither right nor chosen, so phase A does not touch it and phase B
        // makes it neutral.
        QTest::newRow("múltiple exacta") << "110" << "110" << "EE-" << "--N";
    }
    void parpadeo()
    {
        QFETCH(QString, correcta);
        QFETCH(QString, eleccion);
        QFETCH(QString, faseA);
        QFETCH(QString, faseB);
        Estado_Run e;
        ponerEleccion(e, 9, eleccion);
        const Registro_Pregunta r = pregunta(correcta, true);
        const Logica_Pregunta l(e, Variante_Test::TEST_2);
        QString a, b;
        for (int i = 1; i <= correcta.size(); ++i) {
            // For correct 101 and chosen 011, phase A gives E for the forgotten answer 1, X for
            // the wrong choice 2 and E for answer 3. Phase B then sets only answer 1 to N, since 2
            // and 3 were chosen.
            a += letra(l.Marca_Parpadeo(9, i, r, true));
            b += letra(l.Marca_Parpadeo(9, i, r, false));
        }
        QCOMPARE(a, faseA);
        QCOMPARE(b, faseB);
    }
};

// Supplies a main with a QCoreApplication, so the tests need no display. The .moc file is included
// below because a class with Q_OBJECT is defined in this .cpp.
QTEST_GUILESS_MAIN(tst_LogicaPregunta)
#include "tst_LogicaPregunta.moc"
