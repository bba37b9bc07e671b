/*
 * Keeps the shared classroom folder: server settings, the numbered list of students, the packages
 * in tes/ and each student's works, messages and attendance. Records have a fixed size and sit in
 * slots counted from 1; in the student list the slot is the student's number, which also names
 * that student's other files. No folder data stays in memory between calls. Inicializar has to run
 * first, because the functions that change students, works or messages ask Leer_Servidor for a
 * valid server.cfg. Changes answer with a Hecho_Aula, a failure or notes to show; listings skip
 * files they cannot read.
 */
#include "tools/aula/Carpeta_Aula.h"

#include "core/formatos/Archivos_Registro.h"
#include "core/rutinas/Archivos_Seguros.h"
#include "core/aula/Carpeta_Compartida.h"
#include "core/aula/Modulo_Asistencias.h"
#include "core/aula/Modulo_Eventos.h"
#include "core/formatos/Modulo_Trabajos.h"
#include "core/rutinas/Nombres_Seguros.h"
#include "core/aula/Registro_Alumno.h"
#include "core/aula/Registro_Evento.h"
#include "core/formatos/Texto1252.h"
#include "core/formatos/Verificar_Paquete.h"
#include "tools/aula/Texto_Consola.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <memory>

using namespace carpeta_aula;

namespace Carpeta_Aula {

namespace {

const QStringList kCarpetas = {QStringLiteral("cfg"), QStringLiteral("alu"), QStringLiteral("wrk"),
                               QStringLiteral("tes"), QStringLiteral("evn"), QStringLiteral("asistencias")};

QString rutaServidor(const QString& carpeta) { return QDir(carpeta).filePath(QStringLiteral("cfg/server.cfg")); }
QString rutaAlumnos(const QString& carpeta) { return QDir(carpeta).filePath(QStringLiteral("alu/Alumnos.alm")); }

// A text that fits its field whole: every character has a Windows-1252 byte.
bool cabeEn1252(const QString& texto, int largo)
{
    // Windows-1252 takes one byte per character, so the character count is also the byte count to
    // compare with the field.
    if (texto.size() > largo) return false;
    for (QChar c : texto)
        if (texto1252::byteDe(c.unicode()) < 0) return false;
    return true;
}

bool esClave(const QString& clave)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,%1}$").arg(kLargoClave));
    return digitos.match(clave).hasMatch();
}

// Both texts must be blank. Cleared slots, and positions past the end that leerOCeros gives as
// zeros, have to decode to this, or their numbers could not be handed out.
bool alumnoLibre(const Registro_Alumno& r) { return r.Nombre.trimmed().isEmpty() && r.Clave.trimmed().isEmpty(); }

// Student numbers of the files of a folder named by the player's rule (12 -> 00012.wrk).
QList<int> numerosDe(const QString& carpeta, const QString& sub, const QString& extension)
{
    QList<int> numeros;
    const QRegularExpression nombre(QStringLiteral("^([0-9]{4,5})\\.") + extension + QLatin1Char('$'));
    const QStringList archivos = QDir(QDir(carpeta).filePath(sub)).entryList(QDir::Files);
    for (const QString& a : archivos) {
        const auto m = nombre.match(a);
        // 00012.wrk gives 12, and 12 written with five digits gives 00012.wrk again, so it counts.
        // 0012.wrk gives 12 as well but does not match the rebuilt name and is dropped, which also
        // keeps a number from appearing twice.
        const int n = m.hasMatch() ? m.captured(1).toInt() : 0;
        // Only the name the player itself would build for the number counts.
        if (n >= 1 && n <= kMayorAlumno && a == Numero_Archivo(n, extension == u"wrk" ? 5 : 4) + u'.' + extension)
            numeros << n;
    }
    return numeros;
}

// Joins the students of the list with the numbers that only have files, so someone taken off the
// list still shows up in the listings. Such a number gets no entry in `nombres`, and its name
// reads back empty.
QList<int> numerosConocidos(const QString& carpeta, const QString& sub, const QString& extension,
                            QHash<int, QString>& nombres)
{
    QSet<int> todos;
    for (const Alumno_Aula& a : Listar_Alumnos(carpeta)) {
        todos.insert(a.numero);
        nombres.insert(a.numero, a.nombre);
    }
    for (int n : numerosDe(carpeta, sub, extension)) todos.insert(n);
    QList<int> lista(todos.begin(), todos.end());
    std::sort(lista.begin(), lista.end());
    return lista;
}

// Students' computers write into the same folder: a link standing at a record file
// or at a folder on its way could send a write anywhere the teacher may write. Every
// file written here is opened through the shared-folder rule.
Resultado abrirCompartido(const QString& carpeta, const QString& ruta, QFile& f,
                          Apertura_Compartida modo = Apertura_Compartida::Abrir_O_Crear)
{
    // Both taken from the working folder: relativeFilePath() returns a relative path
    // as it stands, so "aula" and "aula/cfg/server.cfg" would look for aula/aula/cfg.
    const QString raiz = QDir(carpeta).absolutePath();
    // The rule gets the shared folder and a path inside it, for instance /srv/aula and
    // alu/Alumnos.alm. `f` belongs to the caller, who needs it open for the slot reads and writes
    // that follow.
    return Abrir_En_Carpeta_Compartida(raiz, QDir(raiz).relativeFilePath(QFileInfo(ruta).absoluteFilePath()), f, modo);
}

