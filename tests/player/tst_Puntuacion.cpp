// Scoring a taken work, the result sheet's lines, the result sheet driven to its end,
// the feedback notice and the yes/no dialog. With QUIZ_CAPTURAS=docs/screens the run
// also renews the pictures of those windows in the documentation.
#include "tests/player/Capturas.h"
#include "tests/comun/Run_De_Prueba.h"
#include "core/formatos/Modos_Test.h"
#include "player/controles/Tiper.h"
#include "player/pantallas/BienMal.h"
#include "player/pantallas/Puntuador.h"
#include "player/pantallas/SINO.h"
#include "player/pantallas/Ventanas_Run.h"

#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// A work to score. Each question is "correct/chosen [flags]": one digit per answer
// ("101/100"); a chosen pattern longer than the correct one also ticks answers beyond
// Num_Respuestas; "X" as the chosen pattern is the correction screen's forced wrong.
// Flags: "oro" gold, "m" marked, "perdida" its question was not checked (as the classroom
// skips one it cannot read), so scoring has no record of it.
struct Caso
{
    QStringList preguntas;
    double acierto = 1, fallo = 0, nc = 0;
    qint16 maxFallos = 0;
    double maxOro = 0;
    bool usarPunt = false;
    double puntFallido = 0;
    double enTiempo = 0, fueraTiempo = 0;
    bool finPorTiempo = false, fueraFallido = false;
    qint32 tiempoTotal = 600, restante = 0, pasados = 0; // Tiempos[0], Tiempos[101]
};

// R W U G, T, S, the rules as "tiempo oro puntuación errores" digits, Resultado codes,
// Puntuacion.
struct Esperado
{
    int R, W, U, G;
    double T;
    qint32 S;
    QString reglas;
    QList<int> resultados;
    qint32 puntuacion;
};

QStringList repetir(const QString& p, int n) { return QStringList(n, p); }

} // namespace

Q_DECLARE_METATYPE(Caso)
Q_DECLARE_METATYPE(Esperado)

