// Every write the player makes into the classroom's shared folder, where students can
// write too: a link planted at the file or at its folder (cfg/, asistencias/, wrk/,
// evn/) is refused and named, and what it points at outside stays as it was.
#include "player/aula/logica/Configuracion_Aula.h"
#include "tests/comun/Fabrica_Paquetes.h"
#include "player/aula/logica/Logica_Menu_RED.h"
#include "core/aula/Modulo_Asistencias.h"
#include "core/aula/Modulo_Eventos.h"
#include "core/formatos/Modulo_Trabajos.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr double kAhora = 46300.5;

QByteArray registroServidor()
{
    Registro_Servidor r = Registro_En_Blanco<Registro_Servidor>();
    r.Marca = kMarca;
    r.Nombre = QStringLiteral("profesor");
    r.Puerto = 2000;
    r.Autoconect = 5;
    return r.A_Bytes();
}

// Every file under `carpeta` with its bytes.
QMap<QString, QByteArray> contenido(const QString& carpeta)
{
    QMap<QString, QByteArray> m;
    QDirIterator it(carpeta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString r = it.next();
        m.insert(QDir(carpeta).relativeFilePath(r), fabrica::leer(r));
    }
    return m;
}

// An unread message due today: reading it marks it read in its file.
QByteArray mensajeDeHoy()
{
    Registro_Evento e = Registro_En_Blanco<Registro_Evento>();
    e.Marca = kMarca;
    e.Estado = Registro_Evento::kNoLeido;
    e.Texto = QStringLiteral("Hola");
    e.Fecha_Desde = e.Fecha_Hasta = Hoy_De([] { return kAhora; });
    return e.A_Bytes();
}

} // namespace

class tst_EscriturasCompartidas : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString aula() const { return dir.path() + QStringLiteral("/aula/"); }
    QString fuera() const { return dir.path() + QStringLiteral("/fuera/"); }

