// The question window over scripted seams: loading a question file, the answer
// buttons and toggles as an author presses them, single choice refused, mark styles,
// saving, exporting and opening another file, and the closing question.
#include "tests/editor/Acceso_Pruebas.h"
#include "tests/editor/Banco_Editor.h"
#include "editor/Editor_Preguntas_Ventana.h"
#include "editor/Diseg1.h"
#include "tests/comun/Fabrica_Paquetes.h"
#include "editor/Pregunta.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>

using R = Avisos::Respuesta;

class tst_Pregunta : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    int banco_ = 0;

    QString programa() { return dir_.filePath(QStringLiteral("Quizmak%1/").arg(++banco_)); }

    // A question of five answers "Respuesta A".."Respuesta E", A right, single choice.
    QString cinco(const QString& nombre, const std::function<void(Registro_Pregunta&)>& ajustar = {})
    {
        Registro_Pregunta r = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
        r.Num_Respuestas = 5;
        r.Correcta[0] = 1;
        r.Titulo = QStringLiteral("Capitales");
        r.Color_Respuestas = 0x00F0FFF0;
        if (ajustar) ajustar(r);
        Contenido_Pregunta c;
        c.rtf[0] = rtf::desdeTextoPlano(QStringLiteral("¿Cuál es la capital de Francia?"));
        for (int i = 1; i <= 5; ++i)
            c.rtf[size_t(i)] = rtf::desdeTextoPlano(QStringLiteral("Respuesta %1").arg(QChar(u'A' + i - 1)));
        c.rtf[11] = rtf::desdeTextoPlano(QStringLiteral("París es la capital desde hace siglos."));
        const QString ruta = dir_.filePath(nombre);
        if (!Guardar_Pregunta(ruta, r, c)) qFatal("cannot write a question");
        return ruta;
    }
    static QString texto(Pregunta& p, int parte) { return p.caja(parte)->document()->toPlainText(); }

