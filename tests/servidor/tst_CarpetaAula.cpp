// The classroom server's upkeep of the shared folder, read back the way the players
// read it: the layout and server.cfg, the student list, scheduled works, messages, and
// the results and attendance listed from what the players wrote.
#include "tools/aula/Carpeta_Aula.h"
#include "tests/comun/Fabrica_Paquetes.h"
#include "core/aula/Modulo_Asistencias.h"
#include "core/aula/Modulo_Eventos.h"
#include "core/formatos/Modulo_Trabajos.h"
#include "tools/aula/Ordenes_Aula.h"
#include "core/aula/Registro_Alumno.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Opens server.cfg as a slot file and decodes record 1, the only one these tests look at. If the
// file will not open it returns a default record instead of stopping, so the failure shows up in
// the caller's comparisons.
Registro_Servidor leerServidor(const QString& carpeta)
{
    Archivo_Slots f(QDir(carpeta).filePath("cfg/server.cfg"), Registro_Servidor::kTamano);
    if (!f.abrir()) return {};
    return Registro_Servidor::Desde_Bytes(f.leerOCeros(1));
}

// A student's number is also the slot number, so the record is read directly, without a search.
// This goes around Carpeta_Aula on purpose: what the server wrote is checked from the stored
// bytes, not through the code that wrote them.
Registro_Alumno leerAlumno(const QString& carpeta, int n)
{
    Archivo_Slots f(QDir(carpeta).filePath("alu/Alumnos.alm"), Registro_Alumno::kTamano);
    if (!f.abrir()) return {};
    return Registro_Alumno::Desde_Bytes(f.leerOCeros(n));
}

// What one run of the command line leaves behind: the exit code and the text sent to each of the
// two streams.
struct Salida
{
    int codigo = 0;
    QString out, err;
};

// Runs an order in this process with strings in place of the console streams. The list starts at
// the order itself, such as "init", with no program name before it.
Salida ejecutar(const QStringList& args)
{
    Salida s;
    QTextStream out(&s.out), err(&s.err);
    s.codigo = Ejecutar_Aula(args, out, err);
    return s;
}

} // namespace

// Each test, and each data row, works in its own classroom folder, which init() creates before the
// body runs. The temporary folder above those classrooms is shared by the whole run, so packages
// and link targets created there outlive a single test.
class tst_CarpetaAula : public QObject
{
    Q_OBJECT
    QTemporaryDir tmp;
    // Path of the current test's classroom, set again by init() for every test function and row.
    QString aula;

    // Writes a two-question package into the temporary folder, outside the classroom, and returns
    // its path, or an empty string if it could not be written. Calling it again with the same name
    // writes to the same path.
    QString paquete(const QString& nombre, const QString& titulo = QStringLiteral("Prueba"))
    {
        const QString ruta = tmp.filePath(nombre);
        // The callback fills in the header. The 600, 1 and 40 set here are the time, mode and
        // difficulty that programar() later expects in the student's work record, so the two
        // places must change together.
        const bool ok = fabrica::paquete(ruta, 2, 3, [&](Cabecera_Test& c) {
            c.Titulo = titulo;
            c.Tiempo_Total = 600;
            c.Modo_Test = 1;
            c.Dificultad = 40;
        });
        return ok ? ruta : QString();
    }

private Q_SLOTS:
    // Qt Test calls this before every test function and every data row, so no test sees students,
    // works or messages left by another.
    void init()
    {
        // The name joins the function and the row tag, with spaces turned into underscores: row
        // "puerto 0" of inicializarRechaza gives aula_inicializarRechazapuerto_0.
        aula = tmp.filePath(QStringLiteral("aula_%1").arg(QTest::currentTestFunction()) +
                            (QTest::currentDataTag() ? QString::fromUtf8(QTest::currentDataTag()).replace(' ', '_') : QString()));
        // Inicializar keeps what it finds, so a leftover folder would bring its old contents into
        // the test. It has to go first.
        QDir(aula).removeRecursively();
        // Port 4400, name "profesor" and autoconect 5 are read back by inicializarYConservar(),
        // and they are the existing settings that the later init orders start from.
        QVERIFY(Carpeta_Aula::Inicializar(aula, Opciones_Inicio{4400, QStringLiteral("profesor"), 5}).ok());
    }

    // The layout the players expect, and a second init keeps what is there.
    void inicializarYConservar()
    {
        // The folder name doubles as the failure message, so a missing one is named in the test
        // log.
        for (const char* sub : {"cfg", "alu", "wrk", "tes", "evn", "asistencias"}) QVERIFY2(QFileInfo(QDir(aula).filePath(sub)).isDir(), sub);
        QVERIFY(QFileInfo::exists(QDir(aula).filePath("alu/Alumnos.alm")));
        Registro_Servidor s = leerServidor(aula);
        QCOMPARE(s.Marca, kMarca);
        QCOMPARE(s.Nombre.trimmed(), QStringLiteral("profesor"));
        QCOMPARE(s.Puerto, 4400);
        QCOMPARE(s.Autoconect, 5);

        QVERIFY(Carpeta_Aula::Anadir_Alumno(aula, "Ana", 3, QStringLiteral("1234"), false).ok());
        // Filler bytes, not a real list: they are only compared afterwards, to show that a second
        // init leaves the work files alone.
        QVERIFY(fabrica::escribir(QDir(aula).filePath("wrk/00003.wrk"), QByteArray(293, 'x')));
        // Only the port is given. It must change to 5000 while the name and autoconect keep the
        // values from the first init.
        const Salida r = ejecutar({"init", aula, "--puerto", "5000"});
        QCOMPARE(r.codigo, 0);
        s = leerServidor(aula);
        QCOMPARE(s.Puerto, 5000);
        QCOMPARE(s.Nombre.trimmed(), QStringLiteral("profesor")); // not given: kept
        QCOMPARE(s.Autoconect, 5);
        QCOMPARE(leerAlumno(aula, 3).Clave.trimmed(), QStringLiteral("1234"));
        QCOMPARE(fabrica::leer(QDir(aula).filePath("wrk/00003.wrk")), QByteArray(293, 'x'));
    }

