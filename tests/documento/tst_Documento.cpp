// The open document's list rules: the 100-question limit, delete, moves, open and
// save, and the texts the main window shows.
#include "core/formatos/Archivo_Pregunta.h"
#include "editor/logica/Documento_Test.h"
#include "tests/comun/Fabrica_Paquetes.h"

#include <QTemporaryDir>
#include <QtTest>

// Drives one open document through its list operations and its trips to disk. Most tests start
// from con(n), which fills a document in memory with matching names in slots and summaries, run
// one operation, and compare the order, the current question and the saved flag. Questions are
// numbered from 1 in Actual and resumen(), while Partes and Resumenes count from 0. The disk tests
// share one temporary folder, so each uses its own file names and scratch subfolder to keep clear
// of the others.
class tst_Documento : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    QString sistema() const { return dir_.filePath(QStringLiteral("sistema/")); }

    // A question file whose title is `titulo`.
    QString pregunta(const QString& titulo)
    {
        // The title doubles as the file name, so it must be valid as one. The file holds just the
        // fixed-size record with no parts behind it, which is enough for reading a summary.
        Registro_Pregunta r = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
        r.Titulo = titulo;
        const QString ruta = dir_.filePath(titulo + QStringLiteral(".prk"));
        QFile f(ruta);
        // A short write counts as a failure too, and qFatal stops the whole run, since a test
        // going on with a broken file would fail for the wrong reason.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(r.A_Bytes()) != Registro_Pregunta::kTamano)
            qFatal("cannot write a question");
        return ruta;
    }
    Documento_Test con(int n)
    {
        // Slots are filled by hand, so no question file is needed. n may go up to 100: questions
        // take slots 0 to 99, and slot 100 already holds a theme picture set by Nuevo, which is
        // why Nuevo has to come first.
        Documento_Test d;
        d.Nuevo(Iniciales_Cabecera{}, sistema());
        for (int i = 1; i <= n; ++i) d.Partes[size_t(i - 1)] = QStringLiteral("p%1").arg(i);
        d.Cabecera.Num_Preguntas = quint8(n);
        for (int i = 1; i <= n; ++i) d.Resumenes[size_t(i - 1)].Titulo = QStringLiteral("p%1").arg(i);
        d.Rellenado();
        // Set last, so that a false flag later in a test can only come from the operation under
        // test.
        d.Guardado = true;
        return d;
    }
    static QStringList orden(const Documento_Test& d)
    {
        // One mismatched pair replaces the whole list with a single word, so a comparison with the
        // expected names fails even when the slots alone are in the right order.
        QStringList l;
        for (int i = 0; i < d.cuenta(); ++i) {
            // Slots and summaries always move together.
            if (d.Partes[size_t(i)] != d.Resumenes[size_t(i)].Titulo) return {QStringLiteral("desparejado")};
            l << d.Partes[size_t(i)];
        }
        return l;
    }

