/*
 * Opens, reads, creates, removes and copies files after checking what stands at a path, reporting
 * failure as a Resultado or a plain false. Crear_Carpeta_Vacia clears the path with
 * Quitar_Sin_Seguir, makes the folder and then checks it with Es_Carpeta_Propia;
 * Copiar_A_Archivo_Nuevo creates its target through Crear_Archivo_Nuevo and fills it with
 * Copiar_A_Archivo. On Unix the checks and creation use system calls, whose errno deErrno
 * translates; elsewhere Qt's own calls do that work.
 */
#include "core/rutinas/Archivos_Seguros.h"

#include "core/formatos/Copiar_Bloque.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Without a trailing separator: a path ending in one would make the system follow a
// link standing at its last component.
QString sinBarra(const QString& ruta) { return QDir::cleanPath(ruta); }

#ifdef Q_OS_UNIX
// The error of a system call on `ruta`, with the numbers and words of the suite.
Resultado deErrno(int codigo, const QString& ruta)
{
    const QString nombre = QFileInfo(ruta).fileName();
    switch (codigo) {
    case EACCES:
    case EPERM:
    case EROFS:
        return Resultado::error(errores::kPermiso, QStringLiteral("Permiso denegado: '%1'").arg(nombre));
    case ENOSPC:
    case EDQUOT:
        return Resultado::error(errores::kDiscoLleno, QStringLiteral("Disco lleno"));
    // mkdir and an O_EXCL open give EEXIST when something already holds the path. The number is
    // the same 75 as the default case; only the wording tells them apart.
    case EEXIST:
    case ELOOP:
        return Resultado::error(errores::kAccesoRuta, QStringLiteral("Ya existe '%1'").arg(nombre));
    default:
        return Resultado::error(errores::kAccesoRuta, QStringLiteral("Error de acceso a la ruta o el archivo: '%1' (%2)")
                                                          .arg(nombre, qt_error_string(codigo)));
    }
}
#endif

} // namespace

Resultado Abrir_Archivo_Lectura(QFile& f)
{
    const QFileInfo fi(f.fileName());
    // A missing name passes this test on purpose: the open below then fails, and deArchivo reports
    // it as not found (53) instead of as a bad file (52).
    if (fi.exists() && !fi.isFile())
        return Resultado::error(errores::kArchivoIncorrecto,
                                QStringLiteral("'%1' no es un archivo normal").arg(fi.fileName()));
    if (!f.open(QIODevice::ReadOnly)) return Resultado::deArchivo(f, false);
    return Resultado::bien();
}

Resultado Leer_Inicio(QIODevice& d, qint64 tamano, QByteArray& bytes)
{
    bytes.clear();
    // The seek makes the read start at the first byte wherever the caller left the device.
    if (!d.isReadable() || !d.seek(0)) return Resultado::deDispositivo(d, false);
    bytes.resize(tamano);
    qint64 leidos = 0;
    // One read may return fewer bytes than asked, so the loop goes on until the buffer is full or
    // the data ends. Asking 128 bytes of a 100-byte file reads 100, then 0, and the resize below
    // trims the buffer to 100.
    while (leidos < tamano) {
        const qint64 n = d.read(bytes.data() + leidos, tamano - leidos);
        if (n < 0) {
            bytes.clear();
            return Resultado::deDispositivo(d, false);
        }
        if (n == 0) break; // the end of a short file
        leidos += n;
    }
    bytes.resize(leidos);
    return Resultado::bien();
}

bool Es_Carpeta_Propia(const QString& ruta)
{
#ifdef Q_OS_UNIX
    struct stat s{};
    // lstat describes the link itself, so a link to a folder fails S_ISDIR here; stat would report
    // the folder behind it.
    return ::lstat(QFile::encodeName(sinBarra(ruta)).constData(), &s) == 0 && S_ISDIR(s.st_mode)
        && s.st_uid == ::geteuid();
#else
    const QFileInfo fi(sinBarra(ruta));
    return fi.isDir() && !fi.isSymLink();
#endif
}

