/*
 * Works out how the player starts and prepares the disk for it: folders, start mode, splash delay,
 * the .trk registration and the single-copy lock. Preparar_Rutas has to run before
 * Registrar_Asociacion, which writes below the Ruta_Aplicacion it fills in. Nothing here opens a
 * window: results come back as values, a Resultado or message texts for the caller to show.
 * Settings carry over between starts, so a completed registration is not repeated.
 */
#include "player/logica/Arranque.h"

#include "core/ajustes/ClavesAjustes.h"
#include "core/rutinas/Numeros.h"
#include "core/formatos/Tema_Predeterminado.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace arranque {

QString Texto_Version() { return QStringLiteral("Quizarion Quizpilot V.:") + QLatin1String(kVersion); }

namespace {

// Callers append names by plain concatenation, as in Ruta_Aplicacion + "wrk", so a folder has to
// end in exactly one added separator.
QString conBarra(QString r)
{
    if (!r.endsWith(u'/')) r += u'/';
    return r;
}

QString datosXdg()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// QSaveFile writes to a temporary file and replaces the target only in commit, so a failed or
// short write leaves an earlier file as it was. A folder that mkpath could not create shows up as
// the failure to open.
Resultado escribir(const QString& ruta, const QByteArray& datos)
{
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size() || !f.commit())
        return Resultado::deArchivo(f, true);
    return Resultado::bien();
}

// A desktop entry's Exec argument, quoted with its reserved characters escaped.
QString argumentoExec(const QString& programa)
{
    // Two levels of escaping, in this order: a$b first becomes a\$b, then the doubling below turns
    // it into a\\$b, and the quotes go on last. A backslash in the path therefore ends up as four.
    QString r;
    for (QChar c : programa) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') r += u'\\';
        r += c;
    }
    // Inside the desktop file every backslash is itself escaped once more.
    r.replace(u'\\', QStringLiteral("\\\\"));
    return u'"' + r + u'"';
}

// A desktop entry's string value (TryExec) with its reserved characters escaped.
QString valorCadena(QString v)
{
    // The backslash goes first; done later, it would double the ones that the next three
    // replacements insert.
    v.replace(u'\\', QStringLiteral("\\\\"));
    v.replace(u'\n', QStringLiteral("\\n"));
    v.replace(u'\t', QStringLiteral("\\t"));
    v.replace(u'\r', QStringLiteral("\\r"));
    return v;
}

const char* const kTipoMime = "application/x-quizarion-trk";
const char* const kEscritorio = "/applications/quizarion-quizpilot.desktop";
const char* const kPaqueteMime = "/mime/packages/quizarion-trk.xml";
const char* const kIconoMime = "/icons/hicolor/256x256/mimetypes/application-x-quizarion-trk.png";
// What tells the per-user entry this player wrote from one the user wrote by hand.
const char* const kMarcaRegistro = "Comment=Test/Curso (TRK)\n";

void Refrescar_Bases(const QString& datos, const Lanzador& lanzar)
{
    // Either tool may be absent, and then its step is skipped; a failed launch is not reported.
    if (const QString u = QStandardPaths::findExecutable(QStringLiteral("update-mime-database")); !u.isEmpty())
        lanzar(u, {datos + QStringLiteral("/mime")});
    if (const QString u = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database")); !u.isEmpty())
        lanzar(u, {datos + QStringLiteral("/applications")});
}

// The per-user registration this player made before a system-wide one existed: it has
// the same name as the system's entry, so it would hide it (and keep pointing at this
// program after the package is gone). A file the user wrote by hand stays.
void Quitar_Registro_Propio(const QString& datos, const Lanzador& lanzar)
{
    QFile escritorio(datos + QLatin1String(kEscritorio));
    if (!escritorio.open(QIODevice::ReadOnly)) return;
    // The marker has to match the Comment line that Registrar_Asociacion writes, or the player
    // would no longer recognise its own entries. It is looked for in the first 64 KiB only.
    const bool propio = escritorio.read(64 * 1024).contains(kMarcaRegistro);
    escritorio.close();
    // The entry is the proof of ownership, so it goes first: if it cannot be removed, the MIME
    // package and icon stay with it and the next start tries again.
    if (!propio || !escritorio.remove()) return;
    QFile::remove(datos + QLatin1String(kPaqueteMime));
    QFile::remove(datos + QLatin1String(kIconoMime));
    Refrescar_Bases(datos, lanzar);
}

} // namespace

