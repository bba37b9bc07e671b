// The editor's file dialogs as a teacher meets them: a name typed without extension
// is saved with the filter's (a work, a question, a disc group), so the open dialogs
// list it again; a name so completed that exists already is asked about; every open
// and save dialog starts in the folder last used for its kind of file, kept across
// starts in the editor's settings, else in the documents folder, never in the
// program's hidden data folder.
#include "tests/editor/Banco_Editor.h"
#include "editor/CDROM.h"
#include "editor/logica/Carpeta_Dialogos.h"
#include "core/ajustes/ClavesAjustes.h"
#include "tests/comun/Fabrica_Paquetes.h"
#include "editor/Graficos.h"
#include "editor/Pregunta.h"

#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using R = Avisos::Respuesta;

class tst_Dialogos_Archivo : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    int banco_ = 0;
    QString documentos_;

    QString programa() { return dir_.filePath(QStringLiteral("Quizmak%1/").arg(++banco_)); }
    QString carpeta(const QString& n)
    {
        const QString c = dir_.filePath(n);
        QDir().mkpath(c);
        return c;
    }
    static void olvidarCarpetas()
    {
        for (const ClaveAjuste* k : {&ajustes::Carpeta_Trabajos, &ajustes::Carpeta_Preguntas, &ajustes::Carpeta_Multimedia})
            k->borrar();
    }
    // A question window on a question file of its own, as the main window opens it.
    static QString nuevaPregunta(Banco_Editor& b)
    {
        const QString archivo = b.contexto.carpetas.tmp_test() + QStringLiteral("p.prk");
        if (!Crear_Pregunta(archivo, Registro_Pregunta::Nueva(Iniciales_Pregunta{}))) return {};
        b.documento.Archivo_Actual = archivo;
        return archivo;
    }

    // Runs one save dialog of the editor through its window, answering `respuesta`.
    void guardarCon(Banco_Editor& b, const QString& orden, const QString& respuesta)
    {
        b.dialogos.guardados = {respuesta};
        if (orden == u"test") {
            b.abrir();
            b.documento.Cabecera.Titulo = QStringLiteral("Repaso");
            b.documento.Anadir(nuevaPregunta(b));
            b.pulsar("Command5");
        } else if (orden == u"pregunta") {
            b.abrir();
            QVERIFY(!nuevaPregunta(b).isEmpty());
            Pregunta p(b.contexto);
            QVERIFY(p.Cargar());
            p.boton("Command3")->click();
        } else {
            b.modales.ejecutar = [&](QDialog& d) {
                auto* v = qobject_cast<CDROM*>(&d);
                QVERIFY(v);
                v->boton("Boton_Guardar")->click();
            };
            b.abrir();
            b.pulsar("Command9");
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The documents folder of the test's own home.
        documentos_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(!documentos_.isEmpty());
        QVERIFY(QDir().mkpath(documentos_));
    }
    void init() { olvidarCarpetas(); }

    void extension_data()
    {
        QTest::addColumn<QString>("orden");
        QTest::addColumn<QString>("escrito");
        QTest::addColumn<QString>("guardado");
        QTest::newRow("trabajo sin extensión") << "test" << "repaso" << "repaso.trk";
        QTest::newRow("trabajo con extensión") << "test" << "repaso.trk" << "repaso.trk";
        QTest::newRow("trabajo en mayúsculas") << "test" << "Repaso.TRK" << "Repaso.TRK";
        QTest::newRow("trabajo con otro punto") << "test" << "tema.1" << "tema.1.trk";
        QTest::newRow("trabajo acabado en punto") << "test" << "repaso." << "repaso.trk";
        QTest::newRow("pregunta independiente") << "pregunta" << "capital" << "capital.prk";
        QTest::newRow("grupo de trabajos") << "grupo" << "disco" << "disco.grk";
    }
    void extension()
    {
        QFETCH(QString, orden);
        QFETCH(QString, escrito);
        QFETCH(QString, guardado);
        const QString destino = carpeta(QStringLiteral("ext_%1").arg(QTest::currentDataTag()));
        Banco_Editor b(programa());
        guardarCon(b, orden, QDir(destino).filePath(escrito));
        QCOMPARE(QDir(destino).entryList(QDir::Files), QStringList{guardado});
        if (orden == u"test") {
            QCOMPARE(b.documento.Ruta, QDir(destino).filePath(guardado));
            QCOMPARE(b.ventana->windowTitle(), Titulo_Documento(b.documento.Ruta));
            // The open dialog's filter lists it again, and it opens.
            QCOMPARE(QDir(destino).entryList({QStringLiteral("*.trk")}, QDir::Files).size(), 1);
            b.dialogos.aperturas = {{b.documento.Ruta}};
            b.pulsar("Boton_Abrir");
            QCOMPARE(b.documento.cuenta(), 1);
            QCOMPARE(b.documento.Cabecera.Titulo, QStringLiteral("Repaso"));
        }
        QCOMPARE(b.textos(), QStringList());
    }

    // "repaso" typed where "repaso.trk" exists: the completed name is asked about; No
    // shows the dialog again and leaves the file as it was, Yes replaces it.
    void reemplazo_del_nombre_completado_data()
    {
        QTest::addColumn<bool>("reemplazar");
        QTest::newRow("no") << false;
        QTest::newRow("sí") << true;
    }
    void reemplazo_del_nombre_completado()
    {
        QFETCH(bool, reemplazar);
        const QString destino = carpeta(QStringLiteral("reemplazo_%1").arg(reemplazar));
        const QString existente = QDir(destino).filePath(QStringLiteral("repaso.trk"));
        QVERIFY(fabrica::escribir(existente, QByteArray("antes")));
        Banco_Editor b(programa());
        b.dialogos.reemplazos = {reemplazar};
        guardarCon(b, QStringLiteral("test"), QDir(destino).filePath(QStringLiteral("repaso")));
        QStringList tipos;
        for (const auto& l : b.dialogos.llamadas) tipos << l.tipo;
        // Refused: the dialog again, on the completed name (cancelled here).
        QCOMPARE(tipos, reemplazar ? (QStringList{"guardar", "reemplazar"})
                                   : (QStringList{"guardar", "reemplazar", "guardar"}));
        QCOMPARE(b.dialogos.llamadas[1].carpeta, existente);
        if (!reemplazar) QCOMPARE(b.dialogos.llamadas[2].carpeta, existente);
        QCOMPARE(fabrica::leer(existente) == QByteArray("antes"), !reemplazar);
        QCOMPARE(b.documento.Guardado, reemplazar);
    }

    // Each dialog starts in the documents folder until a file of its kind is chosen,
    // then in that file's folder.
    void carpeta_inicial_data()
    {
        QTest::addColumn<QString>("dialogo");
        QTest::addColumn<int>("tipo");
        QTest::newRow("Abre Test.") << "Abre Test." << int(carpeta_dialogos::Tipo::Trabajos);
        QTest::newRow("Guardar TEST.") << "Guardar TEST." << int(carpeta_dialogos::Tipo::Trabajos);
        QTest::newRow("Abre Pregunta/s.") << "Abre Pregunta/s." << int(carpeta_dialogos::Tipo::Preguntas);
        QTest::newRow("Abre pregunta.") << "Abre pregunta." << int(carpeta_dialogos::Tipo::Preguntas);
        QTest::newRow("Guarda pregunta independiente.") << "Guarda pregunta independiente." << int(carpeta_dialogos::Tipo::Preguntas);
        QTest::newRow("Importa imagen.") << "Importa imagen." << int(carpeta_dialogos::Tipo::Multimedia);
    }
    void carpeta_inicial()
    {
        QFETCH(QString, dialogo);
        QFETCH(int, tipo);
        const QString elegida = carpeta(QStringLiteral("elegida_%1").arg(QTest::currentDataTag()).remove(u'/'));
        // Something of each kind to choose there.
        const QString trabajo = QDir(elegida).filePath(QStringLiteral("obra.trk"));
        QVERIFY(fabrica::paquete(trabajo, 1));
        const QString pregunta = trabajo + QStringLiteral(".partes/1.prk");
        QImage imagen(QSize(20, 20), QImage::Format_RGB32);
        imagen.fill(Qt::red);
        const QString png = QDir(elegida).filePath(QStringLiteral("marca.png"));
        QVERIFY(imagen.save(png));

        Banco_Editor b(programa());
        b.abrir();
        b.documento.Cabecera.Titulo = QStringLiteral("Obra");
        b.documento.Anadir(pregunta);
        QVERIFY(!nuevaPregunta(b).isEmpty());
        // Runs the dialog once, answering `respuesta` (empty: cancelled); the folder it started in.
        const auto ejecutar = [&](const QString& respuesta) -> QString {
            b.dialogos.llamadas.clear();
            if (!respuesta.isEmpty()) {
                b.dialogos.aperturas = {{respuesta}};
                b.dialogos.guardados = {respuesta};
            }
            b.avisos.respuestas = {R::Si, R::Si, R::Si};
            // A work never saved: the package dialogs start where that work lies otherwise.
            b.documento.Ruta.clear();
            if (dialogo == u"Abre Test.") {
                b.documento.Guardado = true;
                b.pulsar("Boton_Abrir");
            } else if (dialogo == u"Guardar TEST.") {
                b.pulsar("Command5");
            } else if (dialogo == u"Abre Pregunta/s.") {
                b.pulsar("Command8");
            } else if (dialogo == u"Importa imagen.") {
                b.modales.ejecutar = [&](QDialog& d) {
                    auto* g = dynamic_cast<Graficos*>(&d);
                    QVERIFY(g);
                    g->Seleccionar(int(Imagen_Tema::On));
                    g->findChild<QPushButton*>(QStringLiteral("Boton_Abrir_Imagen"))->click();
                };
                b.pulsar("Command7");
            } else {
                Pregunta p(b.contexto);
                if (!p.Cargar()) return QStringLiteral("(no carga)");
                p.boton(dialogo == u"Abre pregunta." ? "Boton_Abrir" : "Command3")->click();
            }
            b.dialogos.aperturas.clear();
            b.dialogos.guardados.clear();
            for (const auto& l : b.dialogos.llamadas)
                if (l.titulo == dialogo) return l.carpeta;
            return QStringLiteral("(sin diálogo)");
        };
        const QString respuesta = tipo == int(carpeta_dialogos::Tipo::Trabajos)    ? QDir(elegida).filePath(QStringLiteral("nueva.trk"))
                                : tipo == int(carpeta_dialogos::Tipo::Multimedia) ? png
                                : dialogo == u"Guarda pregunta independiente."    ? QDir(elegida).filePath(QStringLiteral("suelta.prk"))
                                                                                   : pregunta;
        if (dialogo == u"Abre Test.") QVERIFY(QFile::copy(trabajo, respuesta));

        const QString primera = ejecutar({});
        QCOMPARE(primera, documentos_);
        QVERIFY(!primera.startsWith(b.contexto.carpetas.Programa));
        ejecutar(respuesta);
        const QString usada = QFileInfo(respuesta).absolutePath();
        QCOMPARE(ejecutar({}), usada);
        // Kept in the editor's settings: the next start of the editor begins there too.
        QCOMPARE(carpeta_dialogos::Inicio(carpeta_dialogos::Tipo(tipo)), usada);
        // Only that kind of file: the others still start in the documents folder.
        for (int otro = 0; otro < 3; ++otro)
            if (otro != tipo) QCOMPARE(carpeta_dialogos::Inicio(carpeta_dialogos::Tipo(otro)), documentos_);
        // A folder since removed is not offered.
        QVERIFY(QDir(elegida).removeRecursively());
        QCOMPARE(ejecutar({}), documentos_);
    }
};

QTEST_MAIN(tst_Dialogos_Archivo)
#include "tst_Dialogos_Archivo.moc"
