// The rules of the introduction and confirmation designers without their windows:
// where the edge lines and the buttons stop, centring, the introduction switch, the
// button modes with the countdown rule, what closing stores (and what the saved
// package then holds), and the missing-picture report that resets the theme flags.
#include "tests/comun/Avisos_Grabados.h"
#include "core/ajustes/ClavesAjustes.h"
#include "editor/logica/Diseno_Confirmar.h"
#include "editor/logica/Diseno_Intro.h"
#include "editor/logica/Documento_Test.h"
#include "core/formatos/Elementos_Diseno.h"
#include "editor/logica/Graficos_Editor.h"
#include "core/rtf/Rtf.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace elemento_cabecera;

namespace {
// Zero-based index into Documento_Test::Partes. The part table of a saved header counts from one,
// so cerrar() adds 1 when it looks up the same part there.
constexpr int kIntro = parte_paquete::kIntroduccion;

// A new work whose text box spans x 100..700 and y 100..485 (the new-test layout),
// its theme on the default pictures in `sistema`.
void Nuevo(Documento_Test& d, const QString& sistema)
{
    // A new document starts with Guardado set. The tests rely on that when they check whether an
    // operation marks the work as changed.
    d.Nuevo(Iniciales_Cabecera{}, sistema);
    // Element 0 of the Diseno arrays is the text box, held as position and size: 700 - 100 = 600
    // wide and 485 - 100 = 385 high. A mismatch here returns from this helper only, so the calling
    // test is marked failed but runs on.
    QCOMPARE(QRect(d.Cabecera.Diseno_X[0], d.Cabecera.Diseno_Y[0], d.Cabecera.Diseno_Ancho[0], d.Cabecera.Diseno_Alto[0]),
             QRect(100, 100, 600, 385));
}
} // namespace

