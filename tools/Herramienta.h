#pragma once
// The `quizarion` command-line tool, callable in-process so tests drive it directly.
//   quizarion info FILE [--json]
//   quizarion verify FILE.trk
//   quizarion unpack FILE.trk DIR
//   quizarion pack MANIFEST.json OUT.trk
//   quizarion import BANK.{gift,txt,xml} OUT.trk [--title T]
//   quizarion export FILE.trk OUT.{gift,xml}
//   quizarion setting get|set|delete APPLICATION SECTION [KEY [VALUE]]
//   quizarion cd OUTDIR --id ID --title TITLE [--no-autorun] [--no-icon] [--no-installer]
//                [--instalar DIR] WORK.trk...
//   quizarion pdf WORK.trk OUT.pdf [--versiones N] [--sin-clave] [--hoja-respuestas]
//                [--explicaciones] [--semilla N] [--papel a4|carta]
// Errors are one line on standard error and a non-zero exit status.

#include <QStringList>
#include <QTextStream>

namespace salida_herramienta {
inline constexpr int kBien = 0;
inline constexpr int kError = 1;     // usage or a failed operation
inline constexpr int kIlegible = 2;  // the file cannot be read (verify: the player's path error)
} // namespace salida_herramienta

int Ejecutar_Herramienta(const QStringList& argumentos, QTextStream& out, QTextStream& err);

// Whether a command needs a GUI application object: `pack`, `import`, `export` and
// `pdf` lay rich text out with fonts. Every other command runs on a core one, which starts
// several times faster and needs no display or platform plugin.
bool Necesita_Gui(const QString& orden);
