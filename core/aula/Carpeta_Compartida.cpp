/*
 * Opens and renames files below a root folder without passing through links under it. Both entry
 * points first split the path into names with trozosDentro, which works on the text alone, and
 * then deal with the disk. On Unix abrirCarpeta walks those names and leaves an open descriptor of
 * the last folder, and the final open or rename is made relative to it, not by full path.
 * Elsewhere each step is checked by path before QFile does the work. Failures come back as a
 * Resultado, and causa looks at what stands in the way to choose its text.
 */
#include "core/aula/Carpeta_Compartida.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <optional>
#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The folders and the name of `ruta` inside `raiz`, or nothing when it leaves it.
std::optional<QStringList> trozosDentro(const QString& raiz, const QString& ruta)
{
    // With root "/srv/aula", "/srv/aula/evn/0007.ele" gives {"evn", "0007.ele"}, while
    // "/srv/otra/x" becomes "../otra/x" and is refused.
    QString r = ruta;
    r.replace(u'\\', u'/');
    if (QDir::isAbsolutePath(r)) r = QDir(QDir::cleanPath(raiz)).relativeFilePath(QDir::cleanPath(r));
    if (r.isEmpty() || r.startsWith(u'/') || r.contains(QChar(0))) return std::nullopt;
    QStringList trozos;
    for (const QString& t : r.split(u'/', Qt::SkipEmptyParts)) {
        if (t == u".") continue;
        // Any ".." left in a relative path is refused, even in "a/../b", which would end inside
        // the root. Resolving it as text could differ from what the disk does when "a" is a link.
        if (t == u"..") return std::nullopt;
        trozos << t;
    }
    // The root itself leaves no names, and the callers rely on at least one for last().
    if (trozos.isEmpty()) return std::nullopt;
    return trozos;
}

Resultado fuera(const QString& ruta)
{
    return Resultado::error(errores::kAccesoRuta, QStringLiteral("'%1' queda fuera de la carpeta compartida").arg(ruta));
}

Resultado enlace(const QString& relativa)
{
    return Resultado::error(errores::kAccesoRuta,
                            QStringLiteral("'%1' es un enlace en la carpeta compartida: no se escribe a través de él")
                                .arg(relativa));
}

Resultado noEsArchivo(const QString& relativa)
{
    return Resultado::error(errores::kArchivoIncorrecto,
                            QStringLiteral("'%1' no es un archivo normal en la carpeta compartida").arg(relativa));
}

Resultado noEsCarpeta(const QString& relativa)
{
    return Resultado::error(errores::kNoEncontrado,
                            QStringLiteral("no existe la carpeta '%1' en la carpeta compartida").arg(relativa));
}

#ifdef Q_OS_UNIX

Resultado deErrno(int codigo, const QString& relativa)
{
    switch (codigo) {
    case EACCES:
    case EPERM:
    case EROFS:
        return Resultado::error(errores::kPermiso, QStringLiteral("Permiso denegado: '%1'").arg(relativa));
    case ENOSPC:
    case EDQUOT:
        return Resultado::error(errores::kDiscoLleno, QStringLiteral("Disco lleno: '%1'").arg(relativa));
    case EEXIST:
        return Resultado::error(errores::kAccesoRuta, QStringLiteral("Ya existe '%1'").arg(relativa));
    case ENOENT:
        return Resultado::error(errores::kNoEncontrado, QStringLiteral("No existe '%1'").arg(relativa));
    default:
        return Resultado::error(errores::kAccesoRuta, QStringLiteral("Error de acceso a la ruta o el archivo: '%1' (%2)")
                                                          .arg(relativa, qt_error_string(codigo)));
    }
}

