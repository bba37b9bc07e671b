#pragma once
// The `quizarion-aula` program's sub-commands, callable in-process so tests drive
// them directly (see kUsoAula). Errors are one Spanish line on `err` and a non-zero
// exit status.

#include <QStringList>
#include <QTextStream>

extern const char* const kUsoAula;

namespace salida_aula {
inline constexpr int kBien = 0;
inline constexpr int kError = 1; // a failed operation
inline constexpr int kUso = 2;   // the command line is wrong
} // namespace salida_aula

// `servir` runs an event loop until the console's "salir"; the others return at once.
int Ejecutar_Aula(const QStringList& argumentos, QTextStream& out, QTextStream& err);
