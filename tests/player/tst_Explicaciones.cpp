// The explanation screens (Respuesta0, Respuesta1), the course screen TEST_4 and the
// introduction, over packages made by the core's writers. The windows they open over
// themselves (the yes/no dialog SINO, the notice BienMal, the question screen TEST_1)
// are the real ones, answered by clicks through the context's modal seam.
//
// QUIZ_CAPTURAS=<folder> makes `capturas` save the pictures of docs/screens.
#include "tests/player/Capturas.h"
#include "core/formatos/Modos_Test.h"
#include "player/controles/cRONOMETRO.h"
#include "tests/comun/Motor_Falso.h"
#include "tests/comun/Run_De_Prueba.h"
#include "player/pantallas/Intro.h"
#include "player/pantallas/Respuesta0.h"
#include "player/pantallas/Respuesta1.h"
#include "player/pantallas/TEST_4.h"
#include "player/pantallas/Ventanas_Run.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {


QLabel* control(QWidget& w, const QString& nombre) { return w.findChild<QLabel*>(nombre); }

QString texto(QWidget& w) { return w.findChild<QTextEdit*>(QStringLiteral("RTL"))->toPlainText(); }

cRONOMETRO* barra(QWidget& w) { return w.findChild<cRONOMETRO*>(QStringLiteral("cRONo")); }

void pulsar(QWidget& w, const QString& nombre)
{
    QLabel* b = control(w, nombre);
    QVERIFY2(b && b->isVisible(), qPrintable(nombre));
    QTest::mouseClick(b, Qt::LeftButton);
}

void tics(QWidget& w, int n)
{
    for (int i = 0; i < n; ++i) barra(w)->estado().tick();
}

using Ajuste_Pregunta = std::function<void(int, Registro_Pregunta&, Contenido_Pregunta&)>;

} // namespace

class tst_Explicaciones : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    Run_De_Prueba run{dir.path()};
    Estado_Run& e = run.e;
    Avisos_Grabados& avisos = run.avisos;
    Contexto_Pantalla& c = run.c;
    int reproducciones = 0;

    // Builds, loads and extracts a package of n questions, as the run driver does.
    bool cargar(int n, const std::function<void(Cabecera_Test&)>& cabecera = {}, const Ajuste_Pregunta& pregunta = {},
                const QString& intro = {})
    {
        return run.cargar(dir.filePath(QStringLiteral("p.trk")), n, cabecera, pregunta, intro);
    }

    // How the windows a screen opens over itself are answered, and what they showed.
    QStringList vistas;       // "SINO", "BienMal <Resultado_Dialogo>", "TEST_1 <its counter>"
    QList<int> sino;          // the yes/no dialog: 1 leave, 0 go back (empty: go back)
    QList<bool> pasosTest;    // TEST_1: true its next button, false its previous (empty: next)
    std::function<void()> durante; // runs while any of them is up

    void responder(QDialog& d)
    {
        const QString nombre = d.objectName();
        if (durante) durante();
        if (nombre == u"SINO") {
            vistas << nombre;
            pulsar(d, sino.isEmpty() || sino.takeFirst() == 0 ? "Boton2" : "Boton1");
        } else if (nombre == u"BienMal") {
            vistas << QStringLiteral("BienMal %1").arg(e.Resultado_Dialogo);
            QTest::mouseClick(&d, Qt::LeftButton); // a click takes the notice away
        } else if (nombre == u"TEST_1") {
            vistas << QStringLiteral("TEST_1 ") + control(d, "Label1")->text();
            pulsar(d, pasosTest.isEmpty() || pasosTest.takeFirst() ? "boton_3" : "boton_2");
        } else {
            QFAIL(qPrintable(QStringLiteral("unexpected window ") + nombre));
        }
        QVERIFY2(d.isHidden(), qPrintable(nombre));
    }

    // Runs `mostrar` with its window shown and handed to `guion`; the windows it opens
    // are answered by `responder`. Fails when the window never came up.
    void ejecutar(const std::function<void(Contexto_Pantalla&)>& mostrar, const std::function<void(QDialog&)>& guion)
    {
        bool visto = false;
        c.modales.ejecutar = [&](QDialog& d) {
            d.show();
            if (visto) return responder(d);
            visto = true;
            guion(d);
        };
        mostrar(c);
        QVERIFY(visto);
    }

    QImage tema(Imagen_Tema i) const { return QImage(e.Partes[size_t(Ranura_Tema(i))]); }

