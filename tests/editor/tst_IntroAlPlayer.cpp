// As an author would: an introduction designed in the editor's real windows — switched
// on, its text written in the rich-text editor with a background colour, its box moved
// and resized by the edge lines, its button dragged and centred, the countdown typed —
// saved with its work; then the player's own loader and introduction screen show the
// text in the box where it was placed, with its colour, and the button where it was
// put. The confirmation's buttons, moved in their designer, are where the player's
// yes/no dialog puts them. With QUIZ_CAPTURAS naming a folder, the two designers are
// saved there as editor_intro.png and editor_confirmar.png, and the player's screen
// as intro_disenada.png.
#include "tests/editor/Arrastre.h"
#include "tests/editor/Banco_Editor.h"
#include "editor/Diseg_Confirmar.h"
#include "editor/Diseg_Intro.h"
#include "editor/Entrada_INT.h"
#include "editor/Graficos.h"
#include "editor/MTXT.h"
#include "editor/Linea_Borde.h"
#include "editor/Objeto_Arrastrable.h"
#include "tests/comun/Run_De_Prueba.h"
#include "player/pantallas/Intro.h"
#include "player/pantallas/SINO.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>

using R = Avisos::Respuesta;

namespace {
const QString kTexto = QStringLiteral("Bienvenidos. Tienen veinte minutos para responder.");

// Drags an edge line until it stands at `lugar` on the surface.
void Llevar_Linea(Linea_Borde* l, int lugar)
{
    const QPoint desde(0, 0);
    const QPoint hasta = l->vertical() ? QPoint(lugar - l->x(), 0) : QPoint(0, lugar - l->y());
    Arrastrar(l, desde, hasta);
}
} // namespace

