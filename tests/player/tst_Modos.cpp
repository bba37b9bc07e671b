// Each run mode from the package to its stored result, through the real screens,
// answered as a student would: the modal seam clicks the controls of each window.
#include "tests/comun/Avisos_Grabados.h"
#include "player/Base_Alumno.h"
#include "player/logica/Conductor_Run.h"
#include "tests/comun/Fabrica_Paquetes.h"
#include "core/formatos/Modos_Test.h"
#include "core/formatos/Modulo_Trabajos.h"
#include "player/Pantallas_Player.h"

#include <QTemporaryDir>
#include <QtTest>

class tst_Modos : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<Estado_Run> e;
    Avisos_Grabados avisos;
    std::unique_ptr<Pantallas_Player> pantallas;
    QStringList vistas;
    // Per question number: which answer the student clicks each time it is shown.
    QMap<int, QList<int>> elecciones;

    QString ruta(const QString& n) const { return dir.filePath(n); }

    static void clic(QWidget* w)
    {
        QVERIFY(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2));
    }
    static QWidget* hijo(QWidget* v, const QString& n) { return v->findChild<QWidget*>(n); }
    bool visible(QDialog& d, const QString& n) { QWidget* w = hijo(&d, n); return w && w->isVisibleTo(&d); }

    // Answers a question screen at its current question, then steps on.
    void responder(QDialog& d)
    {
        const int q = e->preguntaActual();
        QList<int>& lista = elecciones[q];
        const int a = lista.isEmpty() ? 1 : lista.takeFirst();
        if (a > 0) clic(hijo(&d, QStringLiteral("OPCI_%1").arg(a)));
    }

    // The student's hand: what each window gets.
    void alumno(QDialog& d)
    {
        const QString n = d.objectName();
        vistas << n;
        const int total = e->Cabecera.Num_Preguntas;
        if (n == "intro") {
            clic(hijo(&d, "Boton"));
        } else if (n == "TEST_0") {
            for (int i = 0; i < total; ++i) {
                responder(d);
                clic(hijo(&d, "boton_3"));
            }
            clic(hijo(&d, "boton_0"));
        } else if (n == "TEST_2") {
            // Until every question has been checked right once, or the screen gives up.
            for (int vueltas = 0; vueltas < 4 * total && d.result() != QDialog::Accepted; ++vueltas) {
                const int antes = e->Posicion;
                responder(d);
                clic(hijo(&d, "boton_3"));
                if (antes == total && e->Posicion == 1) break;
            }
            clic(hijo(&d, "boton_0"));
        } else if (n == "TEST_1") {
            responder(d);
            clic(hijo(&d, "boton_3"));
        } else if (n == "Respuesta1") {
            for (int i = 0; i < total; ++i) clic(hijo(&d, "boton_3"));
            clic(hijo(&d, "boton_0"));
        } else if (n == "TEST_4") {
            for (int i = 0; i < total; ++i) clic(hijo(&d, "boton_3"));
            clic(hijo(&d, "boton_0"));
        } else if (n == "SINO") {
            // Going back has the keyboard when the dialog opens: a stray Enter never leaves.
            d.show();
            QTRY_COMPARE(QApplication::focusWidget(), hijo(&d, "Boton2"));
            clic(hijo(&d, "Boton1")); // leave
        } else if (n == "Puntuador") {
            d.done(QDialog::Accepted);
        }
        if (d.isVisible() || d.result() == 0) d.done(QDialog::Accepted);
    }

    Conductor_Run::Despues correr(const QString& p, Conductor_Run::Variante v = Conductor_Run::Variante::Archivo)
    {
        Ordenes_Run ordenes(*e);
        Carga_Paquete carga(*e, ordenes);
        Conductor_Run c(*e, carga, *pantallas, avisos);
        e->Ruta_Trabajo = p;
        return c.Abrir_Y_Ejecutar(v);
    }

