#pragma once
// The real backends of the media widget, made on demand. The movie backend lives in
// its own module: the first call opens it, and with it Qt Multimedia; a program that
// never plays a file never loads either.

#include <QString>
#include <QStringList>

#include <memory>

class Motor_Multimedia;
class QWidget;

// The folders a module is looked for in, in order: the program's own folder, the folder
// of the suite's media library (which the dynamic linker found through the program's
// run path) and the install prefix's program folder. Never a folder written in at build
// time, so an installed program loads no module from a build tree.
QStringList Carpetas_Modulos_Multimedia();

// A movie backend drawing inside `anfitrion`; nullptr when its module cannot be
// opened (the file then leaves the box empty, as any file that cannot be played).
std::unique_ptr<Motor_Multimedia> Crear_Motor_Pelicula(QWidget* anfitrion);

// Whether the movie backend's module is already open (tests: nothing loads it early).
bool Motor_Pelicula_Cargado();

// A Flash backend drawing inside `anfitrion`, from its own module (and with it Qt
// WebEngine) opened on the first call; nullptr when the suite was built without it or
// the module or its player files are missing.
std::unique_ptr<Motor_Multimedia> Crear_Motor_Flash(QWidget* anfitrion);

// Starts the Flash backend's engine and player ahead of the first animation (they take
// seconds), without waiting for them; nothing when the suite was built without it.
void Preparar_Motor_Flash();
