#pragma once
// Texts that reach the teacher's terminal from outside (what a computer sends, names
// and titles from files the students can write): control characters would move the
// cursor, retitle the window or clear the screen, so every character that is not
// printable becomes a space.

#include <QString>

// `texto` with every non-printable character as a space, cut to `largo` characters
// (no cut when negative) and trimmed.
QString Texto_Consola(const QString& texto, int largo = -1);