// The tests share one temporary folder, whose default pictures initTestCase() installs before the
// others run. Each test builds its own document and its own designer over it, so header changes do
// not carry over. graficoAusente() deletes one of the shared pictures and must put it back, or a
// test added after it would start with a picture missing.
class tst_Diseno_Intro : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    // Shared by the tests that do not look at the saved text. cerrar() uses separate folders, so
    // text left here cannot reach its checks.
    QString rutaIntro() const { return dir_.filePath(QStringLiteral("intro.rtf")); }
    QString sistema() const { return dir_.filePath(QStringLiteral("sistema/")); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(sistema()));
        Tabla_Partes partes;
        Avisos_Grabados avisos;
        // The table and the recorded notices are dropped on return; what later tests depend on is
        // the picture files left in sistema().
        QVERIFY(Instalar_Todos_Graficos(sistema(), partes, avisos));
    }

    void bordes_data()
    {
        QTest::addColumn<Borde>("borde");
        QTest::addColumn<int>("destino");
        QTest::addColumn<int>("queda");
        QTest::addColumn<QRect>("caja");
        // The expected box is x, y, width and height, so the right line at 795 gives 795 - 100 =
        // 695. The far limits are 795 for the right line and 595 for the bottom one; left and top
        // stop at 0.
        QTest::newRow("derecho hasta 900: 795") << Borde::Derecho << 900 << 795 << QRect(100, 100, 695, 385);
        // Opposite lines stay at least 50 apart, and the line being moved gives way, not the other
        // one: 100 + 50 = 150.
        QTest::newRow("derecho a 30 del izquierdo: 50") << Borde::Derecho << 130 << 150 << QRect(100, 100, 50, 385);
        QTest::newRow("derecho libre") << Borde::Derecho << 640 << 640 << QRect(100, 100, 540, 385);
        QTest::newRow("izquierdo bajo 0") << Borde::Izquierdo << -40 << 0 << QRect(0, 100, 700, 385);
        // The same gap seen from the other side: the right line stays at 700, so the left one
        // stops at 700 - 50 = 650. Likewise the top line stops at 485 - 50 = 435.
        QTest::newRow("izquierdo sobre el derecho") << Borde::Izquierdo << 690 << 650 << QRect(650, 100, 50, 385);
        QTest::newRow("superior bajo 0") << Borde::Superior << -1 << 0 << QRect(100, 0, 600, 485);
        QTest::newRow("superior a 10 del inferior") << Borde::Superior << 475 << 435 << QRect(100, 435, 600, 50);
        QTest::newRow("inferior hasta 650: 595") << Borde::Inferior << 650 << 595 << QRect(100, 100, 600, 495);
        QTest::newRow("inferior sobre el superior") << Borde::Inferior << 20 << 150 << QRect(100, 100, 600, 50);
    }
    void bordes()
    {
        QFETCH(Borde, borde);
        QFETCH(int, destino);
        QFETCH(int, queda);
        QFETCH(QRect, caja);
        Documento_Test d;
        Nuevo(d, sistema());
        Diseno_Intro di(d, rutaIntro());
        QVERIFY(d.Guardado);
        // The return value is where the line really stopped, which differs from the requested
        // position once a limit applies.
        QCOMPARE(di.Mover_Borde(borde, destino), queda);
        QCOMPARE(di.caja(), caja);
        QVERIFY(!d.Guardado);
        QCOMPARE(Titulo_Diseno(di.caja()), QStringLiteral(" Diseño. X=%1 Y=%2 Ancho=%3 Alto=%4")
                                               .arg(caja.x()).arg(caja.y()).arg(caja.width()).arg(caja.height()));
        // Closing stores the box as the lines bound it.
        QVERIFY(di.Cerrar().ok());
        QCOMPARE(QRect(d.Cabecera.Diseno_X[0], d.Cabecera.Diseno_Y[0], d.Cabecera.Diseno_Ancho[0], d.Cabecera.Diseno_Alto[0]), caja);
    }

    void arrastre_data()
    {
        QTest::addColumn<QPoint>("destino");
        QTest::addColumn<QSize>("tamano");
        QTest::addColumn<QPoint>("queda");
        // The whole button has to stay within 800 x 600, so its limit depends on its size: 800 -
        // 100 = 700 across and, in the next row, 600 - 40 = 560 down.
        QTest::newRow("100 de ancho no pasa de 700") << QPoint(760, 200) << QSize(100, 40) << QPoint(700, 200);
        QTest::newRow("ni del borde inferior") << QPoint(300, 590) << QSize(100, 40) << QPoint(300, 560);
        QTest::newRow("ni bajo 0") << QPoint(-20, -5) << QSize(100, 40) << QPoint(0, 0);
        QTest::newRow("dentro") << QPoint(123, 456) << QSize(100, 40) << QPoint(123, 456);
    }
    void arrastre()
    {
        QFETCH(QPoint, destino);
        QFETCH(QSize, tamano);
        QFETCH(QPoint, queda);
        Documento_Test d;
        Nuevo(d, sistema());
        Diseno_Intro di(d, rutaIntro());
        QCOMPARE(di.Mover_Boton(destino, tamano), queda);
        // Checked without closing the designer: a move writes the button's position to the header
        // at once.
        QCOMPARE(QPoint(d.Cabecera.Diseno_X[kBotonContinuar], d.Cabecera.Diseno_Y[kBotonContinuar]), queda);
        QVERIFY(!d.Guardado);
        QCOMPARE(Titulo_Diseno(queda), QStringLiteral(" Diseño. X=%1 Y=%2").arg(queda.x()).arg(queda.y()));
    }

    void centrar()
    {
        Documento_Test d;
        Nuevo(d, sistema());
        Diseno_Intro di(d, rutaIntro());
        // Odd sizes are used so that every halving in Centrar() leaves a fraction: 701 - 100 =
        // 601, and 487 - 100 = 387 below.
        di.Mover_Borde(Borde::Derecho, 701);  // 601 wide
        di.Mover_Borde(Borde::Inferior, 487); // 387 high
        di.Mover_Boton(QPoint(20, 444), QSize(101, 30));
        // The moves above already marked the work, so the flag is set again to show that centring
        // marks it by itself.
        d.Guardado = true;
        di.Centrar(QSize(101, 30));
        // Fractions dropped: (800 - 601) / 2, (600 - 387) / 2, (800 - 101) / 2.
        QCOMPARE(di.caja(), QRect(99, 106, 601, 387));
        QCOMPARE(di.borde(Borde::Derecho), 700);
        // The button is centred across only; its height on the screen stays at 444.
        QCOMPARE(di.boton(), QPoint(349, 444));
        QVERIFY(!d.Guardado);
    }

    void introduccion()
    {
        Documento_Test d;
        Nuevo(d, sistema());
        // A stored value other than 0 or 1 is brought to 1 when the designer opens, before the
        // switch is touched.
        d.Cabecera.Con_Introduccion = 7;
        Diseno_Intro di(d, rutaIntro());
        QCOMPARE(int(d.Cabecera.Con_Introduccion), 1);
        // The second argument is the answer to the confirmation, and the result is the state the
        // switch ends in. Only switching off depends on the answer; switching on below works with
        // false.
        QVERIFY(di.Poner_Introduccion(false, false)); // answered No: stays on
        QCOMPARE(int(d.Cabecera.Con_Introduccion), 1);
        QVERIFY(!di.Poner_Introduccion(false, true));
        QCOMPARE(int(d.Cabecera.Con_Introduccion), 0);
        QVERIFY(di.Poner_Introduccion(true, false));
        QCOMPARE(int(d.Cabecera.Con_Introduccion), 1);
    }

    // The modes and the countdown: never an introduction without a way to end.
    void modos_data()
    {
        QTest::addColumn<int>("opcion");     // element 3's byte as stored
        QTest::addColumn<int>("segundos");   // Intro_Segundos as stored
        QTest::addColumn<int>("elegido");    // mode chosen (-1: none), then
        QTest::addColumn<int>("tecleado");   // countdown typed (-1: none)
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("cuenta");
        QTest::newRow("abierto con 2: ninguno, sigue 2") << 2 << 15 << -1 << -1 << 2 << 15;
        QTest::newRow("abierto con 9: queda 2") << 9 << 15 << -1 << -1 << 2 << 15;
        // A countdown of 0 is refused unless the mode is 1: both the mode and the countdown are
        // then replaced, giving mode 1 and 30 seconds. In mode 1 the button itself ends the
        // introduction, so 0 can stay.
        QTest::newRow("0 con botón invisible: activo y 30") << 0 << 15 << -1 << 0 << 1 << 30;
        QTest::newRow("0 con botón en 2: activo y 30") << 2 << 15 << -1 << 0 << 1 << 30;
        QTest::newRow("0 con botón activo: se queda 0") << 1 << 15 << -1 << 0 << 1 << 0;
        // Here the mode is what was chosen, so mode 0 is kept and the missing countdown is filled
        // with 30 instead.
        QTest::newRow("invisible sin cuenta: 30") << 1 << 0 << 0 << -1 << 0 << 30;
        QTest::newRow("activo con cuenta: la conserva") << 0 << 15 << 1 << -1 << 1 << 15;
        QTest::newRow("cuenta sobre 2500") << 1 << 15 << -1 << 9000 << 1 << 2500;
    }
    void modos()
    {
        QFETCH(int, opcion);
        QFETCH(int, segundos);
        QFETCH(int, elegido);
        QFETCH(int, tecleado);
        QFETCH(int, modo);
        QFETCH(int, cuenta);
        Documento_Test d;
        Nuevo(d, sistema());
        // Stored values must be in place before the designer is built, because opening is what
        // corrects them, as in the row that turns 9 into 2.
        d.Cabecera.Diseno_Opcion[kBotonContinuar] = quint8(opcion);
        d.Cabecera.Intro_Segundos = qint16(segundos);
        Diseno_Intro di(d, rutaIntro());
        if (elegido >= 0) di.Elegir_Modo(quint8(elegido));
        if (tecleado >= 0) di.Cambiar_Segundos(tecleado);
        QCOMPARE(int(di.modo()), modo);
        QCOMPARE(int(d.Cabecera.Diseno_Opcion[kBotonContinuar]), modo);
        // The mode is already in the header at this point; the countdown is read from the designer
        // and compared with the header only after closing.
        QCOMPARE(di.segundos(), cuenta);
        QVERIFY(di.Cerrar().ok());
        QCOMPARE(int(d.Cabecera.Intro_Segundos), cuenta);
    }

    // Closing: the text is saved where slot 139 points with the introduction on; with
    // it off the slot is emptied and the saved package carries no introduction part.
    void cerrar_data()
    {
        QTest::addColumn<bool>("activa");
        QTest::newRow("con introducción") << true;
        QTest::newRow("sin introducción") << false;
    }
    void cerrar()
    {
        QFETCH(bool, activa);
        Documento_Test d;
        Nuevo(d, sistema());
        // Each row gets its own folder, cerrar1 or cerrar0, so the row without introduction cannot
        // pick up text saved by the other.
        const QString ruta = dir_.filePath(QStringLiteral("cerrar%1/intro.rtf").arg(activa));
        QVERIFY(QDir().mkpath(QFileInfo(ruta).path()));
        {
            Diseno_Intro di(d, ruta);
            QVERIFY(di.Texto_Editado(rtf::desdeTextoPlano(QStringLiteral("Bienvenidos al examen")), 0x00C0FFEE).ok());
            // The edit fills the slot and the colour straight away, before closing. That gives the
            // row without introduction something for Cerrar() to empty.
            QCOMPARE(d.Partes[kIntro], ruta);
            QCOMPARE(d.Cabecera.Intro_Color, 0x00C0FFEE);
            di.Poner_Introduccion(activa, true);
            // Set again after the edits, so the mark checked below can come only from Cerrar().
            d.Guardado = true;
            QVERIFY(di.Cerrar().ok());
            QVERIFY(!d.Guardado); // the switch changed the work
        }
        QCOMPARE(d.Partes[kIntro], activa ? ruta : QString());
        QCOMPARE(int(d.Cabecera.Con_Introduccion), int(activa));
        const QString paquete = dir_.filePath(QStringLiteral("cerrar%1.trk").arg(activa));
        const Resultado guardado = d.Guardar(paquete);
        QVERIFY2(guardado.ok(), qPrintable(guardado.descripcion));
        Cabecera_Test leida;
        QVERIFY(Leer_Cabecera(paquete, leida).ok());
        // Part table entry n holds slot n - 1.
        QCOMPARE(leida.Parte_Longitud[kIntro + 1] > 0, activa);
        if (activa) {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(rtf::textoPlano(f.readAll()), QStringLiteral("Bienvenidos al examen"));
        }
        // Opening again reads the text back only with the introduction on.
        Diseno_Intro otra(d, ruta);
        QCOMPARE(otra.texto().toPlainText(), activa ? QStringLiteral("Bienvenidos al examen") : QString());
    }

    void cerrarSinCambiosNoMarca()
    {
        Documento_Test d;
        Nuevo(d, sistema());
        Diseno_Intro di(d, rutaIntro());
        // Nothing was changed since opening, so closing must leave the saved flag alone.
        QVERIFY(di.Cerrar().ok());
        QVERIFY(d.Guardado);
    }

    void textoQueNoSeGuarda()
    {
        Documento_Test d;
        Nuevo(d, sistema());
        // The folder is not created, so the text file cannot be written. The introduction is
        // switched on next because closing saves the text only in that state.
        Diseno_Intro di(d, dir_.filePath(QStringLiteral("no/existe/intro.rtf")));
        di.Poner_Introduccion(true, false);
        const Resultado r = di.Cerrar();
        QVERIFY(!r.ok());
        QVERIFY(!r.descripcion.isEmpty());
    }

    void confirmar()
    {
        Documento_Test d;
        Nuevo(d, sistema());
        // Starts at 0 so that the final check for 1 shows that Cerrar() sets it.
        d.Cabecera.Diseno_Opcion[kBotonSalir] = 0;
        Diseno_Confirmar dc(d, QSize(300, 240), QSize(120, 40), QSize(110, 40));
        QCOMPARE(dc.seleccionado(), 1);
        QCOMPARE(dc.boton(1), QRect(13, 189, 120, 40));
        // The marker surrounds the selected button with a margin of 6 on each side: 13 - 6 = 7,
        // 189 - 6 = 183, 120 + 12 = 132 and 40 + 12 = 52.
        QCOMPARE(dc.marcador(), QRect(7, 183, 132, 52));
        dc.Seleccionar(2);
        // The limits come from the 300 x 240 picture and the second button's size: 300 - 110 = 190
        // and 240 - 40 = 200.
        QCOMPARE(dc.Mover(2, QPoint(250, 230)), QPoint(190, 200)); // within the picture, not the screen
        QCOMPARE(d.Cabecera.Diseno_X[kBotonRegresar], qint16(190));
        QCOMPARE(dc.marcador(), QRect(184, 194, 122, 52));
        QVERIFY(d.Guardado); // only closing marks the work
        dc.Cerrar();
        QVERIFY(!d.Guardado);
        for (int n = 1; n <= 2; ++n) {
            const int e = n == 1 ? kBotonSalir : kBotonRegresar;
            QCOMPARE(QRect(d.Cabecera.Diseno_X[e], d.Cabecera.Diseno_Y[e], d.Cabecera.Diseno_Ancho[e], d.Cabecera.Diseno_Alto[e]),
                     dc.boton(n));
            QCOMPARE(int(d.Cabecera.Diseno_Opcion[e]), 1);
        }
    }

    void graficoAusente()
    {
        Documento_Test d;
        Nuevo(d, sistema());
        Avisos_Grabados avisos;
        QVERIFY(Comprobar_Graficos(d.Partes, {Imagen_Tema::Fondo, Imagen_Tema::Continuar}, avisos));
        QVERIFY(avisos.mostrados.isEmpty());

        // The path is taken before the file is removed, since both the expected message and the
        // check after reinstalling need it.
        const QString falta = d.Partes[size_t(Ranura_Tema(Imagen_Tema::Continuar))];
        QVERIFY(QFile::remove(falta));
        QVERIFY(!Comprobar_Graficos(d.Partes, {Imagen_Tema::Fondo, Imagen_Tema::Continuar}, avisos));
        // Two pictures were asked for but only one is missing, so just one notice is recorded.
        QCOMPARE(avisos.mostrados.size(), 1);
        QCOMPARE(avisos.mostrados[0].titulo, QStringLiteral("Error detectado nº:53"));
        QCOMPARE(avisos.mostrados[0].texto,
                 QStringLiteral("No se encontró el archivo '%1'\n\nPosiblemente se trate de la falta de un gráfico\n"
                                "reinicie la aplicación para su corrección automatica.").arg(falta));
        QCOMPARE(avisos.mostrados[0].icono, Avisos::Icono::Informacion);
        // Every flag is gone: the next start writes the default pictures again.
        for (const Grupo_Graficos& g : Grupos_Graficos())
            QCOMPARE(Ajustes::Leer_Ajuste(QString::fromLatin1(ajustes::kAplicacion),
                                          QString::fromLatin1(ajustes::kSeccionGraficos), QString::fromLatin1(g.bandera),
                                          QStringLiteral("ausente")),
                     QStringLiteral("ausente"));
        // With the flags gone, installing writes the deleted picture again, which also leaves the
        // shared folder complete.
        QVERIFY(Instalar_Todos_Graficos(sistema(), d.Partes, avisos));
        QVERIFY(QFile::exists(falta));
        // An empty slot is no missing file: it only shows nothing.
        d.Partes[size_t(Ranura_Tema(Imagen_Tema::Fondo))].clear();
        QVERIFY(Comprobar_Graficos(d.Partes, {Imagen_Tema::Fondo}, avisos));
    }
};

// Supplies main() with a QApplication. The moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(tst_Diseno_Intro)
#include "tst_Diseno_Intro.moc"
