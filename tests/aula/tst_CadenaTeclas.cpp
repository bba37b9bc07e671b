// Key strings from the server ("[Teclad]") into key strokes: the usual notation
// with its modifiers, groups, braces and repeat counts, and malformed or oversized
// strings refused whole, so nothing half-typed reaches the window.
#include "player/aula/logica/Cadena_Teclas.h"

#include <QKeySequence>
#include <QtTest>

namespace {

// "Shift+A'A'" per stroke, separated by spaces; control characters as \xNN.
QString describir(const QList<Tecla_Pulsada>& teclas)
{
    // Builds one comparable string out of the whole list, so a failed QCOMPARE prints every stroke
    // side by side. An empty list joins to an empty string, which is what the rows that expect no
    // strokes rely on.
    QStringList r;
    for (const Tecla_Pulsada& t : teclas) {
        QString texto;
        // The text may hold control characters that would be invisible in a failure message, so
        // those below 0x20 and 0x7f become two hex digits: the carriage return of ENTER prints as
        // \x0d.
        for (QChar c : t.texto)
            texto += c.unicode() < 0x20 || c.unicode() == 0x7f ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0')) : QString(c);
        // A stroke without a known key prints as a question mark, because QKeySequence has no
        // usable name for it. PortableText keeps the names independent of the system language.
        const QString tecla = t.tecla == Qt::Key_unknown ? QStringLiteral("?")
            : QKeySequence(QKeyCombination(t.modificadores, Qt::Key(t.tecla))).toString(QKeySequence::PortableText);
        // The quotes stay even when the stroke carries no text, so LEFT gives Left'' and differs
        // from a key that types something.
        r << tecla + u'\'' + texto + u'\'';
    }
    return r.join(u' ');
}

} // namespace

class tst_CadenaTeclas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void validas_data()
    {
        QTest::addColumn<QString>("cadena");
        QTest::addColumn<QString>("teclas");
        QTest::newRow("vacia") << "" << "";
        QTest::newRow("caracteres") << "a1" << "A'a' 1'1'";
        QTest::newRow("mayuscula tal cual") << "B" << "B'B'";
        QTest::newRow("Shift") << "+a" << "Shift+A'A'";
        QTest::newRow("Ctrl") << "^c" << "Ctrl+C'c'";
        QTest::newRow("Alt") << "%f" << "Alt+F'f'";
        QTest::newRow("Ctrl+Shift") << "^+x" << "Ctrl+Shift+X'X'";
        QTest::newRow("solo la siguiente") << "+ab" << "Shift+A'A' B'b'";
        QTest::newRow("grupo") << "+(ab)c" << "Shift+A'A' Shift+B'B' C'c'";
        // Modifiers accumulate inwards: Ctrl covers the whole outer group and Alt is added for the
        // inner one, so a gets Ctrl alone and b gets Ctrl+Alt.
        QTest::newRow("grupo anidado") << "^(a%(b))" << "Ctrl+A'a' Ctrl+Alt+B'b'";
        QTest::newRow("tilde es Enter") << "~" << "Return'\\x0d'";
        QTest::newRow("ENTER") << "{ENTER}" << "Return'\\x0d'";
        QTest::newRow("nombre sin mayusculas") << "{esc}" << "Esc'\\x1b'";
        QTest::newRow("TAB 3") << "{TAB 3}" << "Tab'\\x09' Tab'\\x09' Tab'\\x09'";
        QTest::newRow("caracter repetido") << "{x 2}" << "X'x' X'x'";
        // A count of zero is valid and gives an empty list, which is a different result from a
        // refusal.
        QTest::newRow("cero veces") << "{x 0}" << "";
        QTest::newRow("BS") << "{BS}" << "Backspace'\\x08'";
        QTest::newRow("F5 con Alt") << "%{F5}" << "Alt+F5''";
        QTest::newRow("flechas") << "{LEFT}{UP}" << "Left'' Up''";
        QTest::newRow("teclado numerico") << "{ADD}{SUBTRACT}" << "Num++'+' Num+-'-'";
        QTest::newRow("literales") << "{+}{^}{%}{~}{(}{)}" << "+'+' ^'^' %'%' ~'~' ('(' )')'";
        // Inside braces the brace itself is the name, so the parser cannot simply stop at the
        // first closing brace: in the second half of this string the first one is the character
        // and the second one closes.
        QTest::newRow("llaves literales") << "{{}{}}" << "{'{' }'}'";
        QTest::newRow("corchetes") << "[{[}]" << "['[' ['[' ]']'";
        QTest::newRow("enie") << QString::fromUtf8("ñ") << QString::fromUtf8("Ñ'ñ'");
        QTest::newRow("espacio") << "a b" << "A'a' Space' ' B'b'";
        QTest::newRow("clave del teclado") << "0012{ENTER}1234~" << "0'0' 0'0' 1'1' 2'2' Return'\\x0d' 1'1' 2'2' 3'3' 4'4' Return'\\x0d'";
    }
    void validas()
    {
        QFETCH(QString, cadena);
        QFETCH(QString, teclas);
        // The result has to be tested before it is dereferenced. QVERIFY leaves the function on a
        // refusal, so describir only runs on a real list.
        const auto r = Analizar_Teclas(cadena);
        QVERIFY(r);
        QCOMPARE(describir(*r), teclas);
    }

    void rechazadas_data()
    {
        QTest::addColumn<QString>("cadena");
        QTest::newRow("llave sin cerrar") << "a{ENTER";
        QTest::newRow("llave suelta") << "a}";
        QTest::newRow("llaves vacias") << "{}";
        QTest::newRow("grupo sin cerrar") << "+(ab";
        QTest::newRow("parentesis suelto") << "ab)";
        QTest::newRow("nombre desconocido") << "{NOEXISTE}";
        QTest::newRow("modificador al final") << "ab+";
        QTest::newRow("modificador antes de cerrar") << "(a+)";
        QTest::newRow("cuenta no numerica") << "{TAB x}";
        QTest::newRow("cuenta negativa") << "{TAB -1}";
        // The number does not fit in 32 bits, so it has to be refused and not wrapped into some
        // smaller count.
        QTest::newRow("cuenta enorme") << "{TAB 99999999999}";
        // The repeat gives 4096 strokes and the b makes 4097, so the ceiling also counts what
        // follows a repeat.
        QTest::newRow("mas de lo permitido") << "{a 4096}b";
        // The two repeats add up to 6000 strokes. It is the running total that is limited, not
        // each brace by itself.
        QTest::newRow("suma de repeticiones") << "{a 3000}{b 3000}";
    }
    void rechazadas()
    {
        QFETCH(QString, cadena);
        QVERIFY(!Analizar_Teclas(cadena));
    }

    void enElLimite()
    {
        // The count comes from the constant, so this boundary follows any change to it. The rows
        // with 4096 and 3000 written out do not, and need checking if the limit is raised.
        const auto r = Analizar_Teclas(QStringLiteral("{a %1}").arg(cadena_teclas::kMaximoTeclas));
        QVERIFY(r);
        QCOMPARE(r->size(), cadena_teclas::kMaximoTeclas);
    }
};

QTEST_GUILESS_MAIN(tst_CadenaTeclas)
#include "tst_CadenaTeclas.moc"
