#pragma once
// Unpacking a package for a run: the scratch folder, the package's parts, each
// question's texts and media in a folder of its own, and the question and answer
// orders.

#include "Estado_Run.h"

#include <functional>

class Carga_Paquete
{
public:
    // A uniform number in [0, 1); tests give a fixed sequence.
    using Azar = std::function<double()>;

    explicit Carga_Paquete(Estado_Run& estado, Azar azar = {});

    // Empties and recreates the scratch folder; errors are ignored.
    void Limpiar_Temporal();
    // Trims the path (the state's Ruta_Trabajo keeps the trimmed text when it is the
    // one given), reads the header, extracts every part under a fresh stem and
    // prepares the question order. A part lying outside the package fails the load.
    [[nodiscard]] bool Cargar_Paquete(QString& ruta);
    // Extracts question n's texts and media into its folder; records its answer time.
    [[nodiscard]] bool Extraer_Pregunta(int n);
    void Preparar_Orden_Preguntas();
    // q = 0 resets every question's answer order; otherwise shuffles question q's n
    // answers once per run (only with random answer order on).
    void Preparar_Orden_Respuestas(int q, int n);

    // Whether the last failed load failed because the part table points outside the file.
    bool tablaFueraDelArchivo() const { return tablaFuera_; }

private:
    int sorteo(int n); // whole part of (random x n) + 1

    Estado_Run& e_;
    Azar azar_;
    bool tablaFuera_ = false;
};
