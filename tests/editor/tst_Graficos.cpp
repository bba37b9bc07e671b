// The theme graphics dialog: items, measuring into the header, replace and restore
// through the scripted file dialog, the answer-mark colour and the copy of properties
// reaching the question files and the main window's list.
#include "tests/editor/Banco_Editor.h"
#include "tests/comun/Fabrica_Paquetes.h"
#include "editor/Graficos.h"
#include "core/formatos/Tema_Predeterminado.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using R = Avisos::Respuesta;

// Drives the graphics dialog against a scripted bench. Each test builds a Banco_Editor on a fresh
// program folder, opens it, and only then constructs Graficos on its contexto, so the dialog works
// on the same documento, avisos and dialogos that the test scripts and inspects. Answers, files
// and colours are queued before the call that uses them. Results are read back from the header,
// the files on disk, the stored setting or the recorded messages.
class tst_Graficos : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    // Raised before use, so the first bench gets p1/ and the next p2/; what one test replaces in
    // its sistema/ folder stays out of the next one's.
    int n_ = 0;
    QString programa() { return dir_.filePath(QStringLiteral("p%1/").arg(++n_)); }
    // PNG is named outright because Qt would otherwise choose the format from the suffix, and it
    // has no GIF writer: saving as mio.gif would fail.
    QString gif(QSize t, const QString& nombre)
    {
        QImage i(t, QImage::Format_RGB32);
        i.fill(Qt::red);
        const QString r = dir_.filePath(nombre);
        i.save(r, "PNG"); // the content decides, whatever the name says
        return r;
    }

