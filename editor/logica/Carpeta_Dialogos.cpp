/*
 * Picks a dialog's starting folder from a stored setting per file kind, with fallbacks, and
 * updates that setting after use.
 */
#include "editor/logica/Carpeta_Dialogos.h"

#include "core/ajustes/ClavesAjustes.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace carpeta_dialogos {

namespace {
const ClaveAjuste& Clave(Tipo t)
{
    switch (t) {
    case Tipo::Trabajos: return ajustes::Carpeta_Trabajos;
    case Tipo::Preguntas: return ajustes::Carpeta_Preguntas;
    case Tipo::Multimedia: return ajustes::Carpeta_Multimedia;
    }
    // Reached only by a value outside the enumeration; it keeps every path returning a valid key.
    return ajustes::Carpeta_Trabajos;
}
} // namespace

QString Inicio(Tipo tipo)
{
    const QString usada = Clave(tipo).leer();
    // The stored folder may have been deleted or unmounted since it was saved.
    if (!usada.isEmpty() && QFileInfo(usada).isDir()) return usada;
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documentos.isEmpty() && QFileInfo(documentos).isDir()) return documentos;
    return QDir::homePath();
}

void Recordar(Tipo tipo, const QString& archivo)
{
    if (archivo.isEmpty()) return;
    // Drops the file name: "/obras/a/t1" gives "/obras/a". An unchanged folder is not written
    // again.
    const QString carpeta = QFileInfo(archivo).absolutePath();
    // Remembering is a convenience: a store that cannot be written changes nothing else.
    if (carpeta != Clave(tipo).leer()) (void)Clave(tipo).guardar(carpeta);
}

} // namespace carpeta_dialogos
