// Slot files and the work, event, attendance and text-record files kept in them:
// byte layouts, the scan and save rules, and the JSON view of each kind.
#include "core/formatos/Archivos_Texto.h"
#include "tests/comun/Dispositivo_Fallido.h"
#include "core/aula/Modulo_Asistencias.h"
#include "core/aula/Modulo_Eventos.h"
#include "core/formatos/Modulo_Trabajos.h"
#include "tests/comun/Proceso_Propio.h"
#include "core/formatos/Registros_Json.h"

#include <algorithm>
#include <array>

#include <QBuffer>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Fixed clock: day 45000 at 12:00.
constexpr double kAhora = 45000.5;
// The time is captured by value, so each call of the returned clock gives the same instant. That
// lets a test compare a stored timestamp with the exact value it passed in, such as 45001.75.
Reloj_Fecha reloj(double t = kAhora) { return [t] { return t; }; }

// A file that cannot be opened gives the same empty array as a file of zero bytes. Tests that need
// to tell the two apart ask QFileInfo as well.
QByteArray contenido(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the whole file and creates its folder first, so tests can use paths such as
// wrk/00001.wrk directly. By default a failed QVERIFY here marks the test as failed but returns
// from this helper alone, so the calling test runs on.
void escribirArchivo(const QString& ruta, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Slots are numbered from 1, hence n - 1: slot 2 of a work list covers bytes 293 to 585. Beyond
// the end of the file the result is short or empty, not padded with zeros.
QByteArray slotDe(const QString& ruta, qint64 n, int longitud) { return contenido(ruta).mid((n - 1) * longitud, longitud); }

// With marcado false the entry keeps its id, state and texts and loses just the marker. A test can
// then show that the marker alone decides whether a slot counts as empty.
Registro_Trabajo trabajo(qint32 id, quint8 estado = Registro_Trabajo::kPendiente, bool marcado = true)
{
    Registro_Trabajo t = Registro_En_Blanco<Registro_Trabajo>();
    t.Marca = marcado ? kMarca : 0;
    t.Id_Trabajo = id;
    t.Estado = estado;
    // The id is padded with zeros to three digits, so id 3 gives 003.trk.
    t.Archivo = QStringLiteral("%1.trk").arg(id, 3, 10, QChar(u'0'));
    t.Titulo = QStringLiteral("Trabajo %1").arg(id);
    return t;
}

// A list file written in one go: one slot per entry, in order.
void escribirLista(const QString& ruta, const QList<Registro_Trabajo>& entradas)
{
    QByteArray b;
    for (const auto& t : entradas) b += t.A_Bytes();
    escribirArchivo(ruta, b);
}

// Dates are day numbers whose fraction is the time of day, as in the fixed clock above.
Registro_Evento evento(const QString& texto, quint8 estado, double desde, double hasta)
{
    Registro_Evento e = Registro_En_Blanco<Registro_Evento>();
    e.Marca = kMarca;
    e.Texto = texto;
    e.Estado = estado;
    e.Fecha_Desde = desde;
    e.Fecha_Hasta = hasta;
    // The two reserved fields get recognisable non-zero values, so that a rewrite which dropped or
    // cleared them would show up in a byte comparison.
    e.Reservado_Fecha = 123.25;
    e.Reservado = {9, 8, 7, 6};
    return e;
}

} // namespace

// Qt Test runs each private slot as a test of its own, and a function ending in _data supplies the
// rows for the test of the same name. The temporary folder is the one piece of state the tests
// share. It is emptied after every test and every data row, so no test may rely on files left by
// another.
class tst_ArchivosRegistro : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Builds a path inside the temporary folder and creates nothing, so a test that needs a
    // subfolder has to make it or write a file through escribirArchivo.
    QString ruta(const QString& nombre) const { return dir.filePath(nombre); }

private Q_SLOTS:
    void init() { QVERIFY(dir.isValid()); }
    void cleanup()
    {
        // Every test starts from an empty folder.
        QDir d(dir.path());
        // This removes the folder itself along with its contents, so it has to be made again
        // before the next test.
        d.removeRecursively();
        QDir().mkpath(dir.path());
    }

    // --- the slot file ----------------------------------------------------------

    void slotsAbrirCreaVacio()
    {
        // Opening a file that does not exist creates it with no slots at all.
        Archivo_Slots a(ruta("nuevo.bin"), 10);
        QVERIFY(a.abrir());
        QVERIFY(QFileInfo::exists(ruta("nuevo.bin")));
        QCOMPARE(QFileInfo(ruta("nuevo.bin")).size(), 0);
        // The buffer starts with other content to show that a read beyond the end replaces it.
        // Such a read succeeds and gives a full slot of zeros.
        QByteArray b("basura");
        QVERIFY(a.leer(5, b));
        QCOMPARE(b, QByteArray(10, '\0'));

        // The file is created on demand but its folder is not, so opening fails here.
        Archivo_Slots sinCarpeta(ruta("no/existe.bin"), 10);
        QVERIFY(!sinCarpeta.abrir());
    }

    void slotsLecturaYEscritura()
    {
        escribirArchivo(ruta("a.bin"), QByteArray("AAAABBBBCC"));
        Archivo_Slots a(ruta("a.bin"), 4);
        QVERIFY(a.abrir());
        // Ten bytes in slots of four are two full slots and one of two bytes. The count rounds up,
        // so the partial slot is included.
        QCOMPARE(a.cuenta(), 3);
        QByteArray b;
        QVERIFY(a.leer(2, b));
        QCOMPARE(b, QByteArray("BBBB"));
        QVERIFY(a.leer(3, b)); // short last slot: its missing tail reads as zero
        // The length is passed because the text contains zero bytes, where a plain C string would
        // end.
        QCOMPARE(b, QByteArray("CC\0\0", 4));

        // Beyond the end: the gap is zero, the record cut or padded to the slot.
        QVERIFY(a.escribir(6, QByteArray("XYZWVU")));
        // Slot 6 starts at byte 5 * 4 = 20. The ten old bytes stay, ten zeros fill the gap and
        // also complete the short slot 3, and the six-byte record is cut to XYZW, which makes 24
        // bytes.
        QCOMPARE(contenido(ruta("a.bin")), QByteArray("AAAABBBBCC\0\0\0\0\0\0\0\0\0\0XYZW", 24));
        // A one-byte record still writes the whole slot: the other three bytes become zero and do
        // not keep the old AAA.
        QVERIFY(a.escribir(1, QByteArray("q")));
        QCOMPARE(contenido(ruta("a.bin")).left(4), QByteArray("q\0\0\0", 4));

        // Slot numbers begin at 1, so 0 is refused with an error number of its own and not taken
        // as the start of the file.
        const Resultado cero = a.escribir(0, QByteArray("1234"));
        QVERIFY(!cero);
        QCOMPARE(cero.numero, errores::kNumeroRegistro);
        // Even a refused read leaves a full slot of zeros in the buffer, so BBBB or CC from an
        // earlier read cannot be mistaken for its result.
        QVERIFY(!a.leer(-1, b));
        QCOMPARE(b, QByteArray(4, '\0'));
    }

    void slotsSoloLectura()
    {
        escribirArchivo(ruta("ro.bin"), QByteArray("AAAABBBB"));
        QFile::setPermissions(ruta("ro.bin"), QFile::ReadOwner);
        // An account such as root may write in spite of the mode bits. The write below would then
        // succeed and the test would prove nothing.
        if (QFileInfo(ruta("ro.bin")).isWritable()) QSKIP("running with rights that ignore file permissions");
        Archivo_Slots a(ruta("ro.bin"), 4);
        QVERIFY(a.abrir()); // a CD's files can still be read
        QByteArray b;
        QVERIFY(a.leer(2, b));
        QCOMPARE(b, QByteArray("BBBB"));
        // The lack of write access shows up here and not in abrir, so code that saves has to check
        // the result of the write itself.
        QVERIFY(!a.escribir(1, QByteArray("CCCC")));
        QCOMPARE(contenido(ruta("ro.bin")), QByteArray("AAAABBBB"));
    }

    void slotsSobreDispositivo()
    {
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::ReadWrite));
        // The slot file works on a device that the caller has already opened. The buffer is
        // declared first and therefore outlives it.
        Archivo_Slots a(buffer, 3);
        QVERIFY(a.abrir());
        QVERIFY(a.escribir(3, QByteArray("abc")));
        // Slots 1 and 2 had not been written, so they appear as 2 * 3 = 6 zero bytes in front of
        // the record.
        QCOMPARE(buffer.data(), QByteArray("\0\0\0\0\0\0abc", 9));
        QByteArray b;
        QVERIFY(a.leer(3, b));
        QCOMPARE(b, QByteArray("abc"));

        QBuffer soloLectura;
        soloLectura.setData("xyz");
        QVERIFY(soloLectura.open(QIODevice::ReadOnly));
        Archivo_Slots r(soloLectura, 3);
        // As with a read-only file, opening succeeds and the write is what fails, leaving the data
        // as it was.
        QVERIFY(r.abrir());
        QVERIFY(!r.escribir(1, QByteArray("abc")));
        QCOMPARE(soloLectura.data(), QByteArray("xyz"));
    }

    // A write into slot 3 of an empty file moves 8 zero bytes of gap, then the 4 bytes
    // of the slot. However far it gets, a write cut short is reported as failed.
    void slotsEscrituraQueFallaAMitad_data()
    {
        // The number of bytes the device lets through before it starts to fail.
        QTest::addColumn<qint64>("limite");
        QTest::addColumn<bool>("bien");
        QTest::newRow("nada") << qint64(0) << false;
        QTest::newRow("en el hueco") << qint64(5) << false;
        // Ten bytes cover the gap of eight and two of the four record bytes, so the record is
        // torn.
        QTest::newRow("en el slot") << qint64(10) << false;
        // The limit equals the 8 + 4 bytes needed. This row guards against reporting a write that
        // just fits as failed.
        QTest::newRow("justo al final") << qint64(12) << true;
    }
    void slotsEscrituraQueFallaAMitad()
    {
        QFETCH(qint64, limite);
        QFETCH(bool, bien);
        Dispositivo_Fallido d(limite);
        QVERIFY(d.open(QIODevice::ReadWrite));
        Archivo_Slots a(d, 4);
        QVERIFY(a.abrir());
        const Resultado r = a.escribir(3, QByteArray("abcd"));
        QCOMPARE(r.ok(), bien);
        if (!bien) {
            // A device that gives up part-way is reported as a path access error with a text,
            // whether it stopped in the gap or in the record.
            QCOMPARE(r.numero, errores::kAccesoRuta);
            QVERIFY(!r.descripcion.isEmpty());
        } else {
            QCOMPARE(d.datos(), QByteArray("\0\0\0\0\0\0\0\0abcd", 12));
        }
    }

    // The record-file readers take the device itself, and a read that stops half-way
    // is an error, not an empty or shorter list.
    void lectoresSobreDispositivo()
    {
        using T = Registro_Trabajo;
        QByteArray lista;
        // One approved, one unfinished and two pending entries. The expected results follow: two
        // pending, one unfinished, and id 3 as the first pending.
        for (const auto& t : {trabajo(1, T::kAprobado), trabajo(2, T::kNoTerminado), trabajo(3), trabajo(4)})
            lista += t.A_Bytes();
        QBuffer b;
        b.setData(lista);
        QVERIFY(b.open(QIODevice::ReadOnly));
        int cuenta = -1;
        // The same open buffer serves four readers in a row with no seek between them, so each has
        // to position the device itself and not start where the previous one stopped.
        QVERIFY(Modulo_Trabajos::Contar_Pendientes(b, cuenta));
        QCOMPARE(cuenta, 2);
        QVERIFY(Modulo_Trabajos::Contar_No_Terminados(b, cuenta));
        QCOMPARE(cuenta, 1);
        QCOMPARE(Modulo_Trabajos::Primer_Pendiente(b).Id_Trabajo, 3);
        QString error;
        QCOMPARE(Registros_A_Json(b, QStringLiteral("WRK"), &error).value("records").toArray().size(), 4);
        QVERIFY(error.isEmpty());

        // The list is 4 * 293 = 1172 bytes and the device stops after 1162, ten bytes short of the
        // end of entry 4.
        Dispositivo_Fallido corta(lista.size() - 10, lista); // the last entry cannot be read
        QVERIFY(corta.open(QIODevice::ReadOnly));
        cuenta = -1;
        QVERIFY(!Modulo_Trabajos::Contar_Pendientes(corta, cuenta));
        // Entry 3 is pending and was read before the failure, yet the count is 0 and not 1. A
        // partial count is not handed out, and the starting value of -1 shows that the variable
        // was really set.
        QCOMPARE(cuenta, 0);

        QBuffer eventos;
        eventos.setData(evento(QStringLiteral("hoy"), Registro_Evento::kNoLeido, 44999, 45001).A_Bytes()
                        + evento(QStringLiteral("leído"), Registro_Evento::kLeido, 44999, 45001).A_Bytes());
        QVERIFY(eventos.open(QIODevice::ReadOnly));
        // Both events cover the day of the clock, so the read state of the second is what keeps it
        // out of the count.
        QCOMPARE(Modulo_Eventos::Contar_No_Leidos(eventos, reloj()), 1);

        Archivos_Texto::Grupo_Trabajos g;
        g.identificador = QStringLiteral("CD1");
        g.trabajos = {QStringLiteral("/a/uno.trk"), QStringLiteral("/a/dos.trk")};
        QVERIFY(Archivos_Texto::Escribir_Grupo(ruta("g.grk"), g));
        const QByteArray grk = contenido(ruta("g.grk"));
        QBuffer bg;
        bg.setData(grk);
        QVERIFY(bg.open(QIODevice::ReadOnly));
        Archivos_Texto::Grupo_Trabajos l;
        bool marca = false;
        // The marker comes back separately from the success of the read, because a group without
        // it can still be read.
        QVERIFY(Archivos_Texto::Leer_Grupo(bg, l, marca));
        QVERIFY(marca);
        QCOMPARE(l.trabajos, g.trabajos);
        QVERIFY(Archivos_Texto::Escribir_Descripcion_CD(ruta("textos.dxt"), QStringLiteral("Física"), QStringLiteral("FIS1")));
        QBuffer dxt;
        dxt.setData(contenido(ruta("textos.dxt")));
        QVERIFY(dxt.open(QIODevice::ReadOnly));
        Archivos_Texto::Descripcion_CD d;
        QVERIFY(Archivos_Texto::Leer_Descripcion_CD(dxt, d));
        QCOMPARE(d.identificador, QStringLiteral("FIS1"));

        // Slots 1..5, 10, 11 and 12 are read: the medium fails inside the last work.
        Dispositivo_Fallido grupoCorto(7 * Registro_Texto::kTamano + Registro_Texto::kTamano / 2, grk);
        // The limit counts bytes transferred, not a position in the file. Slots 6 to 9 are
        // skipped, so seven and a half slots of data reach the middle of slot 12, the second work.
        QVERIFY(grupoCorto.open(QIODevice::ReadOnly));
        QVERIFY(!Archivos_Texto::Leer_Grupo(grupoCorto, l, marca));
    }

    // --- byte layouts -----------------------------------------------------------

    void layoutTrabajo()
    {
        // Values whose bytes differ from one another, such as 0x01020304, make a wrong byte order
        // or a shifted field visible. The negative numbers do the same for the signed fields.
        Registro_Trabajo t;
        t.Marca = kMarca;
        t.Fecha_Alta = 1.0;
        t.Archivo = QStringLiteral("001.trk");
        t.Titulo = QStringLiteral("Título");
        t.Estado = 2;
        t.Resultado[0] = 1;  // question 1
        t.Resultado[99] = 6; // question 100
        t.Num_Preguntas = 100;
        t.Dificultad = 50;
        t.Tiempo = 0x01020304;
        t.Modo_Test = 4;
        t.Num_Errores = -2;
        t.Puntuacion = -1;
        t.Num_Marcadas = 0x0102;
        t.Fecha_Realizado = -0.25;
        t.Id_Trabajo = 0x0A0B0C0D;
        const QByteArray b = t.A_Bytes();
        // The fields are packed without alignment gaps: 4 + 8 + 25 + 128 + 1 + 100 + 1 + 1 + 4 + 1
        // + 2 + 4 + 2 + 8 + 4 = 293. Padding between fields would move everything behind it and
        // make existing files unreadable.
        QCOMPARE(b.size(), 293);
        QCOMPARE(b.mid(0, 4), QByteArray::fromHex("d0827600"));
        // Numbers are stored with the low byte first. A date is an IEEE double, and 1.0 is
        // 0x3FF0000000000000, which puts f0 3f at the end.
        QCOMPARE(b.mid(4, 8), QByteArray::fromHex("000000000000f03f"));
        // Text fields have a fixed width and are filled up with spaces, with neither a length nor
        // a closing zero.
        QCOMPARE(b.mid(12, 25), QByteArray("001.trk").leftJustified(25, ' '));
        // The accented letter takes a single byte, ed, where UTF-8 would take two. The width of a
        // text field is therefore counted in characters of a one-byte encoding.
        QCOMPARE(b.mid(37, 7), QByteArray("T\xedtulo "));
        QCOMPARE(b.mid(164, 1), QByteArray(" ")); // Titulo padded to its last byte
        // Estado is at byte 165 and the answers follow at 166, so question n is at byte 165 + n.
        // Question 100 is the byte at 265 checked next.
        QCOMPARE(b.mid(165, 2), QByteArray::fromHex("0201"));
        QCOMPARE(b.mid(265, 1), QByteArray::fromHex("06"));
        QCOMPARE(b.mid(266, 2), QByteArray::fromHex("6432"));
        QCOMPARE(b.mid(268, 4), QByteArray::fromHex("04030201"));
        QCOMPARE(b.mid(272, 1), QByteArray::fromHex("04"));
        // Num_Errores is a signed 16-bit number: -2 is 0xFFFE, written as fe ff.
        QCOMPARE(b.mid(273, 2), QByteArray::fromHex("feff"));
        QCOMPARE(b.mid(275, 4), QByteArray::fromHex("ffffffff"));
        QCOMPARE(b.mid(279, 2), QByteArray::fromHex("0201"));
        QCOMPARE(b.mid(281, 8), QByteArray::fromHex("000000000000d0bf"));
        QCOMPARE(b.mid(289, 4), QByteArray::fromHex("0d0c0b0a"));

        // Reading the bytes back must remove the space padding from the texts, and writing the
        // result again must give the same 293 bytes.
        const Registro_Trabajo r = Registro_Trabajo::Desde_Bytes(b);
        QCOMPARE(r.Titulo, QStringLiteral("Título"));
        QCOMPARE(r.Resultado[99], quint8(6));
        QCOMPARE(r.Id_Trabajo, t.Id_Trabajo);
        QCOMPARE(r.A_Bytes(), b);
    }

    void layoutOtros()
    {
        Registro_Evento e = evento(QStringLiteral("Hola"), 1, 2.0, 3.0);
        e.Fecha_Leido = 0.5;
        const QByteArray be = e.A_Bytes();
        // The sum is 4 for the marker, 512 of text, four dates of 8, 1 for the state and 4
        // reserved bytes: 553.
        QCOMPARE(be.size(), 553);
        QCOMPARE(be.mid(0, 4), QByteArray::fromHex("d0827600"));
        QCOMPARE(be.mid(4, 5), QByteArray("Hola "));
        QCOMPARE(be.mid(515, 1), QByteArray(" "));
        QCOMPARE(be.mid(516, 8), QByteArray::fromHex("0000000000000040"));
        QCOMPARE(be.mid(524, 8), QByteArray::fromHex("0000000000000840"));
        QCOMPARE(be.mid(532, 8), QByteArray::fromHex("000000000000e03f"));
        QCOMPARE(be.mid(540, 8), QByteArray::fromHex("0000000000d05e40"));
        // The state comes first, at byte 548, followed by the four reserved bytes in their array
        // order. tomarMarcaLeido relies on this position and on the read date at 532.
        QCOMPARE(be.mid(548, 5), QByteArray::fromHex("0109080706"));

        Registro_Asistencia a;
        a.Marca = kMarca;
        a.Fecha = 2.0;
        a.Segundos = 3600;
        a.Reservado = 0;
        // The adjacent literals join into one hex string, split here by field: 4 + 8 + 4 + 4 = 20
        // bytes. 3600 is 0x0E10, stored as 10 0e 00 00.
        QCOMPARE(a.A_Bytes(), QByteArray::fromHex("d0827600" "0000000000000040" "100e0000" "00000000"));

        Registro_Texto t = Registro_En_Blanco<Registro_Texto>();
        t.Marca = kMarca;
        t.Texto = QStringLiteral("CD");
        const QByteArray bt = t.A_Bytes();
        // Four bytes of marker and 1024 of text. With two characters in use, 1022 spaces remain.
        QCOMPARE(bt.size(), 1028);
        QCOMPARE(bt.left(6), QByteArray::fromHex("d0827600") + "CD");
        QCOMPARE(bt.mid(6), QByteArray(1022, ' '));
    }

    // --- work lists -------------------------------------------------------------

    void nombresDeArchivo()
    {
        QCOMPARE(Numero_Archivo(12, 5), QStringLiteral("00012"));
        QCOMPARE(Numero_Archivo(12, 4), QStringLiteral("0012"));
        QCOMPARE(Numero_Archivo(0, 5), QStringLiteral("00000"));
        // The width is a minimum: a longer number is written in full and not cut, so two different
        // ids cannot end up with the same name.
        QCOMPARE(Numero_Archivo(123456, 4), QStringLiteral("123456"));
        // The slash at the end of the folder is not doubled. Work lists use five digits and event
        // files four, so the same student 12 is 00012 in one and 0012 in the other.
        QCOMPARE(Modulo_Trabajos::Ruta_Lista(QStringLiteral("/srv/aula/"), 12), QStringLiteral("/srv/aula/wrk/00012.wrk"));
        QCOMPARE(Modulo_Eventos::Ruta_Eventos(QStringLiteral("/srv/aula"), 12), QStringLiteral("/srv/aula/evn/0012.ele"));
        QCOMPARE(Modulo_Asistencias::Ruta_Asistencias(QStringLiteral("/srv/aula"), 12345),
                 QStringLiteral("/srv/aula/asistencias/12345.dat"));
    }

    void cuentasParanEnElPrimerVacio()
    {
        using T = Registro_Trabajo;
        const QString lista = Modulo_Trabajos::Ruta_Lista(dir.path(), 7);
        // Slot 3 has no marker and ends the list there. Entries 4 and 5 would otherwise raise both
        // counts from 1 to 2.
        escribirLista(lista, {trabajo(1), trabajo(2, T::kNoTerminado), trabajo(3, T::kPendiente, false), trabajo(4),
                              trabajo(5, T::kNoTerminado)});
        int pendientes = -1, noTerminados = -1;
        QVERIFY(Modulo_Trabajos::Contar_Pendientes(dir.path(), 7, pendientes));
        QVERIFY(Modulo_Trabajos::Contar_No_Terminados(dir.path(), 7, noTerminados));
        QCOMPARE(pendientes, 1);
        QCOMPARE(noTerminados, 1);

        escribirLista(lista, {trabajo(1, T::kAprobado), trabajo(2, T::kSuspendido), trabajo(3), trabajo(4), trabajo(5, T::kNoTerminado)});
        QVERIFY(Modulo_Trabajos::Contar_Pendientes(lista, pendientes));
        QCOMPARE(pendientes, 2);
        const T primero = Modulo_Trabajos::Primer_Pendiente(dir.path(), 7);
        QCOMPARE(primero.Marca, kMarca);
        QCOMPARE(primero.Id_Trabajo, 3);
        QCOMPARE(primero.Archivo, QStringLiteral("003.trk"));

        // A pending entry behind an empty slot is not part of the list.
        escribirLista(lista, {trabajo(1, T::kAprobado), trabajo(2, T::kPendiente, false), trabajo(3)});
        // A marker of 0 in the returned record is how the search says that it found nothing.
        QCOMPARE(Modulo_Trabajos::Primer_Pendiente(lista).Marca, 0);
    }

    void listaQueFalta()
    {
        // The folder exists but the list does not. Reading then counts as success with no entries,
        // and it leaves an empty list file behind.
        QVERIFY(QDir(dir.path()).mkpath("wrk"));
        const QString lista = Modulo_Trabajos::Ruta_Lista(dir.path(), 3);
        int cuenta = -1;
        QVERIFY(Modulo_Trabajos::Contar_Pendientes(dir.path(), 3, cuenta));
        QCOMPARE(cuenta, 0);
        QVERIFY(Modulo_Trabajos::Contar_No_Terminados(dir.path(), 3, cuenta));
        QCOMPARE(cuenta, 0);
        const Registro_Trabajo t = Modulo_Trabajos::Primer_Pendiente(dir.path(), 3);
        // The record for nothing found is zero in every byte, text fields included, and not padded
        // with spaces.
        QCOMPARE(t.A_Bytes(), QByteArray(Registro_Trabajo::kTamano, '\0'));
        QVERIFY(QFileInfo::exists(lista));
        QCOMPARE(QFileInfo(lista).size(), 0);

        // Without the folder the counts fail, and say so; the others stay quiet.
        const QString otra = ruta("sin/carpeta");
        const Resultado r = Modulo_Trabajos::Contar_Pendientes(otra, 3, cuenta);
        QVERIFY(!r);
        QVERIFY(!r.descripcion.isEmpty());
        QCOMPARE(cuenta, 0);
        QVERIFY(!Modulo_Trabajos::Contar_No_Terminados(otra, 3, cuenta));
        // This function returns a record and no result code, so a missing folder looks the same to
        // the caller as a list with nothing pending.
        QCOMPARE(Modulo_Trabajos::Primer_Pendiente(otra, 3).Marca, 0);
        QVERIFY(!Modulo_Trabajos::Guardar_Trabajo(otra, 3, trabajo(1), reloj()));
    }

    void guardarEligeSlot_data()
    {
        QTest::addColumn<QList<int>>("ids");   // ids of the list's slots, 0 = empty slot
        QTest::addColumn<int>("id");          // id of the entry saved
        QTest::addColumn<int>("slot");        // slot it must land in

        QTest::newRow("id presente: se sobrescribe") << QList<int>{1, 2, 3} << 2 << 2;
        QTest::newRow("id nuevo: primer vacío") << QList<int>{1, 2, 3} << 9 << 4;
        // The search stops at the first empty slot, so the entry with id 9 in slot 4 is not seen.
        // The save goes to slot 2, and slot 4 keeps its old entry.
        QTest::newRow("id detrás de un vacío: el vacío") << QList<int>{1, 0, 3, 9} << 9 << 2;
        QTest::newRow("lista vacía") << QList<int>{} << 5 << 1;
        QTest::newRow("id repetido: el primero") << QList<int>{4, 4} << 4 << 1;
    }

    void guardarEligeSlot()
    {
        QFETCH(QList<int>, ids);
        QFETCH(int, id);
        QFETCH(int, slot);
        const QString lista = ruta("wrk/00001.wrk");
        QList<Registro_Trabajo> entradas;
        // An id of 0 produces an entry without the marker, which is what the rows mean by an empty
        // slot.
        for (int i : ids) entradas << trabajo(i, Registro_Trabajo::kPendiente, i != 0);
        escribirLista(lista, entradas);

        // The entry is handed over without a marker and with no completion date set by the test.
        // The save itself has to set both, the date from the clock it is given.
        Registro_Trabajo t = trabajo(id, Registro_Trabajo::kAprobado, false);
        t.Puntuacion = 77;
        QVERIFY(Modulo_Trabajos::Guardar_Trabajo(dir.path(), 1, t, reloj(45001.75)));

        const Registro_Trabajo g = Registro_Trabajo::Desde_Bytes(slotDe(lista, slot, Registro_Trabajo::kTamano));
        QCOMPARE(g.Marca, kMarca);
        QCOMPARE(g.Id_Trabajo, id);
        QCOMPARE(g.Puntuacion, 77);
        QCOMPARE(g.Fecha_Realizado, 45001.75);
        // Nothing else moved.
        const QByteArray todo = contenido(lista);
        // The file grows just as far as the slot needs: three entries and slot 4 make four slots,
        // while a save into slot 2 leaves the size at three.
        QCOMPARE(todo.size(), qMax<qsizetype>(ids.size(), slot) * Registro_Trabajo::kTamano);
        for (int n = 1; n <= ids.size(); ++n)
            if (n != slot) QCOMPARE(slotDe(lista, n, Registro_Trabajo::kTamano), entradas[n - 1].A_Bytes());
    }

    // Two players store results for the same student at the same moment (a student
    // at two computers, or logged in at one by the teacher): every result of both
    // is in the list once, each in a slot of its own. Each player is a process of
    // its own, as on two computers.
    void guardadosALaVez()
    {
        constexpr int kVeces = 150;
        // The test program starts itself twice, and both copies enter this same function. The copy
        // takes this branch and returns before the code that starts processes, otherwise each copy
        // would start two more.
        if (proceso_propio::Es_Propio()) {
            // The list path is passed through the environment because the copy has a temporary
            // folder of its own, which its own cleanup removes.
            const QString lista = qEnvironmentVariable("QUIZ_LISTA");
            const int desde = qEnvironmentVariableIntValue("QUIZ_DESDE");
            // Finding the slot and writing it must act as one step towards the other process. If
            // both found the same empty slot before either wrote, one result would replace the
            // other.
            for (int i = 0; i < kVeces; ++i) QVERIFY(Modulo_Trabajos::Guardar_Trabajo(lista, trabajo(desde + i)));
            return;
        }
        const QString lista = ruta("wrk/00007.wrk");
        QVERIFY(QDir().mkpath(QFileInfo(lista).path()));
        std::array<QProcess, 2> jugadores;
        for (size_t j = 0; j < jugadores.size(); ++j) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(proceso_propio::kVariable), QStringLiteral("guardadosALaVez"));
            env.insert(QStringLiteral("QUIZ_LISTA"), lista);
            // The players use ids 1000 to 1149 and 2000 to 2149. No id occurs twice, so no save
            // may overwrite an existing entry and each one needs a new slot.
            env.insert(QStringLiteral("QUIZ_DESDE"), QString::number(1000 * (j + 1)));
            jugadores[j].setProcessEnvironment(env);
            jugadores[j].setProcessChannelMode(QProcess::MergedChannels);
            jugadores[j].start(QCoreApplication::applicationFilePath(), {QStringLiteral("guardadosALaVez")});
        }
        // Both processes are started before either is waited for, so that they run side by side.
        // Their merged output becomes the failure message if one does not end cleanly.
        for (QProcess& p : jugadores) {
            QVERIFY(p.waitForFinished(120000));
            QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, p.readAll().constData());
        }
        QList<qint32> ids;
        const QByteArray todo = contenido(lista);
        for (qsizetype n = 0; n < todo.size() / Registro_Trabajo::kTamano; ++n)
            ids << Registro_Trabajo::Desde_Bytes(todo.mid(n * Registro_Trabajo::kTamano, Registro_Trabajo::kTamano)).Id_Trabajo;
        // The order in which the two processes get their turns changes from run to run, so the ids
        // are compared sorted.
        std::sort(ids.begin(), ids.end());
        QList<qint32> esperados;
        for (int j = 1; j <= 2; ++j)
            for (int i = 0; i < kVeces; ++i) esperados << 1000 * j + i;
        // Comparing the whole list of 300 ids reveals a lost result, a repeated one and an empty
        // slot in between alike.
        QCOMPARE(ids, esperados);
    }

    void guardarEnListaLlena()
    {
        // 9999 valid entries, none with the id: the save takes slot 9999.
        QByteArray b;
        b.reserve(9999 * Registro_Trabajo::kTamano);
        Registro_Trabajo t = trabajo(0);
        for (int i = 1; i <= 9999; ++i) {
            t.Id_Trabajo = i;
            b += t.A_Bytes();
        }
        const QString lista = ruta("llena.wrk");
        escribirArchivo(lista, b);
        // When no slot is free the last one is overwritten and the file does not grow. The save
        // reports success although the entry with id 9999 is gone.
        QVERIFY(Modulo_Trabajos::Guardar_Trabajo(lista, trabajo(123456), reloj()));
        const QByteArray despues = contenido(lista);
        QCOMPARE(despues.size(), b.size());
        // Slot 9999 starts at 9998 * 293. The comparison after this one shows that the 9998 slots
        // before it kept their bytes.
        QCOMPARE(Registro_Trabajo::Desde_Bytes(despues.mid(9998 * Registro_Trabajo::kTamano)).Id_Trabajo, 123456);
        QCOMPARE(despues.left(9998 * Registro_Trabajo::kTamano), b.left(9998 * Registro_Trabajo::kTamano));
    }

    void crearLista()
    {
        const QString lista = ruta("wrk/00000.wrk");
        escribirLista(lista, {trabajo(1), trabajo(2), trabajo(3), trabajo(4), trabajo(5)});
        // The result is an optional warning, so an empty one means success. That is the reverse of
        // Resultado, where true means success.
        QVERIFY(!Modulo_Trabajos::Crear_Lista(dir.path(), 0, 3));
        const QByteArray b = contenido(lista);
        // Only the requested three slots are zeroed. Slots 4 and 5 stay in the file, but the scans
        // now stop at slot 1 and do not reach them.
        QCOMPARE(b.size(), 5 * Registro_Trabajo::kTamano);
        QCOMPARE(b.left(3 * Registro_Trabajo::kTamano), QByteArray(3 * Registro_Trabajo::kTamano, '\0'));
        QCOMPARE(Registro_Trabajo::Desde_Bytes(b.mid(3 * Registro_Trabajo::kTamano)).Id_Trabajo, 4);

        // Out of range counts mean the whole list.
        QVERIFY(!Modulo_Trabajos::Crear_Lista(ruta("todo.wrk"), 0));
        QCOMPARE(QFileInfo(ruta("todo.wrk")).size(), 9999 * Registro_Trabajo::kTamano);
        QVERIFY(!Modulo_Trabajos::Crear_Lista(ruta("todo2.wrk"), 10000));
        QCOMPARE(QFileInfo(ruta("todo2.wrk")).size(), 9999 * Registro_Trabajo::kTamano);
    }

    void crearListaFalla()
    {
        const auto aviso = Modulo_Trabajos::Crear_Lista(ruta("sin/carpeta"), 0, 200);
        // A warning is present when the creation failed. It carries the failed result as its
        // cause, with a text and a title ready to be shown.
        QVERIFY(aviso);
        QVERIFY(!aviso->causa);
        // The text is a fixed first line followed by the description of the cause, and the title
        // holds its error number, so both are built from the same result.
        QCOMPARE(aviso->texto, QStringLiteral("Error en modulo borrado de trabajos (iniciado)\n") + aviso->causa.descripcion);
        QCOMPARE(aviso->titulo, QStringLiteral("Error nº: %1").arg(aviso->causa.numero));
    }

    // --- events -----------------------------------------------------------------

    void eventosDelDia_data()
    {
        // An event is due when it is unread and the whole day of the clock lies between its two
        // dates, both included. The clock loses its time of day, but the dates of the event keep
        // theirs.
        QTest::addColumn<int>("estado");
        QTest::addColumn<double>("desde");
        QTest::addColumn<double>("hasta");
        QTest::addColumn<double>("ahora");
        QTest::addColumn<bool>("debido"); // counted and taken

        // At 45000.5 the day is 45000, which is not later than the end date 45000.0. Comparing the
        // full clock value would end the event at midnight.
        QTest::newRow("no leído, hoy") << 1 << 45000.0 << 45000.0 << kAhora << true;
        QTest::newRow("no leído, semana") << 1 << 44990.0 << 45010.0 << kAhora << true;
        QTest::newRow("terminó ayer") << 1 << 44990.0 << 44999.0 << kAhora << false;
        QTest::newRow("empieza mañana") << 1 << 45001.0 << 45010.0 << kAhora << false;
        // 45000.75 is cut to 45000, which is before 45000.25, so the event waits although its
        // start time has passed. On the next day, in the row below, 45001 is past it.
        QTest::newRow("desde hoy a media mañana: aún no") << 1 << 45000.25 << 45010.0 << 45000.75 << false;
        QTest::newRow("desde ayer a media mañana: hoy sí") << 1 << 45000.25 << 45010.0 << 45001.1 << true;
        QTest::newRow("hasta hoy a media mañana: ya no") << 1 << 44990.0 << 44999.9 << kAhora << false;
        QTest::newRow("leído") << 2 << 44990.0 << 45010.0 << kAhora << false;
        QTest::newRow("otro estado") << 3 << 44990.0 << 45010.0 << kAhora << false;
    }

    void eventosDelDia()
    {
        QFETCH(int, estado);
        QFETCH(double, desde);
        QFETCH(double, hasta);
        QFETCH(double, ahora);
        QFETCH(bool, debido);
        const QString ele = Modulo_Eventos::Ruta_Eventos(dir.path(), 5);
        const Registro_Evento e = evento(QStringLiteral("  Mensaje  "), quint8(estado), desde, hasta);
        escribirArchivo(ele, e.A_Bytes());

        // The count has to come before the taking, because taking the event marks it as read and
        // the count would then be 0.
        QCOMPARE(Modulo_Eventos::Contar_No_Leidos(dir.path(), 5, reloj(ahora)), debido ? 1 : 0);
        // The stored text has two spaces on either side and is returned without them. An empty
        // string means that nothing is due.
        QCOMPARE(Modulo_Eventos::Tomar_Siguiente(dir.path(), 5, reloj(ahora)), debido ? QStringLiteral("Mensaje") : QString());
        // A call that finds nothing due must leave the file as it was, byte for byte.
        if (!debido) QCOMPARE(contenido(ele), e.A_Bytes());
    }

    void tomarMarcaLeido()
    {
        const QString ele = Modulo_Eventos::Ruta_Eventos(dir.path(), 5);
        const Registro_Evento viejo = evento(QStringLiteral("pasado"), 1, 44000.0, 44001.0);
        const Registro_Evento primero = evento(QStringLiteral("primero"), 1, 44990.0, 45010.0);
        const Registro_Evento segundo = evento(QStringLiteral("segundo"), 1, 45000.0, 45000.0);
        const Registro_Evento trasVacio = evento(QStringLiteral("tras el vacío"), 1, 45000.0, 45000.0);
        Registro_Evento vacio = trasVacio;
        vacio.Marca = 0;
        // Slot 1 has expired, 2 and 3 are due, 4 is empty and 5 would be due. An expired event is
        // passed over, while an empty slot ends the scan, so the count is 2 and not 3.
        escribirArchivo(ele, viejo.A_Bytes() + primero.A_Bytes() + segundo.A_Bytes() + vacio.A_Bytes() + trasVacio.A_Bytes());

        QCOMPARE(Modulo_Eventos::Contar_No_Leidos(dir.path(), 5, reloj()), 2);
        // The first due event in slot order is taken, and the time of this call becomes its read
        // date.
        QCOMPARE(Modulo_Eventos::Tomar_Siguiente(dir.path(), 5, reloj(45000.625)), QStringLiteral("primero"));
        const QByteArray b = slotDe(ele, 2, Registro_Evento::kTamano);
        const Registro_Evento leido = Registro_Evento::Desde_Bytes(b);
        QCOMPARE(leido.Estado, Registro_Evento::kLeido);
        QCOMPARE(leido.Fecha_Leido, 45000.625);
        // Everything but Fecha_Leido and Estado is carried unchanged, reserved bytes included.
        QByteArray esperado = primero.A_Bytes();
        // The read date is copied from the file because its value was checked above. With the
        // state at byte 548 set to 2 as well, the comparison covers all the other bytes.
        esperado.replace(532, 8, b.mid(532, 8));
        esperado[548] = char(2);
        QCOMPARE(b, esperado);

        QCOMPARE(Modulo_Eventos::Contar_No_Leidos(dir.path(), 5, reloj()), 1);
        QCOMPARE(Modulo_Eventos::Tomar_Siguiente(dir.path(), 5, reloj()), QStringLiteral("segundo"));
        // The event in slot 5 is still unread, but the empty slot 4 hides it, so nothing is left
        // to take.
        QCOMPARE(Modulo_Eventos::Tomar_Siguiente(dir.path(), 5, reloj()), QString());
        QCOMPARE(Modulo_Eventos::Contar_No_Leidos(dir.path(), 5, reloj()), 0);

        // No events folder at all: nothing to read, nothing reported.
        QCOMPARE(Modulo_Eventos::Contar_No_Leidos(ruta("nada"), 5, reloj()), 0);
        QCOMPARE(Modulo_Eventos::Tomar_Siguiente(ruta("nada"), 5, reloj()), QString());
    }

    // --- attendance -------------------------------------------------------------

    void registrarEstancia()
    {
        const QString dat = Modulo_Asistencias::Ruta_Asistencias(dir.path(), 8);
        QVERIFY(QDir(dir.path()).mkpath("asistencias"));
        QVERIFY(Modulo_Asistencias::Registrar_Estancia(dir.path(), 8, 3600, reloj(45000.5)));
        QVERIFY(Modulo_Asistencias::Registrar_Estancia(dir.path(), 8, 60, reloj(45000.75)));
        // Each stay adds a record of 20 bytes, even for the same student on the same day.
        QCOMPARE(contenido(dat).size(), 40);
        const Registro_Asistencia a = Registro_Asistencia::Desde_Bytes(slotDe(dat, 2, Registro_Asistencia::kTamano));
        QCOMPARE(a.Marca, kMarca);
        QCOMPARE(a.Fecha, 45000.75);
        QCOMPARE(a.Segundos, 60);
        QCOMPARE(a.Reservado, 0);

        // A gap is filled first.
        QByteArray conHueco = contenido(dat);
        // Clearing the four marker bytes is enough to free slot 1. Its old date and seconds remain
        // until the next stay overwrites them.
        conHueco.replace(0, 4, QByteArray(4, '\0'));
        escribirArchivo(dat, conHueco);
        QVERIFY(Modulo_Asistencias::Registrar_Estancia(dir.path(), 8, 5, reloj()));
        QCOMPARE(Registro_Asistencia::Desde_Bytes(slotDe(dat, 1, Registro_Asistencia::kTamano)).Segundos, 5);
        // The stay went into the freed slot, so the file is still two records long.
        QCOMPARE(contenido(dat).size(), 40);

        // Without the folder the stay cannot be stored and the caller is told, unlike the event
        // functions, which return an empty result.
        QVERIFY(!Modulo_Asistencias::Registrar_Estancia(ruta("sin"), 8, 5, reloj()));
    }

    void registrarEstanciaLleno()
    {
        Registro_Asistencia a;
        a.Marca = kMarca;
        a.Segundos = 1;
        QByteArray b;
        // Attendance files hold 10000 records, one more than the 9999 slots of a work list. This
        // fills all of them.
        for (int i = 0; i < 10000; ++i) b += a.A_Bytes();
        escribirArchivo(Modulo_Asistencias::Ruta_Asistencias(dir.path(), 9), b);
        QVERIFY(Modulo_Asistencias::Registrar_Estancia(dir.path(), 9, 42, reloj()));
        const QByteArray despues = contenido(Modulo_Asistencias::Ruta_Asistencias(dir.path(), 9));
        QCOMPARE(despues.size(), b.size());
        // With no free slot the newest stay replaces the one in slot 10000. The next check shows
        // that slot 9999 is untouched.
        QCOMPARE(Registro_Asistencia::Desde_Bytes(despues.right(20)).Segundos, 42);
        QCOMPARE(Registro_Asistencia::Desde_Bytes(despues.mid(9998 * 20, 20)).Segundos, 1);
    }

    void segundosEntre_data()
    {
        QTest::addColumn<double>("desde");
        QTest::addColumn<double>("hasta");
        QTest::addColumn<bool>("cabe"); // a 32-bit count exists
        QTest::addColumn<int>("segundos");

        // One second as a fraction of a day, the unit of these dates.
        const double s = 1.0 / 86400.0;
        QTest::newRow("iguales") << 45000.5 << 45000.5 << true << 0;
        QTest::newRow("una hora") << 45000.5 << 45000.5 + 3600 * s << true << 3600;
        // What counts is the number of whole-second boundaries between the two times, not the
        // elapsed time. From 0.9 to 1.1 s one is crossed in 0.2 s, while from 1.1 to 1.9 s, in the
        // next row, none is.
        QTest::newRow("cruza una frontera") << 45000.0 + 0.9 * s << 45000.0 + 1.1 * s << true << 1;
        QTest::newRow("sin cruzarla") << 45000.0 + 1.1 * s << 45000.0 + 1.9 * s << true << 0;
        QTest::newRow("hacia atrás") << 45000.0 + 1.1 * s << 45000.0 + 0.9 * s << true << -1;
        // Half a second before midnight belongs to the second before it. One boundary at midnight
        // and 86400 more up to the next midnight make 86401.
        QTest::newRow("medianoche") << 45000.0 - 0.5 * s << 45001.0 << true << 86401;
        // Before day 0 the whole part is the day and the fraction still counts forward. So -1.25
        // is 06:00 of day -1, which leaves 86400 - 21600 = 64800 seconds, where plain arithmetic
        // would give 108000.
        QTest::newRow("antes del origen") << -1.25 << 0.0 << true << 86400 - 21600;
        // 45000 * 86400 = 3888000000 is more than the 2147483647 that a signed 32-bit number
        // holds, so there is no result instead of a wrapped one.
        QTest::newRow("desde la fecha 0") << 0.0 << 45000.0 << false << 0;
        QTest::newRow("NaN") << qQNaN() << 1.0 << false << 0;
    }

    void segundosEntre()
    {
        QFETCH(double, desde);
        QFETCH(double, hasta);
        QFETCH(bool, cabe);
        QFETCH(int, segundos);
        const auto r = Modulo_Asistencias::Segundos_Entre(desde, hasta);
        QCOMPARE(r.has_value(), cabe);
        // The result is read only if there is one. In the rows with cabe false the 0 is just a
        // filler.
        if (cabe) QCOMPARE(*r, segundos);
    }

    // --- text-record files ------------------------------------------------------

    void descripcionCD()
    {
        const QString dxt = ruta("trabajos/textos.dxt");
        QVERIFY(QDir(dir.path()).mkpath("trabajos"));
        QVERIFY(Archivos_Texto::Escribir_Descripcion_CD(dxt, QStringLiteral("Curso de física"), QStringLiteral("FIS1")));
        // Slot 1 holds the title and slot 2 the identifier, 2 * 1028 = 2056 bytes.
        QCOMPARE(QFileInfo(dxt).size(), 2 * Registro_Texto::kTamano);
        Archivos_Texto::Descripcion_CD d;
        QVERIFY(Archivos_Texto::Leer_Descripcion_CD(dxt, d));
        QVERIFY(d.marca);
        QCOMPARE(d.titulo, QStringLiteral("Curso de física"));
        QCOMPARE(d.identificador, QStringLiteral("FIS1"));

        Archivo_Slots a(dxt, Registro_Texto::kTamano);
        QVERIFY(a.abrir());
        Registro_Texto t;
        // Slot 3 lies beyond the end. It reads successfully as an empty record, which callers
        // recognise by its marker of 0.
        QVERIFY(Archivos_Texto::Leer_Texto(a, 3, t));
        QCOMPARE(t.Marca, 0);
        QCOMPARE(t.Texto, QString());

        // A description without the marker still gives its title (the menu warns).
        Registro_Texto sinMarca = Registro_En_Blanco<Registro_Texto>();
        sinMarca.Texto = QStringLiteral("Título suelto");
        escribirArchivo(dxt, sinMarca.A_Bytes());
        QVERIFY(Archivos_Texto::Leer_Descripcion_CD(dxt, d));
        QVERIFY(!d.marca);
        QCOMPARE(d.titulo, QStringLiteral("Título suelto"));
        // The file now has one slot, so the identifier is empty. The structure is the one filled
        // above, which shows that FIS1 from the earlier read is cleared.
        QCOMPARE(d.identificador, QString());
    }

    void grupo()
    {
        Archivos_Texto::Grupo_Trabajos g;
        g.identificador = QStringLiteral("CD1");
        g.autoejecucion = true;
        g.incluir_instalador = true;
        g.titulo = QStringLiteral("Mi CD");
        g.trabajos = {QStringLiteral("/a/uno.trk"), QStringLiteral("/a/dos.trk"), QStringLiteral("/a/tres.trk")};
        const QString grk = ruta("g.grk");
        QVERIFY(Archivos_Texto::Escribir_Grupo(grk, g));
        const QByteArray b = contenido(grk);
        // Five header slots, four empty ones, the number of works in slot 10 and the works from
        // slot 11 on: 10 + 3 = 13.
        QCOMPARE(b.size(), 13 * Registro_Texto::kTamano);
        for (int n : {6, 7, 8, 9}) QCOMPARE(slotDe(grk, n, Registro_Texto::kTamano), QByteArray(Registro_Texto::kTamano, '\0'));
        // Numbers and flags are stored as text in these records: the count as decimal digits, a
        // flag as 1 or 0.
        QCOMPARE(Registro_Texto::Desde_Bytes(slotDe(grk, 10, Registro_Texto::kTamano)).Texto, QStringLiteral("3"));
        QCOMPARE(Registro_Texto::Desde_Bytes(slotDe(grk, 2, Registro_Texto::kTamano)).Texto, QStringLiteral("1"));
        QCOMPARE(Registro_Texto::Desde_Bytes(slotDe(grk, 3, Registro_Texto::kTamano)).Texto, QStringLiteral("0"));

        Archivos_Texto::Grupo_Trabajos l;
        bool marca = false;
        QVERIFY(Archivos_Texto::Leer_Grupo(grk, l, marca));
        QVERIFY(marca);
        QCOMPARE(l.identificador, g.identificador);
        QCOMPARE(l.autoejecucion, true);
        QCOMPARE(l.poner_icono, false);
        QCOMPARE(l.incluir_instalador, true);
        QCOMPARE(l.titulo, g.titulo);
        QCOMPARE(l.trabajos, g.trabajos);

        // Rewriting with fewer works leaves no stale slots behind.
        g.trabajos = {QStringLiteral("/b/solo.trk")};
        QVERIFY(Archivos_Texto::Escribir_Grupo(grk, g));
        // Ten fixed slots and one work. The file is cut to its new length, so the second and third
        // work of the old group are gone.
        QCOMPARE(QFileInfo(grk).size(), 11 * Registro_Texto::kTamano);

        // Too many works: refused, the old file kept.
        g.trabajos = QStringList(201, QStringLiteral("x.trk"));
        QVERIFY(!Archivos_Texto::Escribir_Grupo(grk, g));
        QCOMPARE(QFileInfo(grk).size(), 11 * Registro_Texto::kTamano);
    }

    void grupoDanado()
    {
        // A count far beyond the file: at most 200 works, the missing ones empty.
        const QString grk = ruta("roto.grk");
        Registro_Texto t = Registro_En_Blanco<Registro_Texto>();
        t.Marca = kMarca;
        t.Texto = QStringLiteral("ROTO");
        // One record, eight zero slots and the next record place the count in slot 10, where the
        // reader looks for it. The file ends there, with no slot for any work.
        QByteArray b = t.A_Bytes() + QByteArray(8 * Registro_Texto::kTamano, '\0');
        t.Texto = QStringLiteral("99999999");
        b += t.A_Bytes();
        escribirArchivo(grk, b);
        Archivos_Texto::Grupo_Trabajos g;
        bool marca = false;
        QVERIFY(Archivos_Texto::Leer_Grupo(grk, g, marca));
        QVERIFY(marca);
        // The count is limited to 200 before the works are read. Slots past the end of the file
        // read as empty, so the list is filled with empty strings and the read still succeeds.
        QCOMPARE(g.trabajos.size(), 200);
        QCOMPARE(g.trabajos.first(), QString());

        // Slot 1 without the marker: only the identifier is taken.
        t.Marca = 0;
        t.Texto = QStringLiteral("SINMARCA");
        // The remaining slots, with their count, stay in place. The missing marker in slot 1 alone
        // makes the reader ignore them, and the 200 works of the previous read have to be cleared.
        escribirArchivo(grk, t.A_Bytes() + b.mid(Registro_Texto::kTamano));
        QVERIFY(Archivos_Texto::Leer_Grupo(grk, g, marca));
        QVERIFY(!marca);
        QCOMPARE(g.identificador, QStringLiteral("SINMARCA"));
        QVERIFY(g.trabajos.isEmpty());
    }

    // --- JSON -------------------------------------------------------------------

    void json()
    {
        Registro_Trabajo t1 = trabajo(1);
        t1.Resultado[0] = 3;
        escribirLista(ruta("lista.wrk"), {t1, trabajo(2, Registro_Trabajo::kAprobado), trabajo(3, 0, false), trabajo(4)});
        QString error;
        QJsonObject o = Registros_A_Json(ruta("lista.wrk"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(o.value("kind").toString(), QStringLiteral("worklist"));
        QJsonArray r = o.value("records").toArray();
        // As in the counts, slot 3 without a marker ends the list, so the valid entry in slot 4
        // does not appear.
        QCOMPARE(r.size(), 2);
        QJsonObject e = r[0].toObject();
        // Slots are numbered from 1 in the JSON too, so the numbers match those used by
        // Archivo_Slots.
        QCOMPARE(e.value("slot").toInt(), 1);
        QCOMPARE(e.value("Marca").toInteger(), kMarca);
        QCOMPARE(e.value("Archivo").toString(), QStringLiteral("001.trk"));
        QCOMPARE(e.value("Resultado").toArray().size(), 100);
        QCOMPARE(e.value("Resultado").toArray()[0].toInt(), 3);
        for (const char* campo : {"Fecha_Alta", "Titulo", "Estado", "Num_Preguntas", "Dificultad", "Tiempo", "Modo_Test",
                                  "Num_Errores", "Puntuacion", "Num_Marcadas", "Fecha_Realizado", "Id_Trabajo"})
            QVERIFY2(e.contains(QLatin1String(campo)), campo);
        QCOMPARE(r[1].toObject().value("Estado").toInt(), 1);

        Archivos_Texto::Grupo_Trabajos g;
        g.identificador = QStringLiteral("  ID  ");
        g.trabajos = {QStringLiteral("/x.trk")};
        QVERIFY(Archivos_Texto::Escribir_Grupo(ruta("g.GRK"), g));
        // The extension decides the kind of file, and its case does not matter.
        o = Registros_A_Json(ruta("g.GRK"), &error);
        QCOMPARE(o.value("kind").toString(), QStringLiteral("texts"));
        QList<int> marcados;
        for (const auto& v : o.value("records").toArray()) marcados << v.toObject().value("slot").toInt();
        // Text files have empty slots in the middle by design. Here the scan goes on past 6 to 9
        // and lists each marked slot, so the slot number is needed to tell what a text is.
        QCOMPARE(marcados, (QList<int>{1, 2, 3, 4, 5, 10, 11}));
        QCOMPARE(o.value("records").toArray()[0].toObject().value("Texto").toString(), QStringLiteral("ID"));

        escribirArchivo(ruta("e.ele"), evento(QStringLiteral("hola"), 1, 1.5, 2.0).A_Bytes());
        // The error argument is optional and can be left out.
        o = Registros_A_Json(ruta("e.ele"));
        QCOMPARE(o.value("kind").toString(), QStringLiteral("events"));
        const QJsonObject ev = o.value("records").toArray()[0].toObject();
        QCOMPARE(ev.value("Fecha_Desde").toDouble(), 1.5);
        QCOMPARE(ev.value("Reservado").toArray().size(), 4);

        QVERIFY(QDir(dir.path()).mkpath("asistencias"));
        QVERIFY(Modulo_Asistencias::Registrar_Estancia(dir.path(), 1, 30, reloj()));
        o = Registros_A_Json(Modulo_Asistencias::Ruta_Asistencias(dir.path(), 1));
        QCOMPARE(o.value("kind").toString(), QStringLiteral("attendance"));
        QCOMPARE(o.value("records").toArray()[0].toObject().value("Segundos").toInt(), 30);
    }

    void jsonErrores()
    {
        QString error;
        escribirArchivo(ruta("x.txt"), "hola");
        // An extension that matches no known kind gives an empty object and an error text,
        // whatever the file contains.
        QVERIFY(Registros_A_Json(ruta("x.txt"), &error).isEmpty());
        QVERIFY(!error.isEmpty());
        error.clear();
        QVERIFY(Registros_A_Json(ruta("falta.wrk"), &error).isEmpty());
        QVERIFY(!error.isEmpty());
        // The counting functions create a list that does not exist, but the JSON view must not
        // leave a file behind for a mistyped path.
        QVERIFY(!QFileInfo::exists(ruta("falta.wrk")));

        // An empty file is a list without records, not an error.
        escribirArchivo(ruta("vacia.wrk"), QByteArray());
        // The message of the previous case is cleared first, because the check below has to show
        // that this call reports nothing.
        error.clear();
        const QJsonObject o = Registros_A_Json(ruta("vacia.wrk"), &error);
        QVERIFY(error.isEmpty());
        QCOMPARE(o.value("records").toArray().size(), 0);
    }
};

// This main creates a QCoreApplication without a GUI, which guardadosALaVez uses to find the path
// of its own program. It also accepts test names as arguments, so each copy can be told to run
// that one test.
QTEST_GUILESS_MAIN(tst_ArchivosRegistro)
#include "tst_ArchivosRegistro.moc"
