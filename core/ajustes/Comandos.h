#pragma once
// The hidden command box of the player and the editor, as logic: what a typed word
// does to the settings store and what the program must show and do afterwards.
// The windows own the input box and the message box.

#include <QString>

struct Efecto_Comando
{
    bool pitido = false;   // the editor beeps before its message
    QString mensaje;       // empty: nothing to show
    QString titulo;
    bool terminar = false; // the program ends afterwards
};

namespace comandos {
// The player's box: prompt "Manipular con precaución", title "Comandos".
QString Aviso_Quizpilot();
QString Titulo_Quizpilot();
// The editor's box.
QString Aviso_Quizmak();
QString Titulo_Quizmak();
} // namespace comandos

// Deletes the flags of the editor's nine default picture groups, so that its next start
// writes every default theme picture again (DELGRAFICOS, and a designer that finds a
// theme picture missing).
void Olvidar_Graficos();

// Runs a word typed in the player's box (upper-cased here).
Efecto_Comando Ejecutar_Comando_Quizpilot(const QString& texto);
// Runs a word typed in the editor's box (upper-cased and trimmed here).
Efecto_Comando Ejecutar_Comando_Quizmak(const QString& texto);