private Q_SLOTS:
    void cargarYFilas()
    {
        Banco_Editor b(programa());
        b.documento.Actual = 4;
        b.documento.Archivo_Actual = cinco(QStringLiteral("carga.prk"));
        Pregunta p(b.contexto);
        QVERIFY(p.Cargar());
        QCOMPARE(p.windowTitle(), QStringLiteral("  Pregunta: Capitales"));
        QCOMPARE(p.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Nº 4"));
        QCOMPARE(texto(p, 0), QStringLiteral("¿Cuál es la capital de Francia?"));
        for (int i = 1; i <= 10; ++i) {
            QCOMPARE(p.caja(i)->isVisibleTo(&p), i <= 5);
            QCOMPARE(p.correcta(i)->isVisibleTo(&p), i <= 5);
        }
        QCOMPARE(p.caja(1)->height(), 292 / 5);
        QCOMPARE(p.caja(5)->y(), 4 * (292 / 5));
        QVERIFY(p.correcta(1)->isChecked());
        QCOMPARE(p.caja(1)->palette().color(QPalette::Base), QColor(0xF0, 0xFF, 0xF0));
        for (const char* n : {"Arriba", "ResADD", "ResDEL", "Abajo"}) QVERIFY2(!p.boton(n)->isEnabled(), n);
        QVERIFY(p.edicion().guardada);

        // C chosen, "Eliminar respuesta": E goes, B is chosen.
        p.Seleccionar(3);
        QVERIFY(p.boton("ResDEL")->isEnabled());
        p.boton("ResDEL")->click();
        QVERIFY(!p.caja(5)->isVisibleTo(&p));
        QCOMPARE(p.edicion().parte, 2);
        QCOMPARE(p.caja(1)->height(), 292 / 4);
        // A moved down: texts and marks exchanged, B chosen.
        p.Seleccionar(1);
        p.boton("Abajo")->click();
        QCOMPARE(texto(p, 1), QStringLiteral("Respuesta B"));
        QCOMPARE(texto(p, 2), QStringLiteral("Respuesta A"));
        QVERIFY(!p.correcta(1)->isChecked() && p.correcta(2)->isChecked());
        QCOMPARE(p.edicion().parte, 2);
        QVERIFY(!p.edicion().guardada);
        QVERIFY(b.avisos.mostrados.isEmpty());
    }

    void seleccionUnica()
    {
        Banco_Editor b(programa());
        b.documento.Archivo_Actual = cinco(QStringLiteral("unica.prk"));
        Pregunta p(b.contexto);
        QVERIFY(p.Cargar());
        QVERIFY(!p.boton("Muliplex")->isChecked());
        p.correcta(2)->click();
        QCOMPARE(b.textos(), QStringList{QStringLiteral("Tiene una selección múltiple.")});
        QCOMPARE(b.titulos(), QStringList{QStringLiteral("ERROR")});
        QVERIFY(p.boton("Muliplex")->isChecked());
        QCOMPARE(p.edicion().registro.Multiple, quint8(1));
        p.boton("Muliplex")->click(); // off again: refused again
        QCOMPARE(b.avisos.mostrados.size(), 2);
        QVERIFY(p.boton("Muliplex")->isChecked());
    }

    // The toggles run the question's rules however they are pressed: the mouse, Space,
    // and the Toggle action of assistive technology, which emits no `clicked`. Each
    // way runs them once.
    void cadaViaAplicaLasReglas_data()
    {
        QTest::addColumn<QString>("via");
        QTest::newRow("ratón") << "ratón";
        QTest::newRow("teclado") << "teclado";
        QTest::newRow("acción accesible") << "acción accesible";
    }
    void cadaViaAplicaLasReglas()
    {
        QFETCH(QString, via);
        Banco_Editor b(programa());
        b.documento.Archivo_Actual = cinco(QStringLiteral("vias.prk"));
        Pregunta p(b.contexto);
        QVERIFY(p.Cargar());
        const auto pulsar = [&](QToolButton* t) {
            if (via == u"ratón") QTest::mouseClick(t, Qt::LeftButton);
            else if (via == u"teclado") QTest::keyClick(t, Qt::Key_Space);
            else QVERIFY(acceso::alternar(t));
        };
        pulsar(p.correcta(3));
        QVERIFY(p.correcta(3)->isChecked());
        QCOMPARE(p.edicion().registro.Correcta[2], quint8(1));
        QCOMPARE(p.edicion().parte, 3);
        QVERIFY(!p.edicion().guardada);
        QCOMPARE(b.textos(), QStringList{QStringLiteral("Tiene una selección múltiple.")});
        QVERIFY(p.boton("Muliplex")->isChecked());
        QCOMPARE(p.edicion().registro.Multiple, quint8(1));
        // Multiple choice off again is refused again, and says so once.
        pulsar(p.boton("Muliplex"));
        QCOMPARE(b.avisos.mostrados.size(), 2);
        QVERIFY(p.boton("Muliplex")->isChecked());
        // A right answer taken back leaves one: single choice is allowed again.
        pulsar(p.correcta(1));
        QCOMPARE(p.edicion().registro.Correcta[0], quint8(0));
        pulsar(p.boton("Muliplex"));
        QVERIFY(!p.boton("Muliplex")->isChecked());
        QCOMPARE(p.edicion().registro.Multiple, quint8(0));
        QCOMPARE(b.avisos.mostrados.size(), 2);
    }

    // Loading a multiple-choice question sets the toggles without running their rules.
    void cargarNoEsPulsar()
    {
        Banco_Editor b(programa());
        b.documento.Archivo_Actual = cinco(QStringLiteral("multiple.prk"), [](Registro_Pregunta& r) {
            r.Multiple = 1;
            r.Correcta[3] = 1;
        });
        Pregunta p(b.contexto);
        QVERIFY(p.Cargar());
        QVERIFY(p.boton("Muliplex")->isChecked());
        QVERIFY(p.correcta(1)->isChecked() && p.correcta(4)->isChecked() && !p.correcta(2)->isChecked());
        QCOMPARE(p.edicion().parte, 0);
        QVERIFY(p.edicion().guardada);
        QVERIFY(b.avisos.mostrados.isEmpty());
    }

    void estilosDeMarca_data()
    {
        QTest::addColumn<int>("estilo");
        QTest::addColumn<QString>("primera");
        QTest::addColumn<QString>("quinta");
        QTest::newRow("letras") << 0 << "A" << "E";
        QTest::newRow("números") << 1 << " 1" << " 5";
        QTest::newRow("sin atributos") << 2 << "." << ".";
    }
    void estilosDeMarca()
    {
        QFETCH(int, estilo);
        Banco_Editor b(programa());
        b.documento.Cabecera.Letras_Color = 0x000000FF;
        b.documento.Archivo_Actual = cinco(QStringLiteral("marcas.prk"));
        Pregunta p(b.contexto);
        QVERIFY(p.Cargar());
        p.boton(QStringLiteral("LETR%1").arg(estilo).toLatin1().constData())->click();
        QTEST(p.marca(1)->text(), "primera");
        QTEST(p.marca(5)->text(), "quinta");
        QCOMPARE(p.marca(1)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(int(p.edicion().registro.Numerica), estilo);
    }

    // Save writes the question file and marks the document; export writes a copy and
    // leaves the question unsaved; "Abre una pregunta" loads another file's content.
    void guardarExportarAbrir()
    {
        Banco_Editor b(programa());
        const QString archivo = cinco(QStringLiteral("guardar.prk"));
        b.documento.Archivo_Actual = archivo;
        Pregunta p(b.contexto);
        QVERIFY(p.Cargar());
        QTextCursor(p.caja(3)->document()).insertText(QStringLiteral("Nueva "));
        QVERIFY(!p.edicion().guardada);
        p.boton("Boton_Guardar")->click();
        QVERIFY(p.edicion().guardada && p.guardo());
        QVERIFY(!b.documento.Guardado);
        Pregunta_Leida leida;
        QVERIFY(Leer_Pregunta(archivo, leida));
        QFile f(archivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray c;
        QVERIFY(Leer_Parte_Pregunta(f, leida, 3, c));
        QCOMPARE(rtf::textoPlano(c), QStringLiteral("Nueva Respuesta C"));

        const QString copia = dir_.filePath(QStringLiteral("copia.prk"));
        b.dialogos.guardados << copia;
        p.boton("Command3")->click();
        QCOMPARE(b.dialogos.llamadas.last().titulo, QStringLiteral("Guarda pregunta independiente."));
        QCOMPARE(b.dialogos.llamadas.last().filtro, QStringLiteral("Pregunta|*.prk"));
        QVERIFY(QFileInfo::exists(copia));
        QCOMPARE(p.windowTitle(), QStringLiteral("Pregunta: Capitales"));

        Registro_Pregunta otra = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
        otra.Num_Respuestas = 2;
        otra.Titulo = QStringLiteral("Otra");
        Contenido_Pregunta oc;
        oc.rtf[0] = rtf::desdeTextoPlano(QStringLiteral("Otra pregunta"));
        const QString otraRuta = dir_.filePath(QStringLiteral("otra.prk"));
        QVERIFY(Guardar_Pregunta(otraRuta, otra, oc));
        b.dialogos.aperturas << QStringList{otraRuta};
        p.boton("Boton_Abrir")->click();
        QCOMPARE(texto(p, 0), QStringLiteral("Otra pregunta"));
        QVERIFY(!p.caja(3)->isVisibleTo(&p));
        QCOMPARE(p.windowTitle(), QStringLiteral("  Pregunta: Otra"));
        // A file that cannot be read changes nothing and says so by its name.
        b.dialogos.aperturas << QStringList{dir_.filePath(QStringLiteral("no/hay.prk"))};
        p.boton("Boton_Abrir")->click();
        QCOMPARE(b.textos().last(), QStringLiteral("Problemas al abrir el archivo: 'hay.prk'"));
        QCOMPARE(texto(p, 0), QStringLiteral("Otra pregunta"));
    }

    void guardadoFallido()
    {
        Banco_Editor b(programa());
        const QString archivo = cinco(QStringLiteral("fallo.prk"));
        const QByteArray antes = fabrica::leer(archivo);
        b.documento.Archivo_Actual = archivo;
        Pregunta p(b.contexto);
        QVERIFY(p.Cargar());
        QTextCursor(p.caja(1)->document()).insertText(QStringLiteral("x"));
        // Its video was removed behind the editor's back: nothing can be written.
        p.edicion().multimedia[0] = dir_.filePath(QStringLiteral("borrado.wmv"));
        p.boton("Boton_Guardar")->click();
        QCOMPARE(b.textos(), QStringList{QStringLiteral("Problemas al crear el archivo.")});
        QVERIFY(!p.edicion().guardada && !p.guardo());
        QCOMPARE(fabrica::leer(archivo), antes);
        // Closing still asks; a save that fails again keeps the window and the work.
        b.avisos.respuestas << R::Si;
        p.show();
        QVERIFY(!p.close());
        QVERIFY(p.isVisible());
        QCOMPARE(b.textos().size(), 3);
    }

    void archivoIlegible()
    {
        Banco_Editor b(programa());
        const QString archivo = dir_.filePath(QStringLiteral("roto.prk"));
        // Its question text claims more bytes than the file holds.
        Registro_Pregunta r = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
        r.Parte_Posicion[0] = kPosicionPrimeraParte;
        r.Parte_Longitud[0] = 5000;
        QVERIFY(fabrica::escribir(archivo, r.A_Bytes()));
        b.documento.Archivo_Actual = archivo;
        Pregunta p(b.contexto);
        QVERIFY(!p.Cargar());
        QCOMPARE(b.textos(), QStringList{QStringLiteral("Problemas al abrir el archivo: '") + archivo + u'\''});
    }

    // A new question closed untouched asks; No leaves its file as it was (the main
    // window then adds nothing), Yes saves it.
    void nuevaPreguntaCerrada_data()
    {
        QTest::addColumn<bool>("guardar");
        QTest::newRow("no") << false;
        QTest::newRow("sí") << true;
    }
    void nuevaPreguntaCerrada()
    {
        QFETCH(bool, guardar);
        Banco_Editor b(programa());
        Editor_Preguntas_Ventana editor;
        editor.contexto = &b.contexto;
        int disenos = 0;
        b.modales.ejecutar = [&](QDialog& d) {
            if (qobject_cast<Diseg1*>(&d)) {
                // Saving a panel never laid out opens the question screen's designer first.
                ++disenos;
                d.reject();
                return;
            }
            auto& p = dynamic_cast<Pregunta&>(d);
            QVERIFY(p.Cargar());
            b.avisos.respuestas << (guardar ? R::Si : R::No);
            p.close();
            if (guardar) {
                QCOMPARE(disenos, 1);
                QCOMPARE(b.textos().last(), QStringLiteral("Es necesario editar las posiciones de los objetos."));
                // The designer left the question unsaved: closing again asks and saves.
                b.avisos.respuestas << R::Si;
                p.close();
            }
        };
        const QString archivo = b.contexto.carpetas.tmp_test() + QStringLiteral("n.prk");
        QVERIFY(Crear_Pregunta(archivo, Registro_Pregunta::Nueva(Iniciales_Pregunta{})));
        QCOMPARE(editor.nueva(archivo), guardar);
        QCOMPARE(disenos, guardar ? 1 : 0);
        QCOMPARE(b.textos().last(), QStringLiteral("¿Desea guardar los cambios?"));
        Registro_Pregunta r;
        QVERIFY(Leer_Registro_Pregunta(archivo, r));
        QCOMPARE(r.Titulo.trimmed(), guardar ? QStringLiteral("Sin título.") : QString());
        QCOMPARE(r.Diseno_Opcion[elemento::kPanelRespuestas], guardar ? elemento::kDispuesto : elemento::kSinDisponer);
        QVERIFY(QDir(b.contexto.carpetas.tmp_pregunta()).isEmpty());
    }
};

QTEST_MAIN(tst_Pregunta)
#include "tst_Pregunta.moc"
