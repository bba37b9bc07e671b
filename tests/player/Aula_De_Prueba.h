#pragma once
// A classroom for the tests of its windows: a shared folder with students, work lists,
// packages and messages written by the core's own writers, and the classroom window
// over it with screens that show nothing but score the run as the player does.

#include "core/formatos/Archivo_Slots.h"
#include "tests/comun/Avisos_Grabados.h"
#include "player/aula/Base_Red.h"
#include "tests/comun/Fabrica_Paquetes.h"
#include "player/aula/logica/Logica_Teclado_RED.h"
#include "core/aula/Modulo_Eventos.h"
#include "core/formatos/Modulo_Trabajos.h"
#include "player/logica/Pantallas_Run.h"
#include "player/pantallas/Contexto_Pantalla.h"
#include "player/pantallas/Ventanas_Run.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace aula_prueba {

inline void alumno(const QString& servidor, int n, const QString& nombre, const QString& clave)
{
    QVERIFY(QDir().mkpath(servidor + QStringLiteral("alu")));
    Registro_Alumno r = Registro_En_Blanco<Registro_Alumno>();
    r.Nombre = nombre;
    r.Clave = clave;
    Archivo_Slots a(Ruta_Alumnos(servidor), Registro_Alumno::kTamano);
    QVERIFY(a.abrir());
    QVERIFY(a.escribir(n, r.A_Bytes()));
}

// A scheduled work of student n: its package name, the server's id and its state.
inline void trabajo(const QString& servidor, int n, const QString& archivo, qint32 id,
                    quint8 estado = Registro_Trabajo::kPendiente)
{
    QVERIFY(QDir().mkpath(servidor + QStringLiteral("wrk")));
    Registro_Trabajo t = Registro_En_Blanco<Registro_Trabajo>();
    t.Archivo = archivo;
    t.Titulo = QStringLiteral("Trabajo %1").arg(id);
    t.Id_Trabajo = id;
    t.Estado = estado;
    QVERIFY(Modulo_Trabajos::Guardar_Trabajo(servidor, n, t));
}

// An unread message for student n, due every day.
inline void mensaje(const QString& servidor, int n, int slot, const QString& texto)
{
    QVERIFY(QDir().mkpath(servidor + QStringLiteral("evn")));
    Registro_Evento e = Registro_En_Blanco<Registro_Evento>();
    e.Marca = kMarca;
    e.Texto = texto;
    e.Fecha_Desde = 1;
    e.Fecha_Hasta = 2958465; // 31/12/9999
    e.Estado = Registro_Evento::kNoLeido;
    Archivo_Slots a(Modulo_Eventos::Ruta_Eventos(servidor, n), Registro_Evento::kTamano);
    QVERIFY(a.abrir());
    QVERIFY(a.escribir(slot, e.A_Bytes()));
}

// Screens that show nothing: each records its call, and Evaluar scores the work
// silently as the player does.
struct Pantallas_Grabadas : Pantallas_Run
{
    Pantallas_Grabadas(Estado_Run& e, Avisos& a) : ordenes(e), c(e, ordenes, a) {}
    Ordenes_Run ordenes;
    Contexto_Pantalla c;
    QStringList llamadas;
    // What happens while a screen is up (an order from the server, say), by its name.
    std::function<void(const QString&)> durante;
    void Introduccion() override { mostrar(QStringLiteral("Introduccion")); }
    void TEST_0() override { mostrar(QStringLiteral("TEST_0")); }
    void Respuesta1() override { mostrar(QStringLiteral("Respuesta1")); }
    void TEST_2() override { mostrar(QStringLiteral("TEST_2")); }
    void TEST_4() override { mostrar(QStringLiteral("TEST_4")); }
    void Evaluar(bool) override
    {
        llamadas << QStringLiteral("Evaluar");
        Puntuar_Trabajo(c);
    }
    void mostrar(const QString& pantalla)
    {
        llamadas << pantalla;
        if (durante) durante(pantalla);
    }
};

// The classroom window over a temporary shared folder (servidor) and player folder.
struct Aula
{
    QTemporaryDir dir;
    Estado_Run estado;
    Estado_Aula aula;
    Avisos_Grabados avisos;
    Pantallas_Grabadas pantallas{estado, avisos};
    std::unique_ptr<Base_Red> ventana;
    int finales = 0;

    QString servidor() const { return dir.path() + QStringLiteral("/aula/"); }
    QString aplicacion() const { return dir.path() + QStringLiteral("/app/"); }

    Aula()
    {
        estado.Ruta_Servidor = servidor();
        estado.Ruta_Aplicacion = aplicacion();
        estado.Raiz_Temporal = dir.path() + QStringLiteral("/cache/");
        for (const char* c : {"tes", "wrk", "evn", "asistencias"}) QDir().mkpath(servidor() + QLatin1String(c));
        QDir().mkpath(aplicacion() + QStringLiteral("add"));
        ventana = std::make_unique<Base_Red>(estado, aula, avisos, pantallas);
        ventana->terminar = [this] { ++finales; };
        ventana->lanzador = [](const QString&, const QStringList&) { QFAIL("nothing is started in a test"); };
        ventana->resize(1024, 768);
    }
};

} // namespace aula_prueba
