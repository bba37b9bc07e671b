#pragma once
// Where a program of the suite finds the files shipped beside it. Programs live
// together in one folder (the build tree's folder of each, or <prefix>/lib/quizarion
// when installed, reached through links in <prefix>/bin, which
// applicationDirPath() resolves); shipped data lie in <prefix>/share/quizarion, and
// what the CD builder copies to a disc (the launcher is a compiled program) in
// <prefix>/lib/quizarion/instalar.

#include <QString>

// The folder of the files the CD builder puts on a disc beside the works (the launcher
// `iniciar`, `icono.ico`, `instalar.sh` and `quizarion.deb`): `instalar/` beside the
// running program (the editor's in the build tree, <prefix>/lib/quizarion/instalar
// installed), the editor's from the build tree's other programs.
// With neither present, the first (so a message names where it was looked for).
QString Carpeta_Instalar();
// The same for a program in `carpetaPrograma`.
QString Carpeta_Instalar(const QString& carpetaPrograma);