QString Entrada_Sistema_Player()
{
    const QString propia = QDir::cleanPath(datosXdg());
    for (const QString& d : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        // The standard locations include the user's own data folder; without this skip a per-user
        // entry would pass for a system one. Both sides are cleaned so that a trailing slash does
        // not spoil the comparison.
        if (QDir::cleanPath(d) == propia) continue;
        const QString entrada = d + QLatin1String(kEscritorio);
        if (QFileInfo(entrada).isFile()) return entrada;
    }
    return {};
}

QString Raiz_Temporal_Usuario()
{
    return conBarra(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/Quizarion"));
}

void Preparar_Rutas(Estado_Run& e, const QString& programa)
{
    // A variable set to empty text counts as unset. With /opt/q the application folder becomes
    // /opt/q/Quizpilot/.
    QString base = qEnvironmentVariable("QUIZARION_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share/Quizarion");
    e.Ruta_Aplicacion = conBarra(QDir(base).filePath(QStringLiteral("Quizpilot")));
    e.Ruta_Servidor = e.Ruta_Aplicacion;
    e.Raiz_Temporal = Raiz_Temporal_Usuario();
    (void)ajustes::RutaAPP_Player.guardar(programa);
    QDir().mkpath(e.Ruta_Aplicacion + QStringLiteral("wrk"));
    QDir().mkpath(e.Ruta_Aplicacion + QStringLiteral("add"));
}

// Rejoins a path that arrived split at its spaces: the arguments "/a/Mi" and "curso.trk" give
// "/a/Mi curso.trk".
QString Linea_De_Comandos(const QStringList& argumentos) { return argumentos.mid(1).join(u' ').trimmed(); }

Modo_Inicio Elegir_Modo(const QString& linea, const QString& servidorTest)
{
    const QString l = linea.trimmed();
    // The signs count only when they are the whole line: "#1" is taken as a package path.
    if (l == u"#") return Modo_Inicio::CDROM;
    if (l == u"@") return Modo_Inicio::Aula;
    if (!l.isEmpty()) return Modo_Inicio::Trabajo;
    return servidorTest == u"OK" ? Modo_Inicio::Aula : Modo_Inicio::Abrir;
}

int Retardo_Inicio()
{
    const double v = numeros::Val(ajustes::DelayInicio.leer());
    if (!(v >= kRetardoMinimo)) return kRetardoMinimo; // also what is not a number
    // The upper limit is applied while the value is still a double, since converting one too large
    // for an int is undefined. So 50 gives 100, 250.7 gives 250 and 90000 gives 60000.
    return int(qMin(v, double(kRetardoMaximo)));
}

Resultado Registrar_Asociacion(const Estado_Run& e, const QString& programa, const Lanzador& lanzar)
{
    const QString datos = datosXdg();
    // Installed for every user: the system's entry and type stand, at every start.
    const bool delSistema = !Entrada_Sistema_Player().isEmpty();
    // This comes before the Reg_TRK check because an earlier per-user registration has already set
    // that flag, and the early return would keep its files in place.
    if (delSistema) Quitar_Registro_Propio(datos, lanzar);
    if (ajustes::Reg_TRK.leer() == u"True") return Resultado::bien();
    const QString add = e.Ruta_Aplicacion + QStringLiteral("add/");
    // The icon and the sounds belong to the player's own add folder, so they are written even
    // where a system entry exists.
    if (auto r = escribir(add + QStringLiteral("test.ico"), Tema_Predeterminado::Icono()); !r) return r;

    if (!delSistema) {
        const QString mime = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
            "  <mime-type type=\"%1\">\n"
            "    <comment>Test/Curso.</comment>\n"
            "    <icon name=\"application-x-quizarion-trk\"/>\n"
            "    <glob pattern=\"*.trk\"/>\n"
            "  </mime-type>\n"
            "</mime-info>\n").arg(QLatin1String(kTipoMime));
        if (auto r = escribir(datos + QLatin1String(kPaqueteMime), mime.toUtf8()); !r) return r;
        // TryExec: once the program is gone, desktops ignore the entry instead of
        // offering a program that no longer exists.
        const QString escritorio = QStringLiteral(
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=Quizarion Quizpilot\n"
            "Comment=Test/Curso (TRK)\n"
            "TryExec=%3\n"
            "Exec=%1 %f\n"
            "Icon=application-x-quizarion-trk\n"
            "MimeType=%2;\n"
            "Terminal=false\n"
            "Categories=Education;\n").arg(argumentoExec(programa), QLatin1String(kTipoMime), valorCadena(programa));
        if (auto r = escribir(datos + QLatin1String(kEscritorio), escritorio.toUtf8()); !r) return r;
        QFile png(Tema_Predeterminado::kRecursoIconoPng.toString());
        if (!png.open(QIODevice::ReadOnly))
            return Resultado::error(errores::kNoEncontrado, QStringLiteral("No se encontró el icono del programa"));
        // The file name has to match the icon name given in the MIME package and the desktop
        // entry, because desktops look the icon up by that name.
        if (auto r = escribir(datos + QLatin1String(kIconoMime), png.readAll()); !r) return r;
    }

    for (int n = 1; n <= Tema_Predeterminado::kSonidos; ++n)
        if (auto r = escribir(add + Tema_Predeterminado::Archivo_Sonido(n), Tema_Predeterminado::Sonido(n)); !r) return r;

    // Runs after the files are written, so that the rebuilt databases include them.
    if (!delSistema) Refrescar_Bases(datos, lanzar);

    // Stored last: an error in any earlier step leaves the flag unset, and the next start goes
    // through the whole registration again.
    if (!ajustes::Reg_TRK.guardar(QStringLiteral("True")))
        return Resultado::error(errores::kAccesoRuta, QStringLiteral("No se pudo guardar el ajuste Reg_TRK"));
    return Resultado::bien();
}

