/*
 * Translates a Qt device's error state into the suite's error numbers and Spanish messages.
 * deDispositivo passes files on to deArchivo, which chooses by the error code and by whether the
 * caller was writing.
 */
#include "core/rutinas/Resultado.h"

#include <QFileInfo>
#include <cerrno>

Resultado Resultado::deDispositivo(const QIODevice& d, bool escribiendo)
{
    // The cast gives null for a device that is not a file, such as a QBuffer, which has no file
    // name or error code to sort by.
    if (const auto* f = qobject_cast<const QFileDevice*>(&d)) return deArchivo(*f, escribiendo);
    return error(errores::kAccesoRuta, QStringLiteral("Error de acceso al dispositivo (%1)").arg(d.errorString()));
}

Resultado Resultado::deArchivo(const QFileDevice& f, bool escribiendo)
{
    const QString nombre = QFileInfo(f.fileName()).fileName();
    switch (f.error()) {
    case QFileDevice::PermissionsError:
        return error(errores::kPermiso, QStringLiteral("Permiso denegado: '%1'").arg(nombre));
    case QFileDevice::OpenError:
        // OpenError alone does not say why: a missing file opened for reading gives 53, while one
        // that exists, or any opened for writing, gives 75.
        if (!escribiendo && !QFileInfo::exists(f.fileName()))
            return error(errores::kNoEncontrado, QStringLiteral("No se encontró el archivo '%1'").arg(nombre));
        return error(errores::kAccesoRuta, QStringLiteral("Error de acceso a la ruta o el archivo: '%1'").arg(nombre));
    case QFileDevice::ResourceError:
        return error(errores::kDiscoLleno, QStringLiteral("Disco lleno"));
    case QFileDevice::WriteError:
        // The device keeps only its own error; errno right after it tells a full disk apart.
        if (errno == ENOSPC) return error(errores::kDiscoLleno, QStringLiteral("Disco lleno"));
        return error(errores::kAccesoRuta, QStringLiteral("Error al escribir '%1' (%2)").arg(nombre, f.errorString()));
    default:
        return error(errores::kAccesoRuta,
                     QStringLiteral("Error de acceso a la ruta o el archivo: '%1' (%2)").arg(nombre, f.errorString()));
    }
}