// A file that cannot be opened counts as different, so Programar does not take it for a package
// already copied. Sizes are compared first, and the blocks of 64 KiB only when they agree.
bool mismosBytes(const QString& a, const QString& b)
{
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size()) return false;
    while (!fa.atEnd()) {
        if (fa.read(1 << 16) != fb.read(1 << 16)) return false;
    }
    return true;
}

// The package into tes/ under its own name, written under a hidden name first and
// renamed into place, so a player never finds half a package there.
QString copiarPaquete(const QString& carpeta, const QString& origen, const QString& nombre)
{
    // An empty text returned means success; anything else is the message.
    QFile in(origen);
    if (const Resultado r = Abrir_Archivo_Lectura(in); !r) return r.descripcion;
    // Eight random hexadecimal digits end the name, as in tes/.tema1.trk.0a3f19c2. With
    // Crear_Nueva, two copies running at once do not share a temporary file.
    const QString temporal = QStringLiteral("tes/.%1.%2").arg(nombre).arg(QRandomGenerator::system()->generate(), 8, 16,
                                                                        QLatin1Char('0'));
    QFile out;
    if (const Resultado r = Abrir_En_Carpeta_Compartida(carpeta, temporal, out, Apertura_Compartida::Crear_Nueva); !r)
        return r.descripcion;
    QString error;
    while (error.isEmpty() && !in.atEnd()) {
        // An empty block with an error set means that the reading failed, not that the file ended.
        const QByteArray trozo = in.read(1 << 16);
        if (trozo.isEmpty() && in.error() != QFile::NoError) error = in.errorString();
        else if (out.write(trozo) != trozo.size()) error = Resultado::deArchivo(out, true).descripcion;
    }
    // Data may still sit in QFile's buffer, and a full disk can show up only here; without this
    // check a truncated package could be renamed into place.
    if (error.isEmpty() && !out.flush()) error = Resultado::deArchivo(out, true).descripcion;
    out.close();
    if (error.isEmpty()) {
        if (const Resultado r = Renombrar_En_Carpeta_Compartida(carpeta, temporal, QStringLiteral("tes/") + nombre); !r)
            error = r.descripcion;
    }
    // A failed copy and a failed rename both come here, and the temporary file is taken away.
    if (!error.isEmpty()) QFile::remove(QDir(carpeta).filePath(temporal));
    return error;
}

} // namespace

// On a computer with several adapters the first address in Qt's order wins. With none found it
// falls back to the loopback address, which reaches only this computer.
QString Ip_Propia()
{
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) return a.toString();
    return QStringLiteral("127.0.0.1");
}

// Can be run again on a folder in use: existing folders and a valid server.cfg are kept, and only
// the options given and the update date change. Options are checked before anything is created, so
// a bad one leaves the disk untouched.
Hecho_Aula Inicializar(const QString& carpeta, const Opciones_Inicio& o, const Reloj_Fecha& reloj)
{
    if (o.puerto && (*o.puerto < 1 || *o.puerto > 65535))
        return Hecho_Aula::fallo(QStringLiteral("puerto fuera de 1..65535: %1").arg(*o.puerto));
    if (o.autoconect && (*o.autoconect < 1 || *o.autoconect > kAutoconectMaximo))
        return Hecho_Aula::fallo(QStringLiteral("--autoconect debe estar entre 1 y %1 segundos").arg(kAutoconectMaximo));
    if (o.host && (o.host->trimmed().isEmpty() || o.host->contains(QLatin1Char(' ')) ||
                   !cabeEn1252(*o.host, Registro_Servidor::kLargoNombre)))
        return Hecho_Aula::fallo(QStringLiteral("--host debe ser un nombre o una dirección de hasta %1 caracteres, sin espacios")
                                     .arg(Registro_Servidor::kLargoNombre));

    Hecho_Aula h;
    QDir raiz(carpeta);
    if (!raiz.mkpath(QStringLiteral(".")))
        return Hecho_Aula::fallo(QStringLiteral("no se puede crear la carpeta '%1'").arg(carpeta));
    for (const QString& sub : kCarpetas) {
        // Asked before isDir(), which follows links and would accept a link to a folder.
        if (QFileInfo(raiz.filePath(sub)).isSymLink())
            return Hecho_Aula::fallo(QStringLiteral("'%1' es un enlace en la carpeta compartida: no se escribe a través de él")
                                         .arg(sub));
        if (QFileInfo(raiz.filePath(sub)).isDir()) continue;
        if (!raiz.mkpath(sub)) return Hecho_Aula::fallo(QStringLiteral("no se puede crear la carpeta '%1'").arg(raiz.filePath(sub)));
        h.notas << QStringLiteral("creada %1/").arg(sub);
    }

    QFile archivoCfg;
    Resultado abierto = abrirCompartido(carpeta, rutaServidor(carpeta), archivoCfg);
    // Built before it is known whether the file opened; abrir() runs only if it did, and one check
    // then covers both steps.
    Archivo_Slots cfg(archivoCfg, Registro_Servidor::kTamano);
    if (abierto) abierto = cfg.abrir();
    if (!abierto) return Hecho_Aula::fallo(QStringLiteral("cfg/server.cfg: ") + abierto.descripcion);
    // The settings are slot 1. A new file gives zeros there, lacks the mark and takes the defaults
    // below.
    Registro_Servidor s = Registro_Servidor::Desde_Bytes(cfg.leerOCeros(1));
    if (s.Marca != kMarca) {
        if (cfg.cuenta() > 0) h.notas << QStringLiteral("cfg/server.cfg no tenía la marca de registro: escrito de nuevo");
        s = Registro_En_Blanco<Registro_Servidor>();
        s.Marca = kMarca;
        s.Nombre = Ip_Propia();
        s.IP = Ip_Propia();
        s.Puerto = kPuertoDefecto;
        s.Autoconect = kAutoconectDefecto;
    }
    // Options go on top of the stored or default values: a second run with only a port keeps the
    // name and the interval.
    if (o.host) s.Nombre = o.host->trimmed();
    if (o.puerto) s.Puerto = *o.puerto;
    if (o.autoconect) s.Autoconect = qint16(*o.autoconect);
    s.Fecha_Actualizacion = reloj();
    if (const Resultado r = cfg.escribir(1, s.A_Bytes()); !r)
        return Hecho_Aula::fallo(QStringLiteral("cfg/server.cfg: ") + r.descripcion);
    h.notas << QStringLiteral("servidor: %1, puerto %2, intentos cada %3 s").arg(s.Nombre.trimmed()).arg(s.Puerto).arg(s.Autoconect);

    // An empty student list: the file exists so the players' keypads can read it.
    QFile archivoAlumnos;
    if (const Resultado r = abrirCompartido(carpeta, rutaAlumnos(carpeta), archivoAlumnos); !r)
        return Hecho_Aula::fallo(QStringLiteral("alu/Alumnos.alm: ") + r.descripcion);
    return h;
}

