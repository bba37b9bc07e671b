// Question files and test packages: byte layout, save rules, checks and bad input.
#include "core/formatos/Archivo_Pregunta.h"
#include "core/formatos/Diseno_Pregunta.h"
#include "tests/comun/Disco_Pequeno.h"
#include "tests/comun/Dispositivo_Fallido.h"
#include "tests/comun/Fabrica_Paquetes.h"
#include "core/formatos/Paquete.h"
#include "core/formatos/Verificar_Paquete.h"
#include "core/rtf/Rtf.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

namespace {

using fabrica::escribir;

using Posiciones = QMap<int, int>; // part table entry -> position; the other entries 0
using fabrica::leer;

// Fills slot 0 with the question text, slots 1 to `respuestas` with the answers and slot 11 with
// the explanation; the other slots and the media paths stay as the struct starts them. The result
// depends on the count alone, so a test can call it again and compare a saved file with what went
// in.
Contenido_Pregunta contenido(int respuestas)
{
    Contenido_Pregunta c;
    c.rtf[0] = rtf::desdeTextoPlano(QStringLiteral("¿Capital de España?"));
    for (int i = 1; i <= respuestas; ++i) c.rtf[i] = rtf::desdeTextoPlano(QStringLiteral("Respuesta %1").arg(i));
    c.rtf[11] = rtf::desdeTextoPlano(QStringLiteral("Madrid es la capital."));
    return c;
}

// Part i of the question file read by Leer_Pregunta from `f`; empty when it cannot be read.
QByteArray parte(QIODevice& f, const Pregunta_Leida& l, int i)
{
    QByteArray datos;
    // A refused read returns the marker "(ilegible)" instead of whatever is in `datos`. A test
    // that expects an empty part therefore cannot pass by accident when the read itself failed.
    return Leer_Parte_Pregunta(f, l, i, datos) ? datos : QByteArray("(ilegible)");
}

QByteArray parte(const QString& ruta, const Pregunta_Leida& l, int i)
{
    QFile f(ruta);
    // The file is opened afresh for each part, so no read position carries over between calls. A
    // file that does not open gives the same marker as a part that does not read.
    return f.open(QIODevice::ReadOnly) ? parte(f, l, i) : QByteArray("(ilegible)");
}

} // namespace

// Qt Test runs every slot on one instance, so the files in `dir` outlive the slot that wrote them.
// Slots must pick names that do not clash, or accept that a helper overwrites the earlier file.
class tst_Paquete : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Only builds a path inside the temporary folder; nothing is created. The folder and its
    // contents go when the test object is destroyed.
    QString ruta(const QString& n) const { return dir.filePath(n); }

    // A question file with `respuestas` answers, written at `nombre`.
    QString pregunta(const QString& nombre, int respuestas = 3)
    {
        Registro_Pregunta r = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
        r.Num_Respuestas = quint8(respuestas);
        // QVERIFY leaves its function with a plain `return`, which does not compile in a function
        // that returns a QString, so it sits in a void lambda. A failed save is still recorded,
        // but only the lambda is left: the helper goes on and returns the path.
        [&] { QVERIFY(Guardar_Pregunta(ruta(nombre), r, contenido(respuestas)).ok()); }();
        return ruta(nombre);
    }

    // Theme slots filled with small distinct files.
    void tema(Tabla_Partes& t)
    {
        for (int k = 0; k < parte_paquete::kPicturasTema; ++k) {
            const QString n = ruta(QStringLiteral("tema%1.gif").arg(k));
            // The number makes each picture's bytes unique, so a picture stored in the wrong slot
            // would show up in a comparison.
            escribir(n, QByteArray("GIF89a") + QByteArray::number(k));
            // The table counts from 0 while the header's part entries count from 1, entry 0 being
            // the header itself. Slot kPrimerTema + k therefore becomes header entry kPrimerTema +
            // k + 1; the first picture lands in entry 101.
            t[parte_paquete::kPrimerTema + k] = n;
        }
    }

    // Builds a complete package from `preguntas` three-answer questions, the theme pictures and,
    // on request, an introduction. The sources stay on disk as q0.prk, q1.prk and so on, and
    // several tests read them back for comparison. Each call rewrites them under the same names.
    QString paquete(const QString& nombre, int preguntas, bool intro = false)
    {
        Cabecera_Test c = Cabecera_Test::Nueva(Iniciales_Cabecera{});
        c.Titulo = QStringLiteral("Prueba");
        c.Num_Preguntas = quint8(preguntas);
        Tabla_Partes t;
        // Question files are numbered from 0 here but packed as 001.prk onwards, so q1.prk is the
        // second question and comes back as 002.prk.
        for (int i = 0; i < preguntas; ++i) t[i] = pregunta(QStringLiteral("q%1.prk").arg(i));
        tema(t);
        if (intro) {
            escribir(ruta("intro.rtf"), rtf::desdeTextoPlano(QStringLiteral("Bienvenida")));
            // The introduction takes the last slot of the table, which is header entry 140.
            t[parte_paquete::kIntroduccion] = ruta("intro.rtf");
        }
        [&] { QVERIFY(Guardar_Paquete(ruta(nombre), c, t).ok()); }();
        return ruta(nombre);
    }

