#pragma once
// The author's lock code (the header's Bloqueo, 0 = not locked): the check the
// guarded commands run first, and the lock dialog behind Ctrl+Alt+K. Both ask
// through the message service's input box, so tests answer them.

#include "ui/Avisos.h"
#include "editor/logica/Documento_Test.h"

// Whether a guarded command (save, save as, new question, edit question) may go on:
// at once when the document is unlocked or proved; otherwise the code is asked, and
// the right one proves the document. A wrong answer, or none, ends the command
// silently.
bool Comprobar_Bloqueo(Documento_Test& d, Avisos& avisos);

// The lock dialog: the current code (on a locked work) and Yes keeps the lock with
// that code, No removes it; on an unlocked work a number and Yes locks it. A wrong
// old code only tells so. Cancelling the code box changes nothing. Changing the code
// does not mark the document unsaved.
void Dialogo_Bloqueo(Documento_Test& d, Avisos& avisos);
