// A picture button acts once per click: a press and a release of the left button on it.
// The second press of a double click is no second click. The keyboard (Space, Enter)
// and the accessibility tree's action press it the same way, and the tree shows it as
// what it is.
#include "ui/Accesibilidad.h"
#include "ui/Imagen_Pulsable.h"

#include <QAccessible>
#include <QtTest>

class tst_ImagenPulsable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // P press, R release, D the double click event (the second press), F a release off
    // the picture, r a right-button click.
    void clics_data()
    {
        QTest::addColumn<QString>("eventos");
        QTest::addColumn<int>("clics");
        QTest::newRow("un clic") << "PR" << 1;
        QTest::newRow("doble clic") << "PRDR" << 1;
        QTest::newRow("doble clic con la segunda pulsación también") << "PRPDR" << 1;
        QTest::newRow("dos clics") << "PRPR" << 2;
        QTest::newRow("doble clic y otro clic") << "PRDRPR" << 2;
        QTest::newRow("dos dobles clics") << "PRDRPRDR" << 2;
        QTest::newRow("doble clic que empezó en otra ventana") << "DR" << 0;
        QTest::newRow("soltar sin pulsar") << "R" << 0;
        QTest::newRow("soltar fuera") << "PF" << 0;
        QTest::newRow("botón derecho") << "r" << 0;
    }
    void clics()
    {
        QFETCH(QString, eventos);
        QFETCH(int, clics);
        QWidget ventana;
        ventana.resize(200, 200);
        Imagen_Pulsable b(&ventana, QStringLiteral("boton_3"));
        b.setGeometry(10, 10, 70, 70);
        b.show();
        ventana.show();
        int hechos = 0;
        b.alPulsar = [&] { ++hechos; };
        const QPoint dentro(35, 35), fuera(120, 120);
        for (const QChar e : eventos) {
            switch (e.unicode()) {
            case 'P': QTest::mousePress(&b, Qt::LeftButton, {}, dentro); break;
            case 'R': QTest::mouseRelease(&b, Qt::LeftButton, {}, dentro); break;
            case 'D': QTest::mouseDClick(&b, Qt::LeftButton, {}, dentro); break;
            case 'F': QTest::mouseRelease(&b, Qt::LeftButton, {}, fuera); break;
            case 'r': QTest::mouseClick(&b, Qt::RightButton, {}, dentro); break;
            }
        }
        QCOMPARE(hechos, clics);
    }

    void inactivo()
    {
        Imagen_Pulsable b(nullptr, QStringLiteral("boton_0"));
        b.resize(70, 70);
        b.show();
        int hechos = 0;
        b.alPulsar = [&] { ++hechos; };
        b.activo = false;
        QTest::mouseClick(&b, Qt::LeftButton);
        QCOMPARE(hechos, 0);
        b.activo = true;
        QTest::mouseClick(&b, Qt::LeftButton);
        QCOMPARE(hechos, 1);
    }

    // Each kind shows its role and its one action; a marker says whether it is chosen;
    // the action presses once, later, as a click would, and not while inactive.
    void accesible_data()
    {
        QTest::addColumn<Imagen_Pulsable::Rol>("rol");
        QTest::addColumn<QAccessible::Role>("papel");
        QTest::addColumn<QString>("accion");
        QTest::newRow("botón") << Imagen_Pulsable::Rol::Boton << QAccessible::Button
                               << QAccessibleActionInterface::pressAction();
        QTest::newRow("casilla") << Imagen_Pulsable::Rol::Casilla << QAccessible::CheckBox
                                 << QAccessibleActionInterface::toggleAction();
        QTest::newRow("opción") << Imagen_Pulsable::Rol::Opcion << QAccessible::RadioButton
                                << QAccessibleActionInterface::toggleAction();
    }
    void accesible()
    {
        QFETCH(Imagen_Pulsable::Rol, rol);
        QFETCH(QAccessible::Role, papel);
        QFETCH(QString, accion);
        QWidget ventana;
        Imagen_Pulsable b(&ventana, QStringLiteral("OPCI_1"));
        b.ponerRol(rol);
        b.setAccessibleName(QStringLiteral("Respuesta A"));
        b.show();
        ventana.show();
        int hechos = 0;
        b.alPulsar = [&] {
            ++hechos;
            b.ponerElegido(!b.elegido());
        };
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&b);
        QVERIFY(i);
        QCOMPARE(i->role(), papel);
        QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Respuesta A"));
        QVERIFY(i->state().focusable);
        QCOMPARE(bool(i->state().checkable), rol != Imagen_Pulsable::Rol::Boton);
        QVERIFY(!i->state().checked);
        QAccessibleActionInterface* a = i->actionInterface();
        QVERIFY(a);
        QCOMPARE(a->actionNames(), QStringList{accion});
        QCOMPARE(Accion_Accesible(&b), accion);

        a->doAction(accion);
        QCOMPARE(hechos, 0); // not inside the caller's request
        QTRY_COMPARE(hechos, 1);
        QCOMPARE(bool(i->state().checked), rol != Imagen_Pulsable::Rol::Boton);

        b.activo = false;
        QVERIFY(i->state().disabled);
        QVERIFY(a->actionNames().isEmpty());
        a->doAction(accion);
        QCoreApplication::processEvents();
        QCOMPARE(hechos, 1);
    }

    // A picture's name comes from its tooltip, or the text shown in its place.
    void nombreSinNombre()
    {
        Imagen_Pulsable b(nullptr, QStringLiteral("Boton1"));
        b.setText(QStringLiteral("Salir"));
        QCOMPARE(QAccessible::queryAccessibleInterface(&b)->text(QAccessible::Name), QStringLiteral("Salir"));
        b.setToolTip(QStringLiteral("Salir del test"));
        QCOMPARE(QAccessible::queryAccessibleInterface(&b)->text(QAccessible::Name), QStringLiteral("Salir del test"));
    }

    // Space presses on its release, Enter at once; a held key repeats nothing; other
    // keys go on to the window.
    void teclas_data()
    {
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<int>("clics");
        QTest::addColumn<int>("alaVentana");
        // s/S Space down/up, r Space repeated, e Enter, E Enter repeated, x the letter X
        QTest::newRow("espacio") << "sS" << 1 << 0;
        QTest::newRow("espacio sin soltar") << "s" << 0 << 0;
        QTest::newRow("espacio mantenido") << "srrrS" << 1 << 0;
        QTest::newRow("intro") << "e" << 1 << 0;
        QTest::newRow("intro mantenido") << "eEE" << 1 << 0;
        QTest::newRow("soltar espacio pulsado en otro sitio") << "S" << 0 << 0;
        QTest::newRow("otra tecla") << "x" << 0 << 1;
    }
    void teclas()
    {
        QFETCH(QString, teclas);
        QFETCH(int, clics);
        QFETCH(int, alaVentana);
        struct Ventana : QWidget
        {
            int teclas = 0;
            void keyPressEvent(QKeyEvent*) override { ++teclas; }
        } ventana;
        Imagen_Pulsable b(&ventana, QStringLiteral("boton_3"));
        b.show();
        ventana.show();
        int hechos = 0;
        b.alPulsar = [&] { ++hechos; };
        for (const QChar t : teclas) {
            switch (t.unicode()) {
            case 's': QTest::sendKeyEvent(QTest::Press, &b, Qt::Key_Space, ' ', {}); break;
            case 'S': QTest::sendKeyEvent(QTest::Release, &b, Qt::Key_Space, ' ', {}); break;
            case 'r': {
                QKeyEvent ev(QEvent::KeyPress, Qt::Key_Space, {}, QStringLiteral(" "), true);
                QCoreApplication::sendEvent(&b, &ev);
                QKeyEvent suelta(QEvent::KeyRelease, Qt::Key_Space, {}, QStringLiteral(" "), true);
                QCoreApplication::sendEvent(&b, &suelta);
                break;
            }
            case 'e': QTest::sendKeyEvent(QTest::Press, &b, Qt::Key_Return, '\r', {}); break;
            case 'E': {
                QKeyEvent ev(QEvent::KeyPress, Qt::Key_Return, {}, QStringLiteral("\r"), true);
                QCoreApplication::sendEvent(&b, &ev);
                break;
            }
            case 'x': QTest::sendKeyEvent(QTest::Press, &b, Qt::Key_X, 'x', {}); break;
            }
        }
        QCOMPARE(hechos, clics);
        QCOMPARE(ventana.teclas, alaVentana);
    }
};

QTEST_MAIN(tst_ImagenPulsable)
#include "tst_ImagenPulsable.moc"
