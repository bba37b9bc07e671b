// Scoring a work loaded from a package, the result sheet driven to its end, the
// feedback notice and the yes/no dialog (the scoring rules and the sheet's lines have
// their own suite beside the run logic). With QUIZ_CAPTURAS=docs/screens the run
// also renews the pictures of those windows in the documentation.
#include "tests/player/Capturas.h"
#include "tests/comun/Casos_Puntuacion.h"
#include "tests/comun/Run_De_Prueba.h"
#include "core/formatos/Modos_Test.h"
#include "player/controles/Tiper.h"
#include "player/pantallas/BienMal.h"
#include "player/pantallas/Puntuador.h"
#include "player/pantallas/SINO.h"
#include "player/pantallas/Ventanas_Run.h"

#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace casos_puntuacion;

// Builds small packages on disk, loads them into one shared run state and checks what scoring and
// three player windows make of them. Tests load first, then change the state `e`, then call the
// scoring or a Mostrar_ function. A window's checks sit in a lambda that takes the place of the
// modal loop, so they run while the window is open and must close it themselves. Typewriters are
// advanced by hand with tick(), and the notice's timeout is called directly, so no test waits for
// a real clock. The state is renewed before each test row, while the temporary folder and the
// package counter last for the whole run.
class tst_Puntuacion : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    // Must stay declared after `dir`: members are built in declaration order, and this one takes
    // its path from it.
    Run_De_Prueba run{dir.path()};
    // An alias into `run`, not a copy, so assigning to `e` replaces the state that the loader and
    // the windows work on.
    Estado_Run& e = run.e;
    // Numbers the package files p1.trk, p2.trk and so on. It is not reset between tests, so a
    // later load does not write over an earlier package in the shared folder.
    int paquetes = 0;

    // Builds a package, loads it into the run state as the run driver does.
    bool cargar(int preguntas, const std::function<void(Cabecera_Test&)>& cabecera,
                const std::function<void(int, Registro_Pregunta&)>& pregunta = {})
    {
        const QString ruta = dir.filePath(QStringLiteral("p%1.trk").arg(++paquetes));
        // The caller's hook runs last and so wins over these neutral values. An empty hook is
        // allowed and leaves them as they are.
        auto neutra = [&](Cabecera_Test& c) {
            // Every rule off unless a case turns it on (a new header has two on).
            c.Max_Fallos = 0;
            c.Max_Fallos_Oro = 0;
            c.Tiempo_Total = 600;
            if (cabecera) cabecera(c);
        };
        // The same scheme for questions: a right answer is worth 1, a wrong or unanswered one 0,
        // unless the case's own hook changes it afterwards.
        auto q = [&](int n, Registro_Pregunta& r, Contenido_Pregunta&) {
            r.Punt_Acierto = 1;
            r.Punt_Fallo = 0;
            r.Punt_NC = 0;
            if (pregunta) pregunta(n, r);
        };
        return run.cargar(ruta, preguntas, neutra, q);
    }

    // Loads a case from the scoring table, then adds what a package does not carry: the student's
    // answers and the questions that count as lost. Returns false before touching either if the
    // package does not load.
    bool cargarCaso(const Caso& k)
    {
        const bool ok = cargar(
            int(k.preguntas.size()), [&](Cabecera_Test& c) { cabecera(k, c); },
            [&](int q, Registro_Pregunta& r) { registro(k, q, r); });
        if (!ok) return false;
        respuestas(k, e);
        // Questions count from 1 here, as the index into Preguntas does. A lost question is
        // blanked after the load, because the package itself is written with all of them.
        for (int q = 1; q <= k.preguntas.size(); ++q)
            if (perdida(k, q)) e.Preguntas[size_t(q)] = {};
        return true;
    }

    // The windows' context; `ejecutar` stands in for the modal loop and answers the window.
    Contexto_Pantalla contexto(std::function<void(QDialog&)> ejecutar)
    {
        Contexto_Pantalla c{e, run.ordenes, run.avisos};
        // Whatever function opens a window with this context hands it to this callback, so a test
        // looks at the window and closes it from inside the call.
        c.modales.ejecutar = std::move(ejecutar);
        return c;
    }

    // Reads the picture from the loaded package itself, so the windows are compared with the theme
    // they were given and not with a fixed copy.
    QImage imagenTema(Imagen_Tema i) const { return QImage(e.Partes[size_t(Ranura_Tema(i))]); }

    // Runs every typewriter of the sheet to its end, the first before the others.
    static void escribirTodo(QDialog& hoja)
    {
        auto* primero = hoja.findChild<Tiper*>(QStringLiteral("Tiper1"));
        QVERIFY(primero);
        while (primero->estado().fase() != Estado_Tiper::Fase::Terminado) primero->estado().tick();
        // The others start on the first one's Fin, so this loop has to come after it; ticking an
        // idle typewriter does nothing.
        for (int i = 2; i <= 8; ++i) {
            auto* t = hoja.findChild<Tiper*>(QStringLiteral("Tiper%1").arg(i));
            QVERIFY(t);
            // The bound makes a typewriter that never ends fail in the next check instead of
            // hanging the run.
            for (int n = 0; n < 1000 && t->estado().fase() != Estado_Tiper::Fase::Terminado; ++n) t->estado().tick();
            QCOMPARE(t->estado().fase(), Estado_Tiper::Fase::Terminado);
        }
    }

