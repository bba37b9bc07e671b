// The classroom protocol as both ends read and write it: tags taken exactly, short
// and foreign blocks ignored, the student number of "[aCEPTa]" bounded, the
// messages of a student computer byte for byte in Windows-1252.
#include "core/aula/Protocolo_Aula.h"

#include <QtTest>

namespace pa = protocolo_aula;

// Qt Test runs each private slot as a test. One whose name ends in _data runs first and fills a
// table, and the slot of the same name without the suffix then runs once per row. QFETCH finds a
// column by the text given to addColumn and needs the same type, so a column renamed or retyped in
// one slot must change in the other.
class tst_Protocolo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void leerBloque_data()
    {
        QTest::addColumn<QByteArray>("datos");
        QTest::addColumn<bool>("servidor"); // read by the player (true) or by the server
        QTest::addColumn<bool>("leido");
        QTest::addColumn<int>("orden");
        // The order travels as an int, so the table needs only built-in types and a failed
        // comparison prints a number.
        const auto o = [](pa::Orden x) { return int(x); };
        QTest::newRow("siete bytes") << QByteArray("[Statu") << true << false << o(pa::Orden::Ninguna);
        QTest::newRow("vacio") << QByteArray() << true << false << o(pa::Orden::Ninguna);
        QTest::newRow("Status") << QByteArray("[Status]") << true << true << o(pa::Orden::Status);
        // leido and orden are separate answers: a tag in the wrong case still counts as a block
        // read, but its order is Ninguna.
        QTest::newRow("mayusculas distintas") << QByteArray("[STATUS]") << true << true << o(pa::Orden::Ninguna);
        QTest::newRow("MensaJ con texto") << QByteArray("[MensaJ]hola[00]") << true << true << o(pa::Orden::MensaJ);
        QTest::newRow("aCEPTa") << QByteArray("[aCEPTa]12") << true << true << o(pa::Orden::aCEPTa);
        QTest::newRow("Teclad") << QByteArray("[Teclad]{ESC}") << true << true << o(pa::Orden::Teclad);
        QTest::newRow("ENDAPP") << QByteArray("[ENDAPP]") << true << true << o(pa::Orden::ENDAPP);
        QTest::newRow("Comput") << QByteArray("[Comput]") << true << true << o(pa::Orden::Comput);
        QTest::newRow("AlumnO") << QByteArray("[AlumnO]") << true << true << o(pa::Orden::AlumnO);
        QTest::newRow("desconocida") << QByteArray("[Basura]xx") << true << true << o(pa::Orden::Ninguna);
        // The explicit 11 (3 bytes plus the 8 of the tag) is needed because the literal starts
        // with a NUL, where QByteArray would otherwise stop and give an empty block. The tag
        // counts only at the start, so [Status] at offset 3 is not found.
        QTest::newRow("binario") << QByteArray("\0\xff\x80[Status]", 11) << true << true << o(pa::Orden::Ninguna);
        // The same tag gives Teclad when it comes from the server: which orders are known depends
        // on the sender.
        QTest::newRow("servidor: Teclad no") << QByteArray("[Teclad]a") << false << true << o(pa::Orden::Ninguna);
        QTest::newRow("servidor: ENDAPP no") << QByteArray("[ENDAPP]") << false << true << o(pa::Orden::Ninguna);
        QTest::newRow("servidor: Status") << QByteArray("[Status]2[Status]") << false << true << o(pa::Orden::Status);
    }
    void leerBloque()
    {
        QFETCH(QByteArray, datos);
        QFETCH(bool, servidor);
        QFETCH(bool, leido);
        QFETCH(int, orden);
        // Lado names who sent the bytes, the column who reads them, so servidor true pairs with
        // Del_Servidor.
        const pa::Bloque b = pa::Leer_Bloque(datos, servidor ? pa::Lado::Del_Servidor : pa::Lado::Del_Alumno);
        QCOMPARE(b.leido, leido);
        QCOMPARE(int(b.orden), orden);
        if (leido) QCOMPARE(b.etiqueta.size(), pa::kLargoEtiqueta);
    }

    void numeroAceptado_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("numero");
        // Above 9999 the answer is 0, the same as for text without a number; the digits are not
        // cut to 1234.
        QTest::newRow("12345 es demasiado") << "[aCEPTa]12345" << 0;
        QTest::newRow("negativo") << "[aCEPTa]-12" << 12;
        QTest::newRow("entre etiquetas") << "[aCEPTa]12[aCEPTa]" << 12;
        QTest::newRow("limite") << "[aCEPTa]9999" << 9999;
        QTest::newRow("pasado el limite") << "[aCEPTa]10000" << 0;
        // The fraction is dropped, not rounded, which would give 8.
        QTest::newRow("decimales") << "[aCEPTa]7.9" << 7;
        QTest::newRow("no numero") << "[aCEPTa]abc" << 0;
        QTest::newRow("sin nada") << "[aCEPTa]" << 0;
        // 1e400 is beyond the range of a double, so this covers a value that overflows before any
        // comparison with the limit.
        QTest::newRow("enorme") << "[aCEPTa]1e400" << 0;
        QTest::newRow("hexadecimal") << "[aCEPTa]&H10" << 16;
    }
    void numeroAceptado()
    {
        QFETCH(QString, texto);
        QFETCH(int, numero);
        QCOMPARE(int(pa::Numero_Aceptado(texto)), numero);
    }

    // The messages are built while the table is filled, so the functions under test run here and
    // the other slot only compares bytes.
    void mensajesDelAlumno_data()
    {
        QTest::addColumn<QByteArray>("mensaje");
        QTest::addColumn<QByteArray>("bytes");
        // A named variable, because Mensaje_MensaJ changes the string it is given.
        QString nota = QStringLiteral("  Año ñ  ");
        QTest::newRow("Status recortado") << pa::Mensaje_Status(QStringLiteral(" 22 ")) << QByteArray("[Status]22[Status]");
        QTest::newRow("aCEPTa absoluto") << pa::Mensaje_aCEPTa(-12) << QByteArray("[aCEPTa]12[aCEPTa]");
        // 32768 does not fit in a signed 16-bit integer, so the sign has to be removed in a wider
        // type.
        QTest::newRow("aCEPTa -32768") << pa::Mensaje_aCEPTa(-32768) << QByteArray("[aCEPTa]32768[aCEPTa]");
        QTest::newRow("AlumnO cero") << pa::Mensaje_AlumnO(0) << QByteArray("[AlumnO]0");
        QTest::newRow("Comput") << pa::Mensaje_Comput(QStringLiteral("aula-07")) << QByteArray("[Comput]aula-07");
        // The outer spaces go and the inner one stays; ñ is the single byte F1, where UTF-8 would
        // use two.
        QTest::newRow("MensaJ en 1252") << pa::Mensaje_MensaJ(nota) << QByteArray("[MensaJ]A\xf1o \xf1");
    }
    void mensajesDelAlumno()
    {
        QFETCH(QByteArray, mensaje);
        QFETCH(QByteArray, bytes);
        QCOMPARE(mensaje, bytes);
    }

    // Send_Mensaje cuts the caller's own text, then trims what it sends.
    void mensajeCortado()
    {
        // 1020 + 3 + 4 makes 1027 characters. The cut keeps 1024, ending just after the first y,
        // so the three spaces are inside the text and survive the trim.
        QString texto = QString(1020, u'x') + QStringLiteral("   yyyy");
        const QByteArray m = pa::Mensaje_MensaJ(texto);
        // Checks the side effect: the caller's own string is left shortened.
        QCOMPARE(texto.size(), pa::kMaximoMensaje);
        QCOMPARE(m, QByteArray("[MensaJ]") + QByteArray(1020, 'x') + "   y");
    }

    // What the server reads from each message of a student computer.
    void contenido_data()
    {
        QTest::addColumn<QByteArray>("datos");
        QTest::addColumn<QString>("contenido");
        QTest::newRow("Status") << QByteArray("[Status]22[Status]") << "22";
        // The closing tag is optional when reading.
        QTest::newRow("Status sin cierre") << QByteArray("[Status]22") << "22";
        QTest::newRow("aCEPTa") << QByteArray("[aCEPTa]15[aCEPTa]") << "15";
        QTest::newRow("MensaJ") << QByteArray("[MensaJ]Multiples errores") << "Multiples errores";
        QTest::newRow("Comput") << QByteArray("[Comput]aula-07") << "aula-07";
    }
    void contenido()
    {
        QFETCH(QByteArray, datos);
        QFETCH(QString, contenido);
        QCOMPARE(pa::Contenido(pa::Leer_Bloque(datos, pa::Lado::Del_Alumno)), contenido);
    }

    // Sends the network joined into one block come apart again at the server; what
    // is not a message boundary stays whole.
    void separarMensajes_data()
    {
        QTest::addColumn<QByteArray>("datos");
        QTest::addColumn<QList<QByteArray>>("mensajes");
        using L = QList<QByteArray>;
        QTest::newRow("uno") << QByteArray("[Status]2[Status]") << L{"[Status]2[Status]"};
        QTest::newRow("estado y alumno") << QByteArray("[Status]2[Status][AlumnO]0")
                                         << L{"[Status]2[Status]", "[AlumnO]0"};
        // Comput and AlumnO carry no closing tag, so each ends where the next message begins.
        QTest::newRow("nombre, alumno, estado") << QByteArray("[Comput]aula-07[AlumnO]12[Status]1[Status]")
                                                << L{"[Comput]aula-07", "[AlumnO]12", "[Status]1[Status]"};
        QTest::newRow("dos estados") << QByteArray("[Status]1[Status][Status]2[Status]")
                                     << L{"[Status]1[Status]", "[Status]2[Status]"};
        // A [Status] inside the text of a MensaJ does not split it, while a second [MensaJ] does,
        // as the next row shows.
        QTest::newRow("aviso hasta el final") << QByteArray("[MensaJ]hola [Status]x")
                                              << L{"[MensaJ]hola [Status]x"};
        QTest::newRow("dos avisos juntos") << QByteArray("[MensaJ]aviso uno[MensaJ]aviso dos")
                                           << L{"[MensaJ]aviso uno", "[MensaJ]aviso dos"};
        // Bytes after the closing tag that start no message keep the whole block together, even
        // though [AlumnO]3 follows them.
        QTest::newRow("basura detras queda junta") << QByteArray("[Status]1[Status]zz[AlumnO]3")
                                                   << L{"[Status]1[Status]zz[AlumnO]3"};
        // The literal is in two pieces because b and a are hex digits and would be taken into the
        // \x02 escape.
        QTest::newRow("sin etiqueta") << QByteArray("\x01\x02" "basura") << L{"\x01\x02" "basura"};
        QTest::newRow("corto") << QByteArray("[Sta") << L{"[Sta"};
        // No bytes give an empty list, not a list with one empty message.
        QTest::newRow("vacio") << QByteArray() << L{};
    }
    void separarMensajes()
    {
        QFETCH(QByteArray, datos);
        QFETCH(QList<QByteArray>, mensajes);
        QCOMPARE(pa::Separar_Mensajes_Alumno(datos), mensajes);
    }

    // A block is decoded only up to the bound, whatever arrives.
    void bloqueAcotado()
    {
        const QByteArray grande = QByteArray("[MensaJ]") + QByteArray(100000, 'x');
        const pa::Bloque b = pa::Leer_Bloque(grande, pa::Lado::Del_Servidor);
        QCOMPARE(b.texto.size(), pa::kMaximoBloque);
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The .moc include below it is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_Protocolo)
#include "tst_ProtocoloAula.moc"
