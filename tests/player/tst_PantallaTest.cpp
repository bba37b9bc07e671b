// The question screens TEST_0, TEST_2 and TEST_1, driven through their controls and
// the countdown's tick, with the notices and dialogs answered through the modal seam.
#include "player/controles/cRONOMETRO.h"
#include "tests/comun/Motor_Falso.h"
#include "tests/comun/Run_De_Prueba.h"
#include "player/pantallas/Pantalla_Test.h"
#include "core/formatos/Diseno_Pregunta.h"
#include "core/formatos/Imagenes_Tema.h"
#include "ui/Caja_Rtf.h"

#include <QAccessible>
#include <QTemporaryDir>
#include <QtTest>

class tst_PantallaTest : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<Run_De_Prueba> run;
    Estado_Run* e = nullptr;
    Contexto_Pantalla* c = nullptr;
    QStringList modales;           // names of the modal windows shown
    QList<int> respuestasSINO;     // 1 leave, 0 go back

    QString ruta(const QString& n) const { return dir.filePath(n); }

    // Loads a package of n questions with the given header and question changes.
    void cargar(int n, const std::function<void(Cabecera_Test&)>& cab = {},
                const std::function<void(int, Registro_Pregunta&, Contenido_Pregunta&)>& preg = {})
    {
        static int cuenta = 0;
        const QString p = ruta(QStringLiteral("p%1.trk").arg(++cuenta));
        QVERIFY(run->cargar(p, n, cab, preg));
    }

    static void clic(QWidget* w)
    {
        QVERIFY(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2));
    }
    template <class T = QWidget> static T* hijo(QWidget* v, const QString& n) { return v->findChild<T*>(n); }

    // The theme picture `i` of the loaded work, as the screens read it.
    QImage imagenTema(Imagen_Tema i) const
    {
        return Leer_Imagen_Tema(e->Partes[size_t(Ranura_Tema(i))], i).convertToFormat(QImage::Format_ARGB32);
    }
    static QImage imagenDe(QWidget* marcador)
    {
        return static_cast<QLabel*>(marcador)->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    }

    // Question q on screen shows answer orden[i - 1] at place i: its marker and its text
    // box stand at that place of the layout, the box holds that answer's text, the marker
    // is named by the place ("Respuesta A" at the first) and described by that text, and
    // Tab goes through the markers place by place.
    static void comprobarParejas(Pantalla_Test& t, int q, const QList<int>& orden)
    {
        static const QStringList senal{"A", "B", "C"};
        QCOMPARE(t.pregunta(), q);
        const Registro_Pregunta& r = t.registro();
        QCOMPARE(int(r.Num_Respuestas), int(orden.size()));
        QWidget* anterior = nullptr;
        for (int i = 1; i <= orden.size(); ++i) {
            const int a = orden[i - 1];
            const QString texto = QStringLiteral("R%1.%2").arg(q).arg(a);
            auto* marca = hijo(&t, QStringLiteral("OPCI_%1").arg(a));
            auto* caja = hijo<Caja_Rtf>(&t, QStringLiteral("RTB_%1").arg(a));
            QVERIFY(marca && caja && marca->isVisibleTo(&t) && caja->isVisibleTo(&t));
            QCOMPARE(marca->geometry(), Rect_Elemento(r, elemento::Marca(i)));
            QCOMPARE(caja->geometry(), Rect_Elemento(r, elemento::Texto_Respuesta(i)));
            QCOMPARE(caja->textoLegible().trimmed(), texto);
            QCOMPARE(marca->accessibleName(), QStringLiteral("Respuesta ") + senal[i - 1]);
            QCOMPARE(marca->accessibleDescription().trimmed(), texto);
            QCOMPARE(caja->accessibleName(), QStringLiteral("Texto de la respuesta ") + senal[i - 1]);
            if (anterior) {
                QWidget* siguiente = anterior->nextInFocusChain();
                while (siguiente != anterior && (siguiente->isHidden() || !(siguiente->focusPolicy() & Qt::TabFocus)))
                    siguiente = siguiente->nextInFocusChain();
                QCOMPARE(siguiente, marca);
            }
            anterior = marca;
        }
    }

