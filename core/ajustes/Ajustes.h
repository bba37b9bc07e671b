#pragma once
// The per-user settings store shared by the three programs: application / section /
// key -> text, read with a default. Each application is one INI file,
// $XDG_CONFIG_HOME/Quizarion/<application in lower case>.ini, which people also edit by
// hand (Archivo_Ini says how it is read). Application, section and key names are
// compared without case ("Quizarion" and "QUIZARION" are one file, "quizpilot" finds
// "Quizpilot"); a new key is written with the spelling given, an existing one keeps the
// spelling it has in the file. A change rewrites only its own line, and a file whose
// values did not change is not written at all.

#include <QString>
#include <QStringList>

class Ajustes
{
public:
    static QString Leer_Ajuste(const QString& aplicacion, const QString& seccion,
                               const QString& clave, const QString& defecto = {});
    // False when the names or the value cannot be written (a line break, a "=" in the
    // key, a "]" in the section) or the file cannot be read or written.
    [[nodiscard]] static bool Guardar_Ajuste(const QString& aplicacion, const QString& seccion,
                                             const QString& clave, const QString& valor);
    // Failures of deleting are ignored by every caller, so these report nothing.
    static void Borrar_Seccion(const QString& aplicacion, const QString& seccion);
    static void Borrar_Ajuste(const QString& aplicacion, const QString& seccion, const QString& clave);

    // The keys of a section as spelled in the file (for the tool and the tests).
    static QStringList Claves(const QString& aplicacion, const QString& seccion);
    // The folder of the INI files and the file of one application.
    static QString Carpeta();
    static QString Archivo(const QString& aplicacion);
};
