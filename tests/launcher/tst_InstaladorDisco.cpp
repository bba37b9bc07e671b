// The disc's installer script (instalar/instalar.sh) shows its messages with their
// accents through whichever dialog program it finds, whatever the session's locale:
// stand-ins for zenity, kdialog and xmessage record the bytes they were given and the
// character set they ran under. The message used is the one for a disc without its
// package ("No se encontró el paquete de instalación:").
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool escribir(const QString& ruta, const QByteArray& datos, bool ejecutable = false)
{
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size()) return false;
    f.close();
    return !ejecutable || QFile::setPermissions(ruta, QFile::permissions(ruta) | QFile::ExeOwner);
}

const QString kMensaje = QStringLiteral("No se encontró el paquete de instalación:");

} // namespace

class tst_InstaladorDisco : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void acentosConCadaDialogo_data()
    {
        QTest::addColumn<QStringList>("programas"); // stand-ins on PATH, "nombre:salida"
        QTest::addColumn<QString>("lang");          // the session's LANG
        QTest::addColumn<QString>("muestra");       // the program that showed the message
        QTest::addColumn<QByteArray>("codificacion");
        QTest::newRow("xmessage, sesión UTF-8") << QStringList{"xmessage:0"} << "C.UTF-8" << "xmessage" << QByteArray("ISO-8859-1");
        QTest::newRow("xmessage, sesión C") << QStringList{"xmessage:0"} << "C" << "xmessage" << QByteArray("ISO-8859-1");
        QTest::newRow("zenity, sesión C") << QStringList{"zenity:0"} << "C" << "zenity" << QByteArray("UTF-8");
        QTest::newRow("zenity, sesión UTF-8") << QStringList{"zenity:0"} << "C.UTF-8" << "zenity" << QByteArray("UTF-8");
        QTest::newRow("kdialog, sesión C") << QStringList{"kdialog:0"} << "C" << "kdialog" << QByteArray("UTF-8");
        QTest::newRow("zenity falla, xmessage") << QStringList{"zenity:1", "xmessage:0"} << "C" << "xmessage"
                                                << QByteArray("ISO-8859-1");
    }
    void acentosConCadaDialogo()
    {
        QFETCH(QStringList, programas);
        QFETCH(QString, lang);
        QFETCH(QString, muestra);
        QFETCH(QByteArray, codificacion);
        QTemporaryDir tmp;
        const QDir d(tmp.path());
        // A disc whose instalar/ folder holds the script and not the package.
        QVERIFY(d.mkpath(QStringLiteral("disco/instalar")));
        const QString guion = d.filePath(QStringLiteral("disco/instalar/instalar.sh"));
        QVERIFY(QFile::copy(QStringLiteral(QUIZ_INSTALAR_SH), guion));

        // PATH holds only the tools the script needs and the stand-ins, so that real dialog
        // programs of this machine are not found.
        const QString bin = d.filePath(QStringLiteral("bin"));
        QVERIFY(d.mkpath(QStringLiteral("bin")));
        for (const char* herramienta : {"dirname", "locale", "iconv"}) {
            const QString real = QStandardPaths::findExecutable(QString::fromLatin1(herramienta));
            QVERIFY2(!real.isEmpty(), herramienta);
            QVERIFY(QFile::link(real, bin + u'/' + QString::fromLatin1(herramienta)));
        }
        const QString registro = d.filePath(QStringLiteral("registro"));
        QVERIFY(d.mkpath(QStringLiteral("registro")));
        for (const QString& p : programas) {
            const QString nombre = p.section(u':', 0, 0);
            const QString salida = p.section(u':', 1, 1);
            QVERIFY(escribir(bin + u'/' + nombre,
                             QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1/%2.args'\n"
                                            "locale charmap > '%1/%2.charmap' 2>/dev/null\nexit %3\n")
                                 .arg(registro, nombre, salida)
                                 .toUtf8(),
                             true));
        }

        QProcess p;
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), bin);
        env.insert(QStringLiteral("HOME"), tmp.path());
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":97"));
        env.insert(QStringLiteral("LANG"), lang);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("/bin/sh"), {guion});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 1);

        const QByteArray args = leer(registro + u'/' + muestra + QStringLiteral(".args"));
        QVERIFY2(!args.isEmpty(), qPrintable(muestra + QStringLiteral(" no mostró nada; stderr: ") + p.readAllStandardError()));
        const QByteArray utf8 = kMensaje.toUtf8();
        const QByteArray latin1 = kMensaje.toLatin1();
        if (codificacion == "UTF-8") {
            QVERIFY2(args.contains(utf8), args.constData());
            // The program reads its arguments in its locale's character set.
            QCOMPARE(leer(registro + u'/' + muestra + QStringLiteral(".charmap")).trimmed(), QByteArray("UTF-8"));
        } else {
            QVERIFY2(args.contains(latin1) && !args.contains(utf8), args.constData());
        }
        QVERIFY(args.contains("Instalar Quizarion"));
    }
};

QTEST_GUILESS_MAIN(tst_InstaladorDisco)
#include "tst_InstaladorDisco.moc"
