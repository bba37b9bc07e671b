#pragma once
// `quizarion import` and `quizarion export`: question banks (GIFT, Aiken, Moodle XML)
// into packages and packages back into banks.

#include "tools/Manifiesto.h"

#include <QString>
#include <QStringList>

// Reads the bank `banco` and writes its questions as packages of up to 100
// questions: `salida` (a .trk) holds the first hundred, "<name>_2.trk" the next, and so
// on. The title is `titulo`, or the bank's file name. All or nothing: a malformed
// bank, or one past the import's bound (Importar_Preguntas), writes nothing; the
// packages are made one at a time under hidden names beside their places and take
// their names only when all are written, so a failure leaves what stood there.
// `resumen` gets the summary line (imported, skipped with the line of each).
// `ilegible` tells a bank that cannot be read from any other failure.
bool Importar_Banco(const QString& banco, const QString& salida, const QString& titulo, QString& resumen,
                    QString& error, bool* ilegible = nullptr, const Entorno_Empaquetado& entorno = Entorno_Del_Sistema());

// The packages each import writes for `salida` and `preguntas` questions.
QStringList Paquetes_Importacion(const QString& salida, int preguntas);

// Writes the questions of the package `paquete` to `salida`: GIFT when its name ends
// in .gift, Moodle XML when it ends in .xml.
bool Exportar_Banco(const QString& paquete, const QString& salida, QString& resumen, QString& error,
                    bool* ilegible = nullptr);
