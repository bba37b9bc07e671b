// The quizarion tool's contract: info/verify/unpack/pack/setting, exit codes and errors.
#include "core/ajustes/Ajustes.h"
#include "core/formatos/Cabecera_Test.h"
#include "tests/comun/Entradas_Hostiles.h"
#include "tests/comun/Fabrica_Paquetes.h"
#include "tests/comun/Herramienta_En_Proceso.h"
#include "core/formatos/Tema_Predeterminado.h"
#include "tests/comun/Disco_Pequeno.h"
#include "tests/comun/Proceso_Propio.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using herramienta_prueba::ejecutar;
using herramienta_prueba::Salida;

// Runs the tool in-process and parses its standard output. A failing run is only logged and output
// that is not a JSON object gives an empty object, in which missing keys read as 0 or an empty
// string, so the caller's comparisons decide the test.
QJsonObject json(const QStringList& args)
{
    const Salida s = ejecutar(args);
    if (s.codigo != 0) qWarning() << s.err;
    return QJsonDocument::fromJson(s.out.toUtf8()).object();
}

// An unopenable file and an empty one both give an empty array, so callers compare with the exact
// content they expect.
QByteArray leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening with WriteOnly truncates an existing file. True means that the file opened and took
// every byte; the folder must already exist.
bool escribir(const QString& ruta, const QByteArray& datos)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size();
}

} // namespace

// The tests share one temporary folder for the whole run and the demo package that initTestCase
// packs into it. A test that needs an altered package changes a copy, so the demo stays valid for
// those that follow, and each test keeps to file names of its own because nothing is cleared
// between them. Most drive the tool in-process through ejecutar; the tests about blocking, the
// platform plugin and the installed program start the real executable.
class tst_Herramienta : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    // Path of the packed demo, set once in initTestCase; later tests read or copy this file and
    // must not write to it.
    QString demo;

    QString ruta(const QString& n) const { return dir.filePath(n); }

    // A package built from a manifest text; empty when packing failed.
    QString empaquetar(const QString& nombre, const QByteArray& manifiesto)
    {
        escribir(ruta(nombre + ".json"), manifiesto);
        const Salida s = ejecutar({"pack", ruta(nombre + ".json"), ruta(nombre + ".trk")});
        // Failure comes back as an empty path, which callers must check before using the package.
        return s.codigo == 0 ? ruta(nombre + ".trk") : QString();
    }

    // Rewrites the header of a package.
    void tocarCabecera(const QString& p, const std::function<void(Cabecera_Test&)>& cambio)
    {
        // Decodes the fixed-size header, lets the caller change it and writes it back over the
        // same bytes, so the file keeps its length and the parts stay where they were. Control is
        // not brought up to date here, which is what lets a test break it.
        QFile f(p);
        QVERIFY(f.open(QIODevice::ReadWrite));
        Cabecera_Test c = Cabecera_Test::Desde_Bytes(f.read(Cabecera_Test::kTamano));
        cambio(c);
        // Reading left the file position just behind the header; without the seek the new header
        // would land on top of the first part.
        f.seek(0);
        f.write(c.A_Bytes());
    }

