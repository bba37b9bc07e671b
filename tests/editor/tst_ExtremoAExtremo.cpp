// As an author would: the demo work opened in the editor's real windows (dialogs
// scripted), two questions swapped, a question file appended, a theme picture
// replaced in the theme dialog, the work saved under a new name; then the tool
// verifies it and the player's loader reads the new order and picture.
// With QUIZ_CAPTURAS naming a folder, the main window with the demo open and the theme
// dialog are saved there as editor.png and editor_graficos.png.
#include "tests/editor/Banco_Editor.h"
#include "player/logica/Carga_Paquete.h"
#include "tests/comun/Fabrica_Paquetes.h"
#include "editor/Graficos.h"

#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using R = Avisos::Respuesta;

class tst_ExtremoAExtremo : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;

    QString herramienta(const QStringList& args, int* codigo = nullptr)
    {
        QProcess p;
        p.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        p.start(QStringLiteral(QUIZ_TOOL), args);
        if (!p.waitForFinished(120000)) return QStringLiteral("(no terminó)");
        if (codigo) *codigo = p.exitCode();
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

private Q_SLOTS:
    void demo_reordenada_ampliada_y_guardada()
    {
        const QString demo = dir_.filePath(QStringLiteral("demo.trk"));
        int codigo = -1;
        herramienta({QStringLiteral("pack"), QStringLiteral(QUIZ_EXAMPLES "/demo.json"), demo}, &codigo);
        QCOMPARE(codigo, 0);
        // The question file to append: one of a small package's own.
        const QString otra = dir_.filePath(QStringLiteral("otra.trk"));
        QVERIFY(fabrica::paquete(otra, 1, 3, {}, [](int, Registro_Pregunta& r, Contenido_Pregunta&) {
            r.Titulo = QStringLiteral("Pregunta añadida");
        }));
        const QString prk = otra + QStringLiteral(".partes/1.prk");
        // The new picture of the chosen-answer mark.
        QImage marca(QSize(48, 48), QImage::Format_RGB32);
        marca.fill(QColor(0, 160, 60));
        const QString gif = dir_.filePath(QStringLiteral("marca_verde.gif"));
        QVERIFY(marca.save(gif, "PNG"));

        const QString capturas = qEnvironmentVariable("QUIZ_CAPTURAS");
        Banco_Editor b(dir_.filePath(QStringLiteral("Quizmak/")));
        b.modales.ejecutar = [&](QDialog& d) {
            auto* g = dynamic_cast<Graficos*>(&d);
            QVERIFY(g);
            if (!capturas.isEmpty()) {
                g->Seleccionar(int(Imagen_Tema::Confirmar));
                QVERIFY(g->grab().save(capturas + QStringLiteral("/editor_graficos.png")));
            }
            g->Seleccionar(int(Imagen_Tema::On));
            b.avisos.respuestas = {R::Si};
            b.dialogos.aperturas = {{gif}};
            g->findChild<QPushButton*>(QStringLiteral("Boton_Abrir_Imagen"))->click();
            g->findChild<QPushButton*>(QStringLiteral("Cerrar"))->click();
        };
        Quiz_Mak& v = b.abrir();
        b.dialogos.aperturas = {{demo}};
        b.pulsar("Boton_Abrir");
        QCOMPARE(b.documento.cuenta(), 8);
        if (!capturas.isEmpty()) {
            v.Seleccionar(3);
            QVERIFY(v.grab().save(capturas + QStringLiteral("/editor.png")));
        }
        QStringList titulos;
        for (int n = 1; n <= 8; ++n) titulos << b.documento.resumen(n).Titulo;

        v.Seleccionar(2);
        b.pulsar("BOT_UP");
        titulos.swapItemsAt(0, 1);
        b.dialogos.aperturas = {{prk}};
        b.pulsar("Command8");
        titulos << QStringLiteral("Pregunta añadida");
        b.pulsar("Command7");
        const QString nueva = dir_.filePath(QStringLiteral("test/demo nueva.trk"));
        QDir().mkpath(dir_.filePath(QStringLiteral("test")));
        b.avisos.respuestas = {R::Si}; // keep the identity
        b.dialogos.guardados = {nueva};
        b.pulsar("Command5");
        QCOMPARE(b.textos(), (QStringList{"Se dispone a modificar 'Opción 'MARCADA''. ¿Desea continuar?",
                                          "¿Desea mantener la misma identidad para el trabajo?\n\n"
                                         "Si mantiene la identidad su trabajo será una versión igual que la anterior pero actualizada.\n"
                                         "Si decide NO MANTENER la identidad será un trabajo considerado totalmente distinto.\n"}));
        QVERIFY(b.documento.Guardado);
        QCOMPARE(v.windowTitle(), Titulo_Documento(nueva));
        QVERIFY(b.activo("Command2"));

        QCOMPARE(herramienta({QStringLiteral("verify"), nueva}, &codigo), QStringLiteral("OK"));
        QCOMPARE(codigo, 0);

        Estado_Run e;
        e.Raiz_Temporal = dir_.filePath(QStringLiteral("cache/"));
        Ordenes_Run ordenes(e);
        Carga_Paquete carga(e, ordenes);
        QString ruta = nueva;
        QVERIFY(carga.Cargar_Paquete(ruta));
        QCOMPARE(int(e.Cabecera.Num_Preguntas), 9);
        QStringList leidos;
        for (int n = 1; n <= 9; ++n) {
            QVERIFY(carga.Comprobar_Pregunta(n));
            leidos << e.Pregunta.Titulo;
        }
        QCOMPARE(leidos, titulos);
        QCOMPARE(fabrica::leer(e.Partes[size_t(Ranura_Tema(Imagen_Tema::On))]), fabrica::leer(gif));
        QCOMPARE(e.Cabecera.Diseno_Ancho[size_t(Elemento_Tema(Imagen_Tema::On))], qint16(48));
        // The demo itself is as it was.
        QCOMPARE(herramienta({QStringLiteral("verify"), demo}), QStringLiteral("OK"));
        Carga_Paquete::Quitar_Temporal(e);
    }
};

QTEST_MAIN(tst_ExtremoAExtremo)
#include "tst_ExtremoAExtremo.moc"
