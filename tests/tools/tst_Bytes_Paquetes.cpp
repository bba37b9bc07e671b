// The bytes the writers produce, pinned by their SHA-256: the demo work packed by
// the tool, the test fixtures' package and question files, a question file with
// media and a work group. Any change to the layout code that moves one byte of a
// saved file fails here, whatever it was meant to do.
//
// What a save takes from the machine is fixed through the writers' own seams, not
// masked: the clock (`Reloj_Fecha`, which stamps Fecha of packages and questions) and
// the new test's identity (clock + random number + owner). The settings store is
// Qt's test location, emptied first, so new records take the settings' defaults.
// Masking the fields instead would leave their encoding unguarded.
//
// A digest changes only with a deliberate format change: then compare the files
// field by field with `quizarion info --json` before taking the new digest.
#include "core/ajustes/Ajustes.h"
#include "core/formatos/Archivos_Texto.h"
#include "tests/comun/Fabrica_Paquetes.h"
#include "core/ajustes/Iniciales_Ajustes.h"
#include "tools/Manifiesto.h"
#include "core/rutinas/Rutinas.h"

#include <QCryptographicHash>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr double kFechaFija = 45366.4375; // 2024-03-15 10:30

Reloj_Fecha relojFijo() { return [] { return kFechaFija; }; }

QString identidadFija()
{
    return Nueva_Identidad(QDateTime(QDate(2024, 3, 15), QTime(10, 30, 0)), 0.5, QStringLiteral("Equipo Quizarion"));
}

// Each case writes its file into `carpeta` and returns its path (empty on failure).
using Escritor = QString (*)(const QString& carpeta);

QString demo(const QString& carpeta)
{
    const QString salida = carpeta + QStringLiteral("/demo.trk");
    QString error;
    Entorno_Empaquetado entorno = Entorno_Del_Sistema();
    entorno.reloj = relojFijo();
    entorno.cabecera.Identidad = identidadFija();
    if (!Empaquetar(QStringLiteral(QUIZ_EXAMPLES "/demo.json"), salida, error, nullptr, entorno)) {
        qWarning() << error;
        return {};
    }
    return salida;
}

// The package most player tests run: three questions, an introduction.
QString paqueteFabrica(const QString& carpeta)
{
    const QString p = carpeta + QStringLiteral("/fabrica.trk");
    const bool ok = fabrica::paquete(
        p, 3, 3, [](Cabecera_Test& c) { c.Identidad = identidadFija(); }, {}, QStringLiteral("Bienvenida"), relojFijo());
    return ok ? p : QString();
}

QString preguntaFabrica(const QString& carpeta)
{
    return paqueteFabrica(carpeta).isEmpty() ? QString() : carpeta + QStringLiteral("/fabrica.trk.partes/2.prk");
}

// Both media kinds: a file copied in, and the test's logo (no part of its own).
QString preguntaConMedios(const QString& carpeta)
{
    const QString p = carpeta + QStringLiteral("/medios.prk");
    Registro_Pregunta r = Registro_Pregunta::Nueva(Iniciales_Pregunta_De_Ajustes());
    r.Num_Respuestas = 2;
    r.Multiple = 1;
    r.Correcta = {1, 1};
    r.Parte_Tipo[parte_pregunta::kMultimediaPregunta] = QStringLiteral("gif");
    Contenido_Pregunta c;
    c.rtf[parte_pregunta::kTexto] = rtf::desdeTextoPlano(QStringLiteral("¿Qué planetas tienen anillos?"));
    c.rtf[1] = rtf::desdeTextoPlano(QStringLiteral("Saturno"));
    c.rtf[2] = rtf::desdeTextoPlano(QStringLiteral("Neptuno"));
    c.rtf[parte_pregunta::kExplicacion] = rtf::desdeTextoPlano(QStringLiteral("Los cuatro gigantes tienen anillos."));
    c.multimedia_pregunta = QStringLiteral(QUIZ_EXAMPLES "/planetas.gif");
    c.multimedia_explicacion = QStringLiteral("log");
    return Guardar_Pregunta(p, r, c, {}, relojFijo()) ? p : QString();
}

QString grupo(const QString& carpeta)
{
    const QString p = carpeta + QStringLiteral("/grupo.grk");
    Archivos_Texto::Grupo_Trabajos g;
    g.identificador = QStringLiteral("CURSO1");
    g.autoejecucion = true;
    g.titulo = QStringLiteral("Ciencias de 1º");
    g.trabajos = {QStringLiteral("/obras/sistema_solar.trk"), QStringLiteral("/obras/la_célula.trk")};
    return Archivos_Texto::Escribir_Grupo(p, g) ? p : QString();
}

QByteArray sha256(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result().toHex();
}

} // namespace

Q_DECLARE_METATYPE(Escritor)

class tst_Bytes_Paquetes : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(Ajustes::Archivo(QStringLiteral("Quizarion")));
        QFile::remove(Ajustes::Archivo(QStringLiteral("QUIZARION")));
        QVERIFY(dir.isValid());
    }

    // The first three digests changed once on purpose: the carried theme pictures were
    // redrawn to fit the initial layouts (70 x 70 buttons), and packages carry those
    // pictures and size a question's buttons from them.
    void digestos_data()
    {
        QTest::addColumn<Escritor>("escritor");
        QTest::addColumn<QByteArray>("esperado");
        QTest::newRow("demo empaquetada") << Escritor(demo)
            << QByteArray("c475ad239474b36410094545da5ebb3f4940887549764b4d30b4a61eb26e003f");
        QTest::newRow("paquete de la fabrica") << Escritor(paqueteFabrica)
            << QByteArray("5c19ad1b734f5f7e580b7f54116a2731633b5cc37bdba65d969a5b12bcf67824");
        QTest::newRow("pregunta de la fabrica") << Escritor(preguntaFabrica)
            << QByteArray("98ddb287c31b4191efaddde2484ed3b7ad9587e4f308c9ff4c70e43586c342a4");
        QTest::newRow("pregunta con medios") << Escritor(preguntaConMedios)
            << QByteArray("1c6550e869520af73f50a7dcbd53948bece17a168595b9aa4e107b43066a3517");
        QTest::newRow("grupo de trabajos") << Escritor(grupo)
            << QByteArray("be5bc050c605e37b2e8fb0b4cead4f9141530cb21c2892967d50667b42d3e6f5");
    }
    void digestos()
    {
        QFETCH(Escritor, escritor);
        QFETCH(QByteArray, esperado);
        const QString carpeta = dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(carpeta));
        const QString archivo = escritor(carpeta);
        QVERIFY(!archivo.isEmpty());
        QCOMPARE(sha256(archivo), esperado);
    }
};

QTEST_MAIN(tst_Bytes_Paquetes)
#include "tst_Bytes_Paquetes.moc"
