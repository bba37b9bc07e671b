// The disc launcher's order of checks, driven by ticks and keys against a recording
// message service and a recording program starter; and its splash window.
#include "launcher/Autorun.h"
#include "tests/comun/Avisos_Grabados.h"
#include "core/ajustes/ClavesAjustes.h"
#include "launcher/logica/Logica_Iniciar.h"
#include "launcher/logica/Sonda_Multimedia.h"

#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Arranque
{
    QString programa;
    QStringList argumentos;
};

// The launcher under test with its fakes: what it started, what it showed, and when
// the probe ran the value `CDROM` held.
struct Banco
{
    Avisos_Grabados avisos;
    QList<Arranque> arrancados;
    bool arranqueFalla = false;
    bool componentes = true;
    QString cdromAlSondear = QStringLiteral("(sin sondear)");
    int terminados = 0;
    Logica_Iniciar logica{avisos,
                          [this](const QString& p, const QStringList& a, QString* error) {
                              arrancados.append({p, a});
                              if (arranqueFalla && error) *error = QStringLiteral("motivo del sistema");
                              return !arranqueFalla;
                          },
                          [this] {
                              cdromAlSondear = ajustes::CDROM.leer();
                              return componentes;
                          }};
    Banco() { logica.alTerminar = [this] { ++terminados; }; }
};

bool Hay_GStreamer()
{
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/multimedia"));
    return !plugins.entryList({QStringLiteral("*gstreamer*")}).isEmpty();
}

const QString kNoInicializado = QStringLiteral("Aplicación no inicializada");
const QString kInstalar = QStringLiteral("Instalar");

} // namespace

