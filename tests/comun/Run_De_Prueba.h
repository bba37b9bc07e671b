#pragma once
// A run as the run driver leaves it before the screens: the run state, the orders,
// the loader, a recording message service and the screens' context, with a package
// built by the core's writers, loaded and its questions extracted. For the suites of
// the player's screens (it needs the player's libraries).

#include "tests/comun/Avisos_Grabados.h"
#include "player/logica/Carga_Paquete.h"
#include "tests/comun/Fabrica_Paquetes.h"
#include "player/pantallas/Contexto_Pantalla.h"

#include <QRandomGenerator>

struct Run_De_Prueba
{
    static constexpr quint32 kSemillaOrdenes = 20261238;
    using Ajuste_Cabecera = std::function<void(Cabecera_Test&)>;
    using Ajuste_Pregunta = std::function<void(int, Registro_Pregunta&, Contenido_Pregunta&)>;

    Estado_Run e;
    Avisos_Grabados avisos;
    // Seeded: a work with random answers shows the same orders on every run of a suite.
    // With three answers this seed shows question 1 as 2 3 1 and question 2 as 3 1 2,
    // moving every answer off its own place, which the question screens' suite relies on.
    Ordenes_Run ordenes{e, [g = QRandomGenerator(kSemillaOrdenes)]() mutable { return g.generateDouble(); }};
    Carga_Paquete carga{e, ordenes};
    Contexto_Pantalla c{e, ordenes, avisos};

    // The player's folder and scratch root inside `carpeta`.
    explicit Run_De_Prueba(const QString& carpeta = {})
    {
        if (carpeta.isEmpty()) return;
        e.Ruta_Aplicacion = carpeta + QStringLiteral("/app/");
        e.Raiz_Temporal = carpeta + QStringLiteral("/cache/");
    }

    // Writes a package of n questions of three answers at `ruta`, loads it and
    // extracts every question; the answers are cleared as before a run.
    bool cargar(const QString& ruta, int n, const Ajuste_Cabecera& cabecera = {}, const Ajuste_Pregunta& pregunta = {},
                const QString& intro = {})
    {
        if (!fabrica::paquete(ruta, n, 3, cabecera, pregunta, intro)) return false;
        QString r = ruta;
        if (!carga.Cargar_Paquete(r)) return false;
        for (int q = 1; q <= n; ++q)
            if (!carga.Extraer_Pregunta(q)) return false;
        e.limpiarRun();
        return true;
    }
};