class tst_IntroAlPlayer : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;

    // The author's work in the introduction designer.
    static void disenar(Banco_Editor& b, Diseg_Intro& v, const QString& capturas)
    {
        v.show();
        QVERIFY(QTest::qWaitForWindowActive(&v));
        v.findChild<QCheckBox*>(QStringLiteral("INIT"))->click();
        QTest::mouseDClick(v.texto()->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        Llevar_Linea(v.linea(Borde::Izquierdo), 60);
        Llevar_Linea(v.linea(Borde::Derecho), 900);   // stops at 795
        Llevar_Linea(v.linea(Borde::Superior), 80);
        Llevar_Linea(v.linea(Borde::Inferior), 420);
        Objeto_Arrastrable* boton = v.boton();
        Arrastrar(boton, QPoint(2, 2), QPoint(2, 2) + QPoint(0, 450) - boton->pos());
        QCOMPARE(boton->pos(), QPoint(0, 450));
        v.findChild<QPushButton*>(QStringLiteral("Command1"))->click(); // the button comes to the middle
        // Centring moved the box too: the lines say where it is now.
        const QRect caja = v.texto()->geometry();
        QCOMPARE(caja.size(), QSize(735, 340));
        QCOMPARE(caja.topLeft(), QPoint((800 - 735) / 2, (600 - 340) / 2));
        auto* segundos = v.findChild<Entrada_INT*>(QStringLiteral("Entrada_INT1"));
        segundos->caja()->setFocus();
        segundos->caja()->selectAll();
        QTest::keyClicks(segundos->caja(), QStringLiteral("90"));
        if (!capturas.isEmpty()) QVERIFY(v.grab().save(capturas + QStringLiteral("/editor_intro.png")));
        QTest::keyClick(&v, Qt::Key_Escape);
        QVERIFY(!v.isVisible());
        QCOMPARE(b.documento.Cabecera.Intro_Segundos, qint16(90));
    }

    static void escribir(Banco_Editor& b, MTXT& m)
    {
        QTextCursor c = m.caja()->textCursor();
        QTextCharFormat f;
        f.setFontPointSize(18);
        f.setFontWeight(QFont::Bold);
        c.insertText(kTexto, f);
        b.dialogos.colores << QColor(255, 240, 200);
        m.Color_Fondo();
        b.avisos.respuestas << R::Si; // "¿Desea guardar los cambios?"
        m.reject();
    }

    static void confirmar(Diseg_Confirmar& v, const QString& capturas)
    {
        v.show();
        QVERIFY(QTest::qWaitForWindowActive(&v));
        Objeto_Arrastrable* salir = v.boton(1);
        Arrastrar(salir, QPoint(1, 1), QPoint(1, 1) + QPoint(20, 189) - salir->pos());
        QCOMPARE(salir->pos(), QPoint(20, 189));
        if (!capturas.isEmpty()) QVERIFY(v.grab().save(capturas + QStringLiteral("/editor_confirmar.png")));
        QTest::keyClick(&v, Qt::Key_Escape);
    }

private Q_SLOTS:
    void introduccionDisenadaYJugada()
    {
        const QString capturas = qEnvironmentVariable("QUIZ_CAPTURAS");
        Banco_Editor b(dir_.filePath(QStringLiteral("Quizmak/")));
        QRect caja;
        QPoint lugarBoton;
        b.modales.ejecutar = [&](QDialog& d) {
            if (auto* m = dynamic_cast<MTXT*>(&d)) return escribir(b, *m);
            if (auto* c = dynamic_cast<Diseg_Confirmar*>(&d)) return confirmar(*c, capturas);
            auto* v = dynamic_cast<Diseg_Intro*>(&d);
            QVERIFY(v);
            disenar(b, *v, capturas);
            caja = v->texto()->geometry();
            lugarBoton = v->boton()->pos();
        };
        b.abrir();
        b.avisos.respuestas = {R::Si}; // "¿Desea crear una nueva pregunta?"
        b.pulsar("Nueva_preg");
        b.pulsar("Command4");
        QVERIFY(!caja.isEmpty());
        QVERIFY(!b.documento.Guardado);
        {
            Graficos g(b.contexto, {});
            g.Seleccionar(int(Imagen_Tema::Confirmar));
            g.findChild<QPushButton*>(QStringLiteral("Boton_Posicion"))->click();
        }
        b.documento.Cabecera.Titulo = QStringLiteral("Con introducción");
        const QString paquete = dir_.filePath(QStringLiteral("intro.trk"));
        b.dialogos.guardados = {paquete};
        b.pulsar("Command5");
        QVERIFY(b.documento.Guardado);

        // The player's side: the package as a run loads it, and its introduction.
        Run_De_Prueba run(dir_.path());
        QString ruta = paquete;
        QVERIFY(run.carga.Cargar_Paquete(ruta));
        QCOMPARE(int(run.e.Cabecera.Con_Introduccion), 1);
        QCOMPARE(run.e.Cabecera.Intro_Segundos, qint16(90));
        Intro intro(run.c);
        auto* texto = intro.findChild<QTextEdit*>(QStringLiteral("RTB"));
        QCOMPARE(texto->geometry(), caja);
        QCOMPARE(texto->document()->toPlainText(), kTexto);
        QTextCursor c(texto->document());
        c.setPosition(3);
        QCOMPARE(int(c.charFormat().fontPointSize()), 18);
        QCOMPARE(texto->palette().color(QPalette::Base), QColor(255, 240, 200));
        auto* boton = intro.findChild<QWidget*>(QStringLiteral("Boton"));
        QVERIFY(!boton->isHidden());
        QCOMPARE(boton->pos(), lugarBoton);
        QCOMPARE(lugarBoton.x(), (800 - boton->width()) / 2);
        if (!capturas.isEmpty()) {
            intro.show();
            QVERIFY(intro.grab().save(capturas + QStringLiteral("/intro_disenada.png")));
        }
        SINO sino(run.c);
        QCOMPARE(sino.findChild<QWidget*>(QStringLiteral("Boton1"))->pos(), QPoint(20, 189));
        Carga_Paquete::Quitar_Temporal(run.e);
    }
};

QTEST_MAIN(tst_IntroAlPlayer)
#include "tst_IntroAlPlayer.moc"