class tst_Iniciar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        ajustes::CDROM.borrar();
        ajustes::RutaAPP_Player.borrar();
    }

    void cdrom_se_escribe_primero_con_barra_data()
    {
        QTest::addColumn<QString>("carpeta");
        QTest::addColumn<QString>("esperada");
        QTest::newRow("sin barra") << "/media/cdrom" << "/media/cdrom/";
        QTest::newRow("con barra") << "/media/cdrom/" << "/media/cdrom/";
        QTest::newRow("espacios") << "/media/ana/Mis trabajos" << "/media/ana/Mis trabajos/";
    }
    void cdrom_se_escribe_primero_con_barra()
    {
        QFETCH(QString, carpeta);
        QFETCH(QString, esperada);
        Banco b;
        b.componentes = false;  // the start goes no further, and CDROM still points at the disc
        b.logica.Cargar(carpeta);
        QCOMPARE(b.cdromAlSondear, esperada);
        QCOMPARE(ajustes::CDROM.leer(), esperada);
        QCOMPARE(b.logica.Carpeta(), esperada);
        QCOMPARE(b.logica.Fondo(), esperada + "icono/fondo.bmp");
        QCOMPARE(b.logica.Etiqueta(), QStringLiteral("Corvanta Autorun V.:1.0.19"));
    }

    // Installed and started once: the player after five seconds, or at once on a key.
    void player_instalado_data()
    {
        QTest::addColumn<bool>("tecla");
        QTest::newRow("espera de 5 s") << false;
        QTest::newRow("tecla") << true;
    }
    void player_instalado()
    {
        QFETCH(bool, tecla);
        const QString player = QStringLiteral("/usr/lib/quizarion/Quizpilot");
        QVERIFY(ajustes::RutaAPP_Player.guardar(player));
        Banco b;
        b.logica.Cargar(QStringLiteral("/media/cdrom"));
        QVERIFY(!b.logica.Componentes_Ausentes());
        if (tecla) {
            b.logica.Avanzar(100);
            b.logica.Tecla();
        } else {
            b.logica.Avanzar(Logica_Iniciar::kEsperaPlayer - 1);
            QVERIFY(b.arrancados.isEmpty());
            QCOMPARE(b.terminados, 0);
            b.logica.Avanzar(1);
        }
        QCOMPARE(b.arrancados.size(), 1);
        QCOMPARE(b.arrancados[0].programa, player);
        QCOMPARE(b.arrancados[0].argumentos, QStringList{QStringLiteral("#")});
        QVERIFY(b.avisos.mostrados.isEmpty());
        QCOMPARE(b.terminados, 1);
        // The ended launcher does nothing more.
        b.logica.Tecla();
        b.logica.Avanzar(10000);
        QCOMPARE(b.arrancados.size(), 1);
    }

    // The player never started here: the message, the splash stays, a key checks again.
    void player_sin_inicializar_se_queda()
    {
        Banco b;
        b.logica.Cargar(QStringLiteral("/media/cdrom"));
        b.logica.Avanzar(Logica_Iniciar::kEsperaPlayer);
        QCOMPARE(b.avisos.mostrados.size(), 1);
        QCOMPARE(b.avisos.mostrados[0].titulo, kNoInicializado);
        QCOMPARE(b.avisos.mostrados[0].icono, Avisos::Icono::Informacion);
        QCOMPARE(b.avisos.mostrados[0].texto,
                 QStringLiteral("No se inicializó el reproductor ''Quizpilot''\r\n\r\n"
                                "Ejecute desde la barra ''INICIO'' / ''TODOS LOS PROGRAMAS'', el reproductor por primera vez,\r\n"
                                "para que se configure automáticamente el entorno de trabajo del reproductor.\r\n"));
        QCOMPARE(b.terminados, 0);
        b.logica.Avanzar(60000);  // the wait does not come back by itself
        QCOMPARE(b.avisos.mostrados.size(), 1);

        QVERIFY(ajustes::RutaAPP_Player.guardar(QStringLiteral("/opt/q/Quizpilot")));
        b.logica.Tecla();
        QCOMPARE(b.arrancados.size(), 1);
        QCOMPARE(b.terminados, 1);
    }

    // Media missing with the player's path set (the player was removed): a key before
    // the question shows and starts nothing; the question comes after one second.
    void componentes_ausentes_pregunta_instalar_data()
    {
        QTest::addColumn<bool>("rutaApp");
        QTest::addColumn<bool>("si");
        QTest::addColumn<QStringList>("antesDeLaPregunta");
        QTest::newRow("ruta, sí") << true << true << QStringList{};
        QTest::newRow("ruta, no") << true << false << QStringList{};
        QTest::newRow("sin ruta: primero el aviso") << false << false << QStringList{kNoInicializado};
    }
    void componentes_ausentes_pregunta_instalar()
    {
        QFETCH(bool, rutaApp);
        QFETCH(bool, si);
        QFETCH(QStringList, antesDeLaPregunta);
        QTemporaryDir disco;
        QVERIFY(QDir(disco.path()).mkpath(QStringLiteral("instalar")));
        QFile script(disco.filePath(QStringLiteral("instalar/instalar.sh")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.close();
        if (rutaApp) QVERIFY(ajustes::RutaAPP_Player.guardar(QStringLiteral("/usr/lib/quizarion/Quizpilot")));

        Banco b;
        b.componentes = false;
        b.logica.Cargar(disco.path());
        QVERIFY(b.logica.Componentes_Ausentes());
        b.logica.Avanzar(Logica_Iniciar::kEsperaInstalar - 1);
        b.logica.Tecla();
        QStringList titulos;
        for (const auto& m : b.avisos.mostrados) titulos << m.titulo;
        QCOMPARE(titulos, antesDeLaPregunta);
        QVERIFY(b.arrancados.isEmpty());
        QCOMPARE(b.terminados, 0);

        b.avisos.respuestas << (si ? Avisos::Respuesta::Si : Avisos::Respuesta::No);
        b.logica.Avanzar(1);
        QCOMPARE(b.avisos.mostrados.size(), antesDeLaPregunta.size() + 1);
        const auto& pregunta = b.avisos.mostrados.last();
        QCOMPARE(pregunta.texto, QStringLiteral("Es necesario instalar Quizarion Quizpilot. ¿Desea instalarlo ahora?"));
        QCOMPARE(pregunta.titulo, kInstalar);
        QCOMPARE(pregunta.botones, Avisos::Botones::SiNo);
        if (si) {
            QCOMPARE(b.arrancados.size(), 1);
            QCOMPARE(b.arrancados[0].programa, QStringLiteral("/bin/sh"));
            QCOMPARE(b.arrancados[0].argumentos, QStringList{b.logica.Carpeta() + "instalar/instalar.sh"});
        } else {
            QVERIFY(b.arrancados.isEmpty());
        }
        QCOMPARE(b.terminados, 1);
    }

    // While a message is open its own event loop still runs the clock: the install
    // question must not come up over the first message.
    void un_mensaje_abierto_detiene_el_reloj()
    {
        struct Avisos_Con_Reloj : Avisos_Grabados
        {
            Logica_Iniciar* logica = nullptr;
            Respuesta mensaje(const QString& t, const QString& ti, Icono i, Botones bo, Respuesta d) override
            {
                const Respuesta r = Avisos_Grabados::mensaje(t, ti, i, bo, d);
                if (logica && mostrados.size() == 1) logica->Avanzar(5000);
                return r;
            }
        } avisos;
        Logica_Iniciar logica(avisos, [](const QString&, const QStringList&, QString*) { return true; },
                              [] { return false; });
        avisos.logica = &logica;
        avisos.respuestas << Avisos::Respuesta::Aceptar << Avisos::Respuesta::No;
        logica.Cargar(QStringLiteral("/media/cdrom"));
        logica.Tecla();
        QCOMPARE(avisos.mostrados.size(), 1);
        logica.Avanzar(Logica_Iniciar::kEsperaInstalar);
        QCOMPARE(avisos.mostrados.size(), 2);
        QCOMPARE(avisos.mostrados[1].titulo, kInstalar);
        QVERIFY(logica.Terminado());
    }

    // Programs that cannot be started: the error with its number, and the launcher ends.
    void arranque_fallido_data()
    {
        QTest::addColumn<bool>("instalador");       // the installer rather than the player
        QTest::addColumn<bool>("archivoPresente");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("contiene");
        QTest::newRow("player ausente") << false << false << "Error nº:53" << "Posiblemente no se inició nunca";
        QTest::newRow("player que no arranca") << false << true << "Error nº:75" << "motivo del sistema";
        QTest::newRow("instalador ausente") << true << false << "Error nº:53" << "instalar/instalar.sh";
        QTest::newRow("instalador que no arranca") << true << true << "Error nº:75" << "motivo del sistema";
    }
    void arranque_fallido()
    {
        QFETCH(bool, instalador);
        QFETCH(bool, archivoPresente);
        QFETCH(QString, titulo);
        QFETCH(QString, contiene);
        QTemporaryDir disco;
        const QString player = disco.filePath(QStringLiteral("Quizpilot"));
        const QString script = disco.filePath(QStringLiteral("instalar/instalar.sh"));
        if (archivoPresente) {
            QVERIFY(QDir(disco.path()).mkpath(QStringLiteral("instalar")));
            for (const QString& f : {player, script}) {
                QFile a(f);
                QVERIFY(a.open(QIODevice::WriteOnly));
                a.setPermissions(a.permissions() | QFileDevice::ExeOwner);
            }
        }
        QVERIFY(ajustes::RutaAPP_Player.guardar(player));
        Banco b;
        b.componentes = !instalador;
        b.arranqueFalla = true;
        b.avisos.respuestas << Avisos::Respuesta::Si;
        b.logica.Cargar(disco.path());
        b.logica.Avanzar(Logica_Iniciar::kEsperaPlayer);
        const auto& error = b.avisos.mostrados.last();
        QCOMPARE(error.titulo, titulo);
        QCOMPARE(error.icono, Avisos::Icono::Critico);
        QVERIFY2(error.texto.contains(contiene), qPrintable(error.texto));
        QCOMPARE(b.terminados, 1);
    }

    void splash_data()
    {
        QTest::addColumn<bool>("conFondo");
        QTest::newRow("fondo del disco") << true;
        QTest::newRow("fondo propio") << false;
    }
    void splash()
    {
        QFETCH(bool, conFondo);
        QTemporaryDir disco;
        if (conFondo) {
            QVERIFY(QDir(disco.path()).mkpath(QStringLiteral("icono")));
            QImage rojo(40, 30, QImage::Format_RGB32);
            rojo.fill(Qt::red);
            QVERIFY(rojo.save(disco.filePath(QStringLiteral("icono/fondo.bmp")), "BMP"));
        }
        QVERIFY(ajustes::RutaAPP_Player.guardar(QStringLiteral("/opt/q/Quizpilot")));
        Banco b;
        b.logica.Cargar(disco.path());
        Autorun ventana(b.logica);
        QCOMPARE(ventana.Fondo_Del_Disco(), conFondo);
        QCOMPARE(ventana.size(), QSize(Autorun::kAncho, Autorun::kAlto));
        QVERIFY(!ventana.accessibleName().isEmpty());
        auto* etiqueta = ventana.findChild<QLabel*>(QStringLiteral("Label1"));
        QVERIFY(etiqueta);
        QCOMPARE(etiqueta->text(), QStringLiteral("Corvanta Autorun V.:1.0.19"));
        QVERIFY(!etiqueta->accessibleName().isEmpty());
        const QImage imagen = ventana.grab().toImage();
        QCOMPARE(QColor(imagen.pixel(Autorun::kAncho / 2, 10)) == QColor(Qt::red), conFondo);

        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        if (conFondo)
            QTest::keyClick(&ventana, Qt::Key_Space);
        else
            QTest::mouseDClick(&ventana, Qt::LeftButton);
        QCOMPARE(b.arrancados.size(), 1);
    }

    // The installed player is a link to the real program: its module is beside the
    // target; after it only the install prefix, never a folder of the build (the
    // launcher goes onto discs, and a build folder may be one others can write).
    void modulo_junto_al_destino_del_enlace()
    {
        QTemporaryDir d;
        QVERIFY(QDir(d.path()).mkpath(QStringLiteral("lib/quizarion")));
        QVERIFY(QDir(d.path()).mkpath(QStringLiteral("bin")));
        QFile programa(d.filePath(QStringLiteral("lib/quizarion/Quizpilot")));
        QVERIFY(programa.open(QIODevice::WriteOnly));
        programa.close();
        QVERIFY(QFile::link(programa.fileName(), d.filePath(QStringLiteral("bin/Quizpilot"))));
        const QString nombre = QFileInfo(QStringLiteral(QUIZ_MODULO_PELICULA_BUILD)).fileName();
        QCOMPARE(Rutas_Modulo_Pelicula(d.filePath(QStringLiteral("bin/Quizpilot"))),
                 QStringList({QFileInfo(programa).canonicalPath() + u'/' + nombre,
                              QStringLiteral("/usr/lib/quizarion/") + nombre}));
        QCOMPARE(Rutas_Modulo_Pelicula(QString()), QStringList(QStringLiteral("/usr/lib/quizarion/") + nombre));
    }

    // The real probe on the build's player, whose folder holds links to the build's
    // modules as an installed player's folder holds the modules.
    void sonda_real_del_build()
    {
        if (!Hay_GStreamer()) QSKIP("Qt Multimedia's GStreamer backend is not installed here");
        QVERIFY(Componentes_Multimedia_Instalados(QStringLiteral(QUIZ_PLAYER)));
    }

    // A player folder holding some of the build's media files (links to them). Once a
    // movie module opens there, the Flash module and its scripts must be there too: the
    // build's own, further down the list of places, must not make up for them.
    void sonda_en_la_carpeta_del_player_data()
    {
        QTest::addColumn<bool>("pelicula");
        QTest::addColumn<bool>("flash");
        QTest::addColumn<bool>("ruffleJs");
        QTest::addColumn<bool>("instalado"); // built with Flash

        QTest::newRow("solo el módulo de vídeo") << true << false << false << false;
        QTest::newRow("Flash sin ruffle.js") << true << true << false << false;
        QTest::newRow("ruffle.js sin el módulo Flash") << true << false << true << false;
        QTest::newRow("todo junto al player") << true << true << true << true;
    }

    void sonda_en_la_carpeta_del_player()
    {
        QFETCH(bool, pelicula);
        QFETCH(bool, flash);
        QFETCH(bool, ruffleJs);
        QFETCH(bool, instalado);
        if (!Hay_GStreamer()) QSKIP("Qt Multimedia's GStreamer backend is not installed here");
        const QString peliculaBuild = QStringLiteral(QUIZ_MODULO_PELICULA_BUILD);
        const QString flashBuild = Ruta_Modulo_Flash(peliculaBuild);
        if (flashBuild.isEmpty()) {
            if (flash) QSKIP("built without Flash animations");
            instalado = true;
        }

        QTemporaryDir d;
        QDir carpeta(d.path());
        QFile programa(carpeta.filePath(QStringLiteral("Quizpilot")));
        QVERIFY(programa.open(QIODevice::WriteOnly));
        programa.close();
        const auto enlazar = [&](const QString& destino) {
            QVERIFY2(QFile::link(destino, carpeta.filePath(QFileInfo(destino).fileName())), qPrintable(destino));
        };
        if (pelicula) enlazar(peliculaBuild);
        if (flash) enlazar(flashBuild);
        if (!flashBuild.isEmpty()) {
            // The player's other files are there either way: only ruffle.js is missing.
            QVERIFY(carpeta.mkdir(QStringLiteral("ruffle")));
            const QDir ruffle(QFileInfo(flashBuild).absolutePath() + QStringLiteral("/ruffle"));
            for (const QFileInfo& f : ruffle.entryInfoList(QDir::Files))
                if (ruffleJs || f.fileName() != QStringLiteral("ruffle.js"))
                    QVERIFY(QFile::link(f.absoluteFilePath(), carpeta.filePath(QStringLiteral("ruffle/") + f.fileName())));
        }

        QCOMPARE(Componentes_Multimedia_Instalados(programa.fileName()), instalado);
    }
};

QTEST_MAIN(tst_Iniciar)
#include "tst_Iniciar.moc"
