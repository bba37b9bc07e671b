// Shared routines: duration text, name stems, identities, numbers, code page, dates,
// media classes, block copy and safe names.
#include "core/formatos/Archivo_Pregunta.h"
#include "core/formatos/Copiar_Bloque.h"
#include "core/rutinas/Fecha.h"
#include "core/formatos/Multimedia.h"
#include "core/rutinas/Nombres_Seguros.h"
#include "core/rutinas/Numeros.h"
#include "core/rutinas/Rutinas.h"
#include "core/formatos/Texto1252.h"

#include <QBuffer>
#include <QtTest>

// Fixed inputs go in and exact results come out. Routines that depend on the clock or on chance
// also accept a moment and a fraction, which makes their results repeatable here.
class tst_Rutinas : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void duracion_data()
    {
        QTest::addColumn<int>("segundos");
        QTest::addColumn<QString>("texto");
        QTest::newRow("minutos y segundos") << 95 << QStringLiteral("1'35\"");
        QTest::newRow("solo segundos") << 7 << QStringLiteral("7\"");
        // Zero has a text of its own, a dash, and not 0".
        QTest::newRow("cero") << 0 << QStringLiteral("-");
        QTest::newRow("una hora") << 3600 << QStringLiteral("1h0'0\"");
        // When no seconds are left over the hour field appears even at zero: 95 gives 1'35" but
        // 120 gives 0h2'0". The row for 60 follows the same pattern.
        QTest::newRow("minutos exactos") << 120 << QStringLiteral("0h2'0\"");
        QTest::newRow("un minuto") << 60 << QStringLiteral("0h1'0\"");
        QTest::newRow("todo") << 3725 << QStringLiteral("1h2'5\"");
    }
    void duracion()
    {
        QFETCH(int, segundos);
        QFETCH(QString, texto);
        QCOMPARE(Texto_Duracion(segundos), texto);
    }

    void nombreAleatorio()
    {
        const QDateTime t(QDate(2024, 5, 6), QTime(7, 8, 9));
        // The moment gives 7E8 (2024 in hexadecimal) and then 5, 6, 7, 8 and 9 without separators.
        // The fraction 0.3 adds 12C, which is 300 in hexadecimal.
        QCOMPARE(Nombre_Aleatorio(t, 0.3), QStringLiteral("7E856789") + QStringLiteral("12C"));
        // The last part is not padded: a fraction of 0 adds a single 0, so stems vary in length.
        QCOMPARE(Nombre_Aleatorio(t, 0.0), QStringLiteral("7E8567890"));
        // Two stems drawn one after the other never repeat.
        QVERIFY(Nombre_Aleatorio() != Nombre_Aleatorio());
    }

    void identidad()
    {
        const QDateTime t(QDate(2024, 5, 6), QTime(7, 8, 9));
        const QString id = Nueva_Identidad(t, 0.5, QString(30, u'N'));
        // Three fields of 20 characters each make up the 60, so a reader can cut them out by
        // position.
        QCOMPARE(id.size(), 60);
        // The fraction 0.5 becomes 1388, which is 5000 in hexadecimal, a finer scale than the 300
        // for 0.3 in Nombre_Aleatorio. The stamp is 18 characters long and two K fill the field up
        // to 20.
        QCOMPARE(id.left(20), QStringLiteral("7E8-5-6-7-8-9-1388KK"));
        QCOMPARE(id.mid(20, 20), QString(20, u' '));
        QCOMPARE(id.mid(40), QString(20, u'N')); // only 20 characters of the owner survive
    }

    // Halves go to the even neighbour: 2.5 falls to 2 while 3.5 rises to 4, and -2.5 goes to -2.
    // Other values go to the nearest whole number, as 4.99 does.
    void redondeoPar_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("r");
        QTest::newRow("2.5") << 2.5 << 2.0;
        QTest::newRow("3.5") << 3.5 << 4.0;
        QTest::newRow("-2.5") << -2.5 << -2.0;
        QTest::newRow("4.99") << 4.99 << 5.0;
        QTest::newRow("0.5") << 0.5 << 0.0;
    }
    void redondeoPar()
    {
        QFETCH(double, v);
        QFETCH(double, r);
        QCOMPARE(numeros::redondearPar(v), r);
    }

    void aLongDesborda()
    {
        // The limits are those of a signed 32-bit number. The largest value passes, and one step
        // beyond either end gives an empty result instead of a wrapped number.
        QCOMPARE(numeros::aLong(2147483647.0).value(), 2147483647);
        QVERIFY(!numeros::aLong(2147483648.0));
        QVERIFY(!numeros::aLong(-2147483649.0));
    }

    void val_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("valor");
        QTest::newRow("entero") << "3000" << 3000.0;
        // Reading skips leading blanks and stops at the first character that cannot go on with the
        // number, keeping what came before it.
        QTest::newRow("con basura") << "  12abc" << 12.0;
        QTest::newRow("decimal") << "-0.25" << -0.25;
        // Blanks between digits are skipped too, so the three digits join into 123 and do not stop
        // at 1.
        QTest::newRow("espacios dentro") << "1 2 3" << 123.0;
        QTest::newRow("coma no es decimal") << "1,5" << 1.0;
        QTest::newRow("vacio") << "" << 0.0;
        QTest::newRow("texto") << "abc" << 0.0;
        QTest::newRow("exponente") << "1.5E2" << 150.0;
        QTest::newRow("hexadecimal") << "&HFF" << 255.0;
        // Sixteen hexadecimal digits are the bits of a signed 64-bit number.
        QTest::newRow("hexadecimal de 64 bits") << "&HFFFFFFFFFFFFFFFF" << -1.0;
        QTest::newRow("hexadecimal de 64 bits, minimo") << "&H8000000000000000" << -9223372036854775808.0;
        // A double cannot hold 2^63 - 1, so the literal rounds to 2^63. The row therefore proves
        // the positive sign and the size, not the last bit.
        QTest::newRow("hexadecimal de 64 bits, maximo") << "&H7FFFFFFFFFFFFFFF" << 9223372036854775807.0;
        QTest::newRow("signo solo") << "-" << 0.0;
    }
    void val()
    {
        QFETCH(QString, texto);
        QFETCH(double, valor);
        QCOMPARE(numeros::Val(texto), valor);
    }

    void codigo1252IdaYVuelta()
    {
        QByteArray todos(256, '\0');
        for (int i = 0; i < 256; ++i) todos[i] = char(i);
        // The round trip covers all 256 bytes, also the five that Windows-1252 leaves undefined,
        // such as 0x81. Each must decode to a character of its own, or two bytes would come back
        // as one.
        QCOMPARE(texto1252::codificar(texto1252::decodificar(todos)), todos);
        QCOMPARE(texto1252::decodificar("\x80\xf1"), QStringLiteral("€ñ"));
        // A character outside the code page becomes one question mark, so the text keeps its
        // length but the character is lost.
        QCOMPARE(texto1252::codificar(QStringLiteral("a→b")), QByteArray("a?b"));
    }

    void fechas()
    {
        // Day 0 is 30 December 1899; the whole part counts days from it and the fraction is the
        // time of day, so noon adds 0.5.
        QCOMPARE(fecha::aFecha(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
        QCOMPARE(fecha::aFecha(QDateTime(QDate(2000, 1, 1), QTime(12, 0))), 36526.5);
        QCOMPARE(fecha::deFecha(36526.5), QDateTime(QDate(2000, 1, 1), QTime(12, 0)));
        // Before day 0 the fraction still runs forward from midnight: -1 is 29 December and .25 is
        // six in the morning. Plain subtraction would give 28 December at 18:00.
        QCOMPARE(fecha::deFecha(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
        QVERIFY(!fecha::deFecha(std::numeric_limits<double>::quiet_NaN()).isValid());
    }

    void claseMultimedia_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("editor");
        QTest::addColumn<int>("player");
        using namespace clase_multimedia;
        QTest::newRow("vacio") << "" << kNinguna << kNinguna;
        // Blanks around the name and capital letters make no difference to the class.
        QTest::newRow("video") << " C:\\V\\PELI.MPEG " << kVideo << kVideo;
        QTest::newRow("sonido") << "x.mid" << kSonido << kSonido;
        QTest::newRow("flash") << "a.swf" << kFlash << kFlash;
        QTest::newRow("gif") << "a.gif" << kImagen << kImagen;
        QTest::newRow("logo") << "log" << kLogotipo << kLogotipo;
        // The two variants can disagree on one name: a JPEG is something the editor imports, while
        // the player gives it no class.
        QTest::newRow("jpg") << "a.jpg" << kImportar << kNinguna;
        QTest::newRow("otro") << "a.txt" << kNinguna << kNinguna;
        // Pictures the designer's dialog offers, judged by their whole ending there.
        QTest::newRow("png") << "/f/a.png" << kImportar << kNinguna;
        QTest::newRow("jpeg no es video") << "/f/FOTO.JPEG" << kImportar << kVideo;
        QTest::newRow("tiff") << "a.tiff" << kImportar << kNinguna;
        // The ending counts even without a dot before it.
        QTest::newRow("sin punto") << "mpeg" << kVideo << kVideo;
    }
    void claseMultimedia()
    {
        QFETCH(QString, nombre);
        QFETCH(int, editor);
        QFETCH(int, player);
        QCOMPARE(Clase_Multimedia(nombre, Variante_Multimedia::Editor), editor);
        QCOMPARE(Clase_Multimedia(nombre, Variante_Multimedia::Player), player);
    }

    // The logo's kind in any case and with blanks around it, as stored files hold it;
    // never a file name that merely ends so.
    void logotipo_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("logo");
        // sinArchivo is true when the name points to no file, which covers the logo word and also
        // an empty or blank name.
        QTest::addColumn<bool>("sinArchivo");
        QTest::newRow("log") << "log" << true << true;
        QTest::newRow("mayúsculas") << "LOG" << true << true;
        QTest::newRow("con blancos") << " Log " << true << true;
        QTest::newRow("vacío") << "" << false << true;
        QTest::newRow("blancos") << "   " << false << true;
        QTest::newRow("archivo .log") << "/t/x.log" << false << false;
        QTest::newRow("logo") << "logo" << false << false;
    }
    void logotipo()
    {
        QFETCH(QString, nombre);
        QFETCH(bool, logo);
        QFETCH(bool, sinArchivo);
        QCOMPARE(Es_Logotipo(nombre), logo);
        QCOMPARE(Es_Logo_O_Nada(nombre), sinArchivo);
    }

    void copiarBloque_data()
    {
        QTest::addColumn<int>("longitud");
        // Going by the row names, 64000 bytes fill one chunk exactly, and 64001 leave a single
        // byte for another pass.
        QTest::newRow("trozo exacto") << 64000;
        QTest::newRow("trozo y un byte") << 64001;
        QTest::newRow("nada") << 0;
        QTest::newRow("pequeno") << 10;
    }
    void copiarBloque()
    {
        QFETCH(int, longitud);
        QByteArray datos(longitud + 5, '\0');
        // Since 7 shares no factor with 256, any 256 bytes in a row are all different, and a copy
        // shifted by one byte cannot pass.
        for (int i = 0; i < datos.size(); ++i) datos[i] = char(i * 7);
        QBuffer origen(&datos);
        QByteArray salida(3, 'x');
        QBuffer destino(&salida);
        QVERIFY(origen.open(QIODevice::ReadOnly) && destino.open(QIODevice::ReadWrite));
        // Positions count from 1: source position 3 is offset 2 and destination position 4 is
        // offset 3, right after the three x, which must survive. The source has bytes to spare, so
        // copying too many would show as well.
        QVERIFY(Copiar_Bloque(origen, 3, destino, 4, longitud));
        QCOMPARE(salida.left(3), QByteArray("xxx"));
        QCOMPARE(salida.mid(3), datos.mid(2, longitud));
    }
    void copiarBloqueFueraDelOrigen()
    {
        QByteArray datos(100, 'a');
        QBuffer origen(&datos);
        QByteArray salida;
        QBuffer destino(&salida);
        QVERIFY(origen.open(QIODevice::ReadOnly) && destino.open(QIODevice::ReadWrite));
        // Position 50 with 52 bytes would need byte 101 of 100. The last call below takes 51, ends
        // exactly on byte 100 and succeeds.
        QVERIFY(!Copiar_Bloque(origen, 50, destino, 1, 52));
        QVERIFY(!Copiar_Bloque(origen, 0, destino, 1, 5));
        QVERIFY(!Copiar_Bloque(origen, 1, destino, 1, -5));
        // The sum of position and length, 4,000,000,000, does not fit a signed 32-bit int, so a
        // limit check done in that type would overflow.
        QVERIFY(!Copiar_Bloque(origen, 2000000000, destino, 1, 2000000000));
        // Refusals must come before any writing. This has to stand ahead of the last call, which
        // does write.
        QVERIFY(salida.isEmpty());
        QVERIFY(Copiar_Bloque(origen, 50, destino, 1, 51));
    }

    void nombresSeguros_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("plano");
        QTest::addColumn<bool>("conSubcarpetas");
        QTest::newRow("plano") << "001.trk" << true << true;
        // A backslash separates folders just as a slash does, whatever the platform.
        QTest::newRow("subcarpeta") << "tes\\001.trk" << false << true;
        QTest::newRow("subir") << "..\\secreto" << false << false;
        QTest::newRow("subir en medio") << "a/../../b" << false << false;
        QTest::newRow("absoluta") << "/etc/passwd" << false << false;
        QTest::newRow("unidad") << "C:\\x.trk" << false << false;
        QTest::newRow("vacio") << "  " << false << false;
        QTest::newRow("punto punto") << ".." << false << false;
    }
    void nombresSeguros()
    {
        QFETCH(QString, nombre);
        QFETCH(bool, plano);
        QFETCH(bool, conSubcarpetas);
        QCOMPARE(Es_Nombre_Plano(nombre), plano);
        // With false as its last argument Ruta_Dentro_De accepts the same names as
        // Es_Nombre_Plano; with true it also lets subfolders through, but still no climbing,
        // absolute path or drive.
        QCOMPARE(Ruta_Dentro_De(QStringLiteral("/base"), nombre, false).has_value(), plano);
        const auto r = Ruta_Dentro_De(QStringLiteral("/base"), nombre, true);
        QCOMPARE(r.has_value(), conSubcarpetas);
        // The closing slash in the prefix matters: "/base" alone would also match a sibling such
        // as "/base2".
        if (r) QVERIFY(r->startsWith(QStringLiteral("/base/")));
    }
};

QTEST_GUILESS_MAIN(tst_Rutinas)
#include "tst_Rutinas.moc"