// The gate for the functions that change the classroom: without the mark in the first record the
// folder is not taken for one. The file is opened for reading only, so asking creates nothing.
// `error` may be null.
std::optional<Registro_Servidor> Leer_Servidor(const QString& carpeta, QString* error)
{
    const QString ruta = rutaServidor(carpeta);
    QFile f(ruta);
    QByteArray bytes;
    if (Abrir_Archivo_Lectura(f) && Leer_Inicio(f, Registro_Servidor::kTamano, bytes)) {
        const Registro_Servidor s = Registro_Servidor::Desde_Bytes(bytes);
        if (s.Marca == kMarca) return s;
    }
    if (error)
        *error = QStringLiteral("'%1' no es una carpeta de aula (falta cfg/server.cfg válido): "
                                "ejecute antes quizarion-aula init")
                     .arg(carpeta);
    return std::nullopt;
}

// Only taken slots are returned, with their position as the number, so the numbers can have gaps.
// A missing or unreadable file gives an empty list.
QList<Alumno_Aula> Listar_Alumnos(const QString& carpeta)
{
    QList<Alumno_Aula> lista;
    QFile f(rutaAlumnos(carpeta));
    if (!Abrir_Archivo_Lectura(f)) return lista;
    Archivo_Slots alumnos(f, Registro_Alumno::kTamano);
    const qint64 cuantos = qMin<qint64>(alumnos.cuenta(), kMayorAlumno);
    for (qint64 n = 1; n <= cuantos; ++n) {
        const Registro_Alumno r = Registro_Alumno::Desde_Bytes(alumnos.leerOCeros(n));
        if (!alumnoLibre(r)) lista.append({int(n), r.Nombre.trimmed(), r.Clave.trimmed()});
    }
    return lista;
}

std::optional<Alumno_Aula> Leer_Alumno(const QString& carpeta, int numero)
{
    if (numero < 1 || numero > kMayorAlumno) return std::nullopt;
    QFile f(rutaAlumnos(carpeta));
    if (!Abrir_Archivo_Lectura(f)) return std::nullopt;
    Archivo_Slots alumnos(f, Registro_Alumno::kTamano);
    const Registro_Alumno r = Registro_Alumno::Desde_Bytes(alumnos.leerOCeros(numero));
    if (alumnoLibre(r)) return std::nullopt;
    return Alumno_Aula{numero, r.Nombre.trimmed(), r.Clave.trimmed()};
}

