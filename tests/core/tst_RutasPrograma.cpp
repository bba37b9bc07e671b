// The CD builder's source folder is found beside the program in the build tree and
// in the installed layout (programs and the disc's files under lib/quizarion).
#include "core/rutinas/Rutas_Programa.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class tst_RutasPrograma : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void carpeta_instalar_data()
    {
        QTest::addColumn<QString>("programa");  // the program's folder, under the temp root
        QTest::addColumn<QString>("existe");    // the folder made, "" for none
        QTest::addColumn<QString>("esperada");
        QTest::newRow("árbol de compilación") << "build/editor" << "build/editor/instalar" << "build/editor/instalar";
        QTest::newRow("la herramienta en el árbol") << "build/tools" << "build/editor/instalar" << "build/editor/instalar";
        QTest::newRow("instalado") << "usr/lib/quizarion" << "usr/lib/quizarion/instalar"
                                   << "usr/lib/quizarion/instalar";
        QTest::newRow("programa en bin") << "usr/bin" << "usr/lib/quizarion/instalar" << "usr/lib/quizarion/instalar";
        // The launcher is a compiled program: a copy under share is not the package's.
        QTest::newRow("no en share") << "usr/lib/quizarion" << "usr/share/quizarion/instalar"
                                     << "usr/lib/quizarion/instalar";
        QTest::newRow("ninguna: junto al programa") << "usr/lib/quizarion" << "" << "usr/lib/quizarion/instalar";
    }
    void carpeta_instalar()
    {
        QFETCH(QString, programa);
        QFETCH(QString, existe);
        QFETCH(QString, esperada);
        QTemporaryDir raiz;
        const QDir r(raiz.path());
        QVERIFY(r.mkpath(programa));
        if (!existe.isEmpty()) QVERIFY(r.mkpath(existe));
        QCOMPARE(Carpeta_Instalar(r.filePath(programa)), r.filePath(esperada));
    }
};

QTEST_MAIN(tst_RutasPrograma)
#include "tst_RutasPrograma.moc"
