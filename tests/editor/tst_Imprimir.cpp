// The editor's "Imprimir / PDF" dialog: Ctrl+P opens it without touching the toolbar,
// every control is named, and it prints what the editor holds (unsaved questions
// too) as a PDF file or through the printer dialog's seam. QUIZ_CAPTURAS=<folder> saves
// the dialog as editor_imprimir.png.
#include "tests/editor/Banco_Editor.h"
#include "tests/comun/Fabrica_Paquetes.h"
#include "editor/Imprimir.h"
#include "tests/comun/Texto_Pdf.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

class tst_Imprimir : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    int banco_ = 0;
    QString paquete_;

    QString programa() { return dir_.filePath(QStringLiteral("Quizmak%1/").arg(++banco_)); }
    static QString todo(const QString& pdf) { return texto_pdf::plano(texto_pdf::paginas(pdf).join(u' ')); }

private Q_SLOTS:
    void initTestCase()
    {
        paquete_ = dir_.filePath(QStringLiteral("tres.trk"));
        QVERIFY(fabrica::paquete(paquete_, 3, 3, [](Cabecera_Test& c) { c.Titulo = QStringLiteral("Tres"); }));
    }

    // Ctrl+P is an action of the window: the toolbar keeps its fifteen buttons.
    void control_p_abre_el_dialogo()
    {
        Banco_Editor b(programa());
        Quiz_Mak& v = b.abrir(paquete_);
        QStringList abiertos;
        b.modales.ejecutar = [&](QDialog& d) { abiertos << d.objectName() + u'|' + d.windowTitle(); };
        auto* accion = v.findChild<QAction*>(QStringLiteral("Accion_Imprimir"));
        QVERIFY(accion);
        QCOMPARE(accion->text(), QStringLiteral("Imprimir / PDF..."));
        QCOMPARE(accion->shortcut(), QKeySequence(QKeySequence::Print));
        QCOMPARE(accion->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        v.show();
        QVERIFY(QTest::qWaitForWindowActive(&v));
        QTest::keyClick(v.lista(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(abiertos, QStringList{"Imprimir|Imprimir / PDF"});
        QCOMPARE(v.findChild<QWidget*>(QStringLiteral("Barra"))->findChildren<QToolButton*>(QStringLiteral("Accion_Imprimir")).size(), 0);
    }

    // A work without questions has nothing to print.
    void sin_preguntas()
    {
        Banco_Editor b(programa());
        b.abrir();
        bool abierto = false;
        b.modales.ejecutar = [&](QDialog&) { abierto = true; };
        Abrir_Imprimir(b.contexto, b.ventana.get());
        QVERIFY(!abierto);
        QCOMPARE(b.textos(), QStringList{"El trabajo no tiene preguntas que imprimir."});
    }

    void controles_con_nombre()
    {
        Banco_Editor b(programa());
        b.abrir(paquete_);
        Imprimir d(b.contexto);
        const QList<QWidget*> controles = d.findChildren<QWidget*>();
        int vistos = 0;
        for (QWidget* w : controles) {
            if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QSpinBox*>(w)) continue;
            ++vistos;
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(!i->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
        }
        QCOMPARE(vistos, 8); // versions, three boxes, two destinations, Aceptar, Cancelar
        QCOMPARE(QAccessible::queryAccessibleInterface(d.findChild<QSpinBox*>(QStringLiteral("Versiones")))->text(QAccessible::Name),
                 QStringLiteral("Número de versiones"));
        QCOMPARE(QAccessible::queryAccessibleInterface(d.findChild<QRadioButton*>(QStringLiteral("Destino_PDF")))->role(),
                 QAccessible::RadioButton);
        // The explanations go in the key: without a key there is nothing to put them in.
        d.findChild<QCheckBox*>(QStringLiteral("Clave"))->setChecked(false);
        QVERIFY(!d.findChild<QCheckBox*>(QStringLiteral("Explicaciones"))->isEnabled());
    }

    // The PDF of the open work, with a question added and not saved yet.
    void pdf_de_lo_que_hay_en_el_editor()
    {
        Banco_Editor b(programa());
        b.abrir(paquete_);
        const QString extra = dir_.filePath(QStringLiteral("extra.trk"));
        QVERIFY(fabrica::paquete(extra, 1, 2, {}, [](int, Registro_Pregunta&, Contenido_Pregunta& c) {
            c.rtf[parte_pregunta::kTexto] = rtf::desdeTextoPlano(QStringLiteral("Pregunta añadida"));
        }));
        QVERIFY(b.documento.Anadir(extra + QStringLiteral(".partes/1.prk")));
        Imprimir d(b.contexto);
        d.findChild<QSpinBox*>(QStringLiteral("Versiones"))->setValue(2);
        d.findChild<QCheckBox*>(QStringLiteral("Hoja_Respuestas"))->setChecked(true);
        const QString pdf = dir_.filePath(QStringLiteral("editor"));
        b.dialogos.guardados = {pdf};
        QVERIFY(d.Aceptar());
        const QString texto = todo(pdf + QStringLiteral(".pdf"));
        for (const char* s : {"Tres", "Pregunta 1", "Pregunta añadida", "Versión B", "Hoja de respuestas · Versión A",
                              "Clave · Versión B"})
            QVERIFY2(texto.contains(QString::fromUtf8(s)), s);
        QVERIFY(b.avisos.mostrados.isEmpty());
        // A cancelled file dialog prints nothing and keeps the dialog open.
        b.dialogos.guardados.clear();
        QVERIFY(!d.Aceptar());
    }

    // The printer: what the print dialog chose receives the pages; cancelling it prints nothing.
    void impresora()
    {
        Banco_Editor b(programa());
        b.abrir(paquete_);
        Imprimir d(b.contexto);
        d.findChild<QRadioButton*>(QStringLiteral("Destino_Impresora"))->setChecked(true);
        const QString salida = dir_.filePath(QStringLiteral("impresora.pdf"));
        d.elegirImpresora = [](QPrinter&, QWidget*) { return false; };
        QVERIFY(!d.Aceptar());
        d.elegirImpresora = [&](QPrinter& p, QWidget*) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(salida);
            return true;
        };
        QVERIFY(d.Aceptar());
        QVERIFY(todo(salida).contains(QStringLiteral("Clave · Versión A")));
        QVERIFY(b.dialogos.llamadas.isEmpty());
    }

    // A question file that went missing is reported, not printed around.
    void pregunta_ilegible()
    {
        Banco_Editor b(programa());
        b.abrir(paquete_);
        b.documento.Partes[1] = dir_.filePath(QStringLiteral("no_existe.prk"));
        Imprimir d(b.contexto);
        b.dialogos.guardados = {dir_.filePath(QStringLiteral("ilegible.pdf"))};
        QVERIFY(!d.Aceptar());
        QCOMPARE(b.titulos(), QStringList{"ERROR"});
        QVERIFY(b.textos().first().startsWith(QStringLiteral("No se puede leer el trabajo para imprimirlo.\nPregunta 2:")));
        QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("ilegible.pdf"))));
    }

    void captura()
    {
        const QString carpeta = qEnvironmentVariable("QUIZ_CAPTURAS");
        if (carpeta.isEmpty()) QSKIP("QUIZ_CAPTURAS names no folder");
        Banco_Editor b(programa());
        b.abrir(paquete_);
        Imprimir d(b.contexto);
        d.findChild<QSpinBox*>(QStringLiteral("Versiones"))->setValue(2);
        d.findChild<QCheckBox*>(QStringLiteral("Hoja_Respuestas"))->setChecked(true);
        d.show();
        QVERIFY(d.grab().save(carpeta + QStringLiteral("/editor_imprimir.png")));
    }
};

QTEST_MAIN(tst_Imprimir)
#include "tst_Imprimir.moc"
