#pragma once
// Unpacking a package for a run: the scratch folder, the package's pictures and
// introduction, and each question's texts and media in a folder of its own. A load
// prepares the question order.
//
// A question is checked from the package itself (its record and part table), and its
// files are written only when a screen is about to show it, each part copied straight
// from its place in the package: the start costs one record per question, and the
// scratch folder holds no more than the package's own bytes.

#include "player/logica/Estado_Run.h"
#include "player/logica/Ordenes_Run.h"

#include <optional>

class Avisos;

class Carga_Paquete
{
public:
    Carga_Paquete(Estado_Run& estado, Ordenes_Run& ordenes);

    // Empties and recreates the scratch folder of `e`. A scratch folder that is a
    // link or no real folder of this user is removed as such: nothing is ever
    // followed out of it. The error names what could not be made.
    static Resultado Limpiar_Temporal(const Estado_Run& e);
    // Removes the scratch folder and what it holds: the end of the player.
    static void Quitar_Temporal(const Estado_Run& e);
    // Forgets the open package and empties the scratch folder: after every refusal
    // and at the end of every run, so that nothing of a work stays behind.
    static void Soltar_Paquete(Estado_Run& e);

    // Trims the path (the state's Ruta_Trabajo keeps the trimmed text when it is the
    // one given), reads the header, checks that every part lies inside the package,
    // extracts the theme pictures and the introduction under a fresh stem, and
    // prepares the question order. A failure is the package's (it cannot be read, or
    // its table points outside it: tablaFueraDelArchivo) or the scratch folder's
    // (falloTemporal).
    [[nodiscard]] bool Cargar_Paquete(QString& ruta);
    // Reads question n's record from the package and checks its part table; records
    // its answer time. Writes nothing.
    [[nodiscard]] bool Comprobar_Pregunta(int n);
    // Checks question n (once per load) and writes its texts and media into its folder.
    [[nodiscard]] bool Extraer_Pregunta(int n);

    // What a screen calls before showing question n: its record, with its files
    // written to its folder unless they are there already. False for a question that
    // was not checked in this load (the classroom skips those). Files that cannot be
    // written are told through `avisos` (when given) and the question is shown as far
    // as it can be.
    [[nodiscard]] static bool Preparar_Pregunta(Estado_Run& e, int n, Registro_Pregunta& registro,
                                                Avisos* avisos = nullptr);

    // Whether the last failed load failed because the part table points outside the file.
    bool tablaFueraDelArchivo() const { return tablaFuera_; }
    // The message when the last load or extraction failed because the scratch folder
    // could not be written; nothing when it did not fail so.
    const std::optional<Texto_Rechazo>& falloTemporal() const { return falloTemporal_; }

    // The message of a folder of the scratch folder that cannot be written: it names
    // the folder and says disk full or permission denied.
    static Texto_Rechazo Rechazo_Temporal(const Resultado& r, const QString& carpeta);

private:
    // Writes question n's files into its folder; `enDestino` tells a failure of the
    // folder from one of the package.
    static Resultado escribirPregunta(Estado_Run& e, int n, bool& enDestino);

    Estado_Run& e_;
    Ordenes_Run& ordenes_;
    bool tablaFuera_ = false;
    std::optional<Texto_Rechazo> falloTemporal_;
};
