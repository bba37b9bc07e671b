/*
 * Turns a word typed in a command box into deletions in the settings store, and returns an
 * Efecto_Comando that tells the window what to show and whether to end the program. Both runners
 * upper-case the text and compare it whole, so the store is touched only on an exact word. The two
 * editor words work on the same section, kSeccionGraficos.
 */
#include "core/ajustes/Comandos.h"

#include "core/ajustes/ClavesAjustes.h"

namespace comandos {
QString Aviso_Quizpilot() { return QStringLiteral("Manipular con precaución"); }
QString Titulo_Quizpilot() { return QStringLiteral("Comandos"); }
QString Aviso_Quizmak()
{
    return QStringLiteral("\tListado de comandos:\n\nDELGRAFICOS = Restaura los gráficos predefinidos.\n"
                          "DELALLREG = Borra todos los REGISTROS\n");
}
QString Titulo_Quizmak() { return QStringLiteral("Manipular con precaución."); }
} // namespace comandos

void Olvidar_Graficos()
{
    // Deletes key by key, so anything else kept in this section stays.
    for (const char* bandera : ajustes::kBanderasGraficos)
        Ajustes::Borrar_Ajuste(QString::fromLatin1(ajustes::kAplicacion), QString::fromLatin1(ajustes::kSeccionGraficos),
                               QString::fromLatin1(bandera));
}

Efecto_Comando Ejecutar_Comando_Quizpilot(const QString& texto)
{
    // Only case is forgiven here: "delallreg" matches, but a space before or after it gives the
    // empty effect, with no message and no ending.
    if (texto.toUpper() != u"DELALLREG") return {};
    Ajustes::Borrar_Seccion(QString::fromLatin1(ajustes::kAplicacion), QString::fromLatin1(ajustes::kSeccionPlayer));
    return {false, QStringLiteral("Registro de Quizarion Quizpilot BORRADO"), QStringLiteral("Atención"), true};
}

Efecto_Comando Ejecutar_Comando_Quizmak(const QString& texto)
{
    const QString palabra = texto.toUpper().trimmed();
    const QString app = QString::fromLatin1(ajustes::kAplicacion);
    const QString seccion = QString::fromLatin1(ajustes::kSeccionGraficos);
    if (palabra == u"DELALLREG") {
        Ajustes::Borrar_Seccion(app, seccion);
    } else if (palabra == u"DELGRAFICOS") {
        Olvidar_Graficos();
    } else {
        return {true, QStringLiteral("Comando desconocido."), QStringLiteral("Error."), false};
    }
    return {true, QStringLiteral("Reinicie el programa para que surtan efecto los cambios."), QStringLiteral("Cerrar."), true};
}