private Q_SLOTS:
    void elementos()
    {
        Banco_Editor b(programa());
        b.abrir();
        Graficos g(b.contexto, {});
        auto* lista = g.findChild<QListWidget*>(QStringLiteral("List1"));
        QCOMPARE(lista->count(), 27);
        QCOMPARE(lista->item(20)->text(), QStringLiteral("Imagen 'PANTALLA DE CONFIRMACIÓN'"));
        QCOMPARE(g.findChild<QLabel*>(QStringLiteral("Pista"))->text(), QStringLiteral("Herramientas de color y copia de propiedades de los objetos."));
        QVERIFY(!g.findChild<QPushButton*>(QStringLiteral("Boton_Abrir_Imagen"))->isEnabled());
        QVERIFY(!g.findChild<QCheckBox*>(QStringLiteral("Check_4"))->isEnabled());
        // A set folds equal names together, so two boxes sharing a name would bring the count
        // below 23. A box without an accessible name counts by its visible text.
        QSet<QString> nombres;
        for (QCheckBox* c : g.findChildren<QCheckBox*>())
            nombres << (c->accessibleName().isEmpty() ? c->text() : c->accessibleName());
        QCOMPARE(nombres.size(), 23); // each box told apart by its name
        for (QPushButton* p : g.findChildren<QPushButton*>()) QVERIFY(!p->accessibleName().isEmpty());
        // Selecting the row is enough to measure its picture: row 24 lands in Diseno_Ancho[124],
        // as row 3 lands in [103] in the next test. Row 24 offers the position button, row 2 does
        // not.
        lista->setCurrentRow(24);
        QVERIFY(g.findChild<QPushButton*>(QStringLiteral("Boton_Posicion"))->isEnabled());
        const QSize t = Tema_Predeterminado::Tamano(Imagen_Tema::Confirmar_Sal);
        QVERIFY(g.windowTitle().startsWith(QStringLiteral("Gráficos. Medidas:  %1 X  %2  Tamaño:  ").arg(t.width()).arg(t.height())));
        QCOMPARE(b.documento.Cabecera.Diseno_Ancho[124], qint16(t.width()));
        lista->setCurrentRow(2);
        QVERIFY(!g.findChild<QPushButton*>(QStringLiteral("Boton_Posicion"))->isEnabled());
        QVERIFY(g.findChild<QPushButton*>(QStringLiteral("Zoom_1"))->isEnabled());
        g.findChild<QPushButton*>(QStringLiteral("Zoom_1"))->click();
        QCOMPARE(g.zoom(), 1.25);
    }

    void reemplazar_y_restaurar_en_un_test_nuevo()
    {
        Banco_Editor b(programa());
        b.abrir();
        Graficos g(b.contexto, {});
        g.Seleccionar(3);
        const QString propio = gif(QSize(90, 30), QStringLiteral("mio.gif"));
        // No: nothing asked further.
        b.avisos.respuestas = {R::No};
        g.Abrir_Imagen();
        QVERIFY(b.dialogos.llamadas.isEmpty());
        b.avisos.respuestas = {R::Si};
        b.dialogos.aperturas = {{propio}};
        g.Abrir_Imagen();
        // Index 0 is this import's call only because the refused attempt above recorded none.
        QCOMPARE(b.dialogos.llamadas[0].titulo, QStringLiteral("Importa imagen."));
        QCOMPARE(b.dialogos.llamadas[0].filtro, QStringLiteral("GIF Imagenes (*.gif)|*.gif|"));
        const QString sistema = b.contexto.carpetas.sistema() + QStringLiteral("boton1.gif");
        // In a new work the default in sistema/ itself changes.
        QCOMPARE(fabrica::leer(sistema), fabrica::leer(propio));
        // The 90 is the width of the 90 x 30 picture just imported, so replacing a picture must
        // also measure it again.
        QCOMPARE(b.documento.Cabecera.Diseno_Ancho[103], qint16(90));
        QVERIFY(!b.documento.Guardado);
        // A file that is no picture never replaces one.
        const QString texto = dir_.filePath(QStringLiteral("texto.gif"));
        // The name ends in .gif but the bytes are no image, so the refusal has to come from
        // reading the content.
        QVERIFY(fabrica::escribir(texto, "GIF? no"));
        b.avisos.respuestas = {R::Si};
        b.dialogos.aperturas = {{texto}};
        g.Abrir_Imagen();
        QCOMPARE(b.avisos.mostrados.last().titulo, QStringLiteral("Error nº:52"));
        QCOMPARE(fabrica::leer(sistema), fabrica::leer(propio));
        // Restoring needs a yes as well. It writes the built-in bytes over the same sistema/ file
        // and measures again, so the header drops the imported picture's width.
        b.avisos.respuestas = {R::Si};
        g.Restaurar_Imagen();
        QCOMPARE(fabrica::leer(sistema), Tema_Predeterminado::Bytes(Imagen_Tema::Boton1));
        QCOMPARE(b.documento.Cabecera.Diseno_Ancho[103], qint16(Tema_Predeterminado::Tamano(Imagen_Tema::Boton1).width()));
        QCOMPARE(b.avisos.mostrados.last().titulo, QStringLiteral("Atención."));
    }

    void imagen_que_no_se_abre()
    {
        Banco_Editor b(programa());
        b.abrir();
        // Damaged after abrir(), when Partes holds the path, and before the selection that loads
        // it. Partes runs one lower than the header's arrays: row 1 reads Partes[100], while row 3
        // measures into Diseno_Ancho[103].
        QVERIFY(fabrica::escribir(b.documento.Partes[100], "no es una imagen"));
        Graficos g(b.contexto, {});
        g.Seleccionar(1);
        QCOMPARE(b.avisos.mostrados.last().titulo, QStringLiteral("Error"));
        QVERIFY(b.avisos.mostrados.last().texto.startsWith(u"Error al abrir la imagen."));
    }

    void color_de_las_letras()
    {
        Banco_Editor b(programa());
        b.abrir();
        Graficos g(b.contexto, {});
        // One colour is queued and the click uses it up; the later Elegir_Color() finds none,
        // which stands for a cancelled dialog.
        b.dialogos.colores = {QColor(0x11, 0x22, 0x33)};
        g.findChild<QPushButton*>(QStringLiteral("Boton_Paleta"))->click();
        // Red sits in the lowest byte: 0x33 * 65536 + 0x22 * 256 + 0x11 = 3351057.
        QCOMPARE(b.documento.Cabecera.Letras_Color, qint32(0x332211));
        // Cancelled: unchanged.
        g.Elegir_Color();
        QCOMPARE(b.documento.Cabecera.Letras_Color, qint32(0x332211));
        g.findChild<QPushButton*>(QStringLiteral("Boton_Predefinido"))->click();
        // The setting keeps the same number as decimal text, "3351057", not as hexadecimal.
        QCOMPARE(ajustes::Letras_Color.leer(), QString::number(0x332211));
    }

    void copia_de_propiedades_refresca_la_lista()
    {
        const QString trk = dir_.filePath(QStringLiteral("copia.trk"));
        // The questions get different authors, so "Autor 1" in the last row can only come from the
        // copy.
        QVERIFY(fabrica::paquete(trk, 3, 3, {}, [](int q, Registro_Pregunta& r, Contenido_Pregunta&) {
            r.Autor = QStringLiteral("Autor %1").arg(q);
        }));
        Banco_Editor b(programa());
        b.abrir(trk);
        // The callback captures the bench by reference, so b has to be declared before g and
        // outlive it.
        Graficos g(b.contexto, [&] { b.ventana->MYACTYALIZA(); });
        g.findChild<QCheckBox*>(QStringLiteral("Check_15"))->setChecked(true);
        b.avisos.respuestas = {R::Si};
        g.findChild<QPushButton*>(QStringLiteral("Boton_Copiar"))->click();
        QCOMPARE(b.ventana->lista()->item(2, 14)->text(), QStringLiteral("Autor 1"));
        QCOMPARE(b.avisos.mostrados.last().texto, QStringLiteral("Copia realizada"));
        QVERIFY(!b.documento.Guardado);
    }
};

QTEST_MAIN(tst_Graficos)
#include "tst_Graficos.moc"
