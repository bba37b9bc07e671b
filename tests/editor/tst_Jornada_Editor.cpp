// A teacher's first work, as a new user writes it in the editor's real windows
// (dialogs scripted): two new questions typed in the question window, the title given
// in the rules dialog that "Guarda test como..." opens for a work without one, the
// work saved under a name typed without extension in the documents folder the dialog
// starts in. The saved package is then what the suite reads: `quizarion verify` and
// `quizarion info` accept it, and the player's loader finds both questions with their
// texts and right answers. With QUIZ_CAPTURAS naming a folder, the question window and
// the main window after the save are written there as jornada_pregunta.png and
// jornada_editor.png.
#include "tests/editor/Banco_Editor.h"
#include "player/logica/Carga_Paquete.h"
#include "tests/comun/Fabrica_Paquetes.h"
#include "editor/Pregunta.h"
#include "editor/Reglas.h"
#include "core/rtf/Rtf.h"

#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using R = Avisos::Respuesta;

namespace {
struct Pregunta_Escrita
{
    QString texto;
    QStringList respuestas;
    int correcta; // 1-based
};
const Pregunta_Escrita kPreguntas[] = {
    {QStringLiteral("¿Cuál es el planeta más cercano al Sol?"),
     {QStringLiteral("Venus"), QStringLiteral("Mercurio"), QStringLiteral("Marte")}, 2},
    {QStringLiteral("¿Cuántas lunas tiene la Tierra?"),
     {QStringLiteral("Una"), QStringLiteral("Dos"), QStringLiteral("Ninguna")}, 1},
};
} // namespace