    // Each row adds one bad option to an otherwise valid init. A port must be a number that fits a
    // TCP port, autoconect is refused at 0 and at 31, and a host is refused when it has a space or
    // 33 characters.
    void inicializarRechaza_data()
    {
        QTest::addColumn<QStringList>("opciones");
        QTest::newRow("puerto 0") << QStringList{"--puerto", "0"};
        QTest::newRow("puerto 70000") << QStringList{"--puerto", "70000"};
        QTest::newRow("puerto sin numero") << QStringList{"--puerto", "x"};
        QTest::newRow("autoconect 0") << QStringList{"--autoconect", "0"};
        QTest::newRow("autoconect 31") << QStringList{"--autoconect", "31"};
        QTest::newRow("host con espacio") << QStringList{"--host", "mi pc"};
        QTest::newRow("host largo") << QStringList{"--host", QString(33, 'h')};
        QTest::newRow("opcion desconocida") << QStringList{"--puerta", "1"};
    }
    // The options are added to a correct "init" order on a classroom that already works, so the
    // refusal can only come from the row's option.
    void inicializarRechaza()
    {
        QFETCH(QStringList, opciones);
        // Taken before the order runs. init() has already written a valid server.cfg, so equal
        // bytes afterwards show that a refused option changes nothing, not even part of the
        // record.
        const QByteArray antes = fabrica::leer(QDir(aula).filePath("cfg/server.cfg"));
        const Salida r = ejecutar(QStringList{"init", aula} + opciones);
        QVERIFY(r.codigo != 0);
        QVERIFY(r.err.startsWith("quizarion-aula: "));
        QCOMPARE(fabrica::leer(QDir(aula).filePath("cfg/server.cfg")), antes);
    }

    // A server.cfg that is no server's record (no marker) is written anew; a link
    // there is never written through.
    void servidorSinMarcaYEnlace()
    {
        const QString cfg = QDir(aula).filePath("cfg/server.cfg");
        // A file of zeros exists and can be read, but its marker does not match kMarca. That
        // separates this case from a missing file.
        QVERIFY(fabrica::escribir(cfg, QByteArray(67, '\0')));
        // No options are given and there is no valid record to keep values from, so the port must
        // come out as kPuertoDefecto and not as the earlier 4400.
        const Hecho_Aula h = Carpeta_Aula::Inicializar(aula, {});
        QVERIFY(h.ok());
        // Replacing the record counts as success, but the teacher must be told, so the result
        // carries a note about the missing marker.
        QVERIFY(h.notas.join('\n').contains("no tenía la marca"));
        QCOMPARE(leerServidor(aula).Marca, kMarca);
        QCOMPARE(leerServidor(aula).Puerto, carpeta_aula::kPuertoDefecto);

        // The link's target lies outside the classroom, and its text shows whether anything was
        // written through the link.
        const QString fuera = tmp.filePath("fuera.txt");
        QVERIFY(fabrica::escribir(fuera, "no tocar"));
        // QFile::link does not replace an existing file, so the real server.cfg has to be removed
        // before the link can take its place.
        QVERIFY(QFile::remove(cfg));
        QVERIFY(QFile::link(fuera, cfg));
        QVERIFY(!Carpeta_Aula::Inicializar(aula, {}).ok());
        QCOMPARE(fabrica::leer(fuera), QByteArray("no tocar"));
    }

    // Students as the keypad reads them: name and code in slot n.
    void alumnos()
    {
        Alumno_Aula a;
        // The code is text, not a number: "0042" must keep its leading zeros, as the read of slot
        // 12 below confirms.
        QVERIFY(Carpeta_Aula::Anadir_Alumno(aula, "Luis", 12, QStringLiteral("0042"), false, &a).ok());
        // With neither number nor code given, the server chooses both and hands them back through
        // the last argument. Slot 12 is already taken, yet the number is 1 and not 13, so gaps are
        // filled from the start.
        QVERIFY(Carpeta_Aula::Anadir_Alumno(aula, "Ana María", std::nullopt, std::nullopt, false, &a).ok());
        QCOMPARE(a.numero, 1); // the first free number
        // The generated code is not known beforehand, so only its shape of four digits is checked
        // here. The value in a.clave is then compared with the stored slot and with the listing.
        QVERIFY(QRegularExpression("^[0-9]{4}$").match(a.clave).hasMatch());
        QCOMPARE(leerAlumno(aula, 1).Nombre.trimmed(), QStringLiteral("Ana María"));
        QCOMPARE(leerAlumno(aula, 1).Clave.trimmed(), a.clave);
        QCOMPARE(leerAlumno(aula, 12).Clave.trimmed(), QStringLiteral("0042"));

        // A taken number is refused unless replaced.
        QVERIFY(!Carpeta_Aula::Anadir_Alumno(aula, "Otro", 12, QStringLiteral("1"), false).ok());
        QCOMPARE(leerAlumno(aula, 12).Nombre.trimmed(), QStringLiteral("Luis"));
        QVERIFY(Carpeta_Aula::Anadir_Alumno(aula, "Otro", 12, QStringLiteral("1"), true).ok());
        QCOMPARE(leerAlumno(aula, 12).Nombre.trimmed(), QStringLiteral("Otro"));

        // The listing goes by student number, not by the order of adding: 1 was added after 12 but
        // comes first. The expected text takes the generated code from a.clave.
        const Salida l = ejecutar({"alumno", "listar", aula, "--csv"});
        QCOMPARE(l.codigo, 0);
        // UTF-8 with a byte-order mark, so spreadsheets open it with its accents.
        QCOMPARE(l.out, QStringLiteral("\uFEFFNúmero;Nombre;Clave\r\n1;Ana María;%1\r\n12;Otro;1\r\n").arg(a.clave));
    }

