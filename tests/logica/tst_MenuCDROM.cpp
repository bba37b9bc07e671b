// The CD-ROM work menu's rules over a disc folder written with the core's writers:
// the counters of the result codes, where the list comes from and the player's copy
// of it, the 200-row limit, a damaged description, which buttons a row allows, a
// start and a repeat with their package path, names that would leave the disc's
// trabajos/ folder, and a failed save that leaves the other entries whole.
#include "core/formatos/Archivos_Registro.h"
#include "core/formatos/Archivos_Texto.h"
#include "tests/comun/Avisos_Grabados.h"
#include "tests/comun/Dispositivo_Fallido.h"
#include "tests/comun/Fabrica_Paquetes.h"
#include "player/logica/Logica_Menu_CDROM.h"
#include "core/formatos/Modulo_Trabajos.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A time of 2026-12-15 as a stored Date.
double alas(int h, int m, double s)
{
    // A stored Date counts days, so the time is added as a fraction of 86400 seconds: 10:00:00.5
    // adds 36000.5 / 86400 to midnight.
    return fecha::aFecha(QDateTime(QDate(2026, 12, 15), QTime(0, 0))) + (h * 3600 + m * 60 + s) / 86400.0;
}

// A disc folder and a player folder inside one temporary directory, which is deleted together with
// this object. The menus made by abrir() report to avisos, so a Disco has to outlive them.
struct Disco
{
    QTemporaryDir dir;
    Avisos_Grabados avisos;
    QString cd() const { return dir.filePath(QStringLiteral("cd/")); }
    QString trabajos() const { return cd() + QStringLiteral("trabajos/"); }
    QString app() const { return dir.filePath(QStringLiteral("app/")); }
    QString copia(const QString& lista = QStringLiteral("GRUPO.wrk")) const { return app() + "wrk/" + lista; }

    // Also creates the player's wrk/ folder. Passing false leaves textos.dxt out, for tests that
    // write their own or want none.
    Disco(bool conDescripcion = true)
    {
        QDir().mkpath(trabajos());
        QDir().mkpath(app() + "wrk");
        if (conDescripcion)
            QVERIFY(Archivos_Texto::Escribir_Descripcion_CD(trabajos() + "textos.dxt", QStringLiteral("Física 1º"),
                                                            QStringLiteral("grupo")));
    }

    static Registro_Trabajo trabajo(int id, int modo = 0, quint8 estado = 0, const QString& titulo = {})
    {
        Registro_Trabajo t = Registro_En_Blanco<Registro_Trabajo>();
        // Pads the number to three digits: 1 gives 001.trk and 205 gives 205.trk.
        t.Archivo = QStringLiteral("%1.trk").arg(id, 3, 10, QChar(u'0'));
        t.Titulo = titulo.isEmpty() ? QStringLiteral("Trabajo %1").arg(id) : titulo;
        t.Id_Trabajo = id;
        t.Modo_Test = quint8(modo);
        t.Estado = estado;
        t.Num_Preguntas = 4;
        t.Dificultad = 50;
        t.Tiempo = 120;
        return t;
    }
    // A list on the disc, as the builder writes it.
    void lista(const QList<Registro_Trabajo>& ts, const QString& nombre = QStringLiteral("GRUPO.wrk"))
    {
        // Entries are saved one by one and found again by Id, so a list needs different Ids to get
        // one row for each. In a helper like this a failed QVERIFY returns only from the helper,
        // not from the test that called it.
        for (const auto& t : ts) QVERIFY(Modulo_Trabajos::Guardar_Trabajo(trabajos() + nombre, t));
    }
    // Builds a new menu over the same folders each time, so a second call stands for a later
    // opening that finds what the first one left in wrk/.
    Logica_Menu_CDROM abrir()
    {
        Logica_Menu_CDROM m(cd(), app(), avisos);
        // Fixed before Abrir, so that text formatted with this locale does not change with the
        // computer's regional settings.
        m.local = QLocale(QLocale::Spanish, QLocale::Spain);
        m.Abrir();
        return m;
    }
};

} // namespace

