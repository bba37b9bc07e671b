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
inline constexpr int kLogotipo = 5;  // the test's logo (part kind kTipoLogotipo)
} // namespace clase_multimedia

// The part kind and media name of the test's logo: no file of its own, the theme's
// logo is shown. Writers store it in lower case.
inline const QString kTipoLogotipo = QStringLiteral("log");

// Whether a media name or kind is the logo: in any case, blanks around it aside, as
// stored files and the player have always taken it.
bool Es_Logotipo(const QString& tipo);

// The class of a media name by its last three letters alone, in any case: video,
// sound, Flash, picture or logo; kNinguna for an ending this table does not know.
// Blanks are not trimmed here: the callers decide.
int Clase_Por_Final(const QString& nombre);

// The class of a media name by its last three letters; pictures the importer must
// convert are kImportar in the editor and kNinguna in the player.
int Clase_Multimedia(const QString& nombre, Variante_Multimedia variante);

// Kind of a media file as the part table stores it: the last three characters of its name.
QString Tipo_Multimedia(const QString& nombre);
