// `verify` promises the player's own verdict: for each crafted package the run driver
// and Verificar_Paquete must agree, refusal text and title included.
#include "tests/comun/Avisos_Grabados.h"
#include "player/logica/Conductor_Run.h"
#include "tests/comun/Fabrica_Paquetes.h"
#include "core/formatos/Verificar_Paquete.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Stands in for the player's screens and notes the name of each one the driver asks for. The test
// only looks at whether the list is empty: a played package must have reached at least one screen.
struct Pantallas_Vistas : Pantallas_Run
{
    QStringList vistas;
    void Introduccion() override { vistas << "intro"; }
    void TEST_0() override { vistas << "TEST_0"; }
    void Respuesta1() override { vistas << "Respuesta1"; }
    void TEST_2() override { vistas << "TEST_2"; }
    void TEST_4() override { vistas << "TEST_4"; }
    void Evaluar(bool) override { vistas << "hoja"; }
};

} // namespace

// Each row builds one package file, damages it if the case asks for it, and gives the same file
// first to Verificar_Paquete and then to a complete run driver with recording screens and notices.
// The two outcomes are then compared.
class tst_Veredicto : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

    QString ruta(const QString& n) const { return dir.filePath(n); }

    // A package of `n` questions (record only, one byte each: read as zeros, nothing to
    // extract) in entries 1..`partes`.
    bool diminutas(const QString& p, int n, int partes)
    {
        // The question count and the number of entries are separate, so a header can claim 141 or
        // 255 questions while only 140 entries exist.
        return fabrica::crudo(p, n, std::vector<QByteArray>(size_t(partes), QByteArray(1, '\0')));
    }

    // A real package whose first question shows media of kind `tipo`.
    bool conMedio(const QString& p, const QString& tipo)
    {
        // The file's name and bytes are the same for every kind, so only the text put in
        // Parte_Tipo can make the outcome differ.
        const QString medio = ruta("medio.bin");
        fabrica::escribir(medio, "GIF89a");
        return fabrica::paquete(p, 2, 3, {}, [&](int q, Registro_Pregunta& r, Contenido_Pregunta& c) {
            if (q != 1) return;
            c.multimedia_pregunta = medio;
            r.Parte_Tipo[parte_pregunta::kMultimediaPregunta] = tipo;
        });
    }

private Q_SLOTS:
    void igualQueElPlayer_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("titulo"); // empty: played
        // The first column selects how the package is built and changed. In the media rows it is
        // also the media kind itself, passed on unaltered.
        QTest::newRow("correcto") << "correcto" << "";
        QTest::newRow("100 preguntas") << "100" << "";
        QTest::newRow("101 preguntas") << "101" << "Error de partes";
        QTest::newRow("141 preguntas") << "141" << "Error de partes";
        QTest::newRow("255 preguntas") << "255" << "Error de partes";
        QTest::newRow("medio gif") << "gif" << "";
        QTest::newRow("medio de tipo ../") << "../" << "Error de partes";
        QTest::newRow("medio de tipo ' . '") << " . " << "Error de partes";
        QTest::newRow("medio de tipo ..") << ".." << "Error de partes";
        QTest::newRow("temas solapados") << "temas" << "Error de ruta";
        QTest::newRow("parte sobre la cabecera") << "cabecera" << "Error de ruta";
        QTest::newRow("pregunta con partes solapadas") << "pregunta" << "Error de partes";
        QTest::newRow("control tocado") << "control" << "Error CRC";
    }
    void igualQueElPlayer()
    {
        QFETCH(QString, caso);
        QFETCH(QString, titulo);
        const QString p = ruta("v.trk");
        // All rows use the same file name, so the previous row's package is removed first.
        QFile::remove(p);
        bool hecho = false;
        if (caso == "correcto" || caso == "temas" || caso == "cabecera" || caso == "control" || caso == "pregunta")
            hecho = fabrica::paquete(p, 2);
        else if (caso == "100" || caso == "101" || caso == "141" || caso == "255")
            hecho = diminutas(p, caso.toInt(), 140);
        else
            hecho = conMedio(p, caso);
        QVERIFY(hecho);
        // Table changes keep the check value right, so the rule under test is what refuses.
        auto tabla = [&](const std::function<void(Cabecera_Test&)>& cambio) {
            QVERIFY(fabrica::tocarCabecera(p, [&](Cabecera_Test& c) {
                cambio(c);
                // The check value is worked out after the change. In the other order the package
                // would be refused for its check value and the table rule would never be reached.
                c.Control = qint32(Valor_Control(c));
            }));
        };
        // Entry 102 now starts where entry 101 does, so the two share bytes.
        if (caso == "temas") tabla([](Cabecera_Test& c) { c.Parte_Posicion[102] = c.Parte_Posicion[101]; });
        // Positions count from 1, so this entry claims the first 10 bytes of the file, which
        // belong to the header.
        if (caso == "cabecera") tabla([](Cabecera_Test& c) { c.Parte_Posicion[140] = 1; c.Parte_Longitud[140] = 10; });
        // Here the check value is deliberately left as it was: moving one position by 1 must be
        // enough to have the package refused.
        if (caso == "control") QVERIFY(fabrica::tocarCabecera(p, [](Cabecera_Test& c) { c.Parte_Posicion[7] += 1; }));
        if (caso == "pregunta") {
            // Question 1's first answer on top of its text.
            Cabecera_Test c;
            QVERIFY(Leer_Cabecera(p, c).ok());
            QFile f(p);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Stored positions count from 1 and seek from 0, hence the subtraction.
            QVERIFY(f.seek(c.Parte_Posicion[1] - 1));
            Registro_Pregunta r = Registro_Pregunta::Desde_Bytes(f.read(Registro_Pregunta::kTamano));
            r.Parte_Posicion[1] = r.Parte_Posicion[0];
            // Reading moved the file position, so it seeks back before writing. The record keeps
            // its size and the header is untouched, so its check value still holds. The file
            // closes at the end of this block, before anything opens the package.
            QVERIFY(f.seek(c.Parte_Posicion[1] - 1) && f.write(r.A_Bytes()) == Registro_Pregunta::kTamano);
        }

        const Verificacion v = Verificar_Paquete(p, Modo_Comprobacion::Individual, {});

        Estado_Run e;
        e.Ruta_Aplicacion = ruta("app/");
        e.Raiz_Temporal = ruta("cache/");
        Avisos_Grabados avisos;
        Pantallas_Vistas pantallas;
        Ordenes_Run ordenes(e);
        Carga_Paquete carga(e, ordenes);
        // The driver is built from the objects above it, and all of them work on the one run state
        // e.
        Conductor_Run conductor(e, carga, pantallas, avisos);
        e.Ruta_Trabajo = p;
        (void)conductor.Abrir_Y_Ejecutar(Conductor_Run::Variante::Archivo);

        if (titulo.isEmpty()) {
            QVERIFY2(v.ok(), qPrintable(v.mensaje));
            QVERIFY(avisos.mostrados.isEmpty());
            QVERIFY(!pantallas.vistas.isEmpty());
            return;
        }
        QVERIFY(!v.ok());
        // A refusal must give exactly one notice.
        QCOMPARE(avisos.mostrados.size(), 1);
        QCOMPARE(avisos.mostrados[0].titulo, titulo);
        QCOMPARE(v.titulo, titulo);
        // The table holds only titles, so the message is compared between the two sides and not
        // with a written text.
        QCOMPARE(v.mensaje, avisos.mostrados[0].texto);
    }
};

QTEST_MAIN(tst_Veredicto)
#include "tst_Veredicto.moc"
