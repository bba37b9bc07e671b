#pragma once
// Media class of a multimedia name, and the chunked block copy between files.

#include <QString>

class QIODevice;

enum class Variante_Multimedia { Editor, Player };

// 0 none, 1 video, 2 sound, 3 Flash, 4 picture, 5 the test's logo; pictures that
// must first go through the image importer are -1 in the editor and 0 in the player.
int Clase_Multimedia(const QString& nombre, Variante_Multimedia variante);

// Kind of a media file as the part table stores it: the last three characters of its name.
QString Tipo_Multimedia(const QString& nombre);
