#pragma once
// The editor's default theme: the carried pictures written into sistema/ in nine
// groups, each with its flag in section Quizmak3003, so a start after the first
// writes nothing; and the measure of a theme picture into the header.

#include "ui/Avisos.h"
#include "core/formatos/Cabecera_Test.h"
#include "core/formatos/Paquete.h"
#include "core/formatos/Tema.h"

#include <QString>
#include <optional>
#include <span>
#include <vector>

struct Grupo_Graficos
{
    const char* bandera;               // key in section Quizmak3003
    std::vector<Imagen_Tema> imagenes;
    QString mensaje;                   // shown when writing fails
};

// The nine groups in the order the start-up writes them.
std::span<const Grupo_Graficos> Grupos_Graficos();

// Writes the group's carried pictures into `sistema` (each file replaced whole) and
// points their slots at them, unless its flag reads "True" and its files are all
// there. Stores the flag "True"
// after, or "False" with the group's message (title "ERROR") on failure.
bool Instalar_Graficos(const Grupo_Graficos& grupo, const QString& sistema, Tabla_Partes& partes, Avisos& avisos);
// Every group in order; false at the first that fails.
bool Instalar_Todos_Graficos(const QString& sistema, Tabla_Partes& partes, Avisos& avisos);

// Writes the carried default of picture `i` as the file `ruta`, replacing it whole.
[[nodiscard]] Resultado Restaurar_Grafico(Imagen_Tema i, const QString& ruta);
// Copies the picture file `origen` over `destino`, replacing it whole only once the
// copy is complete.
[[nodiscard]] Resultado Copiar_Grafico(const QString& origen, const QString& destino);

struct Medida_Grafico
{
    int ancho = 0, alto = 0;
    qint64 bytes = 0;
};
// Reads the size of the picture at `ruta` and records the size the player shows it at
// (Tamano_Visible_Tema) in the header's element 100 + k (X = Y = 0, option 1); the
// measure returned is the picture's own. Nothing when it is no picture Qt can open.
std::optional<Medida_Grafico> Medir_Grafico(const QString& ruta, Imagen_Tema i, Cabecera_Test& c);
// "Gráficos. Medidas:  w X  h  Tamaño:  n".
QString Titulo_Medida(const Medida_Grafico& m);