private Q_SLOTS:
    void enlacesRechazados_data()
    {
        QTest::addColumn<QString>("archivo"); // the file the player writes, inside the shared folder
        QTest::addColumn<QString>("enlace");  // where the student's link stands
        for (const char* a : {"cfg/aula-07.cfg", "asistencias/0012.dat", "wrk/00012.wrk", "evn/0012.ele"}) {
            const QString archivo = QString::fromLatin1(a);
            const QString carpeta = archivo.section(u'/', 0, 0);
            QTest::addRow("%s, enlace en el archivo", a) << archivo << archivo;
            QTest::addRow("%s, enlace en %s/", a, qPrintable(carpeta)) << archivo << carpeta;
        }
    }
    void enlacesRechazados()
    {
        QFETCH(QString, archivo);
        QFETCH(QString, enlace);
        QDir(aula()).removeRecursively();
        QDir(fuera()).removeRecursively();
        // Outside: a copy of each folder holding a file of the same name that the link
        // leads to (with a valid server.cfg, so the computer's record is written).
        for (const char* c : {"cfg", "asistencias", "wrk", "evn"}) {
            QVERIFY(QDir().mkpath(aula() + QLatin1String(c)));
            QVERIFY(QDir().mkpath(fuera() + QLatin1String(c)));
        }
        QVERIFY(fabrica::escribir(aula() + QStringLiteral("cfg/server.cfg"), registroServidor()));
        QVERIFY(fabrica::escribir(fuera() + QStringLiteral("cfg/server.cfg"), registroServidor()));
        QVERIFY(fabrica::escribir(fuera() + archivo, archivo.startsWith(QLatin1String("evn/")) ? mensajeDeHoy() : "ajeno"));
        const QString lugar = aula() + enlace;
        QVERIFY(QDir(lugar).removeRecursively());
        QVERIFY(QFile::link(fuera() + enlace, lugar));
        const auto antes = contenido(fuera());

        Resultado r;
        if (archivo.startsWith(QLatin1String("cfg/"))) {
            const Configuracion_Red c = Cargar_Configuracion(aula(), QStringLiteral("aula-07"), QStringLiteral("10.0.0.7"),
                                                             [] { return kAhora; });
            QVERIFY(c.valida);
            QVERIFY(!c.propio_escrito);
            QCOMPARE(c.Intervalo, 5); // the server's, as when the computer has no record
            r = c.fallo_propio;
        } else if (archivo.startsWith(QLatin1String("asistencias/"))) {
            Estado_Aula estado;
            estado.Numero_Alumno = 12;
            estado.Hora_Entrada = kAhora - 60.0 / 86400;
            r = Cambio_Usuario(estado, aula(), [] { return kAhora; });
            QCOMPARE(int(estado.Numero_Alumno), 0); // the student still leaves
        } else if (archivo.startsWith(QLatin1String("evn/"))) {
            // Nothing to tell the teacher here: the message is simply not shown.
            QCOMPARE(Modulo_Eventos::Tomar_Siguiente(aula(), 12, [] { return kAhora; }), QString());
            QCOMPARE(contenido(fuera()), antes);
            return;
        } else {
            Registro_Trabajo t = Registro_En_Blanco<Registro_Trabajo>();
            t.Archivo = QStringLiteral("001.trk");
            t.Id_Trabajo = 1;
            r = Guardar_Trabajo_Aula(aula(), 12, t, [] { return kAhora; });
            const auto aviso = Modulo_Trabajos::Crear_Lista(aula(), 12, 3);
            QVERIFY(aviso);
            QVERIFY2(aviso->causa.descripcion.contains(QLatin1Char('\'') + enlace + QLatin1Char('\'')),
                     qPrintable(aviso->causa.descripcion));
        }
        QVERIFY(!r);
        QVERIFY2(r.descripcion.contains(QLatin1Char('\'') + enlace + QLatin1Char('\'')), qPrintable(r.descripcion));
        QCOMPARE(contenido(fuera()), antes);
    }

    // Reading a list or the messages makes a missing file empty: through a link
    // (at the folder, or at a file that leads nowhere yet) that would create it
    // outside. Refused instead, and read as nothing.
    void lecturasNoCreanFuera_data()
    {
        QTest::addColumn<bool>("enCarpeta");
        QTest::newRow("enlaces en wrk/ y evn/") << true;
        QTest::newRow("enlaces a archivos que no existen") << false;
    }
    void lecturasNoCreanFuera()
    {
        QFETCH(bool, enCarpeta);
        QDir(aula()).removeRecursively();
        QDir(fuera()).removeRecursively();
        QVERIFY(QDir().mkpath(aula()) && QDir().mkpath(fuera()));
        for (const char* c : {"wrk", "evn"}) {
            const QString nombre = QLatin1String(c);
            QVERIFY(QDir().mkpath(fuera() + nombre));
            if (enCarpeta) {
                QVERIFY(QFile::link(fuera() + nombre, aula() + nombre));
            } else {
                QVERIFY(QDir().mkpath(aula() + nombre));
                const QString archivo = nombre == QLatin1String("wrk") ? QStringLiteral("wrk/00012.wrk") : QStringLiteral("evn/0012.ele");
                QVERIFY(QFile::link(fuera() + archivo, aula() + archivo));
            }
        }
        int cuenta = -1;
        QVERIFY(!Modulo_Trabajos::Contar_Pendientes(aula(), 12, cuenta));
        QCOMPARE(cuenta, 0);
        QVERIFY(!Modulo_Trabajos::Contar_No_Terminados(aula(), 12, cuenta));
        QCOMPARE(Modulo_Trabajos::Primer_Pendiente(aula(), 12).Marca, 0);
        QCOMPARE(Modulo_Eventos::Contar_No_Leidos(aula(), 12, [] { return kAhora; }), 0);
        QCOMPARE(contenido(fuera()), (QMap<QString, QByteArray>{}));
    }

    // Without links the same writes land in the shared folder.
    void sinEnlacesSeEscribe()
    {
        QDir(aula()).removeRecursively();
        for (const char* c : {"cfg", "asistencias", "wrk", "evn"}) QVERIFY(QDir().mkpath(aula() + QLatin1String(c)));
        QVERIFY(fabrica::escribir(aula() + QStringLiteral("cfg/server.cfg"), registroServidor()));
        const Configuracion_Red c = Cargar_Configuracion(aula(), QStringLiteral("aula-07"), QStringLiteral("10.0.0.7"));
        QVERIFY(c.propio_escrito);
        QVERIFY(c.fallo_propio);
        Estado_Aula estado;
        estado.Numero_Alumno = 12;
        QVERIFY(Cambio_Usuario(estado, aula(), [] { return kAhora; }));
        Registro_Trabajo t = Registro_En_Blanco<Registro_Trabajo>();
        t.Id_Trabajo = 1;
        QVERIFY(!Modulo_Trabajos::Crear_Lista(aula(), 12, 3));
        QVERIFY(Guardar_Trabajo_Aula(aula(), 12, t, [] { return kAhora; }));
        QVERIFY(fabrica::escribir(aula() + QStringLiteral("evn/0012.ele"), mensajeDeHoy()));
        QCOMPARE(Modulo_Eventos::Tomar_Siguiente(aula(), 12, [] { return kAhora; }), QStringLiteral("Hola"));
        QVERIFY(fabrica::leer(aula() + QStringLiteral("evn/0012.ele")) != mensajeDeHoy());
        for (const char* a : {"cfg/aula-07.cfg", "asistencias/0012.dat", "wrk/00012.wrk"})
            QVERIFY2(QFileInfo(aula() + QLatin1String(a)).size() > 0, a);
    }
};

QTEST_GUILESS_MAIN(tst_EscriturasCompartidas)
#include "tst_EscriturasCompartidas.moc"