private Q_SLOTS:
    void nuevo_apunta_el_tema_a_sistema()
    {
        Documento_Test d = con(3);
        // The document is given questions, a path and an unlocked state first, so the checks below
        // show that Nuevo resets them.
        d.Ruta = QStringLiteral("x.trk");
        d.Desbloqueado = true;
        d.Nuevo(Iniciales_Cabecera{}, sistema());
        QCOMPARE(d.cuenta(), 0);
        QVERIFY(d.Ruta.isEmpty() && d.Guardado && !d.Desbloqueado && d.Actual == 0);
        QVERIFY(d.Partes[0].isEmpty());
        // The slots from 100 on are not questions: a new document fills them with the theme's
        // pictures from the system folder.
        QCOMPARE(d.Partes[100], sistema() + QStringLiteral("on.gif"));
        QCOMPARE(d.Partes[125], sistema() + QStringLiteral("continuar.gif"));
        // The confirmation's buttons sit side by side under the carried picture's text.
        QCOMPARE(QPoint(d.Cabecera.Diseno_X[1], d.Cabecera.Diseno_Y[1]), QPoint(13, 189));
        QCOMPARE(QPoint(d.Cabecera.Diseno_X[2], d.Cabecera.Diseno_Y[2]), QPoint(167, 189));
    }

    void anadir_respeta_el_limite_data()
    {
        QTest::addColumn<int>("antes");
        QTest::addColumn<int>("archivos");
        QTest::addColumn<int>("fuera");
        // 100 - 45 = 55 files fit, so 60 - 55 = 5 are returned as left out.
        QTest::newRow("45 + 60: entran 55") << 45 << 60 << 5;
        QTest::newRow("99 + 1") << 99 << 1 << 0;
        QTest::newRow("100 + 1") << 100 << 1 << 1;
        QTest::newRow("vacía + 3") << 0 << 3 << 0;
    }
    void anadir_respeta_el_limite()
    {
        QFETCH(int, antes);
        QFETCH(int, archivos);
        QFETCH(int, fuera);
        Documento_Test d = con(antes);
        QStringList l;
        for (int i = 0; i < archivos; ++i) l << QStringLiteral("nueva%1").arg(i);
        QCOMPARE(d.Anadir_Varios(l), fuera);
        QCOMPARE(d.cuenta(), std::min(100, antes + archivos));
        // The document becomes unsaved as soon as one file enters. With 100 + 1 the only file
        // stays out (1 < 1 is false), so the flag must remain true.
        QCOMPARE(d.Guardado, fuera < archivos ? false : true);
        // New files go right after the old ones, in the order given. A full list is skipped here
        // because index 100 is a theme slot.
        if (antes < 100) QCOMPARE(d.Partes[size_t(antes)], QStringLiteral("nueva0"));
        // The last question slot is empty exactly when the total stays under 100: 0 + 3 leaves it
        // empty, 99 + 1 fills it.
        QVERIFY(d.Partes[99].isEmpty() == (antes + archivos < 100));
    }

    void anadir_lee_el_resumen()
    {
        Documento_Test d = con(0);
        QVERIFY(d.Anadir(pregunta(QStringLiteral("Luna"))));
        // A file that cannot be read is still added; its row then shows an error title and an
        // unknown author instead of a summary.
        QVERIFY(d.Anadir(dir_.filePath(QStringLiteral("no-existe.prk"))));
        QCOMPARE(d.resumen(1).Titulo, QStringLiteral("Luna"));
        QCOMPARE(d.resumen(2).Titulo, QStringLiteral("Error en la lectura de la pregunta..."));
        QCOMPARE(d.resumen(2).Autor, QStringLiteral("Desconocido"));
    }

    void eliminar_data()
    {
        QTest::addColumn<int>("cuenta");
        QTest::addColumn<int>("actual");
        QTest::addColumn<QStringList>("queda");
        QTest::addColumn<int>("actualDespues");
        QTest::newRow("una sola: nada") << 1 << 1 << QStringList{"p1"} << 1;
        QTest::newRow("primera") << 3 << 1 << QStringList{"p2", "p3"} << 1;
        // Actual keeps its number, so it now points at p3, which moved up into the second place.
        QTest::newRow("en medio") << 3 << 2 << QStringList{"p1", "p3"} << 2;
        // Actual was 3 and just two questions remain, so it drops to 2 to stay within the list.
        QTest::newRow("última: pasa a la cuenta") << 3 << 3 << QStringList{"p1", "p2"} << 2;
        QTest::newRow("fuera de la lista: nada") << 3 << 4 << QStringList{"p1", "p2", "p3"} << 4;
        QTest::newRow("ninguna: nada") << 3 << 0 << QStringList{"p1", "p2", "p3"} << 0;
    }
    void eliminar()
    {
        QFETCH(int, cuenta);
        QFETCH(int, actual);
        QFETCH(QStringList, queda);
        QFETCH(int, actualDespues);
        Documento_Test d = con(cuenta);
        d.Actual = actual;
        const bool hecho = d.Eliminar();
        // Eliminar must return true exactly when the list got shorter, and the saved flag below
        // must be its opposite.
        QCOMPARE(hecho, queda.size() < cuenta);
        QCOMPARE(orden(d), queda);
        QCOMPARE(d.Actual, actualDespues);
        QCOMPARE(d.Guardado, !hecho);
        // The slot just past the end must be empty, or the removed question's name would linger
        // behind the list.
        QVERIFY(d.Partes[size_t(d.cuenta())].isEmpty());
    }

    void mover_data()
    {
        QTest::addColumn<int>("cuenta");
        QTest::addColumn<int>("actual");
        QTest::addColumn<bool>("subir");
        QTest::addColumn<QStringList>("queda");
        QTest::addColumn<int>("actualDespues");
        QTest::newRow("subir la primera: nada") << 3 << 1 << true << QStringList{"p1", "p2", "p3"} << 1;
        QTest::newRow("bajar la última: nada") << 3 << 3 << false << QStringList{"p1", "p2", "p3"} << 3;
        QTest::newRow("una sola: nada") << 1 << 1 << false << QStringList{"p1"} << 1;
        // The choice follows the question that moves: p3 goes from third to second place and
        // Actual from 3 to 2.
        QTest::newRow("subir la última") << 3 << 3 << true << QStringList{"p1", "p3", "p2"} << 2;
        QTest::newRow("bajar la primera") << 3 << 1 << false << QStringList{"p2", "p1", "p3"} << 2;
    }
    void mover()
    {
        QFETCH(int, cuenta);
        QFETCH(int, actual);
        QFETCH(bool, subir);
        QFETCH(QStringList, queda);
        QFETCH(int, actualDespues);
        Documento_Test d = con(cuenta);
        d.Actual = actual;
        const bool hecho = subir ? d.Subir() : d.Bajar();
        QCOMPARE(orden(d), queda);
        QCOMPARE(d.Actual, actualDespues);
        // A refused move must not mark the document as changed.
        QCOMPARE(d.Guardado, !hecho);
    }

    void guardar_y_abrir_conservan_el_orden()
    {
        const QString trk = dir_.filePath(QStringLiteral("orig.trk"));
        QVERIFY(fabrica::paquete(trk, 3));
        Documento_Test d;
        QVERIFY(d.Abrir(trk, dir_.filePath(QStringLiteral("tmp/")), true, Iniciales_Cabecera{}, sistema()).ok());
        QCOMPARE(d.cuenta(), 3);
        // After opening, the last question is the current one.
        QCOMPARE(d.Actual, 3);
        QVERIFY(d.Guardado);
        QCOMPARE(d.Ruta, trk);
        d.Actual = 1;
        // Swaps the first two questions, whose times of 10 and 20 seconds identify them after the
        // reopening below.
        QVERIFY(d.Bajar());
        const QString otro = dir_.filePath(QStringLiteral("otro.trk"));
        QVERIFY(d.Guardar(otro).ok());
        QVERIFY(d.Guardado);
        Documento_Test e;
        // A second document with its own scratch folder, so what it reads comes from the new
        // package and not from files copied out earlier.
        QVERIFY(e.Abrir(otro, dir_.filePath(QStringLiteral("tmp2/")), true, Iniciales_Cabecera{}, sistema()).ok());
        QCOMPARE(e.resumen(1).Tiempo_Respuesta, qint16(20));
        QCOMPARE(e.resumen(2).Tiempo_Respuesta, qint16(10));
        QCOMPARE(e.resumen(3).Tiempo_Respuesta, qint16(30));
    }

    void abrir_lo_ilegible_deja_un_trabajo_vacio()
    {
        const QString malo = dir_.filePath(QStringLiteral("malo.trk"));
        // The header claims 999999 bytes for a part, far more than the 10 bytes supplied, so the
        // package cannot be read.
        QVERIFY(fabrica::crudo(malo, 1, {QByteArray(10, 'x')}, [](Cabecera_Test& c) { c.Parte_Longitud[1] = 999999; }));
        // Starting with two questions and a path shows that a failed open does not keep the
        // earlier work: the document ends as if new.
        Documento_Test d = con(2);
        d.Ruta = QStringLiteral("antes.trk");
        QVERIFY(!d.Abrir(malo, dir_.filePath(QStringLiteral("tmp3/")), true, Iniciales_Cabecera{}, sistema()).ok());
        QCOMPARE(d.cuenta(), 0);
        QVERIFY(d.Ruta.isEmpty());
        QCOMPARE(d.Partes[100], sistema() + QStringLiteral("on.gif"));
    }

    void guardar_fallido_deja_el_paquete_entero()
    {
        const QString trk = dir_.filePath(QStringLiteral("entero.trk"));
        QVERIFY(fabrica::paquete(trk, 2));
        const QByteArray antes = fabrica::leer(trk);
        Documento_Test d;
        QVERIFY(d.Abrir(trk, dir_.filePath(QStringLiteral("tmp4/")), true, Iniciales_Cabecera{}, sistema()).ok());
        // The first question now points at a file that does not exist, so saving over the package
        // must fail.
        d.Partes[0] = dir_.filePath(QStringLiteral("desaparecida.prk"));
        QVERIFY(!d.Guardar(trk).ok());
        QVERIFY(!d.Guardado);
        // Compared byte for byte: a save that fails halfway must leave the old package as it was.
        QCOMPARE(fabrica::leer(trk), antes);
    }

    // Over 100 characters the caption keeps the first 50 and the last 40, each trimmed,
    // joined by " ...... ". The expected captions are written out in full.
    void titulo_data()
    {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("sin ruta") << QString() << QStringLiteral("Quizarion. Sin título...");
        QTest::newRow("corta") << QStringLiteral("/t/a.trk") << QStringLiteral("Quizarion. /t/a.trk");
        QTest::newRow("100 justos") // 11 + 89 characters: whole
            << QStringLiteral("/home/profesor/Documentos/Matemáticas/Primer trimestre/Tema 1 - Los números naturales.trk")
            << QStringLiteral("Quizarion. /home/profesor/Documentos/Matemáticas/Primer trimestre/Tema 1 - Los números naturales.trk");
        // The program's name counts towards both the limit and the first 50, so 39 characters of
        // the path survive at the front. The result is 50 + 8 + 40 = 98 long.
        QTest::newRow("101") // 11 + 90 characters: cut
            << QStringLiteral("/home/profesora/Documentos/Matemáticas/Primer trimestre/Tema 1 - Los números naturales.trk")
            << QStringLiteral("Quizarion. /home/profesora/Documentos/Matemáticas/ ...... estre/Tema 1 - Los números naturales.trk");
        QTest::newRow("más de 100")
            << QStringLiteral("/home/profesora/Documentos/Ciencias naturales/Segundo trimestre/"
                              "Tema 4 - Los ecosistemas y sus cadenas tróficas.trk")
            << QStringLiteral("Quizarion. /home/profesora/Documentos/Ciencias nat ...... s ecosistemas y sus cadenas tróficas.trk");
        // The first 50 end in a blank and the last 40 start with one: both trimmed away.
        QTest::newRow("blancos en los cortes")
            << QStringLiteral("/home/profesora/Documentos/Ciencias de la vida/Segundo trimestre/"
                              "Tema 4 - Los seres vivos y su medio ambiente.trk")
            << QStringLiteral("Quizarion. /home/profesora/Documentos/Ciencias de ...... Los seres vivos y su medio ambiente.trk");
    }
    void titulo()
    {
        QFETCH(QString, ruta);
        QFETCH(QString, titulo);
        QCOMPARE(Titulo_Documento(ruta), titulo);
    }

    void textos_de_la_lista()
    {
        QCOMPARE(Texto_Etiqueta(3, 8), QStringLiteral("Nº 3 [8]"));
        // The title is cut at 60 characters before the dots and the percentage are added.
        QCOMPARE(Titulo_Progreso(QString(70, u'x'), 5), QString(60, u'x') + QStringLiteral("... [ 5 % Realizado ]"));
        Resumen_Pregunta r;
        r.Titulo = QStringLiteral("  Marte  ");
        r.Oro = 1;
        r.Tiempo_Respuesta = 95;
        r.Modo_Test = 2;
        r.Numerica = 7;
        r.Parte_Tipo_12 = QStringLiteral("log");
        const auto c = Celdas_Fila(4, r);
        QCOMPARE(c[0], QStringLiteral("4"));
        QCOMPARE(c[1], QStringLiteral("Marte"));
        QCOMPARE(c[3], QStringLiteral("Si"));
        // 95 seconds is 1 minute and 35 seconds.
        QCOMPARE(c[4], QStringLiteral("1'35\""));
        QCOMPARE(c[7], QStringLiteral("Curso"));
        // Only Parte_Tipo_12 was filled, so the place after the slash is three blanks.
        QCOMPARE(c[8], QStringLiteral("log/   "));
        QCOMPARE(c[9], QStringLiteral("..."));
        r.Modo_Test = 9;
        // A mode with no name gives an empty cell.
        QCOMPARE(Celdas_Fila(4, r)[7], QString());
    }
};

QTEST_GUILESS_MAIN(tst_Documento)
#include "tst_Documento.moc"