// Without a number the lowest free one is taken; without a key one is made up. `reemplazar` allows
// writing over a number already in use.
Hecho_Aula Anadir_Alumno(const QString& carpeta, const QString& nombre, std::optional<int> numero,
                         std::optional<QString> clave, bool reemplazar, Alumno_Aula* anadido)
{
    QString error;
    if (!Leer_Servidor(carpeta, &error)) return Hecho_Aula::fallo(error);
    const QString n = nombre.trimmed();
    if (n.isEmpty() || !cabeEn1252(n, 64))
        return Hecho_Aula::fallo(QStringLiteral("el nombre debe tener entre 1 y 64 caracteres (Windows-1252)"));
    if (numero && (*numero < 1 || *numero > kMayorAlumno))
        return Hecho_Aula::fallo(QStringLiteral("número de alumno fuera de 1..%1: %2").arg(kMayorAlumno).arg(*numero));
    if (clave && !esClave(*clave))
        return Hecho_Aula::fallo(QStringLiteral("la clave debe tener de 1 a %1 cifras (se teclea en el teclado numérico)")
                                     .arg(kLargoClave));

    QFile archivoAlumnos;
    Resultado abierto = abrirCompartido(carpeta, rutaAlumnos(carpeta), archivoAlumnos);
    Archivo_Slots alumnos(archivoAlumnos, Registro_Alumno::kTamano);
    if (abierto) abierto = alumnos.abrir();
    if (!abierto) return Hecho_Aula::fallo(QStringLiteral("alu/Alumnos.alm: ") + abierto.descripcion);
    int destino = numero.value_or(0);
    if (!numero) {
        // With 1, 2 and 4 taken the result is 3. With 1 to 5 taken in a list of five slots it is
        // 6, past the end, which leerOCeros gives as zeros and so counts as free.
        for (int i = 1; i <= kMayorAlumno && destino == 0; ++i)
            if (alumnoLibre(Registro_Alumno::Desde_Bytes(alumnos.leerOCeros(i)))) destino = i;
        if (destino == 0) return Hecho_Aula::fallo(QStringLiteral("la lista de alumnos está llena"));
    }
    Registro_Alumno r = Registro_Alumno::Desde_Bytes(alumnos.leerOCeros(destino));
    if (!alumnoLibre(r) && !reemplazar)
        return Hecho_Aula::fallo(QStringLiteral("el número %1 ya es de '%2' (use --reemplazar para cambiarlo)")
                                     .arg(destino)
                                     .arg(r.Nombre.trimmed()));
    // A free slot starts from a blank record; a replaced student keeps the fields that are not set
    // here.
    if (alumnoLibre(r)) r = Registro_En_Blanco<Registro_Alumno>();
    r.Nombre = n;
    // bounded() leaves out its upper end, so the key runs from 1000 to 9999: four digits without a
    // leading zero. Replacing a student without giving a key changes the old one too.
    r.Clave = clave ? *clave : QString::number(QRandomGenerator::system()->bounded(1000, 10000));
    if (const Resultado e = alumnos.escribir(destino, r.A_Bytes()); !e)
        return Hecho_Aula::fallo(QStringLiteral("alu/Alumnos.alm: ") + e.descripcion);
    if (anadido) *anadido = {destino, r.Nombre, r.Clave};
    return {};
}

// Puts each student at the number it carries; numbers not in `lista` stay as they are. Names and
// keys go in as given, so the caller must have checked their length and characters. It stops at
// the first failure, with the earlier students already written.
Hecho_Aula Escribir_Alumnos(const QString& carpeta, const QList<Alumno_Aula>& lista)
{
    QString error;
    if (!Leer_Servidor(carpeta, &error)) return Hecho_Aula::fallo(error);
    QFile archivoAlumnos;
    Resultado abierto = abrirCompartido(carpeta, rutaAlumnos(carpeta), archivoAlumnos);
    Archivo_Slots alumnos(archivoAlumnos, Registro_Alumno::kTamano);
    if (abierto) abierto = alumnos.abrir();
    if (!abierto) return Hecho_Aula::fallo(QStringLiteral("alu/Alumnos.alm: ") + abierto.descripcion);
    for (const Alumno_Aula& a : lista) {
        if (a.numero < 1 || a.numero > kMayorAlumno) return Hecho_Aula::fallo(QStringLiteral("número de alumno fuera de 1..%1: %2").arg(kMayorAlumno).arg(a.numero));
        Registro_Alumno r = Registro_Alumno::Desde_Bytes(alumnos.leerOCeros(a.numero));
        if (alumnoLibre(r)) r = Registro_En_Blanco<Registro_Alumno>();
        r.Nombre = a.nombre;
        r.Clave = a.clave;
        if (const Resultado e = alumnos.escribir(a.numero, r.A_Bytes()); !e)
            return Hecho_Aula::fallo(QStringLiteral("alu/Alumnos.alm: ") + e.descripcion);
    }
    return {};
}