private Q_SLOTS:
    // Runs before each test function and each data row, so answers, results and notices of one row
    // cannot reach the next.
    void init()
    {
        QVERIFY(dir.isValid());
        e = Estado_Run();
        // Both folders lie under the temporary one, so whatever a run writes there goes away with
        // it.
        e.Ruta_Aplicacion = dir.filePath(QStringLiteral("app/"));
        e.Raiz_Temporal = dir.filePath(QStringLiteral("cache/"));
        run.avisos = Avisos_Grabados();
    }

    // The scoring table, each work written into a package and loaded as a run loads it.
    void puntuar_data() { tabla(); }

    void puntuar()
    {
        QFETCH(Caso, caso);
        QFETCH(Esperado, esperado);
        QVERIFY(cargarCaso(caso));
        // Has to come between load and scoring: it prepares the earlier work that Puntuar starts
        // from, and comprobar then looks at the returned result and the state together.
        trabajoPrevio(e, int(caso.preguntas.size()));
        const Resultado_Puntuacion r = Puntuacion::Puntuar(e);
        comprobar(caso, esperado, r, e);
    }

    // Scores without a sheet: the callback fails the test if a window is opened, and the outcome
    // is read from the state. One wrong answer with a limit of one is expected to suspend the
    // work, so reaching the limit is enough.
    void silencioso()
    {
        QVERIFY(cargarCaso(Caso{.preguntas = {"10/10", "10/01"}, .maxFallos = 1}));
        auto c = contexto([](QDialog&) { QFAIL("scoring silently shows no window"); });
        Puntuar_Trabajo(c);
        QCOMPARE(e.Trabajo.Estado, Registro_Trabajo::kSuspendido);
        // Results count from 0, so index 1 is the second question, the wrong one.
        QCOMPARE(e.Trabajo.Resultado[1], Registro_Trabajo::kFallo);
        QCOMPARE(e.Respuestas_Alumno[1][1], quint8(0));
    }

    void hojaDeResultado_data()
    {
        QTest::addColumn<bool>("superado");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("superado") << true << QStringLiteral("Repaso de ciencias naturales: la célula y sus partes");
        // Long enough to need more than one line, which puts the height check on Label2 to work.
        QTest::newRow("no superado, título largo")
            << false << QStringLiteral("Evaluación final del módulo de seguridad e higiene en el trabajo: riesgos "
                                       "eléctricos, equipos de protección individual y primeros auxilios");
    }

    // Follows the sheet from its first state to its closing: empty labels, the first typewriter,
    // the other seven, the layout, the colours and the button.
    void hojaDeResultado()
    {
        QFETCH(bool, superado);
        QFETCH(QString, titulo);
        // The passing work has 8 right, 1 wrong and 1 blank; the failing one 3, 5 and 2. At one
        // point per right answer and -0.25 for the rest, that is 7.5 against 1.25 before any time
        // bonus, on either side of the mark of 5. The 5 wrong answers also exceed the limit of 4.
        const QStringList preguntas = superado ? repetir("10/10", 8) + repetir("10/01", 1) + repetir("10/00", 1)
                                               : repetir("10/10", 3) + repetir("10/01", 5) + repetir("10/00", 2);
        QVERIFY(cargarCaso(Caso{.preguntas = preguntas, .fallo = -0.25, .nc = -0.25, .maxFallos = 4, .usarPunt = true,
                                .puntFallido = 5, .enTiempo = 1, .fueraTiempo = -1, .restante = 155}));
        // The trailing spaces stand for a padded title. Typewriters drop outer spaces, which is
        // why the labels are later compared with trimmed text.
        e.Cabecera.Titulo = titulo + QStringLiteral("   ");
        e.Cabecera.Mostrar_Evaluacion = 1;

        bool visto = false;
        auto c = contexto([&](QDialog& d) {
            visto = true;
            auto& hoja = static_cast<Puntuador&>(d);
            QCOMPARE(d.objectName(), QStringLiteral("Puntuador"));
            QCOMPARE(d.size(), QSize(800, 600));
            // Result and work state are already final when the window is handed over; the typing
            // just reveals them.
            QCOMPARE(hoja.resultado().superado, superado);
            QCOMPARE(e.Trabajo.Estado, superado ? Registro_Trabajo::kAprobado : Registro_Trabajo::kSuspendido);
            d.show();
            auto* dibu = d.findChild<QLabel*>(QStringLiteral("DIBU"));
            auto* boton = d.findChild<Imagen_Pulsable*>(QStringLiteral("Boton"));
            QVERIFY(dibu && boton);
            for (int i = 1; i <= 8; ++i)
                QVERIFY(d.findChild<QLabel*>(QStringLiteral("Label%1").arg(i))->text().isEmpty());

            auto* t1 = d.findChild<Tiper*>(QStringLiteral("Tiper1"));
            auto* t8 = d.findChild<Tiper*>(QStringLiteral("Tiper8"));
            QCOMPARE(t1->estado().fase(), Estado_Tiper::Fase::Esperando);
            QCOMPARE(t1->estado().intervalo(Estado_Tiper::Reloj::Demora), 250);
            QCOMPARE(t1->estado().intervalo(Estado_Tiper::Reloj::Escritura), 100);
            // The last typewriter must be idle until the first has finished, or the verdict could
            // appear before the heading.
            QCOMPARE(t8->estado().fase(), Estado_Tiper::Fase::Inactivo);
            while (t1->estado().fase() != Estado_Tiper::Fase::Terminado) t1->estado().tick();
            // The first one's Fin has started it, with a wait of 3000 ms and then 200 ms a
            // character, half the speed of the heading.
            QCOMPARE(t8->estado().fase(), Estado_Tiper::Fase::Esperando);
            QCOMPARE(t8->estado().intervalo(Estado_Tiper::Reloj::Demora), 3000);
            QCOMPARE(t8->estado().intervalo(Estado_Tiper::Reloj::Escritura), 200);
            QVERIFY(dibu->isHidden() && boton->isHidden());

            escribirTodo(d);
            QVERIFY(dibu->isVisible() && boton->isVisible());
            // Both sides are converted because a trip through a pixmap may change the format, and
            // images of different formats do not compare equal.
            QCOMPARE(dibu->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                     imagenTema(superado ? Imagen_Tema::Superado : Imagen_Tema::No_Superado).convertToFormat(QImage::Format_ARGB32));
            QCOMPARE(boton->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                     imagenTema(Imagen_Tema::Boton1c).convertToFormat(QImage::Format_ARGB32));
            // QRect::bottom() is the last row inside the rectangle, so 599 means flush with the
            // edge of a window 600 high.
            QCOMPARE(dibu->geometry().bottom(), 599);
            QCOMPARE(boton->geometry().bottom(), 599);
            // Centred in 800 pixels: a picture 200 wide at x = 300 covers 300 to 499, and the
            // middle rounds down to 399.
            QCOMPARE(dibu->geometry().center().x(), 399);
            QCOMPARE(boton->geometry().center().x(), 399);

            // Every line reads its whole text, stays inside the window and below the last.
            QRect anterior;
            for (int i = 1; i <= 8; ++i) {
                auto* l = d.findChild<QLabel*>(QStringLiteral("Label%1").arg(i));
                QCOMPARE(l->text(), hoja.textos()[size_t(i - 1)].trimmed());
                QVERIFY(QRect(0, 0, 800, 600).contains(l->geometry()));
                QCOMPARE(l->x(), 10);
                // The difference counts the free rows between two labels: a label ending at row 49
                // and the next starting at 60 leave 10. The last two lines are set off by 20.
                if (i > 1) QCOMPARE(l->y() - anterior.bottom() - 1, i >= 7 ? 20 : 10);
                anterior = l->geometry();
            }
            // After the loop `anterior` holds the last label, so the text must end above the
            // picture.
            QVERIFY(anterior.bottom() < dibu->y());
            const auto* l2 = d.findChild<QLabel*>(QStringLiteral("Label2"));
            // The height the wrapped text needs at this width has to fit the label, or its last
            // line would be cut off.
            QVERIFY(l2->heightForWidth(l2->width()) <= l2->height());
            const QColor veredicto = d.findChild<QLabel*>(QStringLiteral("Label8"))->palette().color(QPalette::WindowText);
            QCOMPARE(veredicto, superado ? QColor(0, 0x80, 0) : QColor(0x80, 0, 0));
            QCOMPARE(d.findChild<QLabel*>(QStringLiteral("Label1"))->palette().color(QPalette::WindowText),
                     QColor(0, 0, 0xC0));

            if (superado) guardarCaptura(d.grab().toImage(), QStringLiteral("resultado"));
            else guardarCaptura(d.grab().toImage(), QStringLiteral("resultado_no_superado"));

            // A QDialog closes on Escape by default; the sheet must ignore it and leave the button
            // as the way out.
            QTest::keyClick(&d, Qt::Key_Escape);
            QVERIFY(d.isVisible());
            QTest::mouseClick(boton, Qt::LeftButton);
            QVERIFY(!d.isVisible());
            QCOMPARE(d.result(), int(QDialog::Accepted));
        });
        Mostrar_Puntuador(c);
        // Without this flag the test would pass if the window never opened, since the checks above
        // would not have run.
        QVERIFY(visto);
    }

    void aviso_data()
    {
        QTest::addColumn<int>("dialogo");
        QTest::addColumn<int>("imagen"); // Imagen_Tema; 0 for none
        QTest::addColumn<int>("actividad");
        QTest::addColumn<QString>("cierre");
        QTest::addColumn<QString>("captura");
        QTest::newRow("bien, tecla") << 0 << int(Imagen_Tema::Bien) << 8 << "tecla" << "aviso_bien";
        QTest::newRow("mal, ratón") << 1 << int(Imagen_Tema::Mal) << 7 << "raton" << "aviso_mal";
        QTest::newRow("marcada, reloj") << 2 << int(Imagen_Tema::Marca) << 6 << "reloj" << "aviso_marca";
        // A result other than 0, 1 or 2 still opens the notice, with its own activity code but no
        // picture; the empty last column skips the capture.
        QTest::newRow("otro valor: sin imagen") << 5 << 0 << 10 << "tecla" << "";
    }

    // Opens the notice for one dialog result and closes it by the row's own means: a key, the
    // mouse or the clock.
    void aviso()
    {
        QFETCH(int, dialogo);
        QFETCH(int, imagen);
        QFETCH(int, actividad);
        QFETCH(QString, cierre);
        QFETCH(QString, captura);
        QVERIFY(cargar(1, {}));
        e.Resultado_Dialogo = qint16(dialogo);
        // Starts from another activity, so the code checked inside the window must have been set
        // by opening it.
        e.ponerActividad(actividad::kTest0);
        bool visto = false;
        auto c = contexto([&](QDialog& d) {
            visto = true;
            auto& aviso = static_cast<BienMal&>(d);
            QCOMPARE(d.objectName(), QStringLiteral("BienMal"));
            QCOMPARE(aviso.imagen().has_value(), imagen != 0);
            if (imagen != 0) QCOMPARE(int(*aviso.imagen()), imagen);
            QCOMPARE(e.Codigo_Actividad, actividad);
            auto* fondo = d.findChild<QLabel*>(QStringLiteral("Fondo"));
            QVERIFY(fondo);
            if (imagen != 0) {
                const QImage esperada = imagenTema(Imagen_Tema(imagen));
                QCOMPARE(d.size(), esperada.size());
                QCOMPARE(fondo->geometry(), QRect(QPoint(0, 0), esperada.size()));
                // RGB32 leaves transparency out of the comparison; just the colours have to match.
                QCOMPARE(fondo->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                         esperada.convertToFormat(QImage::Format_RGB32));
            } else {
                QVERIFY(fondo->pixmap().isNull());
            }
            QVERIFY(aviso.reloj()->isActive());
            QCOMPARE(aviso.reloj()->interval(), 3000);
            d.show();
            if (!captura.isEmpty()) guardarCaptura(d.grab().toImage(), captura);

            QTest::mousePress(fondo, Qt::LeftButton);
            QVERIFY(d.isVisible()); // a press alone does not close it
            // The mouse row releases the button pressed just above, which completes the click. The
            // clock row calls the timeout handler directly instead of waiting 3 seconds.
            if (cierre == u"tecla") QTest::keyClick(&d, Qt::Key_A);
            else if (cierre == u"raton") QTest::mouseRelease(fondo, Qt::LeftButton);
            else aviso.Tiempo_Cumplido();
            QVERIFY(!d.isVisible());
            // A clock left running could fire on a notice that is already closed.
            QVERIFY(!aviso.reloj()->isActive());
            QCOMPARE(d.result(), int(QDialog::Accepted));
        });
        Mostrar_BienMal(c);
        QVERIFY(visto);
    }

    void sino_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<QPoint>("salir");
        QTest::addColumn<QPoint>("regresar");
        QTest::addColumn<QPoint>("salirVisto");
        QTest::addColumn<QPoint>("regresarVisto");
        QTest::addColumn<QString>("captura");
        QTest::newRow("salir, botones del diseño")
            << "Boton1" << 1 << QPoint(13, 189) << QPoint(167, 189) << QPoint(13, 189) << QPoint(167, 189) << "confirmar";
        // Takes the positions from a newly made header instead of writing them down, so this row
        // follows the defaults if they change.
        const Cabecera_Test nueva = Cabecera_Test::Nueva(Iniciales_Cabecera{});
        const QPoint salirNueva = Rect_Elemento(nueva, elemento_cabecera::kBotonSalir).topLeft();
        const QPoint regresarNueva = Rect_Elemento(nueva, elemento_cabecera::kBotonRegresar).topLeft();
        QTest::newRow("regresar, cabecera nueva")
            << "Boton2" << 0 << salirNueva << regresarNueva << salirNueva << regresarNueva << "";
        // Each coordinate is held inside the window on its own: (900, -40) becomes (180, 0), while
        // (100, 500) keeps its x and becomes (100, 205). The upper limits depend on the sizes of
        // the background and button pictures.
        QTest::newRow("botón fuera de la ventana vuelve dentro")
            << "Boton1" << 1 << QPoint(900, -40) << QPoint(100, 500) << QPoint(180, 0) << QPoint(100, 205) << "";
    }

    // Places both buttons through the header, checks where they end up, and then tries the ways of
    // closing that must fail before clicking the row's button.
    void sino()
    {
        QFETCH(QString, boton);
        QFETCH(int, respuesta);
        QFETCH(QPoint, salir);
        QFETCH(QPoint, regresar);
        QFETCH(QPoint, salirVisto);
        QFETCH(QPoint, regresarVisto);
        QFETCH(QString, captura);
        QVERIFY(cargar(1, [&](Cabecera_Test& c) {
            using namespace elemento_cabecera;
            c.Diseno_X[kBotonSalir] = qint16(salir.x()), c.Diseno_Y[kBotonSalir] = qint16(salir.y());
            c.Diseno_X[kBotonRegresar] = qint16(regresar.x()), c.Diseno_Y[kBotonRegresar] = qint16(regresar.y());
        }));
        // Neither button gives 7, so finding it after Escape and close() shows that they left the
        // answer alone, and the final check shows that the click wrote it.
        e.Resultado_Dialogo = 7;
        bool visto = false;
        auto c = contexto([&](QDialog& d) {
            visto = true;
            QCOMPARE(d.objectName(), QStringLiteral("SINO"));
            QCOMPARE(e.Codigo_Actividad, actividad::kDialogoSiNo);
            const QImage fondo = imagenTema(Imagen_Tema::Confirmar);
            QVERIFY(!fondo.isNull());
            QCOMPARE(d.size(), fondo.size());
            auto* b1 = d.findChild<Imagen_Pulsable*>(QStringLiteral("Boton1"));
            auto* b2 = d.findChild<Imagen_Pulsable*>(QStringLiteral("Boton2"));
            QVERIFY(b1 && b2);
            QCOMPARE(b1->pos(), salirVisto);
            QCOMPARE(b2->pos(), regresarVisto);
            // A button takes its size from its own picture, not from the header, which is given
            // just a position here.
            QCOMPARE(b1->size(), imagenTema(Imagen_Tema::Confirmar_Sal).size());
            QCOMPARE(b2->size(), imagenTema(Imagen_Tema::Confirmar_Ret).size());
            d.show();
            if (!captura.isEmpty()) guardarCaptura(d.grab().toImage(), captura);

            QTest::keyClick(&d, Qt::Key_Escape);
            d.close();
            QVERIFY(d.isVisible()); // only the buttons close it
            QCOMPARE(e.Resultado_Dialogo, qint16(7));
            QTest::mouseClick(d.findChild<Imagen_Pulsable*>(boton), Qt::LeftButton);
            QVERIFY(!d.isVisible());
        });
        Mostrar_SINO(c);
        QVERIFY(visto);
        QCOMPARE(e.Resultado_Dialogo, qint16(respuesta));
    }

    void sinoSinImagenes()
    {
        // A package without the dialog's pictures still offers both ways out.
        QVERIFY(cargar(1, [](Cabecera_Test& c) {
            using namespace elemento_cabecera;
            c.Diseno_X[kBotonSalir] = 10, c.Diseno_Y[kBotonSalir] = 10, c.Diseno_X[kBotonRegresar] = 200, c.Diseno_Y[kBotonRegresar] = 10;
        }));
        // Emptied after the load, because loading is what fills these slots, and before the window
        // opens and reads them.
        for (Imagen_Tema i : {Imagen_Tema::Confirmar, Imagen_Tema::Confirmar_Sal, Imagen_Tema::Confirmar_Ret})
            e.Partes[size_t(Ranura_Tema(i))].clear();
        auto c = contexto([&](QDialog& d) {
            auto* b1 = d.findChild<Imagen_Pulsable*>(QStringLiteral("Boton1"));
            auto* b2 = d.findChild<Imagen_Pulsable*>(QStringLiteral("Boton2"));
            QCOMPARE(b1->text(), QStringLiteral("Salir"));
            QCOMPARE(b2->text(), QStringLiteral("Regresar"));
            // With no background to give the window its size, it must still be large enough to
            // hold both buttons where the header puts them.
            QVERIFY(QRect(QPoint(0, 0), d.size()).contains(b1->geometry()));
            QVERIFY(QRect(QPoint(0, 0), d.size()).contains(b2->geometry()));
            d.show();
            QTest::mouseClick(b2, Qt::LeftButton);
            QVERIFY(!d.isVisible());
        });
        // Starts at the opposite answer, so the 0 below proves both that the window ran and that
        // Regresar wrote its result; no separate flag is needed.
        e.Resultado_Dialogo = 1;
        Mostrar_SINO(c);
        QCOMPARE(e.Resultado_Dialogo, qint16(0));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its generated code has to be included after it,
// or the program would not link.
QTEST_MAIN(tst_Puntuacion)
#include "tst_Puntuacion.moc"