private Q_SLOTS:
    // QtTest runs this once before the tests and skips them all if it fails, so a broken pack
    // command shows here first, with the tool's own error text.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        demo = ruta("demo.trk");
        const Salida s = ejecutar({"pack", QStringLiteral(QUIZ_EXAMPLES "/demo.json"), demo});
        QVERIFY2(s.codigo == 0, qPrintable(s.err));
    }

    void infoPaquete()
    {
        const QJsonObject o = json({"info", demo, "--json"});
        QCOMPARE(o.value("kind").toString(), QStringLiteral("package"));
        const QJsonObject h = o.value("header").toObject();
        QCOMPARE(h.value("Titulo").toString(), QStringLiteral("El Sistema Solar"));
        QCOMPARE(h.value("Version").toInt(), 3003);
        QCOMPARE(h.value("Num_Preguntas").toInt(), 8);
        QCOMPARE(h.value("Mostrar_Evaluacion").toInt(), 1);
        QCOMPARE(h.value("Con_Introduccion").toInt(), 1);
        // Element arrays have 141 entries and part slot n belongs to entry n + 1: on.gif sits in
        // slot 100 and its width in entry 101.
        QCOMPARE(h.value("Diseno_X").toArray().size(), 141);
        QCOMPARE(h.value("Parte_Posicion").toArray().size(), 141);
        // These fields are checked for presence only; their values are not pinned here.
        for (const char* campo : {"Reservado_9", "Intro_Color", "Control", "Max_Fallos_Oro", "Identidad"})
            QVERIFY2(h.contains(campo), campo);
        QCOMPARE(h.value("Diseno_Ancho").toArray()[101].toInt(), 50); // on.gif measured into element 101

        const QJsonArray partes = o.value("parts").toArray();
        // Eight questions, 26 parts from on.gif onwards and the introduction make 35. Unpacking a
        // copy with two added parts counts 37.
        QCOMPARE(partes.size(), 8 + 26 + 1);
        QCOMPARE(partes[0].toObject().value("name").toString(), QStringLiteral("001.prk"));
        // Positions count from 1: 20000 means file offset 19999, the offset where the verify test
        // looks for the first question.
        QCOMPARE(partes[0].toObject().value("position").toInt(), 20000);
        // The list holds occupied slots only, so the entry after the eight questions (slots 0 to
        // 7) jumps straight to slot 100.
        QCOMPARE(partes[8].toObject().value("slot").toInt(), 100);
        QCOMPARE(partes[8].toObject().value("name").toString(), QStringLiteral("on.gif"));
        QCOMPARE(partes.last().toObject().value("name").toString(), QStringLiteral("intro.rtf"));

        const QJsonArray preguntas = o.value("questions").toArray();
        QCOMPARE(preguntas.size(), 8);
        const QJsonObject q2 = preguntas[2].toObject();
        // Question slots count from 0 while file names count from 1, so slot 2 is the question
        // unpacked as 003.prk. Its two correct answers are the two ones in the Correcta list
        // checked in the unpack test.
        QCOMPARE(q2.value("slot").toInt(), 2);
        QCOMPARE(q2.value("Num_Correctas").toInt(), 2);
        QCOMPARE(preguntas[1].toObject().value("Parte_Tipo_12").toString(), QStringLiteral("gif"));
        QCOMPARE(preguntas[6].toObject().value("Oro").toInt(), 1);
    }

    void unpackEInfoDePregunta()
    {
        const Salida s = ejecutar({"unpack", demo, ruta("partes")});
        QCOMPARE(s.codigo, 0);
        for (const char* n : {"001.prk", "008.prk", "on.gif", "boton5c.gif", "continuar.gif", "intro.rtf", "confirmar.jpg"})
            QVERIFY2(QFile::exists(ruta("partes/") + n), n);
        // The demo has eight questions, so an empty slot must not produce a file.
        QVERIFY(!QFile::exists(ruta("partes/009.prk")));

        const QJsonObject o = json({"info", ruta("partes/003.prk"), "--json"});
        QCOMPARE(o.value("kind").toString(), QStringLiteral("question"));
        const QJsonObject r = o.value("record").toObject();
        QCOMPARE(r.value("Multiple").toInt(), 1);
        // Correcta has a fixed ten entries; this question has four answers, and the entries beyond
        // them stay 0.
        QCOMPARE(r.value("Correcta").toArray(), (QJsonArray{1, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(r.value("Parte_Tipo").toArray().size(), 51);
        QCOMPARE(r.value("Diseno_Opcion").toArray()[7].toInt(), 1); // the panel was laid out
        QCOMPARE(r.value("Diseno_Ancho").toArray()[0].toInt(), Tema_Predeterminado::Tamano(Imagen_Boton_Activo(0)).width()); // buttons sized like boton1c.gif
        const QJsonObject t = o.value("texts").toObject();
        QCOMPARE(t.value("question").toString(), QStringLiteral("¿Cuáles de estos planetas son gigantes gaseosos? (varias respuestas)"));
        QCOMPARE(t.value("answers").toArray().size(), 4);
        QCOMPARE(t.value("answers").toArray()[0].toString(), QStringLiteral("Júpiter"));
        QVERIFY(t.value("explanation").toString().startsWith(QStringLiteral("Júpiter y Saturno")));
    }

    // Each row names a kind of damage, the exit code and the start of the message. QtTest pairs
    // this function with verify() by its _data suffix, so the two names must change together.
    void verify_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("correcto") << "ok" << 0 << "OK";
        QTest::newRow("posicion tocada") << "control" << 3 << "Error de CRC en TEST/CURSO, Quizarion Quizpilot se cerrará";
        QTest::newRow("version nueva") << "version" << 4 << "Esta versión de Quizarion Quizpilot es inferior";
        QTest::newRow("sin preguntas") << "vacio" << 5 << "Este trabajo no dispone de ninguna pregunta / curso.";
        QTest::newRow("no existe") << "falta" << 2 << "Error en la ruta de trabajo ...";
        QTest::newRow("parte fuera") << "fuera" << 2 << "Error en la ruta de trabajo ...";
        // Both faults are present and the code is 3, not 2: the control value is checked before
        // the part table is compared with the file.
        QTest::newRow("tabla fuera y control mal") << "fuera-control" << 3 << "Error de CRC";
        QTest::newRow("pregunta rota") << "pregunta" << 2 << "Error en el procesado las partes....";
    }
    void verify()
    {
        QFETCH(QString, caso);
        QFETCH(int, codigo);
        QFETCH(QString, mensaje);
        const QString p = ruta("v-" + caso + ".trk");
        // QFile::copy refuses to overwrite, so a leftover copy has to go first. For the case
        // "falta" this removal also guarantees that there is no file.
        QFile::remove(p);
        if (caso != "falta") QVERIFY(QFile::copy(demo, p));
        // Flipping bit 8 moves the position by exactly 256 up or down, so the value is certain to
        // change and no longer agrees with the stored Control.
        if (caso == "control") tocarCabecera(p, [](Cabecera_Test& c) { c.Parte_Posicion[40] ^= 0x100; });
        // One above the 3003 that the demo carries, the smallest step that makes a package too
        // new.
        if (caso == "version") tocarCabecera(p, [](Cabecera_Test& c) { c.Version = 3004; });
        if (caso == "vacio") tocarCabecera(p, [](Cabecera_Test& c) { c.Num_Preguntas = 0; });
        if (caso == "fuera" || caso == "fuera-control") {
            tocarCabecera(p, [&](Cabecera_Test& c) {
                // A length of 0x7FFF0000 is 2147418112 bytes, far beyond the end of the file. The
                // control check still passes, so the fault is found by the bounds check and gives
                // code 2.
                c.Parte_Longitud[140] = 0x7FFF0000; // Control does not cover lengths
                if (caso == "fuera-control") c.Parte_Posicion[140] += 5;
            });
        }
        if (caso == "pregunta") {
            // The first question's own table points past the end of its part.
            QFile f(p);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // The first part starts at offset 19999, so this lands on offset 19999 + 653 + 44 =
            // 20696, inside the first question and not in the package header.
            f.seek(19999 + 653 + 4 * 11);
            // Read with the low byte first, these four bytes are 0x10000000, or 268435456, well
            // past the end of the part. The package's own table stays intact, so the fault shows
            // when the question itself is read.
            f.write(QByteArray::fromHex("00000010"));
        }
        const Salida s = ejecutar({"verify", p});
        QCOMPARE(s.codigo, codigo);
        // Only the start is compared, since rows such as "tabla fuera y control mal" give just the
        // beginning of the message.
        QVERIFY2(s.out.startsWith(mensaje), qPrintable(s.out));
    }

    // Entries already in the output folder are replaced, never written through: a
    // symbolic link (dangling or not) or a hard link to a file elsewhere leaves that
    // file as it was.
    void unpackNoEscribeAtravesDeEnlaces()
    {
        const QString fuera = ruta("victima"), salida = ruta("enlaces");
        QDir().mkpath(fuera);
        QDir().mkpath(salida);
        QVERIFY(escribir(fuera + "/notas.txt", "notas"));
        QVERIFY(escribir(fuera + "/duro.txt", "duro"));
        // A relative link target is resolved from the folder that holds the link, hence the step
        // up out of the output folder.
        QVERIFY(QFile::link("../victima/notas.txt", salida + "/001.prk"));
        // The target does not exist, so writing through this link would create nuevo.gif in the
        // other folder; its absence is checked after the unpack.
        QVERIFY(QFile::link("../victima/nuevo.gif", salida + "/on.gif"));
        // A hard link looks like any regular file, so testing for symbolic links would not catch
        // it. Truncating intro.rtf in place would also empty duro.txt, because both names share
        // the same data.
        QCOMPARE(::link(QFile::encodeName(fuera + "/duro.txt").constData(),
                        QFile::encodeName(salida + "/intro.rtf").constData()), 0);
        // An ordinary stale file, to show that replacing entries also covers the plain case.
        QVERIFY(escribir(salida + "/002.prk", "viejo"));

        const Salida s = ejecutar({"unpack", demo, salida});
        QCOMPARE(s.codigo, 0);
        QCOMPARE(leer(fuera + "/notas.txt"), QByteArray("notas"));
        QCOMPARE(leer(fuera + "/duro.txt"), QByteArray("duro"));
        QVERIFY(!QFileInfo::exists(fuera + "/nuevo.gif"));
        for (const char* n : {"001.prk", "on.gif", "intro.rtf", "002.prk"}) {
            // isFile() follows symbolic links, so a link to a regular file would pass it;
            // isSymLink() is needed as well to show that the entry was replaced.
            const QFileInfo fi(salida + "/" + n);
            QVERIFY2(fi.isFile() && !fi.isSymLink(), n);
        }
        QVERIFY(leer(salida + "/001.prk").size() > 20000); // the question itself
        QVERIFY(leer(salida + "/002.prk") != "viejo");
    }

    // Parts in the slots no program uses come out under a name of their own instead of
    // failing on the folder's name; a part that cannot be written is named.
    void unpackRanurasSinUso()
    {
        const QString p = ruta("ranuras.trk");
        QVERIFY(QFile::copy(demo, p));
        QFile f(p);
        QVERIFY(f.open(QIODevice::ReadWrite));
        Cabecera_Test c = Cabecera_Test::Desde_Bytes(f.read(Cabecera_Test::kTamano));
        // Positions count from 1, so the first byte behind the current end is size + 1, and the
        // matching seek goes to fin - 1.
        const qint32 fin = qint32(f.size()) + 1;
        // Slots 126 and 138 (entries 127 and 139) get three bytes each behind the last part.
        QVERIFY(f.seek(fin - 1) && f.write("abcxyz") == 6);
        c.Parte_Posicion[127] = fin;
        c.Parte_Longitud[127] = 3;
        // The second part starts three bytes later, so the six bytes "abcxyz" split into "abc" for
        // slot 126 and "xyz" for slot 138.
        c.Parte_Posicion[139] = fin + 3;
        c.Parte_Longitud[139] = 3;
        QVERIFY(f.seek(0) && f.write(c.A_Bytes()) == Cabecera_Test::kTamano);
        // The writes are buffered; closing flushes them before the tool opens the same path.
        f.close();
        const Salida s = ejecutar({"unpack", p, ruta("ranuras")});
        QVERIFY2(s.codigo == 0, qPrintable(s.err));
        QCOMPARE(leer(ruta("ranuras/ranura126.bin")), QByteArray("abc"));
        QCOMPARE(leer(ruta("ranuras/ranura138.bin")), QByteArray("xyz"));
        // The demo's 35 parts plus the two added here.
        QVERIFY(s.out.startsWith("37 partes"));

        // A folder where a part's file should go: the error names the part.
        QDir().mkpath(ruta("ocupada/on.gif/dentro"));
        // The folder on.gif is not empty, so it cannot give way to a file as an old file or link
        // does. The error carries the entry number 101, one more than the slot.
        const Salida e = ejecutar({"unpack", demo, ruta("ocupada")});
        QCOMPARE(e.codigo, 2);
        QVERIFY2(e.err.contains("on.gif") && e.err.contains("101"), qPrintable(e.err));
    }

    // Only regular files are packages: a device or a folder named *.trk is refused as
    // unreadable, never read as zeros or waited on.
    void paqueteQueNoEsArchivo_data()
    {
        // Every kind of entry is tried with both commands, since each opens the package on its own
        // account.
        QTest::addColumn<QString>("orden");
        QTest::addColumn<QString>("caso");
        for (const char* o : {"verify", "unpack"}) {
            QTest::addRow("%s, dispositivo", o) << o << "dispositivo";
            QTest::addRow("%s, carpeta", o) << o << "carpeta";
        }
    }
    void paqueteQueNoEsArchivo()
    {
        QFETCH(QString, orden);
        QFETCH(QString, caso);
        const QString p = ruta("noarchivo-" + orden + "-" + caso + ".trk");
        // Reading /dev/zero never reaches an end and would yield a header full of zeros, so the
        // refusal has to come from the type of file and not from its content.
        if (caso == "dispositivo") QVERIFY(QFile::link("/dev/zero", p));
        else QVERIFY(QDir().mkpath(p));
        QStringList args{orden, p};
        if (orden == "unpack") args << ruta("noarchivo-salida");
        const Salida s = ejecutar(args);
        QCOMPARE(s.codigo, 2);
        // verify reports its verdict on standard output. For unpack the check is that the output
        // folder was not even created, so the refusal comes before anything is written; both
        // unpack rows can therefore share one folder name.
        if (orden == "verify") QVERIFY2(s.out.startsWith("Error en la ruta de trabajo ..."), qPrintable(s.out));
        else QVERIFY(!QFileInfo::exists(ruta("noarchivo-salida")));
    }

    // A FIFO would block the first read forever; the real program must end at once.
    void paqueteQueEsUnaTuberia()
    {
        const QString p = ruta("tuberia.trk");
        // Nothing ever opens the other end for writing, so a plain open for reading would wait
        // without end.
        QCOMPARE(::mkfifo(QFile::encodeName(p).constData(), 0600), 0);
        for (const QStringList& args : {QStringList{"verify", p}, QStringList{"unpack", p, ruta("tuberia")}}) {
            // A separate process is needed here: a blocked read inside the test program would hang
            // the whole suite.
            QProcess proceso;
            proceso.start(QStringLiteral(QUIZ_TOOL), args);
            const bool termino = proceso.waitForFinished(60000);
            // Killing a stuck tool turns the hang into an ordinary failure that names the command.
            if (!termino) proceso.kill();
            QVERIFY2(termino, qPrintable(args[0]));
            QCOMPARE(proceso.exitCode(), 2);
        }
    }

    // Each row holds one faulty manifest and a piece of text that the error must contain, mostly
    // the name of the offending field or file, so that the user can find the mistake.
    void packErrores_data()
    {
        QTest::addColumn<QByteArray>("manifiesto");
        QTest::addColumn<QString>("error");
        QTest::newRow("json roto") << QByteArray("{\"header\":") << "no es JSON válido";
        QTest::newRow("sin titulo") << QByteArray(R"({"questions":[]})") << "Titulo";
        QTest::newRow("campo desconocido") << QByteArray(R"({"header":{"Titulo":"T","Tituloo":"x"}})") << "campo desconocido Tituloo";
        QTest::newRow("tipo erroneo") << QByteArray(R"({"header":{"Titulo":"T","Edad":"doce"}})") << "Edad";
        QTest::newRow("fuera de rango") << QByteArray(R"({"header":{"Titulo":"T","Edad":300}})") << "Edad";
        QTest::newRow("sin respuestas") << QByteArray(R"({"header":{"Titulo":"T"},"questions":[{"text":"a","answers":[]}]})") << "answers";
        // Two answers are marked correct but the record does not set Multiple, and pack refuses
        // the combination instead of setting the flag itself.
        QTest::newRow("multiple sin permiso") << QByteArray(R"({"header":{"Titulo":"T"},"questions":[{"text":"a","answers":["x","y"],"record":{"Correcta":[1,1]}}]})") << "Tiene una selección múltiple.";
        QTest::newRow("media que falta") << QByteArray(R"({"header":{"Titulo":"T"},"questions":[{"text":"a","answers":["x"],"media":"nada.gif"}]})") << "nada.gif";
        QTest::newRow("tema desconocido") << QByteArray(R"({"header":{"Titulo":"T"},"theme":{"x.gif":"a"}})") << "x.gif";
        // Num_Respuestas may be given, but it has to agree with the answers listed: here 3 against
        // 1.
        QTest::newRow("respuestas no cuadran") << QByteArray(R"({"header":{"Titulo":"T"},"questions":[{"text":"a","answers":["x"],"record":{"Num_Respuestas":3}}]})") << "Num_Respuestas";
        // Eleven values for a field of ten. A list that is too long is refused, while a shorter
        // one is accepted, as packValoresDados shows with three values for Diseno_X.
        QTest::newRow("lista demasiado larga") << QByteArray(R"({"header":{"Titulo":"T"},"questions":[{"text":"a","answers":["x"],"record":{"Correcta":[1,0,0,0,0,0,0,0,0,0,0]}}]})") << "Correcta";
        QTest::newRow("no es objeto") << QByteArray("[1,2]") << "objeto";
    }
    void packErrores()
    {
        QFETCH(QByteArray, manifiesto);
        QFETCH(QString, error);
        escribir(ruta("malo.json"), manifiesto);
        // A package left by an earlier row would make the final check fail for the wrong reason.
        QFile::remove(ruta("malo.trk"));
        const Salida s = ejecutar({"pack", ruta("malo.json"), ruta("malo.trk")});
        // Faults in the manifest give 1; code 2 is what verify and unpack return for a package
        // they cannot read.
        QCOMPARE(s.codigo, 1);
        QVERIFY2(s.err.contains(error), qPrintable(s.err));
        // trimmed() drops the final line break, so a count of 0 means that the error is a single
        // line.
        QCOMPARE(s.err.trimmed().count(u'\n'), 0);
        QVERIFY(!QFile::exists(ruta("malo.trk")));
    }

    // Values given in the manifest win over those pack would work out, with Control as the
    // exception. The package is unpacked again so that the question records can be read one by
    // one.
    void packValoresDados()
    {
        // In this raw string the doubled backslashes belong to JSON, so the introduction decodes
        // to {\rtf1\ansi hola} with single ones, which is the text expected in intro.rtf.
        const QString p = empaquetar("dados", R"({"header":{"Titulo":"T","Con_Introduccion":0,"Control":5},
            "intro":"{\\rtf1\\ansi hola}",
            "questions":[{"text":"a","answers":["x","y"],"record":{"Diseno_X":[1,2,3],"Oro":1},"media":"log"},
                         {"text":"b","answers":["x"],"record":{"Diseno_Opcion":[1,1,1,1,1,1,1,255,1]}}]})");
        QVERIFY(!p.isEmpty());
        const QJsonObject o = json({"info", p, "--json"});
        const QJsonObject h = o.value("header").toObject();
        QCOMPARE(h.value("Con_Introduccion").toInt(), 0); // the header wins over the intro
        QVERIFY(h.value("Control").toInt() != 5);          // computed, never taken
        // A clean verify shows that the stored Control matches the header, although the manifest
        // asked for 5.
        QCOMPARE(ejecutar({"verify", p}).codigo, 0);
        QCOMPARE(ejecutar({"unpack", p, ruta("dados")}).codigo, 0);
        QFile intro(ruta("dados/intro.rtf"));
        QVERIFY(intro.open(QIODevice::ReadOnly));
        QCOMPARE(intro.readAll(), QByteArray("{\\rtf1\\ansi hola}"));
        const QJsonObject r = json({"info", ruta("dados/001.prk"), "--json"}).value("record").toObject();
        QCOMPARE(r.value("Diseno_X").toArray()[2].toInt(), 3);
        // Three values for Diseno_X reach the record, yet entry 7 of Diseno_Opcion is 1: a partly
        // given layout does not stop pack from laying out the rest.
        QCOMPARE(r.value("Diseno_Opcion").toArray()[7].toInt(), 1); // only the first elements given: laid out
        QCOMPARE(r.value("Diseno_Ancho").toArray()[0].toInt(), Tema_Predeterminado::Tamano(Imagen_Boton_Activo(0)).width());
        const QJsonObject r2 = json({"info", ruta("dados/002.prk"), "--json"}).value("record").toObject();
        QCOMPARE(r2.value("Diseno_Opcion").toArray()[7].toInt(), 255); // the record reaches the marks: left alone
        // The word "log" is stored as the media type itself, although no file of that name was
        // supplied.
        QCOMPARE(r.value("Parte_Tipo").toArray()[12].toString(), QStringLiteral("log"));
        // The manifest gave no count, so this one comes from its two answers.
        QCOMPARE(r.value("Num_Respuestas").toInt(), 2);
    }

    // Layout sizes beyond the 800 x 600 surface: the package still plays (the screens
    // cut them), and verify names each element; pack never takes such a size from a
    // theme picture larger than the screen.
    void disenoFueraDeLaPantalla()
    {
        // Five widths and heights are given for one question; the first height is negative, to
        // show that such a size is reported as well.
        const QString p = empaquetar("enorme", R"({"header":{"Titulo":"T"},
            "questions":[{"text":"a","answers":["x","y"],
                          "record":{"Diseno_Ancho":[30000,30000,30000,30000,30000],"Diseno_Alto":[-5,40,40,40,40]}}]})");
        QVERIFY(!p.isEmpty());
        const Salida s = ejecutar({"verify", p});
        // Oversized elements are a warning and not an error, so the exit code stays 0 and the
        // output still begins with OK.
        QCOMPARE(s.codigo, 0);
        QVERIFY2(s.out.startsWith("OK\n"), qPrintable(s.out));
        QVERIFY2(s.out.contains("aviso: pregunta 1: elementos de diseño mayores que la pantalla de 800 × 600 (se dibujan "
                                "recortados): 0 (30000 × -5), 1 (30000 × 40), 2 (30000 × 40), 3 (30000 × 40), 4 (30000 × 40)\n"),
                 qPrintable(s.out));
        // The oversized values sit in the question's record, so the package header must not be
        // named in a warning.
        QVERIFY(!s.out.contains("cabecera"));

        // The picture claims 30000 x 20000 pixels, far more than the 800 x 600 surface.
        QVERIFY(escribir(ruta("gigante.gif"), hostil::pngSinDatos(30000, 20000)));
        // The marker %1 appears twice, and a single arg() call replaces both, so two theme
        // pictures come from the same file.
        const QString q = empaquetar("tema-gigante", QStringLiteral(R"({"header":{"Titulo":"T"},
            "theme":{"boton1c.gif":"%1","on.gif":"%1"},
            "questions":[{"text":"a","answers":["x","y"]}]})").arg(ruta("gigante.gif")).toUtf8());
        QVERIFY(!q.isEmpty());
        const Salida v = ejecutar({"verify", q});
        QCOMPARE(v.codigo, 0);
        // The whole output is compared, which proves that there are no warnings: pack limited the
        // sizes before storing them.
        QCOMPARE(v.out, QStringLiteral("OK\n"));
        const QJsonArray anchos = json({"info", q, "--json"}).value("header").toObject().value("Diseno_Ancho").toArray();
        // The picture is 30000 wide and the stored width is 800, the width of the screen.
        QCOMPARE(anchos[Elemento_Tema(Imagen_Tema::Boton1c)].toInt(), 800);
    }

    void infoErrores()
    {
        // A file that cannot be read gives 2, while a missing or unknown command or a missing
        // argument gives 1.
        QCOMPARE(ejecutar({"info", ruta("no-existe.trk")}).codigo, 2);
        escribir(ruta("raro.xyz"), "hola");
        QVERIFY(ejecutar({"info", ruta("raro.xyz"), "--json"}).codigo != 0);
        QCOMPARE(ejecutar({}).codigo, 1);
        QCOMPARE(ejecutar({"info"}).codigo, 1);
        QCOMPARE(ejecutar({"bogus"}).codigo, 1);
        // A package whose question part lies outside the file is refused, not read past its end.
        QVERIFY(QFile::copy(demo, ruta("corto.trk")));
        QFile f(ruta("corto.trk"));
        // The cut at 25000 leaves the header whole, since the first question starts at offset
        // 19999. That question is longer than 20000 bytes, so it now runs past the end of the
        // file.
        QVERIFY(f.open(QIODevice::ReadWrite) && f.resize(25000));
        f.close();
        QCOMPARE(ejecutar({"info", ruta("corto.trk"), "--json"}).codigo, 2);
        QCOMPARE(ejecutar({"unpack", ruta("corto.trk"), ruta("corto")}).codigo, 2);
    }

    void infoArchivoDeRegistros()
    {
        // One record takes 293 bytes. Each replacement below puts in as many bytes as it takes
        // out, so the length holds and two records make a file of exactly 586 bytes.
        QByteArray slot(293, '\0');
        slot.replace(0, 4, QByteArray::fromHex("d0827600"));
        slot.replace(12, 7, "001.trk");
        escribir(ruta("lista.wrk"), slot + slot);
        const QJsonObject o = json({"info", ruta("lista.wrk"), "--json"});
        QCOMPARE(o.value("kind").toString(), QStringLiteral("worklist"));
        QCOMPARE(o.value("records").toArray().size(), 2);
        // Slots in a record file count from 1, so the second record is slot 2, unlike the parts of
        // a package, which count from 0.
        QCOMPARE(o.value("records").toArray()[1].toObject().value("slot").toInt(), 2);
        QCOMPARE(o.value("records").toArray()[0].toObject().value("Archivo").toString(), QStringLiteral("001.trk"));
    }

    void setting()
    {
        // The settings outlive a run, and the listing below is compared whole, so any value left
        // over would break it.
        QCOMPARE(ejecutar({"setting", "delete", "Quizarion", "Quizpilot"}).codigo, 0); // whatever an earlier run left
        QCOMPARE(ejecutar({"setting", "set", "Quizarion", "Quizpilot", "DelayInicio", "500"}).codigo, 0);
        // Application, section and key are found whatever their case; the next check shows that
        // the listing keeps the spelling they were set with.
        QCOMPARE(ejecutar({"setting", "get", "QUIZARION", "quizpilot", "delayinicio"}).out.trimmed(), QStringLiteral("500"));
        QCOMPARE(ejecutar({"setting", "get", "Quizarion", "Quizpilot"}).out, QStringLiteral("DelayInicio=500\n"));
        QCOMPARE(ejecutar({"setting", "delete", "Quizarion", "Quizpilot", "DelayInicio"}).codigo, 0);
        // Reading a deleted key gives empty text.
        QCOMPARE(ejecutar({"setting", "get", "Quizarion", "Quizpilot", "DelayInicio"}).out.trimmed(), QString());
        QCOMPARE(ejecutar({"setting", "set", "Quizarion", "Quizpilot"}).codigo, 1);
        QCOMPARE(ejecutar({"setting", "delete", "Quizarion", "Quizpilot"}).codigo, 0);
        // A value is text as it stands, and one that cannot be one line is refused plainly.
        QCOMPARE(ejecutar({"setting", "set", "Quizarion", "Quizpilot", "SERVIDOR", "/mnt/aula,red/"}).codigo, 0);
        // The comma and the slashes come back unchanged: the value is not split into a list or
        // treated as a path.
        QCOMPARE(ejecutar({"setting", "get", "Quizarion", "Quizpilot", "SERVIDOR"}).out, QStringLiteral("/mnt/aula,red/\n"));
        const auto r = ejecutar({"setting", "set", "Quizarion", "Quizpilot", "Web", "a\nb"});
        QCOMPARE(r.codigo, 1);
        QVERIFY(r.err.contains(QStringLiteral("no cabe en una línea")));
    }

    // The application name becomes a file name: anything but a plain name is refused
    // before a file is touched.
    void settingSoloNombresPlanos_data()
    {
        QTest::addColumn<QStringList>("args");
        // The names cover climbing out of the folder, both kinds of separator, the two dot
        // entries, an empty name and an absolute path.
        const QStringList nombres{"../../escape", "a/b", "..", ".", "", "c:\\fuera", "/tmp/absoluta"};
        for (const QString& n : nombres) {
            QTest::addRow("set %s", qPrintable(n)) << QStringList{"setting", "set", n, "S", "K", "V"};
            QTest::addRow("get %s", qPrintable(n)) << QStringList{"setting", "get", n, "S", "K"};
            QTest::addRow("delete %s", qPrintable(n)) << QStringList{"setting", "delete", n, "S"};
        }
    }
    void settingSoloNombresPlanos()
    {
        QFETCH(QStringList, args);
        // The environment of the run has to set this variable. The search for stray files starts
        // one folder above it, to catch a name that climbed out.
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        QVERIFY(!config.isEmpty());
        const Salida s = ejecutar(args);
        QCOMPARE(s.codigo, 1);
        QVERIFY2(s.err.contains("nombre de aplicación"), qPrintable(s.err));
        // The only settings file anywhere around is the suite's own.
        QDirIterator it(QDir(config).absoluteFilePath(".."), {"*.ini"}, QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) QCOMPARE(QFileInfo(it.next()).fileName(), QStringLiteral("quizarion.ini"));
        // An absolute name would land outside the tree searched above, so it is checked
        // separately.
        QVERIFY(!QFileInfo::exists("/tmp/absoluta.ini"));
    }

    void programaReal()
    {
        // The installed program behaves as the in-process one: status and one-line errors.
        QProcess p;
        p.start(QStringLiteral(QUIZ_TOOL), {"verify", demo});
        QVERIFY(p.waitForFinished());
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(p.readAllStandardOutput().trimmed(), QByteArray("OK"));
        // The same QProcess object is started again, which is possible because the first run has
        // been waited for.
        p.start(QStringLiteral(QUIZ_TOOL), {"pack", ruta("no-existe.json"), ruta("x.trk")});
        QVERIFY(p.waitForFinished());
        QCOMPARE(p.exitCode(), 1);
        QVERIFY(p.readAllStandardError().contains("quizarion: no se puede abrir"));
    }

    // Only `pack` lays text out with fonts; every other command runs on a core
    // application, so a platform plugin that does not exist stops none of them.
    void sinPantalla_data()
    {
        // DEMO, PREGUNTA and SALIDA are placeholders: the folder behind the last two exists only
        // once the test body has made it.
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<bool>("funciona");
        QTest::newRow("info") << QStringList{"info", "DEMO"} << true;
        QTest::newRow("info --json") << QStringList{"info", "DEMO", "--json"} << true;
        QTest::newRow("info de pregunta") << QStringList{"info", "PREGUNTA", "--json"} << true;
        QTest::newRow("verify") << QStringList{"verify", "DEMO"} << true;
        QTest::newRow("unpack") << QStringList{"unpack", "DEMO", "SALIDA"} << true;
        QTest::newRow("setting") << QStringList{"setting", "get", "Quizarion", "Quizpilot"} << true;
        QTest::newRow("pack") << QStringList{"pack", QUIZ_EXAMPLES "/demo.json", "SALIDA.trk"} << false;
    }
    void sinPantalla()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(bool, funciona);
        QTemporaryDir salida;
        // The question file for the PREGUNTA row is produced in-process, where the broken platform
        // setting below does not apply.
        QVERIFY(ejecutar({"unpack", demo, salida.filePath("partes")}).codigo == 0);
        for (QString& a : argumentos) {
            // Replacement works inside an argument, so SALIDA.trk becomes a path ending in
            // salida.trk. It is case-sensitive, which leaves the lower-case demo.json of the pack
            // row alone.
            a.replace("DEMO", demo).replace("SALIDA", salida.filePath("salida"));
            a.replace("PREGUNTA", salida.filePath("partes/003.prk"));
        }
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Qt ends a GUI application at startup when its platform plugin cannot be loaded; a core
        // application never looks at this variable.
        env.insert("QT_QPA_PLATFORM", "ninguna");
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(QUIZ_TOOL), argumentos);
        QVERIFY(p.waitForFinished());
        // The exit code means nothing after a crash, so the kind of exit is tested with it. For
        // pack, any failure counts as the expected result.
        QCOMPARE(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, funciona);
    }

    // An output folder nobody may write (nothing can be made in /sys, not even by
    // root): the folder is named and the cause given, and it is not the package's fault.
    void unpackSinPermiso()
    {
#ifdef Q_OS_LINUX
        if (!QFileInfo(QStringLiteral("/sys")).isDir()) QSKIP("no /sys here");
        const Salida s = ejecutar({"unpack", demo, "/sys"});
        // Code 1 and not 2, because 2 would blame the package.
        QCOMPARE(s.codigo, 1);
        QCOMPARE(s.err.trimmed(), QStringLiteral("quizarion: no se puede escribir en la carpeta '/sys': permiso denegado"));
#else
        QSKIP("needs a folder nobody may write");
#endif
    }

    // `info --json` of a question reads its texts one at a time and its media not at
    // all: its memory does not grow with what the part table claims. Each row runs in
    // a process of its own, whose peak memory is its own. The files are sparse.
    // Packing onto a disk that fills up says so and names the package, not a part in
    // the tool's scratch folder; nothing is left on the disk.
    void packEnDiscoLleno()
    {
        // The test runs twice: the first pass starts this same function in a process that has a
        // small file system, and the second pass, inside that process, goes on below.
        if (!proceso_propio::Es_Propio()) {
            QVERIFY(QDir().mkpath(ruta("disco")));
            // The function is found by its name as text, so renaming the test means changing this
            // string too. An empty result means that the machine cannot provide such a disk;
            // otherwise the value says whether the inner run passed.
            const auto r = disco_pequeno::Ejecutar(QStringLiteral("packEnDiscoLleno"), ruta("disco"), 64);
            if (!r) QSKIP("this machine cannot give a process a small file system of its own");
            QVERIFY(*r);
            return;
        }
        const QString salida = QDir(disco_pequeno::Carpeta()).filePath(QStringLiteral("demo.trk"));
        const Salida s = ejecutar({"pack", QStringLiteral(QUIZ_EXAMPLES "/demo.json"), salida});
        QVERIFY(s.codigo != 0);
        // The whole message is pinned, so it must name the destination the user gave and not a
        // temporary file.
        QCOMPARE(s.err.trimmed(), QStringLiteral("quizarion: no se pudo guardar '%1': disco lleno (error 61)").arg(salida));
        // Hidden and system entries count as well, so a partly written temporary file would be
        // noticed. Without NoDotAndDotDot the folder would never seem empty.
        QVERIFY(QDir(disco_pequeno::Carpeta()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    }

    void infoSinTodasLasPartes_data()
    {
        QTest::addColumn<bool>("solapadas");
        QTest::newRow("doce textos y dos medios de 3 MB") << false;
        QTest::newRow("catorce partes sobre toda la pregunta") << true;
    }
    // Peak memory never falls, so whatever earlier tests used would hide the growth measured here;
    // that is why each row gets a fresh process. The growth has to stay below 10 MB.
    void infoSinTodasLasPartes()
    {
        if (!proceso_propio::Es_Propio()) {
            // Adding the row's tag to the name makes the child run this one row and not both.
            QVERIFY(proceso_propio::Ejecutar(QStringLiteral("infoSinTodasLasPartes:") + QTest::currentDataTag()));
            return;
        }
        QFETCH(bool, solapadas);
        constexpr qint64 kMb = 1 << 20;
        std::array<std::pair<qint64, qint64>, parte_pregunta::kUsadas> partes;
        qint64 tamano = 4 * kMb;
        if (solapadas) {
            // All fourteen parts start at byte 1 and claim the full 4 MB, so a reader that kept
            // every part would hold 56 MB from a 4 MB file.
            partes.fill({1, tamano});
        } else {
            // The parts lie end to end behind the record, 3 MB each, and the + 1 is there because
            // positions count from 1. With 14 parts that is 42 MB of content; one text at a time
            // fits the limit, but all twelve would take 36 MB.
            for (int i = 0; i < parte_pregunta::kUsadas; ++i) partes[size_t(i)] = {Registro_Pregunta::kTamano + 1 + i * 3 * kMb, 3 * kMb};
            tamano = Registro_Pregunta::kTamano + parte_pregunta::kUsadas * 3 * kMb;
        }
        QVERIFY(fabrica::preguntaHueca(ruta("enorme.prk"), fabrica::registroConPartes(partes), tamano));
        // Taken after the file has been made, so that building it does not count towards the
        // tool's growth.
        const qint64 antes = proceso_propio::Pico_Memoria();
        const Salida s = ejecutar({"info", ruta("enorme.prk"), "--json"});
        const qint64 crecida = proceso_propio::Pico_Memoria() - antes;
        // The overlapping table may be accepted or refused; for that row only the memory is
        // pinned.
        if (!solapadas) QCOMPARE(s.codigo, 0);
        QVERIFY2(crecida < 10 * kMb, qPrintable(QStringLiteral("%1 bytes more").arg(crecida)));
    }
};

// The class is defined in a .cpp file, so the moc output with its meta-object has to be included
// here for the test to link.
QTEST_MAIN(tst_Herramienta)
#include "tst_Herramienta.moc"
