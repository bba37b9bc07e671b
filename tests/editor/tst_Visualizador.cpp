// The image importer's window: the picture shown or imported once the window is up
// (ticks injected), the measures label, a broken file closing it, the paste button
// following the clipboard, Esc, and the names every control is found by.
#include "tests/editor/Acceso_Pruebas.h"
#include "tests/editor/Banco_Editor.h"
#include "editor/Visualizador.h"
#include "tests/comun/Wmf_De_Prueba.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// Drives the image window through its import paths and checks the results in the shared question
// record `e`, in the labels and in the list of warnings. Before each test the bench is rebuilt,
// the question reloaded and the clipboard emptied, while the temporary folder lasts for the whole
// run. A test puts a path in `e.multimedia`, builds the window on that index, makes it visible and
// then calls `Tic` itself, because a tick before showing imports nothing. The window writes its
// outcome back to the same entry: the imported file's path, or an empty string when nothing was
// taken.
class tst_Visualizador : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<Banco_Editor> banco;
    Edicion_Pregunta e;

    // The format is given apart from the name, so a test can write content that disagrees with its
    // extension. A failed save returns an empty path.
    QString escribirImagen(const QString& nombre, QSize s, const char* formato)
    {
        QImage i(s, QImage::Format_RGB32);
        i.fill(QColor(30, 90, 200));
        const QString ruta = dir.filePath(nombre);
        return i.save(ruta, formato) ? ruta : QString();
    }
    // Aborts the run when the child is missing, so callers can use the result without a null
    // check, even inside lambdas and expressions where QVERIFY could not end the test.
    template <class T> static T* hijo(QWidget& w, const char* nombre)
    {
        auto* h = w.findChild<T*>(QLatin1String(nombre));
        if (!h) qFatal("no child %s", nombre);
        return h;
    }

