// The question data dialog's rules: the response time split and joined, the title
// from the question text without a fallback, the fields taken from and stored into
// the record, and the frame's caption.
#include "editor/logica/Datos_Pregunta.h"
#include "core/rutinas/Fecha.h"

#include <QtTest>

// Pins the rules that carry a question between its record and the data dialog, and the texts built
// along the way. QtTest runs each function ending in _data first and then calls its namesake once
// per row, where QFETCH reads the columns by name. The record test is one long path: read, edit,
// store, clear a flag and store again, so its steps depend on their order. No state is shared
// between tests.
class tst_Datos_Pregunta : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tiempo_data()
    {
        QTest::addColumn<int>("segundos");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("s");
        QTest::addColumn<int>("unido"); // what storing the three gives back
        QTest::newRow("3725") << 3725 << 1 << 2 << 5 << 3725;
        QTest::newRow("cero") << 0 << 0 << 0 << 0 << 0;
        // The top is 5 * 3600 + 59 * 60 + 59 = 21599 seconds, so this value splits and joins
        // without loss.
        QTest::newRow("el máximo") << 21599 << 5 << 59 << 59 << 21599;
        // 30000 seconds is 8:20:00. The whole time is held at the top, giving 5:59:59 rather than
        // 5:20:00.
        QTest::newRow("horas de más") << 30000 << 5 << 59 << 59 << 21599;
        QTest::newRow("negativo") << -100 << 0 << 0 << 0 << 0;
    }
    void tiempo()
    {
        QFETCH(int, segundos);
        QFETCH(int, h);
        QFETCH(int, m);
        QFETCH(int, s);
        QFETCH(int, unido);
        const Tiempo_HMS t = Partir_Tiempo(segundos);
        QCOMPARE(t, (Tiempo_HMS{h, m, s}));
        QCOMPARE(Unir_Tiempo(t), unido);
    }

    void titulo_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("titulo");
        // 124 + 2 + 174 = 300 characters, with a blank placed right where the cut falls. The
        // expected title drops that blank before adding the dots.
        const QString largo = QString(124, u'a') + QStringLiteral(" b") + QString(174, u'c');
        QTest::newRow("vacío: sin respaldo") << "" << "";
        QTest::newRow("solo saltos") << " \r\n \n" << "";
        // Each break character becomes its own blank, so \r\n leaves two between "de" and
        // "Francia?".
        QTest::newRow("saltos a blancos") << "  ¿Capital\nde\r\nFrancia? " << "¿Capital de  Francia?";
        QTest::newRow("300 caracteres") << largo << QString(124, u'a') + QStringLiteral("...");
        QTest::newRow("literal") << "Sin título." << "Sin título.";
    }
    void titulo()
    {
        QFETCH(QString, texto);
        QFETCH(QString, titulo);
        QCOMPARE(Titulo_De_Texto(texto), titulo);
    }

    void registro_ida_y_vuelta()
    {
        Registro_Pregunta r = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
        r.Autor = QStringLiteral("  Ana  ");
        r.Titulo = QStringLiteral("Ríos");
        r.Doc_Pagina = QStringLiteral("12 ");
        r.Tiempo_Respuesta = 3725;
        // Any nonzero byte reads as true; 7 shows whether storing keeps the byte or flattens it to
        // 1.
        r.Oro = 7;
        r.Punt_Acierto = 150;
        Datos_Pregunta d = Datos_Pregunta::De_Registro(r);
        QCOMPARE(d.Autor, QStringLiteral("Ana"));
        QCOMPARE(d.Doc_Pagina, QStringLiteral("12"));
        QCOMPARE(d.Tiempo, (Tiempo_HMS{1, 2, 5}));
        QVERIFY(d.Oro);

        d.Titulo = QStringLiteral("  Un título  ");
        d.Doc_Capitulo = QStringLiteral("1234567890123"); // longer than its field
        d.Tiempo = {0, 1, 30};
        d.Edad = 300;
        d.Punt_Fallo = -0.25;
        d.Guardar_En(r);
        QCOMPARE(r.Titulo, QStringLiteral("Un título"));
        QCOMPARE(r.Autor, QStringLiteral("Ana"));
        QCOMPARE(r.Doc_Capitulo, QStringLiteral("1234567890"));
        QCOMPARE(r.Tiempo_Respuesta, qint16(90));
        QCOMPARE(r.Edad, quint8(100));
        QCOMPARE(r.Oro, quint8(7)); // still set: the byte as it was
        // The 150 put in the record above comes back as 100, although the dialog data never
        // touched it in between.
        QCOMPARE(r.Punt_Acierto, 100.0);
        QCOMPARE(r.Punt_Fallo, -0.25);
        d.Oro = false;
        d.Guardar_En(r);
        QCOMPARE(r.Oro, quint8(0));
    }

    void marco_data()
    {
        QTest::addColumn<QDateTime>("momento");
        QTest::addColumn<QString>("titulo");
        const QLocale c = QLocale::c();
        const QDate dia(2026, 12, 15);
        // The C locale fixes the date's format, so the row does not depend on the machine's
        // settings.
        QTest::newRow("fecha y hora") << QDateTime(dia, QTime(13, 5, 2))
                                      << "Datos. [Última modificación: " + c.toString(dia, QLocale::ShortFormat) + " 13:05:02]";
        QTest::newRow("medianoche: solo la fecha") << QDateTime(dia, QTime(0, 0))
                                                   << "Datos. [Última modificación: " + c.toString(dia, QLocale::ShortFormat) + "]";
        // The origin day stands for no date, so only the time is shown.
        QTest::newRow("día cero: solo la hora") << QDateTime(fecha::origen(), QTime(8, 30, 0))
                                                << "Datos. [Última modificación: 08:30:00]";
    }
    void marco()
    {
        QFETCH(QDateTime, momento);
        QFETCH(QString, titulo);
        QCOMPARE(Titulo_Marco(fecha::aFecha(momento), QLocale::c()), titulo);
    }

    void decimal_en_ajustes()
    {
        QCOMPARE(Texto_Decimal_Ajuste(-0.25), QStringLiteral("-0.25"));
        QCOMPARE(Texto_Decimal_Ajuste(100), QStringLiteral("100"));
    }
};

QTEST_GUILESS_MAIN(tst_Datos_Pregunta)
#include "tst_Datos_Pregunta.moc"
