// Loading a package for a run, and the run driver's sequence, refusals and progress.
#include "tests/comun/Avisos_Grabados.h"
#include "player/logica/Conductor_Run.h"
#include "tests/comun/Fabrica_Paquetes.h"
#include "core/formatos/Modos_Test.h"
#include "core/formatos/Modulo_Trabajos.h"
#include "core/formatos/Paquete.h"
#include "tests/comun/Proceso_Propio.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Records the screens the driver shows.
struct Pantallas_Grabadas : Pantallas_Run
{
    // Names of the shown screens in call order. Tests compare the whole list, so a screen shown
    // twice or out of turn fails them too.
    QStringList vistas;
    // Not owned. It is null until init() sets it, and both ver() and Evaluar() test it before use.
    Estado_Run* e = nullptr;
    // Whether the first question's text was in its folder when the first screen came.
    std::optional<bool> primeraEscrita;
    // Shared by the screens other than Evaluar(). The optional is filled on the first call that
    // finds e set, so later screens cannot overwrite what the first one saw. The folder is looked
    // up through Orden_Preguntas[1], the question that comes first in this run, which need not be
    // assumed to be number 1.
    void ver(const char* n)
    {
        if (!primeraEscrita && e) primeraEscrita = QFile::exists(e->carpetaPregunta(e->Orden_Preguntas[1]) + "00.rtf");
        vistas << n;
    }
    void Introduccion() override { ver("intro"); }
    void TEST_0() override { ver("TEST_0"); }
    void Respuesta1() override { ver("Respuesta1"); }
    void TEST_2() override { ver("TEST_2"); }
    void TEST_4() override { ver("TEST_4"); }
    void Evaluar(bool mostrar) override
    {
        // Evaluar() is recorded under two names, so a test can tell an evaluation shown on a sheet
        // from one made without showing it.
        vistas << (mostrar ? "hoja" : "silencio");
        // Stands in for the scoring a real evaluation would do, so that the work record carries a
        // non-zero score when the run goes on to store it.
        if (e) e->Trabajo.Puntuacion = 7;
    }
};

// What stands in the scratch folder's place, to be made by prepararSitio.
enum class Sitio { EnlaceACarpeta, EnlaceAArchivo, EnlaceRoto, Archivo };

// A fixed sequence of draws, repeated.
Ordenes_Run::Azar secuencia(QList<double> v)
{
    // The position lives behind a shared pointer because the returned function may be copied: the
    // copies then advance one common sequence instead of each starting again. The list must not be
    // empty, since its size is the divisor.
    auto i = std::make_shared<int>(0);
    return [v, i] { return v[(*i)++ % v.size()]; };
}

} // namespace

// The tests share one run state and its recorders, which init() renews before each test function
// and each data row. The temporary folder is not renewed: it lasts as long as the test object, so
// packages and lists written by one test are still there for the next, and a test that needs a
// file absent has to remove it.
class tst_Carga : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    // The drivers and loaders built in the tests work on this object, so after a run its fields
    // tell what the run did. Tests also plant values here before a run.
    Estado_Run e;
    Avisos_Grabados avisos;
    Pantallas_Grabadas pantallas;
    QList<std::tuple<bool, int, QString>> progreso;

    QString ruta(const QString& n) const { return dir.filePath(n); }

    // Makes `sitio` stand at `lugar`; the victim folder it may point to holds two files.
    void prepararSitio(Sitio sitio, const QString& lugar)
    {
        // The victim is rebuilt on each call, so a second call in the same test does not inherit
        // damage from the first. One of its files lies in a subfolder, to reveal a recursive
        // deletion that followed the link.
        QDir(ruta("victima")).removeRecursively();
        QDir().mkpath(ruta("victima/sub"));
        fabrica::escribir(ruta("victima/notas.txt"), "mias");
        fabrica::escribir(ruta("victima/sub/otra.txt"), "mias");
        // QFile::remove takes away a file or a link itself and fails on a real folder; only then
        // is the folder emptied and removed. Trying it first keeps a link's target out of the
        // recursive removal.
        if (!QFile::remove(lugar)) QDir(lugar).removeRecursively();
        QDir().mkpath(QFileInfo(lugar).absolutePath());
        // A QVERIFY that fails here leaves this helper but not the calling test, which goes on
        // with the failure already recorded.
        switch (sitio) {
        case Sitio::EnlaceACarpeta: QVERIFY(QFile::link(ruta("victima"), lugar)); break;
        case Sitio::EnlaceAArchivo: QVERIFY(QFile::link(ruta("victima/notas.txt"), lugar)); break;
        // Nothing in these tests creates "nada", so the link dangles. Checks that follow links see
        // no file here, although the link itself exists.
        case Sitio::EnlaceRoto: QVERIFY(QFile::link(ruta("nada"), lugar)); break;
        case Sitio::Archivo: QVERIFY(fabrica::escribir(lugar, "x")); break;
        }
    }
    // Compares contents and not mere presence, so a file that was emptied or overwritten through
    // the link counts as damage.
    bool victimaIntacta() const
    {
        return fabrica::leer(ruta("victima/notas.txt")) == "mias" && fabrica::leer(ruta("victima/sub/otra.txt")) == "mias";
    }

    int preparacionesFlash = 0;  // calls of the conductor's alHaberAnimaciones

    // Runs a package through a newly built loader and driver and returns what the caller should do
    // next. What happened on the way is left in e, pantallas, avisos, progreso and
    // preparacionesFlash. The state is not reset here, so a test can plant leftovers first, or
    // call this twice to see what a second run does to the first one's results.
    Conductor_Run::Despues correr(const QString& paquete, Conductor_Run::Variante v = Conductor_Run::Variante::Archivo)
    {
        Ordenes_Run ordenes(e);
        Carga_Paquete carga(e, ordenes);
        Conductor_Run c(e, carga, pantallas, avisos, [this](bool vis, int p, const QString& t) { progreso.append({vis, p, t}); });
        c.alHaberAnimaciones = [this] { ++preparacionesFlash; };
        // The driver takes the package from the state, not from an argument, so the path has to be
        // set before the call below.
        e.Ruta_Trabajo = paquete;
        return c.Abrir_Y_Ejecutar(v);
    }

