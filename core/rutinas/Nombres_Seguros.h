#pragma once
// Names read from files (a work's Archivo, a group's entries, part names) decide
// where the programs read and write. They go through here, so that no file can make
// a program leave the folder it meant to use.

#include <QString>
#include <optional>

// True for a plain file name: not empty, no separators, no drive, not "." or "..".
bool Es_Nombre_Plano(const QString& nombre);

// The path of `relativa` inside `carpeta`, or nothing when it would leave it
// (absolute paths, "..", drive letters, NULs). With `subcarpetas` false only a plain
// name is accepted. Backslashes from Windows files count as separators.
std::optional<QString> Ruta_Dentro_De(const QString& carpeta, const QString& relativa, bool subcarpetas = false);
