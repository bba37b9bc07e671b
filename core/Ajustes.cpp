/*
 * Reads, writes and deletes text settings in one INI file per application, matching section and
 * key names without regard to case. Each operation opens its own QSettings, so calls share nothing
 * but the file. A name is first looked up as the file spells it, and that spelling is what
 * QSettings then gets.
 */
#include "Ajustes.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Gives back the spelling found in the list, not the one asked for; the first match wins.
QString buscar(const QStringList& nombres, const QString& nombre)
{
    for (const QString& n : nombres)
        if (n.compare(nombre, Qt::CaseInsensitive) == 0) return n;
    return {};
}

// The group as spelled in the file, or empty when absent.
QString grupoExistente(QSettings& s, const QString& seccion)
{
    return buscar(s.childGroups(), seccion);
}

// Keys with no group live in QSettings' "General" group; names are never empty here.
bool nombreValido(const QString& n) { return !n.trimmed().isEmpty(); }

} // namespace

QString Ajustes::Carpeta()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Quizarion");
}

QString Ajustes::Archivo(const QString& aplicacion)
{
    return Carpeta() + u'/' + aplicacion.toLower() + QStringLiteral(".ini");
}

// The default covers an invalid name, an absent section and an absent key. A key stored with an
// empty value returns that empty value instead.
QString Ajustes::Leer_Ajuste(const QString& aplicacion, const QString& seccion,
                             const QString& clave, const QString& defecto)
{
    if (!nombreValido(seccion) || !nombreValido(clave)) return defecto;
    QSettings s(Archivo(aplicacion), QSettings::IniFormat);
    const QString grupo = grupoExistente(s, seccion);
    if (grupo.isEmpty()) return defecto;
    s.beginGroup(grupo);
    const QString nombre = buscar(s.childKeys(), clave);
    if (nombre.isEmpty()) return defecto;
    return s.value(nombre).toString();
}

bool Ajustes::Guardar_Ajuste(const QString& aplicacion, const QString& seccion,
                             const QString& clave, const QString& valor)
{
    if (!nombreValido(seccion) || !nombreValido(clave)) return false;
    QDir().mkpath(Carpeta());
    QSettings s(Archivo(aplicacion), QSettings::IniFormat);
    QString grupo = grupoExistente(s, seccion);
    // A new spelling is used only when no match exists: saving under "SONIDO" when the file has
    // "Sonido" updates the existing group.
    if (grupo.isEmpty()) grupo = seccion;
    s.beginGroup(grupo);
    QString nombre = buscar(s.childKeys(), clave);
    if (nombre.isEmpty()) nombre = clave;
    s.setValue(nombre, valor);
    s.endGroup();
    // The write has to happen before status() is asked, or a failure to write would go unnoticed.
    s.sync();
    return s.status() == QSettings::NoError;
}

void Ajustes::Borrar_Seccion(const QString& aplicacion, const QString& seccion)
{
    QSettings s(Archivo(aplicacion), QSettings::IniFormat);
    const QString grupo = grupoExistente(s, seccion);
    // QSettings::remove with an empty name deletes everything in the current group, here the whole
    // file, so an absent section must stop first.
    if (grupo.isEmpty()) return;
    s.remove(grupo);
    s.sync();
}

void Ajustes::Borrar_Ajuste(const QString& aplicacion, const QString& seccion, const QString& clave)
{
    QSettings s(Archivo(aplicacion), QSettings::IniFormat);
    const QString grupo = grupoExistente(s, seccion);
    if (grupo.isEmpty()) return;
    s.beginGroup(grupo);
    const QString nombre = buscar(s.childKeys(), clave);
    // The same rule inside a group: an empty name would wipe the entire section.
    if (!nombre.isEmpty()) s.remove(nombre);
    s.endGroup();
    s.sync();
}

QStringList Ajustes::Claves(const QString& aplicacion, const QString& seccion)
{
    QSettings s(Archivo(aplicacion), QSettings::IniFormat);
    const QString grupo = grupoExistente(s, seccion);
    if (grupo.isEmpty()) return {};
    s.beginGroup(grupo);
    return s.childKeys();
}
