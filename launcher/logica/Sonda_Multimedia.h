#pragma once
// The launcher's check that the player's media components are installed, without
// starting any of them: the player's movie module (beside the player, or where the
// package installs it; never a folder written in at build time) opens and offers its factory, and
// Qt Multimedia's GStreamer backend is there to play with. When the suite was built
// with Flash animations, the Flash module must also open from the folder of that same
// movie module (the two are installed together, so one found elsewhere would not be
// the player's) and offer its factory, with the player's scripts in ruffle/ beside it.
// Opening the Flash module loads the browser engine's libraries, which proves them
// installed, but starts no engine: that would cost seconds at every disc start.

#include <QString>
#include <QStringList>

// Where the movie module of the player at `player` (full path of the program) is
// looked for, in order.
QStringList Rutas_Modulo_Pelicula(const QString& player);

// The Flash module that goes with the movie module at `moduloPelicula`: the same
// folder. Empty when the suite was built without Flash animations.
QString Ruta_Modulo_Flash(const QString& moduloPelicula);

// True when the movie module opens from the first of those places where it opens at
// all, the Flash module (if built) is whole beside it, and the backend plugin loads.
bool Componentes_Multimedia_Instalados(const QString& player);
