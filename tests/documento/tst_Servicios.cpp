// The start-up's services and the theme's logic: lock check and lock dialog,
// maintenance commands, default theme pictures, preview, copy of properties.
#include "core/ajustes/Ajustes.h"
#include "core/formatos/Archivo_Pregunta.h"
#include "editor/logica/Arranque_Editor.h"
#include "tests/comun/Avisos_Grabados.h"
#include "editor/logica/Bloqueo_Trabajo.h"
#include "core/ajustes/ClavesAjustes.h"
#include "editor/logica/Copia_Propiedades.h"
#include "tests/comun/Entradas_Hostiles.h"
#include "tests/comun/Fabrica_Paquetes.h"
#include "editor/logica/Graficos_Editor.h"
#include "core/formatos/Tema_Predeterminado.h"

#include <QTemporaryDir>
#include <QtTest>

using R = Avisos::Respuesta;
// Lets the tables below carry a list of scripted answers in one column.
Q_DECLARE_METATYPE(QList<Avisos::Respuesta>)

namespace {
// The settings section the tested code writes to. The tests fill it, read it and have init erase
// it, so the two names must match those used by that code.
const QString kApp = QStringLiteral("Quizarion");
const QString kSeccion = QStringLiteral("Quizmak3003");
// The titles of the recorded messages in the order shown. Comparing the whole list catches a
// message that is missing, extra or out of place. Tests with a column of the same name have to
// call it as ::titulos, since their local variable hides it.
QStringList titulos(const Avisos_Grabados& a)
{
    QStringList l;
    for (const auto& m : a.mostrados) l << m.titulo;
    return l;
}
} // namespace

// The tests stand in for the user and the system: Avisos_Grabados gives scripted entries and
// answers and records what was shown, a lambda takes the place of starting a program, and files go
// to a temporary folder. That folder is shared by all tests and is not emptied between them, so
// file names must not clash, and the folders meant to be absent must not be made anywhere.
class tst_Servicios : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;

