#pragma once
// Unpacking a package for a run: the scratch folder, the package's parts, and each
// question's texts and media in a folder of its own. A load prepares the question
// order.

#include "Estado_Run.h"
#include "Ordenes_Run.h"

class Carga_Paquete
{
public:
    Carga_Paquete(Estado_Run& estado, Ordenes_Run& ordenes);

    // Empties and recreates the scratch folder of `e`; errors are ignored.
    static void Limpiar_Temporal(const Estado_Run& e);
    // Trims the path (the state's Ruta_Trabajo keeps the trimmed text when it is the
    // one given), reads the header, extracts every part under a fresh stem and
    // prepares the question order. A part lying outside the package fails the load.
    [[nodiscard]] bool Cargar_Paquete(QString& ruta);
    // Extracts question n's texts and media into its folder; records its answer time.
    [[nodiscard]] bool Extraer_Pregunta(int n);

    // Whether the last failed load failed because the part table points outside the file.
    bool tablaFueraDelArchivo() const { return tablaFuera_; }

private:
    Estado_Run& e_;
    Ordenes_Run& ordenes_;
    bool tablaFuera_ = false;
};