// Goes from checks to changes: students, file name, package and links are settled first, then the
// package is copied, and only then are the lists written, so no entry is added before its package
// is in tes/. A failure in one student's list leaves the earlier ones scheduled; calling again
// passes over them while they still have it pending.
Hecho_Aula Programar(const QString& carpeta, const QString& paquete, const QList<int>& alumnos, bool reemplazar,
                     const Reloj_Fecha& reloj)
{
    QString error;
    if (!Leer_Servidor(carpeta, &error)) return Hecho_Aula::fallo(error);
    if (alumnos.isEmpty()) return Hecho_Aula::fallo(QStringLiteral("no se indicó ningún alumno"));
    QList<Alumno_Aula> destinos;
    for (int n : alumnos) {
        const auto a = Leer_Alumno(carpeta, n);
        if (!a) return Hecho_Aula::fallo(QStringLiteral("el alumno %1 no está en la lista (alumno añadir)").arg(n));
        destinos << *a;
    }

    // The work list keeps the file name in 25 Windows-1252 characters, and the player
    // opens it inside tes/ only as a plain name.
    const QString nombre = QFileInfo(paquete).fileName();
    // Spaces at the ends are refused because the lists are compared by their trimmed file name:
    // with one, the search for a pending entry would not match.
    if (!Es_Nombre_Plano(nombre) || nombre != nombre.trimmed() || !cabeEn1252(nombre, kLargoArchivo) ||
        !nombre.endsWith(QLatin1String(".trk"), Qt::CaseInsensitive))
        return Hecho_Aula::fallo(QStringLiteral("el nombre del paquete debe ser un .trk de hasta %1 caracteres, sin espacios "
                                                "al principio ni al final: '%2'")
                                     .arg(kLargoArchivo)
                                     .arg(nombre));
    const Verificacion v = Verificar_Paquete(paquete, Modo_Comprobacion::Aula, QString());
    if (!v.ok()) return Hecho_Aula::fallo(QStringLiteral("el reproductor no abriría '%1': %2").arg(paquete, v.mensaje));
    Cabecera_Test cabecera;
    if (const Resultado r = Leer_Cabecera(paquete, cabecera); !r) return Hecho_Aula::fallo(r.descripcion);

    // A folder of the shared folder replaced by a link is refused before anything is
    // written or taken as already there.
    for (const char* sub : {"tes", "wrk"})
        if (QFileInfo(QDir(carpeta).filePath(QLatin1String(sub))).isSymLink())
            return Hecho_Aula::fallo(QStringLiteral("'%1' es un enlace en la carpeta compartida: no se escribe a través de él")
                                         .arg(QLatin1String(sub)));
    Hecho_Aula h;
    for (const QString& a : v.avisos) h.notas << QStringLiteral("aviso: ") + a;
    const auto destino = Ruta_Dentro_De(QDir(carpeta).filePath(QStringLiteral("tes")), nombre);
    if (!destino) return Hecho_Aula::fallo(QStringLiteral("nombre de paquete no válido: '%1'").arg(nombre));
    const QFileInfo ya(*destino);
    // exists() follows a link and is false for a broken one, so the link itself is asked for as
    // well.
    if (ya.exists() || ya.isSymLink()) {
        // The same bytes are no conflict, so a package can be given to more students later without
        // `reemplazar`.
        if (ya.isFile() && mismosBytes(paquete, *destino)) {
            h.notas << QStringLiteral("tes/%1 ya estaba copiado").arg(nombre);
        } else if (!reemplazar) {
            return Hecho_Aula::fallo(QStringLiteral("ya hay otro tes/%1 (use --reemplazar para sustituirlo)").arg(nombre));
        } else {
            // A link or a folder there goes itself (the rename cannot replace a folder).
            if (!ya.isFile() || ya.isSymLink()) (void)Quitar_Sin_Seguir(*destino);
            if (const QString e = copiarPaquete(carpeta, paquete, nombre); !e.isEmpty())
                return Hecho_Aula::fallo(QStringLiteral("no se puede copiar a tes/%1: %2").arg(nombre, e));
            h.notas << QStringLiteral("tes/%1 sustituido").arg(nombre);
        }
    } else {
        if (const QString e = copiarPaquete(carpeta, paquete, nombre); !e.isEmpty())
            return Hecho_Aula::fallo(QStringLiteral("no se puede copiar a tes/%1: %2").arg(nombre, e));
        h.notas << QStringLiteral("copiado a tes/%1").arg(nombre);
    }

    for (const Alumno_Aula& a : destinos) {
        const QString lista = Modulo_Trabajos::Ruta_Lista(carpeta, a.numero);
        qint32 mayorId = 0;
        bool pendiente = false;
        QFile archivoLista;
        if (const Resultado r = abrirCompartido(carpeta, lista, archivoLista); !r)
            return Hecho_Aula::fallo(lista + QStringLiteral(": ") + r.descripcion);
        {
            Archivo_Slots archivo(archivoLista, Registro_Trabajo::kTamano);
            if (const Resultado r = archivo.abrir(); !r) return Hecho_Aula::fallo(lista + QStringLiteral(": ") + r.descripcion);
            // One pass finds both the highest id and whether this package is already pending.
            const Resultado r = Recorrer_Marcados(archivo, kLimiteLista, Recorrido::Hasta_Vacio, [&](qint64, const QByteArray& b) {
                const Registro_Trabajo t = Registro_Trabajo::Desde_Bytes(b);
                mayorId = qMax(mayorId, t.Id_Trabajo);
                // A finished entry with the same file does not count, so the work can be given
                // again as a new entry beside the old result.
                if (t.Estado == Registro_Trabajo::kPendiente && t.Archivo.trimmed() == nombre) pendiente = true;
                return true;
            });
            if (!r) return Hecho_Aula::fallo(lista + QStringLiteral(": ") + r.descripcion);
        }
        if (pendiente) {
            h.notas << QStringLiteral("%1 (%2) ya lo tenía pendiente").arg(a.numero).arg(a.nombre);
            continue;
        }
        Registro_Trabajo t = Registro_En_Blanco<Registro_Trabajo>();
        t.Fecha_Alta = reloj();
        t.Archivo = nombre;
        t.Titulo = cabecera.Titulo.trimmed();
        t.Estado = Registro_Trabajo::kPendiente;
        t.Num_Preguntas = cabecera.Num_Preguntas;
        t.Dificultad = cabecera.Dificultad;
        t.Tiempo = cabecera.Tiempo_Total;
        t.Modo_Test = cabecera.Modo_Test;
        // Ids belong to one student's list and follow the highest present: an empty list gives 1,
        // one with 3 and 7 gives 8.
        t.Id_Trabajo = mayorId + 1;
        // The file opened above is handed on instead of its path, so the entry is saved through
        // the opening that passed the shared-folder rule.
        if (!Modulo_Trabajos::Guardar_Trabajo(archivoLista, t, reloj))
            return Hecho_Aula::fallo(QStringLiteral("no se puede escribir %1").arg(lista));
        h.notas << QStringLiteral("programado para %1 (%2)").arg(a.numero).arg(a.nombre);
    }
    return h;
}