private Q_SLOTS:
    // QtTest calls this before each test function and again before each row of a table. Without
    // it, flags or a player path saved by one row would change the result of the next.
    void init()
    {
        Ajustes::Borrar_Seccion(kApp, kSeccion);
        Ajustes::Borrar_Seccion(kApp, QStringLiteral("Quizpilot"));
    }

    // A code of 0 means no lock. An entry counts by its leading digits, so "77abc" opens 77, while
    // "78" and "abc" do not. An empty list of entries stands for a cancelled dialog. The last
    // column is the number of messages expected, which is 0 when there is nothing to ask.
    void comprobar_bloqueo_data()
    {
        QTest::addColumn<qint32>("codigo");
        QTest::addColumn<bool>("probado");
        QTest::addColumn<QStringList>("entradas");
        QTest::addColumn<bool>("sigue");
        QTest::addColumn<int>("preguntas");
        QTest::newRow("sin bloqueo") << 0 << false << QStringList{} << true << 0;
        QTest::newRow("ya probado") << 77 << true << QStringList{} << true << 0;
        QTest::newRow("código bueno") << 77 << false << QStringList{"77abc"} << true << 1;
        QTest::newRow("código malo") << 77 << false << QStringList{"78"} << false << 1;
        QTest::newRow("letras") << 77 << false << QStringList{"abc"} << false << 1;
        QTest::newRow("cancelado") << 77 << false << QStringList{} << false << 1;
    }
    void comprobar_bloqueo()
    {
        QFETCH(qint32, codigo);
        QFETCH(bool, probado);
        QFETCH(QStringList, entradas);
        QFETCH(bool, sigue);
        QFETCH(int, preguntas);
        Documento_Test d;
        d.Cabecera.Bloqueo = codigo;
        // A document already unlocked goes on without a question, although its code is still 77.
        d.Desbloqueado = probado;
        Avisos_Grabados a;
        a.entradas = entradas;
        QCOMPARE(Comprobar_Bloqueo(d, a), sigue);
        QCOMPARE(a.mostrados.size(), preguntas);
        if (preguntas) QCOMPARE(a.mostrados[0].titulo, QStringLiteral("Bloquado"));
        // Once proved, the next guarded command goes on without asking.
        if (sigue) QVERIFY(Comprobar_Bloqueo(d, a) && a.mostrados.size() == preguntas);
    }

    // First comes the code, then a yes or no. Yes keeps the old code or sets the new one, and No
    // leaves 0, which is unlocked. A wrong old code ends the dialog with nothing changed. Entries
    // that give no number become 0, so even Yes leaves the test unlocked; 99999999999 is one of
    // these, as a qint32 ends at 2147483647.
    void dialogo_bloqueo_data()
    {
        QTest::addColumn<qint32>("codigo");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QList<R>>("respuestas");
        QTest::addColumn<qint32>("queda");
        QTest::addColumn<bool>("probado");
        QTest::addColumn<QStringList>("titulos");
        QTest::newRow("bloqueado: código y Sí mantiene")
            << 55 << "55" << QList<R>{R::Si} << 55 << true << QStringList{"Bloqueo", "Número de bloqueo"};
        QTest::newRow("bloqueado: código y No desbloquea")
            << 55 << "55" << QList<R>{R::No} << 0 << false
            << QStringList{"Bloqueo", "Número de bloqueo", "Atención", "Desbloqueo"};
        QTest::newRow("bloqueado: código anterior erróneo")
            << 55 << "54" << QList<R>{} << 55 << false << QStringList{"Bloqueo", "Error de código"};
        // Whoever sets a code has also proved it: Desbloqueado is true at once, so the guarded
        // commands do not ask for it in this session.
        QTest::newRow("libre: número y Sí bloquea")
            << 0 << "1234" << QList<R>{R::Si} << 1234 << true << QStringList{"Bloqueo", "Número de bloqueo"};
        QTest::newRow("libre: número y No")
            << 0 << "1234" << QList<R>{R::No} << 0 << false
            << QStringList{"Bloqueo", "Número de bloqueo", "Atención", "Desbloqueo"};
        QTest::newRow("libre: letras y Sí")
            << 0 << "abc" << QList<R>{R::Si} << 0 << false << QStringList{"Bloqueo", "Número de bloqueo", "Desbloqueo"};
        QTest::newRow("fuera de 32 bits es 0")
            << 0 << "99999999999" << QList<R>{R::Si} << 0 << false
            << QStringList{"Bloqueo", "Número de bloqueo", "Desbloqueo"};
    }
    void dialogo_bloqueo()
    {
        QFETCH(qint32, codigo);
        QFETCH(QString, entrada);
        QFETCH(QList<R>, respuestas);
        QFETCH(qint32, queda);
        QFETCH(bool, probado);
        QFETCH(QStringList, titulos);
        Documento_Test d;
        d.Cabecera.Bloqueo = codigo;
        Avisos_Grabados a;
        a.entradas = {entrada};
        a.respuestas = respuestas;
        Dialogo_Bloqueo(d, a);
        QCOMPARE(d.Cabecera.Bloqueo, queda);
        QCOMPARE(d.Desbloqueado, probado);
        QCOMPARE(::titulos(a), titulos);
        QVERIFY(d.Guardado); // the code reaches the file with the next save
    }

    // With no entry scripted the first dialog is cancelled. That one message is all that is shown,
    // and the old code stays.
    void dialogo_bloqueo_cancelado_no_cambia_nada()
    {
        Documento_Test d;
        d.Cabecera.Bloqueo = 9;
        Avisos_Grabados a;
        Dialogo_Bloqueo(d, a);
        QCOMPARE(d.Cabecera.Bloqueo, 9);
        QCOMPARE(a.mostrados.size(), 1);
    }

    // A command is accepted with blanks around it and in either case. DELALLREG empties the
    // section, DELGRAFICOS removes the picture flags and leaves other keys, and anything else
    // changes nothing and asks for no restart.
    void comandos_data()
    {
        QTest::addColumn<QString>("orden");
        QTest::addColumn<bool>("reinicia");
        QTest::addColumn<QStringList>("quedan");
        QTest::newRow("delallreg en minúsculas") << " delallreg " << true << QStringList{};
        QTest::newRow("DELGRAFICOS") << "DELGRAFICOS" << true << QStringList{"Otra"};
        QTest::newRow("vacío") << "" << false << QStringList{"Botones", "NOSUPERADO", "Otra"};
        QTest::newRow("desconocido") << "BORRA" << false << QStringList{"Botones", "NOSUPERADO", "Otra"};
    }
    void comandos()
    {
        QFETCH(QString, orden);
        QFETCH(bool, reinicia);
        QFETCH(QStringList, quedan);
        // The flags are saved in mixed case, so removing them has to work whatever the case of the
        // key.
        for (const char* k : {"Botones", "superado", "Nosuperado", "Otra"})
            QVERIFY(Ajustes::Guardar_Ajuste(kApp, kSeccion, QString::fromLatin1(k), QStringLiteral("True")));
        // Saving an existing key again must replace its value: the comparison at the end expects
        // "Otra" once.
        QVERIFY(Ajustes::Guardar_Ajuste(kApp, kSeccion, QStringLiteral("Otra"), QStringLiteral("x")));
        Avisos_Grabados a;
        QCOMPARE(arranque_editor::Ejecutar_Comando(orden, a), reinicia);
        // Known and unknown commands alike give one beep and one message; the title tells them
        // apart.
        QCOMPARE(a.pitidos, 1);
        QCOMPARE(a.mostrados.size(), 1);
        QCOMPARE(a.mostrados[0].titulo, reinicia ? QStringLiteral("Cerrar.") : QStringLiteral("Error."));
        QStringList claves = Ajustes::Claves(kApp, kSeccion);
        // For the commands that delete nothing this list is replaced by the names as they were
        // saved, because the comparison minds case and order.
        QStringList esperadas = quedan;
        // "superado" is the same key as SUPERADO: it goes with the nine flags.
        if (!reinicia) esperadas = QStringList{"Botones", "superado", "Nosuperado", "Otra"};
        QCOMPARE(claves, esperadas);
    }

    // Starts three times on the same folder: with nothing there, with a changed picture, and with
    // a missing one. The settings flags and the files on disk together decide what is written.
    void graficos_se_escriben_una_vez()
    {
        // The final slash is needed, because file names are simply added to this text.
        const QString sistema = dir_.filePath(QStringLiteral("sistema/"));
        QDir().mkpath(sistema);
        Tabla_Partes t;
        Avisos_Grabados a;
        QVERIFY(Instalar_Todos_Graficos(sistema, t, a));
        for (const Grafico_Tema& g : Graficos_Tema()) {
            const QString f = sistema + g.archivo_editor.toString();
            // The path must also reach the picture's slot in the parts table, not just the disk.
            QCOMPARE(t[size_t(Ranura_Tema(g.imagen))], f);
            QCOMPARE(fabrica_leer(f), Tema_Predeterminado::Bytes(g.imagen));
        }
        for (const char* b : ajustes::kBanderasGraficos)
            QCOMPARE(Ajustes::Leer_Ajuste(kApp, kSeccion, QString::fromLatin1(b)), QStringLiteral("True"));
        // A second start writes nothing: a changed picture stays.
        QFile f(sistema + QStringLiteral("boton1.gif"));
        // One byte cannot be mistaken for the default picture, so a later start that overwrote the
        // file would show.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write("x") == 1);
        f.close();
        QVERIFY(Instalar_Todos_Graficos(sistema, t, a));
        QCOMPARE(fabrica_leer(sistema + QStringLiteral("boton1.gif")), QByteArray("x"));
        QVERIFY(a.mostrados.isEmpty());
        // A flag whose files are gone writes them again.
        QVERIFY(QFile::remove(sistema + QStringLiteral("bien.jpg")));
        QVERIFY(Instalar_Todos_Graficos(sistema, t, a));
        QCOMPARE(fabrica_leer(sistema + QStringLiteral("bien.jpg")), Tema_Predeterminado::Bytes(Imagen_Tema::Bien));
        // The restored picture did not bring the others back with it: the changed button is still
        // the single byte.
        QCOMPARE(fabrica_leer(sistema + QStringLiteral("boton1.gif")), QByteArray("x"));
    }

    // The folder does not exist, so the first write fails. The installation must stop there with a
    // single message, not one for each group of pictures, and the flag must say False so that the
    // settings do not claim files that are missing.
    void grafico_que_no_se_escribe_para_el_arranque()
    {
        const QString sistema = dir_.filePath(QStringLiteral("no-hay/")); // never made
        Tabla_Partes t;
        Avisos_Grabados a;
        QVERIFY(!Instalar_Todos_Graficos(sistema, t, a));
        QCOMPARE(a.mostrados.size(), 1);
        QCOMPARE(a.mostrados[0].texto, QStringLiteral("Error al restaurar la/s imagen/es de los boton/es."));
        QCOMPARE(Ajustes::Leer_Ajuste(kApp, kSeccion, QStringLiteral("Botones")), QStringLiteral("False"));
    }

    void medir_grafico()
    {
        const QString f = dir_.filePath(QStringLiteral("on.gif"));
        QVERIFY(Restaurar_Grafico(Imagen_Tema::On, f).ok());
        Cabecera_Test c;
        const auto m = Medir_Grafico(f, Imagen_Tema::On, c);
        // The result may be empty, as for the missing file below. QVERIFY leaves the test on
        // failure, so the lines after it can use m->.
        QVERIFY(m);
        QCOMPARE(QSize(m->ancho, m->alto), Tema_Predeterminado::Tamano(Imagen_Tema::On));
        // Measuring also writes to the header: the picture's element, 101 for this one, takes its
        // size and its option becomes 1.
        QCOMPARE(c.Diseno_Ancho[101], qint16(m->ancho));
        QCOMPARE(c.Diseno_Opcion[101], quint8(1));
        QCOMPARE(Titulo_Medida({50, 40, 1234}), QStringLiteral("Gráficos. Medidas:  50 X  40  Tamaño:  1234"));
        QVERIFY(!Medir_Grafico(dir_.filePath(QStringLiteral("nada.gif")), Imagen_Tema::On, c));
    }

    // A picture far larger than the screen gives its element the size the player shows
    // it at, never its own (a 30000 px element); the title still gives its own measures.
    void medir_grafico_enorme_data()
    {
        QTest::addColumn<int>("imagen");
        QTest::addColumn<QSize>("tamano");
        QTest::addColumn<QSize>("enDiseno");
        // Mostly the picture is scaled with its proportions kept: 30000 x 30000 fits 800 x 600 as
        // 600 x 600, and a 30000 x 40 button becomes 800 wide and 40 x 800 / 30000 = 1 high. The
        // background is cut instead: scaled, 30000 x 20000 would be 800 x 533, not 800 x 600. The
        // rear background may be larger than that.
        QTest::newRow("marca") << int(Imagen_Tema::On) << QSize(30000, 30000) << QSize(600, 600);
        QTest::newRow("botón alargado") << int(Imagen_Tema::Boton1) << QSize(30000, 40) << QSize(800, 1);
        QTest::newRow("fondo, cortado") << int(Imagen_Tema::Fondo) << QSize(30000, 20000) << QSize(800, 600);
        QTest::newRow("fondo trasero") << int(Imagen_Tema::Granfondo) << QSize(20000, 20000) << QSize(1600, 1600);
    }
    void medir_grafico_enorme()
    {
        QFETCH(int, imagen);
        QFETCH(QSize, tamano);
        QFETCH(QSize, enDiseno);
        const QString f = dir_.filePath(QStringLiteral("enorme.png"));
        QVERIFY(fabrica::escribir(f, hostil::pngSinDatos(quint32(tamano.width()), quint32(tamano.height()))));
        Cabecera_Test c;
        const auto m = Medir_Grafico(f, Imagen_Tema(imagen), c);
        QVERIFY(m);
        // What is returned is the picture's own size, while the element in the header gets the
        // reduced one.
        QCOMPARE(QSize(m->ancho, m->alto), tamano);
        const int e = Elemento_Tema(Imagen_Tema(imagen));
        QCOMPARE(QSize(c.Diseno_Ancho[size_t(e)], c.Diseno_Alto[size_t(e)]), enDiseno);
    }

    void visualizar_data()
    {
        QTest::addColumn<bool>("guardado");
        QTest::addColumn<QString>("player");
        QTest::addColumn<QList<R>>("respuestas");
        QTest::addColumn<bool>("arranca");
        QTest::addColumn<bool>("lanzado");
        QTest::addColumn<QStringList>("titulos");
        QTest::newRow("sin guardar, No") << false << "/p/Quizpilot" << QList<R>{R::No} << true << false << QStringList{"Atención."};
        QTest::newRow("player nunca iniciado") << true << "" << QList<R>{} << true << false << QStringList{"Aplicación no inicializada"};
        QTest::newRow("Visualizar No") << true << "/p/Quizpilot" << QList<R>{R::No} << true << false << QStringList{"Visualizar"};
        QTest::newRow("arranca") << false << "/p/Quizpilot" << QList<R>{R::Si, R::Si} << true << true << QStringList{"Atención.", "Visualizar"};
        QTest::newRow("no arranca") << true << "/p/Quizpilot" << QList<R>{R::Si} << false << false
                                    << QStringList{"Visualizar", "Aplicación no inicializada, ERROR Nº: 53"};
    }
    void visualizar()
    {
        QFETCH(bool, guardado);
        QFETCH(QString, player);
        QFETCH(QList<R>, respuestas);
        QFETCH(bool, arranca);
        QFETCH(bool, lanzado);
        QFETCH(QStringList, titulos);
        // RutaAPP names a program that is there (the search beyond it is the main window's test).
        if (!player.isEmpty()) {
            // mid(1) drops the leading slash, which puts the player inside the temporary folder.
            player = dir_.filePath(player.mid(1));
            QVERIFY(fabrica::programa(player));
            QVERIFY(ajustes::RutaAPP_Player.guardar(player));
        }
        // PATH points to a folder that is not there, so a player installed on the machine cannot
        // be found and spoil the row without one. The change lasts for the rest of the process.
        qputenv("PATH", QFile::encodeName(dir_.filePath(QStringLiteral("vacia"))));
        Documento_Test d;
        d.Guardado = guardado;
        d.Ruta = QStringLiteral("/t/mi test.trk");
        Avisos_Grabados a;
        a.respuestas = respuestas;
        QStringList llamada;
        // Starts nothing: it keeps the program and its arguments, and fills in the error text when
        // the row wants a failure.
        const Arrancador arrancar = [&](const QString& p, const QStringList& args, QString* error) {
            llamada = QStringList{p} + args;
            if (!arranca) *error = QStringLiteral("No existe");
            return arranca;
        };
        QCOMPARE(arranque_editor::Visualizar(d, a, arrancar, dir_.filePath(QStringLiteral("editor"))), lanzado);
        QCOMPARE(::titulos(a), titulos);
        // The path holds a blank and must still arrive as one argument.
        if (lanzado) QCOMPARE(llamada, (QStringList{player, "/t/mi test.trk"}));
    }

    void version() { QCOMPARE(arranque_editor::Texto_Version(), QStringLiteral("Quizarion V.:3.1.307")); }

    // The target has 4 answers and the source's rows are 30 high, so box 7 becomes 4 x 30 = 120
    // high, not the source's 150. Mark 3 (element 10) lies two rows down, at 220 + 2 x 30 = 280.
    // Answer 4 (element 21) lies three rows down, at 310, and to the right of the marks, at 60 +
    // 40 = 100.
    void copia_caja_3_con_4_respuestas()
    {
        Registro_Pregunta f = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
        f.Diseno_X[7] = 60; f.Diseno_Y[7] = 220; f.Diseno_Ancho[7] = 600; f.Diseno_Alto[7] = 150;
        f.Diseno_Alto[18] = 30; f.Diseno_Ancho[18] = 500; f.Diseno_Ancho[8] = 40;
        // Each mark gets a different height, 28 to 37, so a height taken from the wrong element
        // shows. Mark 3 should have 20 + 10 = 30.
        for (int i = 8; i < 18; ++i) f.Diseno_Alto[size_t(i)] = qint16(20 + i);
        Registro_Pregunta d = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
        d.Num_Respuestas = 4;
        d.Titulo = QStringLiteral("destino");
        Casillas_Copia c;
        c[3] = true;
        Copiar_Propiedades(f, d, c);
        QCOMPARE(QRect(d.Diseno_X[7], d.Diseno_Y[7], d.Diseno_Ancho[7], d.Diseno_Alto[7]), QRect(60, 220, 600, 120));
        QCOMPARE(QPoint(d.Diseno_X[10], d.Diseno_Y[10]), QPoint(60, 280)); // mark 3
        QCOMPARE(d.Diseno_Alto[10], qint16(30));                            // its own height from the source
        QCOMPARE(QRect(d.Diseno_X[21], d.Diseno_Y[21], d.Diseno_Ancho[21], d.Diseno_Alto[21]), QRect(100, 310, 500, 30));
        QCOMPARE(d.Diseno_Opcion[7], quint8(255)); // visibility is box 4's
        QCOMPARE(d.Titulo, QStringLiteral("destino"));
    }

    // An empty source is copied too and clears the target's "wav". A source of another kind, such
    // as "avi", leaves the target as it was.
    void copia_logotipo_solo_si_la_fuente_lo_tiene_data()
    {
        QTest::addColumn<QString>("fuente");
        QTest::addColumn<QString>("queda");
        QTest::newRow("logo") << "log" << "log";
        QTest::newRow("nada") << "" << "";
        QTest::newRow("vídeo: no se copia") << "avi" << "wav";
    }
    void copia_logotipo_solo_si_la_fuente_lo_tiene()
    {
        QFETCH(QString, fuente);
        QFETCH(QString, queda);
        Registro_Pregunta f = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
        f.Parte_Tipo[12] = fuente;
        f.Diseno_X[6] = 500;
        Registro_Pregunta d = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
        d.Parte_Tipo[12] = QStringLiteral("wav");
        Casillas_Copia c;
        c[2] = true;
        Copiar_Propiedades(f, d, c);
        QCOMPARE(d.Parte_Tipo[12], queda);
        // The position goes with the type: it becomes 500 in the rows where the type was copied
        // and stays in the row where it was not.
        QCOMPARE(d.Diseno_X[6] == 500, queda != u"wav");
    }

    // Question 1 is the source and 2 and 3 are the targets. The copy has to reach both the files
    // on disk and the summaries in memory.
    void copia_sobre_los_archivos()
    {
        Documento_Test d;
        for (int n = 1; n <= 3; ++n) {
            Registro_Pregunta r = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
            r.Autor = QStringLiteral("Autor %1").arg(n);
            r.Punt_Acierto = n;
            const QString ruta = dir_.filePath(QStringLiteral("c%1.prk").arg(n));
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The bytes after the record stand for a question's attached parts. Rewriting the
            // record must leave them in place.
            f.write(r.A_Bytes() + QByteArray("PARTES"));
            f.close();
            d.Partes[size_t(n - 1)] = ruta;
        }
        d.Cabecera.Num_Preguntas = 3;
        Avisos_Grabados a;
        a.respuestas = {R::Si};
        Casillas_Copia c;
        c[15] = true;
        int refrescos = 0;
        // The callback must run once for the whole copy, not once for each question.
        QVERIFY(Copiar_Propiedades_Test(d, c, a, [&] { ++refrescos; }));
        QCOMPARE(refrescos, 1);
        // The copy changed the questions, so the document now counts as not saved.
        QVERIFY(!d.Guardado);
        for (int n = 2; n <= 3; ++n) {
            const QByteArray b = fabrica_leer(d.Partes[size_t(n - 1)]);
            const Registro_Pregunta r = Registro_Pregunta::Desde_Bytes(b);
            QCOMPARE(r.Autor, QStringLiteral("Autor 1"));
            QCOMPARE(r.Punt_Acierto, double(n)); // box 14 was not ticked
            QVERIFY(b.endsWith("PARTES"));
            QCOMPARE(d.resumen(n).Autor, QStringLiteral("Autor 1"));
        }
        QCOMPARE(::titulos(a), (QStringList{"Copia de propiedades", "Atención"}));
    }

    // Without questions the command refuses. With one there is no target, yet it still asks,
    // reports success and leaves the document as saved, since nothing changed.
    void copia_sin_preguntas_o_con_una()
    {
        Documento_Test d;
        Avisos_Grabados a;
        QVERIFY(!Copiar_Propiedades_Test(d, Casillas_Copia().set(), a));
        QCOMPARE(::titulos(a), QStringList{"Sin datos"});
        const QString ruta = dir_.filePath(QStringLiteral("una.prk"));
        QVERIFY(Crear_Pregunta_Prueba(ruta));
        d.Partes[0] = ruta;
        d.Cabecera.Num_Preguntas = 1;
        // A second recorder, so the "Sin datos" message does not mix with those of the second
        // call.
        Avisos_Grabados b;
        b.respuestas = {R::Si};
        QVERIFY(Copiar_Propiedades_Test(d, Casillas_Copia().set(), b));
        QCOMPARE(b.mostrados.last().texto, QStringLiteral("Copia realizada"));
        QVERIFY(d.Guardado);
    }

private:
    // A file that cannot be opened reads as empty, which then fails the comparison with the
    // expected bytes. The helpers lie outside the slots section, otherwise QtTest would take
    // functions there for tests.
    static QByteArray fabrica_leer(const QString& ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Writes a bare new record with no parts behind it, and returns false if the file cannot be
    // opened or nothing is written.
    static bool Crear_Pregunta_Prueba(const QString& ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::WriteOnly) && f.write(Registro_Pregunta::Nueva(Iniciales_Pregunta{}).A_Bytes()) > 0;
    }
};

// These tests need no window either: the dialogs are recorded, not shown.
QTEST_GUILESS_MAIN(tst_Servicios)
#include "tst_Servicios.moc"
