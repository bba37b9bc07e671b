#pragma once
// The player speaks Spanish: Qt's own buttons and dialogs too (Sí / No / Aceptar /
// Cancelar), and the Windows fonts the authors' texts name are drawn with fonts of
// the same metrics, so texts wrap where their authors saw them wrap.

class QCoreApplication;

// Loads Qt's Spanish translation into the application; false when it is not installed.
bool Cargar_Traduccion_Qt(QCoreApplication& app);
void Sustituir_Fuentes();
