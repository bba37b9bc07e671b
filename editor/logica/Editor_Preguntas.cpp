/*
 * Writes one record into a newly created file and removes that file when the write fails.
 */
#include "editor/logica/Editor_Preguntas.h"

#include "core/rutinas/Archivos_Seguros.h"

#include <QFile>

Resultado Crear_Pregunta(const QString& archivo, const Registro_Pregunta& registro)
{
    QFile f;
    if (auto r = Crear_Archivo_Nuevo(archivo, f); !r) return r;
    const QByteArray b = registro.A_Bytes();
    if (f.write(b) != b.size() || !f.flush()) {
        // Taken before remove(), which resets the file's error.
        const Resultado r = Resultado::deArchivo(f, true);
        f.remove();
        return r;
    }
    return Resultado::bien();
}