namespace {

// The student's list open for writing, locked against the players' saves, with its
// entries up to the first empty slot.
struct Lista_Abierta
{
    // Declared before `registros`, which works on it, so that it is destroyed after it.
    QFile archivo;
    std::unique_ptr<Archivo_Slots> registros;
    // Entry i sits in slot i + 1; the functions that write back depend on it.
    QList<Registro_Trabajo> entradas;
};

// On success `l` holds the open list for as long as it lives, and the callers write through
// `l.registros` instead of opening the file a second time.
Hecho_Aula abrirLista(const QString& carpeta, int alumno, Lista_Abierta& l)
{
    QString error;
    if (!Leer_Servidor(carpeta, &error)) return Hecho_Aula::fallo(error);
    if (alumno < 1 || alumno > kMayorAlumno)
        return Hecho_Aula::fallo(QStringLiteral("número de alumno fuera de 1..%1: %2").arg(kMayorAlumno).arg(alumno));
    const QString ruta = Modulo_Trabajos::Ruta_Lista(carpeta, alumno);
    // Asked first because the mode below creates a missing file, and a student without works would
    // get an empty list just for being looked up.
    if (!QFileInfo::exists(ruta)) return Hecho_Aula::fallo(QStringLiteral("el alumno %1 no tiene trabajos").arg(alumno));
    if (const Resultado r = abrirCompartido(carpeta, ruta, l.archivo, Apertura_Compartida::Abrir_O_Crear); !r)
        return Hecho_Aula::fallo(ruta + QStringLiteral(": ") + r.descripcion);
    l.registros = std::make_unique<Archivo_Slots>(l.archivo, Registro_Trabajo::kTamano);
    if (const Resultado r = l.registros->abrir(); !r) return Hecho_Aula::fallo(ruta + QStringLiteral(": ") + r.descripcion);
    (void)l.registros->bloquear(kLimiteLista);
    if (const Resultado r = Recorrer_Marcados(*l.registros, kLimiteLista, Recorrido::Hasta_Vacio, [&](qint64, const QByteArray& b) {
            l.entradas << Registro_Trabajo::Desde_Bytes(b);
            return true;
        });
        !r)
        return Hecho_Aula::fallo(ruta + QStringLiteral(": ") + r.descripcion);
    return {};
}

// Gives the index in `entradas`, one less than the slot, or -1 if the id is not there.
qsizetype buscarEntrada(const Lista_Abierta& l, qint32 id)
{
    for (qsizetype i = 0; i < l.entradas.size(); ++i)
        if (l.entradas[i].Id_Trabajo == id) return i;
    return -1;
}

} // namespace

// Removes pending entries only; a finished one carries a result and is refused. The later ones
// move up because readers stop at the first empty slot, and a hole would hide what follows it.
Hecho_Aula Cancelar_Trabajo(const QString& carpeta, int alumno, qint32 id)
{
    Lista_Abierta l;
    if (Hecho_Aula h = abrirLista(carpeta, alumno, l); !h.ok()) return h;
    const qsizetype i = buscarEntrada(l, id);
    if (i < 0) return Hecho_Aula::fallo(QStringLiteral("el alumno %1 no tiene el trabajo %2").arg(alumno).arg(id));
    if (l.entradas[i].Estado != Registro_Trabajo::kPendiente)
        return Hecho_Aula::fallo(QStringLiteral("'%1' ya está hecho: su resultado no se borra al cancelarlo")
                                     .arg(l.entradas[i].Titulo.trimmed()));
    // Each later entry moves up one slot in turn and only then is the last slot
    // emptied, so no entry is ever missing from the list on the way.
    for (qsizetype j = i + 1; j < l.entradas.size(); ++j)
        if (const Resultado r = l.registros->escribir(j, l.entradas[j].A_Bytes()); !r) return Hecho_Aula::fallo(r.descripcion);
    // With A, B, C, D and B cancelled, i is 1: the loop has written C to slot 2 and D to slot 3,
    // and slot 4 still holds a second D, which these zeros remove. When the last entry is
    // cancelled the loop does nothing and its own slot is emptied.
    if (const Resultado r = l.registros->escribir(l.entradas.size(), QByteArray(Registro_Trabajo::kTamano, '\0')); !r)
        return Hecho_Aula::fallo(r.descripcion);
    return {{}, {QStringLiteral("cancelado '%1' del alumno %2").arg(l.entradas[i].Titulo.trimmed()).arg(alumno)}};
}

