// Hostile rich texts, made here: thousands of code pages, runs without a place to
// wrap, more characters than any screen shows, and pictures whose headers claim sizes
// that cannot be decoded. Each is bounded by what the reader keeps, which the
// screens' time and memory follow (bench_textos measures the time).
#include "tests/comun/Entradas_Hostiles.h"
#include "tests/core/RtfDescripcion.h"
#include "core/rtf/Constructor_Documento.h"
#include "core/rtf/Lector_Rtf.h"
#include "core/rtf/Rtf.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

using rtf::Constructor_Documento;

namespace {

constexpr QChar kCorte(u'\u200B');

// Pictures in the document, in order of appearance.
int imagenes(const QTextDocument& doc)
{
    int n = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) n += it.fragment().length();
    return n;
}

// Longest stretch of the document's text without a space, tab, line break or
// zero-width space: what the layout must look ahead over for every line.
qsizetype tramoMasLargo(const QString& texto)
{
    qsizetype mayor = 0, tramo = 0;
    for (const QChar c : texto) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\u2029' || c == u'\u2028' || c == kCorte) tramo = 0;
        else mayor = std::max(mayor, ++tramo);
    }
    return mayor;
}

} // namespace

class tst_RtfHostil : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // 100,000 distinct \ansicpgN once took minutes: the pages lived in a list searched
    // whole at every change. Past kMaxPaginas distinct pages text in a new one reads
    // as Windows-1252; pages met before keep decoding as themselves.
    void muchasPaginasDeCodigo()
    {
        QByteArray r = "{\\rtf1\\ansi{\\ansicpg1251 \\'e0}";
        for (int n = 0; n < rtf::Lector_Rtf::kMaxPaginas; ++n) r += "{\\ansicpg" + QByteArray::number(20000 + n) + " x}";
        r += "{\\ansicpg1251 \\'e0}{\\ansicpg1253 \\'e1}{\\f0\\cpg1250 \\'b9}}";
        const QString esperado = QStringLiteral("\u0430") + QString(rtf::Lector_Rtf::kMaxPaginas, u'x') + QStringLiteral("\u0430\u00e1\u00b9");
        QCOMPARE(rtf::textoPlano(r), esperado);
        QTextDocument doc;
        QVERIFY(rtf::leer(r, doc));
        QCOMPARE(doc.toPlainText(), esperado);
    }

    // A screen's document gets a zero-width space after every kMaxTramo characters of
    // a run without a place to wrap, wherever its formatting changes; a run as long as
    // kMaxTramo, every ordinary text and a document read for editing stay as they are.
    void tramosLargos_data()
    {
        QTest::addColumn<QByteArray>("cuerpo");
        QTest::addColumn<int>("cortes");
        const int n = Constructor_Documento::kMaxTramo;
        QTest::newRow("una palabra") << QByteArray(10 * n, 'a') << 9;
        QByteArray formatos;
        for (int i = 0; i < 30; ++i) formatos += (i % 2 ? "\\b " : "\\b0 ") + QByteArray(n / 10, 'b');
        QTest::newRow("cambios de formato") << formatos << 2;
        QByteArray emojis;
        for (int i = 0; i < n; ++i) emojis += "\\u-10179?\\u-8704?";
        QTest::newRow("pares sustitutos") << emojis << 1;
        QTest::newRow("justo el máximo") << QByteArray(n, 'a') << 0;
        QTest::newRow("párrafos") << QByteArray(n, 'a') + "\\par " + QByteArray(n, 'a') << 0;
        QTest::newRow("palabras") << QByteArray("palabra ").repeated(2 * n) << 0;
        QTest::newRow("tabuladores y saltos")
            << (QByteArray(n - 1, 'a') + "\\tab " + QByteArray(n - 1, 'a') + "\\line " + QByteArray(n - 1, 'a')) << 0;
    }
    void tramosLargos()
    {
        QFETCH(QByteArray, cuerpo);
        QFETCH(int, cortes);
        const QByteArray r = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 " + cuerpo + "}";
        QTextDocument fiel, mostrado;
        QVERIFY(rtf::leer(r, fiel));
        QVERIFY(rtf::leer(r, mostrado, nullptr, rtf::Lectura::Para_Mostrar));
        QCOMPARE(fiel.toPlainText().count(kCorte), 0);
        const QString texto = mostrado.toPlainText();
        QCOMPARE(texto.count(kCorte), cortes);
        QVERIFY(tramoMasLargo(texto) <= Constructor_Documento::kMaxTramo);
        for (qsizetype i = texto.indexOf(kCorte); i >= 0; i = texto.indexOf(kCorte, i + 1))
            QVERIFY(!texto.at(i + 1).isLowSurrogate());
        QString sinCortes = texto;
        QCOMPARE(sinCortes.remove(kCorte), fiel.toPlainText());
        if (cortes == 0) QCOMPARE(rtf_prueba::describir(mostrado), rtf_prueba::describir(fiel));
    }

    // Past kMaxCaracteres (paragraph ends and pictures count) nothing more is built.
    void caracteresAcotados()
    {
        const qsizetype n = Constructor_Documento::kMaxCaracteres;
        QTextDocument doc;
        QVERIFY(rtf::leer(hostil::rtfDeTexto("palabra ", n + n / 10), doc));
        QCOMPARE(doc.characterCount() - 1, n);
        QByteArray parrafos = hostil::rtfDeTexto("a", n - 5);
        parrafos.chop(1);
        QVERIFY(rtf::leer(parrafos + QByteArray("\\par x").repeated(20) + "{\\pict\\pngblip " + hostil::png(1, 1).toHex() + "}}", doc));
        QVERIFY(doc.characterCount() - 1 <= n);
        QVERIFY(doc.blockCount() <= 6);
        QCOMPARE(imagenes(doc), 0);
    }

    // Each picture is measured once from its header; one that could not be decoded
    // within the limit is left out, and a document keeps at most kMaxImagenes pictures
    // and kMaxBytesImagenes of decoded pixels.
    void imagenesAcotadas_data()
    {
        QTest::addColumn<QByteArray>("png");
        QTest::addColumn<int>("veces");
        QTest::addColumn<int>("quedan");
        QTest::newRow("2.000 de 30000 x 30000") << hostil::pngSinDatos(30000, 30000) << 2000 << 0;
        QTest::newRow("una de 5000 x 5000") << hostil::pngSinDatos(5000, 5000) << 1 << 0;
        QTest::newRow("la mayor que cabe") << hostil::pngSinDatos(4096, 4096) << 1 << 1;
        QTest::newRow("hasta llenar el total") << hostil::pngSinDatos(3000, 3000) << 10 << 3;
        QTest::newRow("muchas pequeñas") << hostil::png(2, 2) << Constructor_Documento::kMaxImagenes + 50
                                        << Constructor_Documento::kMaxImagenes;
        QTest::newRow("pocas pequeñas") << hostil::png(2, 2) << 20 << 20;
    }
    void imagenesAcotadas()
    {
        QFETCH(QByteArray, png);
        QFETCH(int, veces);
        QFETCH(int, quedan);
        QTextDocument doc;
        QVERIFY(rtf::leer(hostil::rtfConImagenes(png, veces), doc));
        QCOMPARE(imagenes(doc), quedan);
        QCOMPARE(doc.toPlainText().count(u'x'), veces); // the text around them stays
    }
};

QTEST_GUILESS_MAIN(tst_RtfHostil)
#include "tst_RtfHostil.moc"
