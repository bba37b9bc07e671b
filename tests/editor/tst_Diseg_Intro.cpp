// The introduction and confirmation designers' windows: every control named and with
// its role, the edge lines and buttons moved by mouse and keyboard, the switch's
// question, the modes and the countdown as the controls show them, the rich-text
// editor on a double click, Esc closing through the closing rule, the missing-picture
// report, and both windows opened from where the author finds them.
#include "tests/editor/Arrastre.h"
#include "tests/editor/Acceso_Pruebas.h"
#include "tests/editor/Banco_Editor.h"
#include "editor/Diseg_Confirmar.h"
#include "editor/Diseg_Intro.h"
#include "editor/Entrada_INT.h"
#include "tests/comun/Fabrica_Paquetes.h"
#include "editor/Graficos.h"
#include "editor/MTXT.h"
#include "editor/Linea_Borde.h"
#include "editor/Objeto_Arrastrable.h"
#include "editor/Superficie_Diseno.h"
#include "core/formatos/Tema_Predeterminado.h"
#include "ui/Valores_Pantalla.h"
#include "core/rtf/Rtf.h"

#include <QAccessible>
#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>

using R = Avisos::Respuesta;
using namespace elemento_cabecera;

namespace {
// Qt keeps the returned interface in its own cache, so callers must not delete it. It is null for
// a null widget, and the tests dereference it at once, so check the widget first where it may be
// missing.
QAccessibleInterface* Acceso(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

// Searches the whole tree below the object by object name and by type, so a control of another
// class counts as absent. The warning names the missing control before the caller uses the null
// pointer; without it a crash would not say which name failed.
template <class T = QWidget> T* Hijo(QObject* o, const QString& nombre)
{
    T* w = o->findChild<T*>(nombre);
    if (!w) qWarning() << "no control" << nombre;
    return w;
}
} // namespace

// QtTest runs all slots, and each data row, on one object, so the temporary folder and the counter
// outlive a single test. Whatever a test writes there must have a name of its own.
class tst_Diseg_Intro : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    // Raised before use, so the first call gives "p1/", the next "p2/". Each bench thus starts in
    // a folder that no earlier row has written to.
    int n_ = 0;
    QString programa() { return dir_.filePath(QStringLiteral("p%1/").arg(++n_)); }

private Q_SLOTS:
    // The role travels as an int, and the test casts the actual role the same way before
    // comparing. Plain string literals are enough in the rows, as QtTest turns them into QString
    // for these columns.
    void controles_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("accesible");
        QTest::addColumn<int>("rol");
        QTest::newRow("INIT") << "INIT" << "Inicia con introducción" << int(QAccessible::CheckBox);
        QTest::newRow("Command1") << "Command1" << "Centra en pantalla los objetos" << int(QAccessible::Button);
        QTest::newRow("MiVisible_0") << "MiVisible_0" << "Modo invisible" << int(QAccessible::RadioButton);
        QTest::newRow("MiVisible_1") << "MiVisible_1" << "Modo activo" << int(QAccessible::RadioButton);
        QTest::newRow("PRE_IZQ") << "PRE_IZQ" << "Borde izquierdo del texto" << int(QAccessible::Slider);
        QTest::newRow("PRE_DER") << "PRE_DER" << "Borde derecho del texto" << int(QAccessible::Slider);
        QTest::newRow("PRE_SUP") << "PRE_SUP" << "Borde superior del texto" << int(QAccessible::Slider);
        QTest::newRow("PRE_INF") << "PRE_INF" << "Borde inferior del texto" << int(QAccessible::Slider);
        QTest::newRow("BOTON") << "BOTON" << "Botón continuar" << int(QAccessible::Button);
        QTest::newRow("RTB") << "RTB" << "Texto de la introducción" << int(QAccessible::EditableText);
        QTest::newRow("Tapa") << "Tapa" << "Botón en modo invisible" << int(QAccessible::StaticText);
    }
    // Runs once for each named control. The checks on the countdown, the title and the window size
    // do not depend on the row and are simply repeated.
    void controles()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, accesible);
        QFETCH(int, rol);
        Banco_Editor b(programa());
        b.abrir();
        Diseg_Intro v(b.contexto);
        QWidget* w = Hijo(&v, nombre);
        QVERIFY(w);
        QCOMPARE(Acceso(w)->text(QAccessible::Name), accesible);
        QCOMPARE(int(Acceso(w)->role()), rol);
        // The countdown box is named by its label.
        auto* segundos = Hijo<Entrada_INT>(&v, QStringLiteral("Entrada_INT1"));
        // Asks the inner edit box, not the compound control around it, since the inner box is the
        // one that takes the typing.
        QCOMPARE(Acceso(segundos->caja())->text(QAccessible::Name), QStringLiteral("Segundos"));
        QCOMPARE(segundos->Ayuda(), QStringLiteral("Segundos de espera para el abandono automático de la introducción"));
        QCOMPARE(segundos->Max(), 2500);
        QCOMPARE(segundos->Time(), 2);
        // The starting edges follow from this title: left 100 and right 100 + 600 = 700, top 100
        // and bottom 100 + 385 = 485. The tests of the lines and of centring count from these
        // numbers.
        QCOMPARE(v.windowTitle(), QStringLiteral(" Diseño. X=100 Y=100 Ancho=600 Alto=385"));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(v.minimumSize(), v.maximumSize());
    }

    // The lines follow the pointer and the arrows within their limits; the text box
    // and the caption follow the lines.
    void lineas()
    {
        Banco_Editor b(programa());
        b.abrir();
        Diseg_Intro v(b.contexto);
        Linea_Borde* der = v.linea(Borde::Derecho);
        // Drag points are in the line's own coordinates, so the target adds 900 - x() to aim at
        // 900 on the surface. The line stops at its limit, 795, and the text box becomes 795 - 100
        // = 695 wide.
        Arrastrar(der, QPoint(1, 300), QPoint(1 + 900 - der->x(), 300));
        QCOMPARE(v.logica().borde(Borde::Derecho), 795);
        QCOMPARE(v.texto()->geometry(), QRect(100, 100, 695, 385));
        QCOMPARE(der->value(), 795);
        QCOMPARE(v.windowTitle(), QStringLiteral(" Diseño. X=100 Y=100 Ancho=695 Alto=385"));
        QVERIFY(!b.documento.Guardado);
        // x() is read again because the line has moved since the first drag. The pointer aims at
        // 130, but the line stops at 150, which leaves the text box 50 wide from its left edge at
        // 100.
        Arrastrar(der, QPoint(1, 300), QPoint(1 + 130 - der->x(), 300));
        QCOMPARE(v.logica().borde(Borde::Derecho), 150);
        Linea_Borde* sup = v.linea(Borde::Superior);
        sup->setFocus();
        // With Shift an arrow moves 10 pixels, without it 1: 100 + 10 - 1 = 109. The bottom edge
        // stays at 485, so the height becomes 485 - 109 = 376.
        QTest::keyClick(sup, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(sup, Qt::Key_Up);
        QTest::keyClick(sup, Qt::Key_Left); // across the line only
        QCOMPARE(v.texto()->geometry(), QRect(100, 109, 50, 376));
        QCOMPARE(sup->value(), 109);
    }

    void boton()
    {
        Banco_Editor b(programa());
        b.abrir();
        Diseg_Intro v(b.contexto);
        Objeto_Arrastrable* boton = v.boton();
        // The size is measured, not written as a number, and the expected positions below are
        // worked out from it.
        const QSize t = boton->size();
        QVERIFY(!t.isEmpty());
        QVERIFY(boton->y() + t.height() < 590);
        // The drag asks for 900 to the right and 10 up. The x is held at 800 minus the button's
        // width, so that the whole button stays on the surface.
        Arrastrar(boton, QPoint(5, 5), QPoint(5 + 900, 5 - 10));
        // Read after the drag, so the keyboard and centring checks below count from where the
        // button really ended.
        const int y = boton->y();
        QCOMPARE(boton->pos(), QPoint(800 - t.width(), int(b.documento.Cabecera.Diseno_Y[kBotonContinuar])));
        QCOMPARE(b.documento.Cabecera.Diseno_X[kBotonContinuar], qint16(800 - t.width()));
        QCOMPARE(v.windowTitle(), QStringLiteral(" Diseño. X=%1 Y=%2").arg(800 - t.width()).arg(y));
        // Shift+Left takes 10 from the x, from 800 - width to 790 - width, and Down adds 1 to the
        // y.
        QTest::keyClick(boton, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(boton, Qt::Key_Down);
        QCOMPARE(boton->pos(), QPoint(790 - t.width(), y + 1));
        QCOMPARE(b.documento.Cabecera.Diseno_Y[kBotonContinuar], qint16(y + 1));
        // The button is centred across only and keeps its y, while the text box is centred both
        // ways: (800 - 600) / 2 = 100 and (600 - 385) / 2 = 107 in whole numbers. The title then
        // describes the text box, no longer the button.
        v.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        QCOMPARE(boton->pos(), QPoint((800 - t.width()) / 2, y + 1));
        QCOMPARE(v.texto()->geometry(), QRect(100, 107, 600, 385));
        QCOMPARE(v.windowTitle(), QStringLiteral(" Diseño. X=100 Y=107 Ancho=600 Alto=385"));
    }

    // A countdown of 0 with the button invisible turns it active with 30 seconds; the
    // cover shows the invisible mode; a stored 2 selects neither mode.
    void modos()
    {
        Banco_Editor b(programa());
        b.abrir();
        // Set before the window is built, because the radio buttons are checked straight after
        // construction.
        b.documento.Cabecera.Diseno_Opcion[kBotonContinuar] = 2;
        Diseg_Intro v(b.contexto);
        auto* invisible = Hijo<QRadioButton>(&v, QStringLiteral("MiVisible_0"));
        auto* activo = Hijo<QRadioButton>(&v, QStringLiteral("MiVisible_1"));
        QVERIFY(!invisible->isChecked() && !activo->isChecked());
        // isHidden() is asked instead of isVisible(), as the window has not been shown yet and
        // isVisible() would be false for every child whatever its mode.
        QVERIFY(v.tapa()->isHidden());
        invisible->click();
        QCOMPARE(int(b.documento.Cabecera.Diseno_Opcion[kBotonContinuar]), 0);
        QVERIFY(!v.tapa()->isHidden());
        QCOMPARE(v.tapa()->geometry(), v.boton()->geometry());
        auto* segundos = Hijo<Entrada_INT>(&v, QStringLiteral("Entrada_INT1"));
        v.show();
        // The box can take the keyboard focus only once its window is active, so the typing waits
        // for that.
        QVERIFY(QTest::qWaitForWindowActive(&v));
        segundos->caja()->setFocus();
        QTest::keyClick(segundos->caja(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(segundos->caja(), Qt::Key_Backspace); // an empty box is no 0 yet
        QVERIFY(invisible->isChecked());
        // The typed 0 would leave an invisible button and no countdown, so both values change
        // together: the mode becomes 1 and the box shows 30. The order matters here, since the
        // emptied box just before must not have triggered it.
        QTest::keyClick(segundos->caja(), Qt::Key_0);
        QVERIFY(activo->isChecked());
        QCOMPARE(segundos->Value(), 30);
        QVERIFY(v.tapa()->isHidden());
        QCOMPARE(int(b.documento.Cabecera.Diseno_Opcion[kBotonContinuar]), 1);
        QTest::keyClick(&v, Qt::Key_Escape);
        // The header's seconds are compared after Esc, when the window has closed and the value
        // shown in the box must have reached the document.
        QCOMPARE(b.documento.Cabecera.Intro_Segundos, qint16(30));
    }

    // "queda" is whether the introduction is still there after the answer; the same flag gives the
    // expected tick, header value, stored path and file.
    void interruptor_data()
    {
        QTest::addColumn<R>("respuesta");
        QTest::addColumn<bool>("queda");
        QTest::newRow("No: sigue") << R::No << true;
        QTest::newRow("Sí: se quita") << R::Si << false;
    }
    void interruptor()
    {
        QFETCH(R, respuesta);
        QFETCH(bool, queda);
        Banco_Editor b(programa());
        b.abrir();
        Diseg_Intro v(b.contexto);
        auto* init = Hijo<QCheckBox>(&v, QStringLiteral("INIT"));
        QVERIFY(!init->isChecked());
        init->click();
        QVERIFY(init->isChecked());
        QCOMPARE(int(b.documento.Cabecera.Con_Introduccion), 1);
        // Queued just before the second click, the one that removes the introduction and therefore
        // asks.
        b.avisos.respuestas << respuesta;
        init->click();
        QCOMPARE(b.avisos.mostrados.last().texto, QStringLiteral("¿Desea quitar la introducción?"));
        QCOMPARE(b.avisos.mostrados.last().titulo, QStringLiteral("Atención"));
        QCOMPARE(b.avisos.mostrados.last().botones, Avisos::Botones::SiNo);
        // click() has already cleared the tick by the time the question is answered, so after "No"
        // the window has to put it back as well as leave the header at 1.
        QCOMPARE(init->isChecked(), queda);
        QCOMPARE(int(b.documento.Cabecera.Con_Introduccion), int(queda));
        // Esc closes through the closing rule.
        v.show();
        QTest::keyClick(&v, Qt::Key_Escape);
        QVERIFY(!v.isVisible());
        // Closing settles the file too. If the introduction stays, intro.rtf exists and its slot
        // holds the path; if it was removed, the slot is empty and no file is left.
        const QString intro = b.contexto.carpetas.tmp_test() + QStringLiteral("intro.rtf");
        QCOMPARE(b.documento.Partes[parte_paquete::kIntroduccion], queda ? intro : QString());
        QCOMPARE(QFile::exists(intro), queda);
    }

    // The switch and the modes follow the Toggle action of assistive technology too
    // (it emits no `clicked`), with the same question before the introduction goes.
    void porAccionAccesible()
    {
        Banco_Editor b(programa());
        b.abrir();
        // Starting from 2 leaves both radio buttons unchecked, so toggling either of them is a
        // real change and not a press on the one already chosen.
        b.documento.Cabecera.Diseno_Opcion[kBotonContinuar] = 2;
        Diseg_Intro v(b.contexto);
        auto* init = Hijo<QCheckBox>(&v, QStringLiteral("INIT"));
        QVERIFY(acceso::alternar(init));
        QVERIFY(init->isChecked());
        QCOMPARE(int(b.documento.Cabecera.Con_Introduccion), 1);
        b.avisos.respuestas << R::No;
        QVERIFY(acceso::alternar(init));
        // One message in total: switching the introduction on asked nothing, and switching it off
        // asked once.
        QCOMPARE(b.avisos.mostrados.size(), 1);
        QCOMPARE(b.avisos.mostrados.last().texto, QStringLiteral("¿Desea quitar la introducción?"));
        QVERIFY(init->isChecked());
        QCOMPARE(int(b.documento.Cabecera.Con_Introduccion), 1);

        auto* invisible = Hijo<QRadioButton>(&v, QStringLiteral("MiVisible_0"));
        auto* activo = Hijo<QRadioButton>(&v, QStringLiteral("MiVisible_1"));
        QVERIFY(acceso::alternar(invisible));
        QCOMPARE(int(b.documento.Cabecera.Diseno_Opcion[kBotonContinuar]), 0);
        QVERIFY(!v.tapa()->isHidden());
        QVERIFY(acceso::alternar(activo));
        QVERIFY(activo->isChecked() && !invisible->isChecked());
        QCOMPARE(int(b.documento.Cabecera.Diseno_Opcion[kBotonContinuar]), 1);
        QVERIFY(v.tapa()->isHidden());
    }

    // A double click on the text opens the rich-text editor; its text and background
    // colour come back, saved where slot 139 points.
    void editarTexto()
    {
        Banco_Editor b(programa());
        b.abrir();
        int editores = 0;
        // Plays the author's part when the editor would run as a modal dialog, so it must be in
        // place before the double click. A failed QVERIFY in here leaves only the lambda, not the
        // test; the count of editors afterwards shows whether it got past the check.
        b.modales.ejecutar = [&](QDialog& d) {
            auto* m = dynamic_cast<MTXT*>(&d);
            QVERIFY(m);
            ++editores;
            QTextCursor c = m->caja()->textCursor();
            c.select(QTextCursor::Document);
            c.insertText(QStringLiteral("Lea con atención cada pregunta."));
            // Answers are queued ahead of the call that uses them: the colour before
            // Color_Fondo(), the "Sí" before reject() asks about the changes.
            b.dialogos.colores << QColor(255, 255, 192);
            m->Color_Fondo();
            b.avisos.respuestas << R::Si; // "¿Desea guardar los cambios?"
            m->reject();
        };
        Diseg_Intro v(b.contexto);
        // Sent to the viewport, as a QTextEdit is a scroll area and gets its mouse events there.
        QTest::mouseDClick(v.texto()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(editores, 1);
        QCOMPARE(v.texto()->toPlainText(), QStringLiteral("Lea con atención cada pregunta."));
        QCOMPARE(v.texto()->palette().color(QPalette::Base), QColor(255, 255, 192));
        // The header keeps the colour with red in the lowest byte: red 255 and green 255 give
        // FFFF, and blue 192 gives C0 above them.
        QCOMPARE(b.documento.Cabecera.Intro_Color, 0x00C0FFFF);
        const QString intro = b.contexto.carpetas.tmp_test() + QStringLiteral("intro.rtf");
        QCOMPARE(b.documento.Partes[parte_paquete::kIntroduccion], intro);
        QFile f(intro);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Compared as plain text, so the check does not depend on the formatting codes written
        // around the words.
        QCOMPARE(rtf::textoPlano(f.readAll()), QStringLiteral("Lea con atención cada pregunta."));
        QVERIFY(!b.documento.Guardado);
        // Enter on the focused text opens it too.
        v.texto()->setFocus();
        // The same lambda answers this second opening, so the count rises from 1 to 2.
        QTest::keyClick(v.texto(), Qt::Key_Return);
        QCOMPARE(editores, 2);
    }

    // Both windows report a missing theme picture once and reset the theme's flags.
    void graficoAusente_data()
    {
        // The picture travels as an int and is cast back to Imagen_Tema in the test; each row
        // removes a picture that its own window needs.
        QTest::addColumn<bool>("confirmar");
        QTest::addColumn<int>("imagen");
        QTest::newRow("introducción: continuar") << false << int(Imagen_Tema::Continuar);
        QTest::newRow("confirmación: regresar") << true << int(Imagen_Tema::Confirmar_Ret);
    }
    void graficoAusente()
    {
        QFETCH(bool, confirmar);
        QFETCH(int, imagen);
        Banco_Editor b(programa());
        b.abrir();
        // Removed after the work is opened and before the window is built, so that the window is
        // the first to miss it.
        QVERIFY(QFile::remove(b.documento.Partes[size_t(Ranura_Tema(Imagen_Tema(imagen)))]));
        // Cleared so that the count below covers only what building the window reports.
        b.avisos.mostrados.clear();
        // Held by the common base so that both rows share the checks. The static_casts further
        // down must follow the same flag that chose the class here.
        std::unique_ptr<QDialog> v;
        if (confirmar) v = std::make_unique<Diseg_Confirmar>(b.contexto);
        else v = std::make_unique<Diseg_Intro>(b.contexto);
        QCOMPARE(b.avisos.mostrados.size(), 1);
        QCOMPARE(b.avisos.mostrados[0].titulo, QStringLiteral("Error detectado nº:53"));
        // Only the end of the message is compared; what comes before it is left open.
        QVERIFY(b.avisos.mostrados[0].texto.endsWith(QStringLiteral("Posiblemente se trate de la falta de un gráfico\n"
                                                                     "reinicie la aplicación para su corrección automatica.")));
        // Reading each flag with a default of "ausente" and getting that default back shows that
        // the setting is gone, not merely set to another value.
        for (const Grupo_Graficos& g : Grupos_Graficos())
            QCOMPARE(Ajustes::Leer_Ajuste(QString::fromLatin1(ajustes::kAplicacion),
                                          QString::fromLatin1(ajustes::kSeccionGraficos), QString::fromLatin1(g.bandera),
                                          QStringLiteral("ausente")),
                     QStringLiteral("ausente"));
        // The button without its picture still shows, named, where it can be dragged.
        QWidget* boton = confirmar ? static_cast<Diseg_Confirmar*>(v.get())->boton(2)
                                   : static_cast<Diseg_Intro*>(v.get())->boton();
        QVERIFY(!boton->size().isEmpty());
        // With no picture to show, the button must carry a text, or the author would have nothing
        // to see and grab.
        QVERIFY(!static_cast<QLabel*>(boton)->text().isEmpty());
    }

    void confirmacion()
    {
        Banco_Editor b(programa());
        b.abrir();
        // Copied out of the lambda because the expected position of "Regresar" is worked out after
        // the window has closed.
        QSize fondo;
        int abiertas = 0;
        b.modales.ejecutar = [&](QDialog& d) {
            auto* v = dynamic_cast<Diseg_Confirmar*>(&d);
            QVERIFY(v);
            ++abiertas;
            fondo = v->superficie()->size();
            QCOMPARE(v->size(), fondo);
            QCOMPARE(Acceso(v->boton(1))->text(QAccessible::Name), QStringLiteral("Botón Salir"));
            QCOMPARE(Acceso(v->boton(2))->text(QAccessible::Name), QStringLiteral("Botón Regresar"));
            // The frame lies 6 pixels outside the selected button on each side, so this also shows
            // that button 1 is selected at the start.
            QCOMPARE(v->superficie()->marco(), v->boton(1)->geometry().adjusted(-6, -6, 6, 6));
            Objeto_Arrastrable* regresar = v->boton(2);
            // Pulled 2000 right and 2000 up, the button stops in the top right corner: x is the
            // surface's width minus its own, y is 0. The drag also selects it, so the frame moves
            // to it.
            Arrastrar(regresar, QPoint(3, 3), QPoint(3 + 2000, 3 - 2000));
            QCOMPARE(regresar->pos(), QPoint(fondo.width() - regresar->width(), 0));
            QCOMPARE(v->superficie()->marco(), regresar->geometry().adjusted(-6, -6, 6, 6));
            QCOMPARE(v->windowTitle(), QStringLiteral(" Diseño. X=%1 Y=0").arg(regresar->x()));
            v->show();
            QVERIFY(QTest::qWaitForWindowActive(v));
            v->boton(1)->setFocus(); // the keyboard selects too
            QCOMPARE(v->logica().seleccionado(), 1);
            QTest::keyClick(v->boton(1), Qt::Key_Right);
            // The moves so far have not marked the work as changed, unlike in the introduction's
            // designer, where a drag does so at once. Here the mark is expected only after the
            // window closes.
            QVERIFY(b.documento.Guardado);
            QTest::keyClick(v, Qt::Key_Escape);
            QVERIFY(!v->isVisible());
        };
        // Taken before the window opens, as the expected result is this point moved by the single
        // Right key, x + 1.
        const QPoint salir(b.documento.Cabecera.Diseno_X[kBotonSalir], b.documento.Cabecera.Diseno_Y[kBotonSalir]);
        Graficos g(b.contexto, {});
        // The position button opens the designer that belongs to the selected picture, so the
        // confirmation picture is chosen first.
        g.Seleccionar(int(Imagen_Tema::Confirmar));
        g.findChild<QPushButton*>(QStringLiteral("Boton_Posicion"))->click();
        QCOMPARE(abiertas, 1);
        const Cabecera_Test& c = b.documento.Cabecera;
        const QSize sal = Tema_Predeterminado::Tamano(Imagen_Tema::Confirmar_Sal);
        const QSize ret = Tema_Predeterminado::Tamano(Imagen_Tema::Confirmar_Ret);
        QCOMPARE(Rect_Elemento(c, kBotonSalir), QRect(salir + QPoint(1, 0), sal));
        QCOMPARE(Rect_Elemento(c, kBotonRegresar), QRect(QPoint(fondo.width() - ret.width(), 0), ret));
        QCOMPARE(int(c.Diseno_Opcion[kBotonSalir]), 1);
        QCOMPARE(int(c.Diseno_Opcion[kBotonRegresar]), 1);
        QVERIFY(!b.documento.Guardado);
    }

    // The demo's introduction (a text written by another program) opened in the
    // designer from the main window and closed with nothing changed: the work stays
    // saved, "Nuevo Test" asks nothing, and the text is the same bytes in the table and
    // in the package saved afterwards.
    void abiertoYCerradoSinCambios_data()
    {
        QTest::addColumn<bool>("esc");
        QTest::newRow("Esc") << true;
        QTest::newRow("cuadro de cierre") << false;
    }
    void abiertoYCerradoSinCambios()
    {
        QFETCH(bool, esc);
        QFile demo(QStringLiteral(QUIZ_EXAMPLES "/demo.json"));
        QVERIFY(demo.open(QIODevice::ReadOnly));
        const QByteArray texto = QJsonDocument::fromJson(demo.readAll()).object().value(u"intro").toString().toUtf8();
        // Also stops the test if the example has no "intro" value, since the text would then be
        // empty and the comparisons below would prove nothing.
        QVERIFY(texto.startsWith("{\\rtf1"));
        // The bool becomes 1 or 0 in the name, giving intro1.trk and intro0.trk, so the two rows
        // do not share a package in the common folder.
        const QString paquete = dir_.filePath(QStringLiteral("intro%1.trk").arg(esc));
        QVERIFY(fabrica::paquete(paquete, 2, 3, [&](Cabecera_Test& c) {
            QVERIFY(fabrica::escribir(paquete + QStringLiteral(".partes/intro.rtf"), texto));
            c.Intro_Segundos = 20;
        }, {}, QStringLiteral("x")));

        Banco_Editor b(programa());
        int abiertas = 0;
        // Set before the button is pressed, as the designer runs inside that press. Both ways of
        // closing must end with the window hidden.
        b.modales.ejecutar = [&](QDialog& d) {
            QCOMPARE(d.objectName(), QStringLiteral("Diseg_Intro"));
            ++abiertas;
            d.show();
            if (esc) QTest::keyClick(&d, Qt::Key_Escape);
            else d.close();
            QVERIFY(!d.isVisible());
        };
        b.abrir(paquete);
        const QString parte = b.documento.Partes[parte_paquete::kIntroduccion];
        QCOMPARE(fabrica::leer(parte), texto);
        // The header is kept as raw bytes, so a change in any stored field shows up, including one
        // that the window rewrites in a slightly different form.
        const QByteArray cabecera = b.documento.Cabecera.A_Bytes();
        b.pulsar("Command4");
        QCOMPARE(abiertas, 1);
        QVERIFY(b.documento.Guardado);
        QCOMPARE(b.documento.Cabecera.A_Bytes(), cabecera);
        // The slot must still name the same file: an equal text saved under another path would
        // fail here.
        QCOMPARE(b.documento.Partes[parte_paquete::kIntroduccion], parte);
        QCOMPARE(fabrica::leer(parte), texto);
        QVERIFY(b.avisos.mostrados.isEmpty());

        // Saved again, the package carries the same text.
        const QString copia = dir_.filePath(QStringLiteral("copia%1.trk").arg(esc));
        // The answer and the file name are queued before the save asks for them.
        b.avisos.respuestas = {R::Si};
        b.dialogos.guardados = {copia};
        b.pulsar("Command5");
        QVERIFY(b.documento.Guardado);
        Paquete_Abierto leido;
        // Unpacked into a folder of its own, so the text compared comes from the saved copy and
        // not from the files of the open work.
        QVERIFY(Abrir_Paquete(copia, dir_.filePath(QStringLiteral("leido%1/").arg(esc)), leido));
        QCOMPARE(fabrica::leer(leido.archivos[parte_paquete::kIntroduccion]), texto);
        // Nothing to lose: a new work asks nothing.
        b.avisos.mostrados.clear();
        b.pulsar("Command3");
        QVERIFY(b.avisos.mostrados.isEmpty());
        // The empty question list alone could mean that the button did nothing; a count of 0
        // confirms that the new work was really started.
        QCOMPARE(b.documento.cuenta(), 0);
    }

    void abiertoDesdeLaVentanaPrincipal()
    {
        Banco_Editor b(programa());
        b.abrir();
        QStringList abiertas;
        // Only notes the name and returns, so the window is never shown. Comparing the whole list
        // proves that one dialog was opened, and no other.
        b.modales.ejecutar = [&](QDialog& d) { abiertas << d.objectName(); };
        b.pulsar("Command4");
        QCOMPARE(abiertas, QStringList{QStringLiteral("Diseg_Intro")});
        QVERIFY(b.avisos.mostrados.isEmpty());
    }
};

QTEST_MAIN(tst_Diseg_Intro)
#include "tst_Diseg_Intro.moc"
