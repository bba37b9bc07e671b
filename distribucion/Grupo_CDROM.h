#pragma once
// The group of works of the CDROM window without widgets: the works in CD order,
// the selected row, the options, the identifier and title, and whether the group
// has unsaved changes; saved to and opened from work group files (.grk).

#include "distribucion/Construir_CDROM.h"
#include "core/rutinas/Resultado.h"

#include <QString>
#include <QStringList>

// One row of the grid: the package's title and the word of its mode. A package that
// is missing or shorter than a header shows an empty title and the word of mode 0.
struct Fila_Grupo_CDROM
{
    QString titulo;
    QString tipo;
};
Fila_Grupo_CDROM Leer_Fila_CDROM(const QString& paquete);
// 0 "Test", 1 "T/C", 2 "Curso"; any other mode has no word.
QString Tipo_Trabajo(int modo);

class Grupo_CDROM
{
public:
    static constexpr int kMaximo = disco_cd::kMaxTrabajos;

    QStringList trabajos;  // full package paths, positions 1..count at [0..count-1]
    int seleccionado = 0;  // 1..count, 0 = none
    bool guardado = true;
    QString identificador;
    QString titulo = QStringLiteral("Sin título");
    bool autoejecucion = true;
    bool poner_icono = true;
    bool incluir_instalador = true;

    int cuenta() const { return int(trabajos.size()); }

    // A new group: no works, all options on, the given identifier, saved. The title stays.
    void Nuevo(const QString& nuevoIdentificador);

    enum class Anadido { Todos, Lleno, Algunos };
    // Adds in the given order while there is room. Lleno: nothing added, the group
    // was full; Algunos: the first ones were added, the rest left out.
    Anadido Anadir(const QStringList& rutas);

    // Whether removing the selected work asks first (it does unless it is the only one).
    bool Quitar_Pregunta() const;
    // Removes the selected work; the selection stays or moves to the new last row.
    bool Quitar();

    bool Puede_Subir() const { return seleccionado >= 2 && seleccionado <= cuenta() && cuenta() >= 2; }
    bool Puede_Bajar() const { return seleccionado >= 1 && seleccionado < cuenta() && cuenta() > 1; }
    bool Subir();
    bool Bajar();

    // Writes the group file; the group is saved when it succeeds.
    [[nodiscard]] Resultado Guardar(const QString& ruta);

    enum class Abierto { Bien, Sin_Marca, Error };
    // Reads a group file. Sin_Marca: only the identifier changed ("Error de CRC");
    // Error: the file could not be read, nothing changed. Saved afterwards unless Error.
    Abierto Abrir(const QString& ruta);

    Proyecto_CDROM Proyecto() const;
};
