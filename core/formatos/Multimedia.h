#pragma once
// Media class of a multimedia name, and its kind as the part table stores it.

#include <QString>

enum class Variante_Multimedia { Editor, Player };

// What Clase_Multimedia returns.
namespace clase_multimedia {
inline constexpr int kImportar = -1; // a picture that must first go through the editor's image importer
inline constexpr int kNinguna = 0;
inline constexpr int kVideo = 1;
inline constexpr int kSonido = 2;
inline constexpr int kFlash = 3;
inline constexpr int kImagen = 4;
inline constexpr int kLogotipo = 5;  // the test's logo (part kind "log")
} // namespace clase_multimedia

// The class of a media name by its last three letters; pictures the importer must
// convert are kImportar in the editor and kNinguna in the player.
int Clase_Multimedia(const QString& nombre, Variante_Multimedia variante);

// Kind of a media file as the part table stores it: the last three characters of its name.
QString Tipo_Multimedia(const QString& nombre);
