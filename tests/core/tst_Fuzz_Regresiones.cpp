// Every input a fuzzer once broke on (tests/fixtures/fuzz/) fed again to the readers
// the fuzzers run: as a package, a question file and each record file. Built in the
// fuzzing tree (scripts/fuzz) the readers run under the address and
// undefined-behaviour sanitizers, which is where these inputs used to fail.
#include "fuzz/Lectores_Fuzz.h"

#include <QtTest>

class tst_Fuzz_Regresiones : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lectores_data()
    {
        QTest::addColumn<QString>("archivo");
        const QDir dir(QStringLiteral(QUIZ_FIXTURES "/fuzz"));
        const QStringList nombres = dir.entryList(QDir::Files, QDir::Name);
        QVERIFY(!nombres.isEmpty());
        for (const QString& n : nombres) QTest::newRow(qPrintable(n)) << dir.filePath(n);
    }
    void lectores()
    {
        QFETCH(QString, archivo);
        QFile f(archivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray entrada = f.readAll();
        QVERIFY(fuzz::Leer_Como_Paquete(entrada));
        QVERIFY(fuzz::Leer_Como_Pregunta(entrada));
        QVERIFY(fuzz::Leer_Como_Registros(entrada));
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

QTEST_GUILESS_MAIN(tst_Fuzz_Regresiones)
#include "tst_Fuzz_Regresiones.moc"