// Puts a finished work back to pending in its own slot, with the same id and title; the earlier
// result is overwritten, not kept.
Hecho_Aula Repetir_Trabajo(const QString& carpeta, int alumno, qint32 id)
{
    Lista_Abierta l;
    if (Hecho_Aula h = abrirLista(carpeta, alumno, l); !h.ok()) return h;
    const qsizetype i = buscarEntrada(l, id);
    if (i < 0) return Hecho_Aula::fallo(QStringLiteral("el alumno %1 no tiene el trabajo %2").arg(alumno).arg(id));
    Registro_Trabajo t = l.entradas[i];
    if (t.Estado == Registro_Trabajo::kPendiente)
        return Hecho_Aula::fallo(QStringLiteral("'%1' ya está pendiente").arg(t.Titulo.trimmed()));
    t.Estado = Registro_Trabajo::kPendiente;
    t.Resultado.fill(0);
    t.Num_Errores = 0;
    t.Puntuacion = 0;
    t.Num_Marcadas = 0;
    Cabecera_Test cabecera;
    const auto paquete = Ruta_Dentro_De(QDir(carpeta).filePath(QStringLiteral("tes")), t.Archivo.trimmed());
    // The time starts again from the package's total, as in Programar. Without a readable package
    // in tes/ it becomes 0 and the work is reset all the same.
    t.Tiempo = paquete && Leer_Cabecera(*paquete, cabecera) ? cabecera.Tiempo_Total : 0;
    if (const Resultado r = l.registros->escribir(i + 1, t.A_Bytes()); !r) return Hecho_Aula::fallo(r.descripcion);
    return {{}, {QStringLiteral("'%1' vuelve a estar pendiente para el alumno %2").arg(t.Titulo.trimmed()).arg(alumno)}};
}

// Clears the slot without shifting the others, since the position is the student's number. The
// files kept under that number stay, and Anadir_Alumno can hand the number out again.
Hecho_Aula Quitar_Alumno(const QString& carpeta, int numero)
{
    QString error;
    if (!Leer_Servidor(carpeta, &error)) return Hecho_Aula::fallo(error);
    if (!Leer_Alumno(carpeta, numero)) return Hecho_Aula::fallo(QStringLiteral("el alumno %1 no está en la lista").arg(numero));
    QFile archivoAlumnos;
    Resultado abierto = abrirCompartido(carpeta, rutaAlumnos(carpeta), archivoAlumnos);
    Archivo_Slots alumnos(archivoAlumnos, Registro_Alumno::kTamano);
    if (abierto) abierto = alumnos.abrir();
    if (!abierto) return Hecho_Aula::fallo(QStringLiteral("alu/Alumnos.alm: ") + abierto.descripcion);
    if (const Resultado e = alumnos.escribir(numero, QByteArray(Registro_Alumno::kTamano, '\0')); !e)
        return Hecho_Aula::fallo(QStringLiteral("alu/Alumnos.alm: ") + e.descripcion);
    return {};
}

Hecho_Aula Anotar_Aviso(const QString& carpeta, const QDateTime& cuando, const QString& equipo, const QString& texto)
{
    const QString nombre = QString::fromLatin1(kArchivoAvisos);
    const QFileInfo ya(QDir(carpeta).filePath(nombre));
    // Measured before the new line is added, so the file can pass kMayorAvisos by its last line.
    // The full log is renamed and the line then starts a new one.
    if (ya.isFile() && !ya.isSymLink() && ya.size() > kMayorAvisos) {
        if (const Resultado r = Renombrar_En_Carpeta_Compartida(carpeta, nombre, QString::fromLatin1(kArchivoAvisosAnterior)); !r)
            return Hecho_Aula::fallo(r.descripcion);
    }
    QFile f;
    if (const Resultado r = abrirCompartido(carpeta, QDir(carpeta).filePath(nombre), f); !r)
        return Hecho_Aula::fallo(r.descripcion);
    const QByteArray linea = (cuando.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral("  ") +
                              Texto_Consola(equipo) + QStringLiteral("  ") + Texto_Consola(texto) + QLatin1Char('\n'))
                                 .toUtf8();
    // The line must go at the end whatever position the opening left, or it could cover earlier
    // notices. A short write counts as a failure.
    if (!f.seek(f.size()) || f.write(linea) != linea.size() || !f.flush())
        return Hecho_Aula::fallo(Resultado::deArchivo(f, true).descripcion);
    return {};
}

// The length must be exact, because the code is stored right after the message with no separator.
bool Es_Codigo_Valido(const QString& codigo) { return codigo.size() == kLargoCodigo && cabeEn1252(codigo, kLargoCodigo); }