private Q_SLOTS:
    void init()
    {
        run = std::make_unique<Run_De_Prueba>(dir.path());
        e = &run->e;
        c = &run->c;
        modales.clear();
        respuestasSINO.clear();
        c->modales.ejecutar = [this](QDialog& d) {
            modales << d.objectName();
            if (d.objectName() == "SINO") {
                const int r = respuestasSINO.isEmpty() ? 0 : respuestasSINO.takeFirst();
                clic(hijo(&d, r == 1 ? "Boton1" : "Boton2"));
            } else if (d.objectName() == "Respuesta0") {
                clic(hijo(&d, "boton_0"));
            }
            d.close();
        };
    }

    void eleccionSimpleYMultiple()
    {
        cargar(2, {}, [](int q, Registro_Pregunta& r, Contenido_Pregunta&) { r.Multiple = q == 2; });
        Pantalla_Test t(*c, Variante_Test::TEST_0);
        QCOMPARE(t.pregunta(), 1);
        clic(hijo(&t, "OPCI_1"));
        clic(hijo(&t, "OPCI_2"));
        QCOMPARE(int(e->Respuestas_Alumno[1][1]), 0);
        QCOMPARE(int(e->Respuestas_Alumno[1][2]), 1);
        clic(hijo(&t, "OPCI_2"));
        QCOMPARE(int(e->Respuestas_Alumno[1][2]), 0); // a second click takes it back
        clic(hijo(&t, "boton_3"));
        QCOMPARE(t.pregunta(), 2);
        clic(hijo(&t, "OPCI_1"));
        clic(hijo(&t, "OPCI_3"));
        QCOMPARE(int(e->Respuestas_Alumno[2][1]), 1);
        QCOMPARE(int(e->Respuestas_Alumno[2][3]), 1);
        QVERIFY(hijo<QLabel>(&t, "OPCI_1")->pixmap().cacheKey() != hijo<QLabel>(&t, "OPCI_2")->pixmap().cacheKey());
    }

    // A double click is one click: an answer double-clicked stays chosen, "Siguiente"
    // double-clicked moves one question.
    void dobleClic()
    {
        cargar(3);
        Pantalla_Test t(*c, Variante_Test::TEST_0);
        const auto doble = [](QWidget* w) {
            QVERIFY(w);
            const QPoint p(2, 2);
            QTest::mousePress(w, Qt::LeftButton, {}, p);
            QTest::mouseRelease(w, Qt::LeftButton, {}, p);
            QTest::mouseDClick(w, Qt::LeftButton, {}, p);
            QTest::mouseRelease(w, Qt::LeftButton, {}, p);
        };
        QCOMPARE(hijo(&t, "OPCI_2")->accessibleName(), QStringLiteral("Respuesta B"));
        QCOMPARE(hijo(&t, "boton_3")->accessibleName(), QStringLiteral("Siguiente"));
        doble(hijo(&t, "OPCI_2"));
        QCOMPARE(int(e->Respuestas_Alumno[1][2]), 1);
        doble(hijo(&t, "boton_3"));
        QCOMPARE(int(e->Posicion), 2);
        QCOMPARE(t.pregunta(), 2);
    }

    // What a screen reader finds: each marker named by the letter (or number) beside its
    // place, described by its answer's text, a radio button (single choice) or a check
    // box (multiple) that says whether it is chosen; Tab goes through the markers in the
    // order shown, then the buttons left to right; a press through the tree acts as a click.
    void accesibilidad_data()
    {
        QTest::addColumn<bool>("multiple");
        QTest::addColumn<int>("numerica");
        QTest::addColumn<int>("azar");
        QTest::addColumn<QString>("primera");
        QTest::newRow("una respuesta") << false << 0 << 0 << "Respuesta A";
        QTest::newRow("varias respuestas") << true << 0 << 0 << "Respuesta A";
        QTest::newRow("numeradas") << false << 1 << 0 << "Respuesta 1";
        QTest::newRow("al azar") << false << 0 << 2 << "Respuesta A";
    }
    void accesibilidad()
    {
        QFETCH(bool, multiple);
        QFETCH(int, numerica);
        QFETCH(int, azar);
        QFETCH(QString, primera);
        cargar(
            2, [azar](Cabecera_Test& h) { h.Azar = quint8(azar); },
            [multiple, numerica](int, Registro_Pregunta& r, Contenido_Pregunta&) {
                r.Multiple = multiple;
                r.Numerica = quint8(numerica);
            });
        Pantalla_Test t(*c, Variante_Test::TEST_0);
        const QAccessible::Role papel = multiple ? QAccessible::CheckBox : QAccessible::RadioButton;
        QStringList orden;
        for (int i = 1; i <= 3; ++i) {
            const int a = e->Orden_Respuestas[1][size_t(i)];
            auto* m = hijo(&t, QStringLiteral("OPCI_%1").arg(a));
            QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(m);
            QCOMPARE(acc->role(), papel);
            QCOMPARE(acc->text(QAccessible::Name), i == 1 ? primera : Logica_Pregunta::Nombre_Respuesta(i, numerica));
            QCOMPARE(acc->text(QAccessible::Description), QStringLiteral("R1.%1").arg(a));
            QCOMPARE(hijo(&t, QStringLiteral("RTB_%1").arg(a))->accessibleName(),
                     QStringLiteral("Texto de la r") + acc->text(QAccessible::Name).mid(1));
            orden << m->objectName();
        }
        QList<QWidget*> botones;
        for (int k = 0; k < boton::kTotal; ++k)
            if (auto* b = hijo(&t, QStringLiteral("boton_%1").arg(k)); !b->isHidden()) botones << b;
        std::stable_sort(botones.begin(), botones.end(), [](QWidget* x, QWidget* y) { return x->x() < y->x(); });
        QVERIFY(botones.size() >= 2);
        for (QWidget* b : botones) orden << b->objectName();
        QStringList cadena;
        QWidget* primero = hijo(&t, orden.first());
        QWidget* w = primero;
        do {
            if (!w->isHidden() && (w->focusPolicy() & Qt::TabFocus) && w != &t) cadena << w->objectName();
            w = w->nextInFocusChain();
        } while (w != primero && cadena.size() < 40);
        QCOMPARE(cadena, orden);

        // The first answer shown, chosen by a click and then by the tree's action.
        QWidget* m = hijo(&t, orden.first());
        QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(m);
        QVERIFY(!acc->state().checked);
        clic(m);
        QVERIFY(acc->state().checked);
        acc->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QTRY_VERIFY(!acc->state().checked);
        QCOMPARE(int(e->Respuestas_Alumno[1][size_t(e->Orden_Respuestas[1][1])]), 0);
        auto* siguiente = QAccessible::queryAccessibleInterface(hijo(&t, "boton_3"));
        QCOMPARE(siguiente->role(), QAccessible::Button);
        QCOMPARE(siguiente->text(QAccessible::Name), QStringLiteral("Siguiente"));
        siguiente->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(t.pregunta(), 2);
    }

    // With random answers every place shows a marker and a text of the same answer, in
    // each screen that shows answers. The orders are the seeded shuffle's (Run_De_Prueba):
    // each moves every answer off its own place, so a marker or a text placed by its
    // answer's number instead of the place it is shown at cannot go unseen.
    void respuestasAlAzarEmparejadas_data()
    {
        QTest::addColumn<int>("variante");
        QTest::newRow("TEST_0") << int(Variante_Test::TEST_0);
        QTest::newRow("TEST_1") << int(Variante_Test::TEST_1);
        QTest::newRow("TEST_2") << int(Variante_Test::TEST_2);
    }
    void respuestasAlAzarEmparejadas()
    {
        QFETCH(int, variante);
        const QList<int> orden1{2, 3, 1}, orden2{3, 1, 2};
        cargar(2, [](Cabecera_Test& h) { h.Azar = 2; });
        Pantalla_Test t(*c, Variante_Test(variante));
        comprobarParejas(t, 1, orden1);

        // A click on the marker at the first place chooses the answer shown there.
        clic(hijo(&t, QStringLiteral("OPCI_%1").arg(orden1[0])));
        for (int a = 1; a <= 3; ++a) {
            QCOMPARE(int(e->Respuestas_Alumno[1][size_t(a)]), a == orden1[0] ? 1 : 0);
            QCOMPARE(hijo<Imagen_Pulsable>(&t, QStringLiteral("OPCI_%1").arg(a))->elegido(), a == orden1[0]);
        }
        if (Variante_Test(variante) == Variante_Test::TEST_1) return; // one question, no check

        if (Variante_Test(variante) == Variante_Test::TEST_2) {
            // Wrong (answer 1 is the right one): the blink shows the right answer's marker
            // chosen and the wrong choice's marker in error, each at its own place.
            clic(hijo(&t, "boton_3"));
            QCOMPARE(t.pregunta(), 1);
            t.Parpadeo();
            QCOMPARE(imagenDe(hijo(&t, "OPCI_1")), imagenTema(Imagen_Tema::On));
            QCOMPARE(imagenDe(hijo(&t, QStringLiteral("OPCI_%1").arg(orden1[0]))), imagenTema(Imagen_Tema::Error));
            comprobarParejas(t, 1, orden1);
            clic(hijo(&t, QStringLiteral("OPCI_%1").arg(orden1[0]))); // taken back
            clic(hijo(&t, "OPCI_1"));
        }
        clic(hijo(&t, "boton_3"));
        comprobarParejas(t, 2, orden2);
    }

    // From the keyboard alone: the screen opens with the first answer shown focused,
    // Space chooses it, Tab reaches the buttons, Enter on "Siguiente" moves on and the
    // focus stays on "Siguiente" for the next press.
    void teclado()
    {
        cargar(3);
        Pantalla_Test t(*c, Variante_Test::TEST_0);
        t.show();
        QVERIFY(QTest::qWaitForWindowActive(&t));
        QTRY_COMPARE(QApplication::focusWidget(), hijo(&t, "OPCI_1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(int(e->Respuestas_Alumno[1][1]), 1);
        QWidget* siguiente = hijo(&t, "boton_3");
        for (int i = 0; i < 10 && QApplication::focusWidget() != siguiente; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), siguiente);
        QTest::keyClick(siguiente, Qt::Key_Return);
        QCOMPARE(t.pregunta(), 2);
        QCOMPARE(QApplication::focusWidget(), siguiente);
        QTest::keyClick(siguiente, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(t.pregunta(), 3);
    }

    void pasosConVueltaYContador()
    {
        cargar(3);
        Pantalla_Test t(*c, Variante_Test::TEST_0);
        QCOMPARE(hijo<QLabel>(&t, "Label1")->text(), QStringLiteral("1/3"));
        clic(hijo(&t, "boton_2"));
        QCOMPARE(int(e->Posicion), 3);
        QCOMPARE(hijo<QLabel>(&t, "Label2")->text(), QStringLiteral("3/3"));
        clic(hijo(&t, "boton_3"));
        QCOMPARE(int(e->Posicion), 1);
    }

    void letras_data()
    {
        QTest::addColumn<int>("azar");
        QTest::addColumn<int>("numerica");
        QTest::addColumn<QString>("primera");
        QTest::newRow("letras") << 0 << 0 << "A";
        QTest::newRow("numeros") << 0 << 1 << "1";
        QTest::newRow("sin marcas") << 0 << 2 << "";
        QTest::newRow("respuestas al azar") << 2 << 0 << "";
    }
    void letras()
    {
        QFETCH(int, azar);
        QFETCH(int, numerica);
        QFETCH(QString, primera);
        cargar(1, [&](Cabecera_Test& h) { h.Azar = quint8(azar); },
               [&](int, Registro_Pregunta& r, Contenido_Pregunta&) { r.Numerica = quint8(numerica); });
        Pantalla_Test t(*c, Variante_Test::TEST_0);
        QLabel* l = hijo<QLabel>(&t, "LETRA_1");
        QCOMPARE(l->isVisibleTo(&t), !primera.isEmpty());
        if (!primera.isEmpty()) {
            QCOMPARE(l->text(), primera);
            QCOMPARE(hijo<QLabel>(&t, "LETRA_3")->text(), numerica ? QStringLiteral("3") : QStringLiteral("C"));
            // Right edge on the marker's left edge, centred on it.
            const QRect m = hijo(&t, "OPCI_1")->geometry();
            QCOMPARE(l->geometry().right() + 1, m.left());
            QVERIFY(qAbs(l->geometry().center().y() - m.center().y()) <= 1);
        }
    }

    void tiempoAgotadoRechazaYDestella()
    {
        cargar(2, [](Cabecera_Test& h) { h.Paso_Por_Tiempo = 1; },
               [](int q, Registro_Pregunta& r, Contenido_Pregunta&) { if (q == 1) r.Tiempo_Respuesta = 0; });
        e->Tiempos[1] = 0;
        Pantalla_Test t(*c, Variante_Test::TEST_0);
        clic(hijo(&t, "OPCI_1"));
        QCOMPARE(int(e->Respuestas_Alumno[1][1]), 0);
        QVERIFY(t.destello());
        QCOMPARE(run->avisos.pitidos, 1);
        for (int i = 0; i < 5; ++i) t.cronometro()->estado().tick();
        QCOMPARE(t.pregunta(), 1); // never moves on by itself
        QTRY_VERIFY(!t.destello());
    }

    void salirConSiYConNo()
    {
        cargar(2, [](Cabecera_Test& h) { h.Tiempo_Total = 100; });
        Pantalla_Test t(*c, Variante_Test::TEST_0);
        t.cronometro()->estado().tick();
        respuestasSINO = {0};
        clic(hijo(&t, "boton_0"));
        QCOMPARE(modales, QStringList{"SINO"});
        QVERIFY(t.result() != QDialog::Accepted);
        QCOMPARE(e->Codigo_Actividad, actividad::kTest0);
        respuestasSINO = {1};
        clic(hijo(&t, "boton_0"));
        QCOMPARE(t.result(), int(QDialog::Accepted));
        QCOMPARE(e->Tiempos[0], 99);
        QCOMPARE(e->Tiempos[1], 9);
        QCOMPARE(e->Tiempos[2], 20);
        QCOMPARE(e->Tiempos[101], 0);
    }

    void marcar()
    {
        cargar(2);
        Pantalla_Test t(*c, Variante_Test::TEST_0);
        clic(hijo(&t, "boton_3"));
        clic(hijo(&t, "boton_1"));
        QCOMPARE(modales, QStringList{"BienMal"});
        QCOMPARE(int(e->Marcadas[2]), 1);
        QCOMPARE(int(e->Resultado_Dialogo), 2);
        QCOMPARE(e->Codigo_Actividad, actividad::kTest0);
    }

    void explicacion()
    {
        cargar(2);
        Pantalla_Test t(*c, Variante_Test::TEST_0);
        clic(hijo(&t, "boton_4"));
        QCOMPARE(modales, QStringList{"Respuesta0"});
        QCOMPARE(t.pregunta(), 1);
        QVERIFY(hijo(&t, "RTL")->isVisibleTo(&t));
    }

    void ultimaPreguntaPorTiempo_data()
    {
        QTest::addColumn<int>("variante");
        QTest::newRow("TEST_0 termina") << int(Variante_Test::TEST_0);
        QTest::newRow("TEST_2 comprueba y vuelve") << int(Variante_Test::TEST_2);
    }
    void ultimaPreguntaPorTiempo()
    {
        QFETCH(int, variante);
        cargar(2, [](Cabecera_Test& h) { h.Paso_Por_Tiempo = 1; h.Tiempo_Total = 1000; },
               [](int, Registro_Pregunta& r, Contenido_Pregunta&) { r.Tiempo_Respuesta = 2; });
        Pantalla_Test t(*c, Variante_Test(variante));
        clic(hijo(&t, "OPCI_1")); // answer 1 is the right one
        for (int i = 0; i < 2; ++i) t.cronometro()->estado().tick();
        QCOMPARE(int(e->Posicion), 2);
        clic(hijo(&t, "OPCI_1"));
        for (int i = 0; i < 2; ++i) t.cronometro()->estado().tick();
        if (Variante_Test(variante) == Variante_Test::TEST_0) {
            QCOMPARE(t.result(), int(QDialog::Accepted));
            QVERIFY(!modales.contains("SINO"));
            QCOMPARE(e->Tiempos[0], 996);
        } else {
            QVERIFY(t.result() != QDialog::Accepted);
            QCOMPARE(int(e->Posicion), 1);
            QCOMPARE(modales, (QStringList{"BienMal", "BienMal"}));
        }
    }

    void tiempoTotalCero_data()
    {
        QTest::addColumn<int>("fin");
        QTest::newRow("termina") << 1;
        QTest::newRow("sigue con exceso") << 0;
    }
    void tiempoTotalCero()
    {
        QFETCH(int, fin);
        cargar(2, [&](Cabecera_Test& h) { h.Tiempo_Total = 0; h.Fin_Por_Tiempo = quint8(fin); });
        Pantalla_Test t(*c, Variante_Test::TEST_0);
        t.cronometro()->estado().tick();
        QCOMPARE(t.result() == QDialog::Accepted, fin == 1);
        if (!fin) {
            for (int i = 0; i < 4; ++i) t.cronometro()->estado().tick();
            respuestasSINO = {1};
            clic(hijo(&t, "boton_0"));
            QVERIFY(e->Tiempos[101] >= 4);
        } else {
            QCOMPARE(e->Tiempos[101], 0);
        }
    }

    void correccion()
    {
        cargar(2);
        Pantalla_Test t(*c, Variante_Test::TEST_2);
        QCOMPARE(e->Codigo_Actividad, actividad::kTest2);
        // The solution stays locked while the student ticks: it opens after a check.
        auto* expl = hijo<Imagen_Pulsable>(&t, "boton_4");
        QVERIFY(!expl->activo);
        clic(hijo(&t, "OPCI_2"));
        QVERIFY(!expl->activo);
        clic(expl);
        QVERIFY(modales.isEmpty());
        clic(hijo(&t, "boton_3"));
        QVERIFY(expl->activo);
        QCOMPARE(t.pregunta(), 1);              // wrong: stays
        QCOMPARE(int(e->Resultado_Dialogo), 1);
        QVERIFY(t.timerParpadeo().isActive());
        QCOMPARE(t.logica().fallos(1), 1);
        clic(hijo(&t, "boton_4")); // a look at the explanation does not stop the solution's blink
        QVERIFY(t.timerParpadeo().isActive());
        // The blink: the right answer shows chosen, the wrong choice the error picture.
        const QPixmap antes = hijo<QLabel>(&t, "OPCI_2")->pixmap();
        t.Parpadeo();
        QVERIFY(hijo<QLabel>(&t, "OPCI_2")->pixmap().cacheKey() != antes.cacheKey());
        clic(hijo(&t, "boton_3"));
        QCOMPARE(t.logica().fallos(1), 2);
        clic(hijo(&t, "OPCI_1"));
        clic(hijo(&t, "boton_3"));
        QCOMPARE(t.pregunta(), 2);              // right: goes on
        QVERIFY(!t.timerParpadeo().isActive());
        respuestasSINO = {1};
        clic(hijo(&t, "boton_0"));
        QCOMPARE(int(e->Respuestas_Alumno[1][1]), 10); // wrong at least once: scored as wrong
        QCOMPARE(int(e->Respuestas_Alumno[2][1]), 0);
    }

    void multipleEnCorreccion()
    {
        cargar(1, {}, [](int, Registro_Pregunta& r, Contenido_Pregunta&) {
            r.Multiple = 1;
            r.Correcta = {1, 0, 1};
        });
        Pantalla_Test t(*c, Variante_Test::TEST_2);
        clic(hijo(&t, "OPCI_1"));
        QVERIFY(!Logica_Pregunta::Es_Correcta(*e, 1, t.registro()));
        clic(hijo(&t, "OPCI_3"));
        QVERIFY(Logica_Pregunta::Es_Correcta(*e, 1, t.registro()));
        clic(hijo(&t, "OPCI_2"));
        QVERIFY(!Logica_Pregunta::Es_Correcta(*e, 1, t.registro()));
    }

    void preguntaSinArchivoSigueTeniendoBotones()
    {
        cargar(2);
        QFile::remove(e->Partes[0]);
        e->Partes[0].clear();
        Pantalla_Test t(*c, Variante_Test::TEST_0);
        QVERIFY(hijo(&t, "boton_0")->isVisibleTo(&t));
        clic(hijo(&t, "boton_3"));
        QCOMPARE(t.pregunta(), 2);
    }

    void finDeVideoBajoUnAvisoNoMueveLaPregunta()
    {
        // A video that goes on at its end ends while the mark notice is up.
        cargar(3, {}, [](int q, Registro_Pregunta& r, Contenido_Pregunta& cont) {
            if (q != 1) return;
            fabrica::escribir(QDir::temp().filePath("quiz-video.mpg"), "video");
            cont.multimedia_pregunta = QDir::temp().filePath("quiz-video.mpg");
            r.Parte_Tipo[parte_pregunta::kMultimediaPregunta] = "mpg";
            r.Diseno_Opcion[elemento::kMultimedia] = modo_multimedia::kSeguir;
        });
        Motor_Falso* motor = nullptr;
        c->fabricaMedia = [&](Reproductor_Multimedia::Tipo_Motor, QWidget*) {
            auto m = std::make_unique<Motor_Falso>();
            motor = m.get();
            return std::unique_ptr<Motor_Multimedia>(std::move(m));
        };
        auto ejecutar = c->modales.ejecutar;
        c->modales.ejecutar = [&](QDialog& d) {
            if (d.objectName() == "BienMal" && motor) Q_EMIT motor->terminado();
            ejecutar(d);
        };
        Pantalla_Test t(*c, Variante_Test::TEST_0);
        c->modales.profundidad = 1; // as when the driver shows it
        QVERIFY(motor);
        clic(hijo(&t, "boton_1"));
        QCOMPARE(t.pregunta(), 1);
        QCOMPARE(int(e->Marcadas[1]), 1); // the question the student marked
        QCOMPARE(int(e->Marcadas[2]), 0);
        QTRY_COMPARE(t.pregunta(), 2); // once the notice is gone, the video goes on
    }

    void test1()
    {
        cargar(3);
        e->Posicion = 2;
        {
            Pantalla_Test t(*c, Variante_Test::TEST_1);
            QCOMPARE(e->Codigo_Actividad, actividad::kTest1);
            QVERIFY(!t.cronometro());
            QCOMPARE(hijo<QLabel>(&t, "Label1")->text(), QStringLiteral("2/3"));
            clic(hijo(&t, "boton_2"));
            QCOMPARE(t.result(), int(QDialog::Accepted));
            QCOMPARE(int(e->Posicion), 2); // previous closes without stepping
        }
        Pantalla_Test t(*c, Variante_Test::TEST_1);
        clic(hijo(&t, "OPCI_3"));
        QCOMPARE(int(e->Respuestas_Alumno[2][3]), 1); // never refused: no question time
        clic(hijo(&t, "boton_3"));
        QCOMPARE(int(e->Posicion), 3);
        QCOMPARE(t.result(), int(QDialog::Accepted));
    }

    void botonesDelDiseno()
    {
        cargar(1, {}, [](int, Registro_Pregunta& r, Contenido_Pregunta&) {
            r.Diseno_Opcion[elemento::Boton(boton::kMarcar)] = opcion_boton::kOculto;
            r.Diseno_Opcion[elemento::Boton(boton::kAnterior)] = opcion_boton::kInactivo;
        });
        Pantalla_Test t(*c, Variante_Test::TEST_0);
        QVERIFY(!hijo(&t, "boton_1")->isVisibleTo(&t));
        auto* previo = hijo<Imagen_Pulsable>(&t, "boton_2");
        QVERIFY(previo->isVisibleTo(&t) && !previo->activo);
        clic(previo);
        QCOMPARE(int(e->Posicion), 1);
        QCOMPARE(hijo(&t, "boton_0")->geometry(), QRect(55, 490, 70, 70));
    }
};

QTEST_MAIN(tst_PantallaTest)
#include "tst_PantallaTest.moc"