QString Mensaje_Error_Asociacion(const Resultado& r)
{
    return r.descripcion + QStringLiteral("\n\nError producido al crear y asociar el ''ICONO'' Quizpilot,\n"
                                          "posiblemente no pueda escribir o no tenga permisos para ello\n"
                                          "es importante que ejecute el Quizpilot en la misma ruta que lo instaló.");
}

QString Titulo_Error_Asociacion(const Resultado& r) { return QStringLiteral("Error nº: %1").arg(r.numero); }

std::unique_ptr<QLockFile> Tomar_Instancia_Unica()
{
    const QString raiz = Raiz_Temporal_Usuario();
    QDir().mkpath(raiz);
    auto l = std::make_unique<QLockFile>(raiz + QStringLiteral("Quizpilot.lock"));
    // Zero also turns off expiry by age, so a player left running for hours keeps its lock.
    l->setStaleLockTime(0); // a lock left by a crashed copy is taken over
    // Does not wait. Null means only that another copy holds the lock; after any other error the
    // object is returned without being locked, so a non-null result does not prove that the lock
    // was obtained.
    if (!l->tryLock(0) && l->error() == QLockFile::LockFailedError) return nullptr;
    return l;
}

QString Mensaje_Segunda_Copia()
{
    return QStringLiteral("Quizarion Quizpilot está en funcionamiento, cierre todas las versiones que se encuentren en fucionamiento.");
}

// Ends in a question, as does Mensaje_Configuracion, so the caller has to offer a yes and a no.
QString Mensaje_Sin_Trabajo()
{
    return QStringLiteral("Sin Test / Curso para realizar, el programa ''Quizpilot'' se cerrará.\n\n"
                          "Para abrir un Test / Curso, doble click sobre el icono.\n\n"
                          "¿Desea configurarlo para trabajos en modo ''NET AULA''?");
}

QString Mensaje_Configuracion()
{
    return QStringLiteral("Se dispone a entrar en el modo de configuración de ''RED AULA''\n"
                          "este modo es el indicado para trabajos en AULAS DE FORMACIÓN y solo funcionará si tiene\n"
                          "en marcha en el ordenador del profesor el servidor del aula ''quizarion-aula'', encargado de la gestión "
                          "de los puestos (quizarion-aula servir CARPETA).\n\n"
                          "¿Desea configurar el reproductor en modo ''RED AULA''?\n");
}

QString Mensaje_Aula_No_Disponible()
{
    return QStringLiteral("La configuración del modo ''RED AULA'' todavía no está disponible en esta versión de Quizpilot.");
}

} // namespace arranque
