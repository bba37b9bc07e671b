#pragma once
// Whether the player would play a package, without extracting anything: the
// player's refusals in its own order, with its own messages.

#include "Paquete.h"

struct Verificacion
{
    enum Codigo { Correcto = 0, Ilegible = 2, Error_Control = 3, Version_Superior = 4, Sin_Preguntas = 5 };
    Codigo codigo = Correcto;
    QString mensaje;
    QString titulo;
    bool ok() const { return codigo == Correcto; }
};

// Reads the header and the part table of every question inside the package (an
// open, random-access device, or the file at `ruta`). A table pointing outside the
// file is refused: with a check value that no longer matches it is the check-value
// refusal (a tampered table), otherwise the package cannot be read.
Verificacion Verificar_Paquete(QIODevice& paquete, Modo_Comprobacion modo, const QString& web);
Verificacion Verificar_Paquete(const QString& ruta, Modo_Comprobacion modo, const QString& web);