// Adds an unread message, with its dates and code, to the student's file. Student, code, dates and
// text are checked before the file is opened, so a refused message does not create it.
Hecho_Aula Escribir_Mensaje(const QString& carpeta, int alumno, const QString& texto, QDate desde, QDate hasta,
                            const QString& codigo)
{
    QString error;
    if (!Leer_Servidor(carpeta, &error)) return Hecho_Aula::fallo(error);
    if (!Leer_Alumno(carpeta, alumno))
        return Hecho_Aula::fallo(QStringLiteral("el alumno %1 no está en la lista (alumno añadir)").arg(alumno));
    if (!Es_Codigo_Valido(codigo)) return Hecho_Aula::fallo(QStringLiteral("el código debe tener 4 caracteres: '%1'").arg(codigo));
    if (!desde.isValid() || !hasta.isValid() || hasta < desde)
        return Hecho_Aula::fallo(QStringLiteral("fechas no válidas: el último día no puede ser anterior al primero"));
    QString t = texto.trimmed();
    if (t.isEmpty()) return Hecho_Aula::fallo(QStringLiteral("el mensaje está vacío"));
    Hecho_Aula h;
    // Text and code share one field. A long text loses its end, never the code, and a note says
    // so.
    const int cabe = kLargoMensajeEvento - kLargoCodigo;
    if (t.size() > cabe) {
        t.truncate(cabe);
        h.notas << QStringLiteral("mensaje recortado a %1 caracteres").arg(cabe);
    }

    const QString ruta = Modulo_Eventos::Ruta_Eventos(carpeta, alumno);
    QFile archivoEventos;
    Resultado abierto = abrirCompartido(carpeta, ruta, archivoEventos);
    Archivo_Slots eventos(archivoEventos, Registro_Evento::kTamano);
    if (abierto) abierto = eventos.abrir();
    if (!abierto) return Hecho_Aula::fallo(abierto.descripcion);
    // Stays 0 for an empty file, so the first message goes to slot 1.
    qint64 ultimo = 0;
    if (const Resultado r = Recorrer_Marcados(eventos, kLimiteLista, Recorrido::Hasta_Vacio, [&](qint64 n, const QByteArray&) {
            ultimo = n;
            return true;
        });
        !r)
        return Hecho_Aula::fallo(r.descripcion);
    // The walk looks at no more than kLimiteLista slots; a message written beyond them would not
    // be found by it again.
    if (ultimo >= kLimiteLista) return Hecho_Aula::fallo(QStringLiteral("el archivo de mensajes del alumno está lleno"));

    Registro_Evento e = Registro_En_Blanco<Registro_Evento>();
    e.Marca = kMarca;
    e.Texto = t + codigo;
    e.Fecha_Desde = fecha::aFecha(QDateTime(desde, QTime(0, 0)));
    e.Fecha_Hasta = fecha::aFecha(QDateTime(hasta, QTime(0, 0)));
    e.Estado = Registro_Evento::kNoLeido;
    if (const Resultado r = eventos.escribir(ultimo + 1, e.A_Bytes()); !r) return Hecho_Aula::fallo(r.descripcion);
    return h;
}

// Rows come by student number and, within one student, in list order, pending works included.
// Numbers with a file but no student in the list appear with an empty name.
QList<Fila_Resultado> Resultados(const QString& carpeta)
{
    QList<Fila_Resultado> filas;
    QHash<int, QString> nombres;
    for (int n : numerosConocidos(carpeta, QStringLiteral("wrk"), QStringLiteral("wrk"), nombres)) {
        QFile f(Modulo_Trabajos::Ruta_Lista(carpeta, n));
        if (!Abrir_Archivo_Lectura(f)) continue; // read only: listing never creates a list
        Archivo_Slots lista(f, Registro_Trabajo::kTamano);
        (void)Recorrer_Marcados(lista, kLimiteLista, Recorrido::Hasta_Vacio, [&](qint64, const QByteArray& b) {
            filas.append({n, nombres.value(n), Registro_Trabajo::Desde_Bytes(b)});
            return true;
        });
    }
    return filas;
}

// Same walk as Resultados over the attendance files, whose names have four digits and not five:
// student 12 is 0012.dat. A listed student without a file gives no rows.
QList<Fila_Asistencia> Asistencias(const QString& carpeta)
{
    QList<Fila_Asistencia> filas;
    QHash<int, QString> nombres;
    for (int n : numerosConocidos(carpeta, QStringLiteral("asistencias"), QStringLiteral("dat"), nombres)) {
        QFile f(Modulo_Asistencias::Ruta_Asistencias(carpeta, n));
        if (!Abrir_Archivo_Lectura(f)) continue;
        Archivo_Slots archivo(f, Registro_Asistencia::kTamano);
        (void)Recorrer_Marcados(archivo, kLimiteAsistencias, Recorrido::Hasta_Vacio, [&](qint64, const QByteArray& b) {
            filas.append({n, nombres.value(n), Registro_Asistencia::Desde_Bytes(b)});
            return true;
        });
    }
    return filas;
}

} // namespace Carpeta_Aula
