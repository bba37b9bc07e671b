#pragma once
// Where the programs find the files shipped with them. The build tree and an install
// share one rule, relative to the running program's own folder (links resolved), so
// the same code works from build/ and from /usr/lib/quizarion/.

#include <QString>

// The folder of the files a CD carries besides its works (the launcher `iniciar`, the
// icon `icono.ico`, the installer `instalar.sh` with `quizarion.deb`), ending with a
// separator: `instalar/` beside the editor in the build tree, or
// `<prefix>/share/quizarion/instalar/` when installed. The first that exists; the
// editor's build-tree one when none does, so a missing file is named where it belongs.
QString Carpeta_Instalar();
