#pragma once
// A work as paper needs it: the header and, per question, its record, its texts (RTF)
// and its picture. Read from a package file (the tool) or from the header and the
// question files of a document open in the editor, so unsaved changes print too.

#include "core/formatos/Cabecera_Test.h"
#include "core/formatos/Paquete.h"
#include "core/formatos/Registro_Pregunta.h"
#include "core/rutinas/Resultado.h"

#include <QByteArray>
#include <QImage>
#include <vector>

struct Pregunta_Impresion
{
    Registro_Pregunta registro;
    QByteArray texto;                  // question text, RTF
    std::vector<QByteArray> respuestas; // answers 1..Num_Respuestas, RTF
    QByteArray explicacion;            // RTF, may be empty
    int multimedia = 0;                // Clase_Multimedia of the question's media (player's reading)
    QImage imagen;                     // the picture when multimedia is a picture that could be read

    int numRespuestas() const { return int(respuestas.size()); }
    // Printed without answers: a course question, or one that has none.
    bool sinRespuestas(const Cabecera_Test& c) const;
};

struct Trabajo_Impresion
{
    Cabecera_Test cabecera;
    std::vector<Pregunta_Impresion> preguntas; // questions 1..Num_Preguntas at [0..]

    // A course prints as a handout: no answers, no versions, no key.
    bool esCurso() const;
    // Whether any question has answers to print, shuffle and key.
    bool tieneRespuestas() const;
};

// Reads the work of the package at `ruta`: its header, then each question from its
// part. A package that cannot be read, or whose part table or questions break the
// readers' rules, is an error naming what failed.
[[nodiscard]] Resultado Leer_Trabajo_Impresion(const QString& ruta, Trabajo_Impresion& t);

// The same from a header and the full paths of its parts (question n in slot n - 1).
[[nodiscard]] Resultado Leer_Trabajo_Impresion(const Cabecera_Test& c, const Tabla_Partes& archivos,
                                               Trabajo_Impresion& t);