// Each test makes its own Disco, so no list, copy or message passes from one test or table row to
// the next.
class tst_MenuCDROM : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void contadores_data()
    {
        QTest::addColumn<QList<int>>("codigos");
        QTest::addColumn<int>("preguntas");
        QTest::addColumn<QList<int>>("cuentas"); // right, not answered, wrong, marked
        // 0 is not answered, 1 right, 2 only marked and 4 wrong. 3 and 6 are both marked, and one
        // of them is right and the other wrong. That makes 2 right, 1 not answered, 2 wrong and 3
        // marked.
        QTest::newRow("cada código") << QList<int>{0, 1, 2, 3, 4, 6} << 6 << QList<int>{2, 1, 2, 3};
        QTest::newRow("2 solo marcada, no N.C.") << QList<int>{2, 2} << 2 << QList<int>{0, 0, 0, 2};
        // Unknown codes are not even taken as not answered, so the counters need not add up to the
        // number of questions.
        QTest::newRow("otros códigos no cuentan") << QList<int>{5, 7, 255, 8} << 4 << QList<int>{0, 0, 0, 0};
        // Only the first code is read; the two 4s after it lie beyond the single question and add
        // no errors.
        QTest::newRow("solo hasta Num_Preguntas") << QList<int>{1, 4, 4} << 1 << QList<int>{1, 0, 0, 0};
        // A record has 100 result codes, so a question count of 255 must not lead the loop past
        // them. All of them are 0 here, hence 100 not answered.
        QTest::newRow("nunca más de 100") << QList<int>{} << 255 << QList<int>{0, 100, 0, 0};
    }
    void contadores()
    {
        QFETCH(QList<int>, codigos);
        QFETCH(int, preguntas);
        QFETCH(QList<int>, cuentas);
        Registro_Trabajo t;
        t.Num_Preguntas = quint8(preguntas);
        for (int i = 0; i < codigos.size(); ++i) t.Resultado[size_t(i)] = quint8(codigos[i]);
        const Cuentas_Trabajo c = Contar_Resultados(t);
        QCOMPARE((QList<int>{c.aciertos, c.sin_responder, c.errores, c.marcadas}), cuentas);
    }

    // First start on this computer: the disc's list is copied to wrk/ and shown.
    void filas()
    {
        Disco d;
        Registro_Trabajo hecho = Disco::trabajo(2, 2, Registro_Trabajo::kAprobado);
        hecho.Resultado = {1, 3, 6, 2};
        hecho.Puntuacion = 75;
        // The five entries use modes 0, 2, 4, 1 and 9; the last one is not a known mode.
        d.lista({Disco::trabajo(1), hecho, Disco::trabajo(3, 4), Disco::trabajo(4, 1), Disco::trabajo(5, 9)});
        Logica_Menu_CDROM m = d.abrir();
        // value(0) gives an empty entry when there are no messages, so building the failure text
        // does not index an empty list.
        QVERIFY2(d.avisos.mostrados.isEmpty(), qPrintable(d.avisos.mostrados.value(0).texto));
        QCOMPARE(m.titulo(), QStringLiteral("Física 1º"));
        QCOMPARE(m.nombreLista(), QStringLiteral("GRUPO.wrk"));
        // The copy is the same as the disc's list byte for byte, not a list written again from the
        // records.
        QCOMPARE(fabrica::leer(d.copia()), fabrica::leer(d.trabajos() + "GRUPO.wrk"));
        QCOMPARE(m.filas().size(), 5);
        const Fila_CDROM& f = m.filas()[1];
        // A row's key is its slot number followed by a letter, and Slot_De_Clave below turns it
        // back into the slot.
        QCOMPARE(f.clave(), QStringLiteral("2A"));
        QCOMPARE(f.icono, 3);
        QCOMPARE(f.columnas.size(), menu_cdrom::kColumnas);
        // The codes 1, 3, 6, 2 become the four counters 2, 0, 1, 3: two right, none unanswered,
        // one wrong and three marked. The 75 after them is the score.
        QCOMPARE(f.columnas.mid(0, 11), (QStringList{"2", "Trabajo 2", "T Aut", "4", "50", "120", "2", "0", "1", "3", "75"}));
        QVERIFY(!f.columnas[11].isEmpty());
        QStringList tipos, iconos;
        for (const auto& fila : m.filas()) {
            tipos << fila.columnas[2];
            iconos << QString::number(fila.icono);
        }
        // In the order of the modes 0, 2, 4, 1 and 9. An unknown mode leaves the column empty, but
        // the row is still listed.
        QCOMPARE(tipos, (QStringList{"Test", "T Aut", "Curso", "T/C", ""}));
        // Row 2 is both the only one in mode 2 and the only one done, so this list alone does not
        // tell which of the two gives icon 3.
        QCOMPARE(iconos, (QStringList{"1", "3", "1", "2", "1"}));
        QCOMPARE(Slot_De_Clave(f.clave()), 2);
        QCOMPARE(Slot_De_Clave(QStringLiteral("17A")), 17);
        // A key without digits gives 0, which is not the slot of any row, since slots start at 1.
        QCOMPARE(Slot_De_Clave(QStringLiteral("A")), 0);
    }

    void limiteDeFilas_data()
    {
        QTest::addColumn<int>("entradas");
        QTest::addColumn<int>("filas");
        QTest::newRow("200") << 200 << 200;
        QTest::newRow("205: las primeras 200") << 205 << 200;
    }
    void limiteDeFilas()
    {
        QFETCH(int, entradas);
        Disco d;
        QList<Registro_Trabajo> ts;
        for (int i = 1; i <= entradas; ++i) ts << Disco::trabajo(i);
        d.lista(ts);
        Logica_Menu_CDROM m = d.abrir();
        // QTEST compares with the column named in its second argument and needs the same type on
        // both sides, hence the int.
        QTEST(int(m.filas().size()), "filas");
        // Holds for both rows: with 205 entries it is the last five that are dropped, not the
        // first.
        QCOMPARE(m.filas().last().slot, 200);
    }

    // Two lists on the disc: the alphabetically first one, whatever the case; the
    // identifier in the description does not choose it.
    void dosListas()
    {
        Disco d;
        // The three lists have 2, 1 and 3 entries, so the number of rows alone already tells which
        // one was opened.
        d.lista({Disco::trabajo(1), Disco::trabajo(2)}, QStringLiteral("zeta.wrk"));
        d.lista({Disco::trabajo(7)}, QStringLiteral("Beta.wrk"));
        d.lista({Disco::trabajo(8), Disco::trabajo(9), Disco::trabajo(10)}, QStringLiteral("GRUPO.wrk"));
        Logica_Menu_CDROM m = d.abrir();
        QCOMPARE(m.nombreLista(), QStringLiteral("Beta.wrk"));
        QCOMPARE(m.rutaCopia(), d.copia(QStringLiteral("Beta.wrk")));
        QCOMPARE(m.filas().size(), 1);
        // Only the chosen list is copied; GRUPO.wrk gets no copy although the description's
        // identifier is "grupo".
        QVERIFY(!QFile::exists(d.copia()));
    }

    void sinLista_data()
    {
        QTest::addColumn<bool>("carpetaVacia");
        QTest::newRow("sin .wrk") << false;
        QTest::newRow("ajuste CDROM vacío") << true;
    }
    void sinLista()
    {
        QFETCH(bool, carpetaVacia);
        Disco d;
        // Puts a work file in the folder, so it is not empty and still has no list.
        QVERIFY(fabrica::escribir(d.trabajos() + "001.trk", "x"));
        // Built by hand because abrir() passes the disc's folder in every case, and one row needs
        // an empty setting.
        Logica_Menu_CDROM m(carpetaVacia ? QString() : d.cd(), d.app(), d.avisos);
        m.Abrir();
        QVERIFY(m.filas().isEmpty());
        QVERIFY(m.nombreLista().isEmpty());
        // With no list the menu stays usable but refuses everything: no button is allowed and
        // Iniciar returns nothing.
        QVERIFY(!m.Seleccionar(1).iniciar);
        QVERIFY(!m.Iniciar());
        const auto& a = d.avisos.mostrados.last();
        QCOMPARE(a.texto, QStringLiteral("Lista de trabajos no localizada en la ruta:") + m.carpetaTrabajos());
        QCOMPARE(a.titulo, QStringLiteral("Error en CD-ROM/DVD"));
        QCOMPARE(a.icono, Avisos::Icono::Critico);
        // The comparison above uses the path that the menu itself reports. This one checks it
        // against the real folder, which only exists as a setting in the first row.
        if (!carpetaVacia) QCOMPARE(a.texto, QStringLiteral("Lista de trabajos no localizada en la ruta:") + d.trabajos());
    }

    // A description without the marker in slot 1 (damaged or missing) is told, and the
    // menu goes on: the title is whatever slot 1 held, the works are listed.
    void descripcionDanada_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("titulo");
        // Two whole records of blanks, so the file is long enough and only the marker is wrong.
        QByteArray sinMarca(Registro_Texto::kTamano * 2, ' ');
        // Clears the first four bytes, where the marker belongs. The title starts right after
        // them, at byte 4.
        sinMarca.replace(0, 4, QByteArray(4, '\0'));
        sinMarca.replace(4, 6, "R\xF3tulo"); // Windows-1252
        QTest::newRow("slot 1 sin marca") << sinMarca << "Rótulo";
        // Too short for one record, so there is no title to show. The column is a QByteArray, and
        // a plain literal would be stored as a QString, hence the explicit type.
        QTest::newRow("corto") << QByteArray("\xD0\x82") << "";
        QTest::newRow("vacío") << QByteArray() << "";
        QTest::newRow("no existe") << QByteArray("no existe") << "";
    }
    void descripcionDanada()
    {
        QFETCH(QByteArray, bytes);
        Disco d(false);
        // The text "no existe" is not written to the file; it tells the test to create no file at
        // all.
        if (bytes != "no existe") QVERIFY(fabrica::escribir(d.trabajos() + "textos.dxt", bytes));
        d.lista({Disco::trabajo(1), Disco::trabajo(2)});
        Logica_Menu_CDROM m = d.abrir();
        // One message for the description and none for the list, which loads as usual.
        QCOMPARE(d.avisos.mostrados.size(), 1);
        QCOMPARE(d.avisos.mostrados[0].texto, QStringLiteral("Error de CRC en configuración de CD-ROM/DVD ..."));
        QCOMPARE(d.avisos.mostrados[0].titulo, QStringLiteral("Atención"));
        QCOMPARE(d.avisos.mostrados[0].icono, Avisos::Icono::Informacion);
        QTEST(m.titulo(), "titulo");
        QCOMPARE(m.filas().size(), 2);
    }

    // The player's copy holds the results: a later opening never takes the disc's
    // list again, while an empty copy is replaced.
    void copiaNoSeRefresca()
    {
        Disco d;
        d.lista({Disco::trabajo(1), Disco::trabajo(2)});
        Registro_Trabajo hecho = Disco::trabajo(1, 0, Registro_Trabajo::kAprobado);
        hecho.Puntuacion = 9;
        // Writes the copy before the first opening, with one entry where the disc has two. One row
        // then means that the copy was used, two that the disc's list was.
        QVERIFY(Modulo_Trabajos::Guardar_Trabajo(d.copia(), hecho));
        QCOMPARE(d.abrir().filas().size(), 1);
        QCOMPARE(d.abrir().filas()[0].columnas[10], QStringLiteral("9"));

        // A copy of zero bytes holds no results to lose, so the next opening takes the disc's list
        // again and shows its two entries.
        QVERIFY(fabrica::escribir(d.copia(), QByteArray()));
        QCOMPARE(d.abrir().filas().size(), 2);
        QVERIFY(d.avisos.mostrados.isEmpty());
    }

    // A copy that cannot be read, or made, is told as a file error.
    void copiaIlegible()
    {
        Disco d;
        d.lista({Disco::trabajo(1)});
        // A folder with the name of the copy: it cannot be read as a list, and no file can be
        // written in its place.
        QVERIFY(QDir().mkpath(d.copia()));
        Logica_Menu_CDROM m = d.abrir();
        QVERIFY(m.filas().isEmpty());
        QVERIFY(!d.avisos.mostrados.isEmpty());
        // Only the start of the title is compared, since the error number follows it.
        QVERIFY(d.avisos.mostrados[0].titulo.startsWith(QStringLiteral("Error nº: ")));
        QCOMPARE(d.avisos.mostrados[0].icono, Avisos::Icono::Critico);
    }

    void botones_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("iniciar");
        QTest::addColumn<bool>("repetir");
        QTest::newRow("pendiente: solo iniciar") << 1 << true << false;
        QTest::newRow("hecho: solo repetir") << 2 << false << true;
        QTest::newRow("suspendido: solo repetir") << 3 << false << true;
        // A repeat is known by the "(R) " at the start of its title. Once done, it can be neither
        // started nor repeated.
        QTest::newRow("repetición hecha: nada") << 4 << false << false;
        QTest::newRow("repetición pendiente: iniciar") << 5 << true << false;
        QTest::newRow("slot 0") << 0 << false << false;
        QTest::newRow("más allá de la lista") << 9 << false << false;
    }
    void botones()
    {
        QFETCH(int, slot);
        Disco d;
        // The entries fill slots 1 to 5 in this order, one for each of the first five rows of the
        // table.
        d.lista({Disco::trabajo(1), Disco::trabajo(2, 0, Registro_Trabajo::kAprobado),
                 Disco::trabajo(3, 2, Registro_Trabajo::kSuspendido),
                 Disco::trabajo(4, 0, Registro_Trabajo::kAprobado, QStringLiteral("(R) Trabajo 2")),
                 Disco::trabajo(5, 0, 0, QStringLiteral("(R) Trabajo 1"))});
        Logica_Menu_CDROM m = d.abrir();
        const Botones_CDROM b = m.Seleccionar(slot);
        // The slot is kept as given even when it has no row, as with 0 and 9; both buttons are off
        // then.
        QCOMPARE(m.seleccionado(), slot);
        QTEST(b.iniciar, "iniciar");
        QTEST(b.repetir, "repetir");
    }

    // A start hands over the entry as it is; a repeat a new attempt: a new Id, no
    // results and "(R) ". Saved, it is a new row and the first attempt keeps its own.
    void iniciarYRepetir_data()
    {
        QTest::addColumn<double>("hora");
        QTest::addColumn<int>("id");
        // A repeat's Id is the second of the day, with halves going to the even number: 36000.5
        // gives 36000. Rounding halves up would give 36001.
        QTest::newRow("10:00:00,5 redondea al par") << alas(10, 0, 0.5) << 36000;
        QTest::newRow("10:00:01,5 redondea al par") << alas(10, 0, 1.5) << 36002;
        // The seconds are the builder's Ids 1 and 2: the next free one is taken.
        QTest::newRow("00:00:01, Id ocupado") << alas(0, 0, 1) << 3;
    }
    void iniciarYRepetir()
    {
        QFETCH(double, hora);
        Disco d;
        Registro_Trabajo hecho = Disco::trabajo(1, 0, Registro_Trabajo::kAprobado);
        hecho.Resultado = {1, 4, 1, 1};
        hecho.Puntuacion = 60;
        d.lista({hecho, Disco::trabajo(2)});
        Logica_Menu_CDROM m = d.abrir();
        // Replaces the menu's clock with a fixed time, without which the Id could not be
        // predicted.
        m.reloj = [hora] { return hora; };

        // Iniciar and Repetir take no argument and work on the selected row, so each needs its
        // Seleccionar first.
        m.Seleccionar(2);
        const auto inicio = m.Iniciar();
        QVERIFY(inicio);
        QCOMPARE(inicio->ruta, d.trabajos() + "002.trk");
        QCOMPARE(inicio->trabajo.Id_Trabajo, 2);
        // The entry comes as it is stored and is trimmed before comparing, while the repeat's
        // title below is compared exactly.
        QCOMPARE(inicio->trabajo.Titulo.trimmed(), QStringLiteral("Trabajo 2"));

        m.Seleccionar(1);
        const auto rep = m.Repetir();
        QVERIFY(rep);
        QCOMPARE(rep->ruta, d.trabajos() + "001.trk");
        QTEST(rep->trabajo.Id_Trabajo, "id");
        QCOMPARE(rep->trabajo.Titulo, QStringLiteral("(R) Trabajo 1"));
        QCOMPARE(rep->trabajo.Resultado, (std::array<quint8, 100>{}));
        QCOMPARE(int(rep->trabajo.Estado), int(Registro_Trabajo::kAprobado)); // until the run replaces it

        // Does what a finished run would do, which is to save the entry into the player's copy.
        // The new Id matches no entry there, so it goes in as a third row.
        QVERIFY(Modulo_Trabajos::Guardar_Trabajo(m.rutaCopia(), rep->trabajo));
        Logica_Menu_CDROM otra = d.abrir();
        QCOMPARE(otra.filas().size(), 3);
        // The first attempt is untouched: the codes 1, 4, 1, 1 still count as 3 right and 1 wrong,
        // with the score of 60.
        QCOMPARE(otra.filas()[0].columnas.mid(1, 10), (QStringList{"Trabajo 1", "Test", "4", "50", "120", "3", "0", "1", "0", "60"}));
        QCOMPARE(otra.filas()[2].columnas[1], QStringLiteral("(R) Trabajo 1"));
        const Botones_CDROM b = otra.Seleccionar(3);
        QVERIFY(!b.repetir);
    }

    // A long title keeps within the record's 128 characters; "(R)" is never doubled.
    void tituloDeRepeticion()
    {
        Disco d;
        // A title that already fills the whole field, and one that already starts with "(R) ".
        d.lista({Disco::trabajo(1, 0, 1, QString(128, u'x')), Disco::trabajo(2, 0, 1, QStringLiteral("(R) Ya"))});
        Logica_Menu_CDROM m = d.abrir();
        m.Seleccionar(1);
        // The prefix takes 4 of the 128 characters, so the last 4 of the old title are cut and 124
        // remain.
        QCOMPARE(m.Repetir()->trabajo.Titulo, QStringLiteral("(R) ") + QString(124, u'x'));
        m.Seleccionar(2);
        QCOMPARE(m.Repetir()->trabajo.Titulo, QStringLiteral("(R) Ya"));
    }

    // Only a plain name inside the disc's trabajos/ folder is run; anything else is
    // told and nothing starts.
    void archivoFuera_data()
    {
        QTest::addColumn<QString>("archivo");
        QTest::addColumn<bool>("vale");
        QTest::newRow("normal") << "001.trk" << true;
        QTest::newRow("subir") << "../x.trk" << false;
        QTest::newRow("subir con barra invertida") << "..\\..\\x.trk" << false;
        QTest::newRow("absoluta") << "/etc/passwd" << false;
        QTest::newRow("unidad") << "C:\\x.trk" << false;
        QTest::newRow("subcarpeta") << "a/001.trk" << false;
        QTest::newRow("vacío") << "" << false;
        QTest::newRow("enlace que sale") << "enlace.trk" << false;
    }
    void archivoFuera()
    {
        QFETCH(QString, archivo);
        QFETCH(bool, vale);
        Disco d;
        QVERIFY(fabrica::escribir(d.dir.filePath("x.trk"), "fuera"));
        // The link has a plain name and lies inside trabajos/, but it leads to a file outside.
        // Looking at the name alone would let it through.
        QVERIFY(QFile::link(d.dir.filePath("x.trk"), d.trabajos() + "enlace.trk"));
        // The file 001.trk is not created, yet its row expects a start: what is judged is the name
        // and where it leads, not whether the file is there.
        Registro_Trabajo t = Disco::trabajo(1, 0, 1);
        t.Archivo = archivo;
        d.lista({t});
        // Starting and repeating have to apply the same rule, so each name goes through both.
        for (bool repetir : {false, true}) {
            Logica_Menu_CDROM m = d.abrir();
            m.Seleccionar(1);
            const auto e = repetir ? m.Repetir() : m.Iniciar();
            QCOMPARE(bool(e), vale);
            if (vale) {
                QCOMPARE(e->ruta, d.trabajos() + archivo);
                QVERIFY(d.avisos.mostrados.isEmpty());
            } else {
                QCOMPARE(d.avisos.mostrados.last().titulo, QStringLiteral("Error en CD-ROM/DVD"));
            }
        }
    }

    // The save writes one slot in place: a write that fails half-way touches no other
    // entry.
    void escrituraFallida()
    {
        QByteArray lista;
        for (int i = 1; i <= 3; ++i) {
            Registro_Trabajo t = Disco::trabajo(i);
            // The bytes are put together here without Guardar_Trabajo, so the marker of a valid
            // entry has to be set by hand.
            t.Marca = kMarca;
            lista += t.A_Bytes();
        }
        // The save reads slots 1 and 2, then fails 100 bytes into writing slot 2.
        Dispositivo_Fallido disco(2 * Registro_Trabajo::kTamano + 100, lista);
        QVERIFY(disco.open(QIODevice::ReadWrite));
        Registro_Trabajo hecho = Disco::trabajo(2, 0, Registro_Trabajo::kAprobado);
        hecho.Puntuacion = 80;
        QVERIFY(!Modulo_Trabajos::Guardar_Trabajo(disco, hecho));
        const qint64 n = Registro_Trabajo::kTamano;
        // The size and slots 1 and 3 must be as before. Slot 2 is left out of the comparison,
        // because the failed write may have changed part of it.
        QCOMPARE(disco.datos().size(), lista.size());
        QCOMPARE(disco.datos().left(n), lista.left(n));
        QCOMPARE(disco.datos().mid(2 * n), lista.mid(2 * n));

        // The same save on a device that does not fail. The buffer writes into lista itself, so
        // this has to come after the comparisons that use lista as the original.
        QBuffer bien(&lista);
        QVERIFY(bien.open(QIODevice::ReadWrite));
        QVERIFY(Modulo_Trabajos::Guardar_Trabajo(bien, hecho));
        // Slot 2 begins after one whole record, at byte n, and now holds the new score.
        QCOMPARE(Registro_Trabajo::Desde_Bytes(lista.mid(n, n)).Puntuacion, 80);
    }

};

// These rules need no window, so a QCoreApplication is enough to run them.
QTEST_GUILESS_MAIN(tst_MenuCDROM)
#include "tst_MenuCDROM.moc"
