/*
 * Checks names taken from files before they become paths, refusing those that could climb out of
 * the folder.
 */
#include "core/rutinas/Nombres_Seguros.h"

#include <QDir>

namespace {
bool tieneUnidad(const QString& n) { return n.size() >= 2 && n[1] == u':' && n[0].isLetter(); }
} // namespace

bool Es_Nombre_Plano(const QString& nombre)
{
    const QString n = nombre.trimmed();
    if (n.isEmpty() || n == u"." || n == u"..") return false;
    if (n.contains(u'/') || n.contains(u'\\') || n.contains(QChar(0)) || tieneUnidad(n)) return false;
    return true;
}

std::optional<QString> Ruta_Dentro_De(const QString& carpeta, const QString& relativa, bool subcarpetas)
{
    const QString n = relativa.trimmed();
    // The trimmed name is both checked and joined, so the path holds exactly what was tested.
    if (!subcarpetas) {
        if (!Es_Nombre_Plano(n)) return std::nullopt;
        return QDir(carpeta).filePath(n);
    }
    QString r = n;
    // Separators are unified before the split, so "a\..\b" yields a ".." piece and is refused,
    // while "a\\b" becomes a/b.
    r.replace(u'\\', u'/');
    if (r.isEmpty() || r.startsWith(u'/') || r.contains(QChar(0)) || tieneUnidad(r)) return std::nullopt;
    const QStringList trozos = r.split(u'/', Qt::SkipEmptyParts);
    if (trozos.isEmpty()) return std::nullopt;
    for (const QString& t : trozos)
        if (t == u"." || t == u"..") return std::nullopt;
    return QDir(carpeta).filePath(trozos.join(u'/'));
}
