/*
 * Turns a group of works and a few options into a disc folder, and answers the questions asked
 * beforehand: what the target would lose, which installer package to use, whether an identifier
 * will do. The build checks its input and sources, asks about a strange target, fills the work
 * list in the program's folder and writes the new disc into a temporary folder inside the target.
 * Relevo then swaps it in by renames, keeping the replaced files until the moves have succeeded.
 * One list of folders and one of top-level files drive both the preview and the swap, so the two
 * agree.
 */
#include "distribucion/Construir_CDROM.h"

#include "core/formatos/Archivos_Registro.h"
#include "core/rutinas/Archivos_Seguros.h"
#include "core/formatos/Archivos_Texto.h"
#include "core/rutinas/Nombres_Seguros.h"
#include "core/formatos/Paquete.h"
#include "core/formatos/Registro_Trabajo.h"
#include "core/formatos/Texto1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <filesystem>
#include <vector>

namespace {

QString dentro(const QString& carpeta, QStringView nombre) { return QDir(carpeta).filePath(nombre.toString()); }

// The folders whose files a build replaces. The preview of the target, the new tree and the swap
// all walk this list, so a folder added here is also emptied on existing discs.
const QStringView kSubcarpetas[] = {disco_cd::kTrabajos, disco_cd::kIcono, disco_cd::kInstalar};

// The files a folder of the disc holds, as its emptying sees them: regular files,
// links (to files or broken) and other non-folders, hidden ones included.
QFileInfoList Archivos_De(const QString& carpeta)
{
    return QDir(carpeta).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Whether something (a link included, even a broken one) stands at `ruta`.
bool Hay_Algo(const QString& ruta)
{
    const QFileInfo fi(ruta);
    return fi.exists() || fi.isSymLink();
}

// A real folder at `ruta`, not a link to one.
bool Es_Carpeta_Real(const QString& ruta)
{
    // The cleaned path has no trailing slash; with one, the system would look through a link and
    // report the folder behind it.
    const QFileInfo fi(QDir::cleanPath(ruta));
    return fi.isDir() && !fi.isSymLink();
}

// The files a build writes directly in the target, by the options chosen.
QStringList Archivos_Raiz(const Proyecto_CDROM& p)
{
    // The names must match what Construir_CDROM writes at the top under the same options, since
    // the preview and the swap both rely on them. The launcher alone gives iniciar and autorun.sh,
    // without autorun.inf.
    QStringList r;
    if (p.autoejecucion) r << QStringView(disco_cd::kIniciar).toString() << QStringView(disco_cd::kAutorunSh).toString();
    if (p.poner_icono || p.incluir_instalador) r << QStringView(disco_cd::kAutorun).toString();
    return r;
}

Resultado No_Encontrado(const QString& ruta)
{
    return Resultado::error(errores::kNoEncontrado, QStringLiteral("No se encontró el archivo '%1'").arg(ruta));
}

// rwxr-xr-x: the launcher and the scripts run from the disc.
void Hacer_Ejecutable(const QString& ruta)
{
    using P = QFileDevice::Permission;
    QFile::setPermissions(ruta, P::ReadOwner | P::WriteOwner | P::ExeOwner | P::ReadGroup | P::ExeGroup | P::ReadOther
                                    | P::ExeOther);
}

// Copies a file whole into a new file. A missing source is named with its full path,
// so the author knows which file the editor lacks.
Resultado Copiar(const QString& origen, const QString& destino, bool ejecutable = false)
{
    if (!QFileInfo(origen).isFile()) return No_Encontrado(origen);
    QFile o(origen);
    if (auto r = Abrir_Archivo_Lectura(o); !r) return r;
    if (auto r = Copiar_A_Archivo_Nuevo(o, 1, o.size(), destino); !r) return r;
    if (ejecutable) Hacer_Ejecutable(destino);
    return Resultado::bien();
}

// Writes `bytes` as the new file `ruta`.
bool Escribir_Nuevo(const QString& ruta, const QByteArray& bytes)
{
    QFile f;
    if (!Crear_Archivo_Nuevo(ruta, f)) return false;
    // A short write or a failed flush removes the file again, so that Relevo finds nothing to move
    // instead of a cut-off file.
    const bool bien = f.write(bytes) == bytes.size() && f.flush();
    f.close();
    if (!bien) QFile::remove(ruta);
    return bien;
}

// Moves into place what a build wrote into `nuevo`, keeping what it replaces in `viejo`
// until the end, so that a failed move can put everything back.
class Relevo
{
public:
    Relevo(QString destino, QString nuevo, QString viejo)
        : T_(std::move(destino)), nuevo_(std::move(nuevo)), viejo_(std::move(viejo))
    {
    }

    // Folders go first, then the top-level files named in `raiz`. The order matters: Subcarpeta
    // makes the folders under `viejo_`, and with them `viejo_` itself, which the moves of old
    // top-level files need.
    Resultado Hacer(const QStringList& raiz)
    {
        // All three folders take part whatever the options: with the icon off, the old icon is put
        // aside and icono ends without files.
        for (QStringView sub : kSubcarpetas)
            if (auto r = Subcarpeta(sub.toString()); !r) return Deshacer(r);
        for (const QString& nombre : raiz) {
            const QString nuevo = dentro(nuevo_, nombre);
            if (!Hay_Algo(nuevo)) continue; // not written (autorun.inf may fail alone)
            const QString en = dentro(T_, nombre);
            if (Hay_Algo(en))
                if (auto r = Mover(en, dentro(viejo_, nombre)); !r) return Deshacer(r);
            if (auto r = Mover(nuevo, en); !r) return Deshacer(r);
        }
        return Resultado::bien();
    }

private:
    Resultado Subcarpeta(const QString& sub)
    {
        const QString en = dentro(T_, sub);
        const QString guardado = dentro(viejo_, sub);
        if (!QDir().mkpath(guardado)) return Fallo_Carpeta(guardado);
        // A link or a file standing at the folder's name is put aside, never written through.
        if (Hay_Algo(en) && !Es_Carpeta_Real(en))
            if (auto r = Mover(en, guardado + QStringLiteral("/.") + sub); !r) return r;
        // Nothing is here if the folder was missing or a link was just put aside. For a link two
        // steps are recorded, the move and the new folder; undone backwards, the folder goes first
        // and frees the name for the link.
        if (!Hay_Algo(en)) {
            if (!QDir().mkdir(en)) return Fallo_Carpeta(en);
            hechas_.push_back({{}, en}); // a folder made: undone by removing it
        }
        // Each list is complete before its first move, so moving files does not disturb the walk.
        // Folders inside are not listed and stay where they are.
        for (const QFileInfo& f : Archivos_De(en))
            if (auto r = Mover(f.absoluteFilePath(), dentro(guardado, f.fileName())); !r) return r;
        for (const QFileInfo& f : Archivos_De(dentro(nuevo_, sub)))
            if (auto r = Mover(f.absoluteFilePath(), dentro(en, f.fileName())); !r) return r;
        return Resultado::bien();
    }

    Resultado Mover(const QString& de, const QString& a)
    {
        // A rename acts on a link itself, not on what it points to, and replaces a file already at
        // `a`. It does not copy between file systems, so the working trees have to share the
        // target's. The step is recorded only once it has succeeded.
        std::error_code ec;
        std::filesystem::rename(QFile::encodeName(de).toStdString(), QFile::encodeName(a).toStdString(), ec);
        if (ec)
            return Resultado::error(errores::kAccesoRuta, QStringLiteral("No se pudo mover '%1' a '%2' (%3)")
                                                              .arg(de, a, QString::fromLocal8Bit(ec.message())));
        hechas_.push_back({de, a});
        return Resultado::bien();
    }

    static Resultado Fallo_Carpeta(const QString& carpeta)
    {
        return Resultado::error(errores::kAccesoRuta, QStringLiteral("No se pudo crear la carpeta '%1'").arg(carpeta));
    }

    // Every step made is undone, last first; the error stays the first one.
    Resultado Deshacer(const Resultado& r)
    {
        // An error here is not reported: the walk goes on to the remaining steps. rmdir takes only
        // an empty folder, and going backwards the files moved into it come out before its turn.
        std::error_code ec;
        for (auto it = hechas_.rbegin(); it != hechas_.rend(); ++it) {
            if (it->de.isEmpty()) QDir().rmdir(it->a);
            else std::filesystem::rename(QFile::encodeName(it->a).toStdString(), QFile::encodeName(it->de).toStdString(), ec);
        }
        hechas_.clear();
        return r;
    }

    // A move from `de` to `a`, or (`de` empty) the folder `a` made.
    struct Hecho
    {
        QString de, a;
    };
    QString T_, nuevo_, viejo_;
    std::vector<Hecho> hechas_;
};

// The list entry for the work at `posicion`, counted from 1. Title, number of questions,
// difficulty, mode and time come from the package's header; the rest is set here.
Registro_Trabajo Entrada(const QString& paquete, int posicion, double ahora)
{
    // A missing package is reported by its copy later on.
    const Cabecera_Test c = Cabecera_Paquete_CDROM(paquete);
    Registro_Trabajo t;
    t.Marca = kMarca;
    t.Fecha_Alta = ahora;
    // Padded to three digits: work 7 is 007.trk. The copy loop of Construir_CDROM builds the same
    // name on its own, so the two formats must change together or the list points at files that
    // are not there.
    t.Archivo = QStringLiteral("%1.trk").arg(posicion, 3, 10, QChar(u'0'));
    t.Titulo = c.Titulo;
    t.Estado = Registro_Trabajo::kPendiente;
    t.Num_Preguntas = c.Num_Preguntas;
    t.Dificultad = c.Dificultad;
    t.Modo_Test = c.Modo_Test;
    t.Tiempo = c.Tiempo_Total;
    t.Id_Trabajo = posicion;
    return t;
}

} // namespace

Cabecera_Test Cabecera_Paquete_CDROM(const QString& paquete)
{
    const Cabecera_Test vacia = Cabecera_Test::Desde_Bytes({});
    if (QFileInfo(paquete).size() < Cabecera_Test::kTamano) return vacia;
    Cabecera_Test c;
    return Leer_Cabecera(paquete, c) ? c : vacia;
}

bool Identificador_CDROM_Valido(const QString& identificador)
{
    const QString id = identificador.trimmed();
    return id.size() <= disco_cd::kLargoIdentificador && Es_Nombre_Plano(id);
}

QString Nombre_Lista_CDROM(const QString& identificador) { return identificador.trimmed().toUpper() + QStringLiteral(".wrk"); }

QByteArray Contenido_Autorun(const Proyecto_CDROM& p)
{
    // With only the installer chosen, the section and the label are the whole file.
    QString texto = QStringLiteral("[autorun]\r\nlabel=") + p.identificador.trimmed() + QStringLiteral("\r\n");
    if (p.poner_icono) texto += QStringLiteral("icon=icono/icono.ico\r\n");
    if (p.autoejecucion) texto += QStringLiteral("open=iniciar\r\n");
    // The code page of every text file of the suite.
    return texto1252::codificar(texto);
}

QByteArray Contenido_Autorun_Sh()
{
    // The empty CDPATH keeps cd from searching other folders and from printing the path it finds,
    // which would end up in `disco`. exec lets the launcher take the shell's place, with the
    // arguments passed on unchanged.
    return QByteArrayLiteral("#!/bin/sh\n"
                             "# Starts the disc's launcher, wherever the disc is mounted.\n"
                             "disco=$(CDPATH='' cd -- \"$(dirname -- \"$0\")\" && pwd) || exit 1\n"
                             "exec \"$disco/iniciar\" \"$@\"\n");
}

Destino_CDROM Revisar_Destino_CDROM(const QString& destino, const Proyecto_CDROM& p)
{
    Destino_CDROM d;
    const QString T = QDir::cleanPath(QDir(destino).absolutePath());
    d.existe = Hay_Algo(T);
    const QString trabajos = dentro(T, disco_cd::kTrabajos);
    d.es_disco = Es_Carpeta_Real(trabajos)
        && (QFileInfo(dentro(trabajos, disco_cd::kTextos)).isFile() || QFileInfo(dentro(T, disco_cd::kAutorun)).isFile());
    for (QStringView sub : kSubcarpetas) {
        const QString en = dentro(T, sub);
        if (Hay_Algo(en) && !Es_Carpeta_Real(en)) {
            // A link or file in a folder's place is named as a whole, without its contents, since
            // Relevo moves just that aside.
            d.a_borrar << sub.toString();
            continue;
        }
        for (const QFileInfo& f : Archivos_De(en)) d.a_borrar << sub.toString() + u'/' + f.fileName();
    }
    for (const QString& nombre : Archivos_Raiz(p))
        if (Hay_Algo(dentro(T, nombre))) d.a_borrar << nombre;
    return d;
}

QString Destino_Predeterminado_CDROM(const QString& documentos, const QString& identificador)
{
    const QString id = identificador.trimmed();
    // An empty or unusable identifier gives the folder Disco rather than a path built from it.
    return QDir(documentos).filePath(Identificador_CDROM_Valido(id) && !id.isEmpty() ? id : QStringLiteral("Disco"));
}

Instalador_CDROM Buscar_Instalador_CDROM(const QString& instalar, const QString& nombrado, const QString& cacheApt)
{
    // Each failure fills `motivo` and leaves `paquete` empty, which is what disponible() tests.
    // The script is checked first, and without it no package is looked for.
    Instalador_CDROM i;
    const QString guion = dentro(instalar, disco_cd::kInstalador);
    if (!QFileInfo(guion).isFile()) {
        i.motivo = QStringLiteral("No se encontró el guion de instalación '%1'.").arg(guion);
        return i;
    }
    // A Debian package opens with the archive's signature: anything else named by mistake
    // would make a disc whose installer cannot install.
    const auto esPaquete = [](const QString& ruta) {
        QFile f(ruta);
        return QFileInfo(ruta).isFile() && f.open(QIODevice::ReadOnly) && f.read(8) == QByteArrayLiteral("!<arch>\n");
    };
    // A named package is final: if it is missing or no package, the search does not go on to the
    // other places, so a mistyped setting shows up instead of being covered by another file.
    if (!nombrado.trimmed().isEmpty()) {
        const QString ruta = QFileInfo(nombrado.trimmed()).absoluteFilePath();
        if (!QFileInfo(ruta).isFile())
            i.motivo = QStringLiteral("No se encontró el paquete de instalación indicado '%1'.").arg(ruta);
        else if (!esPaquete(ruta))
            i.motivo = QStringLiteral("El archivo '%1' no es un paquete de instalación (.deb).").arg(ruta);
        else
            i.paquete = ruta;
        return i;
    }
    // The first candidate that opens as a package wins, so the one beside the shipped files goes
    // before the cache. The cache is searched only when QUIZARION_VERSION is defined; it must be a
    // string literal, as it is joined to its neighbours at compile time.
    QStringList candidatos{dentro(instalar, disco_cd::kPaqueteInstalador)};
#ifdef QUIZARION_VERSION
    for (const QFileInfo& f : QDir(cacheApt).entryInfoList({QStringLiteral("quizarion_" QUIZARION_VERSION "_*.deb")},
                                                           QDir::Files, QDir::Name))
        candidatos << f.absoluteFilePath();
#endif
    for (const QString& c : candidatos)
        if (esPaquete(c)) {
            i.paquete = QFileInfo(c).absoluteFilePath();
            return i;
        }
    i.motivo = QStringLiteral("No se encontró el paquete de instalación de Quizpilot (quizarion.deb) en '%1' ni en '%2'.")
                   .arg(QDir::cleanPath(instalar), QDir::cleanPath(cacheApt));
    return i;
}

std::optional<Fallo_CDROM> Construir_CDROM(const QString& destino, const Proyecto_CDROM& p, const Entorno_CDROM& e)
{
    // Ends in a slash so that names can be appended directly; the tests on the folder itself use
    // the cleaned form again.
    const QString T = QDir::cleanPath(QDir(destino).absolutePath()) + u'/';
    const auto paso = [&](const QString& s) {
        if (e.paso) e.paso(s);
    };
    const auto fallo = [&](const Resultado& r) {
        return Fallo_CDROM{QStringLiteral("ERROR al crear carpeta para CD-ROM\n\n") + r.descripcion
                               + QStringLiteral("\n\nRuta: [") + T + u']',
                           QStringLiteral("Error nº: ") + QString::number(r.numero), r};
    };
    const QString id = p.identificador.trimmed();
    // The identifier names a file: one that is no plain name could write elsewhere.
    if (!Identificador_CDROM_Valido(id))
        return fallo(Resultado::error(errores::kAccesoRuta,
                                      QStringLiteral("El identificador '%1' no sirve como nombre de archivo "
                                                     "(un nombre sin barras de %2 caracteres como mucho)")
                                          .arg(id)
                                          .arg(disco_cd::kLargoIdentificador)));
    if (p.trabajos.size() > disco_cd::kMaxTrabajos)
        return fallo(Resultado::error(errores::kDesbordamiento, QStringLiteral("Sin espacio para trabajos...")));

    // Every source first: a build that cannot finish touches nothing.
    const QString iniciar = dentro(e.instalar, disco_cd::kIniciar);
    const QString icono = dentro(e.instalar, disco_cd::kArchivoIcono);
    const QString guion = dentro(e.instalar, disco_cd::kInstalador);
    const QString paquete = e.paquete.isEmpty() ? dentro(e.instalar, disco_cd::kPaqueteInstalador) : e.paquete;
    QStringList fuentes;
    if (p.autoejecucion) fuentes << iniciar;
    if (p.poner_icono) fuentes << icono;
    if (p.incluir_instalador) fuentes << guion << paquete;
    // Trimmed in the same way for this check, the list entry and the copy, so that all three mean
    // the same file.
    for (const QString& t : p.trabajos) fuentes << t.trimmed();
    for (const QString& f : fuentes)
        if (!QFileInfo(f).isFile()) return fallo(No_Encontrado(f));
    // isDir() follows links, so a link to a folder is accepted as target, while a file or a broken
    // link is refused.
    if (Hay_Algo(QDir::cleanPath(T)) && !QFileInfo(QDir::cleanPath(T)).isDir())
        return fallo(Resultado::error(errores::kAccesoRuta, QStringLiteral("'%1' no es una carpeta").arg(QDir::cleanPath(T))));

    // A folder that is no disc keeps its files unless the user has seen what goes.
    const Destino_CDROM d = Revisar_Destino_CDROM(T, p);
    // Nothing is asked when nothing would be lost, as in a folder holding just unrelated files at
    // the top.
    if (!d.es_disco && !d.a_borrar.isEmpty()) {
        const bool aceptado = e.confirmarBorrado && e.confirmarBorrado(d.a_borrar);
        if (!aceptado) {
            constexpr int kNombrados = 12;
            QString lista = d.a_borrar.mid(0, kNombrados).join(QStringLiteral(", "));
            // With 15 files, 12 are named and the text ends in " y 3 más".
            if (d.a_borrar.size() > kNombrados) lista += QStringLiteral(" y %1 más").arg(d.a_borrar.size() - kNombrados);
            Fallo_CDROM f = fallo(Resultado::error(
                errores::kAccesoRuta, QStringLiteral("La carpeta '%1' no parece un disco de trabajos (no tiene autorun.inf y "
                                                     "trabajos/); crear el disco en ella borraría o reemplazaría: %2")
                                          .arg(QDir::cleanPath(T), lista)));
            // Set only when the callback was asked and declined; with no callback the refusal is
            // an error to show.
            f.cancelado = bool(e.confirmarBorrado);
            return f;
        }
    }

    // The build list: blank, then one entry per work with the save rule.
    const QString lista = Modulo_Trabajos::Ruta_Lista(e.programa, 0);
    QDir().mkpath(QFileInfo(lista).absolutePath());
    if (auto aviso = Modulo_Trabajos::Crear_Lista(lista, disco_cd::kMaxTrabajos); aviso && e.avisoLista) e.avisoLista(*aviso);
    bool listaEntera = true;
    // Guardar_Trabajo stands left of && so that it runs for each work even after one has failed;
    // the failure is remembered and reported after the copies.
    for (int n = 1; n <= p.trabajos.size(); ++n)
        listaEntera = Modulo_Trabajos::Guardar_Trabajo(lista, Entrada(p.trabajos[n - 1].trimmed(), n, e.reloj()), e.reloj)
            && listaEntera;

    paso(QStringLiteral("Creando carpeta de trabajo..."));
    const bool nueva = !d.existe;
    if (!QDir().mkpath(T))
        return fallo(Resultado::error(errores::kAccesoRuta, QStringLiteral("No se pudo crear la carpeta '%1'").arg(T)));
    std::optional<Fallo_CDROM> resultado;
    {
        // What an earlier build left when it was cut short (the program ended midway).
        for (const QFileInfo& f : QDir(T).entryInfoList({QStringView(disco_cd::kPrefijoObra).toString() + u'*'}, QDir::Dirs | QDir::Hidden))
            Quitar_Sin_Seguir(f.absoluteFilePath());
        // Made after the sweep above, whose pattern matches this name too. Its destructor deletes
        // the folder, new tree and replaced files included, at the end of this block; that has to
        // come before the rmdir below, which needs an empty folder.
        QTemporaryDir obra(T + QStringView(disco_cd::kPrefijoObra).toString() + QStringLiteral("XXXXXX"));
        // A lambda, so that each early return ends up in `resultado` and the clean-up below still
        // runs.
        resultado = [&]() -> std::optional<Fallo_CDROM> {
            if (!obra.isValid())
                return fallo(Resultado::error(errores::kAccesoRuta,
                                              QStringLiteral("No se puede escribir en la carpeta '%1' (%2)").arg(T, obra.errorString())));
            const QString nuevo = obra.filePath(QStringLiteral("nuevo"));
            for (QStringView sub : kSubcarpetas)
                if (!QDir().mkpath(dentro(nuevo, sub)))
                    return fallo(Resultado::error(errores::kAccesoRuta,
                                                  QStringLiteral("No se pudo crear la carpeta '%1'").arg(dentro(nuevo, sub))));
            const QString trabajos = dentro(nuevo, disco_cd::kTrabajos) + u'/';
            if (p.autoejecucion) {
                paso(QStringLiteral("Creando iniciador..."));
                paso(QStringLiteral("copiando iniciar"));
                if (auto r = Copiar(iniciar, dentro(nuevo, disco_cd::kIniciar), true); !r) return fallo(r);
            }
            if (p.poner_icono) {
                paso(QStringLiteral("Creando icono..."));
                paso(QStringLiteral("copiando ICONO"));
                if (auto r = Copiar(icono, dentro(dentro(nuevo, disco_cd::kIcono), disco_cd::kArchivoIcono)); !r)
                    return fallo(r);
            }
            if (p.incluir_instalador) {
                const QString carpeta = dentro(nuevo, disco_cd::kInstalar);
                paso(QStringLiteral("Creando carpeta de instalar..."));
                paso(QStringLiteral("copiando Instalador 1/2"));
                if (auto r = Copiar(guion, dentro(carpeta, disco_cd::kInstalador), true); !r) return fallo(r);
                paso(QStringLiteral("copiando Instalador 2/2"));
                // Whatever the package is called at its source, it lands on the disc as
                // quizarion.deb.
                if (auto r = Copiar(paquete, dentro(carpeta, disco_cd::kPaqueteInstalador)); !r) return fallo(r);
            }
            for (int n = 1; n <= p.trabajos.size(); ++n) {
                paso(QStringLiteral("copiando trabajo ... %1").arg(n));
                if (auto r = Copiar(p.trabajos[n - 1].trimmed(), trabajos + QStringLiteral("%1.trk").arg(n, 3, 10, QChar(u'0')));
                    !r)
                    return fallo(r);
            }
            // A list missing an entry would make a disc whose menu lacks works: not a success.
            if (!listaEntera)
                return fallo(Resultado::error(errores::kAccesoRuta,
                                              QStringLiteral("No se pudo escribir la relación de trabajos '%1'").arg(lista)));
            if (auto r = Copiar(lista, trabajos + Nombre_Lista_CDROM(id)); !r) return fallo(r);
            if (auto r = Archivos_Texto::Escribir_Descripcion_CD(dentro(trabajos, disco_cd::kTextos), p.titulo.trimmed(), id);
                !r)
                return fallo(r);
            // The autorun files are written whole or not at all; a failure there does not
            // spoil the disc, which starts by hand.
            if (p.poner_icono || p.incluir_instalador) (void)Escribir_Nuevo(dentro(nuevo, disco_cd::kAutorun), Contenido_Autorun(p));
            if (p.autoejecucion) {
                const QString sh = dentro(nuevo, disco_cd::kAutorunSh);
                if (Escribir_Nuevo(sh, Contenido_Autorun_Sh())) Hacer_Ejecutable(sh);
            }
            // Up to here the old disc's files are still in place, so a failure needs no undoing.
            // From here on they move, and each source must have been read already.
            Relevo relevo(T, nuevo, obra.filePath(QStringLiteral("viejo")));
            if (auto r = relevo.Hacer(Archivos_Raiz(p)); !r) return fallo(r);
            return std::nullopt;
        }();
    }
    // A folder made for a build that failed goes again.
    if (resultado && nueva) QDir().rmdir(T);
    return resultado;
}
