// The settings store's addressing and case rules, files written by hand read and
// changed without damage, and the hidden command words.
#include "core/ajustes/ClavesAjustes.h"
#include "core/ajustes/Comandos.h"

#include <QtTest>

namespace {

// The marker text makes a missing file fail a comparison differently from an empty one.
QByteArray contenido(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sin archivo>");
}

// Writes the bytes without text translation, so CR LF and a byte order mark reach the disk as
// given. A failed check here returns from this helper alone: the test is marked as failed, but its
// caller goes on.
void escribir(const QString& ruta, const QByteArray& bytes)
{
    // init() removes the whole folder, so it has to be made again before the file can be opened.
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

// Tests that work on a real settings file on disk. Some go through the named keys in the ajustes
// namespace and others through the Ajustes functions with the section and key as text; the tests
// of hand-written files compare the raw bytes as well, since a value can read back correctly from
// a file whose layout was damaged. Slots ending in _data supply the rows for the slot of the same
// name.
class tst_Ajustes : public QObject
{
    Q_OBJECT
    const QString app = QStringLiteral("Quizarion");

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so every case
    // starts with no settings file and reads defaults until it writes. Everything in the settings
    // folder is deleted.
    void init()
    {
        QDir(Ajustes::Carpeta()).removeRecursively();
    }

    // The application name is written in capitals and read back through the mixed-case path, so
    // both spellings must lead to the same lower-case file.
    void archivoPorAplicacionEnMinusculas()
    {
        QVERIFY(Ajustes::Guardar_Ajuste(QStringLiteral("QUIZARION"), QStringLiteral("QUIZMAKV3"), QStringLiteral("Nom"), QStringLiteral("Ana")));
        QVERIFY(Ajustes::Archivo(app).endsWith(QStringLiteral("/Quizarion/quizarion.ini")));
        QVERIFY(QFile::exists(Ajustes::Archivo(app)));
        QCOMPARE(ajustes::Nom.leer(), QStringLiteral("Ana"));
        // When XDG_CONFIG_HOME is not set there is nothing to compare and the check passes.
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
    // Saves once with the row's spelling and once through the named key. The second save has to
    // change the line made by the first: in the "minusculas" row the section must still list just
    // "delayinicio", now holding 700.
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

    // Characters that mean something in ini files, and ones outside ASCII, must come back
    // unchanged from a save and a read.
    void valoresRaros()
    {
        const QString raro = QStringLiteral("C:\\Program Files\\Quizarion\\Quizpilot.exe; a=b, \"c\" ñ €");
        QVERIFY(ajustes::RutaAPP_Player.guardar(raro));
        QCOMPARE(ajustes::RutaAPP_Player.leer(), raro);
        QVERIFY(ajustes::Windows_Startup.guardar(QStringLiteral("1")));
        QCOMPARE(ajustes::Windows_Startup.leer(), QStringLiteral("1"));
        // An empty section name is refused, with false as the result.
        QVERIFY(!Ajustes::Guardar_Ajuste(app, QString(), QStringLiteral("x"), QStringLiteral("y")));
    }

    // A file as a person writes it: every value is the text after its "=", spaces
    // and tabs around it aside and one pair of enclosing quotes taken off.
    void leerAMano_data()
    {
        QTest::addColumn<QByteArray>("archivo");
        QTest::addColumn<QString>("seccion");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("leido"); // "<defecto>" when absent
        const QString p = QStringLiteral("Quizpilot");
        QTest::newRow("coma") << QByteArray("[Quizpilot]\nSERVIDOR=/mnt/aula,red/\n") << p << "SERVIDOR" << "/mnt/aula,red/";
        QTest::newRow("punto y coma") << QByteArray("[Quizpilot]\nWeb=http://x/?a=1;b=2\n") << p << "Web" << "http://x/?a=1;b=2";
        QTest::newRow("igual en el valor") << QByteArray("[Quizpilot]\nWeb=http://x/?a=b\n") << p << "Web" << "http://x/?a=b";
        QTest::newRow("espacios alrededor del igual") << QByteArray("[Quizpilot]\n  DelayInicio =  500  \n") << p << "DelayInicio" << "500";
        QTest::newRow("tabuladores") << QByteArray("[Quizpilot]\n\tCDROM\t=\t/media/cd\t\n") << p << "CDROM" << "/media/cd";
        QTest::newRow("barras inversas") << QByteArray("[Quizpilot]\nSERVIDOR=\\\\aula\\red\\\n") << p << "SERVIDOR"
                                         << "\\\\aula\\red\\";
        // The quotes protect the outer spaces: one pair is taken off and what was inside is kept
        // untrimmed.
        QTest::newRow("comillas alrededor") << QByteArray("[QUIZMAKV3]\nNom=\"  Ana  \"\n") << "QUIZMAKV3" << "Nom" << "  Ana  ";
        // These quotes do not enclose the whole value, so they belong to it.
        QTest::newRow("comillas dentro") << QByteArray("[Quizmak]\nAutor=Luis \"el Sabio\"\n") << "Quizmak" << "Autor"
                                         << "Luis \"el Sabio\"";
        // One character cannot be both the opening and the closing quote, so it stays as the
        // value.
        QTest::newRow("una comilla") << QByteArray("[Quizmak]\nAutor=\"\n") << "Quizmak" << "Autor" << "\"";
        QTest::newRow("utf-8") << QByteArray("[Quizmak]\nAutor=Íñigo Ruíz €\n") << "Quizmak" << "Autor"
                               << QString::fromUtf8("Íñigo Ruíz €");
        QTest::newRow("comentarios y líneas en blanco")
            << QByteArray("; mis ajustes\n\n# de Quizpilot\n[Quizpilot]\n; antes\n\nDelayInicio=1\n") << p << "DelayInicio" << "1";
        QTest::newRow("clave comentada") << QByteArray("[Quizpilot]\n;DelayInicio=9\n#DelayInicio=8\n") << p << "DelayInicio"
                                         << "<defecto>";
        QTest::newRow("otras mayúsculas") << QByteArray("[QUIZPILOT]\ndelayinicio=7\n") << p << "DelayInicio" << "7";
        QTest::newRow("espacios en la sección") << QByteArray("[ Quizpilot ]\nDelayInicio=6\n") << p << "DelayInicio" << "6";
        QTest::newRow("clave con espacio") << QByteArray("[Quizpilot]\nWindows Startup = 1\n") << p << "Windows Startup" << "1";
        QTest::newRow("fin de línea CR LF") << QByteArray("[Quizpilot]\r\nDelayInicio=8\r\n") << p << "DelayInicio" << "8";
        QTest::newRow("sin fin de línea") << QByteArray("[Quizpilot]\nDelayInicio=8") << p << "DelayInicio" << "8";
        // The mark must be skipped, or the first line would not be recognised as a section header.
        // In the literal, the escape \xBF ends at "[" because that is not a hexadecimal digit.
        QTest::newRow("marca UTF-8 al principio") << QByteArray("\xEF\xBB\xBF[Quizpilot]\nDelayInicio=4\n") << p << "DelayInicio" << "4";
        // A key present with nothing after its "=" reads as empty, not as the default.
        QTest::newRow("valor vacío") << QByteArray("[Quizpilot]\nDelayInicio=\n") << p << "DelayInicio" << "";
        // Duplicates differing in case are one key, and the earlier line gives the value.
        QTest::newRow("vale la primera") << QByteArray("[Quizpilot]\nDelayInicio=1\ndelayinicio=2\n") << p << "DelayInicio" << "1";
        // Blocks with the same section name count as one section: the key is missing from the
        // first block and found in the third, while the 2 under Quizmak is passed over.
        QTest::newRow("sección repetida") << QByteArray("[Quizpilot]\nA=1\n[Quizmak]\nDelayInicio=2\n[quizpilot]\nDelayInicio=5\n")
                                          << p << "DelayInicio" << "5";
        QTest::newRow("en otra sección") << QByteArray("[Quizmak]\nDelayInicio=1\n") << p << "DelayInicio" << "<defecto>";
        QTest::newRow("antes de toda sección") << QByteArray("DelayInicio=1\n[Quizpilot]\n") << p << "DelayInicio" << "<defecto>";
        QTest::newRow("línea sin igual") << QByteArray("[Quizpilot]\nDelayInicio\n") << p << "DelayInicio" << "<defecto>";
    }
    // Reads the row's file with a default that no row uses as a real value, so an absent key can
    // be told from an empty one.
    void leerAMano()
    {
        QFETCH(QByteArray, archivo);
        QFETCH(QString, seccion);
        QFETCH(QString, clave);
        QFETCH(QString, leido);
        escribir(Ajustes::Archivo(app), archivo);
        // Rows that expect the default skip the save below, since saving would add the key and
        // change the file.
        QCOMPARE(Ajustes::Leer_Ajuste(app, seccion, clave, QStringLiteral("<defecto>")), leido);
        // Saving the value just read leaves the file as it was, byte for byte.
        if (leido != u"<defecto>") {
            // The save has to notice that the value is equal once spaces and quotes are taken off;
            // writing it again in a standard form would lose the tabs of one row or add a final
            // line end to another.
            QVERIFY(Ajustes::Guardar_Ajuste(app, seccion, clave, leido));
            QCOMPARE(contenido(Ajustes::Archivo(app)), archivo);
        }
    }

    // A change writes its own line and nothing else: comments, blank lines, unknown keys,
    // spacing and line ends stay as they were.
    void cambiarAMano_data()
    {
        QTest::addColumn<QByteArray>("antes");
        QTest::addColumn<QString>("seccion");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QByteArray>("despues");
        const QString p = QStringLiteral("Quizpilot");
        // Shared by the first two rows; it mixes a comment, an unknown key with spaces around its
        // value, a blank line and a second section, all of which must survive.
        const QByteArray aMano("; ajustes del aula\n[Quizpilot]\nSERVIDOR=/mnt/aula,red/\nWeb=http://x/?a=1;b=2\n"
                               "Desconocida = algo  \n\n[Quizmak]\nAutor=Íñigo\n");
        // The new line goes after the last key of the section and before the blank line, which
        // keeps separating it from Quizmak.
        QTest::newRow("clave nueva tras las de su sección")
            << aMano << p << "DelayInicio" << "500"
            << QByteArray("; ajustes del aula\n[Quizpilot]\nSERVIDOR=/mnt/aula,red/\nWeb=http://x/?a=1;b=2\n"
                          "Desconocida = algo  \nDelayInicio=500\n\n[Quizmak]\nAutor=Íñigo\n");
        // Section and key are given in another case, yet the file's own spelling stays and just
        // the text after "=" changes.
        QTest::newRow("cambia solo su valor")
            << aMano << "QUIZPILOT" << "servidor" << "/mnt/otra,aula/"
            << QByteArray("; ajustes del aula\n[Quizpilot]\nSERVIDOR=/mnt/otra,aula/\nWeb=http://x/?a=1;b=2\n"
                          "Desconocida = algo  \n\n[Quizmak]\nAutor=Íñigo\n");
        // Only 3000 is replaced: the leading space, the ones around "=" and the three at the end
        // remain.
        QTest::newRow("conserva los espacios") << QByteArray("[Quizpilot]\n DelayInicio = 3000   \n") << p << "DelayInicio"
                                               << "500" << QByteArray("[Quizpilot]\n DelayInicio = 500   \n");
        QTest::newRow("valor vacío") << QByteArray("[Quizpilot]\nCDROM = \n") << p << "CDROM" << "/cd"
                                     << QByteArray("[Quizpilot]\nCDROM = /cd\n");
        // With no key to follow, the line goes directly under the header, ahead of the blank line
        // and the comment.
        QTest::newRow("sección sin claves") << QByteArray("[Quizpilot]\n\n; fin\n") << p << "A" << "1"
                                            << QByteArray("[Quizpilot]\nA=1\n\n; fin\n");
        // The last line has no line end, so one is added first; then come a blank line, the header
        // and the key.
        QTest::newRow("sección nueva al final") << QByteArray("[Quizmak]\nAutor=Ana") << p << "CDROM" << "/cd"
                                                << QByteArray("[Quizmak]\nAutor=Ana\n\n[Quizpilot]\nCDROM=/cd\n");
        QTest::newRow("archivo nuevo") << QByteArray() << p << "DelayInicio" << "500"
                                       << QByteArray("[Quizpilot]\nDelayInicio=500\n");
        // An added line takes the line end already used in the file.
        QTest::newRow("fin de línea CR LF") << QByteArray("[Quizpilot]\r\nA=1\r\n") << p << "B" << "2"
                                            << QByteArray("[Quizpilot]\r\nA=1\r\nB=2\r\n");
        QTest::newRow("marca UTF-8") << QByteArray("\xEF\xBB\xBF[Quizpilot]\nA=1\n") << p << "A" << "2"
                                     << QByteArray("\xEF\xBB\xBF[Quizpilot]\nA=2\n");
        // Commas, semicolons and backslashes are written bare, without quotes or escapes.
        QTest::newRow("coma, punto y coma, barras") << QByteArray() << p << "SERVIDOR" << "\\\\aula\\a,b;c\\"
                                                    << QByteArray("[Quizpilot]\nSERVIDOR=\\\\aula\\a,b;c\\\n");
        // Reading trims outer spaces, so such a value is written inside quotes.
        QTest::newRow("espacios en los extremos") << QByteArray() << "QUIZMAKV3" << "Nom" << "  Ana  "
                                                  << QByteArray("[QUIZMAKV3]\nNom=\"  Ana  \"\n");
        // Reading takes off one enclosing pair, so a value with its own quotes gets a second pair:
        // "Ana" is stored as ""Ana"" and reads back as "Ana".
        QTest::newRow("comillas en los extremos") << QByteArray() << "QUIZMAKV3" << "Nom" << "\"Ana\""
                                                  << QByteArray("[QUIZMAKV3]\nNom=\"\"Ana\"\"\n");
        // Reading uses the first duplicate, so that is the one to change; altering the second
        // would leave the old value in force.
        QTest::newRow("primera de dos") << QByteArray("[Quizpilot]\nA=1\na=2\n") << p << "A" << "3"
                                        << QByteArray("[Quizpilot]\nA=3\na=2\n");
    }
    void cambiarAMano()
    {
        QFETCH(QByteArray, antes);
        QFETCH(QString, seccion);
        QFETCH(QString, clave);
        QFETCH(QString, valor);
        QFETCH(QByteArray, despues);
        // An empty starting text stands for no file at all, as init() left it, so the save must
        // create both folder and file.
        if (!antes.isEmpty()) escribir(Ajustes::Archivo(app), antes);
        QVERIFY(Ajustes::Guardar_Ajuste(app, seccion, clave, valor));
        QCOMPARE(contenido(Ajustes::Archivo(app)), despues);
        // Matching bytes are not enough: the value must also read back as it was given.
        QCOMPARE(Ajustes::Leer_Ajuste(app, seccion, clave), valor);
    }

    // Saving the value a key already has leaves the file alone.
    void sinCambioNoSeEscribe()
    {
        const QByteArray aMano("[Quizpilot]\nSERVIDOR = /mnt/aula,red/ ; mi aula\n");
        // A semicolon after the value does not begin a comment, so "; mi aula" is part of what is
        // saved below.
        escribir(Ajustes::Archivo(app), aMano);
        QFile f(Ajustes::Archivo(app));
        // A date three days back makes a rewrite visible even when the bytes are the same, since
        // writing would set the current time.
        const QDateTime antigua = QDateTime::currentDateTimeUtc().addDays(-3);
        // The file must be open for its time to be set; opening it with WriteOnly alone would
        // empty it.
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(antigua, QFileDevice::FileModificationTime));
        f.close();
        QVERIFY(ajustes::SERVIDOR.guardar(QStringLiteral("/mnt/aula,red/ ; mi aula")));
        QCOMPARE(QFileInfo(f).lastModified().toUTC(), antigua);
        QCOMPARE(contenido(Ajustes::Archivo(app)), aMano);
    }

    // What a line of the file cannot hold is refused, and the file stays as it was.
    void rechazos_data()
    {
        QTest::addColumn<QString>("seccion");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("valor");
        QTest::newRow("salto en el valor") << "Quizpilot" << "Web" << "a\nb=c";
        QTest::newRow("retorno en el valor") << "Quizpilot" << "Web" << "a\rb";
        QTest::newRow("igual en la clave") << "Quizpilot" << "a=b" << "1";
        QTest::newRow("clave como comentario") << "Quizpilot" << ";a" << "1";
        QTest::newRow("clave como sección") << "Quizpilot" << "[a]" << "1";
        QTest::newRow("clave vacía") << "Quizpilot" << "  " << "1";
        QTest::newRow("corchete en la sección") << "Quiz]pilot" << "a" << "1";
        QTest::newRow("salto en la sección") << "Quiz\npilot" << "a" << "1";
    }
    // A refusal must both return false and leave the existing file untouched.
    void rechazos()
    {
        QFETCH(QString, seccion);
        QFETCH(QString, clave);
        QFETCH(QString, valor);
        const QByteArray aMano("[Quizpilot]\nWeb=http://x/\n");
        escribir(Ajustes::Archivo(app), aMano);
        QVERIFY(!Ajustes::Guardar_Ajuste(app, seccion, clave, valor));
        QCOMPARE(contenido(Ajustes::Archivo(app)), aMano);
    }

    // A file that cannot be read is never written over.
    void archivoIlegible()
    {
        // A folder cannot be opened as a file even by a user whom permission bits do not stop, so
        // the failure does not depend on who runs the test.
        QVERIFY(QDir().mkpath(Ajustes::Archivo(app))); // a folder where the file should be
        QVERIFY(!ajustes::CDROM.guardar(QStringLiteral("/cd")));
        // Reading gives the key's default, which is empty for CDROM.
        QCOMPARE(ajustes::CDROM.leer(), QString());
        QVERIFY(QFileInfo(Ajustes::Archivo(app)).isDir());
    }

    void borrarAMano()
    {
        // The file holds two spellings of CDROM and two blocks of Quizpilot, to show that erasing
        // covers duplicates in both cases.
        escribir(Ajustes::Archivo(app), "; arriba\n[Quizpilot]\n; el aula\nSERVIDOR=/mnt/a,b/\nCDROM=/cd\ncdrom=/otro\n\n"
                                        "[Quizmak]\nAutor=Ana\n[quizpilot]\nReg_TRK=True\n");
        // Both CDROM lines must go: if just the first went, the second would become the value in
        // force. The comment and the blank line stay.
        Ajustes::Borrar_Ajuste(app, QStringLiteral("QUIZPILOT"), QStringLiteral("CdRom"));
        QCOMPARE(contenido(Ajustes::Archivo(app)),
                 QByteArray("; arriba\n[Quizpilot]\n; el aula\nSERVIDOR=/mnt/a,b/\n\n[Quizmak]\nAutor=Ana\n[quizpilot]\nReg_TRK=True\n"));
        // Both blocks go, along with the comment and the blank line inside the first. The comment
        // above the first header belongs to no section and is kept.
        Ajustes::Borrar_Seccion(app, QStringLiteral("Quizpilot"));
        QCOMPARE(contenido(Ajustes::Archivo(app)), QByteArray("; arriba\n[Quizmak]\nAutor=Ana\n"));
    }

    // The same erasing seen through the named keys: an erased key reads as its default again,
    // empty for CDROM and "False" for Reg_TRK, and Quizmak's Autor is unaffected.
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
        // Nothing is checked after these two calls; they just have to return when the section or
        // the application has no settings.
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
    // Reg_TRK is set to a value other than its default first, so reading "False" afterwards proves
    // that the command erased it. A text that is not the command must leave the setting, give no
    // message and not ask to end.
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
        // Fills the section with each graphics flag plus one key that is not a flag, which tells
        // erasing the flags from erasing the whole section.
        auto poner = [&] {
            for (const char* b : ajustes::kBanderasGraficos)
                QVERIFY(Ajustes::Guardar_Ajuste(app, graf, QString::fromLatin1(b), QStringLiteral("True")));
            QVERIFY(Ajustes::Guardar_Ajuste(app, graf, QStringLiteral("Otra"), QStringLiteral("x")));
        };
        poner();
        // Unlike the Quizpilot command, this one ignores surrounding spaces as well as case.
        Efecto_Comando e = Ejecutar_Comando_Quizmak(QStringLiteral("  delgraficos "));
        QVERIFY(e.pitido && e.terminar);
        QCOMPARE(e.mensaje, QStringLiteral("Reinicie el programa para que surtan efecto los cambios."));
        QCOMPARE(e.titulo, QStringLiteral("Cerrar."));
        // The flags are gone and the key outside their list remains.
        QCOMPARE(Ajustes::Claves(app, graf), QStringList{QStringLiteral("Otra")});

        // The flags were just erased, so the section is filled again; this time the command must
        // leave it with no keys, "Otra" included.
        poner();
        e = Ejecutar_Comando_Quizmak(QStringLiteral("DELALLREG"));
        QVERIFY(Ajustes::Claves(app, graf).isEmpty());

        // An unknown word still beeps and gives a message, but does not ask the program to end.
        e = Ejecutar_Comando_Quizmak(QStringLiteral("BORRAR"));
        QVERIFY(e.pitido && !e.terminar);
        QCOMPARE(e.mensaje, QStringLiteral("Comando desconocido."));
        QCOMPARE(e.titulo, QStringLiteral("Error."));
    }

    void superadoSeLeeConOtrasMayusculas()
    {
        // Written as "superado", read as "SUPERADO": the same key.
        QVERIFY(Ajustes::Guardar_Ajuste(app, QStringLiteral("Quizmak3003"), QStringLiteral("superado"), QStringLiteral("True")));
        // The default differs from the saved value, so a lookup that missed the key would return
        // "False" and fail here.
        QCOMPARE(Ajustes::Leer_Ajuste(app, QStringLiteral("Quizmak3003"), QStringLiteral("SUPERADO"), QStringLiteral("False")),
                 QStringLiteral("True"));
    }
};

// Runs under a QCoreApplication, so no display is needed. The moc file has to be included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_Ajustes)
#include "tst_Ajustes.moc"
