// The two fixed records: byte layout, initial values, round trips.
#include "core/formatos/Cabecera_Test.h"
#include "core/ajustes/ClavesAjustes.h"
#include "core/rutinas/Fecha.h"
#include "core/ajustes/Iniciales_Ajustes.h"
#include "core/formatos/Registro_Pregunta.h"
#include "core/formatos/Texto1252.h"

#include <QtTest>

// Pins down the byte image of two fixed-size records and the values a new record starts with. One
// group of tests fills chosen fields, writes them with A_Bytes and compares slices at literal
// offsets; another goes through Desde_Bytes and back. The rest follow the path from stored
// settings, through the sets of initial values, to the records that Nueva builds. The settings
// file is the one thing the tests share, and it is deleted before each test so that a saved value
// cannot reach the next one.
Q_DECLARE_METATYPE(const ClaveAjuste*)

class tst_Registros : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so every row of
    // inicialesPreguntaDeAjustes also starts from an empty store.
    void init() { QFile::remove(Ajustes::Archivo(QStringLiteral("Quizarion"))); }

    void tamanos()
    {
        // These totals are the sum of the packed fields, so widening or adding a field shows here
        // before the offset tests say where it moved.
        QCOMPARE(Cabecera_Test().A_Bytes().size(), 2985);
        QCOMPARE(Registro_Pregunta().A_Bytes().size(), 2291);
    }

    void offsetsCabecera()
    {
        // Values are chosen so that byte order and width show: 3003 is 0x0BBB and must come out as
        // bb 0b, low byte first. Setting the first and last entries of an array checks both where
        // it starts and how long it is.
        Cabecera_Test c;
        c.Version = 3003;
        c.Titulo = QStringLiteral("Título");
        c.Fecha = 45000.5;
        c.Tiempo_Total = -1;
        c.Max_Fallos = 4;
        c.Max_Fallos_Oro = 1.0;
        c.Intro_Segundos = 15;
        c.Diseno_X[140] = 0x1234;
        c.Diseno_Opcion[140] = 0xAB;
        c.Parte_Posicion[0] = 0;
        c.Parte_Longitud[0] = 20000;
        c.Parte_Longitud[140] = 0x01020304;
        c.Control = 0x7F00FF01;
        c.Intro_Color = 0x00FFFFFF;
        c.Reservado_9 = QStringLiteral("ABCD");
        const QByteArray b = c.A_Bytes();
        QCOMPARE(b.mid(0, 2), QByteArray::fromHex("bb0b"));
        QCOMPARE(b.mid(2, 7), texto1252::codificar(QStringLiteral("Título ")));
        // Byte 129 is the last of the 128 title bytes that start at offset 2; a short title is
        // filled with blanks up to there, and the date follows at once at 130.
        QCOMPARE(b.mid(129, 1), QByteArray(" "));
        QCOMPARE(b.mid(130, 8), QByteArray::fromHex("0000000010f9e540"));
        QCOMPARE(b.mid(258, 4), QByteArray::fromHex("ffffffff"));
        QCOMPARE(b.mid(488, 2), QByteArray::fromHex("0400"));
        // A double at an odd offset: the fields are packed with no alignment gaps, so a plain
        // in-memory struct would not have this layout.
        QCOMPARE(b.mid(515, 8), QByteArray::fromHex("000000000000f03f"));
        QCOMPARE(b.mid(526, 2), QByteArray::fromHex("0f00"));
        // Entry 140 of a 16-bit array lies 140 * 2 = 280 bytes after its start; for the 32-bit
        // lengths below the same entry is 560 bytes in.
        QCOMPARE(b.mid(528 + 280, 2), QByteArray::fromHex("3412"));
        QCOMPARE(b.mid(1656 + 140, 1), QByteArray::fromHex("ab"));
        QCOMPARE(b.mid(2401, 4), QByteArray::fromHex("204e0000"));
        QCOMPARE(b.mid(2401 + 560, 4), QByteArray::fromHex("04030201"));
        QCOMPARE(b.mid(2973, 4), QByteArray::fromHex("01ff007f"));
        QCOMPARE(b.mid(2977, 4), QByteArray::fromHex("ffffff00"));
        QCOMPARE(b.mid(2981, 4), QByteArray("ABCD"));
    }

    void offsetsPregunta()
    {
        Registro_Pregunta r;
        r.Tiempo_Respuesta = 30;
        r.Num_Respuestas = 3;
        r.Correcta[0] = 1;
        r.Correcta[9] = 1;
        r.Multiple = 1;
        r.Punt_Fallo = -0.25;
        r.Parte_Posicion[13] = 20000;
        r.Parte_Tipo[12] = QStringLiteral("gif");
        r.Parte_Tipo[50] = QStringLiteral("XYZ");
        r.Diseno_Opcion[7] = 255;
        r.Color_Explicacion = 0x00FFFFFF;
        const QByteArray b = r.A_Bytes();
        QCOMPARE(b.mid(198, 2), QByteArray::fromHex("1e00"));
        QCOMPARE(b.mid(412, 1), QByteArray::fromHex("03"));
        // Ten one-byte flags in a row, with the first and the last set.
        QCOMPARE(b.mid(414, 10), QByteArray::fromHex("01000000000000000001"));
        QCOMPARE(b.mid(424, 1), QByteArray::fromHex("01"));
        QCOMPARE(b.mid(433, 8), QByteArray::fromHex("000000000000d0bf"));
        // Entry 13 of a 32-bit array is 52 bytes in, and 20000 is 0x4E20, stored as 20 4e 00 00.
        QCOMPARE(b.mid(449 + 52, 4), QByteArray::fromHex("204e0000"));
        QCOMPARE(b.mid(857 + 36, 3), QByteArray("gif"));
        // Each type takes three bytes without a terminator, so entry 50 begins at 150.
        QCOMPARE(b.mid(857 + 150, 3), QByteArray("XYZ"));
        QCOMPARE(b.mid(2138 + 7, 1), QByteArray::fromHex("ff"));
        QCOMPARE(b.mid(2287, 4), QByteArray::fromHex("ffffff00"));
    }

    void idaYVueltaByteAByte()
    {
        // Every byte survives a read and a write, reserved fields and odd padding included.
        QByteArray b(2985, '\0');
        // 37 and 53 are odd, so each pattern runs through all 256 byte values before it repeats,
        // and text fields also get control codes and bytes above 0x7F. Take care when changing the
        // constants: leading blanks in Autor are not kept, as textosCortadosYRecortados shows, so
        // a pattern that put one there would not come back equal.
        for (int i = 0; i < b.size(); ++i) b[i] = char((i * 37 + 11) & 0xFF);
        QCOMPARE(Cabecera_Test::Desde_Bytes(b).A_Bytes(), b);
        QByteArray q(2291, '\0');
        for (int i = 0; i < q.size(); ++i) q[i] = char((i * 53 + 7) & 0xFF);
        QCOMPARE(Registro_Pregunta::Desde_Bytes(q).A_Bytes(), q);
    }

    void textosCortadosYRecortados()
    {
        Cabecera_Test c = Cabecera_Test::Nueva(Iniciales_Cabecera{});
        c.Titulo = QString(200, u'x');
        c.Autor = QStringLiteral("  Ana  ");
        const Cabecera_Test l = Cabecera_Test::Desde_Bytes(c.A_Bytes());
        // The title is cut at its field width of 128, without an error, while blanks around the
        // author are dropped on the way.
        QCOMPARE(l.Titulo, QString(128, u'x'));
        QCOMPARE(l.Autor, QStringLiteral("Ana"));
    }

    void registroCortoSeLeeConCeros()
    {
        // Only the two version bytes are present. What is absent counts as zero bytes, and a text
        // field made of zeros reads as empty text.
        const QByteArray corto = QByteArray::fromHex("bb0b");
        const Cabecera_Test c = Cabecera_Test::Desde_Bytes(corto);
        QCOMPARE(c.Version, qint16(3003));
        QCOMPARE(c.Control, 0);
        QCOMPARE(c.Titulo, QString());
    }

    void numericaMayorQueDosEsSinMarcas()
    {
        Registro_Pregunta r;
        r.Numerica = 7;
        // Values above 2 are brought down to 2 by marcas(), while the field itself keeps the 7 so
        // that it can be written back unchanged.
        QCOMPARE(r.marcas(), 2);
    }

    void cabeceraNueva()
    {
        Iniciales_Cabecera v;
        v.Fecha = 45000.5;
        v.Identidad = QStringLiteral("7E8-3-F");
        v.TDoc_ISBN = QStringLiteral("978-84");
        v.Letras_Color = 255;
        const Cabecera_Test c = Cabecera_Test::Nueva(v);
        QCOMPARE(c.Version, qint16(3003));
        QCOMPARE(c.Fecha, 45000.5);
        QCOMPARE(c.Identidad, QStringLiteral("7E8-3-F"));
        QCOMPARE(c.Tiempo_Total, -1);
        QCOMPARE(c.TDoc_ISBN, QStringLiteral("978-84"));
        QCOMPARE(c.Letras_Color, 255);
        // QCOMPARE wants the same type on both sides, so the narrow integer fields are widened to
        // int here.
        QCOMPARE(int(c.Edad), 18);
        QCOMPARE(int(c.Dificultad), 50);
        QCOMPARE(int(c.Reservado_2), 31);
        QCOMPARE(int(c.Barras_Tiempo), 1);
        QCOMPARE(int(c.Max_Fallos), 4);
        QCOMPARE(c.Max_Fallos_Oro, 1.0);
        QCOMPARE(int(c.Intro_Segundos), 15);
        QCOMPARE(c.Intro_Color, 0x00FFFFFF);
        QCOMPARE(c.Diseno_Ancho[0], qint16(600));
        QCOMPARE(c.Diseno_Alto[0], qint16(385));
        QCOMPARE(QPoint(c.Diseno_X[1], c.Diseno_Y[1]), QPoint(13, 189));
        QCOMPARE(QPoint(c.Diseno_X[2], c.Diseno_Y[2]), QPoint(167, 189));
        QCOMPARE(QPoint(c.Diseno_X[3], c.Diseno_Y[3]), QPoint(330, 500));
        for (int e : {0, 1, 2, 3, 101, 102, 116}) QCOMPARE(int(c.Diseno_Opcion[e]), 1);
        // Entry 103 sits right after two entries that are switched on, so this catches a range
        // that runs one too far.
        QCOMPARE(int(c.Diseno_Opcion[103]), 0);
        // Empty text is written as blanks, not as zeros, although zeros are read as empty too.
        QCOMPARE(c.A_Bytes().mid(2, 128), QByteArray(128, ' '));
    }

    void inicialesCabeceraDeAjustes()
    {
        QVERIFY(ajustes::TDoc_ISBN.guardar(QStringLiteral("978-84")));
        QVERIFY(ajustes::Letras_Color.guardar(QStringLiteral("255")));
        const double antes = fecha::ahora();
        const Iniciales_Cabecera v = Iniciales_Cabecera_De_Ajustes();
        // The date is taken from the clock during the call, so it can only be bracketed between
        // two readings, not compared with a fixed value.
        QVERIFY(v.Fecha >= antes && v.Fecha <= fecha::ahora());
        QCOMPARE(v.TDoc_ISBN, QStringLiteral("978-84"));
        QCOMPARE(v.Letras_Color, 255);
        const Cabecera_Test c = Cabecera_Test::Nueva(v);
        QCOMPARE(Cabecera_Test::Desde_Bytes(c.A_Bytes()).Identidad.size(), 20); // no owner name: the rest is padding
    }

    void colorDeLetrasDanado()
    {
        // 1e12 is a valid number but far beyond a 32-bit colour. It gives 0 and is not clamped to
        // the largest int.
        QVERIFY(ajustes::Letras_Color.guardar(QStringLiteral("1e12")));
        QCOMPARE(Iniciales_Cabecera_De_Ajustes().Letras_Color, 0);
    }

    // The initial values name the settings' defaults a second time: an empty store
    // must give exactly the values of a default-made set.
    void inicialesSinAjustesSonLosPredeterminados()
    {
        Iniciales_Cabecera c = Iniciales_Cabecera_De_Ajustes();
        // Fecha and Identidad are worked out at the time of the call, so they are put back to
        // their empty values before the comparison. A default changed in the settings but not in
        // the structure, or the other way round, fails here.
        c.Fecha = 0;
        c.Identidad.clear();
        QVERIFY(c == Iniciales_Cabecera{});
        Iniciales_Pregunta p = Iniciales_Pregunta_De_Ajustes();
        p.Fecha = 0;
        QVERIFY(p == Iniciales_Pregunta{});
    }

    void nuevaCabeceraConservaLoDemas()
    {
        Cabecera_Test base;
        base.Diseno_X[50] = 77;
        base.Parte_Longitud[5] = 99;
        // With a base record, Nueva overwrites just the entries it has initial values for; layout
        // entry 50 and part 5 are not among them and must come through.
        const Cabecera_Test c = Cabecera_Test::Nueva(Iniciales_Cabecera{}, base);
        QCOMPARE(c.Diseno_X[50], qint16(77));
        QCOMPARE(c.Parte_Longitud[5], 99);
    }

    void preguntaNueva()
    {
        Iniciales_Pregunta v;
        v.Fecha = 45000.5;
        v.Num_Respuestas = 4;
        v.Punt_Fallo = -0.5;
        const Registro_Pregunta r = Registro_Pregunta::Nueva(v);
        QCOMPARE(r.Fecha, 45000.5);
        QCOMPARE(r.Autor, QStringLiteral("Desconocido"));
        QCOMPARE(int(r.Tiempo_Respuesta), 30);
        QCOMPARE(int(r.Modo_Test), 1);
        QCOMPARE(int(r.Edad), 20);
        QCOMPARE(int(r.Num_Respuestas), 4);
        QCOMPARE(r.Punt_Acierto, 1.0);
        QCOMPARE(r.Punt_Fallo, -0.5);
        QCOMPARE(r.Punt_NC, -0.25);
        QCOMPARE(int(r.Correcta[0]), 1);
        QCOMPARE(int(r.Correcta[1]), 0);
        // The five columns are 145 apart: 55, 200, 345, 490, 635. The same positions are repeated
        // from entry 41 on, and entry 8, checked below, stays at 0.
        const int xs[5] = {55, 200, 345, 490, 635};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(int(r.Diseno_X[i]), xs[i]);
            QCOMPARE(int(r.Diseno_X[41 + i]), xs[i]);
            QCOMPARE(int(r.Diseno_Y[i]), 490);
        }
        QCOMPARE(int(r.Diseno_Opcion[7]), 255);
        QCOMPARE(int(r.Diseno_Ancho[46]), 527);
        QCOMPARE(int(r.Diseno_X[8]), 0);
        QCOMPARE(r.Color_Respuestas, 0x00FFFFFF);
    }

    void inicialesPreguntaDeAjustes_data()
    {
        // The key travels as a pointer, which is why its type is declared to the meta-type system
        // at the top. The expected value is a double so that one column serves both the integer
        // and the fractional settings.
        QTest::addColumn<const ClaveAjuste*>("clave");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("esperado");
        QTest::newRow("respuestas") << &ajustes::Num_Respuestas << "4" << 4.0;
        // Out-of-range numbers go to the nearest limit of the field: 300 becomes 255 in a byte, -3
        // becomes 0, and 40000 becomes 32767 in a signed 16-bit field. Text that is not a number
        // gives 0.
        QTest::newRow("byte acotado arriba") << &ajustes::Edad << "300" << 255.0;
        QTest::newRow("byte acotado abajo") << &ajustes::Dificultad << "-3" << 0.0;
        QTest::newRow("tiempo acotado") << &ajustes::Tiempo_Respuesta << "40000" << 32767.0;
        QTest::newRow("puntos") << &ajustes::Punt_Fallo << "-0.5" << -0.5;
        QTest::newRow("texto no numerico") << &ajustes::Multiple << "si" << 0.0;
    }
    void inicialesPreguntaDeAjustes()
    {
        QFETCH(const ClaveAjuste*, clave);
        QFETCH(QString, texto);
        QFETCH(double, esperado);
        QVERIFY(clave->guardar(texto));
        const Iniciales_Pregunta v = Iniciales_Pregunta_De_Ajustes();
        // Keys are matched by address. A setting used in a new data row must be added here as
        // well, because value() returns 0.0 for a key it does not find.
        const QMap<const ClaveAjuste*, double> leidos{
            {&ajustes::Num_Respuestas, v.Num_Respuestas}, {&ajustes::Edad, v.Edad},
            {&ajustes::Dificultad, v.Dificultad},         {&ajustes::Tiempo_Respuesta, v.Tiempo_Respuesta},
            {&ajustes::Punt_Fallo, v.Punt_Fallo},         {&ajustes::Multiple, v.Multiple}};
        QCOMPARE(leidos.value(clave), esperado);
    }
};

QTEST_GUILESS_MAIN(tst_Registros)
#include "tst_Registros.moc"