private Q_SLOTS:
    void init()
    {
        banco = std::make_unique<Banco_Editor>(dir.filePath(QStringLiteral("prog/")));
        e.cargar(Registro_Pregunta::Nueva({}), {});
        e.multimedia = {};
        // The clipboard belongs to the application, not to the bench, so an image left by one test
        // would otherwise enable the paste button in the next.
        QGuiApplication::clipboard()->clear();
    }

    void importa_al_mostrarse()
    {
        e.multimedia[0] = escribirImagen(QStringLiteral("foto.jpg"), {1024, 768}, "JPEG");
        Visualizador v(banco->contexto, e, 0);
        v.Tic(); // not visible yet: nothing happens
        QCOMPARE(e.multimedia[0], dir.filePath(QStringLiteral("foto.jpg")));
        // Stands in for the modal loop: the window is shown and ticked once, then control returns,
        // so the checks below see the import finished and the window still open.
        banco->modales.ejecutar = [&](QDialog& d) {
            d.show();
            v.Tic();
        };
        banco->contexto.modales.mostrar(v);
        const QString destino = banco->contexto.carpetas.tmp_pregunta() + QStringLiteral("1.jk2");
        QCOMPARE(e.multimedia[0], destino);
        QCOMPARE(e.registro.Parte_Tipo[12], QStringLiteral("jk2"));
        // 1024 x 768 is scaled by 0.625 to 640 x 480, and the bytes are those of the converted
        // file, not of the source JPEG.
        QCOMPARE(hijo<QLabel>(v, "Medidas")->text(),
                 QStringLiteral("Medidas:  640 X  480  Tamaño:  %1 bytes.").arg(QFileInfo(destino).size()));
        QCOMPARE(hijo<QLabel>(v, "Tipo")->text(), QStringLiteral("Tipo: Gráfico."));
        const QPixmap vista = hijo<QLabel>(v, "Image1")->pixmap();
        QVERIFY(!vista.isNull());
        QVERIFY(vista.width() <= hijo<QLabel>(v, "Image1")->width());
        // Compares the 4:3 ratio by cross products, with no division to round: 640 x 480 would
        // give 1920 on both sides.
        QCOMPARE(vista.width() * 3, vista.height() * 4);
        QVERIFY(banco->avisos.mostrados.isEmpty());
        QVERIFY(v.isVisible());

        // Every control is named in Spanish and has its role; the labels are read with
        // the values they show.
        const QList<QWidget*> controles = v.findChildren<QWidget*>();
        for (QWidget* w : controles)
            QVERIFY2(!acceso::nombre(w).isEmpty(), w->metaObject()->className());
        QCOMPARE(acceso::etiquetas_ocultas(&v).join(u'|'), QString());
        QCOMPARE(acceso::nombre(hijo<QLabel>(v, "Medidas")), hijo<QLabel>(v, "Medidas")->text());
        QCOMPARE(QAccessible::queryAccessibleInterface(hijo<QPushButton>(v, "Pegar"))->role(), QAccessible::Button);
        QCOMPARE(QAccessible::queryAccessibleInterface(hijo<QLabel>(v, "Image1"))->role(), QAccessible::Graphic);
        QCOMPARE(hijo<QPushButton>(v, "Pegar")->accessibleName(),
                 QStringLiteral("Pega una imagen desde el portapapeles"));

        QTest::keyClick(&v, Qt::Key_Escape);
        QVERIFY(!v.isVisible());
    }

    // A picture that takes long to read keeps the window answering: the busy pointer,
    // a cancel button, Esc cancelling rather than closing half-way; the converter is
    // stopped, its drawing removed, and the picture simply not taken.
    void lectura_larga_se_cancela()
    {
        const QString wmf = dir.filePath(QStringLiteral("lento.wmf"));
        QFile f(wmf);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(wmf_prueba::Metarchivo().bytes()) > 0);
        // Closing flushes the metafile to disk before the converter has to read it.
        f.close();
        e.multimedia[0] = wmf;
        Visualizador v(banco->contexto, e, 0);
        // The slow converter must be in place before the tick that starts reading.
        v.importador().conversor.programa = wmf_prueba::Conversor_Lento(dir.path());
        // The lambdas only record what they see. A failing QVERIFY there would leave just the
        // lambda, so the flags are checked once the window has returned.
        bool atendida = false, sigueAbierta = false;
        banco->modales.ejecutar = [&](QDialog& d) {
            d.show();
            // Queued before `Tic`, which does not return until the reading ends. The timer can
            // fire only if events are still served during that time, which is what the test
            // proves.
            QTimer::singleShot(0, &v, [&] {
                atendida = v.leyendo() && v.cancelar()->isVisible() && v.cancelar()->isEnabled()
                           && v.cursor().shape() == Qt::BusyCursor && !hijo<QPushButton>(v, "Pegar")->isEnabled();
                QTest::keyClick(&v, Qt::Key_Escape);
                // Right after Esc the cancel is requested but not complete: the window is still up
                // and its button is already disabled, so it cannot be asked twice.
                sigueAbierta = v.isVisible() && !v.cancelar()->isEnabled();
            });
            v.Tic();
        };
        QElapsedTimer reloj;
        reloj.start();
        banco->contexto.modales.mostrar(v);
        QVERIFY(reloj.elapsed() < 30000);
        QVERIFY(atendida);
        QVERIFY(sigueAbierta);
        QVERIFY(!v.isVisible());
        QCOMPARE(v.result(), int(QDialog::Rejected));
        QVERIFY(!v.leyendo());
        QCOMPARE(v.cursor().shape(), Qt::ArrowCursor);
        // The entry is emptied, not left pointing at the metafile that was never converted.
        QCOMPARE(e.multimedia[0], QString());
        QVERIFY(banco->avisos.mostrados.isEmpty());
        QCOMPARE(QDir(banco->contexto.carpetas.tmp_pregunta()).entryList({QStringLiteral("*.svg")}, QDir::Files), QStringList());
    }

    void archivo_roto_cierra()
    {
        QFile f(dir.filePath(QStringLiteral("rota.bmp")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("no es un mapa de bits");
        f.close();
        e.multimedia[1] = f.fileName();
        Visualizador v(banco->contexto, e, 1);
        v.show();
        v.Tic();
        QVERIFY(!v.isVisible());
        QCOMPARE(v.result(), int(QDialog::Rejected));
        QCOMPARE(e.multimedia[1], QString());
        // Comparing the whole list also proves that the failure is told once, with no second
        // warning.
        QCOMPARE(banco->textos(), QStringList{QStringLiteral("Error al importar la imagen.")});
    }

    // The paste button follows the clipboard; pasting on the explanation screen makes 2.jk2.
    void pegar_del_portapapeles()
    {
        e.multimedia[1] = escribirImagen(QStringLiteral("anim.gif"), {10, 10}, "PNG"); // shown by content
        Visualizador v(banco->contexto, e, 1);
        v.show();
        v.Tic();
        auto* pegar = hijo<QPushButton>(v, "Pegar");
        QVERIFY(!pegar->isEnabled());
        QImage captura(QSize(1600, 900), QImage::Format_RGB32);
        captura.fill(Qt::darkGreen);
        QGuiApplication::clipboard()->setImage(captura);
        // Clipboard changes may arrive through the event loop, so the button's state is awaited
        // here and after the clearing below.
        QTRY_VERIFY(pegar->isEnabled());
        pegar->click();
        QCOMPARE(e.multimedia[1], banco->contexto.carpetas.tmp_pregunta() + QStringLiteral("2.jk2"));
        // Index 1 lands in part 13 and file 2.jk2, as index 0 landed in part 12 and 1.jk2.
        QCOMPARE(e.registro.Parte_Tipo[13], QStringLiteral("jk2"));
        // 1600 x 900 scaled by 0.4 gives 640 x 360: the width reaches 640 and the proportion is
        // kept.
        QCOMPARE(QSize(e.registro.Diseno_Ancho[47], e.registro.Diseno_Alto[47]), QSize(640, 360));

        QGuiApplication::clipboard()->clear();
        QTRY_VERIFY(!pegar->isEnabled());
        // Called directly because clicking a disabled button does nothing; this reaches the error
        // path for an empty clipboard.
        v.Pegar();
        QCOMPARE(banco->titulos().last(), QStringLiteral("ERROR"));
        QCOMPARE(banco->textos().last(), QStringLiteral("Problemas al abrir el portapapeles."));
    }

    void capturas()
    {
        const QString carpeta = qEnvironmentVariable("QUIZ_CAPTURAS");
        if (carpeta.isEmpty()) QSKIP("QUIZ_CAPTURAS names no folder");
        // A landscape drawn here: sky, sun, hills and a lake, 1200 x 800 as a PNG.
        QImage paisaje(QSize(1200, 800), QImage::Format_RGB32);
        QPainter p(&paisaje);
        QLinearGradient cielo(0, 0, 0, 500);
        cielo.setColorAt(0, QColor(70, 130, 210));
        cielo.setColorAt(1, QColor(190, 220, 245));
        p.fillRect(paisaje.rect(), cielo);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(250, 210, 60));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPoint(930, 180), 90, 90);
        p.setBrush(QColor(60, 140, 70));
        // The hills run past the canvas: this ellipse spans x -300 to 700 and y 430 to 1130, so
        // only its upper part shows in the 800 rows.
        p.drawEllipse(QRect(-300, 430, 1000, 700));
        p.setBrush(QColor(40, 110, 55));
        p.drawEllipse(QRect(450, 470, 1100, 700));
        p.setBrush(QColor(50, 100, 170));
        p.drawEllipse(QRect(250, 640, 700, 200));
        // The painter must let go of the image before it is saved.
        p.end();
        e.multimedia[0] = dir.filePath(QStringLiteral("paisaje.png"));
        QVERIFY(paisaje.save(e.multimedia[0]));
        e.registro.Autor = QStringLiteral("Ana Pérez");
        Visualizador v(banco->contexto, e, 0);
        v.show();
        v.Tic();
        // A failed import would have left a warning, so this keeps a picture of an empty window
        // from being saved.
        QVERIFY(banco->avisos.mostrados.isEmpty());
        QVERIFY(v.grab().save(carpeta + QStringLiteral("/editor_visualizador.png")));
    }
};

QTEST_MAIN(tst_Visualizador)
#include "tst_Visualizador.moc"
