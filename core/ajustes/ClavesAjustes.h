#pragma once
// Every lasting setting of the suite, named once with its default.
// Read and write them through these entries, never through scattered literals.

#include "core/ajustes/Ajustes.h"

struct ClaveAjuste
{
    const char* aplicacion;
    const char* seccion;
    const char* clave;
    const char* defecto;

    QString leer() const
    {
        return Ajustes::Leer_Ajuste(QString::fromLatin1(aplicacion), QString::fromLatin1(seccion),
                                    QString::fromLatin1(clave), QString::fromUtf8(defecto));
    }
    [[nodiscard]] bool guardar(const QString& valor) const
    {
        return Ajustes::Guardar_Ajuste(QString::fromLatin1(aplicacion), QString::fromLatin1(seccion),
                                       QString::fromLatin1(clave), valor);
    }
    void borrar() const
    {
        Ajustes::Borrar_Ajuste(QString::fromLatin1(aplicacion), QString::fromLatin1(seccion),
                               QString::fromLatin1(clave));
    }
};

namespace ajustes {

inline constexpr const char* kAplicacion = "Quizarion";
inline constexpr const char* kSeccionPlayer = "Quizpilot";
inline constexpr const char* kSeccionEditor = "Quizmak";
// The editor's section followed by the writer version.
inline constexpr const char* kSeccionGraficos = "Quizmak3003";

// Player.
inline constexpr ClaveAjuste RutaAPP_Player{kAplicacion, kSeccionPlayer, "RutaAPP", ""};
inline constexpr ClaveAjuste DelayInicio{kAplicacion, kSeccionPlayer, "DelayInicio", "3000"};
inline constexpr ClaveAjuste SERVIDOR{kAplicacion, kSeccionPlayer, "SERVIDOR", ""};
inline constexpr ClaveAjuste SERVIDORRUTA{kAplicacion, kSeccionPlayer, "SERVIDORRUTA", ""};
inline constexpr ClaveAjuste SERVIDORTEST{kAplicacion, kSeccionPlayer, "SERVIDORTEST", ""};
inline constexpr ClaveAjuste Reg_TRK{kAplicacion, kSeccionPlayer, "Reg_TRK", "False"};
inline constexpr ClaveAjuste Windows_Startup{kAplicacion, kSeccionPlayer, "Windows Startup", "0"};
inline constexpr ClaveAjuste PASS2{kAplicacion, kSeccionPlayer, "PASS2", ""};
inline constexpr ClaveAjuste SND_V{kAplicacion, kSeccionPlayer, "SND_V", "0"};
inline constexpr ClaveAjuste SND_N{kAplicacion, kSeccionPlayer, "SND_N", "0"};
// The command the classroom keypad's administrator runs to shut the computer down.
inline constexpr ClaveAjuste Comando_Apagado{kAplicacion, kSeccionPlayer, "Comando_Apagado", "systemctl poweroff"};
inline constexpr ClaveAjuste CDROM{kAplicacion, kSeccionPlayer, "CDROM", ""};
// The maker's web address shown in the version message.
inline constexpr ClaveAjuste Web{kAplicacion, kSeccionPlayer, "Web", "https://www.quizarion.es"};
// How large the run screens are drawn: Auto (fill the screen), a factor, or No (see Escala_Pantalla).
inline constexpr ClaveAjuste Escala{kAplicacion, kSeccionPlayer, "Escala", "Auto"};

// Editor: installation path and defaults of new tests and questions.
inline constexpr ClaveAjuste RutaAPP_Editor{kAplicacion, kSeccionEditor, "RutaAPP", ""};
// The player's installer package (.deb) that the CD builder puts on a disc, as the user
// named it; empty: looked for where the programs are installed.
inline constexpr ClaveAjuste Paquete_Instalador{kAplicacion, kSeccionEditor, "Paquete_Instalador", ""};
inline constexpr ClaveAjuste TDoc_Relacionada{kAplicacion, kSeccionEditor, "TDoc_Relacionada", ""};
inline constexpr ClaveAjuste TDoc_ISBN{kAplicacion, kSeccionEditor, "TDoc_ISBN", ""};
inline constexpr ClaveAjuste TDoc_Autor{kAplicacion, kSeccionEditor, "TDoc_Autor", ""};
inline constexpr ClaveAjuste TDoc_Pagina{kAplicacion, kSeccionEditor, "TDoc_Pagina", ""};
inline constexpr ClaveAjuste TDoc_Capitulo{kAplicacion, kSeccionEditor, "TDoc_Capitulo", ""};
inline constexpr ClaveAjuste Letras_Color{kAplicacion, kSeccionEditor, "Letras_Color", "0"};
inline constexpr ClaveAjuste Num_Respuestas{kAplicacion, kSeccionEditor, "Num_Respuestas", "3"};
inline constexpr ClaveAjuste Multiple{kAplicacion, kSeccionEditor, "Multiple", "0"};
inline constexpr ClaveAjuste Numerica{kAplicacion, kSeccionEditor, "Numerica", "0"};
inline constexpr ClaveAjuste Autor{kAplicacion, kSeccionEditor, "Autor", "Desconocido"};
inline constexpr ClaveAjuste Tiempo_Respuesta{kAplicacion, kSeccionEditor, "Tiempo_Respuesta", "30"};
inline constexpr ClaveAjuste Modo_Test{kAplicacion, kSeccionEditor, "Modo_Test", "1"};
inline constexpr ClaveAjuste Doc_Relacionada{kAplicacion, kSeccionEditor, "Doc_Relacionada", ""};
inline constexpr ClaveAjuste Doc_ISBN{kAplicacion, kSeccionEditor, "Doc_ISBN", ""};
inline constexpr ClaveAjuste Doc_Autor{kAplicacion, kSeccionEditor, "Doc_Autor", ""};
inline constexpr ClaveAjuste Doc_Pagina{kAplicacion, kSeccionEditor, "Doc_Pagina", ""};
inline constexpr ClaveAjuste Doc_Capitulo{kAplicacion, kSeccionEditor, "Doc_Capitulo", ""};
inline constexpr ClaveAjuste Edad{kAplicacion, kSeccionEditor, "Edad", "20"};
inline constexpr ClaveAjuste Dificultad{kAplicacion, kSeccionEditor, "Dificultad", "0"};
inline constexpr ClaveAjuste Punt_Acierto{kAplicacion, kSeccionEditor, "Punt_Acierto", "1"};
inline constexpr ClaveAjuste Punt_Fallo{kAplicacion, kSeccionEditor, "Punt_Fallo", "-0.25"};
inline constexpr ClaveAjuste Punt_NC{kAplicacion, kSeccionEditor, "Punt_NC", "-0.25"};
// The rich-text editor's two stored fonts. Flags are read as "nonzero is on"; the
// colour is a 0x00BBGGRR number in decimal (8388608 = dark blue).
inline constexpr ClaveAjuste RTB_Name1{kAplicacion, kSeccionEditor, "RTB_Name1", "Arial"};
inline constexpr ClaveAjuste RTB_Size1{kAplicacion, kSeccionEditor, "RTB_Size1", "10"};
inline constexpr ClaveAjuste RTB_Bold1{kAplicacion, kSeccionEditor, "RTB_Bold1", "1"};
inline constexpr ClaveAjuste RTB_Italic1{kAplicacion, kSeccionEditor, "RTB_Italic1", "1"};
inline constexpr ClaveAjuste RTB_Underline1{kAplicacion, kSeccionEditor, "RTB_Underline1", "1"};
inline constexpr ClaveAjuste RTB_Color1{kAplicacion, kSeccionEditor, "RTB_Color1", "8388608"};
inline constexpr ClaveAjuste RTB_Name2{kAplicacion, kSeccionEditor, "RTB_Name2", "Arial"};
inline constexpr ClaveAjuste RTB_Size2{kAplicacion, kSeccionEditor, "RTB_Size2", "10"};
inline constexpr ClaveAjuste RTB_Bold2{kAplicacion, kSeccionEditor, "RTB_Bold2", "1"};
inline constexpr ClaveAjuste RTB_Italic2{kAplicacion, kSeccionEditor, "RTB_Italic2", "1"};
inline constexpr ClaveAjuste RTB_Underline2{kAplicacion, kSeccionEditor, "RTB_Underline2", "1"};
inline constexpr ClaveAjuste RTB_Color2{kAplicacion, kSeccionEditor, "RTB_Color2", "8388608"};

// Where the editor's open and save dialogs start: the folder last used for works
// (.trk, .grk), for question files (.prk) and for pictures and media. Empty until a
// dialog has been used; the documents folder then.
inline constexpr ClaveAjuste Carpeta_Trabajos{kAplicacion, kSeccionEditor, "Carpeta_Trabajos", ""};
inline constexpr ClaveAjuste Carpeta_Preguntas{kAplicacion, kSeccionEditor, "Carpeta_Preguntas", ""};
inline constexpr ClaveAjuste Carpeta_Multimedia{kAplicacion, kSeccionEditor, "Carpeta_Multimedia", ""};

// The installation's owner name, read by the work identity.
inline constexpr ClaveAjuste Nom{"QUIZARION", "QUIZMAKV3", "Nom", ""};

// The nine flags that say the editor's default theme pictures are written.
inline constexpr const char* kBanderasGraficos[9] = {
    "Botones", "BienMal", "Opciones", "Fondo", "GranFondo", "LOGOTIPO", "SUPERADO", "NOSUPERADO", "EVALFondo"};

} // namespace ajustes
