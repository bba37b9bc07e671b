#include "ui/Dialogos_Comunes.h"

#include <QFileInfo>

QString Dialogos_Comunes::Con_Extension(const QString& ruta, const QString& filtro)
{
    QStringList extensiones;
    const QStringList trozos = filtro.split(u'|', Qt::SkipEmptyParts);
    for (int i = 1; i < trozos.size(); i += 2)
        for (const QString& patron : trozos[i].split(u';', Qt::SkipEmptyParts)) {
            const QString p = patron.trimmed();
            // Only a plain "*.ext": "*.*" names no extension to add.
            if (p.startsWith(QStringLiteral("*.")) && p.size() > 2 && !p.mid(2).contains(u'*') && !p.mid(2).contains(u'?'))
                extensiones << p.mid(1);
        }
    if (extensiones.isEmpty()) return ruta;
    const QString nombre = QFileInfo(ruta).fileName();
    if (nombre.isEmpty()) return ruta;
    for (const QString& e : extensiones)
        if (nombre.endsWith(e, Qt::CaseInsensitive) && nombre.size() > e.size()) return ruta;
    // "repaso." takes the extension without doubling its dot.
    return (ruta.endsWith(u'.') ? ruta.chopped(1) : ruta) + extensiones.first();
}

QString Dialogos_Comunes::guardar(const QString& titulo, const QString& filtro, const QString& carpeta)
{
    QString inicio = carpeta;
    for (;;) {
        const QString elegido = elegirGuardar(titulo, filtro, inicio);
        if (elegido.isEmpty()) return {};
        const QString ruta = Con_Extension(elegido, filtro);
        if (ruta == elegido || !QFileInfo::exists(ruta) || confirmarReemplazo(titulo, ruta)) return ruta;
        // Not to be replaced: the dialog again, on the name the author can change.
        inicio = ruta;
    }
}