private Q_SLOTS:
    void preguntaTresRespuestasSinMultimedia()
    {
        const QString p = pregunta(QStringLiteral("tres.prk"), 3);
        const QByteArray bytes = leer(p);
        const Registro_Pregunta r = Registro_Pregunta::Desde_Bytes(bytes);
        const Contenido_Pregunta c = contenido(3);
        QCOMPARE(r.Version, qint16(3003));
        // Part positions count from 1, so position 20000 means byte offset 19999. This is why
        // offsets below are written as position - 1.
        QCOMPARE(r.Parte_Posicion[0], 20000);
        QCOMPARE(r.Parte_Longitud[0], c.rtf[0].size());
        // Answers 4 to 10 do not exist here. Their entries have length 0 and the position where
        // answer 3 ends, which is also where the explanation starts, so an unused entry takes no
        // room in the file.
        for (int i = 4; i <= 10; ++i) {
            QCOMPARE(r.Parte_Longitud[i], 0);
            QCOMPARE(r.Parte_Posicion[i], r.Parte_Posicion[3] + r.Parte_Longitud[3]);
            QCOMPARE(r.Parte_Tipo[i], QString());
        }
        QCOMPARE(r.Parte_Tipo[3], QStringLiteral("RTF"));
        QCOMPARE(r.Parte_Posicion[11], r.Parte_Posicion[3] + r.Parte_Longitud[3]);
        // Without a picture for the question, entry 12 gets the explanation's position and length.
        // Entry 13 has no such fallback and stays at zero.
        QCOMPARE(r.Parte_Posicion[12], r.Parte_Posicion[11]);
        QCOMPARE(r.Parte_Longitud[12], r.Parte_Longitud[11]);
        QCOMPARE(r.Parte_Posicion[13], 0);
        QCOMPARE(r.Parte_Longitud[13], 0);
        // The explanation is the last part, so the file ends with it. If it began at position
        // 20500 with 80 bytes, the file would be 20500 - 1 + 80 = 20579 bytes long.
        QCOMPARE(bytes.size(), r.Parte_Posicion[11] - 1 + r.Parte_Longitud[11]);
        // The room between the record and the first part must be zeros, so that no leftover memory
        // ends up in the file.
        QCOMPARE(bytes.mid(2291, 19999 - 2291), QByteArray(19999 - 2291, '\0'));
        QCOMPARE(bytes.mid(19999, c.rtf[0].size()), c.rtf[0]);
        // The helper sets no title, so this one was taken from the plain text of the question
        // while saving.
        QCOMPARE(r.Titulo, QStringLiteral("¿Capital de España?"));

        Pregunta_Leida l;
        QVERIFY(Leer_Pregunta(p, l).ok());
        QCOMPARE(parte(p, l, 2), c.rtf[2]);
        QCOMPARE(parte(p, l, 11), c.rtf[11]);
        // An undeclared answer reads as a success with no bytes, not as an error; the marker
        // returned by parte() would fail this line.
        QVERIFY(parte(p, l, 4).isEmpty());
    }

    void preguntaConMultimedia()
    {
        // The two media files differ in both size and fill byte, so swapped or shifted entries
        // cannot compare equal.
        escribir(ruta("foto.gif"), QByteArray(5000, 'g'));
        escribir(ruta("voz.mp3"), QByteArray(700, 'm'));
        Registro_Pregunta r = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
        // For real media files the kind is given in the record before saving; entry 12 is the
        // question's medium and entry 13 the explanation's.
        r.Parte_Tipo[12] = QStringLiteral("gif");
        r.Parte_Tipo[13] = QStringLiteral("mp3");
        Contenido_Pregunta c = contenido(2);
        r.Num_Respuestas = 2;
        c.multimedia_pregunta = ruta("foto.gif");
        c.multimedia_explicacion = ruta("voz.mp3");
        QVERIFY(Guardar_Pregunta(ruta("media.prk"), r, c).ok());
        Pregunta_Leida l;
        QVERIFY(Leer_Pregunta(ruta("media.prk"), l).ok());
        // With a real medium, entry 12 starts right behind the explanation instead of repeating
        // its entry.
        QCOMPARE(l.registro.Parte_Posicion[12], l.registro.Parte_Posicion[11] + l.registro.Parte_Longitud[11]);
        QCOMPARE(parte(ruta("media.prk"), l, 12), QByteArray(5000, 'g'));
        QCOMPARE(parte(ruta("media.prk"), l, 13), QByteArray(700, 'm'));
        // Entry 13 closes the file: its offset plus the 700 bytes of the sound give the whole
        // size.
        QCOMPARE(QFileInfo(ruta("media.prk")).size(), qint64(l.registro.Parte_Posicion[13] - 1 + 700));
    }

    void preguntaConLogotipo()
    {
        Registro_Pregunta r = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
        Contenido_Pregunta c = contenido(3);
        // The word "log" in place of a path asks for the logo and no file is read. Upper and lower
        // case are both given, because the record has to end up with the lower-case form either
        // way.
        c.multimedia_pregunta = QStringLiteral("LOG");
        c.multimedia_explicacion = QStringLiteral("log");
        QVERIFY(Guardar_Pregunta(ruta("logo.prk"), r, c).ok());
        // Guardar_Pregunta writes the resolved kinds and the part table back into the caller's
        // record, so `r` can be inspected without reading the file again.
        QCOMPARE(r.Parte_Tipo[12], QStringLiteral("log"));
        QCOMPARE(r.Parte_Tipo[13], QStringLiteral("log"));
        // The logo has no bytes of its own. Entry 12 repeats the explanation's length as it does
        // with no medium, while entry 13 is left empty.
        QCOMPARE(r.Parte_Longitud[12], r.Parte_Longitud[11]);
        QCOMPARE(r.Parte_Longitud[13], 0);
    }

    void parteLeida_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("entrada");
        QTest::addColumn<bool>("leida");
        QTest::newRow("texto") << "" << 0 << true;
        QTest::newRow("respuesta 3 de 3") << "" << 3 << true;
        // An answer entry counts only up to Num_Respuestas, which is 3 in every row.
        QTest::newRow("respuesta 4 de 3") << "" << 4 << false;
        QTest::newRow("explicación") << "" << 11 << true;
        QTest::newRow("medio gif") << "gif" << 12 << true;
        QTest::newRow("medio de la explicación") << "mp3" << 13 << true;
        // A kind made of spaces counts as no kind, so there is no medium to read.
        QTest::newRow("medio en blanco") << "   " << 12 << false;
        QTest::newRow("logotipo") << "log" << 12 << false;
        QTest::newRow("logotipo en mayúsculas") << "LOG" << 13 << false;
        // The logo is recognised whatever its case and with spaces around it; a plain comparison
        // with "log" would let this row through as a medium.
        QTest::newRow("logotipo con espacios") << " Log" << 12 << false;
        // The usable entries are 0 to 13. An index on either side must give false and must not
        // reach into the arrays.
        QTest::newRow("fuera de la tabla") << "gif" << 14 << false;
        QTest::newRow("negativa") << "" << -1 << false;
    }
    void parteLeida()
    {
        QFETCH(QString, tipo);
        QFETCH(int, entrada);
        QFETCH(bool, leida);
        Registro_Pregunta r = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
        r.Num_Respuestas = 3;
        // Both media entries get the same kind, so each row can pick 12 or 13 through `entrada`.
        // The kind has no bearing on the text, answer and explanation rows.
        r.Parte_Tipo[12] = r.Parte_Tipo[13] = tipo;
        QCOMPARE(Parte_Leida(r, entrada), leida);
    }

    void logotipoEnMayusculasNoSeLee()
    {
        // A record written elsewhere may hold the logo's kind in capitals, its entry
        // pointing anywhere: it is the logo, not a part to read.
        const QString p = pregunta(QStringLiteral("logo_mayus.prk"));
        QByteArray bytes = leer(p);
        Registro_Pregunta r = Registro_Pregunta::Desde_Bytes(bytes);
        r.Parte_Tipo[12] = QStringLiteral("LOG");
        // 1 << 30 lies far beyond the end of this small file. The read can succeed only if the
        // entry is left out of the bounds check, which is the point of the test.
        r.Parte_Posicion[12] = 1 << 30;
        r.Parte_Longitud[12] = 100;
        // Only the record at the front is replaced, byte for byte in length, so the parts behind
        // it keep their positions.
        bytes.replace(0, Registro_Pregunta::kTamano, r.A_Bytes());
        escribir(p, bytes);
        Pregunta_Leida l;
        QVERIFY(Leer_Pregunta(p, l).ok());
        QVERIFY(!Parte_Leida(l.registro, 12));
    }

    void tituloDesdeTexto_data()
    {
        QTest::addColumn<QString>("plano");
        QTest::addColumn<QString>("titulo");
        // The carriage return and the line feed each become a space, which gives two between the
        // words, and the space at the end is trimmed.
        QTest::newRow("saltos") << "Uno\r\ndos " << "Uno  dos";
        // Text that is blank after trimming gets a fixed title, so a title is not left empty.
        QTest::newRow("vacio") << "  \n" << "Sin título.";
        // A title holds 128 characters at most. Longer text is cut to 125 and gets three dots: 125
        // + 3 = 128. The next row shows that exactly 128 characters pass uncut.
        QTest::newRow("largo") << QString(130, u'a') << QString(125, u'a') + "...";
        QTest::newRow("justo 128") << QString(128, u'b') << QString(128, u'b');
    }
    void tituloDesdeTexto()
    {
        QFETCH(QString, plano);
        QFETCH(QString, titulo);
        QCOMPARE(Titulo_Desde_Texto(plano), titulo);
    }

    void preguntaConParteFueraDelArchivo()
    {
        const QString p = pregunta(QStringLiteral("mala.prk"));
        QByteArray bytes = leer(p);
        Registro_Pregunta r = Registro_Pregunta::Desde_Bytes(bytes);
        r.Parte_Longitud[11] = 1 << 30;
        bytes.replace(0, Registro_Pregunta::kTamano, r.A_Bytes());
        escribir(p, bytes);
        Pregunta_Leida l;
        const Resultado res = Leer_Pregunta(p, l);
        QVERIFY(!res.ok());
        // The wording matters: a part beyond the end of the file says "fuera", while parts sharing
        // bytes say "solapa". This makes sure the refusal came from the right check.
        QVERIFY(res.descripcion.contains(QStringLiteral("fuera")));
    }

    void paqueteUnaPreguntaYTema()
    {
        const QString p = paquete(QStringLiteral("uno.trk"), 1);
        Cabecera_Test c;
        QVERIFY(Leer_Cabecera(p, c).ok());
        QCOMPARE(c.Parte_Posicion[0], 0);
        // Entry 0 describes the header area rather than a packed part, and the first question
        // follows at position 20000.
        QCOMPARE(c.Parte_Longitud[0], 20000);
        QCOMPARE(c.Parte_Posicion[1], 20000);
        QVERIFY(c.Parte_Longitud[1] > 0);
        for (int i = 2; i <= 100; ++i) {
            QCOMPARE(c.Parte_Longitud[i], 0);
            // Entries 2 to 100 belong to questions that do not exist. They are empty and all carry
            // the position of the next real part, which is the first theme picture in entry 101.
            QCOMPARE(c.Parte_Posicion[i], c.Parte_Posicion[101]);
        }
        for (int i = 101; i <= 126; ++i) QVERIFY(c.Parte_Longitud[i] > 0);
        for (int i = 127; i <= 140; ++i) QCOMPARE(c.Parte_Longitud[i], 0);
        // Trailing empty entries point one byte past the last picture, where a further part would
        // begin.
        QCOMPARE(c.Parte_Posicion[140], c.Parte_Posicion[126] + c.Parte_Longitud[126]);
        // Control is stored as a 32-bit integer while Valor_Control returns a double, so the
        // stored value is widened for the comparison.
        QCOMPARE(double(c.Control), Valor_Control(c));
        QVERIFY(Comprobar_Paquete(c, Modo_Comprobacion::Individual, {}).ok());
        QCOMPARE(QFileInfo(p).size(), qint64(c.Parte_Posicion[126] - 1 + c.Parte_Longitud[126]));
    }

    void paqueteConIntroduccion()
    {
        const QString p = paquete(QStringLiteral("intro.trk"), 2, true);
        Cabecera_Test c;
        QVERIFY(Leer_Cabecera(p, c).ok());
        QVERIFY(c.Parte_Longitud[140] > 0);
        // mid() without a length runs to the end of the file, so this also proves that the
        // introduction is the last part and nothing follows it.
        QCOMPARE(leer(p).mid(c.Parte_Posicion[140] - 1), leer(ruta("intro.rtf")));
    }

    void preguntasMasAllaDeNumPreguntasSeVacian()
    {
        Cabecera_Test c = Cabecera_Test::Nueva(Iniciales_Cabecera{});
        c.Num_Preguntas = 1;
        Tabla_Partes t;
        t[0] = pregunta(QStringLiteral("a.prk"));
        t[1] = pregunta(QStringLiteral("b.prk")); // removed from the test: must not be packed
        QVERIFY(Guardar_Paquete(ruta("quitada.trk"), c, t).ok());
        // Saving clears the surplus slot in the caller's own table, which then matches what was
        // packed. Slot 1 is header entry 2.
        QVERIFY(t[1].isEmpty());
        QCOMPARE(c.Parte_Longitud[2], 0);
    }

    void abrirPaqueteExtraeTodo()
    {
        const QString p = paquete(QStringLiteral("abrir.trk"), 3, true);
        const QString tmp = ruta("tmp_test");
        QDir().mkpath(tmp);
        // A file left from an earlier package; opening has to empty the folder first, or old parts
        // could mix with new ones.
        escribir(tmp + "/viejo.txt", "x");
        Paquete_Abierto a;
        QVERIFY(Abrir_Paquete(p, tmp, a).ok());
        QVERIFY(!QFile::exists(tmp + "/viejo.txt"));
        QCOMPARE(int(a.resumenes.size()), 3);
        QCOMPARE(a.resumenes[0].Titulo, QStringLiteral("¿Capital de España?"));
        QCOMPARE(int(a.resumenes[0].Num_Correctas), 1);
        QVERIFY(a.archivos[0].endsWith(QStringLiteral("001.prk")));
        QVERIFY(a.archivos[Ranura_Tema(Imagen_Tema::Continuar)].endsWith(QStringLiteral("continuar.gif")));
        // Slots 0 to 2 hold the three questions. A slot with no part in the package gets no path,
        // so callers can tell it from an extracted file.
        QVERIFY(a.archivos[3].isEmpty());
        QCOMPARE(leer(a.archivos[1]), leer(ruta("q1.prk")));
        QCOMPARE(leer(a.archivos[parte_paquete::kIntroduccion]), leer(ruta("intro.rtf")));
    }

    // The readers take the device itself: a package or a question held in memory reads
    // as its file does.
    void lectoresSobreDispositivo()
    {
        const QString p = paquete(QStringLiteral("memoria.trk"), 2, true);
        QBuffer b;
        b.setData(leer(p));
        QVERIFY(b.open(QIODevice::ReadOnly));
        // The header is read twice, from memory and from the file, and compared in serialised
        // form, which covers every stored field at once.
        Cabecera_Test c, desdeArchivo;
        QVERIFY(Leer_Cabecera(b, c).ok());
        QVERIFY(Leer_Cabecera(p, desdeArchivo).ok());
        QCOMPARE(c.A_Bytes(), desdeArchivo.A_Bytes());
        // The same open buffer goes from one reader to the next with no seek in between, so each
        // must find its own place in the device.
        QVERIFY(Verificar_Paquete(b, Modo_Comprobacion::Individual, {}).ok());
        Tabla_Partes rutas;
        // The target folder does not exist yet, so extraction has to create it. The prefix "M"
        // goes in front of each name: 002.prk becomes M002.prk.
        QVERIFY(Extraer_Partes(b, c, ruta("memoria"), QStringLiteral("M"), Nombres_Partes_Editor(), rutas).ok());
        QVERIFY(rutas[1].endsWith(QStringLiteral("/M002.prk")));
        QCOMPARE(leer(rutas[1]), leer(ruta("q1.prk")));
        QCOMPARE(leer(rutas[parte_paquete::kIntroduccion]), leer(ruta("intro.rtf")));

        QBuffer q;
        q.setData(leer(ruta("q1.prk")));
        QVERIFY(q.open(QIODevice::ReadOnly));
        Pregunta_Leida l;
        QVERIFY(Leer_Pregunta(q, l).ok());
        QCOMPARE(parte(q, l, 2), contenido(3).rtf[2]);
        Registro_Pregunta r;
        QVERIFY(Leer_Registro_Pregunta(q, r).ok());
        QCOMPARE(r.A_Bytes(), l.registro.A_Bytes());
    }

    // A medium that stops answering half-way through a part is an error, never a
    // success with the part missing.
    void lecturaQueFallaAMitad()
    {
        const QString p = paquete(QStringLiteral("falla.trk"), 2);
        Cabecera_Test c;
        QVERIFY(Leer_Cabecera(p, c).ok());

        Dispositivo_Fallido alVerificar(Cabecera_Test::kTamano + 100, leer(p)); // inside question 1's record
        QVERIFY(alVerificar.open(QIODevice::ReadOnly));
        const Verificacion v = Verificar_Paquete(alVerificar, Modo_Comprobacion::Individual, {});
        QCOMPARE(v.codigo, Verificacion::Ilegible);

        // The limit counts bytes handed over, not an offset in the file. The header was already
        // read from disk, so extraction takes question 1 in full and the device gives up 10 bytes
        // into question 2.
        Dispositivo_Fallido alExtraer(c.Parte_Longitud[1] + 10, leer(p)); // inside question 2
        QVERIFY(alExtraer.open(QIODevice::ReadOnly));
        Tabla_Partes rutas;
        const Resultado e = Extraer_Partes(alExtraer, c, ruta("falla"), QString(), Nombres_Partes_Editor(), rutas);
        QVERIFY(!e.ok());
        QCOMPARE(e.numero, errores::kAccesoRuta);
        QVERIFY(rutas[1].isEmpty());
        // Question 1 was written before question 2 failed: it goes too.
        QVERIFY(rutas[0].isEmpty());
        QVERIFY(QDir(ruta("falla")).isEmpty());

        // The record is delivered whole and 10 bytes remain for the text. The gap between them is
        // skipped by seeking, so it uses up none of the allowance.
        Dispositivo_Fallido pregunta(Registro_Pregunta::kTamano + 10, leer(ruta("q0.prk"))); // inside the question text
        QVERIFY(pregunta.open(QIODevice::ReadOnly));
        Pregunta_Leida l;
        QVERIFY(Leer_Pregunta(pregunta, l).ok()); // the record alone is read
        QByteArray texto;
        QVERIFY(!Leer_Parte_Pregunta(pregunta, l, parte_pregunta::kTexto, texto).ok());
        // A failed read must hand back no partial text, or a caller that overlooks the result
        // would show a cut question.
        QVERIFY(texto.isEmpty());
    }

    // A question whose fourteen parts each claim the whole file: reading it takes its
    // record alone (the parts are read one at a time by whoever needs them), never
    // fourteen copies of the file.
    void preguntaSoloLeeSuRegistro()
    {
        std::array<std::pair<qint64, qint64>, parte_pregunta::kUsadas> partes;
        const qint64 tamano = 1 << 20;
        // Position 1 with 1 MiB of length covers the whole file, record included. Loading all
        // fourteen parts would transfer 14 MiB.
        partes.fill({1, tamano});
        QByteArray bytes = fabrica::registroConPartes(partes).A_Bytes();
        bytes.resize(tamano, '\0');
        // With the largest possible limit the device does not fail; it is used here only for its
        // count of transferred bytes.
        Dispositivo_Fallido f(std::numeric_limits<qint64>::max(), bytes);
        QVERIFY(f.open(QIODevice::ReadOnly));
        Pregunta_Leida l;
        (void)Leer_Pregunta(f, l); // refused or read, the parts stay where they are
        QVERIFY2(f.transferidos() <= Registro_Pregunta::kTamano, qPrintable(QString::number(f.transferidos())));
    }

    void comprobaciones()
    {
        const QString p = paquete(QStringLiteral("chk.trk"), 1);
        Cabecera_Test c;
        QVERIFY(Leer_Cabecera(p, c).ok());

        Cabecera_Test tocado = c;
        // Position 57 belongs to an empty entry, yet it counts in the sum: the check guards the
        // whole table, not just the parts in use.
        tocado.Parte_Posicion[57] += 1; // one byte of one position
        Comprobacion k = Comprobar_Paquete(tocado, Modo_Comprobacion::Individual, {});
        QCOMPARE(k.estado, Comprobacion::Error_Control);
        QCOMPARE(k.mensaje, QStringLiteral("Error de CRC en TEST/CURSO, Quizarion Quizpilot se cerrará"));
        QCOMPARE(k.titulo, QStringLiteral("Error CRC"));

        Cabecera_Test nueva = c;
        // Only the version changes and Control keeps its old value. Version is no part of the sum,
        // so the result is the version error and not a check-value error.
        nueva.Version = 3004;
        k = Comprobar_Paquete(nueva, Modo_Comprobacion::CDROM, QStringLiteral("https://w"));
        QCOMPARE(k.estado, Comprobacion::Version_Superior);
        QCOMPARE(k.titulo, QStringLiteral("Versión inferior"));
        QCOMPARE(k.mensaje, QStringLiteral("Esta versión de Quizarion Quizpilot es inferior y no permite versiones superiores\n\n"
                                           "Para actualizar la versión visite la web https://w\n"
                                           "en la cual podrá encontrar la ùltima versión actualizada."));
        // The mode changes the wording and not the verdict: the same header that gives "Versión
        // inferior" for CDROM gives the BETA text for Aula.
        k = Comprobar_Paquete(nueva, Modo_Comprobacion::Aula, QStringLiteral("https://w"));
        QCOMPARE(k.titulo, QStringLiteral("Versión BETA"));
        QVERIFY(k.mensaje.startsWith(QStringLiteral("Esta versión de Quizarion Quizpilot es BETA y no permite versiones finales...\n\n")));

        Cabecera_Test vieja = c;
        // The version check works in one direction; an older package is still accepted.
        vieja.Version = 3000;
        QVERIFY(Comprobar_Paquete(vieja, Modo_Comprobacion::Individual, {}).ok());

        Cabecera_Test vacia = c;
        // The check value still matches here, so the package is refused for having no questions
        // and for nothing else.
        vacia.Num_Preguntas = 0;
        k = Comprobar_Paquete(vacia, Modo_Comprobacion::Individual, {});
        QCOMPARE(k.estado, Comprobacion::Sin_Preguntas);
        QCOMPARE(k.titulo, QStringLiteral("Sin preguntas / curso"));
        QCOMPARE(k.mensaje, QStringLiteral("Este trabajo no dispone de ninguna pregunta / curso.\n\nPosiblemente se trate de un empaquetado gráfico..."));

        // An empty file reads as zeros: check value 0 against the seed.
        QVERIFY(escribir(ruta("vacio.trk"), {}));
        QVERIFY(Leer_Cabecera(ruta("vacio.trk"), c).ok());
        // A header of zeros also has a question count of 0, so this line fixes the order of the
        // checks: the check value is judged before the missing questions.
        QCOMPARE(Comprobar_Paquete(c, Modo_Comprobacion::Individual, {}).estado, Comprobacion::Error_Control);
    }

    // The check value against sums worked out by hand: the seed 271828, plus the
    // positions of entries 1..140, plus Reservado_5 and Reservado_6. Entry 0, the
    // lengths, the other reserved fields and Control itself are set to noise in every
    // row and must not count.
    void valorDeControl_data()
    {
        QTest::addColumn<Posiciones>("posiciones");
        QTest::addColumn<qint32>("reservado5");
        QTest::addColumn<qint32>("reservado6");
        QTest::addColumn<double>("valor");
        QTest::newRow("sin partes") << Posiciones{} << 0 << 0 << 271828.0;
        QTest::newRow("sin partes, reservados") << Posiciones{} << 1000 << 20 << 272848.0;    // 271828 + 1000 + 20
        QTest::newRow("Reservado_6 negativo") << Posiciones{} << 0 << -300 << 271528.0;      // 271828 - 300
        QTest::newRow("solo Reservado_5") << Posiciones{} << 7 << 0 << 271835.0;
        QTest::newRow("entrada 1") << Posiciones{{1, 3}} << 0 << 0 << 271831.0;                // 271828 + 3
        QTest::newRow("entrada 140") << Posiciones{{140, 5}} << 0 << 0 << 271833.0;            // 271828 + 5
        // This row overrides the noise placed in entry 0, and the result is still the bare seed.
        QTest::newRow("entrada 0 no cuenta") << Posiciones{{0, 20000}} << 0 << 0 << 271828.0;
        QTest::newRow("1, 70 y 140 con reservados")
            << Posiciones{{1, 100}, {70, 20000}, {140, 400000}} << 50 << 6 << 691984.0; // 271828 + 420100 + 56
        // One question of 10 bytes and nothing else, as a save lays it out: entry 1 at
        // 20000, entries 2..140 at 20010. 271828 + 20000 + 139 x 20010 = 3073218.
        Posiciones una{{0, 0}, {1, 20000}};
        // Empty entries count too, each with the position where the next part would start. That is
        // why one short question adds the end position 139 times.
        for (int i = 2; i <= 140; ++i) una[i] = 20010;
        QTest::newRow("una pregunta") << una << 0 << 0 << 3073218.0;
        QTest::newRow("una pregunta, reservados") << una << 1000 << -300 << 3073918.0; // 3073218 + 1000 - 300
    }
    void valorDeControl()
    {
        QFETCH(Posiciones, posiciones);
        QFETCH(qint32, reservado5);
        QFETCH(qint32, reservado6);
        QFETCH(double, valor);
        Cabecera_Test c;
        // Each length gets a different value, so adding even one of them to the sum would break
        // every row.
        for (int i = 0; i < Cabecera_Test::kPartes; ++i) c.Parte_Longitud[i] = 1000 + i;
        // This has to come before the row's positions are applied, because one row sets entry 0 to
        // a value of its own.
        c.Parte_Posicion[0] = 777;
        c.Reservado_7 = 11111;
        c.Reservado_8 = -22222;
        c.Control = 33333;
        // The count must not be 0, or the final check would answer that there are no questions
        // instead of accepting the header.
        c.Num_Preguntas = 9;
        for (auto [i, p] : posiciones.asKeyValueRange()) c.Parte_Posicion[size_t(i)] = p;
        c.Reservado_5 = reservado5;
        c.Reservado_6 = reservado6;
        QCOMPARE(Valor_Control(c), valor);
        // Storing the computed value closes the circle: the same header must now pass the check,
        // although its lengths are nonsense. The header check does not look at part lengths.
        c.Control = qint32(valor);
        QVERIFY(Comprobar_Paquete(c, Modo_Comprobacion::Individual, {}).ok());
    }

    // A saved package carries the hand-computed value (the last row above) and the check
    // reads it back; one unit more in a reserved field that counts breaks the check.
    void controlDelPaqueteGuardado()
    {
        // Ten plain bytes are not a valid question file. Packing copies a part without
        // interpreting it, and this keeps the length at exactly the 10 used in the sum worked out
        // by hand.
        QVERIFY(escribir(ruta("diez.prk"), QByteArray("0123456789")));
        Cabecera_Test c = Cabecera_Test::Nueva(Iniciales_Cabecera{});
        c.Num_Preguntas = 1;
        c.Reservado_5 = 1000;
        c.Reservado_6 = -300;
        // No theme is added, so entries 2 to 140 are all empty and all sit at 20000 + 10 = 20010.
        Tabla_Partes t;
        t[0] = ruta("diez.prk");
        QVERIFY(Guardar_Paquete(ruta("diez.trk"), c, t).ok());
        Cabecera_Test leida;
        QVERIFY(Leer_Cabecera(ruta("diez.trk"), leida).ok());
        QCOMPARE(leida.Control, 3073918);
        QVERIFY(Comprobar_Paquete(leida, Modo_Comprobacion::Individual, {}).ok());
        // A pointer to member lets one loop body test both reserved fields. Each pass starts from
        // a fresh copy, so the changes do not add up.
        for (qint32 Cabecera_Test::*campo : {&Cabecera_Test::Reservado_5, &Cabecera_Test::Reservado_6}) {
            Cabecera_Test tocada = leida;
            tocada.*campo += 1;
            QCOMPARE(Comprobar_Paquete(tocada, Modo_Comprobacion::Individual, {}).estado, Comprobacion::Error_Control);
        }
    }

    void contenidoCambiadoNoAfectaAlControl()
    {
        const QString p = paquete(QStringLiteral("contenido.trk"), 1);
        QByteArray b = leer(p);
        // Offset 25000 lies in the first question, which starts at offset 19999; that is byte 5001
        // of its file, in the zero gap behind the record. The exclusive or with a non-zero value
        // is certain to change the byte while the length stays the same. The check value covers
        // positions and not contents, so the package still passes.
        b[25000] = char(b[25000] ^ 0x55);
        escribir(p, b);
        Cabecera_Test c;
        QVERIFY(Leer_Cabecera(p, c).ok());
        QVERIFY(Comprobar_Paquete(c, Modo_Comprobacion::Individual, {}).ok());
    }

    void parteMasAllaDelFinSeRechaza_data()
    {
        QTest::addColumn<int>("entrada");
        QTest::addColumn<qint32>("posicion");
        QTest::addColumn<qint32>("longitud");
        // 20000 + 0x7FFFFFFF does not fit in a signed 32-bit integer. A check done in that width
        // could wrap to a negative end and accept the part.
        QTest::newRow("longitud enorme") << 1 << 20000 << 0x7FFFFFFF;
        QTest::newRow("posicion pasado el fin") << 101 << 0x7FFFFF00 << 10;
        QTest::newRow("posicion negativa") << 5 << -100 << 10;
        // Positions start at 1, so a part that has bytes cannot sit at 0. An empty part may, as
        // the table tests below show.
        QTest::newRow("posicion cero") << 140 << 0 << 10;
    }
    void parteMasAllaDelFinSeRechaza()
    {
        QFETCH(int, entrada);
        QFETCH(qint32, posicion);
        QFETCH(qint32, longitud);
        const QString p = paquete(QStringLiteral("fin.trk"), 1);
        QByteArray b = leer(p);
        Cabecera_Test c = Cabecera_Test::Desde_Bytes(b);
        c.Parte_Posicion[entrada] = posicion;
        c.Parte_Longitud[entrada] = longitud;
        b.replace(0, Cabecera_Test::kTamano, c.A_Bytes());
        escribir(p, b);
        Tabla_Partes rutas;
        // The altered header is passed in directly, so extraction itself has to find the bad
        // entry; no earlier check stands in front of it.
        const Resultado r = Extraer_Partes(p, c, ruta("extraer"), QStringLiteral("X"), Nombres_Partes_Player(), rutas);
        QVERIFY(!r.ok());
        QCOMPARE(r.numero, errores::kFinDeArchivo);
        Paquete_Abierto a;
        QVERIFY(!Abrir_Paquete(p, ruta("extraer2"), a).ok());
    }

    // Parts that share bytes with each other or with the header would make every reader
    // write or hold the same bytes over and over (a small sparse file unpacked to
    // gigabytes): the whole table is refused before anything is written. Parts that
    // only touch, start right behind the header or hold nothing are what our writers
    // make, and stay accepted.
    void tablaDePartesDelPaquete_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<bool>("aceptada");
        QTest::newRow("contiguas") << "contiguas" << true;
        QTest::newRow("justo detrás de la cabecera") << "tras cabecera" << true;
        QTest::newRow("vacías en cualquier sitio") << "vacias" << true;
        QTest::newRow("dos temas en el mismo sitio") << "mismo sitio" << false;
        QTest::newRow("una parte dentro de otra") << "dentro" << false;
        QTest::newRow("un byte compartido") << "un byte" << false;
        QTest::newRow("sobre la cabecera") << "cabecera" << false;
        QTest::newRow("el último byte de la cabecera") << "ultimo byte" << false;
        QTest::newRow("todas sobre el archivo entero") << "todas" << false;
    }
    void tablaDePartesDelPaquete()
    {
        QFETCH(QString, caso);
        QFETCH(bool, aceptada);
        // One element for each header entry from 1 to 140, shifted down by one: partes[0] goes to
        // entry 1 and partes[kPrimerTema] to entry 101. Elements left empty become empty parts.
        std::vector<QByteArray> partes(140);
        partes[0] = partes[1] = QByteArray(300, 'q');
        for (int k = 0; k < parte_paquete::kPicturasTema; ++k) partes[size_t(parte_paquete::kPrimerTema + k)] = QByteArray(100, char('a' + k));
        const QString p = ruta("tabla-" + caso + ".trk");
        // The callback edits the finished table of a package written without the normal save,
        // which would lay the parts out correctly. Accepted cases move positions too and must
        // still verify, so the check value has to be computed after this callback has run.
        QVERIFY(fabrica::crudo(p, 2, partes, [&](Cabecera_Test& c) {
            auto poner = [&](int i, qint32 pos, qint32 lon) { c.Parte_Posicion[i] = pos; c.Parte_Longitud[i] = lon; };
            // With positions counted from 1 the header occupies 1 to kTamano, so kTamano + 1 is
            // the first free byte. The 50 bytes fall in the gap before the first question at
            // 20000.
            if (caso == "tras cabecera") poner(140, Cabecera_Test::kTamano + 1, 50);
            // A length of zero or less means no bytes. Such a part can overlap nothing, so its
            // position may lie in the header, below zero or far past the end.
            if (caso == "vacias") { poner(50, 1, 0); poner(130, -7, -3); poner(140, 1 << 30, 0); }
            if (caso == "mismo sitio") poner(102, c.Parte_Posicion[101], 100);
            if (caso == "dentro") poner(101, c.Parte_Posicion[1] + 10, 5);
            // Question 1 occupies its position up to position + 299. Starting question 2 at that
            // last byte shares exactly one; starting at + 300 would merely touch.
            if (caso == "un byte") poner(2, c.Parte_Posicion[1] + 299, 300);
            if (caso == "cabecera") poner(140, 1, 50);
            // Position kTamano is the header's last byte, one less than the accepted case above.
            if (caso == "ultimo byte") poner(140, Cabecera_Test::kTamano, 1);
            if (caso == "todas")
                for (int i = 1; i < Cabecera_Test::kPartes; ++i) poner(i, 20000, 600 + 26 * 100);
        }));
        Cabecera_Test c;
        QVERIFY(Leer_Cabecera(p, c).ok());
        QString error;
        // The same verdict is asked for at each way into a package: the table check itself,
        // extraction, verification, opening and export. A path that forgot the check would
        // disagree here.
        QCOMPARE(Partes_Dentro(c, QFileInfo(p).size(), &error), aceptada);
        if (!aceptada) QVERIFY2(error.contains(u"solapa"), qPrintable(error));

        // Each row extracts into a folder of its own, so the check for an empty folder at the end
        // cannot be upset by files from an accepted row.
        const QString destino = ruta("tabla-" + caso);
        Tabla_Partes rutas;
        const Resultado r = Extraer_Partes(p, c, destino, QString(), Nombres_Partes_Editor(), rutas);
        QCOMPARE(r.ok(), aceptada);
        QCOMPARE(Verificar_Paquete(p, Modo_Comprobacion::Individual, {}).ok(), aceptada);
        Paquete_Abierto a;
        QCOMPARE(Abrir_Paquete(p, ruta("tabla-tmp"), a).ok(), aceptada);
        // Export answers with the number of questions written, so 2 stands for success here.
        QCOMPARE(Exportar_Preguntas(p, ruta("tabla-editor-" + caso)) == 2, aceptada);
        if (aceptada) return;
        QCOMPARE(r.numero, errores::kFinDeArchivo);
        // Refused before the first byte is written.
        QVERIFY(QDir(destino).entryList(QDir::Files).isEmpty());
        QVERIFY(QDir(ruta("tabla-editor-" + caso + "/exportacion")).entryList(QDir::Files).isEmpty());
    }

    // The same rule inside a question file, over the parts the readers take: the text,
    // the declared answers, the explanation and each media entry with a kind of its own.
    // The writer's entry 12 repeats entry 11 when the screen shows the logo or nothing:
    // that entry is never read, so it shares nothing.
    void tablaDePartesDeLaPregunta_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<bool>("aceptada");
        QTest::newRow("sin medio, repite la explicación") << "sin medio" << true;
        QTest::newRow("logotipo, repite la explicación") << "logotipo" << true;
        QTest::newRow("partes justo detrás del registro") << "compacta" << true;
        QTest::newRow("respuesta no declarada encima del texto") << "no declarada" << true;
        QTest::newRow("respuesta sobre el texto") << "respuesta" << false;
        QTest::newRow("texto sobre el registro") << "registro" << false;
        QTest::newRow("medio gif que repite la explicación") << "medio repite" << false;
        QTest::newRow("catorce partes sobre todo") << "catorce" << false;
    }
    void tablaDePartesDeLaPregunta()
    {
        QFETCH(QString, caso);
        QFETCH(bool, aceptada);
        Registro_Pregunta r = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
        r.Num_Respuestas = 3;
        Contenido_Pregunta c = contenido(3);
        if (caso == "logotipo") c.multimedia_pregunta = QStringLiteral("log");
        const QString p = ruta("ptabla-" + caso + ".prk");
        QVERIFY(Guardar_Pregunta(p, r, c).ok());
        QByteArray bytes = leer(p);
        // The saved record is reloaded because the cases below alter real positions and lengths,
        // which are fixed only by saving.
        r = Registro_Pregunta::Desde_Bytes(bytes);
        if (caso == "compacta") {
            // The number of unused bytes between record and text. Moving every part down by it
            // takes the text from 20000 to kTamano + 1, and the same bytes are then cut from the
            // file so that positions and contents still agree.
            constexpr qint32 hueco = 20000 - (Registro_Pregunta::kTamano + 1);
            for (int i = 0; i < parte_pregunta::kUsadas; ++i)
                if (r.Parte_Posicion[i] > 0) r.Parte_Posicion[i] -= hueco;
            bytes.remove(Registro_Pregunta::kTamano, hueco);
        }
        if (caso == "no declarada") {
            // Lowering the count takes answer 3 out of the parts that are read. Its entry can then
            // lie on the text without counting as an overlap.
            r.Num_Respuestas = 2;
            r.Parte_Posicion[3] = r.Parte_Posicion[0];
        }
        if (caso == "respuesta") r.Parte_Posicion[1] = r.Parte_Posicion[0];
        if (caso == "registro") r.Parte_Posicion[0] = 1;
        // The kind alone decides. The saved entry 12 repeats the explanation's entry and is
        // harmless as long as it names no medium; calling it a gif makes it a part that is read,
        // and the two now overlap.
        if (caso == "medio repite") r.Parte_Tipo[12] = QStringLiteral("gif");
        if (caso == "catorce") {
            // Ten answers and two real kinds make all fourteen entries count, so none of them
            // escapes the overlap check by being unused.
            r.Num_Respuestas = 10;
            for (int i = 0; i < parte_pregunta::kUsadas; ++i) {
                r.Parte_Posicion[i] = 20000;
                // Position 20000 is offset 19999, so size - 19999 reaches exactly the end of the
                // file. Each part is within bounds by itself, and only the overlap can cause the
                // refusal.
                r.Parte_Longitud[i] = qint32(bytes.size() - 19999);
            }
            r.Parte_Tipo[12] = QStringLiteral("gif");
            r.Parte_Tipo[13] = QStringLiteral("mp3");
        }
        bytes.replace(0, Registro_Pregunta::kTamano, r.A_Bytes());
        QVERIFY(escribir(p, bytes));

        QString error;
        QCOMPARE(Partes_Pregunta_Dentro(r, bytes.size(), &error), aceptada);
        Pregunta_Leida l;
        const Resultado leida = Leer_Pregunta(p, l);
        QCOMPARE(leida.ok(), aceptada);
        if (aceptada) {
            QFile f(p);
            QByteArray texto;
            // The accepted files must also read correctly. In the compact case this shows that the
            // parts are found through the table and not at a fixed offset.
            QVERIFY(f.open(QIODevice::ReadOnly) && Leer_Parte_Pregunta(f, l, 0, texto).ok());
            QCOMPARE(texto, c.rtf[0]);
        }
        else QVERIFY2(leida.descripcion.contains(u"solapa"), qPrintable(leida.descripcion));

        // The player's verification of a package holding it agrees.
        const QString paquete = ruta("ptabla-" + caso + ".trk");
        QVERIFY(fabrica::crudo(paquete, 1, {bytes}));
        const Verificacion v = Verificar_Paquete(paquete, Modo_Comprobacion::Individual, {});
        QCOMPARE(v.ok(), aceptada);
        // The message has to be the one for bad parts, because a package could also be refused for
        // its check value or its version.
        if (!aceptada) QCOMPARE(v.mensaje, Rechazo_Partes().mensaje);
    }

    // A device that fails while the header or record is read is an error; a file that
    // is only short still reads, its missing bytes as zeros.
    void errorDeLecturaNoEsArchivoCorto_data()
    {
        QTest::addColumn<QString>("lector");
        QTest::addColumn<bool>("falla");
        // Four readers with two rows each: the same 100 available bytes count as a short file in
        // one row and as a broken medium in the other.
        for (const char* l : {"cabecera", "registro", "pregunta", "verificar"}) {
            QTest::addRow("%s, archivo corto", l) << l << false;
            QTest::addRow("%s, error de lectura", l) << l << true;
        }
    }
    void errorDeLecturaNoEsArchivoCorto()
    {
        QFETCH(QString, lector);
        QFETCH(bool, falla);
        const QString p = paquete(QStringLiteral("corto.trk"), 1);
        // q0.prk exists because paquete() has just written it, so the call above must stay first
        // even for the rows that read only the question.
        const QByteArray bytes = lector == u"registro" || lector == u"pregunta" ? leer(ruta("q0.prk")) : leer(p);
        // Short: the first 100 bytes are all there is. Failing: the whole file, but the
        // medium stops answering after 100 bytes.
        Dispositivo_Fallido d(falla ? 100 : 1 << 30, falla ? bytes : bytes.left(100));
        QVERIFY(d.open(QIODevice::ReadOnly));
        bool ok = false;
        if (lector == u"cabecera") {
            Cabecera_Test c;
            ok = Leer_Cabecera(d, c).ok();
            // The header behind the first 100 bytes must be zeros, not the leftovers of an
            // unfilled buffer.
            if (ok) QCOMPARE(c.A_Bytes().mid(100), QByteArray(Cabecera_Test::kTamano - 100, '\0'));
        } else if (lector == u"registro") {
            Registro_Pregunta r;
            ok = Leer_Registro_Pregunta(d, r).ok();
        } else if (lector == u"pregunta") {
            Pregunta_Leida l;
            ok = Leer_Pregunta(d, l).ok();
        } else {
            // A short package fails the check value; a failing medium cannot be read.
            const Verificacion v = Verificar_Paquete(d, Modo_Comprobacion::Individual, {});
            // In the short package the missing bytes turn most of the table into zeros, so the sum
            // no longer matches. The failing device must not be reported that way, since nothing
            // is known about its contents.
            QCOMPARE(v.codigo, falla ? Verificacion::Ilegible : Verificacion::Error_Control);
            return;
        }
        QCOMPARE(ok, !falla);
    }

    void guardadoFallidoConservaElAnterior()
    {
        const QString p = paquete(QStringLiteral("seguro.trk"), 2);
        const QByteArray antes = leer(p);
        Cabecera_Test c = Cabecera_Test::Desde_Bytes(antes);
        Tabla_Partes t;
        t[0] = pregunta(QStringLiteral("s1.prk"));
        t[1] = pregunta(QStringLiteral("s2.prk"));
        tema(t);
        // The sixth picture comes after both questions in the table, so the save is already under
        // way when the callback deletes the file.
        const QString victima = t[parte_paquete::kPrimerTema + 5];
        // A part vanishes while the package is being written.
        const Resultado r = Guardar_Paquete(p, c, t, [&](int) { QFile::remove(victima); });
        QVERIFY(!r.ok());
        // Byte equality shows that the new package is not written over the old one until it is
        // complete.
        QCOMPARE(leer(p), antes);
        QVERIFY(Mensaje_Error_Guardar(r).startsWith(QStringLiteral("Error producido al 'GUARDAR UN TEST'.\n\nDescripción del error:\n")));
        QCOMPARE(Titulo_Error_Guardar(r), QStringLiteral("Error número: %1").arg(r.numero));
        // Hidden files are listed as well, so a temporary file left beside the package under a
        // name starting the same way would raise the count to 2.
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("seguro.trk*")}, QDir::Files | QDir::Hidden).size(), 1);
    }

    // Saving onto a disk that fills up: the old file stays whole, nothing else is left
    // in the folder, and the failure is a full disk naming the file being written, not
    // a write-protected part. The disk is a real small file system of the test's own.
    void guardadoEnDiscoLleno_data()
    {
        QTest::addColumn<bool>("esPaquete");
        QTest::newRow("paquete") << true;
        QTest::newRow("pregunta") << false;
    }
    void guardadoEnDiscoLleno()
    {
        QFETCH(bool, esPaquete);
        // The test runs in two roles. The outer process starts itself again for this one row
        // inside a small file system and takes over the result; the inner one, for which
        // Es_Propio() is true, skips this block and does the real work below.
        if (!proceso_propio::Es_Propio()) {
            const QString carpeta = ruta(QStringLiteral("disco-%1").arg(QTest::currentDataTag()));
            QVERIFY(QDir().mkpath(carpeta));
            // Function and row name together select a single run, so the inner process does not
            // repeat the other row.
            const auto r = disco_pequeno::Ejecutar(QStringLiteral("guardadoEnDiscoLleno:") + QTest::currentDataTag(), carpeta, 256);
            // No result means that the small disk could not be set up, which is skipped; a false
            // result means that the inner run failed, which the next line reports.
            if (!r) QSKIP("this machine cannot give a process a small file system of its own");
            QVERIFY(*r);
            return;
        }
        const QString disco = disco_pequeno::Carpeta();
        // A part larger than the whole disk.
        const QString grande = ruta("grande.bin");
        // The large source is written to the ordinary temporary folder. On the small disk it would
        // fill the space before the save had even started.
        QVERIFY(escribir(grande, QByteArray(600 * 1024, 'x')));
        const QString destino = QDir(disco).filePath(esPaquete ? QStringLiteral("trabajo.trk") : QStringLiteral("pregunta.prk"));
        Resultado r;
        QByteArray antes;
        if (esPaquete) {
            QVERIFY(QFile::copy(paquete(QStringLiteral("viejo.trk"), 1), destino));
            // The old contents are taken from the small disk itself, as the reference for the
            // check that a failed save leaves them alone.
            antes = leer(destino);
            Cabecera_Test c = Cabecera_Test::Desde_Bytes(antes);
            Tabla_Partes t;
            t[0] = pregunta(QStringLiteral("nueva.prk"));
            // The large file comes second, behind a normal question, so the disk runs out when
            // part of the package has already been written.
            t[1] = grande;
            c.Num_Preguntas = 2;
            tema(t);
            r = Guardar_Paquete(destino, c, t);
        } else {
            QVERIFY(QFile::copy(pregunta(QStringLiteral("vieja.prk")), destino));
            antes = leer(destino);
            Registro_Pregunta reg = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
            Contenido_Pregunta cont = contenido(3);
            cont.multimedia_pregunta = grande;
            r = Guardar_Pregunta(destino, reg, cont);
        }
        QCOMPARE(r.numero, errores::kDiscoLleno);
        QCOMPARE(leer(destino), antes);
        // Hidden and system entries are included, so a temporary file of any name left on the disk
        // would make the list longer than the one target.
        QCOMPARE(QDir(disco).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{QFileInfo(destino).fileName()});
        if (esPaquete) {
            QVERIFY2(r.descripcion.contains(destino), qPrintable(r.descripcion));
            const QString m = Mensaje_Error_Guardar(r);
            QVERIFY2(m.contains(QStringLiteral("no hay suficiente espacio en el disco")), qPrintable(m));
            // Several errors share the opening of this message. The write-protection text must be
            // absent, or the user would be sent after the wrong cause.
            QVERIFY2(!m.contains(QStringLiteral("protegidos contra escritura")), qPrintable(m));
            QCOMPARE(Titulo_Error_Guardar(r), QStringLiteral("Error número: 61"));
        }
    }

    void guardadoEnCarpetaInexistente()
    {
        Cabecera_Test c = Cabecera_Test::Nueva(Iniciales_Cabecera{});
        Tabla_Partes t;
        const Resultado r = Guardar_Paquete(ruta("no/existe/x.trk"), c, t);
        QVERIFY(!r.ok());
        QVERIFY(!QFile::exists(ruta("no/existe/x.trk")));
    }

    void paqueteDemasiadoGrandeParaElControl()
    {
        // Parts whose positions add up beyond 32 bits cannot carry a check value.
        QFile grande(ruta("grande.prk"));
        // resize() gives the size without writing 16 MiB of data. The 139 entries behind this part
        // each have a position of at least 20000 + 16777216 = 16797216, and 139 times that is
        // about 2334.8 million, above the 32-bit limit of 2147483647.
        QVERIFY(grande.open(QIODevice::WriteOnly) && grande.resize(16 * 1024 * 1024));
        grande.close();
        Cabecera_Test c = Cabecera_Test::Nueva(Iniciales_Cabecera{});
        c.Num_Preguntas = 1;
        Tabla_Partes t;
        t[0] = ruta("grande.prk");
        tema(t);
        const Resultado r = Guardar_Paquete(ruta("enorme.trk"), c, t);
        QCOMPARE(r.numero, errores::kDesbordamiento);
        QVERIFY(!QFile::exists(ruta("enorme.trk")));
    }

    void mensajesDeError_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("final");
        QTest::newRow("75") << 75 << "Revise que el atributo de solo lectura del archivo no esté marcado.";
        QTest::newRow("70") << 70 << "Elimine el dispositivo de protección contra escritura del 'DISKETTE'.";
        QTest::newRow("61") << 61 << "Traslade algunos archivos a otro disco o elimine alguno de ellos.";
        // For the three numbers above the message ends with a line of advice. Number 6 has none,
        // so the last line is the description itself, which the test passes in.
        QTest::newRow("6") << 6 << "Desbordamiento";
    }
    void mensajesDeError()
    {
        QFETCH(int, numero);
        QFETCH(QString, final);
        const QString m = Mensaje_Error_Guardar(Resultado::error(numero, QStringLiteral("Desbordamiento")));
        // Only the last line is compared, so the introduction of the message can change without
        // touching these rows.
        QCOMPARE(m.split(u'\n').last(), final);
    }

    void exportarPreguntas()
    {
        const QString p = paquete(QStringLiteral("exp.trk"), 2);
        // The given folder is the editor's own; the questions go into its "exportacion" subfolder,
        // which the export creates.
        QCOMPARE(Exportar_Preguntas(p, ruta("editor")), 2);
        QCOMPARE(leer(ruta("editor/exportacion/002.prk")), leer(ruta("q1.prk")));
        QVERIFY(!QFile::exists(ruta("editor/exportacion/003.prk")));
    }

    void nombresDePartes()
    {
        // Editor and player share the slots but not all the names: slot 119 is a jpg for one and a
        // bmp for the other, and slot 125 has a name only in the editor. Indices count from 0, so
        // the introduction of header entry 140 is slot 139.
        const Tabla_Partes e = Nombres_Partes_Editor(), j = Nombres_Partes_Player();
        QCOMPARE(e[0], QStringLiteral("001.prk"));
        QCOMPARE(e[99], QStringLiteral("100.prk"));
        QCOMPARE(e[119], QStringLiteral("confirmar.jpg"));
        QCOMPARE(j[119], QStringLiteral("confirmar.bmp"));
        QCOMPARE(j[123], QStringLiteral("monsal.gif"));
        QCOMPARE(j[125], QString());
        QCOMPARE(e[125], QStringLiteral("continuar.gif"));
        QCOMPARE(e[126], QString());
        QCOMPARE(e[139], QStringLiteral("intro.rtf"));
    }

    void panelDeRespuestas_data()
    {
        QTest::addColumn<int>("respuestas");
        QTest::addColumn<int>("alto");
        QTest::addColumn<int>("fila");
        QTest::newRow("4 en 200") << 4 << 200 << 50;
        // The row height is a whole-number division: 200 / 3 gives 66 and the 2 spare pixels stay
        // unused below the last answer.
        QTest::newRow("3 en 200") << 3 << 200 << 66;
        QTest::newRow("10 en 213") << 10 << 213 << 21;
    }
    void panelDeRespuestas()
    {
        QFETCH(int, respuestas);
        QFETCH(int, alto);
        QFETCH(int, fila);
        Registro_Pregunta r = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
        r.Num_Respuestas = quint8(respuestas);
        // Element 7 is the panel itself. Elements 8 to 17 are the small pictures beside the
        // answers and 18 to 27 the answer boxes, hence 7 + i and 17 + i for answer i.
        r.Diseno_Alto[7] = qint16(alto);
        Disponer_Panel_Respuestas(r, QSize(50, 50));
        QCOMPARE(int(r.Diseno_Opcion[7]), 1);
        for (int i = 1; i <= respuestas; ++i) {
            QCOMPARE(int(r.Diseno_X[7 + i]), 55);
            // Rows stack downwards from the panel's top at 225. With four answers in 200 pixels,
            // the third starts at 225 + 50 x 2 = 325.
            QCOMPARE(int(r.Diseno_Y[7 + i]), 225 + fila * (i - 1));
            QCOMPARE(int(r.Diseno_Ancho[7 + i]), 50);
            // The answer box begins one pixel to the right of the 50-pixel picture: 55 + 50 + 1 =
            // 106.
            QCOMPARE(int(r.Diseno_X[17 + i]), 55 + 51);
            QCOMPARE(int(r.Diseno_Y[17 + i]), 225 + fila * (i - 1));
            // The box takes the panel's default width less the picture: 654 - 50 = 604.
            QCOMPARE(int(r.Diseno_Ancho[17 + i]), 654 - 50);
            QCOMPARE(int(r.Diseno_Alto[17 + i]), fila);
            QCOMPARE(int(r.Diseno_Opcion[17 + i]), 1);
        }
    }
    void panelEstrechoYSinRespuestas()
    {
        Registro_Pregunta r = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
        // 60 - 50 would leave 10 pixels for the answer box. The result of 50 below shows that a
        // minimum width applies.
        r.Diseno_Ancho[7] = 60;
        Disponer_Panel_Respuestas(r, QSize(50, 50));
        QCOMPARE(int(r.Diseno_Ancho[18]), 50);
        r.Num_Respuestas = 0;
        Disponer_Panel_Respuestas(r, QSize(50, 50)); // no division by zero
        // The panel is still switched on when there are no answers to place in it.
        QCOMPARE(int(r.Diseno_Opcion[7]), 1);
    }

    void botonesComoSusDibujos()
    {
        Registro_Pregunta r = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
        // One size for each of the five buttons, all different enough at the end of the list to
        // show the order: the first goes to element 0 and the last, 3 by 4, to element 45.
        Ajustar_Botones(r, {QSize(140, 35), QSize(140, 35), QSize(70, 70), QSize(1, 2), QSize(3, 4)});
        QCOMPARE(int(r.Diseno_Ancho[0]), 140);
        QCOMPARE(int(r.Diseno_Alto[45]), 4);
        QCOMPARE(int(r.Diseno_X[0]), 55); // positions are left alone
    }
};

// The guiless form creates no graphical application, so these tests run on a machine without a
// display. The .moc include is needed because the Q_OBJECT class is declared in this source file
// and not in a header.
QTEST_GUILESS_MAIN(tst_Paquete)
#include "tst_Paquete.moc"
