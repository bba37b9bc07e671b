// The test rules' logic: the statistics from the summaries (nothing without
// questions, the exchange and the 0-and-10 rule, averages by integer division) and
// their texts, the fields taken from the header within the statistics' ranges and
// stored back (the time at most 21599), the generated title, the "<" copies and the
// mode texts.
#include "editor/logica/Documento_Test.h"
#include "editor/logica/Reglas_Test.h"

#include <QtTest>

// A column made by addColumn and read back by QFETCH travels as a QVariant, so both structures
// have to be known as metatypes before the tables below can hold them.
Q_DECLARE_METATYPE(Estadisticas_Test)
Q_DECLARE_METATYPE(Tiempo_HMS)

namespace {
// One question per row: time, age, difficulty, right score, wrong score, gold.
using Filas = QList<QList<double>>;

// Turns the short rows of a data table into the fixed array of a hundred summaries that the
// statistics read. Each row must hold six values and there may be at most a hundred rows, as
// neither is checked here.
std::array<Resumen_Pregunta, 100> resumenes(const Filas& filas)
{
    // The empty braces zero the plain numbers, so summaries beyond the given rows add nothing if a
    // count reaches them.
    std::array<Resumen_Pregunta, 100> r{};
    for (int i = 0; i < filas.size(); ++i) {
        const QList<double>& f = filas[i];
        // The narrowing casts set the limits of the tables: 32767, used by the row of a hundred
        // questions, is the highest time a qint16 holds.
        r[size_t(i)].Tiempo_Respuesta = qint16(f[0]);
        r[size_t(i)].Edad = quint8(f[1]);
        r[size_t(i)].Dificultad = quint8(f[2]);
        r[size_t(i)].Punt_Acierto = f[3];
        r[size_t(i)].Punt_Fallo = f[4];
        r[size_t(i)].Oro = quint8(f[5]);
    }
    return r;
}

// The locale is fixed so that the decimal comma in the expected texts does not depend on the
// machine's settings.
const QLocale kEs(QLocale::Spanish, QLocale::Spain);
} // namespace