// A descriptor that closes itself.
struct Descriptor
{
    // A negative number means that nothing is held. Copying is forbidden because two owners would
    // close the same descriptor twice.
    int fd = -1;
    Descriptor() = default;
    explicit Descriptor(int f) : fd(f) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { cerrar(); }
    void cerrar()
    {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    void tomar(int f)
    {
        cerrar();
        fd = f;
    }
    // Gives the descriptor up without closing it. Once the QFile has taken it over, the destructor
    // must not close it as well.
    int soltar() { return std::exchange(fd, -1); }
};

// What stands at `nombre` in the folder `dir` when an open failed: a link, another
// kind of thing, or the open's own error.
Resultado causa(int dir, const QString& nombre, const QString& relativa, int codigo, bool carpeta)
{
    // The code of a refused link varies with the flags and the system, so the entry itself is
    // examined, without following it. This only picks the message, as the open has already failed.
    // `codigo` arrives as a parameter because fstatat may overwrite errno.
    struct stat s{};
    if (::fstatat(dir, QFile::encodeName(nombre).constData(), &s, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(s.st_mode)) return enlace(relativa);
        if (carpeta && !S_ISDIR(s.st_mode)) return noEsCarpeta(relativa);
        // With EEXIST the caller wanted a new file, so a folder or device in its place is reported
        // as already existing, not as the wrong kind of file.
        if (!carpeta && !S_ISREG(s.st_mode) && codigo != EEXIST) return noEsArchivo(relativa);
    } else if (carpeta && errno == ENOENT) {
        return noEsCarpeta(relativa);
    }
    return deErrno(codigo, relativa);
}

// Opens the folder that holds the last of `trozos`, walking from `raiz` without
// following a link; `dir` gets it.
Resultado abrirCarpeta(const QString& raiz, const QStringList& trozos, Descriptor& dir)
{
    // The root is opened without O_NOFOLLOW, so it may itself be a link; the folders below it may
    // not.
    dir.tomar(::open(QFile::encodeName(QDir::cleanPath(raiz)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd < 0) {
        const int e = errno;
        return e == ENOENT || e == ENOTDIR ? noEsCarpeta(raiz) : deErrno(e, raiz);
    }
    QString hecho;
    // Stops before the last name, which is the file. For {"evn", "0007.ele"} only "evn" is opened,
    // and for a single name `dir` stays at the root.
    for (qsizetype i = 0; i + 1 < trozos.size(); ++i) {
        hecho += (i ? QStringLiteral("/") : QString()) + trozos[i];
        const int siguiente = ::openat(dir.fd, QFile::encodeName(trozos[i]).constData(),
                                       O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (siguiente < 0) return causa(dir.fd, trozos[i], hecho, errno, true);
        // The next folder was opened relative to the current one, so the current one can be closed
        // only now.
        dir.tomar(siguiente);
    }
    return Resultado::bien();
}

#endif

} // namespace

Resultado Abrir_En_Carpeta_Compartida(const QString& raiz, const QString& ruta, QFile& archivo, Apertura_Compartida modo)
{
    const auto trozos = trozosDentro(raiz, ruta);
    if (!trozos) return fuera(ruta);
    const QString relativa = trozos->join(u'/');
    archivo.setFileName(QDir(raiz).filePath(relativa));
#ifdef Q_OS_UNIX
    Descriptor dir;
    if (Resultado r = abrirCarpeta(raiz, *trozos, dir); !r) return r;
    // Non-blocking only while opening: a FIFO planted there must not hold the program.
    int banderas = O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_CREAT;
    if (modo == Apertura_Compartida::Crear_Nueva) banderas |= O_EXCL;
    // There is no O_TRUNC, so an existing file keeps its contents. O_NOFOLLOW covers only this
    // last name; the folders before it were covered by the walk.
    Descriptor fd(::openat(dir.fd, QFile::encodeName(trozos->last()).constData(), banderas, 0666));
    if (fd.fd < 0) return causa(dir.fd, trozos->last(), relativa, errno, false);
    struct stat s{};
    // Asks the open descriptor and not the path, so the answer is about the very file that will be
    // written. On an early return the Descriptor closes it.
    if (::fstat(fd.fd, &s) != 0) return deErrno(errno, relativa);
    if (!S_ISREG(s.st_mode)) return noEsArchivo(relativa);
    (void)::fcntl(fd.fd, F_SETFL, ::fcntl(fd.fd, F_GETFL) & ~O_NONBLOCK);
    // Unbuffered like every slot file: each write reaches the file at once.
    if (!archivo.open(fd.fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
        return Resultado::deArchivo(archivo, true);
    (void)fd.soltar();
    return Resultado::bien();
#else
    QString hecho;
    // Unlike the Unix walk, this loop includes the last name in the link test; only the names
    // before it must be folders.
    for (qsizetype i = 0; i < trozos->size(); ++i) {
        hecho += (i ? QStringLiteral("/") : QString()) + (*trozos)[i];
        const QFileInfo fi(QDir(raiz).filePath(hecho));
        if (fi.isSymLink() || fi.isJunction()) return enlace(hecho);
        if (i + 1 < trozos->size() && !fi.isDir()) return noEsCarpeta(hecho);
    }
    const QFileInfo fi(archivo.fileName());
    // A missing file passes, since the open below creates it.
    if (fi.exists() && !fi.isFile()) return noEsArchivo(relativa);
    QIODevice::OpenMode m = QIODevice::ReadWrite | QIODevice::Unbuffered;
    if (modo == Apertura_Compartida::Crear_Nueva) m |= QIODevice::NewOnly;
    if (!archivo.open(m)) return Resultado::deArchivo(archivo, true);
    return Resultado::bien();
#endif
}

Resultado Renombrar_En_Carpeta_Compartida(const QString& raiz, const QString& origen, const QString& destino)
{
    const auto de = trozosDentro(raiz, origen);
    if (!de) return fuera(origen);
    const auto a = trozosDentro(raiz, destino);
    if (!a) return fuera(destino);
    // Compares the folder names without the last one: "evn/a.tmp" and "evn/0007.ele" both leave
    // {"evn"}. That is why one open folder serves both names in the rename.
    if (de->mid(0, de->size() - 1) != a->mid(0, a->size() - 1))
        return Resultado::error(errores::kAccesoRuta, QStringLiteral("'%1' y '%2' no están en la misma carpeta")
                                                          .arg(de->join(u'/'), a->join(u'/')));
#ifdef Q_OS_UNIX
    Descriptor dir;
    if (Resultado r = abrirCarpeta(raiz, *a, dir); !r) return r;
    // renameat replaces the entry at the new name in one step, and acts on a link there as an
    // entry, not on its target.
    if (::renameat(dir.fd, QFile::encodeName(de->last()).constData(), dir.fd, QFile::encodeName(a->last()).constData()) != 0)
        return deErrno(errno, a->join(u'/'));
    return Resultado::bien();
#else
    QString hecho;
    for (qsizetype i = 0; i + 1 < a->size(); ++i) {
        hecho += (i ? QStringLiteral("/") : QString()) + (*a)[i];
        const QFileInfo fi(QDir(raiz).filePath(hecho));
        if (fi.isSymLink() || fi.isJunction()) return enlace(hecho);
    }
    const QString d = QDir(raiz).filePath(a->join(u'/'));
    if (QFileInfo(d).isSymLink()) QFile::remove(d);
    // QFile::rename does not overwrite an existing file, so the destination has to go first.
    QFile::remove(d);
    if (!QFile::rename(QDir(raiz).filePath(de->join(u'/')), d))
        return Resultado::error(errores::kAccesoRuta, QStringLiteral("no se puede dar el nombre '%1'").arg(a->join(u'/')));
    return Resultado::bien();
#endif
}
