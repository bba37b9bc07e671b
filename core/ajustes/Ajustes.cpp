#include "core/ajustes/Ajustes.h"

#include "core/ajustes/Archivo_Ini.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// How long a change waits for another program that is changing the same file.
constexpr int kEsperaBloqueo = 5000;

// The file's contents; nothing when it exists but cannot be read (then it must not be
// written over either). A missing file reads as empty.
std::optional<Archivo_Ini> leer(const QString& ruta)
{
    QFile f(ruta);
    if (!f.exists()) return Archivo_Ini{};
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return Archivo_Ini::Desde_Bytes(f.readAll());
}

// Reads the file, applies `cambio` and writes the file back only when `cambio` says it
// changed something. Other programs of the suite may change the same file meanwhile, so
// the whole read-change-write holds a lock; the write replaces the file only once it is
// complete. False when the file could not be read, locked or written.
template <class F> bool cambiar(const QString& aplicacion, F&& cambio)
{
    const QString ruta = Ajustes::Archivo(aplicacion);
    if (!QDir().mkpath(Ajustes::Carpeta())) return false;
    QLockFile bloqueo(ruta + QStringLiteral(".lock"));
    if (!bloqueo.tryLock(kEsperaBloqueo)) return false;
    std::optional<Archivo_Ini> ini = leer(ruta);
    if (!ini) return false;
    if (!cambio(*ini)) return true;
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = ini->A_Bytes();
    return f.write(bytes) == bytes.size() && f.commit();
}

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

QString Ajustes::Leer_Ajuste(const QString& aplicacion, const QString& seccion,
                             const QString& clave, const QString& defecto)
{
    if (!Archivo_Ini::Seccion_Valida(seccion) || !Archivo_Ini::Clave_Valida(clave)) return defecto;
    const std::optional<Archivo_Ini> ini = leer(Archivo(aplicacion));
    if (!ini) return defecto;
    return ini->valor(seccion, clave).value_or(defecto);
}

bool Ajustes::Guardar_Ajuste(const QString& aplicacion, const QString& seccion,
                             const QString& clave, const QString& valor)
{
    if (!Archivo_Ini::Seccion_Valida(seccion) || !Archivo_Ini::Clave_Valida(clave) || !Archivo_Ini::Valor_Valido(valor))
        return false;
    return cambiar(aplicacion, [&](Archivo_Ini& ini) { return ini.ponerValor(seccion, clave, valor); });
}

void Ajustes::Borrar_Seccion(const QString& aplicacion, const QString& seccion)
{
    if (!QFile::exists(Archivo(aplicacion))) return;
    (void)cambiar(aplicacion, [&](Archivo_Ini& ini) { return ini.quitarSeccion(seccion); });
}

void Ajustes::Borrar_Ajuste(const QString& aplicacion, const QString& seccion, const QString& clave)
{
    if (!QFile::exists(Archivo(aplicacion))) return;
    (void)cambiar(aplicacion, [&](Archivo_Ini& ini) { return ini.quitarClave(seccion, clave); });
}

QStringList Ajustes::Claves(const QString& aplicacion, const QString& seccion)
{
    const std::optional<Archivo_Ini> ini = leer(Archivo(aplicacion));
    return ini ? ini->claves(seccion) : QStringList{};
}
