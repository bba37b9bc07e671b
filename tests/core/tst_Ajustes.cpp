// The settings store's addressing and case rules, and the hidden command words.
#include "ClavesAjustes.h"
#include "Comandos.h"

#include <QtTest>

class tst_Ajustes : public QObject
{
    Q_OBJECT
    const QString app = QStringLiteral("Quizarion");

private Q_SLOTS:
    void init()
    {
        QDir(Ajustes::Carpeta()).removeRecursively();
    }

    void archivoPorAplicacionEnMinusculas()
    {
        QVERIFY(Ajustes::Guardar_Ajuste(QStringLiteral("QUIZARION"), QStringLiteral("QUIZMAKV3"), QStringLiteral("Nom"), QStringLiteral("Ana")));
        QVERIFY(Ajustes::Archivo(app).endsWith(QStringLiteral("/Quizarion/quizarion.ini")));
        QVERIFY(QFile::exists(Ajustes::Archivo(app)));
        QCOMPARE(ajustes::Nom.leer(), QStringLiteral("Ana"));
        QVERIFY(qEnvironmentVariable("XDG_CONFIG_HOME").isEmpty() || Ajustes::Carpeta().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    }

    void mayusculasDaIgual_data()
    {
        QTest::addColumn<QString>("seccion");
        QTest::addColumn<QString>("clave");
        QTest::newRow("igual") << "Quizpilot" << "DelayInicio";
        QTest::newRow("minusculas") << "quizpilot" << "delayinicio";
        QTest::newRow("mayusculas") << "QUIZPILOT" << "DELAYINICIO";
    }
    void mayusculasDaIgual()
    {
        QFETCH(QString, seccion);
        QFETCH(QString, clave);
        QCOMPARE(ajustes::DelayInicio.leer(), QStringLiteral("3000")); // default when absent
        QVERIFY(Ajustes::Guardar_Ajuste(app, seccion, clave, QStringLiteral("500")));
        QCOMPARE(ajustes::DelayInicio.leer(), QStringLiteral("500"));
        QVERIFY(ajustes::DelayInicio.guardar(QStringLiteral("700")));
        QCOMPARE(Ajustes::Claves(app, QStringLiteral("QuizPilot")), QStringList{clave}); // one key, first spelling kept
        QCOMPARE(Ajustes::Leer_Ajuste(app, seccion, clave), QStringLiteral("700"));
    }

    void valoresRaros()
    {
        const QString raro = QStringLiteral("C:\\Program Files\\Quizarion\\Quizpilot.exe; a=b, \"c\" ñ €");
        QVERIFY(ajustes::RutaAPP_Player.guardar(raro));
        QCOMPARE(ajustes::RutaAPP_Player.leer(), raro);
        QVERIFY(ajustes::Windows_Startup.guardar(QStringLiteral("1")));
        QCOMPARE(ajustes::Windows_Startup.leer(), QStringLiteral("1"));
        QVERIFY(!Ajustes::Guardar_Ajuste(app, QString(), QStringLiteral("x"), QStringLiteral("y")));
    }

    void borrar()
    {
        QVERIFY(ajustes::Reg_TRK.guardar(QStringLiteral("True")));
        QVERIFY(ajustes::CDROM.guardar(QStringLiteral("/media/cd")));
        QVERIFY(ajustes::Autor.guardar(QStringLiteral("Luis")));
        Ajustes::Borrar_Ajuste(app, QStringLiteral("QUIZPILOT"), QStringLiteral("cdrom"));
        QCOMPARE(ajustes::CDROM.leer(), QString());
        QCOMPARE(ajustes::Reg_TRK.leer(), QStringLiteral("True"));
        Ajustes::Borrar_Seccion(app, QStringLiteral("quizpilot"));
        QCOMPARE(ajustes::Reg_TRK.leer(), QStringLiteral("False"));
        QCOMPARE(ajustes::Autor.leer(), QStringLiteral("Luis"));
        Ajustes::Borrar_Seccion(app, QStringLiteral("NoExiste")); // ignored
        Ajustes::Borrar_Ajuste(QStringLiteral("Otra"), QStringLiteral("a"), QStringLiteral("b"));
    }

    void comandoQuizpilot_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("borra");
        QTest::newRow("exacto") << "DELALLREG" << true;
        QTest::newRow("minusculas") << "delallreg" << true;
        QTest::newRow("otro") << "HOLA" << false;
        QTest::newRow("con espacios") << " DELALLREG" << false; // the player does not trim
    }
    void comandoQuizpilot()
    {
        QFETCH(QString, texto);
        QFETCH(bool, borra);
        QVERIFY(ajustes::Reg_TRK.guardar(QStringLiteral("True")));
        const Efecto_Comando e = Ejecutar_Comando_Quizpilot(texto);
        QCOMPARE(ajustes::Reg_TRK.leer(), borra ? QStringLiteral("False") : QStringLiteral("True"));
        QCOMPARE(e.terminar, borra);
        QCOMPARE(e.mensaje, borra ? QStringLiteral("Registro de Quizarion Quizpilot BORRADO") : QString());
        if (borra) QCOMPARE(e.titulo, QStringLiteral("Atención"));
    }

    void comandoQuizmak()
    {
        const QString graf = QString::fromLatin1(ajustes::kSeccionGraficos);
        auto poner = [&] {
            for (const char* b : ajustes::kBanderasGraficos)
                QVERIFY(Ajustes::Guardar_Ajuste(app, graf, QString::fromLatin1(b), QStringLiteral("True")));
            QVERIFY(Ajustes::Guardar_Ajuste(app, graf, QStringLiteral("Otra"), QStringLiteral("x")));
        };
        poner();
        Efecto_Comando e = Ejecutar_Comando_Quizmak(QStringLiteral("  delgraficos "));
        QVERIFY(e.pitido && e.terminar);
        QCOMPARE(e.mensaje, QStringLiteral("Reinicie el programa para que surtan efecto los cambios."));
        QCOMPARE(e.titulo, QStringLiteral("Cerrar."));
        QCOMPARE(Ajustes::Claves(app, graf), QStringList{QStringLiteral("Otra")});

        poner();
        e = Ejecutar_Comando_Quizmak(QStringLiteral("DELALLREG"));
        QVERIFY(Ajustes::Claves(app, graf).isEmpty());

        e = Ejecutar_Comando_Quizmak(QStringLiteral("BORRAR"));
        QVERIFY(e.pitido && !e.terminar);
        QCOMPARE(e.mensaje, QStringLiteral("Comando desconocido."));
        QCOMPARE(e.titulo, QStringLiteral("Error."));
    }

    void superadoSeLeeConOtrasMayusculas()
    {
        // Written as "superado", read as "SUPERADO": the same key.
        QVERIFY(Ajustes::Guardar_Ajuste(app, QStringLiteral("Quizmak3003"), QStringLiteral("superado"), QStringLiteral("True")));
        QCOMPARE(Ajustes::Leer_Ajuste(app, QStringLiteral("Quizmak3003"), QStringLiteral("SUPERADO"), QStringLiteral("False")),
                 QStringLiteral("True"));
    }
};

QTEST_GUILESS_MAIN(tst_Ajustes)
#include "tst_Ajustes.moc"