class tst_Jornada_Editor : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;

    QString herramienta(const QStringList& args, int* codigo)
    {
        QProcess p;
        p.start(QStringLiteral(QUIZ_TOOL), args);
        if (!p.waitForFinished(120000)) return QStringLiteral("(no terminó)");
        *codigo = p.exitCode();
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    // The author's work in the question window: the text, three answers, the right one.
    static void escribir(Pregunta& p, const Pregunta_Escrita& q, const QString& capturas)
    {
        QVERIFY(p.Cargar());
        QCOMPARE(p.edicion().respuestas(), 3);
        p.caja(0)->document()->setPlainText(q.texto);
        for (int i = 1; i <= 3; ++i) p.caja(i)->document()->setPlainText(q.respuestas[i - 1]);
        // A new question's first answer is the right one; with single choice its mark
        // is taken off before another answer is marked.
        if (q.correcta != 1) {
            p.correcta(1)->click();
            p.correcta(q.correcta)->click();
        }
        QVERIFY(!p.correcta(q.correcta == 1 ? 2 : 1)->isChecked());
        QVERIFY(p.correcta(q.correcta)->isChecked());
        if (!capturas.isEmpty()) {
            p.show();
            QVERIFY(p.grab().save(capturas + QStringLiteral("/jornada_pregunta.png")));
        }
        p.boton("Boton_Guardar")->click();
        QVERIFY(p.guardo());
        p.close();
        QVERIFY(!p.isVisible());
    }

private Q_SLOTS:
    void trabajo_nuevo_guardado_sin_extension()
    {
        const QString capturas = qEnvironmentVariable("QUIZ_CAPTURAS");
        const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(QDir().mkpath(documentos));
        ajustes::Carpeta_Trabajos.borrar();
        for (const char* n : {"repaso", "repaso.trk"}) QFile::remove(QDir(documentos).filePath(QString::fromLatin1(n))); // an earlier run's

        Banco_Editor b(dir_.filePath(QStringLiteral("Quizmak/")), true);
        int escritas = 0;
        b.modales.ejecutar = [&](QDialog& d) {
            if (auto* reglas = dynamic_cast<Reglas*>(&d)) {
                auto* titulo = reglas->findChild<QLineEdit*>(QStringLiteral("Text1"));
                titulo->clear();
                QTest::keyClicks(titulo, QStringLiteral("El Sistema Solar"));
                QVERIFY(reglas->Cerrar());
                return;
            }
            auto* p = dynamic_cast<Pregunta*>(&d);
            QVERIFY(p);
            const int n = escritas++;
            escribir(*p, kPreguntas[n], n == 0 ? capturas : QString());
        };
        Quiz_Mak& v = b.abrir();
        for (int n = 0; n < 2; ++n) {
            b.avisos.respuestas = {R::Si};
            b.pulsar("Nueva_preg");
        }
        QCOMPARE(escritas, 2);
        QCOMPARE(b.documento.cuenta(), 2);
        QCOMPARE(v.lista()->rowCount(), 2);
        QCOMPARE(v.lista()->item(1, 1)->text(), kPreguntas[1].texto);

        // No title yet: the rules dialog opens for it; then the save dialog, in the
        // documents folder, gets a name without extension.
        b.pulsar("Command5");
        QCOMPARE(b.textos().last(), QStringLiteral("Se necesita un título para el 'TEST'."));
        QCOMPARE(b.documento.Cabecera.Titulo.trimmed(), QStringLiteral("El Sistema Solar"));
        b.dialogos.guardados = {QDir(documentos).filePath(QStringLiteral("repaso"))};
        b.pulsar("Command5");
        QCOMPARE(b.dialogos.llamadas.last().carpeta, documentos);
        const QString paquete = QDir(documentos).filePath(QStringLiteral("repaso.trk"));
        QCOMPARE(b.documento.Ruta, paquete);
        QVERIFY(b.documento.Guardado);
        QVERIFY(QFileInfo(paquete).isFile());
        QVERIFY(!QFileInfo::exists(QDir(documentos).filePath(QStringLiteral("repaso"))));
        QCOMPARE(v.windowTitle(), Titulo_Documento(paquete));
        QVERIFY(b.activo("Command2"));
        QCOMPARE(b.textos(), (QStringList{"¿Desea crear una nueva pregunta?", "¿Desea crear una nueva pregunta?",
                                          "Se necesita un título para el 'TEST'."}));
        if (!capturas.isEmpty()) QVERIFY(v.grab().save(capturas + QStringLiteral("/jornada_editor.png")));

        // The suite's tool accepts it.
        int codigo = -1;
        QCOMPARE(herramienta({QStringLiteral("verify"), paquete}, &codigo), QStringLiteral("OK"));
        QCOMPARE(codigo, 0);
        const QString info = herramienta({QStringLiteral("info"), paquete}, &codigo);
        QCOMPARE(codigo, 0);
        QVERIFY2(info.contains(QStringLiteral("El Sistema Solar")), qPrintable(info));

        // The player's loader reads both questions as they were written.
        Estado_Run e;
        e.Raiz_Temporal = dir_.filePath(QStringLiteral("cache/"));
        Ordenes_Run ordenes(e);
        Carga_Paquete carga(e, ordenes);
        QString ruta = paquete;
        QVERIFY(carga.Cargar_Paquete(ruta));
        QCOMPARE(int(e.Cabecera.Num_Preguntas), 2);
        QCOMPARE(e.Cabecera.Titulo.trimmed(), QStringLiteral("El Sistema Solar"));
        for (int n = 1; n <= 2; ++n) {
            QVERIFY(carga.Comprobar_Pregunta(n));
            QVERIFY(carga.Extraer_Pregunta(n));
            const Pregunta_Escrita& q = kPreguntas[n - 1];
            QCOMPARE(e.Pregunta.Titulo.trimmed(), q.texto);
            QCOMPARE(int(e.Pregunta.Num_Respuestas), 3);
            for (int i = 1; i <= 3; ++i) {
                QCOMPARE(int(e.Pregunta.Correcta[size_t(i - 1)]), i == q.correcta ? 1 : 0);
                QTextDocument respuesta;
                QVERIFY(rtf::leer(fabrica::leer(e.carpetaPregunta(n) + QStringLiteral("%1.rtf").arg(i, 2, 10, QLatin1Char(u'0'))), respuesta));
                QCOMPARE(respuesta.toPlainText(), q.respuestas[i - 1]);
            }
        }
        Carga_Paquete::Quitar_Temporal(e);
    }
};

QTEST_MAIN(tst_Jornada_Editor)
#include "tst_Jornada_Editor.moc"