    // Each row breaks one rule for a new student: a code with a letter or with nine digits, number
    // 0 or 10000, no name at all, or a name with a character that Windows-1252 cannot hold.
    void alumnoRechazado_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("clave con letras") << QStringList{"Eva", "--clave", "12a4"};
        QTest::newRow("clave de 9 cifras") << QStringList{"Eva", "--clave", "123456789"};
        QTest::newRow("numero 0") << QStringList{"Eva", "--numero", "0"};
        QTest::newRow("numero 10000") << QStringList{"Eva", "--numero", "10000"};
        QTest::newRow("sin nombre") << QStringList{};
        QTest::newRow("nombre sin 1252") << QStringList{QString::fromUtf8("李")};
    }
    // The classroom starts without students, so an empty list afterwards proves that the refused
    // order filled no slot.
    void alumnoRechazado()
    {
        QFETCH(QStringList, args);
        const Salida r = ejecutar(QStringList{"alumno", "anadir", aula} + args);
        QVERIFY(r.codigo != 0);
        QVERIFY(Carpeta_Aula::Listar_Alumnos(aula).isEmpty());
    }

    // A scheduled work as the student menu finds it: pending, with the package's facts,
    // and the package in tes/ byte for byte.
    void programar()
    {
        QVERIFY(Carpeta_Aula::Anadir_Alumno(aula, "Ana", 1, QStringLiteral("11"), false).ok());
        QVERIFY(Carpeta_Aula::Anadir_Alumno(aula, "Luis", 12, QStringLiteral("22"), false).ok());
        const QString p = paquete("tema1.trk", "Tema uno");
        QVERIFY(!p.isEmpty());
        // One order schedules for several students, their numbers separated by commas.
        const Salida r = ejecutar({"programar", aula, p, "--grupo", "1,12"});
        QVERIFY2(r.codigo == 0, qPrintable(r.err));
        QCOMPARE(fabrica::leer(QDir(aula).filePath("tes/tema1.trk")), fabrica::leer(p));
        // Both students must get the same facts. The two questions, 600, 1 and 40 come from the
        // package's header, while Fecha_Alta depends on the clock and is only checked to be set.
        for (int n : {1, 12}) {
            const Registro_Trabajo t = Modulo_Trabajos::Primer_Pendiente(aula, n);
            QCOMPARE(t.Marca, kMarca);
            QCOMPARE(t.Archivo.trimmed(), QStringLiteral("tema1.trk"));
            QCOMPARE(t.Titulo.trimmed(), QStringLiteral("Tema uno"));
            QCOMPARE(t.Estado, Registro_Trabajo::kPendiente);
            QCOMPARE(t.Num_Preguntas, 2);
            QCOMPARE(t.Tiempo, 600);
            QCOMPARE(t.Modo_Test, 1);
            QCOMPARE(t.Dificultad, 40);
            QCOMPARE(t.Id_Trabajo, 1);
            QVERIFY(t.Fecha_Alta > 0);
        }

        // The same work again adds nothing; another work takes the next id.
        QCOMPARE(ejecutar({"programar", aula, p, "1"}).codigo, 0);
        // Contar_Pendientes returns whether it could count and gives the count through its last
        // argument, so both are checked. Scheduling tema1 twice exits with 0 and still leaves one
        // pending work.
        int pendientes = 0;
        QVERIFY(Modulo_Trabajos::Contar_Pendientes(aula, 1, pendientes));
        QCOMPARE(pendientes, 1);
        QCOMPARE(ejecutar({"programar", aula, paquete("tema2.trk"), "1"}).codigo, 0);
        QVERIFY(Modulo_Trabajos::Contar_Pendientes(aula, 1, pendientes));
        QCOMPARE(pendientes, 2);
        // Primer_Pendiente would only give tema1, so the second record is read straight from the
        // student's list. Slots count from 1, which puts tema2 in slot 2 with id 2.
        Archivo_Slots lista(Modulo_Trabajos::Ruta_Lista(aula, 1), Registro_Trabajo::kTamano);
        QVERIFY(lista.abrir());
        QCOMPARE(Registro_Trabajo::Desde_Bytes(lista.leerOCeros(2)).Id_Trabajo, 2);

        // A different package under a name tes/ already holds replaces it only when asked.
        QDir().mkpath(tmp.filePath("otra"));
        // Same file name in another folder, but with three questions instead of two, so it clashes
        // with the copy in tes/ while its bytes differ.
        const QString otro = tmp.filePath("otra/tema1.trk");
        QVERIFY(fabrica::paquete(otro, 3));
        // Without --reemplazar the order fails and tes/ keeps the first package. With it, the same
        // order succeeds and the copy becomes the new one.
        QVERIFY(ejecutar({"programar", aula, otro, "12"}).codigo != 0);
        QCOMPARE(fabrica::leer(QDir(aula).filePath("tes/tema1.trk")), fabrica::leer(p));
        QCOMPARE(ejecutar({"programar", aula, otro, "12", "--reemplazar"}).codigo, 0);
        QCOMPARE(fabrica::leer(QDir(aula).filePath("tes/tema1.trk")), fabrica::leer(otro));
    }

    // Each row fails for one reason. The long name is 22 letters plus ".trk", 26 characters in
    // all; "a.zip" holds a real package, so only its name is wrong; "roto.trk" has a good name but
    // filler contents.
    void programarRechazado_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QByteArray>("contenido"); // empty: a real package
        QTest::addColumn<QString>("alumno");
        QTest::newRow("alumno desconocido") << "a.trk" << QByteArray() << "7";
        QTest::newRow("nombre de 26") << QString(22, 'n') + ".trk" << QByteArray() << "1";
        QTest::newRow("no es trk") << "a.zip" << QByteArray() << "1";
        QTest::newRow("no es un paquete") << "roto.trk" << QByteArray(4000, 'z') << "1";
        QTest::newRow("no existe") << "nada.trk" << QByteArray("-") << "1";
    }
    // Ana is student 1, so of the rows only the one that asks for 7 names an unknown student.
    void programarRechazado()
    {
        QFETCH(QString, nombre);
        QFETCH(QByteArray, contenido);
        QFETCH(QString, alumno);
        QVERIFY(Carpeta_Aula::Anadir_Alumno(aula, "Ana", 1, QStringLiteral("11"), false).ok());
        QString ruta = tmp.filePath(nombre);
        // The contents choose the case: empty builds a real package, "-" points to a folder that
        // was never created, and anything else is written as it stands.
        if (contenido.isEmpty()) QVERIFY(fabrica::paquete(ruta, 1));
        else if (contenido == "-") ruta = tmp.filePath("no/existe/" + nombre);
        else QVERIFY(fabrica::escribir(ruta, contenido));
        const Salida r = ejecutar({"programar", aula, ruta, alumno});
        QVERIFY(r.codigo != 0);
        QVERIFY(!r.err.isEmpty());
        // A refused order must not leave a copy in tes/, whichever check stopped it.
        QVERIFY(QDir(QDir(aula).filePath("tes")).isEmpty());
        // Either outcome is accepted: no list file at all, or a list with nothing pending, for
        // which Primer_Pendiente gives a record whose Marca is 0.
        QVERIFY(!QFileInfo::exists(Modulo_Trabajos::Ruta_Lista(aula, 1)) ||
                Modulo_Trabajos::Primer_Pendiente(aula, 1).Marca == 0);
    }

    // A message as the student menu takes it: due from its first to its last day, its
    // display code at the end, cut to the record's 512 characters.
    void mensaje_data()
    {
        QTest::addColumn<QStringList>("opciones");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("diaDeLectura"); // days from today
        QTest::addColumn<QString>("leido");     // empty: not due that day
        // Without options the display code is [10], added straight after the text.
        QTest::newRow("hoy") << QStringList{} << "Hola Ana" << 0 << "Hola Ana[10]";
        // By default a message is due for seven days counting today, so day 6 still shows it and
        // day 7, in the next row, does not.
        QTest::newRow("ultimo dia por defecto") << QStringList{} << "Hola" << 6 << "Hola[10]";
        QTest::newRow("pasada la semana") << QStringList{} << "Hola" << 7 << "";
        QTest::newRow("desde manana, hoy no") << QStringList{"--desde", QDate::currentDate().addDays(1).toString(Qt::ISODate)}
                                              << "Luego" << 0 << "";
        QTest::newRow("desde manana, manana si") << QStringList{"--desde", QDate::currentDate().addDays(1).toString(Qt::ISODate)}
                                                 << "Luego" << 1 << "Luego[10]";
        // A code given by the teacher takes the place of [10]; it is not added to it.
        QTest::newRow("codigo propio") << QStringList{"--codigo", "[-3]"} << "Atención" << 0 << "Atención[-3]";
        // The text gives way, not the code: 508 letters plus the four characters of "[10]" make
        // the 512 that fit.
        QTest::newRow("recortado") << QStringList{} << QString(600, 'a') << 0 << QString(508, 'a') + "[10]";
    }
    // The message is sent through the command line now and read with a clock set to another day,
    // so no row has to wait for its date.
    void mensaje()
    {
        QFETCH(QStringList, opciones);
        QFETCH(QString, texto);
        QFETCH(int, diaDeLectura);
        QFETCH(QString, leido);
        QVERIFY(Carpeta_Aula::Anadir_Alumno(aula, "Ana", 5, QStringLiteral("11"), false).ok());
        const Salida r = ejecutar(QStringList{"mensaje", aula, "5", texto} + opciones);
        QVERIFY2(r.codigo == 0, qPrintable(r.err));
        // The reading is at 10:00 of the chosen day. On the row for today that can be earlier than
        // the moment of sending, and the message must still be due, because whole days count and
        // not hours.
        const double dia = fecha::aFecha(QDateTime(QDate::currentDate().addDays(diaDeLectura), QTime(10, 0)));
        const Reloj_Fecha reloj = [dia] { return dia; };
        // The count and the text are asked with the same clock and must agree: 0 goes with an
        // empty text and 1 with the message.
        QCOMPARE(Modulo_Eventos::Contar_No_Leidos(aula, 5, reloj), leido.isEmpty() ? 0 : 1);
        QCOMPARE(Modulo_Eventos::Tomar_Siguiente(aula, 5, reloj), leido);
    }

    // An unknown student, a last day one day before the first, a date that is not in ISO form, and
    // a code of three characters where the accepted "[10]" and "[-3]" have four.
    void mensajeRechazado_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("alumno desconocido") << QStringList{"9", "Hola"};
        QTest::newRow("hasta antes de desde") << QStringList{"5", "Hola", "--desde", "2030-01-02", "--hasta", "2030-01-01"};
        QTest::newRow("fecha mala") << QStringList{"5", "Hola", "--desde", "mañana"};
        QTest::newRow("codigo corto") << QStringList{"5", "Hola", "--codigo", "[1]"};
    }
    // Student 5 exists, so the row that names 9 is the only one refused for its student.
    // Afterwards student 5 must have nothing to read.
    void mensajeRechazado()
    {
        QFETCH(QStringList, args);
        QVERIFY(Carpeta_Aula::Anadir_Alumno(aula, "Ana", 5, QStringLiteral("11"), false).ok());
        QVERIFY(ejecutar(QStringList{"mensaje", aula} + args).codigo != 0);
        QCOMPARE(Modulo_Eventos::Contar_No_Leidos(aula, 5), 0);
    }

    // What the players wrote, listed: a result saved by the player's rule and a stay.
    void resultadosYAsistencia()
    {
        // The name is chosen to strain the CSV: it starts with "=", and has a semicolon, double
        // quotes and a character outside ASCII.
        QVERIFY(Carpeta_Aula::Anadir_Alumno(aula, "=Ana; \"la\" 1ª", 3, QStringLiteral("11"), false).ok());
        QCOMPARE(ejecutar({"programar", aula, paquete("t.trk", "Tema"), "3"}).codigo, 0);
        // The work is changed and saved as a player would do it: take the pending record, fill in
        // the results, store it again.
        Registro_Trabajo t = Modulo_Trabajos::Primer_Pendiente(aula, 3);
        t.Estado = Registro_Trabajo::kAprobado;
        t.Resultado[0] = Registro_Trabajo::kAcierto;
        t.Resultado[1] = Registro_Trabajo::kFallo;
        t.Puntuacion = 7;
        t.Num_Errores = 1;
        // In a pending work Tiempo is the time allowed, 600 here. Once the work is done it holds
        // the seconds used, and 125 is listed as 0:02:05.
        t.Tiempo = 125;
        const double cuando = fecha::aFecha(QDateTime(QDate(2026, 3, 4), QTime(9, 30, 0)));
        QVERIFY(Modulo_Trabajos::Guardar_Trabajo(aula, 3, t, [cuando] { return cuando; }));
        // 3725 seconds are 1 hour, 2 minutes and 5 seconds, listed as 1:02:05. The fixed clock
        // makes the date in both listings predictable.
        QVERIFY(Modulo_Asistencias::Registrar_Estancia(aula, 3, 3725, [cuando] { return cuando; }));

        const Salida r = ejecutar({"resultados", aula, "--csv"});
        QCOMPARE(r.codigo, 0);
        QCOMPARE(r.out.split("\r\n").value(1),
                 QStringLiteral("3;\"'=Ana; \"\"la\"\" 1ª\";Tema;t.trk;Superado;1;1;0;0;7;50,0;0:02:05;2026-03-04 09:30:00"));
        // In columns the name appears as it was stored, without the apostrophe or the doubled
        // quotes, so each layout has its own expected text.
        const Salida a = ejecutar({"asistencia", aula});
        QCOMPARE(a.codigo, 0);
        QVERIFY2(a.out.contains(QRegularExpression("^3 +=Ana; \"la\" 1ª +2026-03-04 09:30:00 +1:02:05$",
                                                   QRegularExpression::MultilineOption)),
                 qPrintable(a.out));
    }

    // The marks of one work come from the per-question results. A student with 2 right
    // and 6 unanswered of a work scored +1 / -0.25 is stored failed with score 0 (0.5
    // rounded to even) and 0 errors (none was wrong): the listing said only that.
    void notasDeUnTrabajo()
    {
        QVERIFY(Carpeta_Aula::Anadir_Alumno(aula, "Ana Núñez", 3, QStringLiteral("11"), false).ok());
        QVERIFY(Carpeta_Aula::Anadir_Alumno(aula, "Luis", 4, QStringLiteral("12"), false).ok());
        QVERIFY(Carpeta_Aula::Anadir_Alumno(aula, "Eva", 5, QStringLiteral("13"), false).ok());
        const QString p = tmp.filePath("ocho.trk");
        QVERIFY(fabrica::paquete(p, 8, 3, [](Cabecera_Test& c) { c.Titulo = QStringLiteral("Tema ocho"); }));
        QCOMPARE(ejecutar({"programar", aula, p, "--todos"}).codigo, 0);
        const double cuando = fecha::aFecha(QDateTime(QDate(2026, 3, 4), QTime(9, 30, 0)));
        // Stores a finished work the way a player does. The codes go into Resultado from the first
        // question on, while Num_Errores is left as it was, since the listing must count from the
        // codes and not from the totals.
        const auto hecho = [&](int alumno, quint8 estado, std::initializer_list<quint8> codigos, qint32 puntuacion) {
            Registro_Trabajo t = Modulo_Trabajos::Primer_Pendiente(aula, alumno);
            t.Estado = estado;
            int q = 0;
            for (quint8 c : codigos) t.Resultado[size_t(q++)] = c;
            t.Puntuacion = puntuacion;
            t.Tiempo = 125;
            QVERIFY(Modulo_Trabajos::Guardar_Trabajo(aula, alumno, t, [cuando] { return cuando; }));
        };
        // What the player stores for Ana: Num_Errores 0, Puntuacion 0, failed.
        hecho(3, Registro_Trabajo::kSuspendido, {1, 3, 0, 0, 0, 0, 2, 0}, 0);
        // Codes add up: 1 is right, 4 is wrong and 2 more means marked. Luis has six 1s, a 4 and a
        // 6, which gives 6 right, 2 wrong and 1 marked. Ana's 3 is right and marked, and her 2 is
        // marked but unanswered.
        hecho(4, Registro_Trabajo::kAprobado, {1, 1, 1, 1, 1, 1, 4, 6}, 5);

        const Salida r = ejecutar({"resultados", aula, "ocho", "--csv"});
        QCOMPARE(r.codigo, 0);
        QVERIFY(r.out.startsWith(QChar(0xFEFF)));
        // The byte-order mark is skipped first, or the header would not match at its first column.
        const QStringList lineas = r.out.mid(1).split("\r\n");
        QCOMPARE(lineas.value(0), QStringLiteral("Alumno;Nombre;Estado;Aciertos;Fallos;Sin responder;Marcadas;Puntuación;"
                                                 "Porcentaje;Resultado;Tiempo;Fecha"));
        // Ana's 2 right of 8 give 25,0 per cent. Her six unanswered questions include the marked
        // one, and her score stays at the 0 the player stored.
        QCOMPARE(lineas.value(1), QStringLiteral("3;Ana Núñez;Hecho;2;0;6;2;0;25,0;No superado;0:02:05;2026-03-04 09:30:00"));
        QCOMPARE(lineas.value(2), QStringLiteral("4;Luis;Hecho;6;2;0;1;5;75,0;Superado;0:02:05;2026-03-04 09:30:00"));
        // A pending work has no results yet, so the nine columns after the state stay blank
        // instead of showing zeros.
        QCOMPARE(lineas.value(3), QStringLiteral("5;Eva;Pendiente;;;;;;;;;"));
        // The whole listing counts the same way, in columns too.
        QVERIFY(ejecutar({"resultados", aula}).out.contains(
            QRegularExpression("^3 +Ana Núñez +Tema ocho +ocho.trk +No superado +2 +0 +6 +2 +0 +25,0 ", QRegularExpression::MultilineOption)));
        // And the item analysis of the two who did it.
        const Salida e = ejecutar({"estadisticas", aula, "ocho.trk", "--csv"});
        QCOMPARE(e.codigo, 0);
        // In question 7 Ana left hers unanswered with a mark and Luis was wrong: 0 per cent right,
        // 50 wrong and 50 blank. Eva is not counted in these shares, though she is in the "2 de 3"
        // below.
        QVERIFY2(e.out.contains("\r\n7;0,0;50,0;50,0;—;muy difícil\r\n"), qPrintable(e.out));
        QVERIFY2(e.out.contains("\r\nAlumnos que lo han hecho;2 de 3\r\n"), qPrintable(e.out));
        // An unknown work is an error, not a usage mistake, and the message names the work there
        // is so the teacher can correct the order.
        QCOMPARE(ejecutar({"estadisticas", aula, "nueve"}).codigo, int(salida_aula::kError));
        QVERIFY(ejecutar({"estadisticas", aula, "nueve"}).err.contains("Tema ocho"));
    }

    // Attendance per day and per student from the stays the players recorded; a stay
    // the player could not time counts without time.
    void asistenciaPorDiaYAlumno()
    {
        QVERIFY(Carpeta_Aula::Anadir_Alumno(aula, "Ana", 3, QStringLiteral("11"), false).ok());
        QVERIFY(Carpeta_Aula::Anadir_Alumno(aula, "Luis", 4, QStringLiteral("12"), false).ok());
        // The clock passed in is the moment of leaving. The entry is not given: the listing works
        // it out by taking the seconds from the exit.
        const auto estancia = [&](int alumno, QDate d, QTime salida, qint32 segundos) {
            const double cuando = fecha::aFecha(QDateTime(d, salida));
            QVERIFY(Modulo_Asistencias::Registrar_Estancia(aula, alumno, segundos, [cuando] { return cuando; }));
        };
        const QDate d4(2026, 3, 4), d5(2026, 3, 5);
        // Ana leaves at 09:30 after 1800 seconds, so she came in at 09:00. With the 600 seconds of
        // the next stay, her day adds up to 0:40:00.
        estancia(3, d4, QTime(9, 30), 1800);
        estancia(3, d4, QTime(11, 0), 600);
        // A negative length stands for a stay that could not be timed. It counts as a stay and
        // goes in the last column, adds nothing to the time, and leaves the entry blank.
        estancia(3, d5, QTime(10, 0), -5);
        estancia(4, d4, QTime(12, 0), 3600);

        QCOMPARE(ejecutar({"asistencia", aula, "--por-dia", "--csv"}).out,
                 QStringLiteral("\uFEFFDía;Alumno;Nombre;Entrada;Salida;Estancias;Tiempo;Sin tiempo\r\n"
                                "2026-03-04;3;Ana;09:00:00;11:00:00;2;0:40:00;0\r\n"
                                "2026-03-04;4;Luis;11:00:00;12:00:00;1;1:00:00;0\r\n"
                                "2026-03-05;3;Ana;;10:00:00;1;0:00:00;1\r\n"));
        // Per student, the stays of all days are joined: Ana has 2 days and 3 stays, but still
        // 0:40:00, because the untimed one adds nothing.
        QCOMPARE(ejecutar({"asistencia", aula, "--por-alumno", "--csv"}).out,
                 QStringLiteral("\uFEFFAlumno;Nombre;Días;Estancias;Tiempo;Sin tiempo;Primer día;Último día\r\n"
                                "3;Ana;2;3;0:40:00;1;2026-03-04;2026-03-05\r\n"
                                "4;Luis;1;1;1:00:00;0;2026-03-04;2026-03-04\r\n"));
        // Two line ends mean the header and one student. Luis only came on the 4th, so he drops
        // out altogether instead of appearing with zeros.
        QCOMPARE(ejecutar({"asistencia", aula, "--por-alumno", "--desde", "2026-03-05", "--csv"}).out.count("\r\n"), 2);
        // The two groupings exclude each other, and asking for both is reported as wrong usage.
        QCOMPARE(ejecutar({"asistencia", aula, "--por-dia", "--por-alumno"}).codigo, int(salida_aula::kUso));
    }

    // The teacher cancels a pending work (the list stays contiguous for the players),
    // lets a student take a done one again, and removes a student without losing
    // what the student did.
    void cancelarRepetirYQuitar()
    {
        QVERIFY(Carpeta_Aula::Anadir_Alumno(aula, "Ana", 3, QStringLiteral("11"), false).ok());
        // Three works give ids 1, 2 and 3. The first will be done, the second cancelled, and the
        // third left pending.
        for (const char* n : {"a.trk", "b.trk", "c.trk"}) QCOMPARE(ejecutar({"programar", aula, paquete(n), "3"}).codigo, 0);
        Registro_Trabajo t = Modulo_Trabajos::Primer_Pendiente(aula, 3);
        QCOMPARE(t.Id_Trabajo, 1);
        t.Estado = Registro_Trabajo::kSuspendido;
        // The mark is added to the result code, so a question can be right and marked at once.
        // Repeating the work must clear both.
        t.Resultado[0] = Registro_Trabajo::kAcierto + Registro_Trabajo::kMarcada;
        t.Puntuacion = 4;
        t.Num_Marcadas = 1;
        t.Tiempo = 99;
        QVERIFY(Modulo_Trabajos::Guardar_Trabajo(aula, 3, t));

        QVERIFY(!Carpeta_Aula::Cancelar_Trabajo(aula, 3, 1).ok()); // done: its result stays
        QVERIFY(!Carpeta_Aula::Cancelar_Trabajo(aula, 3, 9).ok());
        // Only a pending work can be cancelled: 1 is already done, and no work has id 9.
        QVERIFY(Carpeta_Aula::Cancelar_Trabajo(aula, 3, 2).ok());
        QStringList archivos;
        for (const Fila_Resultado& f : Carpeta_Aula::Resultados(aula)) archivos << f.trabajo.Archivo.trimmed();
        QCOMPARE(archivos, (QStringList{"a.trk", "c.trk"}));
        // The file keeps its three records although two works remain, so its size must not be
        // taken as the number of works.
        QCOMPARE(QFileInfo(Modulo_Trabajos::Ruta_Lista(aula, 3)).size(), 3 * Registro_Trabajo::kTamano);
        int pendientes = 0;
        QVERIFY(Modulo_Trabajos::Contar_Pendientes(aula, 3, pendientes));
        QCOMPARE(pendientes, 1);

        // Repeating makes the done work pending again in its own record, under the same id. A
        // second request is refused because there is no longer a result to take again.
        QVERIFY(Carpeta_Aula::Repetir_Trabajo(aula, 3, 1).ok());
        QVERIFY(!Carpeta_Aula::Repetir_Trabajo(aula, 3, 1).ok()); // already pending
        const Registro_Trabajo otra = Modulo_Trabajos::Primer_Pendiente(aula, 3);
        QCOMPARE(otra.Id_Trabajo, 1);
        QCOMPARE(otra.Resultado[0], quint8(0));
        QCOMPARE(otra.Puntuacion, 0);
        QCOMPARE(otra.Num_Marcadas, qint16(0));
        // The time goes back to the 600 seconds the package allows and does not keep the 99 the
        // student used.
        QCOMPARE(otra.Tiempo, 600);
        QVERIFY(Modulo_Trabajos::Contar_Pendientes(aula, 3, pendientes));
        QCOMPARE(pendientes, 2);

        // Removing the student frees the number, so it cannot be read or removed again, but the
        // list of works stays and both still appear in the results.
        QVERIFY(Carpeta_Aula::Quitar_Alumno(aula, 3).ok());
        QVERIFY(!Carpeta_Aula::Leer_Alumno(aula, 3));
        QVERIFY(!Carpeta_Aula::Quitar_Alumno(aula, 3).ok());
        QCOMPARE(Carpeta_Aula::Resultados(aula).size(), 2);
    }

    // The folder named relative to the working folder, as a teacher types it.
    void carpetaRelativa()
    {
        // The working folder belongs to the whole process, so it is kept here to be put back.
        const QString antes = QDir::currentPath();
        QVERIFY(QDir::setCurrent(tmp.path()));
        const Salida i = ejecutar({"init", "relativa"});
        // Written with ñ here and as "anadir" in other tests: the order accepts both. The student
        // gets number 1, which the message below relies on.
        const Salida a = ejecutar({"alumno", "añadir", "relativa", "Ana", "--clave", "12"});
        const Salida m = ejecutar({"mensaje", "relativa", "1", "Hola"});
        // Put back before any result is checked: a failed QVERIFY leaves the function at once, and
        // the later tests would then run in the wrong folder.
        QVERIFY(QDir::setCurrent(antes));
        QVERIFY2(i.codigo == 0 && a.codigo == 0 && m.codigo == 0, qPrintable(i.err + a.err + m.err));
        // Read through the full path, which proves that the relative name was taken from the
        // working folder.
        QCOMPARE(Carpeta_Aula::Leer_Alumno(tmp.filePath("relativa"), 1)->nombre, QStringLiteral("Ana"));
    }

    // Students can write into the shared folder: a link planted at a file the server
    // writes, or at the folder that holds it, is refused and named; nothing outside
    // changes and nothing is reported as done.
    void escriturasConEnlaces_data()
    {
        QTest::addColumn<QString>("enlace"); // inside the classroom folder
        QTest::addColumn<QStringList>("orden");
        // The rows are built before init() has set the classroom path, so "@aula" and "@paquete"
        // stand in for paths that are filled in when the row runs.
        QTest::newRow("programar, wrk/") << "wrk" << QStringList{"programar", "@aula", "@paquete", "12"};
        QTest::newRow("programar, tes/") << "tes" << QStringList{"programar", "@aula", "@paquete", "12"};
        QTest::newRow("programar, la lista") << "wrk/00012.wrk" << QStringList{"programar", "@aula", "@paquete", "12"};
        QTest::newRow("mensaje, evn/") << "evn" << QStringList{"mensaje", "@aula", "12", "Hola"};
        QTest::newRow("alumno, alu/") << "alu" << QStringList{"alumno", "anadir", "@aula", "Eva"};
        QTest::newRow("init, cfg/") << "cfg" << QStringList{"init", "@aula"};
    }
    // Puts a link where the server is about to write, runs the order, and requires a failure that
    // names the place and leaves the link's target as it was.
    void escriturasConEnlaces()
    {
        QFETCH(QString, enlace);
        QFETCH(QStringList, orden);
        // Added while the folders are still real. Without student 12 the orders that name him
        // could fail for that reason and the link would go untested.
        QVERIFY(Carpeta_Aula::Anadir_Alumno(aula, "Luis", 12, QStringLiteral("22"), false).ok());
        const QString p = paquete("tema1.trk");
        // The link's target: a copy of what stands there, so the server finds what it expects.
        const QString fuera = tmp.filePath("fuera_" + QString(QTest::currentDataTag()).replace(' ', '_'));
        QDir(fuera).removeRecursively();
        const QString lugar = QDir(aula).filePath(enlace);
        // A folder is moved out with its files and replaced by a link, so the order still finds
        // the student list or server.cfg through it. In the other case the link stands for the
        // student's list and leads to a plain text file.
        if (QFileInfo(lugar).isDir()) {
            QVERIFY(QDir().mkpath(fuera));
            for (const QString& f : QDir(lugar).entryList(QDir::Files))
                QVERIFY(QFile::copy(QDir(lugar).filePath(f), QDir(fuera).filePath(f)));
            QVERIFY(QDir(lugar).removeRecursively());
        } else {
            QVERIFY(fabrica::escribir(fuera, "no tocar"));
            // The student has no works yet, so there is normally no list to remove and the result
            // is not checked.
            QFile::remove(lugar);
        }
        QVERIFY(QFile::link(fuera, lugar));
        QMap<QString, QByteArray> antes;
        // Takes the target's files with their bytes, whether it is one file or a folder. Hidden
        // files are included, so a file added beside the others would show as a difference too.
        const auto contenido = [&] {
            QMap<QString, QByteArray> m;
            if (QFileInfo(fuera).isFile()) m.insert(fuera, fabrica::leer(fuera));
            for (const QString& f : QDir(fuera).entryList(QDir::Files | QDir::Hidden)) m.insert(f, fabrica::leer(QDir(fuera).filePath(f)));
            return m;
        };
        antes = contenido();
        for (QString& a : orden) {
            if (a == "@aula") a = aula;
            if (a == "@paquete") a = p;
        }
        const Salida r = ejecutar(orden);
        QVERIFY2(r.codigo != 0, qPrintable(r.out));
        // Only the first part of the path is required in the message: for "wrk/00012.wrk" it is
        // enough that it names "wrk".
        QVERIFY2(r.err.contains("enlace") && r.err.contains(enlace.section('/', 0, 0)), qPrintable(r.err));
        QCOMPARE(contenido(), antes);
    }

    // Names and titles come from files students can write: control characters in them
    // never reach the teacher's terminal, in columns or as CSV.
    void controlesEnListados()
    {
        // The name carries an escape sequence that clears the screen, a bell, a line break and the
        // one-character form of the escape introducer.
        QString nombre = QStringLiteral("Ana") + QChar(0x1b) + "[2J" + QChar(0x07) + "\r\n" + "x" + QChar(0x9b) + "31m";
        // The student is first added in the normal way, so that only the name has to be changed in
        // an otherwise valid record.
        QVERIFY(Carpeta_Aula::Anadir_Alumno(aula, "Luis", 3, QStringLiteral("11"), false).ok());
        // Written as a player or a student would: straight into the slot, past the tool's checks.
        Archivo_Slots alu(QDir(aula).filePath("alu/Alumnos.alm"), Registro_Alumno::kTamano);
        QVERIFY(alu.abrir());
        Registro_Alumno a = Registro_Alumno::Desde_Bytes(alu.leerOCeros(3));
        a.Nombre = nombre;
        QVERIFY(alu.escribir(3, a.A_Bytes()));
        QCOMPARE(ejecutar({"programar", aula, paquete("t.trk", "Tema"), "3"}).codigo, 0);
        Registro_Trabajo t = Modulo_Trabajos::Primer_Pendiente(aula, 3);
        // This sequence would change the title of a terminal window. It is saved the way players
        // save works, after the order that scheduled it.
        t.Titulo = QStringLiteral("T") + QChar(0x1b) + "]0;titulo" + QChar(0x07);
        QVERIFY(Modulo_Trabajos::Guardar_Trabajo(aula, 3, t));
        QVERIFY(Modulo_Asistencias::Registrar_Estancia(aula, 3, 60));
        for (const QStringList& orden : {QStringList{"alumno", "listar", aula}, QStringList{"alumno", "listar", aula, "--csv"},
                                         QStringList{"resultados", aula}, QStringList{"resultados", aula, "--csv"},
                                         QStringList{"asistencia", aula}}) {
            const Salida r = ejecutar(orden);
            QCOMPARE(r.codigo, 0);
            const bool csv = orden.contains("--csv");
            QCOMPARE(r.out.startsWith(QChar(0xFEFF)), csv);
            // The byte-order mark is not printable, so it is skipped in CSV, and a carriage return
            // is allowed only there because CSV lines end in both characters. The failure message
            // gives the order and the character's code.
            for (QChar c : csv ? r.out.mid(1) : r.out)
                QVERIFY2(c.isPrint() || c == '\n' || (c == '\r' && csv),
                         qPrintable(orden.join(' ') + ": " + QString::number(c.unicode(), 16)));
            // Cleaning must not empty the listing: the readable part of the name has to remain,
            // with at least two lines of output.
            QVERIFY2(r.out.contains("Ana") && r.out.count('\n') >= 2, qPrintable(r.out));
        }
        // The escape character becomes a space and the bell disappears from view, while the
        // harmless letters between them stay.
        QVERIFY(ejecutar({"resultados", aula}).out.contains("T ]0;titulo"));
    }

    // kUso is for orders that are written wrong and kError for well-formed ones that cannot be
    // carried out. The last row lacks the student and also names a folder that does not exist, yet
    // expects kUso, so the arguments are checked before the folder.
    void lineaDeOrdenes_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("codigo");
        QTest::newRow("sin orden") << QStringList{} << int(salida_aula::kUso);
        QTest::newRow("ayuda") << QStringList{"ayuda"} << int(salida_aula::kBien);
        QTest::newRow("desconocida") << QStringList{"borrar"} << int(salida_aula::kUso);
        QTest::newRow("init sin carpeta") << QStringList{"init"} << int(salida_aula::kUso);
        QTest::newRow("alumno sin accion") << QStringList{"alumno"} << int(salida_aula::kUso);
        QTest::newRow("resultados fuera de un aula") << QStringList{"resultados", "/nonexistent/aula"} << int(salida_aula::kError);
        QTest::newRow("servir fuera de un aula") << QStringList{"servir", "/nonexistent/aula"} << int(salida_aula::kError);
        QTest::newRow("programar sin alumno") << QStringList{"programar", "/nonexistent/aula", "a.trk"} << int(salida_aula::kUso);
    }
    // Every failure must start its message with the program's name, except the call with no order
    // at all, for which only the exit code is fixed.
    void lineaDeOrdenes()
    {
        QFETCH(QStringList, args);
        QFETCH(int, codigo);
        const Salida r = ejecutar(args);
        QCOMPARE(r.codigo, codigo);
        if (codigo != 0) QVERIFY(r.err.startsWith("quizarion-aula: ") || args.isEmpty());
    }
};

// No window is needed, so the tests also run on a machine without a display. The class is declared
// in a .cpp, which is why its moc output has to be included after it.
QTEST_GUILESS_MAIN(tst_CarpetaAula)
#include "tst_CarpetaAula.moc"