private Q_SLOTS:
    void init()
    {
        preparacionesFlash = 0;
        e = Estado_Run();
        // Both roots end in a slash because paths are built by plain concatenation, as in
        // Ruta_Aplicacion + "wrk".
        e.Ruta_Aplicacion = ruta("app/");
        e.Raiz_Temporal = ruta("cache/");
        avisos = Avisos_Grabados();
        pantallas = Pantallas_Grabadas();
        // Has to follow the assignment above, which puts a new recorder with a null pointer in
        // place.
        pantallas.e = &e;
        progreso.clear();
    }

    // Follows one package through loading, extraction of its questions, a second load and the
    // final cleaning. The steps build on each other: the later ones need the files and the table
    // positions left by the earlier ones.
    void cargaYExtraccion()
    {
        // Three questions with two answers each. Only question 2 is changed: it gets a picture as
        // its media, and the kind "log" for its explanation, which stands for the logo and has no
        // file to extract.
        QVERIFY(fabrica::paquete(ruta("tres.trk"), 3, 2, {}, [](int q, Registro_Pregunta& r, Contenido_Pregunta& c) {
            if (q != 2) return;
            fabrica::escribir(QDir::temp().filePath("quiz-foto.gif"), "GIF89a-foto");
            c.multimedia_pregunta = QDir::temp().filePath("quiz-foto.gif");
            r.Parte_Tipo[parte_pregunta::kMultimediaPregunta] = "gif";
            c.multimedia_explicacion = "log";
        }));
        Ordenes_Run ordenes(e);
        Carga_Paquete carga(e, ordenes);
        // The blanks around the path are deliberate: loading trims the caller's string in place,
        // which the comparison after the call confirms.
        QString r = "  " + ruta("tres.trk") + " ";
        QVERIFY(carga.Cargar_Paquete(r));
        QCOMPARE(r, ruta("tres.trk"));
        QCOMPARE(int(e.Cabecera.Num_Preguntas), 3);
        // The questions are read from the package: no question file in the scratch folder.
        QVERIFY(e.Partes[0].isEmpty());
        QVERIFY(QDir(e.carpetaTemporal()).entryList({"*.prk"}).isEmpty());
        QVERIFY(e.Partes[Ranura_Tema(Imagen_Tema::Confirmar)].startsWith(e.carpetaTemporal()));
        QVERIFY(e.Partes[Ranura_Tema(Imagen_Tema::Confirmar)].endsWith("confirmar.bmp"));
        // The start button has no name of its own: the stem alone.
        const QString continuar = e.Partes[Ranura_Tema(Imagen_Tema::Continuar)];
        QVERIFY(!continuar.isEmpty());
        QVERIFY(!QFileInfo(continuar).fileName().contains('.'));
        for (int q = 1; q <= 3; ++q) QVERIFY(carga.Extraer_Pregunta(q));
        // Question numbers start at one, so with three questions 4 is the first number to be
        // refused.
        QVERIFY(!carga.Extraer_Pregunta(4));
        QCOMPARE(e.Tiempos[2], 20);
        const QString q2 = e.carpetaPregunta(2);
        QVERIFY(q2.endsWith("TmpPlay/02/"));
        // The question's text goes to 00.rtf and its two answers to 01.rtf and 02.rtf. The media
        // file is named 1 with its kind as extension, so the kind "gif" gives 1.gif.
        for (const char* f : {"00.rtf", "01.rtf", "02.rtf", "11.rtf", "1.gif"}) QVERIFY2(QFile::exists(q2 + f), f);
        QVERIFY(!QFile::exists(q2 + "03.rtf"));
        QCOMPARE(fabrica::leer(q2 + "1.gif"), QByteArray("GIF89a-foto"));
        QVERIFY(QDir(q2).entryList({"2.*"}).isEmpty()); // "log": nothing extracted
        // The logo's kind in capitals is the logo too (as the editor's writer reads it),
        // wherever its entry points.
        {
            // Edits question 3's record inside the finished package. The block closes the file at
            // its end, which flushes the change to disk before the next extraction reads it.
            QFile f(ruta("tres.trk"));
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Positions in the table count from one while seek() counts from zero, hence the
            // subtraction.
            const qint64 registro = e.Cabecera.Parte_Posicion[3] - 1;
            QVERIFY(f.seek(registro));
            Registro_Pregunta logo = Registro_Pregunta::Desde_Bytes(f.read(Registro_Pregunta::kTamano));
            logo.Parte_Tipo[12] = "LOG";
            // Position 1073741824 lies far past the end of this small package. Extraction can
            // succeed only if the entry is recognised as the logo and its position is not
            // followed.
            logo.Parte_Posicion[12] = 1 << 30;
            logo.Parte_Longitud[12] = 100;
            // Reading the record moved the file position past it, so a second seek is needed to
            // write over the same bytes.
            QVERIFY(f.seek(registro) && f.write(logo.A_Bytes()) == Registro_Pregunta::kTamano);
        }
        QVERIFY(carga.Extraer_Pregunta(3));
        QCOMPARE(e.Pregunta.Parte_Tipo[12], QStringLiteral("LOG"));
        QVERIFY(QDir(e.carpetaPregunta(3)).entryList({"1.*"}).isEmpty());

        // A second load uses a fresh stem: nothing collides with the first.
        const QString primero = e.Partes[Ranura_Tema(Imagen_Tema::On)];
        QString otra = ruta("tres.trk");
        QVERIFY(carga.Cargar_Paquete(otra));
        QVERIFY(e.Partes[Ranura_Tema(Imagen_Tema::On)] != primero);
        // Loading does not clear the scratch folder by itself: the first load's image is still
        // there. That is why the stems have to differ.
        QVERIFY(QFile::exists(primero));

        QString vacia = "   ";
        QVERIFY(!carga.Cargar_Paquete(vacia));
        Carga_Paquete::Limpiar_Temporal(e);
        // QDir::isEmpty() is also true for a folder that does not exist, so this shows that
        // nothing is left, not that the folder remains.
        QVERIFY(QDir(e.carpetaTemporal()).isEmpty());
    }

    void soloLasRespuestasDeclaradas()
    {
        // Num_Respuestas 2 while the table still lists answer 3: only 01 and 02 come out.
        QVERIFY(fabrica::paquete(ruta("dos.trk"), 1, 3, {}, [](int, Registro_Pregunta&, Contenido_Pregunta&) {}));
        QFile f(ruta("dos.trk"));
        QVERIFY(f.open(QIODevice::ReadWrite));
        // One byte at offset 20411 is overwritten with the value 2, which lowers the answer count
        // of a package made with three answers and leaves the table of parts as it was.
        f.seek(19999 + 412);
        f.write(QByteArray(1, 2));
        f.close();
        Ordenes_Run ordenes(e);
        Carga_Paquete carga(e, ordenes);
        QString r = ruta("dos.trk");
        QVERIFY(carga.Cargar_Paquete(r) && carga.Extraer_Pregunta(1));
        QVERIFY(QFile::exists(e.carpetaPregunta(1) + "02.rtf"));
        QVERIFY(!QFile::exists(e.carpetaPregunta(1) + "03.rtf"));
    }

    // The Flash engine is started before the run once, when a question or an
    // explanation of the work holds an animation; never for other works.
    void animacionesPreparadasAntesDelRun_data()
    {
        QTest::addColumn<int>("pregunta");
        QTest::addColumn<int>("parte");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("llamadas");
        // Question 0 matches none, since questions count from one, so this package gets no media
        // at all.
        QTest::newRow("sin multimedia") << 0 << 0 << QString() << 0;
        QTest::newRow("animación en la pregunta 2") << 2 << int(parte_pregunta::kMultimediaPregunta) << "swf" << 1;
        QTest::newRow("animación en una explicación") << 1 << int(parte_pregunta::kMultimediaExplicacion) << "swf" << 1;
        QTest::newRow("vídeo") << 1 << int(parte_pregunta::kMultimediaPregunta) << "avi" << 0;
    }
    void animacionesPreparadasAntesDelRun()
    {
        QFETCH(int, pregunta);
        QFETCH(int, parte);
        QFETCH(QString, tipo);
        QFETCH(int, llamadas);
        // The same bytes serve for every row that has media. The "avi" row expects no call in
        // spite of them, so it is the declared kind that counts and not the file's contents.
        QVERIFY(fabrica::escribir(ruta("media.bin"), "FWS-media"));
        QVERIFY(fabrica::paquete(ruta("flash.trk"), 3, 3, {}, [&](int q, Registro_Pregunta& r, Contenido_Pregunta& c) {
            if (q != pregunta) return;
            r.Parte_Tipo[size_t(parte)] = tipo.toLatin1();
            (parte == parte_pregunta::kMultimediaPregunta ? c.multimedia_pregunta : c.multimedia_explicacion) = ruta("media.bin");
        }));
        QCOMPARE(correr(ruta("flash.trk")), Conductor_Run::Despues::Cerrar_Ventana);
        QCOMPARE(preparacionesFlash, llamadas);
    }

    // Rows 1 and 3 may shuffle the questions, 0 and 2 may not. With three questions nothing can
    // change even then: the first and the last keep their places, which leaves question 2 alone in
    // the middle.
    void ordenDePreguntas_data()
    {
        QTest::addColumn<int>("azar");
        QTest::addColumn<int>("preguntas");
        QTest::addColumn<bool>("cambia");
        QTest::newRow("sin azar") << 0 << 8 << false;
        QTest::newRow("solo respuestas") << 2 << 8 << false;
        QTest::newRow("tres preguntas") << 1 << 3 << false;
        QTest::newRow("ocho") << 1 << 8 << true;
        QTest::newRow("todo") << 3 << 8 << true;
    }
    void ordenDePreguntas()
    {
        QFETCH(int, azar);
        QFETCH(int, preguntas);
        QFETCH(bool, cambia);
        e.Cabecera.Azar = quint8(azar);
        e.Cabecera.Num_Preguntas = quint8(preguntas);
        // Fixed draws make the outcome repeatable. With real random numbers eight questions could
        // by chance come out in their original order, and the row expecting a change would fail
        // now and then.
        Ordenes_Run ordenes(e, secuencia({0.3, 0.6, 0.45, 0.8, 0.2, 0.55, 0.7}));
        ordenes.Preparar_Orden_Preguntas();
        QCOMPARE(int(e.Orden_Preguntas[1]), 1);
        QCOMPARE(int(e.Orden_Preguntas[size_t(preguntas)]), preguntas);
        QList<int> vistos;
        bool distinto = false;
        for (int i = 1; i <= preguntas; ++i) {
            vistos << e.Orden_Preguntas[size_t(i)];
            distinto |= e.Orden_Preguntas[size_t(i)] != i;
        }
        // Sorted, the order must read 1, 2, 3 and so on up to the count. A question repeated or
        // lost in the shuffle would break that run of numbers.
        std::sort(vistos.begin(), vistos.end());
        for (int i = 1; i <= preguntas; ++i) QCOMPARE(vistos[i - 1], i);
        QCOMPARE(distinto, cambia);
        // Entries past the number of questions keep their own index: with eight questions, entry
        // 100 still holds 100.
        QCOMPARE(int(e.Orden_Preguntas[100]), 100);
    }

    void ordenDeRespuestasUnaVezPorRun()
    {
        e.Cabecera.Azar = 3;
        // The fixed seed gives the same draws on each execution. The check below that at least one
        // of four answers has moved depends on it, so another seed could fail without any error in
        // the code.
        Ordenes_Run ordenes(e, [g = QRandomGenerator(7)]() mutable { return g.generateDouble(); });
        // The call with 0, 0 belongs to the start of a run. The next one orders the 4 answers of
        // question 4, drawing only if that question has no order yet in this run.
        ordenes.Preparar_Orden_Respuestas(0, 0);
        ordenes.Preparar_Orden_Respuestas(4, 4);
        const auto primera = e.Orden_Respuestas[4];
        QVERIFY(primera[1] != 1 || primera[2] != 2 || primera[3] != 3 || primera[4] != 4);
        ordenes.Preparar_Orden_Respuestas(4, 4);
        QCOMPARE(e.Orden_Respuestas[4], primera); // kept for the rest of the run
        // Only the four answers in use take part in the shuffle, so place 5 still holds 5.
        QCOMPARE(int(e.Orden_Respuestas[4][5]), 5);
        ordenes.Preparar_Orden_Respuestas(0, 0);
        QCOMPARE(int(e.Orden_Respuestas[4][1]), 1);

        // With the value 1 just the questions are shuffled, so the answers of question 5 keep
        // their order.
        e.Cabecera.Azar = 1;
        ordenes.Preparar_Orden_Respuestas(5, 4);
        QCOMPARE(int(e.Orden_Respuestas[5][1]), 1);
    }

    // The introduction comes only when the package has its text. The sheet flag chooses between
    // "hoja" and "silencio" in the modes that evaluate; kCurso does not evaluate, so its flag of 1
    // leads to no sheet. The complete course shows the course first and then the test.
    void secuenciasPorModo_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("intro");
        QTest::addColumn<int>("hoja");
        QTest::addColumn<QStringList>("vistas");
        QTest::newRow("0") << modo_test::kTest << true << 1 << QStringList{"intro", "TEST_0", "hoja"};
        QTest::newRow("1") << modo_test::kCursoCalificado << false << 0 << QStringList{"Respuesta1", "silencio"};
        QTest::newRow("2") << modo_test::kCorreccion << false << 1 << QStringList{"TEST_2", "hoja"};
        QTest::newRow("3") << modo_test::kCursoCompleto << true << 0 << QStringList{"intro", "TEST_4", "TEST_0", "silencio"};
        QTest::newRow("4") << modo_test::kCurso << false << 1 << QStringList{"TEST_4"};
    }
    void secuenciasPorModo()
    {
        QFETCH(int, modo);
        QFETCH(bool, intro);
        QFETCH(int, hoja);
        QFETCH(QStringList, vistas);
        QVERIFY(fabrica::paquete(ruta("modo.trk"), 2, 3, [&](Cabecera_Test& c) {
            c.Modo_Test = quint8(modo);
            c.Mostrar_Evaluacion = quint8(hoja);
        }, {}, intro ? QStringLiteral("Hola") : QString()));
        // Leftovers of an earlier run, planted after init() so that only the run itself can clear
        // them. They are checked again once it has ended.
        e.Respuestas_Alumno[1][2] = 1;
        e.Marcadas[1] = 1;
        e.Tiempos[101] = 55;
        QCOMPARE(correr(ruta("modo.trk")), Conductor_Run::Despues::Cerrar_Ventana);
        QCOMPARE(pantallas.vistas, vistas);
        QVERIFY(avisos.mostrados.isEmpty());
        QCOMPARE(int(e.Respuestas_Alumno[1][2]), 0); // a run starts clean
        QCOMPARE(int(e.Marcadas[1]), 0);
        QCOMPARE(e.Tiempos[101], 0);
        // The first question was ready for its screen, and nothing stays once the run is over.
        QCOMPARE(pantallas.primeraEscrita, std::optional<bool>(true));
        QVERIFY(QDir(e.carpetaTemporal()).isEmpty());
    }

    void progresoDeTresPreguntas()
    {
        QVERIFY(fabrica::paquete(ruta("p3.trk"), 3));
        correr(ruta("p3.trk"));
        // One report for each question and a last one that hides the bar. The percentages are
        // rounded: 33.3 gives 33 and 66.7 gives 67.
        QCOMPARE(progreso.size(), 4);
        QCOMPARE(std::get<1>(progreso[0]), 33);
        QCOMPARE(std::get<1>(progreso[1]), 67);
        QCOMPARE(std::get<1>(progreso[2]), 100);
        QCOMPARE(std::get<2>(progreso[2]), QStringLiteral("Partes."));
        QCOMPARE(std::get<0>(progreso[3]), false);
        QCOMPARE(Conductor_Run::Porcentaje(1, 8), 12); // 12.5 goes to the even neighbour
        // 37.5 goes to 38, which is its even neighbour. This row alone would also fit rounding
        // halves up; together with the 12 above it fixes the rule.
        QCOMPARE(Conductor_Run::Porcentaje(3, 8), 38);
    }

    // Each row damages a good package in one way and expects one critical message, no screen and
    // the end of the program. The name in the first column picks the damage and is part of the
    // file's name, so the rows do not share a package.
    void rechazos_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<bool>("limpia");
        QTest::newRow("ruta") << "falta" << "Error de ruta" << "Error en la ruta de trabajo ..." << true;
        QTest::newRow("control") << "control" << "Error CRC" << "Error de CRC en TEST/CURSO" << true;
        QTest::newRow("tabla fuera") << "fuera" << "Error CRC" << "Error de CRC en TEST/CURSO" << true;
        QTest::newRow("version") << "version" << "Versión inferior" << "Esta versión de Quizarion Quizpilot es inferior" << true;
        QTest::newRow("vacio") << "vacio" << "Sin preguntas / curso" << "Este trabajo no dispone de ninguna pregunta / curso." << true;
        QTest::newRow("partes") << "partes" << "Error de partes" << "Error en el procesado las partes...." << true;
        QTest::newRow("tipo de medio") << "tipo" << "Error de partes" << "Error en el procesado las partes...." << true;
    }
    void rechazos()
    {
        QFETCH(QString, caso);
        QFETCH(QString, titulo);
        QFETCH(QString, inicio);
        QFETCH(bool, limpia);
        const QString p = ruta("r-" + caso + ".trk");
        if (caso != "falta") QVERIFY(fabrica::paquete(p, 2));
        // A part position that is off by one has to be caught by the check value. Changing the
        // number of questions, as two cases below do, is not reported as a CRC error but by the
        // later checks.
        if (caso == "control") fabrica::tocarCabecera(p, [](Cabecera_Test& c) { c.Parte_Posicion[3] += 1; });
        // Position 2147483632 plus length 99 is 2147483731, past the largest signed 32-bit number,
        // 2147483647. A range check that added the two in 32 bits could wrap round and accept the
        // part.
        if (caso == "fuera") fabrica::tocarCabecera(p, [](Cabecera_Test& c) { c.Parte_Posicion[140] = 0x7FFFFFF0; c.Parte_Longitud[140] = 99; });
        if (caso == "version") fabrica::tocarCabecera(p, [](Cabecera_Test& c) { c.Version = 3004; });
        if (caso == "vacio") fabrica::tocarCabecera(p, [](Cabecera_Test& c) { c.Num_Preguntas = 0; });
        // The package was made with two questions, so the header now announces a third that has no
        // part of its own.
        if (caso == "partes") fabrica::tocarCabecera(p, [](Cabecera_Test& c) { c.Num_Preguntas = 3; });
        // A media kind that is no plain name is refused when the questions are checked.
        if (caso == "tipo") QVERIFY(fabrica::paquete(p, 2, 3, {}, [this](int q, Registro_Pregunta& r, Contenido_Pregunta& c) {
            if (q != 2) return;
            fabrica::escribir(ruta("voz.wav"), "RIFF");
            c.multimedia_explicacion = ruta("voz.wav");
            // The kind becomes the extension of the extracted file, so one with a path in it could
            // lead the write out of the question's folder.
            r.Parte_Tipo[parte_pregunta::kMultimediaExplicacion] = "../fuera";
        }));
        QCOMPARE(correr(p), Conductor_Run::Despues::Terminar_Programa);
        QCOMPARE(avisos.mostrados.size(), 1);
        QCOMPARE(avisos.mostrados[0].titulo, titulo);
        QVERIFY2(avisos.mostrados[0].texto.startsWith(inicio), qPrintable(avisos.mostrados[0].texto));
        QCOMPARE(avisos.mostrados[0].icono, Avisos::Icono::Critico);
        QVERIFY(pantallas.vistas.isEmpty());
        // Nothing of a refused package stays behind.
        if (limpia) QVERIFY2(QDir(e.carpetaTemporal()).isEmpty(), qPrintable(QDir(e.carpetaTemporal()).entryList().join(' ')));
    }

    // Unlike the refusals above, an unknown mode gives an information message and closes the
    // window without ending the program.
    void modoDesconocido()
    {
        QVERIFY(fabrica::paquete(ruta("m7.trk"), 1, 3, [](Cabecera_Test& c) { c.Modo_Test = 7; }));
        QCOMPARE(correr(ruta("m7.trk")), Conductor_Run::Despues::Cerrar_Ventana);
        QCOMPARE(avisos.mostrados[0].texto, QStringLiteral("Modo de trabajo desconocido modo(7)\nActualice a la última versión de Quizpilot"));
        QCOMPARE(avisos.mostrados[0].titulo, QStringLiteral("Modo desconocido"));
        QCOMPARE(avisos.mostrados[0].icono, Avisos::Icono::Informacion);
    }

    void modoCDGuardaElResultado_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("guarda");
        QTest::newRow("test") << modo_test::kTest << true;
        QTest::newRow("correccion") << modo_test::kCorreccion << true;
        QTest::newRow("curso calificado") << modo_test::kCursoCalificado << false;
        QTest::newRow("curso") << modo_test::kCurso << false;
    }
    void modoCDGuardaElResultado()
    {
        QFETCH(int, modo);
        QFETCH(bool, guarda);
        QVERIFY(fabrica::paquete(ruta("cd.trk"), 1, 3, [&](Cabecera_Test& c) { c.Modo_Test = quint8(modo); }));
        QDir().mkpath(e.Ruta_Aplicacion + "wrk");
        e.Lista_CD = "GRUPO.wrk";
        const QString lista = e.Ruta_Aplicacion + "wrk/GRUPO.wrk";
        // The folder is shared by the rows, so a list saved by an earlier row would make a row
        // that expects no saving fail.
        QFile::remove(lista);
        e.Trabajo = Registro_Trabajo();
        e.Trabajo.Id_Trabajo = 3;
        QCOMPARE(correr(ruta("cd.trk"), Conductor_Run::Variante::CDROM), Conductor_Run::Despues::Volver_Al_Menu);
        // QFileInfo gives size 0 for a file that does not exist, so this covers both a missing
        // list and an empty one.
        QCOMPARE(QFileInfo(lista).size() > 0, guarda);
        if (guarda) {
            // Run again: the same entry is replaced, not appended.
            correr(ruta("cd.trk"), Conductor_Run::Variante::CDROM);
            // Exactly one record long after two runs: the entry was found again and written over.
            // Appending would have doubled the size.
            QCOMPARE(QFileInfo(lista).size(), qint64(Registro_Trabajo::kTamano));
        }
    }

    void listaCDConNombrePeligroso()
    {
        // From the wrk folder under app/, two steps up lead to the temporary folder itself, which
        // is where the check below looks for the file.
        e.Lista_CD = "../../fuera.wrk";
        Estado_Run& est = e;
        Ordenes_Run ordenes(est);
        Carga_Paquete carga(est, ordenes);
        Conductor_Run c(est, carga, pantallas, avisos);
        c.Guarda_Trabajo_CDROM();
        QVERIFY(!QFile::exists(ruta("fuera.wrk")));
    }

    void aulaGuardaSiempreYNoCierra()
    {
        // A plain course is not stored in the disc variant, so the one save counted below comes
        // from the classroom variant's own rule.
        QVERIFY(fabrica::paquete(ruta("aula.trk"), 1, 3, [](Cabecera_Test& c) { c.Modo_Test = modo_test::kCurso; }));
        Ordenes_Run ordenes(e);
        Carga_Paquete carga(e, ordenes);
        Conductor_Run c(e, carga, pantallas, avisos);
        int guardados = 0;
        c.guardarTrabajoAula = [&](const Registro_Trabajo&) { ++guardados; };
        e.Ruta_Trabajo = ruta("aula.trk");
        QCOMPARE(c.Abrir_Y_Ejecutar(Conductor_Run::Variante::Aula), Conductor_Run::Despues::Seguir_En_Aula);
        QCOMPARE(guardados, 1);
        // A work that cannot be opened is told to the student, and the menu comes back.
        e.Ruta_Trabajo = ruta("no-existe.trk");
        QCOMPARE(c.Abrir_Y_Ejecutar(Conductor_Run::Variante::Aula), Conductor_Run::Despues::Seguir_En_Aula);
        QCOMPARE(avisos.mostrados.size(), 1);
        QCOMPARE(avisos.mostrados[0].texto, Rechazo_Ruta().mensaje);
        // Cleared so that the count of messages further down covers the two refusals alone.
        avisos.mostrados.clear();

        // Refusals: an empty work only closes the classroom window, a bad check value ends the player.
        fabrica::tocarCabecera(ruta("aula.trk"), [](Cabecera_Test& h) { h.Num_Preguntas = 0; });
        e.Ruta_Trabajo = ruta("aula.trk");
        QCOMPARE(c.Abrir_Y_Ejecutar(Conductor_Run::Variante::Aula), Conductor_Run::Despues::Cerrar_Ventana);
        // The count goes back to 1 first, otherwise the package would still be an empty work; the
        // shifted position is then the one fault left to refuse.
        fabrica::tocarCabecera(ruta("aula.trk"), [](Cabecera_Test& h) { h.Num_Preguntas = 1; h.Parte_Posicion[9] += 1; });
        QCOMPARE(c.Abrir_Y_Ejecutar(Conductor_Run::Variante::Aula), Conductor_Run::Despues::Terminar_Programa);
        QCOMPARE(avisos.mostrados.size(), 2);
        QCOMPARE(avisos.mostrados[1].titulo, QStringLiteral("Error CRC"));
    }

    // Whatever stands where the scratch folder goes is removed as itself: a link goes,
    // what it points to is never emptied.
    void temporalQueEsEnlace_data()
    {
        // The place travels as an int, a type QTest can store in a column without registering the
        // enum, and is cast back in the test.
        QTest::addColumn<int>("sitio");
        QTest::newRow("enlace a una carpeta") << int(Sitio::EnlaceACarpeta);
        QTest::newRow("enlace a un archivo") << int(Sitio::EnlaceAArchivo);
        QTest::newRow("enlace roto") << int(Sitio::EnlaceRoto);
        QTest::newRow("archivo") << int(Sitio::Archivo);
    }
    void temporalQueEsEnlace()
    {
        QFETCH(int, sitio);
        // cleanPath drops the final slash. With it the system would look through the link at its
        // target, and the link itself could be neither made nor examined.
        const QString lugar = QDir::cleanPath(e.carpetaTemporal());
        prepararSitio(Sitio(sitio), lugar);
        (void)Carga_Paquete::Limpiar_Temporal(e); // the start of every run
        QVERIFY(victimaIntacta());
        // isDir() follows links and would be true for a link to the victim folder, so both
        // questions are needed to prove that a real folder has taken its place.
        QVERIFY(QFileInfo(lugar).isDir() && !QFileInfo(lugar).isSymLink());
        QVERIFY(QDir(lugar).isEmpty());

        // The cleaning above left a real folder there, so the link or file has to be put back
        // before the second function is tried.
        prepararSitio(Sitio(sitio), lugar);
        Carga_Paquete::Quitar_Temporal(e); // the end of the player
        QVERIFY(victimaIntacta());
        // exists() follows links and is false for a broken one, so isSymLink() is asked too;
        // otherwise a dangling link left behind would pass unnoticed.
        QVERIFY(!QFileInfo(lugar).exists() && !QFileInfo(lugar).isSymLink());
    }

    void carpetaDePreguntaQueEsEnlace()
    {
        QVERIFY(fabrica::paquete(ruta("enlace.trk"), 1));
        Ordenes_Run ordenes(e);
        Carga_Paquete carga(e, ordenes);
        QString p = ruta("enlace.trk");
        QVERIFY(carga.Cargar_Paquete(p));
        const QString carpeta = QDir::cleanPath(e.carpetaPregunta(1));
        // Placed after loading and before extraction, so the link stands at the very moment the
        // question's folder is prepared.
        prepararSitio(Sitio::EnlaceACarpeta, carpeta);
        QVERIFY(carga.Extraer_Pregunta(1));
        QVERIFY(victimaIntacta());
        QVERIFY(!QFile::exists(ruta("victima/00.rtf")));
        QVERIFY(!QFileInfo(carpeta).isSymLink());
        // The first answer's text is in a real folder now: the link was replaced and the
        // extraction still completed.
        QCOMPARE(fabrica::leer(carpeta + "/01.rtf"), rtf::desdeTextoPlano("R1.1"));
    }

    // A scratch folder nobody may write (nothing can be made under /sys, not even by
    // root): the message names it and says why, instead of blaming the package.
    void temporalSinPermiso()
    {
#ifdef Q_OS_LINUX
        if (!QFileInfo(QStringLiteral("/sys")).isDir()) QSKIP("no /sys here");
        QVERIFY(fabrica::paquete(ruta("sin-permiso.trk"), 1));
        // The scratch folder thus becomes /sys/TmpPlay/, the path the message has to name.
        e.Raiz_Temporal = QStringLiteral("/sys/");
        QCOMPARE(correr(ruta("sin-permiso.trk")), Conductor_Run::Despues::Terminar_Programa);
        QCOMPARE(avisos.mostrados.size(), 1);
        QCOMPARE(avisos.mostrados[0].titulo, QStringLiteral("Error de escritura"));
        QCOMPARE(avisos.mostrados[0].texto, QStringLiteral("Error en la carpeta temporal ...\n/sys/TmpPlay/\n"
                                                           "Permiso denegado, no se puede escribir en esa carpeta."));
#else
        QSKIP("needs a folder nobody may write");
#endif
    }

    // Full disk and missing permission have sentences of their own. Other error numbers share a
    // general one that carries the result's text in brackets.
    void rechazoTemporal_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("causa");
        QTest::newRow("disco lleno") << errores::kDiscoLleno << "Disco lleno, no queda espacio en el disco para preparar el trabajo.";
        QTest::newRow("permiso") << errores::kPermiso << "Permiso denegado, no se puede escribir en esa carpeta.";
        QTest::newRow("otro") << errores::kAccesoRuta << "No se puede escribir en esa carpeta (Ya existe '00.rtf').";
    }
    void rechazoTemporal()
    {
        QFETCH(int, numero);
        QFETCH(QString, causa);
        const Texto_Rechazo t = Carga_Paquete::Rechazo_Temporal(Resultado::error(numero, "Ya existe '00.rtf'"), "/c/TmpPlay/03/");
        QCOMPARE(t.mensaje, "Error en la carpeta temporal ...\n/c/TmpPlay/03/\n" + causa);
        QCOMPARE(t.titulo, QStringLiteral("Error de escritura"));
    }

    // A question's parts are copied one by one from the package to their files: the
    // memory the player holds does not grow with them, whatever the table claims. Each
    // row runs in a process of its own, whose peak memory is its own.
    void memoriaAlExtraer_data()
    {
        QTest::addColumn<bool>("solapadas");
        QTest::newRow("una parte de 32 MB") << false;
        QTest::newRow("catorce partes sobre toda la pregunta") << true;
    }
    void memoriaAlExtraer()
    {
        // The first pass only launches this program again for the current row and takes its
        // verdict. In the launched process Es_Propio() is true and the measuring below runs. A
        // process's peak never goes down, so earlier tests in the same process could hide the
        // growth.
        if (!proceso_propio::Es_Propio()) {
            QVERIFY(proceso_propio::Ejecutar(QStringLiteral("memoriaAlExtraer:") + QTest::currentDataTag()));
            return;
        }
        QFETCH(bool, solapadas);
        constexpr qint64 kMb = 1 << 20;
        std::array<std::pair<qint64, qint64>, parte_pregunta::kUsadas> partes{};
        qint64 tamano = Registro_Pregunta::kTamano + 32 * kMb;
        if (solapadas) {
            tamano = 2 * kMb;
            // Position 1 is the start of the question, so each part claims all of its 2 MB, record
            // included. Fourteen of them held at once would take 28 MB, though the package itself
            // is small.
            partes.fill({1, tamano});
        } else {
            // The record fills positions 1 to kTamano, so the media begins one after it.
            partes[parte_pregunta::kMultimediaPregunta] = {Registro_Pregunta::kTamano + 1, 32 * kMb};
        }
        QVERIFY(fabrica::paqueteHueco(ruta("enorme.trk"), fabrica::registroConPartes(partes), tamano));
        Ordenes_Run ordenes(e);
        Carga_Paquete carga(e, ordenes);
        QString p = ruta("enorme.trk");
        // Taken after the package is made and before it is loaded, so the cost of building it is
        // not counted.
        const qint64 antes = proceso_propio::Pico_Memoria();
        QVERIFY(carga.Cargar_Paquete(p));
        // Written or refused (parts that overlap may be), never held.
        (void)carga.Extraer_Pregunta(1);
        const qint64 crecida = proceso_propio::Pico_Memoria() - antes;
        // The limit of 8 MB leaves room for ordinary buffers and lies well below the 32 MB and 28
        // MB that holding the parts would need.
        QVERIFY2(crecida < 8 * kMb, qPrintable(QStringLiteral("%1 bytes more").arg(crecida)));
    }

    // Moving on from the last question leads to the first, and moving back from the first leads to
    // the last: 3 to 1 and 1 to 3 here. The position therefore does not leave the range from 1 to
    // the count.
    void pasosConVuelta()
    {
        e.Cabecera.Num_Preguntas = 3;
        e.Posicion = 3;
        e.siguiente();
        QCOMPARE(int(e.Posicion), 1);
        e.anterior();
        QCOMPARE(int(e.Posicion), 3);
    }
};

QTEST_MAIN(tst_Carga)
#include "tst_Carga.moc"
