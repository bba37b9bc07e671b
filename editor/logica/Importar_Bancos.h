#pragma once
// The editor's "Añade una/s pregunta/s al final" also takes question banks (GIFT,
// Aiken, Moodle XML): each bank among the chosen files becomes question files in the
// work's question folder, appended in its place.

#include "core/formatos/Cabecera_Test.h"
#include "core/formatos/Registro_Pregunta.h"

#include <QString>
#include <QStringList>

// Whether the file is a question bank rather than a question file (by its extension).
bool Es_Banco_Preguntas(const QString& ruta);

struct Bancos_Importados
{
    QStringList archivos; // the chosen files, each bank replaced by the question files it gave
    QStringList avisos;   // one line per bank: its summary, or why nothing of it was imported
    bool fallo = false;   // some bank could not be imported at all
};

// `tema` gives the sizes the answer panels and buttons are laid out by; `iniciales`
// the new questions' values. A bank that fails adds no file (all or nothing).
Bancos_Importados Importar_Bancos(const QStringList& elegidos, const QString& carpeta, const Cabecera_Test& tema,
                                  const Iniciales_Pregunta& iniciales);
