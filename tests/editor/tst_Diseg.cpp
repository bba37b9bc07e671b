// The designer windows on their own: a missing background says how to get it back
// and forgets the written theme pictures; the buttons' and the media box's menus are
// reached from the keyboard; the play-mode keys; closing leaves the question unsaved.
#include "Banco_Editor.h"
#include "ClavesAjustes.h"
#include "Diseg.h"
#include "Imagen_Pulsable.h"
#include "Motor_Multimedia.h"

#include <QFile>
#include <QFrame>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

class tst_Diseg : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;

private Q_SLOTS:
    void fondoQueFalta()
    {
        Banco_Editor b(dir_.filePath(QStringLiteral("falta/")));
        const ClaveAjuste fondo{ajustes::kAplicacion, ajustes::kSeccionGraficos, "Fondo", ""};
        QCOMPARE(fondo.leer(), QStringLiteral("True"));
        QVERIFY(QFile::remove(b.documento.Partes[size_t(Ranura_Tema(Imagen_Tema::Fondo))]));
        Edicion_Pregunta e;
        e.registro = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
        Diseg1 d(b.contexto, e);
        QCOMPARE(b.titulos(), QStringList{QStringLiteral("Error detectado nº:53")});
        QVERIFY(b.textos().first().contains(QStringLiteral("Posiblemente se trate de la falta de un gráfico\n"
                                                           "reinicie la aplicación para su corrección automatica.")));
        for (const char* bandera : ajustes::kBanderasGraficos)
            QCOMPARE(ClaveAjuste({ajustes::kAplicacion, ajustes::kSeccionGraficos, bandera, "-"}).leer(), QStringLiteral("-"));
        // It opens all the same, with the panel laid out.
        QCOMPARE(e.registro.Diseno_Opcion[elemento::kPanelRespuestas], elemento::kDispuesto);
    }

    void teclado()
    {
        Banco_Editor b(dir_.filePath(QStringLiteral("teclado/")));
        Edicion_Pregunta e;
        e.registro = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
        e.multimedia[1] = QStringLiteral("/m/Clip.avi");
        e.guardada = true;
        Diseg2 d(b.contexto, e, nullptr, [](auto, QWidget*) { return std::unique_ptr<Motor_Multimedia>(); });
        d.show();
        QCOMPARE(d.boton(0)->accessibleName(), QStringLiteral("Salir"));
        QCOMPARE(d.boton(3)->toolTip(), QStringLiteral("Derecha / Avanzar [Menú botón derecho del ratón]"));
        QStringList menus;
        d.ejecutarMenu = [&](QMenu& m, QPoint) {
            menus << m.objectName();
            return m.findChild<QAction*>(m.objectName() == u"Botones_Estado" ? QStringLiteral("Boton_Neutro")
                                                                             : QStringLiteral("Logotipo_ok"));
        };
        QTest::keyClick(d.boton(2), Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(e.registro.Diseno_Opcion[elemento::Boton_Explicacion(2)], opcion_boton::kInactivo);
        // "1" on a video sets the play mode and says so.
        QTest::keyClick(&d, Qt::Key_1);
        QCOMPARE(d.windowTitle(), QStringLiteral("Simple"));
        QCOMPARE(e.registro.Diseno_Opcion[elemento::kMultimediaExplicacion], modo_multimedia::kUnaVez);
        QTest::keyClick(d.soporteMultimedia(), Qt::Key_Menu);
        QCOMPARE(menus, (QStringList{QStringLiteral("Botones_Estado"), QStringLiteral("Multimedia_POP")}));
        QCOMPARE(e.multimedia[1], QStringLiteral("log"));
        QCOMPARE(e.registro.Parte_Tipo[13], QStringLiteral("log"));
        // A logo is no video: the key changes nothing any more.
        QTest::keyClick(&d, Qt::Key_2);
        QCOMPARE(e.registro.Diseno_Opcion[elemento::kMultimediaExplicacion], modo_multimedia::kUnaVez);
        QVERIFY(e.guardada);
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(!d.isVisible());
        QVERIFY(!e.guardada);
    }
};

QTEST_MAIN(tst_Diseg)
#include "tst_Diseg.moc"
