#pragma once
// Whether the player would play a package, without extracting anything: the
// player's refusals in its own order, with its own messages.

#include "core/formatos/Paquete.h"

#include <QStringList>

struct Verificacion
{
    enum Codigo { Correcto = 0, Ilegible = 2, Error_Control = 3, Version_Superior = 4, Sin_Preguntas = 5 };
    Codigo codigo = Correcto;
    QString mensaje;
    QString titulo;
    // Warnings that do not refuse the package: layout elements larger than the 800 x
    // 600 surface (old works may hold odd values; the screens draw them cut to it).
    QStringList avisos;
    bool ok() const { return codigo == Correcto; }
};

// Reads the header and the part table of every question inside the package (an
// open, random-access device, or the file at `ruta`, which must be a regular file),
// and gives the player's verdict: a table that breaks the parts rule is refused, with
// a check value that no longer matches as the check-value refusal (a tampered table),
// otherwise as a package that cannot be read; then the player's checks; then what
// its extraction of questions 1..Num_Preguntas refuses (at most 100 questions, each
// question's own parts rule, media kinds that are plain names). A package it plays
// may still come with `avisos`: the layout elements of the header (0..3 and the theme
// sizes, but for the main window's background, which may be larger) and of each
// question (0..27, 41..47) whose size passes the surface.
Verificacion Verificar_Paquete(QIODevice& paquete, Modo_Comprobacion modo, const QString& web);
Verificacion Verificar_Paquete(const QString& ruta, Modo_Comprobacion modo, const QString& web);
