// The classroom server with a room of simulated student computers on loopback: each
// answers the server's questions and reports its activity every second, while the
// server sends a message to one computer after another. Prints the server's CPU use
// (its own thread only) and the delay of a message from the server to a player,
// against the aims: under 5 % of one core and a 99th percentile under 50 ms.
// First, the item analysis of a class of 300 students on a work of 100 questions,
// read from a classroom folder as `estadisticas` reads it (aim: under 100 ms).
//
//   bench_aula [SEGUNDOS [EQUIPOS]]     (default 60 s, 300 computers)
#include "tools/aula/Servidor_Aula.h"
#include "tools/aula/logica/Estadisticas_Trabajo.h"
#include "tools/aula/logica/Notas_Trabajo.h"
#include "core/formatos/Modulo_Trabajos.h"
#include "bench/Mediana.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

qint64 nanos()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// CPU seconds of the calling thread.
double cpuHilo()
{
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// One student computer as the server sees it: it answers, reports, and notes when
// each message arrives.
struct Equipo
{
    std::unique_ptr<QTcpSocket> s = std::make_unique<QTcpSocket>();
    int n = 0;
    int actividad = 1;
};

// Item analysis of a class: `alumnos` students' lists of one work of `preguntas`
// questions written into a classroom folder, then read back and analysed as
// `estadisticas` does. Prints the median time against the aim (under 100 ms).
void medirEstadisticas(int alumnos, int preguntas)
{
    QTemporaryDir tmp;
    const QString aula = tmp.filePath(QStringLiteral("aula"));
    if (!Carpeta_Aula::Inicializar(aula, Opciones_Inicio{}).ok()) return;
    QRandomGenerator azar(31);
    for (int a = 1; a <= alumnos; ++a) {
        Registro_Trabajo t = Registro_En_Blanco<Registro_Trabajo>();
        t.Archivo = QStringLiteral("examen.trk");
        t.Titulo = QStringLiteral("Examen");
        t.Num_Preguntas = quint8(preguntas);
        t.Estado = Registro_Trabajo::kAprobado;
        t.Id_Trabajo = 1;
        // A student of some ability answers questions of some difficulty.
        const double habilidad = azar.generateDouble();
        for (int q = 0; q < preguntas; ++q) {
            const double r = azar.generateDouble();
            t.Resultado[size_t(q)] = r < habilidad * (1.0 - q / (2.0 * preguntas)) ? 1 : r < 0.9 ? 4 : 0;
        }
        (void)Modulo_Trabajos::Guardar_Trabajo(Modulo_Trabajos::Ruta_Lista(aula, a), t);
    }
    Estadisticas_Trabajo e;
    double calculo = 0;
    const double t = mediana([&] {
        const QList<Fila_Resultado> filas = Carpeta_Aula::Resultados(aula);
        const QList<Nota_Alumno> notas = Notas_Trabajo::Notas(filas, QStringLiteral("examen.trk"));
        QElapsedTimer c;
        c.start();
        e = Calcular_Estadisticas(Notas_Trabajo::Resultados_Hechos(notas), Notas_Trabajo::Preguntas_Habituales(notas));
        calculo = c.nsecsElapsed() / 1e6;
    });
    std::printf("Análisis de preguntas: %d alumnos x %d preguntas, leídos de la carpeta y analizados: %.1f ms "
                "(el cálculo, %.2f ms; objetivo < 100 ms: %s); KR-20 %.2f\n",
                e.alumnos, e.preguntas, t, calculo, t < 100.0 ? "cumplido" : "NO cumplido", e.kr20.value_or(0));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int segundos = argc > 1 ? qMax(1, atoi(argv[1])) : 60;
    const int cuantos = argc > 2 ? qBound(1, atoi(argv[2]), 1000) : 300;
    const int envioCada = 50; // ms between two messages of the server, to one computer after another
    medirEstadisticas(300, 100);

    // The server in a thread of its own, so its CPU is measured alone.
    QThread hilo;
    hilo.start();
    QObject contexto;
    contexto.moveToThread(&hilo);
    Servidor_Aula* servidor = nullptr;
    QTimer* envios = nullptr;
    quint16 puerto = 0;
    double cpuInicio = 0, cpuFin = 0;
    QMetaObject::invokeMethod(&contexto, [&] {
        servidor = new Servidor_Aula();
        if (!servidor->escuchar(QHostAddress::LocalHost, 0)) return;
        puerto = servidor->puerto();
        envios = new QTimer();
        envios->setInterval(envioCada);
        auto siguiente = std::make_shared<int>(0);
        QObject::connect(envios, &QTimer::timeout, [&, siguiente] {
            const int id = 1 + (*siguiente)++ % cuantos;
            servidor->mensaje(id, QString::number(nanos()) + QStringLiteral("[10]"));
        });
    }, Qt::BlockingQueuedConnection);
    if (puerto == 0) {
        std::fprintf(stderr, "bench_aula: el servidor no puede escuchar\n");
        return 1;
    }

    std::vector<qint64> retrasos;
    std::vector<Equipo> equipos(static_cast<size_t>(cuantos));
    int conectados = 0;
    for (int i = 0; i < cuantos; ++i) {
        Equipo& e = equipos[size_t(i)];
        e.n = i + 1;
        QTcpSocket* s = e.s.get();
        QObject::connect(s, &QTcpSocket::connected, [&conectados] { ++conectados; });
        QObject::connect(s, &QTcpSocket::readyRead, [s, &e, &retrasos] {
            // Each read is one block, as the player takes it.
            while (s->bytesAvailable() > 0) {
                const QByteArray b = s->read(8192);
                if (b.startsWith("[MensaJ]")) {
                    retrasos.push_back(nanos() - b.mid(8, b.indexOf("[10]") - 8).toLongLong());
                } else if (b.startsWith("[Comput]")) {
                    s->write("[Comput]banco-" + QByteArray::number(e.n));
                } else if (b.startsWith("[AlumnO]")) {
                    s->write("[AlumnO]0");
                } else if (b.startsWith("[Status]")) {
                    s->write("[Status]" + QByteArray::number(e.actividad) + "[Status]");
                }
            }
        });
        s->connectToHost(QHostAddress::LocalHost, puerto);
    }
    QElapsedTimer espera;
    espera.start();
    while (conectados < cuantos && espera.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    if (conectados < cuantos) {
        std::fprintf(stderr, "bench_aula: solo %d de %d equipos conectados\n", conectados, cuantos);
        return 1;
    }
    // Let the server's first questions and their answers settle.
    QEventLoop asentar;
    QTimer::singleShot(1000, &asentar, &QEventLoop::quit);
    asentar.exec();

    // Every computer reports each second, spread over the second.
    QTimer informes;
    informes.setInterval(10);
    int siguienteInforme = 0;
    QElapsedTimer reloj;
    QObject::connect(&informes, &QTimer::timeout, [&] {
        const qint64 debidos = reloj.elapsed() * cuantos / 1000;
        for (; siguienteInforme < debidos; ++siguienteInforme) {
            Equipo& e = equipos[size_t(siguienteInforme % cuantos)];
            e.actividad = e.actividad == 1 ? 2 : 1;
            e.s->write("[Status]" + QByteArray::number(e.actividad) + "[Status]");
        }
    });

    retrasos.clear();
    QMetaObject::invokeMethod(&contexto, [&] {
        cpuInicio = cpuHilo();
        envios->start();
    }, Qt::BlockingQueuedConnection);
    reloj.start();
    informes.start();
    QEventLoop bucle;
    QTimer::singleShot(segundos * 1000, &bucle, &QEventLoop::quit);
    bucle.exec();
    informes.stop();
    const double pared = double(reloj.elapsed()) / 1000.0;
    QMetaObject::invokeMethod(&contexto, [&] {
        cpuFin = cpuHilo();
        envios->stop();
        delete envios;
        delete servidor;
    }, Qt::BlockingQueuedConnection);
    hilo.quit();
    hilo.wait();

    std::sort(retrasos.begin(), retrasos.end());
    const auto percentil = [&](double p) {
        if (retrasos.empty()) return 0.0;
        return double(retrasos[std::min(retrasos.size() - 1, size_t(p * double(retrasos.size())))]) / 1e6;
    };
    const double cpu = 100.0 * (cpuFin - cpuInicio) / pared;
    std::printf("Servidor del aula: %d equipos en 127.0.0.1, %.1f s, cada equipo informa de su actividad cada segundo\n",
                cuantos, pared);
    std::printf("  informes enviados al servidor: %d (%.0f por segundo)\n", siguienteInforme, siguienteInforme / pared);
    std::printf("  CPU del servidor (su hilo): %.2f %% de un núcleo  (objetivo < 5 %%: %s)\n", cpu,
                cpu < 5.0 ? "cumplido" : "NO cumplido");
    std::printf("  mensajes servidor -> equipo: %zu; retraso mediana %.2f ms, p99 %.2f ms, máximo %.2f ms"
                "  (objetivo p99 < 50 ms: %s)\n",
                retrasos.size(), percentil(0.5), percentil(0.99), percentil(1.0),
                percentil(0.99) < 50.0 ? "cumplido" : "NO cumplido");
    return 0;
}