class tst_Puntuacion : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    Run_De_Prueba run{dir.path()};
    Estado_Run& e = run.e;
    int paquetes = 0;

    // Builds a package, loads it into the run state as the run driver does.
    bool cargar(int preguntas, const std::function<void(Cabecera_Test&)>& cabecera,
                const std::function<void(int, Registro_Pregunta&)>& pregunta = {})
    {
        const QString ruta = dir.filePath(QStringLiteral("p%1.trk").arg(++paquetes));
        auto neutra = [&](Cabecera_Test& c) {
            // Every rule off unless a case turns it on (a new header has two on).
            c.Max_Fallos = 0;
            c.Max_Fallos_Oro = 0;
            c.Tiempo_Total = 600;
            if (cabecera) cabecera(c);
        };
        auto q = [&](int n, Registro_Pregunta& r, Contenido_Pregunta&) {
            r.Punt_Acierto = 1;
            r.Punt_Fallo = 0;
            r.Punt_NC = 0;
            if (pregunta) pregunta(n, r);
        };
        return run.cargar(ruta, preguntas, neutra, q);
    }

    static std::pair<QString, QString> partes(const QString& caso)
    {
        const QStringList p = caso.section(u' ', 0, 0).split(u'/');
        return {p.value(0), p.value(1)};
    }

    static void cabeceraCaso(const Caso& k, Cabecera_Test& c)
    {
        c.Max_Fallos = k.maxFallos;
        c.Max_Fallos_Oro = k.maxOro;
        c.Usar_Punt_Fallido = k.usarPunt;
        c.Punt_Fallido = k.puntFallido;
        c.Punt_En_Tiempo = k.enTiempo;
        c.Punt_Fuera_Tiempo = k.fueraTiempo;
        c.Fin_Por_Tiempo = k.finPorTiempo;
        c.Fuera_Tiempo_Fallido = k.fueraFallido;
        c.Tiempo_Total = k.tiempoTotal;
    }

    static void registroCaso(const Caso& k, int q, Registro_Pregunta& r)
    {
        const QString caso = k.preguntas[q - 1];
        const QString correcta = partes(caso).first;
        r.Num_Respuestas = quint8(correcta.size());
        r.Correcta.fill(0);
        for (int a = 0; a < correcta.size(); ++a) r.Correcta[size_t(a)] = quint8(correcta[a].digitValue());
        r.Oro = caso.contains(QStringLiteral(" oro"));
        r.Punt_Acierto = k.acierto;
        r.Punt_Fallo = k.fallo;
        r.Punt_NC = k.nc;
    }

    static bool perdida(const Caso& k, int q) { return k.preguntas[q - 1].contains(QStringLiteral(" perdida")); }

    // The student's answers, marks and times of the case.
    void respuestasCaso(const Caso& k)
    {
        for (int q = 1; q <= k.preguntas.size(); ++q) {
            const QString caso = k.preguntas[q - 1];
            const QString elegidas = partes(caso).second;
            auto& fila = e.Respuestas_Alumno[size_t(q)];
            if (elegidas == u"X") fila[1] = 10;
            else
                for (int a = 0; a < elegidas.size(); ++a) fila[size_t(a + 1)] = quint8(elegidas[a].digitValue());
            e.Marcadas[size_t(q)] = caso.contains(QStringLiteral(" m"));
        }
        e.Tiempos[0] = k.restante;
        e.Tiempos[101] = k.pasados;
    }

    bool cargarCaso(const Caso& k)
    {
        const bool ok = cargar(
            int(k.preguntas.size()), [&](Cabecera_Test& c) { cabeceraCaso(k, c); },
            [&](int q, Registro_Pregunta& r) { registroCaso(k, q, r); });
        if (!ok) return false;
        respuestasCaso(k);
        for (int q = 1; q <= k.preguntas.size(); ++q)
            if (perdida(k, q)) e.Preguntas[size_t(q)] = {};
        return true;
    }

    // What one case of puntuar_data must give, in the result and in the work record.
    void comprobarPuntuacion(const Caso& caso, const Esperado& esperado, const Resultado_Puntuacion& r)
    {
        const int n = int(caso.preguntas.size());
        QCOMPARE(r.R, esperado.R);
        QCOMPARE(r.W, esperado.W);
        QCOMPARE(r.U, esperado.U);
        QCOMPARE(r.G, esperado.G);
        QVERIFY2(qAbs(r.T - esperado.T) < 1e-9, qPrintable(QString::number(r.T)));
        QCOMPARE(r.S, esperado.S);
        const QString reglas = QString::number(r.reglaTiempo) + QString::number(r.reglaOro)
            + QString::number(r.reglaPuntuacion) + QString::number(r.reglaErrores);
        QCOMPARE(reglas, esperado.reglas);
        QCOMPARE(r.superado, esperado.reglas == u"1111");

        const Registro_Trabajo& t = e.Trabajo;
        QList<int> resultados;
        for (int q = 0; q < n; ++q) resultados << t.Resultado[size_t(q)];
        QCOMPARE(resultados, esperado.resultados);
        QCOMPARE(t.Resultado[size_t(n)], quint8(9));
        QCOMPARE(t.Puntuacion, esperado.puntuacion);
        QCOMPARE(t.Estado, r.superado ? Registro_Trabajo::kAprobado : Registro_Trabajo::kSuspendido);
        QCOMPARE(t.Num_Errores, qint16(esperado.W));
        QCOMPARE(t.Tiempo, esperado.S);
        QCOMPARE(int(t.Num_Preguntas), n);
        QCOMPARE(t.Dificultad, e.Cabecera.Dificultad);
        QCOMPARE(t.Modo_Test, e.Cabecera.Modo_Test);
        QCOMPARE(int(t.Num_Marcadas), int(caso.preguntas.filter(QStringLiteral(" m")).size()));
        QCOMPARE(t.Id_Trabajo, 77);
        QCOMPARE(t.Titulo, QStringLiteral("Del menú"));
        for (const auto& fila : e.Respuestas_Alumno)
            for (quint8 v : fila) QCOMPARE(v, quint8(0));
    }

    // Fields of the work record that scoring must leave as they were.
    void trabajoPrevio(int n)
    {
        e.Trabajo.Id_Trabajo = 77;
        e.Trabajo.Titulo = QStringLiteral("Del menú");
        e.Trabajo.Resultado[size_t(n)] = 9; // beyond the work: left alone
    }

    // The windows' context; `ejecutar` stands in for the modal loop and answers the window.
    Contexto_Pantalla contexto(std::function<void(QDialog&)> ejecutar)
    {
        Contexto_Pantalla c{e, run.ordenes, run.avisos};
        c.modales.ejecutar = std::move(ejecutar);
        return c;
    }

    QImage imagenTema(Imagen_Tema i) const { return QImage(e.Partes[size_t(Ranura_Tema(i))]); }

    // Runs every typewriter of the sheet to its end, the first before the others.
    static void escribirTodo(QDialog& hoja)
    {
        auto* primero = hoja.findChild<Tiper*>(QStringLiteral("Tiper1"));
        QVERIFY(primero);
        while (primero->estado().fase() != Estado_Tiper::Fase::Terminado) primero->estado().tick();
        for (int i = 2; i <= 8; ++i) {
            auto* t = hoja.findChild<Tiper*>(QStringLiteral("Tiper%1").arg(i));
            QVERIFY(t);
            for (int n = 0; n < 1000 && t->estado().fase() != Estado_Tiper::Fase::Terminado; ++n) t->estado().tick();
            QCOMPARE(t->estado().fase(), Estado_Tiper::Fase::Terminado);
        }
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(dir.isValid());
        e = Estado_Run();
        e.Ruta_Aplicacion = dir.filePath(QStringLiteral("app/"));
        e.Raiz_Temporal = dir.filePath(QStringLiteral("cache/"));
        run.avisos = Avisos_Grabados();
    }

    void puntuar_data()
    {
        QTest::addColumn<Caso>("caso");
        QTest::addColumn<Esperado>("esperado");

        QTest::newRow("3 respuestas (1,0,1) elegidas (1,0,1): acierto")
            << Caso{.preguntas = {"101/101"}} << Esperado{1, 0, 0, 0, 1, 600, "1111", {1}, 1};
        QTest::newRow("3 respuestas (1,0,1) elegidas (1,0,0): fallo")
            << Caso{.preguntas = {"101/100"}, .fallo = -0.25} << Esperado{0, 1, 0, 0, -0.25, 600, "1111", {4}, 0};
        QTest::newRow("3 respuestas sin elegir: sin responder")
            << Caso{.preguntas = {"101/000"}, .nc = -0.5} << Esperado{0, 0, 1, 0, -0.5, 600, "1111", {0}, 0};
        QTest::newRow("elegida fuera de Num_Respuestas no cuenta")
            << Caso{.preguntas = {"101/0001", "101/1011"}}
            << Esperado{1, 0, 1, 0, 1, 600, "1111", {0, 1}, 1};

        const QStringList seisDosDos = repetir("1000/1000", 6) + repetir("1000/0100", 2) + repetir("1000/0000", 2);
        QTest::newRow("6 bien 2 mal 2 sin responder, Max_Fallos 4: regla de errores falla")
            << Caso{.preguntas = seisDosDos, .fallo = -0.25, .nc = -0.25, .maxFallos = 4}
            << Esperado{6, 2, 2, 0, 5, 600, "1110", {1, 1, 1, 1, 1, 1, 4, 4, 0, 0}, 5};
        QTest::newRow("6 bien 2 mal 2 sin responder, Max_Fallos 5: superado")
            << Caso{.preguntas = seisDosDos, .fallo = -0.25, .nc = -0.25, .maxFallos = 5}
            << Esperado{6, 2, 2, 0, 5, 600, "1111", {1, 1, 1, 1, 1, 1, 4, 4, 0, 0}, 5};

        const QStringList cincoMasUna = repetir("10/10", 5);
        QTest::newRow("puntuación 5 con umbral 5: superado")
            << Caso{.preguntas = cincoMasUna + QStringList{"10/00"}, .usarPunt = true, .puntFallido = 5}
            << Esperado{5, 0, 1, 0, 5, 600, "1111", {1, 1, 1, 1, 1, 0}, 5};
        QTest::newRow("puntuación 4.99 con umbral 5: no superado")
            << Caso{.preguntas = cincoMasUna + QStringList{"10/01"}, .fallo = -0.01, .usarPunt = true, .puntFallido = 5}
            << Esperado{5, 1, 0, 0, 4.99, 600, "1101", {1, 1, 1, 1, 1, 4}, 5};

        QTest::newRow("una de oro con Max_Fallos_Oro 1: nunca superado")
            << Caso{.preguntas = {"10/10 oro", "10/10"}, .maxOro = 1} << Esperado{2, 0, 0, 1, 2, 600, "1011", {1, 1}, 2};
        QTest::newRow("una de oro con Max_Fallos_Oro 0: regla apagada")
            << Caso{.preguntas = {"10/10 oro", "10/10"}, .maxOro = 0} << Esperado{2, 0, 0, 1, 2, 600, "1111", {1, 1}, 2};
        QTest::newRow("oro sin responder con Max_Fallos_Oro 2: cuenta igual")
            << Caso{.preguntas = {"10/00 oro", "10/00 oro"}, .maxOro = 2} << Esperado{0, 0, 2, 2, 0, 600, "1011", {0, 0}, 0};

        const Caso tiempo{.preguntas = {"10/10"}, .enTiempo = 2, .fueraTiempo = -1, .finPorTiempo = true, .tiempoTotal = 600};
        Caso dentro = tiempo;
        dentro.restante = 100;
        QTest::newRow("600 s, quedan 100: S 500 dentro de tiempo")
            << dentro << Esperado{1, 0, 0, 0, 3, 500, "1111", {1}, 3};
        Caso fuera = tiempo;
        fuera.pasados = 30;
        QTest::newRow("600 s y 30 de más con Fin_Por_Tiempo: S 630 fuera")
            << fuera << Esperado{1, 0, 0, 0, 0, 630, "0111", {1}, 0};
        fuera.finPorTiempo = false;
        QTest::newRow("fuera de tiempo sin reglas de tiempo")
            << fuera << Esperado{1, 0, 0, 0, 0, 630, "1111", {1}, 0};
        fuera.fueraFallido = true;
        QTest::newRow("fuera de tiempo con Fuera_Tiempo_Fallido")
            << fuera << Esperado{1, 0, 0, 0, 0, 630, "0111", {1}, 0};
        Caso justo = tiempo;
        justo.restante = 0;
        QTest::newRow("justo en el tiempo total: dentro")
            << justo << Esperado{1, 0, 0, 0, 3, 600, "1111", {1}, 3};

        QTest::newRow("T 2.5 guarda 2")
            << Caso{.preguntas = repetir("10/10", 5), .acierto = 0.5} << Esperado{5, 0, 0, 0, 2.5, 600, "1111", {1, 1, 1, 1, 1}, 2};
        QTest::newRow("T 3.5 guarda 4")
            << Caso{.preguntas = repetir("10/10", 7), .acierto = 0.5}
            << Esperado{7, 0, 0, 0, 3.5, 600, "1111", {1, 1, 1, 1, 1, 1, 1}, 4};

        QTest::newRow("marcadas: 3 acertada, 2 sin responder, 6 fallada")
            << Caso{.preguntas = {"10/10 m", "10/00 m", "10/01 m", "10/10"}}
            << Esperado{2, 1, 1, 0, 2, 600, "1111", {3, 2, 6, 1}, 2};
        QTest::newRow("forzada a fallo por la corrección (10)")
            << Caso{.preguntas = {"100/X", "010/010"}, .fallo = -1} << Esperado{1, 1, 0, 0, 0, 600, "1111", {4, 1}, 0};
        QTest::newRow("archivo de pregunta perdido: sin respuestas ni puntos")
            << Caso{.preguntas = {"10/10 oro", "10/10 perdida"}, .nc = -0.25}
            << Esperado{1, 0, 1, 1, 1, 600, "1111", {1, 0}, 1};
    }

    void puntuar()
    {
        QFETCH(Caso, caso);
        QFETCH(Esperado, esperado);
        QVERIFY(cargarCaso(caso));
        trabajoPrevio(int(caso.preguntas.size()));
        comprobarPuntuacion(caso, esperado, Puntuacion::Puntuar(e));
    }

    // The same cases scored from records the caller holds: no package and no file, so
    // the records given are the only ones scoring can use.
    void puntuarSinArchivos_data() { puntuar_data(); }
    void puntuarSinArchivos()
    {
        QFETCH(Caso, caso);
        QFETCH(Esperado, esperado);
        const int n = int(caso.preguntas.size());
        e.Cabecera = Cabecera_Test::Nueva(Iniciales_Cabecera{});
        e.Cabecera.Num_Preguntas = quint8(n);
        cabeceraCaso(caso, e.Cabecera);
        Puntuacion::Registros registros;
        for (int q = 1; q <= n; ++q) {
            Registro_Pregunta r = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
            registroCaso(caso, q, r);
            // A question whose file the caller could not read comes as an empty record.
            registros.push_back(perdida(caso, q) ? Registro_Pregunta() : r);
        }
        respuestasCaso(caso);
        trabajoPrevio(n);
        comprobarPuntuacion(caso, esperado, Puntuacion::Puntuar(e, registros));
    }

    void puntuarConMenosRegistros()
    {
        // Questions beyond the records given count as not answered, without points.
        const Caso caso{.preguntas = {"10/10", "10/10", "10/01"}, .nc = -0.5};
        e.Cabecera = Cabecera_Test::Nueva(Iniciales_Cabecera{});
        e.Cabecera.Num_Preguntas = 3;
        cabeceraCaso(caso, e.Cabecera);
        Registro_Pregunta r = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
        registroCaso(caso, 1, r);
        respuestasCaso(caso);
        const Resultado_Puntuacion p = Puntuacion::Puntuar(e, {r});
        QCOMPARE(p.R, qint16(1));
        QCOMPARE(p.U, qint16(2));
        QCOMPARE(p.puntosNC, 0.0);
        QCOMPARE(e.Trabajo.Resultado[2], Registro_Trabajo::kSinResponder);
    }

    void silencioso()
    {
        QVERIFY(cargarCaso(Caso{.preguntas = {"10/10", "10/01"}, .maxFallos = 1}));
        auto c = contexto([](QDialog&) { QFAIL("scoring silently shows no window"); });
        Puntuar_Trabajo(c);
        QCOMPARE(e.Trabajo.Estado, Registro_Trabajo::kSuspendido);
        QCOMPARE(e.Trabajo.Resultado[1], Registro_Trabajo::kFallo);
        QCOMPARE(e.Respuestas_Alumno[1][1], quint8(0));
    }

    void linea5_data()
    {
        QTest::addColumn<int>("R");
        QTest::addColumn<int>("W");
        QTest::addColumn<int>("U");
        QTest::addColumn<QString>("texto");
        QTest::newRow("todas sin responder") << 0 << 0 << 4 << "No contestó ninguna de las preguntas del test.";
        QTest::newRow("todas bien") << 4 << 0 << 0 << "Respondió correctamenta a todas las preguntas del test.";
        QTest::newRow("todas mal") << 0 << 4 << 0 << "No contestó bien ningúna de las preguntas del test.";
        QTest::newRow("las tres clases")
            << 1 << 2 << 1 << "El número de preguntas NO CONTESTADAS = 1 CORRECTAS=1 INCORRECTAS=2";
        QTest::newRow("sin las que son 0") << 3 << 1 << 0 << "El número de preguntas CORRECTAS=3 INCORRECTAS=1";
    }

    void linea5()
    {
        QFETCH(int, R);
        QFETCH(int, W);
        QFETCH(int, U);
        QFETCH(QString, texto);
        Resultado_Puntuacion r;
        r.R = qint16(R), r.W = qint16(W), r.U = qint16(U), r.Num_Preguntas = R + W + U;
        QCOMPARE(Puntuacion::Textos(r)[4], texto);
    }

    void linea4_data()
    {
        QTest::addColumn<double>("enTiempo");
        QTest::addColumn<double>("fueraTiempo");
        QTest::addColumn<qint32>("S");
        QTest::addColumn<QLocale>("local");
        QTest::addColumn<QString>("texto");
        const QLocale es(QLocale::Spanish, QLocale::Spain);
        const QLocale c = QLocale::c();
        QTest::newRow("sin puntos de tiempo") << 0.0 << 0.0 << 900 << c << "Este TEST no tiene puntuación por tiempo.";
        QTest::newRow("dentro, coma decimal")
            << 2.0 << -1.0 << 600 << es << "Tiene una puntuación por finalizar dentro de tiempo de 2,00";
        QTest::newRow("fuera, punto decimal")
            << 2.0 << -1.25 << 601 << c << "Tiene una puntuación por finalizar fuera de tiempo de -1.25";
        QTest::newRow("sin agrupar miles")
            << 1234.5 << 0.0 << 10 << es << "Tiene una puntuación por finalizar dentro de tiempo de 1234,50";
    }

    void linea4()
    {
        QFETCH(double, enTiempo);
        QFETCH(double, fueraTiempo);
        QFETCH(qint32, S);
        QFETCH(QLocale, local);
        QFETCH(QString, texto);
        Resultado_Puntuacion r;
        r.Tiempo_Total = 600;
        r.S = S;
        r.conPuntosTiempo = enTiempo != 0 || fueraTiempo != 0;
        r.puntosTiempo = !r.conPuntosTiempo ? 0 : S > 600 ? fueraTiempo : enTiempo;
        QCOMPARE(Puntuacion::Textos(r, local)[3], texto);
    }

    void linea1_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("0") << modo_test::kTest << "Resultado del TEST";
        QTest::newRow("1") << modo_test::kCursoCalificado << "Resultado del CURSO CALIFICADO";
        QTest::newRow("2") << modo_test::kCorreccion << "Resultado del TEST";
        QTest::newRow("3") << modo_test::kCursoCompleto << "Resultado del CURSO / TEST";
        QTest::newRow("4") << modo_test::kCurso << "Resultado del CURSO";
        QTest::newRow("desconocido") << 9 << "";
    }

    void linea1()
    {
        QFETCH(int, modo);
        QFETCH(QString, texto);
        Resultado_Puntuacion r;
        r.Modo_Test = quint8(modo);
        QCOMPARE(Puntuacion::Textos(r)[0], texto);
    }

    void restoDeLineas()
    {
        Resultado_Puntuacion r;
        r.Titulo = QStringLiteral("  Química  ");
        r.Tiempo_Total = 95;
        r.S = 7;
        r.T = 5;
        r.Usar_Punt_Fallido = true;
        r.superado = true;
        auto l = Puntuacion::Textos(r, QLocale(QLocale::Spanish));
        QCOMPARE(l[1], QStringLiteral("Título del Test: Química"));
        QCOMPARE(l[2], QStringLiteral("Tiempo estimado para el test: 1'35\" y realizado en 7\""));
        QCOMPARE(l[5], QStringLiteral("Su puntuación es 5,00"));
        QCOMPARE(l[6], QStringLiteral("TEST . . . "));
        QCOMPARE(l[7], QStringLiteral("SUPERADO"));
        r.Usar_Punt_Fallido = false;
        r.superado = false;
        l = Puntuacion::Textos(r, QLocale::c());
        QCOMPARE(l[5], QStringLiteral("Este TEST no tiene puntuación por preguntas."));
        QCOMPARE(l[7], QStringLiteral("NO SUPERADO"));
    }

    void hojaDeResultado_data()
    {
        QTest::addColumn<bool>("superado");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("superado") << true << QStringLiteral("Repaso de ciencias naturales: la célula y sus partes");
        QTest::newRow("no superado, título largo")
            << false << QStringLiteral("Evaluación final del módulo de seguridad e higiene en el trabajo: riesgos "
                                       "eléctricos, equipos de protección individual y primeros auxilios");
    }

    void hojaDeResultado()
    {
        QFETCH(bool, superado);
        QFETCH(QString, titulo);
        const QStringList preguntas = superado ? repetir("10/10", 8) + repetir("10/01", 1) + repetir("10/00", 1)
                                               : repetir("10/10", 3) + repetir("10/01", 5) + repetir("10/00", 2);
        QVERIFY(cargarCaso(Caso{.preguntas = preguntas, .fallo = -0.25, .nc = -0.25, .maxFallos = 4, .usarPunt = true,
                                .puntFallido = 5, .enTiempo = 1, .fueraTiempo = -1, .restante = 155}));
        e.Cabecera.Titulo = titulo + QStringLiteral("   ");
        e.Cabecera.Mostrar_Evaluacion = 1;

        bool visto = false;
        auto c = contexto([&](QDialog& d) {
            visto = true;
            auto& hoja = static_cast<Puntuador&>(d);
            QCOMPARE(d.objectName(), QStringLiteral("Puntuador"));
            QCOMPARE(d.size(), QSize(800, 600));
            QCOMPARE(hoja.resultado().superado, superado);
            QCOMPARE(e.Trabajo.Estado, superado ? Registro_Trabajo::kAprobado : Registro_Trabajo::kSuspendido);
            d.show();
            auto* dibu = d.findChild<QLabel*>(QStringLiteral("DIBU"));
            auto* boton = d.findChild<Imagen_Pulsable*>(QStringLiteral("Boton"));
            QVERIFY(dibu && boton);
            for (int i = 1; i <= 8; ++i)
                QVERIFY(d.findChild<QLabel*>(QStringLiteral("Label%1").arg(i))->text().isEmpty());

            auto* t1 = d.findChild<Tiper*>(QStringLiteral("Tiper1"));
            auto* t8 = d.findChild<Tiper*>(QStringLiteral("Tiper8"));
            QCOMPARE(t1->estado().fase(), Estado_Tiper::Fase::Esperando);
            QCOMPARE(t1->estado().intervalo(Estado_Tiper::Reloj::Demora), 250);
            QCOMPARE(t1->estado().intervalo(Estado_Tiper::Reloj::Escritura), 100);
            QCOMPARE(t8->estado().fase(), Estado_Tiper::Fase::Inactivo);
            while (t1->estado().fase() != Estado_Tiper::Fase::Terminado) t1->estado().tick();
            QCOMPARE(t8->estado().fase(), Estado_Tiper::Fase::Esperando);
            QCOMPARE(t8->estado().intervalo(Estado_Tiper::Reloj::Demora), 3000);
            QCOMPARE(t8->estado().intervalo(Estado_Tiper::Reloj::Escritura), 200);
            QVERIFY(dibu->isHidden() && boton->isHidden());

            escribirTodo(d);
            QVERIFY(dibu->isVisible() && boton->isVisible());
            QCOMPARE(dibu->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                     imagenTema(superado ? Imagen_Tema::Superado : Imagen_Tema::No_Superado).convertToFormat(QImage::Format_ARGB32));
            QCOMPARE(boton->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                     imagenTema(Imagen_Tema::Boton1c).convertToFormat(QImage::Format_ARGB32));
            QCOMPARE(dibu->geometry().bottom(), 599);
            QCOMPARE(boton->geometry().bottom(), 599);
            QCOMPARE(dibu->geometry().center().x(), 399);
            QCOMPARE(boton->geometry().center().x(), 399);

            // Every line reads its whole text, stays inside the window and below the last.
            QRect anterior;
            for (int i = 1; i <= 8; ++i) {
                auto* l = d.findChild<QLabel*>(QStringLiteral("Label%1").arg(i));
                QCOMPARE(l->text(), hoja.textos()[size_t(i - 1)].trimmed());
                QVERIFY(QRect(0, 0, 800, 600).contains(l->geometry()));
                QCOMPARE(l->x(), 10);
                if (i > 1) QCOMPARE(l->y() - anterior.bottom() - 1, i >= 7 ? 20 : 10);
                anterior = l->geometry();
            }
            QVERIFY(anterior.bottom() < dibu->y());
            const auto* l2 = d.findChild<QLabel*>(QStringLiteral("Label2"));
            QVERIFY(l2->heightForWidth(l2->width()) <= l2->height());
            const QColor veredicto = d.findChild<QLabel*>(QStringLiteral("Label8"))->palette().color(QPalette::WindowText);
            QCOMPARE(veredicto, superado ? QColor(0, 0x80, 0) : QColor(0x80, 0, 0));
            QCOMPARE(d.findChild<QLabel*>(QStringLiteral("Label1"))->palette().color(QPalette::WindowText),
                     QColor(0, 0, 0xC0));

            if (superado) guardarCaptura(d.grab().toImage(), QStringLiteral("resultado"));
            else guardarCaptura(d.grab().toImage(), QStringLiteral("resultado_no_superado"));

            QTest::keyClick(&d, Qt::Key_Escape);
            QVERIFY(d.isVisible());
            QTest::mouseClick(boton, Qt::LeftButton);
            QVERIFY(!d.isVisible());
            QCOMPARE(d.result(), int(QDialog::Accepted));
        });
        Mostrar_Puntuador(c);
        QVERIFY(visto);
    }

    void aviso_data()
    {
        QTest::addColumn<int>("dialogo");
        QTest::addColumn<int>("imagen"); // Imagen_Tema; 0 for none
        QTest::addColumn<int>("actividad");
        QTest::addColumn<QString>("cierre");
        QTest::addColumn<QString>("captura");
        QTest::newRow("bien, tecla") << 0 << int(Imagen_Tema::Bien) << 8 << "tecla" << "aviso_bien";
        QTest::newRow("mal, ratón") << 1 << int(Imagen_Tema::Mal) << 7 << "raton" << "aviso_mal";
        QTest::newRow("marcada, reloj") << 2 << int(Imagen_Tema::Marca) << 6 << "reloj" << "aviso_marca";
        QTest::newRow("otro valor: sin imagen") << 5 << 0 << 10 << "tecla" << "";
    }

    void aviso()
    {
        QFETCH(int, dialogo);
        QFETCH(int, imagen);
        QFETCH(int, actividad);
        QFETCH(QString, cierre);
        QFETCH(QString, captura);
        QVERIFY(cargar(1, {}));
        e.Resultado_Dialogo = qint16(dialogo);
        e.ponerActividad(actividad::kTest0);
        bool visto = false;
        auto c = contexto([&](QDialog& d) {
            visto = true;
            auto& aviso = static_cast<BienMal&>(d);
            QCOMPARE(d.objectName(), QStringLiteral("BienMal"));
            QCOMPARE(aviso.imagen().has_value(), imagen != 0);
            if (imagen != 0) QCOMPARE(int(*aviso.imagen()), imagen);
            QCOMPARE(e.Codigo_Actividad, actividad);
            auto* fondo = d.findChild<QLabel*>(QStringLiteral("Fondo"));
            QVERIFY(fondo);
            if (imagen != 0) {
                const QImage esperada = imagenTema(Imagen_Tema(imagen));
                QCOMPARE(d.size(), esperada.size());
                QCOMPARE(fondo->geometry(), QRect(QPoint(0, 0), esperada.size()));
                QCOMPARE(fondo->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                         esperada.convertToFormat(QImage::Format_RGB32));
            } else {
                QVERIFY(fondo->pixmap().isNull());
            }
            QVERIFY(aviso.reloj()->isActive());
            QCOMPARE(aviso.reloj()->interval(), 3000);
            d.show();
            if (!captura.isEmpty()) guardarCaptura(d.grab().toImage(), captura);

            QTest::mousePress(fondo, Qt::LeftButton);
            QVERIFY(d.isVisible()); // a press alone does not close it
            if (cierre == u"tecla") QTest::keyClick(&d, Qt::Key_A);
            else if (cierre == u"raton") QTest::mouseRelease(fondo, Qt::LeftButton);
            else aviso.Tiempo_Cumplido();
            QVERIFY(!d.isVisible());
            QVERIFY(!aviso.reloj()->isActive());
            QCOMPARE(d.result(), int(QDialog::Accepted));
        });
        Mostrar_BienMal(c);
        QVERIFY(visto);
    }

    void sino_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<QPoint>("salir");
        QTest::addColumn<QPoint>("regresar");
        QTest::addColumn<QPoint>("salirVisto");
        QTest::addColumn<QPoint>("regresarVisto");
        QTest::addColumn<QString>("captura");
        QTest::newRow("salir, botones del diseño")
            << "Boton1" << 1 << QPoint(13, 189) << QPoint(167, 189) << QPoint(13, 189) << QPoint(167, 189) << "confirmar";
        const Cabecera_Test nueva = Cabecera_Test::Nueva(Iniciales_Cabecera{});
        const QPoint salirNueva = Rect_Elemento(nueva, elemento_cabecera::kBotonSalir).topLeft();
        const QPoint regresarNueva = Rect_Elemento(nueva, elemento_cabecera::kBotonRegresar).topLeft();
        QTest::newRow("regresar, cabecera nueva")
            << "Boton2" << 0 << salirNueva << regresarNueva << salirNueva << regresarNueva << "";
        QTest::newRow("botón fuera de la ventana vuelve dentro")
            << "Boton1" << 1 << QPoint(900, -40) << QPoint(100, 500) << QPoint(180, 0) << QPoint(100, 205) << "";
    }

    void sino()
    {
        QFETCH(QString, boton);
        QFETCH(int, respuesta);
        QFETCH(QPoint, salir);
        QFETCH(QPoint, regresar);
        QFETCH(QPoint, salirVisto);
        QFETCH(QPoint, regresarVisto);
        QFETCH(QString, captura);
        QVERIFY(cargar(1, [&](Cabecera_Test& c) {
            using namespace elemento_cabecera;
            c.Diseno_X[kBotonSalir] = qint16(salir.x()), c.Diseno_Y[kBotonSalir] = qint16(salir.y());
            c.Diseno_X[kBotonRegresar] = qint16(regresar.x()), c.Diseno_Y[kBotonRegresar] = qint16(regresar.y());
        }));
        e.Resultado_Dialogo = 7;
        bool visto = false;
        auto c = contexto([&](QDialog& d) {
            visto = true;
            QCOMPARE(d.objectName(), QStringLiteral("SINO"));
            QCOMPARE(e.Codigo_Actividad, actividad::kDialogoSiNo);
            const QImage fondo = imagenTema(Imagen_Tema::Confirmar);
            QVERIFY(!fondo.isNull());
            QCOMPARE(d.size(), fondo.size());
            auto* b1 = d.findChild<Imagen_Pulsable*>(QStringLiteral("Boton1"));
            auto* b2 = d.findChild<Imagen_Pulsable*>(QStringLiteral("Boton2"));
            QVERIFY(b1 && b2);
            QCOMPARE(b1->pos(), salirVisto);
            QCOMPARE(b2->pos(), regresarVisto);
            QCOMPARE(b1->size(), imagenTema(Imagen_Tema::Confirmar_Sal).size());
            QCOMPARE(b2->size(), imagenTema(Imagen_Tema::Confirmar_Ret).size());
            d.show();
            if (!captura.isEmpty()) guardarCaptura(d.grab().toImage(), captura);

            QTest::keyClick(&d, Qt::Key_Escape);
            d.close();
            QVERIFY(d.isVisible()); // only the buttons close it
            QCOMPARE(e.Resultado_Dialogo, qint16(7));
            QTest::mouseClick(d.findChild<Imagen_Pulsable*>(boton), Qt::LeftButton);
            QVERIFY(!d.isVisible());
        });
        Mostrar_SINO(c);
        QVERIFY(visto);
        QCOMPARE(e.Resultado_Dialogo, qint16(respuesta));
    }

    void sinoSinImagenes()
    {
        // A package without the dialog's pictures still offers both ways out.
        QVERIFY(cargar(1, [](Cabecera_Test& c) {
            using namespace elemento_cabecera;
            c.Diseno_X[kBotonSalir] = 10, c.Diseno_Y[kBotonSalir] = 10, c.Diseno_X[kBotonRegresar] = 200, c.Diseno_Y[kBotonRegresar] = 10;
        }));
        for (Imagen_Tema i : {Imagen_Tema::Confirmar, Imagen_Tema::Confirmar_Sal, Imagen_Tema::Confirmar_Ret})
            e.Partes[size_t(Ranura_Tema(i))].clear();
        auto c = contexto([&](QDialog& d) {
            auto* b1 = d.findChild<Imagen_Pulsable*>(QStringLiteral("Boton1"));
            auto* b2 = d.findChild<Imagen_Pulsable*>(QStringLiteral("Boton2"));
            QCOMPARE(b1->text(), QStringLiteral("Salir"));
            QCOMPARE(b2->text(), QStringLiteral("Regresar"));
            QVERIFY(QRect(QPoint(0, 0), d.size()).contains(b1->geometry()));
            QVERIFY(QRect(QPoint(0, 0), d.size()).contains(b2->geometry()));
            d.show();
            QTest::mouseClick(b2, Qt::LeftButton);
            QVERIFY(!d.isVisible());
        });
        e.Resultado_Dialogo = 1;
        Mostrar_SINO(c);
        QCOMPARE(e.Resultado_Dialogo, qint16(0));
    }
};

QTEST_MAIN(tst_Puntuacion)
#include "tst_Puntuacion.moc"
