// A media box given a size of its own in the question screen's designer, reached from
// the question window as the author reaches it (a picture through the real importer
// window, an animation and the logo): it lies wholly on the 800 x 600 surface, its
// resize corner within reach, its proportions kept. With QUIZ_CAPTURAS naming a
// folder, the designer with the first picture is saved there as editor_caja_multimedia.png.
#include "tests/editor/Banco_Editor.h"
#include "editor/Diseg1.h"
#include "tests/comun/Fabrica_Paquetes.h"
#include "editor/logica/Logica_Disenador.h"
#include "tests/comun/Motor_Falso.h"
#include "editor/Pregunta.h"
#include "ui/Valores_Pantalla.h"
#include "editor/Visualizador.h"

#include <QTemporaryDir>
#include <QtTest>

class tst_Caja_Multimedia : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    int banco_ = 0;

private Q_SLOTS:
    void caja_dentro_de_la_pantalla_data()
    {
        QTest::addColumn<QString>("medio"); // a picture "WxH", "swf" or "logotipo"
        QTest::addColumn<QPoint>("antes");   // where the box stands before
        QTest::addColumn<QRect>("caja");     // where it ends (empty: checked by the rules only)
        QTest::newRow("imagen 400x300 en el sitio de una pregunta nueva") << "400x300" << QPoint(640, 40) << QRect(400, 40, 400, 300);
        QTest::newRow("imagen 640x480") << "640x480" << QPoint(640, 40) << QRect(160, 40, 640, 480);
        QTest::newRow("imagen alta") << "300x600" << QPoint(640, 40) << QRect(560, 40, 240, 480);
        QTest::newRow("imagen abajo") << "400x300" << QPoint(100, 500) << QRect(100, 300, 400, 300);
        QTest::newRow("imagen que cabe donde está") << "100x50" << QPoint(640, 40) << QRect(640, 40, 100, 50);
        QTest::newRow("animación") << "swf" << QPoint(640, 40) << QRect(480, 40, 320, 240);
        QTest::newRow("logotipo") << "logotipo" << QPoint(760, 560) << QRect();
    }
    void caja_dentro_de_la_pantalla()
    {
        QFETCH(QString, medio);
        QFETCH(QPoint, antes);
        QFETCH(QRect, caja);
        Banco_Editor b(dir_.filePath(QStringLiteral("Quizmak%1/").arg(++banco_)));
        b.abrir();
        Registro_Pregunta r = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
        r.Diseno_X[elemento::kMultimedia] = qint16(antes.x());
        r.Diseno_Y[elemento::kMultimedia] = qint16(antes.y());
        const QString archivo = b.contexto.carpetas.tmp_test() + QStringLiteral("q.prk");
        QVERIFY(Crear_Pregunta(archivo, r));
        b.documento.Archivo_Actual = archivo;

        QString elegido;
        QSize propio;
        if (medio == u"swf") {
            elegido = dir_.filePath(QStringLiteral("anim.swf"));
            QVERIFY(fabrica::escribir(elegido, QByteArray("FWS")));
            propio = QSize(320, 240);
        } else if (medio != u"logotipo") {
            const QStringList wh = medio.split(u'x');
            QImage imagen(QSize(wh[0].toInt(), wh[1].toInt()), QImage::Format_RGB32);
            imagen.fill(Qt::darkCyan);
            elegido = dir_.filePath(medio + QStringLiteral(".png"));
            QVERIFY(imagen.save(elegido));
        }

        Pregunta p(b.contexto);
        QVERIFY(p.Cargar());
        p.fabricaMedia = [](Reproductor_Multimedia::Tipo_Motor, QWidget* anfitrion) -> std::unique_ptr<Motor_Multimedia> {
            return std::make_unique<Motor_Falso>(anfitrion);
        };
        QRect mostrada;
        QStringList ventanas;
        b.modales.ejecutar = [&](QDialog& d) {
            ventanas << d.objectName();
            if (auto* v = qobject_cast<Visualizador*>(&d)) {
                v->show();
                v->Tic();
                return;
            }
            auto* diseno = dynamic_cast<Diseg1*>(&d);
            QVERIFY(diseno);
            diseno->show();
            if (medio == u"logotipo") {
                diseno->Insertar_Logotipo();
            } else {
                b.dialogos.aperturas = {{elegido}};
                diseno->Insertar_Multimedia();
            }
            mostrada = diseno->findChild<QWidget*>(QStringLiteral("Soporte_MM"))->geometry();
            if (const QString capturas = qEnvironmentVariable("QUIZ_CAPTURAS"); !capturas.isEmpty() && banco_ == 1)
                QVERIFY(diseno->grab().save(capturas + QStringLiteral("/editor_caja_multimedia.png")));
            QTest::keyClick(diseno, Qt::Key_Escape);
        };
        p.Abrir_Diseno(0);
        QCOMPARE(ventanas.first(), QStringLiteral("Diseg1"));
        QCOMPARE(ventanas.contains(QStringLiteral("Visualizador")), !elegido.isEmpty() && medio != u"swf");
        QVERIFY(b.avisos.mostrados.isEmpty());

        const QRect puesta = Rect_Elemento(p.edicion().registro, elemento::kMultimedia);
        QCOMPARE(mostrada, puesta);
        QVERIFY2(QRect(0, 0, 800, 600).contains(puesta), qPrintable(disenador::Titulo_Posicion(puesta)));
        if (!caja.isEmpty()) QCOMPARE(puesta, caja);
        if (medio == u"logotipo") {
            // The logo's own size, moved in from the corner it stood near.
            const QSize logo = QImage(b.documento.Partes[size_t(Ranura_Tema(Imagen_Tema::Logotipo))]).size();
            QVERIFY(!logo.isEmpty());
            QCOMPARE(puesta, QRect(QPoint(800 - logo.width(), 600 - logo.height()), logo));
        }
    }
};

QTEST_MAIN(tst_Caja_Multimedia)
#include "tst_Caja_Multimedia.moc"
