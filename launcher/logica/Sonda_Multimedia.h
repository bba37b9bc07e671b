#pragma once
// The launcher's check that the player's media components are installed: the
// player's movie module (beside the player, where the package installs it, or where
// the build put it) opens and
// offers its factory, and Qt Multimedia's GStreamer backend is there to play with.

#include <QString>
#include <QStringList>

// Where the movie module of the player at `player` (full path of the program) is
// looked for, in order.
QStringList Rutas_Modulo_Pelicula(const QString& player);

// True when the module opens from one of those places and the backend plugin loads.
bool Componentes_Multimedia_Instalados(const QString& player);