bool Quitar_Sin_Seguir(const QString& ruta)
{
    const QString r = sinBarra(ruta);
#ifdef Q_OS_UNIX
    const QByteArray n = QFile::encodeName(r);
    struct stat s{};
    // Nothing there already counts as removed; any other lstat error leaves the state unknown and
    // gives false.
    if (::lstat(n.constData(), &s) != 0) return errno == ENOENT;
    // unlink takes away the name alone, so a link goes and its target stays.
    if (!S_ISDIR(s.st_mode)) return ::unlink(n.constData()) == 0;
    // Another user's folder is not ours to empty.
    if (s.st_uid != ::geteuid()) return false;
    return QDir(r).removeRecursively();
#else
    const QFileInfo fi(r);
    // exists() follows links and is false for a dangling one, hence the separate isSymLink test
    // before deciding that nothing is there.
    if (!fi.exists() && !fi.isSymLink()) return true;
    if (fi.isSymLink() || !fi.isDir()) return QFile::remove(r);
    return QDir(r).removeRecursively();
#endif
}

Resultado Crear_Carpeta_Vacia(const QString& ruta)
{
    const QString r = sinBarra(ruta);
    if (!Quitar_Sin_Seguir(r))
        return Resultado::error(errores::kPermiso, QStringLiteral("Permiso denegado: no se puede vaciar '%1'")
                                                       .arg(QFileInfo(r).fileName()));
    (void)QDir().mkpath(QFileInfo(r).absolutePath());
#ifdef Q_OS_UNIX
    // Plain mkdir fails when the path already exists, whereas mkpath would accept a folder that
    // appeared after the removal. That is why mkpath makes only the parents.
    if (::mkdir(QFile::encodeName(r).constData(), 0700) != 0) return deErrno(errno, r);
#else
    if (!QDir().mkdir(r))
        return Resultado::error(errores::kAccesoRuta,
                                QStringLiteral("No se puede crear la carpeta '%1'").arg(QFileInfo(r).fileName()));
#endif
    // Made just now, but checked: nothing may have been slipped in its place.
    if (!Es_Carpeta_Propia(r))
        return Resultado::error(errores::kAccesoRuta, QStringLiteral("'%1' no es una carpeta propia").arg(QFileInfo(r).fileName()));
    return Resultado::bien();
}

Resultado Crear_Archivo_Nuevo(const QString& ruta, QFile& archivo)
{
    archivo.setFileName(ruta);
#ifdef Q_OS_UNIX
    // Exclusive creation never follows a link at the last component, and fails on one.
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return deErrno(errno, ruta);
    // AutoCloseHandle hands the descriptor to the QFile, which closes it with the file.
    if (!archivo.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        ::unlink(QFile::encodeName(ruta).constData());
        return Resultado::deArchivo(archivo, true);
    }
#else
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return Resultado::deArchivo(archivo, true);
#endif
    return Resultado::bien();
}

Resultado Copiar_A_Archivo(QIODevice& origen, qint64 desde, qint64 longitud, QFileDevice& destino, bool* enDestino)
{
    // Cleared first, so that it stays false on success and when the origin is to blame.
    if (enDestino) *enDestino = false;
    // Buffered bytes reach the disk at the flush, where a full disk shows.
    if (Copiar_Bloque(origen, desde, destino, 1, longitud) && destino.flush()) return Resultado::bien();
    // The copy gives only true or false, so the blame is read from the destination: if it holds no
    // error, the origin failed.
    if (destino.error() == QFileDevice::NoError) return Resultado::deDispositivo(origen, false);
    if (enDestino) *enDestino = true;
    return Resultado::deArchivo(destino, true);
}

Resultado Copiar_A_Archivo_Nuevo(QIODevice& origen, qint64 desde, qint64 longitud, const QString& destino,
                                 bool* enDestino)
{
    QFile d;
    // Returning here skips the removal at the end: if creation failed because a file already stood
    // there, that file must not be deleted.
    if (Resultado r = Crear_Archivo_Nuevo(destino, d); !r) {
        if (enDestino) *enDestino = true;
        return r;
    }
    Resultado r = Copiar_A_Archivo(origen, desde, longitud, d, enDestino);
    d.close();
    // Closing can fail too, so the error is looked at once more after it, but only when the copy
    // went well, to keep the first error.
    if (r && d.error() != QFileDevice::NoError) {
        if (enDestino) *enDestino = true;
        r = Resultado::deArchivo(d, true);
    }
    // A part half written is no part: it goes, so that nothing is left behind.
    if (!r) QFile::remove(destino);
    return r;
}