private Q_SLOTS:
    void init()
    {
        e = std::make_unique<Estado_Run>();
        e->Ruta_Aplicacion = ruta("app/");
        e->Raiz_Temporal = ruta("cache/");
        avisos = Avisos_Grabados();
        pantallas = std::make_unique<Pantallas_Player>(*e, avisos);
        pantallas->contexto().modales.ejecutar = [this](QDialog& d) { alumno(d); };
        vistas.clear();
        elecciones.clear();
    }

    void modos_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QStringList>("esperadas"); // every modal window, in the order shown
        QTest::addColumn<int>("estado");
        QTest::addColumn<int>("puntuacion");
        QTest::newRow("0 test") << modo_test::kTest << QStringList{"intro", "TEST_0", "SINO", "Puntuador"} << 1 << 3;
        QTest::newRow("1 curso calificado") << modo_test::kCursoCalificado
            << QStringList{"intro", "Respuesta1", "TEST_1", "TEST_1", "TEST_1", "SINO", "Puntuador"} << 1 << 3;
        // Each answer checked right shows its notice before the screen steps on.
        QTest::newRow("2 correccion") << modo_test::kCorreccion
            << QStringList{"intro", "TEST_2", "BienMal", "BienMal", "BienMal", "SINO", "Puntuador"} << 1 << 3;
        QTest::newRow("3 curso y test") << modo_test::kCursoCompleto << QStringList{"intro", "TEST_4", "SINO", "TEST_0", "SINO", "Puntuador"} << 1 << 3;
        QTest::newRow("4 curso") << modo_test::kCurso << QStringList{"intro", "TEST_4", "SINO"} << 0 << 0;
    }
    void modos()
    {
        QFETCH(int, modo);
        QFETCH(QStringList, esperadas);
        QFETCH(int, estado);
        QFETCH(int, puntuacion);
        const QString p = ruta(QStringLiteral("m%1.trk").arg(modo));
        QVERIFY(fabrica::paquete(p, 3, 3, [&](Cabecera_Test& h) {
            h.Modo_Test = quint8(modo);
            h.Mostrar_Evaluacion = 1;
            h.Max_Fallos = 0;
            h.Diseno_X[elemento_cabecera::kBotonContinuar] = 330;
            h.Diseno_Y[elemento_cabecera::kBotonContinuar] = 500;
        }, {}, QStringLiteral("Bienvenida")));
        QCOMPARE(correr(p), Conductor_Run::Despues::Cerrar_Ventana);
        // The exact order: a screen missing, added or swapped with another fails, and the
        // message shows both whole sequences.
        QCOMPARE(vistas.join(u' '), esperadas.join(u' '));
        QCOMPARE(int(e->Trabajo.Estado), estado);
        QCOMPARE(e->Trabajo.Puntuacion, puntuacion);
        if (modo != modo_test::kCurso) {
            QCOMPARE(int(e->Trabajo.Num_Preguntas), 3);
            QCOMPARE(int(e->Trabajo.Resultado[0]), 1);
        }
        QVERIFY(avisos.mostrados.isEmpty());
    }

    void correccionConFalloPrevio()
    {
        // Question 1 answered wrong (answer 2) before right: scored as wrong.
        const QString p = ruta("corr.trk");
        QVERIFY(fabrica::paquete(p, 3, 3, [](Cabecera_Test& h) {
            h.Modo_Test = modo_test::kCorreccion;
            h.Mostrar_Evaluacion = 0;
            h.Max_Fallos = 1;
        }));
        elecciones[1] = {2, 2, 1}; // wrong, then a click takes it back, then the right one
        QCOMPARE(correr(p), Conductor_Run::Despues::Cerrar_Ventana);
        QCOMPARE(int(e->Trabajo.Resultado[0]), 4);
        QCOMPARE(int(e->Trabajo.Resultado[1]), 1);
        QCOMPARE(int(e->Trabajo.Num_Errores), 1);
        QCOMPARE(int(e->Trabajo.Estado), 2); // one error with Max_Fallos 1 fails
    }

    void cdGuardaElResultadoEnLaLista()
    {
        const QString p = ruta("cd.trk");
        QVERIFY(fabrica::paquete(p, 2, 3, [](Cabecera_Test& h) { h.Mostrar_Evaluacion = 0; }));
        QDir().mkpath(e->Ruta_Aplicacion + "wrk");
        e->Lista_CD = "CURSO1.wrk";
        e->Trabajo.Id_Trabajo = 1;
        elecciones[2] = {3};
        QCOMPARE(correr(p, Conductor_Run::Variante::CDROM), Conductor_Run::Despues::Volver_Al_Menu);
        const Registro_Trabajo r = Modulo_Trabajos::Primer_Pendiente(e->Ruta_Aplicacion + "wrk/CURSO1.wrk");
        QCOMPARE(r.Marca, 0); // nothing pending: the entry is done
        QFile f(e->Ruta_Aplicacion + "wrk/CURSO1.wrk");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const Registro_Trabajo guardado = Registro_Trabajo::Desde_Bytes(f.read(Registro_Trabajo::kTamano));
        QCOMPARE(guardado.Id_Trabajo, 1);
        QCOMPARE(int(guardado.Resultado[0]), 1);
        QCOMPARE(int(guardado.Resultado[1]), 4);
        QVERIFY(guardado.Fecha_Realizado > 0);
    }

    // The run window's end: a refused package ends the player with status 1, a work
    // run to its end with 0, and neither leaves anything in the scratch folder.
    void salidaDeLaVentana_data()
    {
        QTest::addColumn<bool>("rechazado");
        QTest::newRow("trabajo hecho") << false;
        QTest::newRow("paquete rechazado") << true;
    }
    void salidaDeLaVentana()
    {
        QFETCH(bool, rechazado);
        const QString p = ruta("salida.trk");
        QVERIFY(fabrica::paquete(p, 2, 3, [](Cabecera_Test& h) { h.Modo_Test = modo_test::kCurso; }));
        if (rechazado) QVERIFY(fabrica::tocarCabecera(p, [](Cabecera_Test& c) { c.Parte_Posicion[3] += 1; }));
        e->Ruta_Trabajo = p;
        Base_Alumno ventana(*e, *pantallas, avisos);
        ventana.Empezar();
        QCOMPARE(ventana.codigoSalida(), rechazado ? 1 : 0);
        QCOMPARE(vistas.isEmpty(), rechazado);
        QVERIFY(QDir(e->carpetaTemporal()).isEmpty());
    }
};

QTEST_MAIN(tst_Modos)
#include "tst_Modos.moc"