// Each function whose name ends in _data fills a table, and QtTest runs the function of the same
// name without that ending once for each row. The cases go from the computed statistics to their
// texts, then from a header to the rule fields and back. They build their headers and documents
// afresh in memory, so no order between them matters.
class tst_Reglas_Test : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void estadisticas_data()
    {
        QTest::addColumn<Filas>("filas");
        QTest::addColumn<int>("cuenta");
        QTest::addColumn<Estadisticas_Test>("esperadas");
        QTest::addColumn<QStringList>("textos"); // time, age, difficulty, max, min, media, gold labels (Spanish)

        const Filas tres = {{30, 10, 50, 1, -0.5, 0}, {45, 11, 51, 1, -0.5, 1}, {60, 12, 0, 2, -0.5, 3}};
        // Summaries lie there, but a count of 0 reads none of them.
        QTest::newRow("sin preguntas") << tres << 0 << Estadisticas_Test{}
                                       << QStringList{"00:00:00", "0", "0", "Puntuación máxima: 0", "Puntuación mínima: 0",
                                                      "Puntuación media: 0", "Nº preguntas de ORO: 0"};
        // Time is 30 + 45 + 60 = 135 s, shown as 2'15". Ages give 33 div 3 = 11 and difficulties
        // 101 div 3 = 33. Right scores add up to 4 and wrong ones to -1.5, so the middle is (4 -
        // 1.5) / 2 = 1.25. Gold values 0, 1 and 3 give 2: questions with gold are counted, their
        // values are not added.
        QTest::newRow("tres") << tres << 3 << Estadisticas_Test{3, 135, 11, 33, 4, -1.5, 1.25, 2}
                              << QStringList{"2'15\"", "11", "33", "Puntuación máxima: 4,00", "Puntuación mínima: -1,50",
                                             "Puntuación media: 1,25", "Nº preguntas de ORO: 2"};
        // 47 div 4 and 101 div 4: the remainder is dropped.
        QTest::newRow("medias enteras")
            << Filas{{0, 10, 50, 1, 0, 0}, {0, 11, 51, 1, 0, 0}, {0, 12, 0, 1, 0, 0}, {0, 14, 0, 1, 0, 0}} << 4
            << Estadisticas_Test{4, 0, 11, 25, 4, 0, 2, 0}
            << QStringList{"-", "11", "25", "Puntuación máxima: 4,00", "Puntuación mínima: 0,00", "Puntuación media: 2,00",
                           "Nº preguntas de ORO: 0"};
        // Right and wrong scores both add up to 0.5. With no distance between best and worst the
        // expected scale is 0 to 10, with 5 in the middle.
        QTest::newRow("iguales: 0 y 10") << Filas{{5, 0, 0, 0, 0, 0}, {5, 0, 0, 0.5, 0.5, 0}} << 2
                                          << Estadisticas_Test{2, 10, 0, 0, 10, 0, 5, 0}
                                          << QStringList{"10\"", "0", "0", "Puntuación máxima: 10,00",
                                                         "Puntuación mínima: 0,00", "Puntuación media: 5,00",
                                                         "Nº preguntas de ORO: 0"};
        // The right scores add up to -2 and the wrong ones to 4, so the two change places: the
        // maximum is always the higher sum. A time of 0 shows "-" here, while the row without
        // questions shows "00:00:00".
        QTest::newRow("intercambio") << Filas{{0, 0, 0, -1, 2, 0}, {0, 0, 0, -1, 2, 0}} << 2
                                     << Estadisticas_Test{2, 0, 0, 0, 4, -2, 1, 0}
                                     << QStringList{"-", "0", "0", "Puntuación máxima: 4,00", "Puntuación mínima: -2,00",
                                                    "Puntuación media: 1,00", "Nº preguntas de ORO: 0"};
        // Large sums show no thousands separator.
        Filas grandes(100, QList<double>{32767, 100, 100, 100, -100, 1});
        // 100 x 32767 = 3276700 s. 910 hours take 3276000 of them and the other 700 are 11'40", so
        // hours are not carried into days.
        QTest::newRow("cien al máximo") << grandes << 100 << Estadisticas_Test{100, 3276700, 100, 100, 10000, -10000, 0, 100}
                                        << QStringList{"910h11'40\"", "100", "100", "Puntuación máxima: 10000,00",
                                                       "Puntuación mínima: -10000,00", "Puntuación media: 0,00",
                                                       "Nº preguntas de ORO: 100"};
        // A damaged count never reads past the hundred summaries.
        QTest::newRow("cuenta dañada") << grandes << 255 << Estadisticas_Test{100, 3276700, 100, 100, 10000, -10000, 0, 100}
                                       << QStringList{"910h11'40\"", "100", "100", "Puntuación máxima: 10000,00",
                                                      "Puntuación mínima: -10000,00", "Puntuación media: 0,00",
                                                      "Nº preguntas de ORO: 100"};
    }
    void estadisticas()
    {
        QFETCH(Filas, filas);
        QFETCH(int, cuenta);
        QFETCH(Estadisticas_Test, esperadas);
        QFETCH(QStringList, textos);
        const auto r = resumenes(filas);
        // The texts further down are made from this result and not from the expected one, so each
        // row checks the calculation and the formatting as one chain.
        const Estadisticas_Test e = Calcular_Estadisticas(r, cuenta);
        QCOMPARE(e.Preguntas, esperadas.Preguntas);
        QCOMPARE(e.Tiempo, esperadas.Tiempo);
        QCOMPARE(e.Edad, esperadas.Edad);
        QCOMPARE(e.Dificultad, esperadas.Dificultad);
        QCOMPARE(e.Maxima, esperadas.Maxima);
        QCOMPARE(e.Minima, esperadas.Minima);
        QCOMPARE(e.Media, esperadas.Media);
        QCOMPARE(e.Oro, esperadas.Oro);
        const Textos_Estadisticas t = Textos_De(e, kEs);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((QStringList{t.Tiempo, t.Edad, t.Dificultad, t.Maxima, t.Minima, t.Media, t.Oro}), textos);
    }

    // Both header bytes hold two boxes: 1 stands for the first and 2 for the second. An Azar of 3
    // ticks questions and answers; a Barras_Tiempo of 2 ticks the question bar alone. The damaged
    // 7 has both low bits set and still ticks nothing, so the range must be tested before the bits
    // are read.
    void de_cabecera_data()
    {
        QTest::addColumn<int>("azar");
        QTest::addColumn<int>("barras");
        QTest::addColumn<QList<bool>>("casillas"); // questions, answers, test bar, question bar
        QTest::newRow("0 y 1") << 0 << 1 << QList<bool>{false, false, true, false};
        QTest::newRow("3 y 2") << 3 << 2 << QList<bool>{true, true, false, true};
        QTest::newRow("1 y 3") << 1 << 3 << QList<bool>{true, false, true, true};
        QTest::newRow("2 y 0") << 2 << 0 << QList<bool>{false, true, false, false};
        // Values above 3 leave the boxes off.
        QTest::newRow("dañados") << 7 << 200 << QList<bool>{false, false, false, false};
    }
    // Reads a header with values beyond their ranges into the rule fields, then stores the fields
    // in a copy of it. The damaged values must be corrected on the way in, so that saving cannot
    // bring them back.
    void de_cabecera()
    {
        QFETCH(int, azar);
        QFETCH(int, barras);
        QFETCH(QList<bool>, casillas);
        Cabecera_Test c = Cabecera_Test::Nueva(Iniciales_Cabecera{});
        c.Azar = quint8(azar);
        c.Barras_Tiempo = quint8(barras);
        c.Titulo = QStringLiteral("  Geografía  ");
        c.TDoc_Pagina = QStringLiteral("12   ");
        // Too high on purpose: with three questions the 4 must come down to 3, the failed score of
        // 7 to the best score of 4, and the 250 to 100. The 5 in Mostrar_Evaluacion counts as
        // ticked and is stored back as 1.
        c.Max_Fallos = 4;
        c.Punt_Fallido = 7;
        c.Punt_En_Tiempo = 250;
        c.Mostrar_Evaluacion = 5;

        // Three questions scoring 4.00 at best and -1.50 at worst, one of gold.
        const Estadisticas_Test e{3, 135, 11, 33, 4, -1.5, 1.25, 1};
        const Datos_Reglas d = Datos_Reglas::De_Cabecera(c, e);
        QCOMPARE((QList<bool>{d.Azar_Preguntas, d.Azar_Respuestas, d.Barra_Test, d.Barra_Pregunta}), casillas);
        QCOMPARE(d.Titulo, QStringLiteral("Geografía"));
        QCOMPARE(d.Doc_Pagina, QStringLiteral("12"));
        QCOMPARE(d.Tiempo, (Tiempo_HMS{0, 0, 0})); // a new test's -1
        QCOMPARE(d.Edad, 18);
        QCOMPARE(d.Dificultad, 50);
        QCOMPARE(d.Max_Fallos, 3);
        QCOMPARE(d.Max_Fallos_Oro, 1);
        QCOMPARE(d.Punt_Fallido, 4.0);
        QCOMPARE(d.Punt_En_Tiempo, 100.0);
        QVERIFY(d.Mostrar_Evaluacion);

        // Stored back: the damaged Azar and Barras_Tiempo become what the boxes show.
        Cabecera_Test g = c;
        d.Guardar_En(g, e, 46000.5);
        // The byte is rebuilt from the boxes: two ticked ones give 1 + 2 = 3, and the damaged 7 is
        // stored as 0.
        QCOMPARE(int(g.Azar), int(casillas[0]) + 2 * int(casillas[1]));
        QCOMPARE(int(g.Barras_Tiempo), int(casillas[2]) + 2 * int(casillas[3]));
        QCOMPARE(g.Titulo, QStringLiteral("Geografía"));
        // The new header's -1 was read as 0, 0, 0, so it is 0 that gets stored.
        QCOMPARE(g.Tiempo_Total, 0);
        QCOMPARE(g.Fecha, 46000.5);
        QCOMPARE(g.Max_Fallos, qint16(3));
        QCOMPARE(g.Max_Fallos_Oro, 1.0);
        QCOMPARE(g.Mostrar_Evaluacion, quint8(1));
    }

    // Opening and closing the rules of an empty test must give valid limits. With zero questions,
    // gold and scores, the limits that depend on the statistics all fall to 0, while the test bar
    // stays ticked as 1.
    void nuevo_test_sin_preguntas()
    {
        const Cabecera_Test c = Cabecera_Test::Nueva(Iniciales_Cabecera{});
        const Estadisticas_Test e{};
        Cabecera_Test g = c;
        Datos_Reglas::De_Cabecera(c, e).Guardar_En(g, e, 1);
        QCOMPARE(g.Tiempo_Total, 0);
        QCOMPARE(g.Max_Fallos, qint16(0));
        QCOMPARE(g.Max_Fallos_Oro, 0.0);
        QCOMPARE(g.Punt_Fallido, 0.0);
        QCOMPARE(g.Barras_Tiempo, quint8(1));
    }

    // The total is h x 3600 + m x 60 + s: 3600 + 120 + 5 = 3725. Each box is limited on its own
    // before adding: 9, 99, 99 becomes 5, 59, 59, and -1, -5, 7 becomes 0, 0, 7. Limiting the sum
    // alone would turn that last row into 0 instead of 7.
    void tiempo_guardado_data()
    {
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("s");
        QTest::addColumn<int>("total");
        QTest::newRow("1, 2, 5") << 1 << 2 << 5 << 3725;
        QTest::newRow("el máximo") << 5 << 59 << 59 << 21599;
        QTest::newRow("fuera de rango") << 9 << 99 << 99 << 21599;
        QTest::newRow("negativos") << -1 << -5 << 7 << 7;
    }
    void tiempo_guardado()
    {
        QFETCH(int, h);
        QFETCH(int, m);
        QFETCH(int, s);
        QFETCH(int, total);
        Cabecera_Test c = Cabecera_Test::Nueva(Iniciales_Cabecera{});
        Datos_Reglas d = Datos_Reglas::De_Cabecera(c, {});
        // The values are set directly in the structure, past the limits applied when reading a
        // header, so that Guardar_En has to apply its own.
        d.Tiempo = {h, m, s};
        d.Guardar_En(c, {}, 0);
        QCOMPARE(c.Tiempo_Total, total);
    }

    // The copy keeps the whole time, and the limit comes when it is split into boxes: 30000 s are
    // 8 h 20 min, but the boxes stop at their highest values.
    void copias_data()
    {
        QTest::addColumn<double>("tiempo");
        QTest::addColumn<int>("copia");
        QTest::addColumn<Tiempo_HMS>("cajas");
        QTest::newRow("una hora") << 3725.0 << 3725 << Tiempo_HMS{1, 2, 5};
        // Above 5:59:59 the boxes show, and closing then stores, 5, 59, 59.
        QTest::newRow("más de seis horas") << 30000.0 << 30000 << Tiempo_HMS{5, 59, 59};
        QTest::newRow("nada") << 0.0 << 0 << Tiempo_HMS{0, 0, 0};
    }
    void copias()
    {
        QFETCH(double, tiempo);
        QFETCH(int, copia);
        QFETCH(Tiempo_HMS, cajas);
        Estadisticas_Test e;
        e.Tiempo = tiempo;
        QCOMPARE(Copia_Tiempo(e), copia);
        QCOMPARE(Partir_Tiempo(Copia_Tiempo(e)), cajas);
    }

    void copia_media_data()
    {
        QTest::addColumn<double>("media");
        QTest::addColumn<int>("copia");
        QTest::newRow("11") << 11.0 << 11;
        QTest::newRow("0") << 0.0 << 0;
        // The highest average that byte fields can give is 255, so the copy has to stop at 100.
        QTest::newRow("por encima de 100") << 255.0 << 100;
    }
    void copia_media()
    {
        QFETCH(double, media);
        QFETCH(int, copia);
        QCOMPARE(Copia_Media(media), copia);
    }

    // A title of blanks counts as empty. The code passed in goes between the parentheses, and a
    // real title is left as it is.
    void titulo_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("abierto");
        QTest::newRow("vacío") << "" << "Sin título. (7EA1C)";
        QTest::newRow("blancos") << "   " << "Sin título. (7EA1C)";
        QTest::newRow("con título") << "Ríos" << "Ríos";
    }
    void titulo()
    {
        QFETCH(QString, titulo);
        QFETCH(QString, abierto);
        QCOMPARE(Titulo_Al_Abrir(titulo, QStringLiteral("7EA1C")), abierto);
    }

    // Question-screen media in a course (mode 4), which never shows that screen.
    void medios_sin_mostrar_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QList<int>>("conMedio"); // questions whose question screen holds media
        QTest::addColumn<int>("preguntas");
        QTest::addColumn<QString>("aviso");
        const QString inicio = QStringLiteral("Un curso solo muestra las explicaciones: la multimedia de la pantalla de la pregunta no se verá ");
        QTest::newRow("curso") << 4 << QList<int>{2, 5} << 6 << inicio + QStringLiteral("(preguntas 2, 5).");
        // Question 7 lies beyond the count of 6, so it is left out although its summary holds
        // media. With one question left the text takes the singular.
        QTest::newRow("fuera de la cuenta") << 4 << QList<int>{2, 7} << 6 << inicio + QStringLiteral("(pregunta 2).");
        QTest::newRow("curso sin medios") << 4 << QList<int>{} << 6 << QString();
        QTest::newRow("curso y test") << 3 << QList<int>{2, 5} << 6 << QString();
        QTest::newRow("test") << 0 << QList<int>{1} << 6 << QString();
        // The list stops after ten numbers and the rest are given as a count: 12 - 10 = 2.
        QTest::newRow("muchas") << 4 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} << 12
                                << inicio + QStringLiteral("(preguntas 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 y 2 más).");
    }
    void medios_sin_mostrar()
    {
        QFETCH(int, modo);
        QFETCH(QList<int>, conMedio);
        QFETCH(int, preguntas);
        QFETCH(QString, aviso);
        Documento_Test d;
        d.Cabecera.Num_Preguntas = quint8(preguntas);
        // Question numbers start at 1 and summaries at 0. Odd questions get one type and even ones
        // the other, so that both are seen to count.
        for (int q : conMedio) d.Resumenes[size_t(q - 1)].Parte_Tipo_12 = q % 2 ? QStringLiteral("log") : QStringLiteral("jk2");
        // Question 1 also gets a type in the other field. It must not bring question 1 into the
        // notice, as the rows with 2 and 5 show.
        d.Resumenes[0].Parte_Tipo_13 = QStringLiteral("avi");
        QCOMPARE(Aviso_Medios_Sin_Mostrar(modo, d), aviso);
    }

    void modos_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("inicio");
        QTest::newRow("0") << 0 << "'Modo test' (MODO 0) Solo se realizan preguntas";
        QTest::newRow("1") << 1 << "'Curso calificado' (MODO 1) Se realiza primero la explicación";
        QTest::newRow("2") << 2 << "'Test / Correción' (MODO 2) Se realiza la pregunta y en el caso de error";
        QTest::newRow("3") << 3 << "'Curso completo - Test' (MODO 3) Se realizan totas las explicaciones";
        QTest::newRow("4") << 4 << "'Curso' (MODO 4) Solo se muestran las explicaciones";
        QTest::newRow("de otro editor") << 5 << "";
    }
    void modos()
    {
        QFETCH(int, modo);
        QFETCH(QString, inicio);
        // startsWith is true for any text when the beginning is empty, so the unknown mode needs
        // its own check that the text is empty.
        if (inicio.isEmpty()) QVERIFY(Texto_Modo(modo).isEmpty());
        else QVERIFY2(Texto_Modo(modo).startsWith(inicio), qPrintable(Texto_Modo(modo)));
    }
};

// Starts the tests with a QCoreApplication, so they run without a display.
QTEST_GUILESS_MAIN(tst_Reglas_Test)
#include "tst_Reglas_Test.moc"