private Q_SLOTS:
    void init()
    {
        e = Estado_Run();
        e.Raiz_Temporal = dir.filePath(QStringLiteral("cache/"));
        vistas.clear();
        sino.clear();
        pasosTest.clear();
        durante = {};
        reproducciones = 0;
        c.modales.ejecutar = [](QDialog&) { QFAIL("no window expected"); };
        c.fabricaMedia = {};
    }

    // Options of the explanation buttons and the buttons each window shows: A active with
    // its "c" picture, I inactive with its plain picture, i inactive with the "c" picture,
    // - hidden.
    void botones_data()
    {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QList<int>>("opciones");
        QTest::addColumn<QString>("vistos");
        using namespace opcion_boton;
        const QList<int> salirOculto{kOculto, kActivo, kActivo, kActivo, kActivo},
            inactivos{kInactivo, kInactivo, kInactivo, kInactivo, kInactivo}, soloSalir{kActivo, kOculto, kOculto, kOculto, kOculto};
        QTest::newRow("Respuesta0, salir oculto por el autor") << "Respuesta0" << salirOculto << "AA---";
        QTest::newRow("Respuesta0, inactivos") << "Respuesta0" << inactivos << "AIIII";
        QTest::newRow("Respuesta0, solo salir") << "Respuesta0" << soloSalir << "A----";
        QTest::newRow("Respuesta1, salir oculto") << "Respuesta1" << salirOculto << "-AAAI";
        QTest::newRow("Respuesta1, inactivos") << "Respuesta1" << inactivos << "IIIII";
        QTest::newRow("Respuesta1, solo salir") << "Respuesta1" << soloSalir << "A----";
        QTest::newRow("TEST_4, salir oculto") << "TEST_4" << salirOculto << "-AAAi";
        QTest::newRow("TEST_4, inactivos") << "TEST_4" << inactivos << "IIIIi";
    }
    void botones()
    {
        QFETCH(QString, ventana);
        QFETCH(QList<int>, opciones);
        QFETCH(QString, vistos);
        QVERIFY(cargar(2, {}, [&](int, Registro_Pregunta& r, Contenido_Pregunta&) {
            for (int k = 0; k < boton::kTotal; ++k) r.Diseno_Opcion[size_t(elemento::Boton_Explicacion(k))] = quint8(opciones[k]);
        }));
        std::unique_ptr<Pantalla_Run> w;
        if (ventana == u"Respuesta0") w = std::make_unique<Respuesta0>(c);
        else if (ventana == u"Respuesta1") w = std::make_unique<Respuesta1>(c);
        else w = std::make_unique<TEST_4>(c);
        w->show();
        for (int k = 0; k < boton::kTotal; ++k) {
            auto* b = static_cast<Imagen_Pulsable*>(control(*w, QStringLiteral("boton_%1").arg(k)));
            const QChar v = vistos[k];
            QCOMPARE(b->isVisible(), v != u'-');
            if (v == u'-') continue;
            QCOMPARE(b->activo, v == u'A');
            const Imagen_Tema imagen = v == u'I' ? Imagen_Boton_Inactivo(k) : Imagen_Boton_Activo(k);
            QCOMPARE(b->geometry(), QRect(QPoint(55 + 145 * k, 490), Tema_Predeterminado::Tamano(imagen))); // the default layout of explanation button k
            QCOMPARE(b->pixmap().toImage(), tema(imagen).convertToFormat(b->pixmap().toImage().format()));
        }
    }

    void respuesta0SalirYMarcar()
    {
        QVERIFY(cargar(3, {}, [](int, Registro_Pregunta& r, Contenido_Pregunta&) {
            r.Diseno_Opcion[elemento::Boton_Explicacion(boton::kSalir)] = opcion_boton::kOculto; // the author hid it: leaving must still work
            r.Color_Explicacion = 0x0080FFFF;
        }));
        e.Orden_Preguntas = {0, 3, 1, 2};
        e.Posicion = 3;
        ejecutar(Mostrar_Respuesta0, [&](QDialog& d) {
            QCOMPARE(d.objectName(), "Respuesta0");
            QCOMPARE(control(d, "Label1")->text(), "3/3"); // the position
            QCOMPARE(texto(d), "Explicación 2");
            auto* rtl = d.findChild<QTextEdit*>("RTL");
            QCOMPARE(rtl->geometry(), QRect(63, 189, 527, 199));
            QCOMPARE(rtl->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x80));
            pulsar(d, "boton_1");
            QCOMPARE(vistas, QStringList{"BienMal 2"});
            QCOMPARE(int(e.Marcadas[2]), 1);
            QVERIFY(d.isVisible());
            QTest::keyClick(&d, Qt::Key_Escape);
            QVERIFY(d.isVisible());
            pulsar(d, "boton_0");
            QVERIFY(d.isHidden());
        });
        QCOMPARE(int(e.Posicion), 3);
    }

    // Mode 1: explanation, its question, the next explanation ... and round again.
    void respuesta1Ciclo()
    {
        QVERIFY(cargar(3));
        e.Orden_Preguntas = {0, 3, 1, 2};
        e.Posicion = 2;
        pasosTest = {true, false, true, true};
        ejecutar(Mostrar_Respuesta1, [&](QDialog& d) {
            const auto ve = [&](int q, int pos) {
                QCOMPARE(texto(d), QStringLiteral("Explicación %1").arg(q));
                QCOMPARE(control(d, "Label1")->text(), QStringLiteral("%1/3").arg(q)); // the question's number
                QCOMPARE(int(e.Posicion), pos);
            };
            ve(3, 1);
            pulsar(d, "boton_3"); // question 3, left by its next button
            ve(1, 2);
            pulsar(d, "boton_3"); // question 1, left by previous: the same explanation again
            ve(1, 2);
            pulsar(d, "boton_3");
            ve(2, 3);
            pulsar(d, "boton_3"); // after the last question, the first explanation
            ve(3, 1);
            QCOMPARE(vistas, (QStringList{"TEST_1 3/3", "TEST_1 1/3", "TEST_1 1/3", "TEST_1 2/3"}));
            pulsar(d, "boton_2"); // previous from the first position
            ve(2, 3);

            vistas.clear();
            sino = {0, 1};
            pulsar(d, "boton_0");
            QVERIFY(d.isVisible());
            QCOMPARE(e.Codigo_Actividad, actividad::kTest0);
            pulsar(d, "boton_0");
            QVERIFY(d.isHidden());
            QCOMPARE(vistas, (QStringList{"SINO", "SINO"}));
        });
    }

    // Mode 1 marks as Respuesta0 does; when the notice closes the student is back on
    // the course, whose activity code is the plain test's.
    void respuesta1Marcar()
    {
        QVERIFY(cargar(2));
        QList<qint32> codigos;
        durante = [&] { codigos << e.Codigo_Actividad; };
        ejecutar(Mostrar_Respuesta1, [&](QDialog& d) {
            QCOMPARE(control(d, "boton_1")->accessibleName(), QStringLiteral("Marcar"));
            pulsar(d, "boton_1");
            QCOMPARE(vistas, QStringList{"BienMal 2"});
            QCOMPARE(codigos, QList<qint32>{actividad::kAvisoMarcada});
            QCOMPARE(int(e.Marcadas[size_t(e.preguntaActual())]), 1);
            QCOMPARE(e.Codigo_Actividad, actividad::kTest0);
            sino = {1};
            pulsar(d, "boton_0");
        });
    }

    // Three explanations of 10 s each; the total time (5 s) runs out on the way.
    void cursoPorTiempo_data()
    {
        QTest::addColumn<bool>("pasoPorTiempo");
        QTest::newRow("con Paso_Por_Tiempo") << true;
        QTest::newRow("sin Paso_Por_Tiempo") << false;
    }
    void cursoPorTiempo()
    {
        QFETCH(bool, pasoPorTiempo);
        QVERIFY(cargar(
            3,
            [&](Cabecera_Test& h) {
                h.Modo_Test = modo_test::kCurso;
                h.Paso_Por_Tiempo = pasoPorTiempo;
                h.Tiempo_Total = 5;
                h.Fin_Por_Tiempo = 1;
                h.Barras_Tiempo = 3;
            },
            [](int, Registro_Pregunta& r, Contenido_Pregunta&) { r.Tiempo_Respuesta = 10; }));
        const auto tiempos = e.Tiempos;
        ejecutar(Mostrar_TEST_4, [&](QDialog& d) {
            QCOMPARE(e.Codigo_Actividad, actividad::kTest4);
            cRONOMETRO* b = barra(d);
            QVERIFY(b->isVisible());
            QCOMPARE(control(d, "Label2")->text(), "1/3");
            QCOMPARE(control(d, "Label2")->pos(), QPoint(11, 11));
            QCOMPARE(control(d, "Label1")->pos(), QPoint(10, 10));
            tics(d, 5);
            QVERIFY(d.isVisible()); // the total time ran out: the course goes on
            tics(d, 24);
            QVERIFY(d.isVisible());
            QVERIFY(b->Pasados() > 0); // counting the overtime
            QCOMPARE(int(e.Posicion), pasoPorTiempo ? 3 : 1);
            QCOMPARE(texto(d), pasoPorTiempo ? "Explicación 3" : "Explicación 1");
            tics(d, 1);
            QCOMPARE(d.isHidden(), pasoPorTiempo);
            if (!pasoPorTiempo) {
                QCOMPARE(b->Get_Timer(1), 0); // its line only empties
                QVERIFY(!b->estado().enMarcha(Estado_Cronometro::Reloj::Parcial));
                tics(d, 60);
                QVERIFY(d.isVisible());
            } else {
                QVERIFY(!b->estado().enMarcha(Estado_Cronometro::Reloj::Total));
            }
        });
        QCOMPARE(e.Tiempos, tiempos); // the course records no times
    }

    void cursoBotones()
    {
        QVERIFY(cargar(3, [](Cabecera_Test& h) { h.Tiempo_Total = 100; }));
        e.Tiempos[2] = 0; // an explanation without time: its line neither counts nor rings
        ejecutar(Mostrar_TEST_4, [&](QDialog& d) {
            cRONOMETRO* b = barra(d);
            const auto enMarcha = [b] {
                return std::pair(b->estado().enMarcha(Estado_Cronometro::Reloj::Total),
                                 b->estado().enMarcha(Estado_Cronometro::Reloj::Parcial));
            };
            QList<std::pair<bool, bool>> pausada;
            durante = [&] { pausada << enMarcha(); };

            tics(d, 3);
            pulsar(d, "boton_1");
            QCOMPARE(vistas, QStringList{"BienMal 2"});
            QCOMPARE(int(e.Marcadas[1]), 1);
            sino = {0};
            pulsar(d, "boton_0");
            QVERIFY(d.isVisible());
            QCOMPARE(e.Codigo_Actividad, actividad::kTest4);
            QCOMPARE(pausada, (QList<std::pair<bool, bool>>{{false, false}, {false, false}}));
            QCOMPARE(enMarcha(), std::pair(true, true));
            QCOMPARE(b->Get_Timer(0), 97);
            QCOMPARE(b->Get_Timer(1), 7);

            pulsar(d, "boton_2"); // previous from the first position: the last one
            QCOMPARE(int(e.Posicion), 3);
            QCOMPARE(control(d, "Label1")->text(), "3/3");
            pulsar(d, "boton_3");
            pulsar(d, "boton_3");
            QCOMPARE(texto(d), "Explicación 2");
            QCOMPARE(enMarcha(), std::pair(true, false));
            tics(d, 15);
            QCOMPARE(int(e.Posicion), 2);
            QCOMPARE(b->Get_Timer(1), 7); // kept while another explanation shows

            sino = {1};
            pulsar(d, "boton_0");
            QVERIFY(d.isHidden());
            QCOMPARE(enMarcha(), std::pair(false, false));
        });
    }

    // End of the explanation's video by the play mode of its media area: again, on as
    // the next button does (only when it can be pressed), or nothing.
    void cursoFinDeVideo_data()
    {
        QTest::addColumn<int>("opcion");
        QTest::addColumn<int>("siguiente"); // option of the explanation's next button
        QTest::addColumn<int>("reproducciones");
        QTest::addColumn<int>("posicion");
        using namespace modo_multimedia;
        using namespace opcion_boton;
        QTest::newRow("otra vez") << int(kRepetir) << int(kActivo) << 2 << 1;
        QTest::newRow("sigue") << int(kSeguir) << int(kActivo) << 2 << 2; // and the next explanation's video starts
        QTest::newRow("sigue, sin botón activo") << int(kSeguir) << int(kInactivo) << 1 << 1;
        QTest::newRow("nada") << int(kUnaVez) << int(kActivo) << 1 << 1;
    }
    void cursoFinDeVideo()
    {
        QFETCH(int, opcion);
        QFETCH(int, siguiente);
        QFETCH(int, reproducciones);
        QFETCH(int, posicion);
        const QString video = dir.filePath("video.avi");
        QVERIFY(fabrica::escribir(video, "RIFF-video"));
        QVERIFY(cargar(2, {}, [&](int, Registro_Pregunta& r, Contenido_Pregunta& cont) {
            r.Parte_Tipo[parte_pregunta::kMultimediaExplicacion] = "avi";
            cont.multimedia_explicacion = video;
            r.Diseno_Opcion[elemento::kMultimediaExplicacion] = quint8(opcion);
            r.Diseno_Opcion[elemento::Boton_Explicacion(boton::kSiguiente)] = quint8(siguiente);
        }));
        Motor_Falso* motor = nullptr;
        c.fabricaMedia = [&](Reproductor_Multimedia::Tipo_Motor, QWidget*) {
            auto m = std::make_unique<Motor_Falso>();
            m->reproducciones = &this->reproducciones;
            motor = m.get();
            return std::unique_ptr<Motor_Multimedia>(std::move(m));
        };
        ejecutar(Mostrar_TEST_4, [&](QDialog& d) {
            auto* wmp = d.findChild<Reproductor_Multimedia*>("WMP");
            QVERIFY(wmp->isVisible());
            QCOMPARE(wmp->geometry(), QRect(640, 40, 70, 70));
            QVERIFY(wmp->archivo().endsWith("TmpPlay/01/2.avi"));
            QCOMPARE(this->reproducciones, 1);
            Q_EMIT motor->terminado();
            QCoreApplication::processEvents();
            QCOMPARE(this->reproducciones, reproducciones);
            QCOMPARE(int(e.Posicion), posicion);
        });
    }

    // The introduction: countdown, continue button by its state, and no other way out.
    void introduccion_data()
    {
        QTest::addColumn<int>("segundos");
        QTest::addColumn<int>("estadoBoton");
        QTest::newRow("sin botón ni cuenta atrás: no se cierra") << 0 << int(opcion_boton::kOculto);
        QTest::newRow("botón que no hace nada, cuenta atrás") << 5 << int(opcion_boton::kInactivo);
        QTest::newRow("botón que cierra") << 0 << int(opcion_boton::kActivo);
    }
    void introduccion()
    {
        QFETCH(int, segundos);
        QFETCH(int, estadoBoton);
        QVERIFY(cargar(
            1,
            [&](Cabecera_Test& h) {
                h.Intro_Segundos = qint16(segundos);
                h.Diseno_Opcion[elemento_cabecera::kBotonContinuar] = quint8(estadoBoton);
                h.Diseno_X[elemento_cabecera::kBotonContinuar] = 350;
                h.Diseno_Y[elemento_cabecera::kBotonContinuar] = 500;
                h.Intro_Color = 0x00E0FFFF;
            },
            {}, QStringLiteral("Bienvenido al curso.")));
        ejecutar(Mostrar_Intro, [&](QDialog& d) {
            QCOMPARE(d.objectName(), "intro");
            QCOMPARE(e.Codigo_Actividad, actividad::kIntroduccion);
            auto* rtb = d.findChild<QTextEdit*>("RTB");
            QCOMPARE(rtb->toPlainText(), "Bienvenido al curso.");
            QCOMPARE(rtb->geometry(), QRect(100, 100, 600, 385));
            QCOMPARE(rtb->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xE0));
            cRONOMETRO* b = barra(d);
            QLabel* boton = control(d, "Boton");
            QCOMPARE(b->isVisible(), segundos != 0);
            QCOMPARE(boton->isVisible(), estadoBoton != opcion_boton::kOculto);
            if (estadoBoton != opcion_boton::kOculto) {
                QCOMPARE(boton->geometry(), QRect(QPoint(350, 500), tema(Imagen_Tema::Continuar).size()));
                pulsar(d, "Boton");
                QCOMPARE(d.isHidden(), estadoBoton == opcion_boton::kActivo);
                if (d.isHidden()) return;
            }
            QTest::keyClick(&d, Qt::Key_Escape);
            d.close();
            QVERIFY(d.isVisible());
            if (segundos == 0) return;
            tics(d, segundos - 1);
            QVERIFY(d.isVisible());
            tics(d, 1);
            QVERIFY(d.isHidden());
        });
    }

    // Pictures for a person to look at: an explanation and the introduction of the demo
    // work, with the default theme.
    void capturas()
    {
        const QString planetas = QStringLiteral(QUIZ_EXAMPLES "/planetas.gif");
        QVERIFY(cargar(
            8,
            [](Cabecera_Test& h) {
                // The continue button centred under the text, as the designer centres it.
                const QSize boton = QImage::fromData(Tema_Predeterminado::Bytes(Imagen_Tema::Continuar)).size();
                h.Diseno_X[elemento_cabecera::kBotonContinuar] = qint16((Pantalla_Run::kAncho - boton.width()) / 2);
                h.Diseno_Y[elemento_cabecera::kBotonContinuar] = 500;
                h.Tiempo_Total = 600;
                h.Barras_Tiempo = 3;
            },
            [&](int q, Registro_Pregunta& r, Contenido_Pregunta& cont) {
                if (q != 2) return;
                cont.rtf[parte_pregunta::kExplicacion] = rtf::desdeTextoPlano(
                    QStringLiteral("Saturno tiene el sistema de anillos más brillante y fácil de ver, formado sobre todo "
                                   "por hielo."));
                cont.multimedia_explicacion = planetas;
                r.Parte_Tipo[parte_pregunta::kMultimediaExplicacion] = "gif";
            },
            QStringLiteral("Bienvenido a este pequeño curso sobre el Sistema Solar.\n\nResponde a ocho preguntas sobre "
                           "los planetas, el Sol y la Luna. Algunas preguntas tienen varias respuestas correctas: "
                           "márcalas todas.\n\n¡Suerte!")));
        // The course screen on the second explanation, a few seconds in.
        ejecutar(Mostrar_TEST_4, [&](QDialog& d) {
            pulsar(d, "boton_3");
            tics(d, 4);
            QVERIFY(d.findChild<QLabel*>("Image1")->isVisible());
            guardarCaptura(d.grab().toImage(), QStringLiteral("explicacion"));
        });
        ejecutar(Mostrar_Intro, [&](QDialog& d) {
            tics(d, 4);
            guardarCaptura(d.grab().toImage(), QStringLiteral("introduccion"));
        });
    }
};

QTEST_MAIN(tst_Explicaciones)
#include "tst_Explicaciones.moc"
