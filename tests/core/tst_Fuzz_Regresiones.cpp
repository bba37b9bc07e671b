// Every input a fuzzer once broke on (tests/fixtures/fuzz/) fed again to the readers
// the fuzzers run: as a package, a question file and each record file; the question
// banks (tests/fixtures/fuzz/bancos/) to the bank import. Built in the fuzzing tree
// (scripts/fuzz) the readers run under the address and undefined-behaviour
// sanitizers, which is where these inputs used to fail. The import lays out rich
// text, which needs the application's fonts, as the tool and the editor have them.
#include "fuzz/Lectores_Fuzz.h"

#include <QtTest>

class tst_Fuzz_Regresiones : public QObject
{
    Q_OBJECT

    // One row per file of the folder, with its bytes.
    static void filasDe(const QString& carpeta)
    {
        QTest::addColumn<QByteArray>("entrada");
        const QDir dir(carpeta);
        const QStringList nombres = dir.entryList(QDir::Files, QDir::Name);
        QVERIFY(!nombres.isEmpty());
        for (const QString& n : nombres) {
            QFile f(dir.filePath(n));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QTest::newRow(qPrintable(n)) << f.readAll();
        }
    }

private Q_SLOTS:
    void lectores_data() { filasDe(QStringLiteral(QUIZ_FIXTURES "/fuzz")); }
    void lectores()
    {
        QFETCH(QByteArray, entrada);
        QVERIFY(fuzz::Leer_Como_Paquete(entrada));
        QVERIFY(fuzz::Leer_Como_Pregunta(entrada));
        QVERIFY(fuzz::Leer_Como_Registros(entrada));
    }

    void bancos_data() { filasDe(QStringLiteral(QUIZ_FIXTURES "/fuzz/bancos")); }
    void bancos()
    {
        QFETCH(QByteArray, entrada);
        QVERIFY(fuzz::Leer_Como_Banco(entrada));
    }

    // The fuzzer's work group whose "Autoejecución" slot holds "&H" and sixteen
    // hexadecimal digits: read as the signed number they spell, so the option is on.
    void grupoConHexadecimalDe64Bits()
    {
        Archivos_Texto::Grupo_Trabajos g;
        bool marca = false;
        QVERIFY(Archivos_Texto::Leer_Grupo(QStringLiteral(QUIZ_FIXTURES "/fuzz/grupo_hexadecimal_largo.grk"), g, marca).ok());
        QVERIFY(marca);
        QVERIFY(g.autoejecucion);
    }
};

QTEST_MAIN(tst_Fuzz_Regresiones)
#include "tst_Fuzz_Regresiones.moc"
