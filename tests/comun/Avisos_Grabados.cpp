/*
 * Each call logs its request, then takes the front of its own queue, so answers must be queued in
 * the order they will be asked for.
 */
#include "tests/comun/Avisos_Grabados.h"

Avisos::Respuesta Avisos_Grabados::mensaje(const QString& texto, const QString& titulo, Icono icono, Botones botones,
                                           Respuesta defecto)
{
    mostrados.append({texto, titulo, icono, botones});
    // An Aceptar-only box ignores defecto; a queued answer is returned without checking it against
    // botones.
    if (respuestas.isEmpty()) return botones == Botones::Aceptar ? Respuesta::Aceptar : defecto;
    return respuestas.takeFirst();
}

std::optional<QString> Avisos_Grabados::entrada(const QString& aviso, const QString& titulo)
{
    mostrados.append({aviso, titulo, Icono::Ninguno, Botones::AceptarCancelar});
    if (entradas.isEmpty()) return std::nullopt;
    return entradas.takeFirst();
}

// The filter is ignored, so tests can check only the title.
QString Avisos_Grabados::abrirArchivo(const QString& titulo, const QString&)
{
    titulosArchivo << titulo;
    return archivos.isEmpty() ? QString() : archivos.takeFirst();
}
