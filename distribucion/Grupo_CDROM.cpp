/*
 * Holds a group of works being edited for a disc: the options, the paths in disc order, which one
 * is selected and whether the group is saved. The editing methods keep these in step, Guardar and
 * Abrir exchange them with a group file, and Proyecto hands them to the build. The selection
 * counts from 1, with 0 for none, so list positions are one lower.
 */
#include "distribucion/Grupo_CDROM.h"

#include "core/formatos/Archivos_Texto.h"

QString Tipo_Trabajo(int modo)
{
    switch (modo) {
    case 0: return QStringLiteral("Test");
    case 1: return QStringLiteral("T/C");
    case 2: return QStringLiteral("Curso");
    default: return {};
    }
}

Fila_Grupo_CDROM Leer_Fila_CDROM(const QString& paquete)
{
    const Cabecera_Test c = Cabecera_Paquete_CDROM(paquete);
    return {c.Titulo.trimmed(), Tipo_Trabajo(c.Modo_Test)};
}

void Grupo_CDROM::Nuevo(const QString& nuevoIdentificador)
{
    autoejecucion = poner_icono = incluir_instalador = true;
    trabajos.clear();
    seleccionado = 0;
    identificador = nuevoIdentificador;
    guardado = true;
}

Grupo_CDROM::Anadido Grupo_CDROM::Anadir(const QStringList& rutas)
{
    if (cuenta() >= kMaximo) return Anadido::Lleno;
    // With room for 3 and five paths given, the first three go in and the answer is Algunos.
    const qsizetype sitio = kMaximo - cuenta();
    trabajos += rutas.mid(0, sitio);
    if (seleccionado == 0 && cuenta() > 0) seleccionado = 1;
    guardado = false;
    return rutas.size() > sitio ? Anadido::Algunos : Anadido::Todos;
}

bool Grupo_CDROM::Quitar_Pregunta() const { return cuenta() > 1; }

bool Grupo_CDROM::Quitar()
{
    if (cuenta() == 0 || seleccionado < 1 || seleccionado > cuenta()) return false;
    guardado = false;
    trabajos.removeAt(seleccionado - 1);
    // The selection keeps its number and so falls on the work that followed; taking away the last
    // of three moves it to 2.
    if (cuenta() == 0) seleccionado = 0;
    else if (seleccionado > cuenta()) seleccionado = cuenta();
    return true;
}

bool Grupo_CDROM::Subir()
{
    if (!Puede_Subir()) return false;
    guardado = false;
    // With work 3 selected, positions 2 and 1 change places; the selection then follows the work
    // to 2.
    trabajos.swapItemsAt(seleccionado - 1, seleccionado - 2);
    --seleccionado;
    return true;
}

bool Grupo_CDROM::Bajar()
{
    if (!Puede_Bajar()) return false;
    guardado = false;
    trabajos.swapItemsAt(seleccionado - 1, seleccionado);
    ++seleccionado;
    return true;
}

Resultado Grupo_CDROM::Guardar(const QString& ruta)
{
    Archivos_Texto::Grupo_Trabajos g;
    g.identificador = identificador.trimmed();
    g.autoejecucion = autoejecucion;
    g.poner_icono = poner_icono;
    g.incluir_instalador = incluir_instalador;
    g.titulo = titulo.trimmed();
    for (const QString& t : trabajos) g.trabajos << t.trimmed();
    Resultado r = Archivos_Texto::Escribir_Grupo(ruta, g);
    if (r) guardado = true;
    return r;
}

Grupo_CDROM::Abierto Grupo_CDROM::Abrir(const QString& ruta)
{
    Archivos_Texto::Grupo_Trabajos g;
    bool marca = false;
    if (!Archivos_Texto::Leer_Grupo(ruta, g, marca)) return Abierto::Error;
    identificador = g.identificador.trimmed();
    guardado = true;
    // An unreadable file has changed nothing by this point; one without the mark has already
    // replaced the identifier and set `guardado`, while the options, title and works stay as they
    // were.
    if (!marca) return Abierto::Sin_Marca;
    autoejecucion = g.autoejecucion;
    poner_icono = g.poner_icono;
    incluir_instalador = g.incluir_instalador;
    titulo = g.titulo.trimmed();
    // The works end at the first empty path, as the grid shows them.
    trabajos.clear();
    for (const QString& t : g.trabajos) {
        if (t.trimmed().isEmpty()) break;
        trabajos << t.trimmed();
    }
    seleccionado = trabajos.isEmpty() ? 0 : 1;
    return Abierto::Bien;
}

Proyecto_CDROM Grupo_CDROM::Proyecto() const
{
    return {identificador, titulo, autoejecucion, poner_icono, incluir_instalador, trabajos};
}
