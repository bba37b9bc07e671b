/*
 * Runs the command line tool: the first argument picks an order, and the function for that order
 * gets the rest along with the output and error streams. Each order checks its own arguments,
 * hands the work to routines elsewhere and returns an exit code. Wrong usage and failures go
 * through uso and fallo, which print to the error stream and return the code, so an order can end
 * with a single return. The codes tell input that cannot be read (kIlegible) from other errors
 * (kError), and verify passes on the code of its check.
 */
#include "tools/Herramienta.h"

#include "core/ajustes/Ajustes.h"
#include "tools/Banco_Herramienta.h"
#include "core/ajustes/Archivo_Ini.h"
#include "core/rutinas/Archivos_Seguros.h"
#include "core/ajustes/ClavesAjustes.h"
#include "distribucion/Construir_CDROM.h"
#include "impresion/Imprimir_Trabajo.h"
#include "tools/InfoJson.h"
#include "tools/Manifiesto.h"
#include "core/rutinas/Nombres_Seguros.h"
#include "core/formatos/Paquete.h"
#include "core/formatos/Registros_Json.h"
#include "core/rutinas/Rutas_Programa.h"
#include "core/formatos/Verificar_Paquete.h"
#include "impresion/Versiones_Impresion.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

using namespace salida_herramienta;

namespace {

// Shared by uso, which prints it as an error, and by the help order, which prints it as normal
// output.
const char* const kUso =
    "uso: quizarion info ARCHIVO [--json]\n"
    "     quizarion verify ARCHIVO.trk\n"
    "     quizarion unpack ARCHIVO.trk CARPETA\n"
    "     quizarion pack MANIFIESTO.json SALIDA.trk\n"
    "     quizarion import BANCO.{gift,txt,xml} SALIDA.trk [--title TITULO]\n"
    "     quizarion export ARCHIVO.trk SALIDA.{gift,xml}\n"
    "     quizarion setting get|set|delete APLICACION SECCION [CLAVE [VALOR]]\n"
    "     quizarion cd CARPETA --id ID --title TITULO [--no-autorun] [--no-icon] [--no-installer]\n"
    "                  [--instalar CARPETA] [--instalar-deb PAQUETE.deb] TRABAJO.trk...\n"
    "     quizarion pdf TRABAJO.trk SALIDA.pdf [--versiones N] [--sin-clave] [--hoja-respuestas]\n"
    "                  [--explicaciones] [--semilla N] [--papel a4|carta]";

int uso(QTextStream& err)
{
    err << kUso << Qt::endl;
    return kError;
}

int fallo(QTextStream& err, const QString& mensaje, int codigo = kError)
{
    err << "quizarion: " << mensaje << Qt::endl;
    return codigo;
}

// A failed unpacking: a full disk or a folder that cannot be written is the output
// folder's failure, named as such; anything else is the package's. Nothing written
// stays behind either way (Extraer_Partes removes it).
int falloDeSalida(QTextStream& err, const Resultado& r, const QString& carpeta)
{
    // Both folder failures keep fallo's default, kError; only the last return gives kIlegible. A
    // script can thus tell a bad destination from a bad package.
    if (r.numero == errores::kDiscoLleno)
        return fallo(err, QStringLiteral("no se puede escribir en la carpeta '%1': disco lleno").arg(carpeta));
    if (r.numero == errores::kPermiso)
        return fallo(err, QStringLiteral("no se puede escribir en la carpeta '%1': permiso denegado").arg(carpeta));
    return fallo(err, r.descripcion, kIlegible);
}

// Only the last suffix counts, in lower case, so "A.TRK" is treated like "a.trk".
QString extension(const QString& ruta) { return QFileInfo(ruta).suffix().toLower(); }

// A short human reading of the same facts the JSON carries.
void resumen(const QJsonObject& o, QTextStream& out)
{
    // Keys that are absent read as empty text, 0 or an empty array, so a partial object still
    // prints.
    const QString kind = o.value(QStringLiteral("kind")).toString();
    if (kind == u"package") {
        const QJsonObject h = o.value(QStringLiteral("header")).toObject();
        out << "Paquete: " << h.value(QStringLiteral("Titulo")).toString() << '\n'
            << "  Autor: " << h.value(QStringLiteral("Autor")).toString() << '\n'
            << "  Versión: " << h.value(QStringLiteral("Version")).toInt()
            << "  Modo: " << h.value(QStringLiteral("Modo_Test")).toInt()
            << "  Preguntas: " << h.value(QStringLiteral("Num_Preguntas")).toInt()
            << "  Partes: " << o.value(QStringLiteral("parts")).toArray().size() << '\n';
        // Slots count from 0 in the JSON and from 1 here, padded to three columns so that titles
        // line up: slot 0 prints as "  1.".
        for (const QJsonValue& q : o.value(QStringLiteral("questions")).toArray()) {
            const QJsonObject p = q.toObject();
            out << QStringLiteral("  %1. %2 (%3 respuestas)")
                       .arg(p.value(QStringLiteral("slot")).toInt() + 1, 3)
                       .arg(p.value(QStringLiteral("Titulo")).toString())
                       .arg(p.value(QStringLiteral("Num_Respuestas")).toInt())
                << '\n';
        }
    } else if (kind == u"question") {
        const QJsonObject r = o.value(QStringLiteral("record")).toObject();
        const QJsonObject t = o.value(QStringLiteral("texts")).toObject();
        out << "Pregunta: " << r.value(QStringLiteral("Titulo")).toString() << '\n'
            << "  " << t.value(QStringLiteral("question")).toString() << '\n';
        // The two arrays run in parallel: entry i of correcta marks answer i with an asterisk when
        // it is not 0. If correcta is shorter, the lookup gives 0 and the answer prints unmarked.
        // Letters come from the index, so i = 2 is C.
        const QJsonArray correcta = r.value(QStringLiteral("Correcta")).toArray();
        const QJsonArray respuestas = t.value(QStringLiteral("answers")).toArray();
        for (qsizetype i = 0; i < respuestas.size(); ++i)
            out << "  " << (correcta.at(i).toInt() ? '*' : ' ') << ' ' << char('A' + i) << ") "
                << respuestas[i].toString() << '\n';
    } else {
        const QJsonArray registros = o.value(QStringLiteral("records")).toArray();
        out << "Archivo de registros (" << kind << "): " << registros.size() << " registros\n";
    }
    // The lines above end in a plain '\n', which does not flush the stream.
    out.flush();
}

int info(const QStringList& a, QTextStream& out, QTextStream& err)
{
    // The file must come first; the only second argument accepted is --json.
    if (a.isEmpty() || a.size() > 2 || (a.size() == 2 && a[1] != u"--json")) return uso(err);
    const QString ruta = a[0];
    if (!QFileInfo(ruta).isFile()) return fallo(err, QStringLiteral("no existe el archivo '%1'").arg(ruta), kIlegible);
    QJsonObject o;
    QString error;
    const QString ext = extension(ruta);
    bool ok;
    if (ext == u"trk") ok = Info_Paquete(ruta, o, error);
    else if (ext == u"prk") ok = Info_Pregunta(ruta, o, error);
    else {
        // Any extension other than trk and prk is tried as a file of records. This reader returns
        // the object itself, so failure shows only as a non-empty error text.
        o = Registros_A_Json(ruta, &error);
        ok = error.isEmpty();
    }
    if (!ok) return fallo(err, error, kIlegible);
    if (a.size() == 2) out << QJsonDocument(o).toJson(QJsonDocument::Indented);
    else resumen(o, out);
    return kBien;
}

int verify(const QStringList& a, QTextStream& out, QTextStream& err)
{
    if (a.size() != 1) return uso(err);
    const Verificacion v = Verificar_Paquete(a[0], Modo_Comprobacion::Individual, ajustes::Web.leer());
    if (v.ok()) {
        out << "OK" << Qt::endl;
        for (const QString& a : v.avisos) out << "aviso: " << a << Qt::endl;
        return kBien;
    }
    // A failed check is still the answer the user asked for, so it goes to the normal output
    // without the "quizarion:" prefix, and its code becomes the exit code.
    out << v.mensaje << Qt::endl;
    return v.codigo;
}

int unpack(const QStringList& a, QTextStream& out, QTextStream& err)
{
    if (a.size() != 2) return uso(err);
    // One open file for the header and every part.
    QFile paquete(a[0]);
    Cabecera_Test c;
    // The header is read only once the file is open, and r keeps the result that failed, so one
    // message serves both steps.
    if (Resultado r = Abrir_Archivo_Lectura(paquete); !r || !(r = Leer_Cabecera(paquete, c)))
        return fallo(err, r.descripcion, kIlegible);
    // mkpath also succeeds when the folder is already there, so unpacking into an existing folder
    // is allowed.
    if (!QDir().mkpath(a[1])) return fallo(err, QStringLiteral("no se puede crear la carpeta '%1'").arg(a[1]));
    // The slots no program uses have no name: what a package holds there comes out
    // under one of its own instead of failing on the folder's name.
    Tabla_Partes nombres = Nombres_Partes_Editor();
    // For example, if slot 7 has no name it becomes "ranura7.bin". Names the editor does give are
    // left alone.
    for (int s = 0; s < parte_paquete::kSlots; ++s)
        if (nombres[size_t(s)].isEmpty()) nombres[size_t(s)] = QStringLiteral("ranura%1.bin").arg(s);
    Tabla_Partes rutas;
    if (const Resultado r = Extraer_Partes(paquete, c, a[1], QString(), nombres, rutas); !r)
        return falloDeSalida(err, r, a[1]);
    // An entry of rutas left empty stands for a slot that produced no file, so only the others are
    // counted.
    int n = 0;
    for (const QString& r : rutas) n += r.isEmpty() ? 0 : 1;
    out << n << " partes extraídas en " << a[1] << Qt::endl;
    return kBien;
}

int pack(const QStringList& a, QTextStream& out, QTextStream& err)
{
    if (a.size() != 2) return uso(err);
    // Unlike import and export, a failure here gives kError whatever its cause.
    QString error, resumen;
    if (!Empaquetar(a[0], a[1], error, &resumen)) return fallo(err, error);
    out << resumen << Qt::endl;
    return kBien;
}

int importar(const QStringList& a, QTextStream& out, QTextStream& err)
{
    QString titulo;
    QStringList posicionales;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // The title may stand anywhere, and the last one given wins. A final --title with no value
        // falls through to the positional arguments, and the check below then rejects the command
        // with the usage text.
        if (a[i] == u"--title" && i + 1 < a.size()) titulo = a[++i];
        else posicionales << a[i];
    }
    if (posicionales.size() != 2 || extension(posicionales[1]) != u"trk") return uso(err);
    QString resumen, error;
    bool ilegible = false;
    // ilegible picks the exit code: kIlegible for a bank that could not be read, kError for the
    // rest, such as an output that cannot be written.
    if (!Importar_Banco(posicionales[0], posicionales[1], titulo, resumen, error, &ilegible))
        return fallo(err, error, ilegible ? kIlegible : kError);
    out << resumen << Qt::endl;
    return kBien;
}

int exportar(const QStringList& a, QTextStream& out, QTextStream& err)
{
    if (a.size() != 2) return uso(err);
    QString resumen, error;
    bool ilegible = false;
    // The output's extension is not checked here as import does: Exportar_Banco refuses anything
    // but .gift and .xml with a message of its own.
    if (!Exportar_Banco(a[0], a[1], resumen, error, &ilegible)) return fallo(err, error, ilegible ? kIlegible : kError);
    out << resumen << Qt::endl;
    return kBien;
}

int setting(const QStringList& a, QTextStream& out, QTextStream& err)
{
    // Every form needs the order, the application and the section; each branch below then checks
    // its own exact count.
    if (a.size() < 3) return uso(err);
    const QString orden = a[0], app = a[1], seccion = a[2];
    // The application names the settings file: a path would put it anywhere.
    if (!Es_Nombre_Plano(app)) return fallo(err, QStringLiteral("nombre de aplicación no válido: '%1'").arg(app));
    if (orden == u"get") {
        // Without a key, get lists the whole section as key=value lines; with one, it prints the
        // bare value, which is easier to use from a script.
        if (a.size() == 3) {
            for (const QString& k : Ajustes::Claves(app, seccion))
                out << k << '=' << Ajustes::Leer_Ajuste(app, seccion, k) << '\n';
            out.flush();
            return kBien;
        }
        if (a.size() != 4) return uso(err);
        out << Ajustes::Leer_Ajuste(app, seccion, a[3]) << Qt::endl;
        return kBien;
    }
    if (orden == u"set") {
        if (a.size() != 5) return uso(err);
        // Checked before anything is stored: each setting takes one line of the file, so a line
        // break or a misplaced '=' or ']' would be read back as something else.
        if (!Archivo_Ini::Seccion_Valida(seccion) || !Archivo_Ini::Clave_Valida(a[3]) || !Archivo_Ini::Valor_Valido(a[4]))
            return fallo(err, QStringLiteral("el ajuste no cabe en una línea del archivo: sin saltos de línea, "
                                             "sin '=' en la clave ni ']' en la sección"));
        if (!Ajustes::Guardar_Ajuste(app, seccion, a[3], a[4]))
            return fallo(err, QStringLiteral("no se pudo guardar el ajuste en '%1'").arg(Ajustes::Archivo(app)));
        return kBien;
    }
    if (orden == u"delete") {
        // Without a key the whole section goes; with one, just that setting.
        if (a.size() == 3) Ajustes::Borrar_Seccion(app, seccion);
        else if (a.size() == 4) Ajustes::Borrar_Ajuste(app, seccion, a[3]);
        else return uso(err);
        return kBien;
    }
    return uso(err);
}

// The CD/DVD folder of the editor's CDROM window, from the command line: the same
// routine, the options on unless turned off. The build list goes to a scratch folder,
// so the editor's own is left as it is. The installer goes on the disc when its package
// is found (--instalar-deb, else the editor's setting, else the usual places); when it
// is not, the disc is made without it and the tool says why, unless the package was
// named, which makes its absence an error.
int cd(const QStringList& a, QTextStream& out, QTextStream& err)
{
    // The folder has to be the first argument, because the loop below starts at the second and
    // takes every word that is not an option as a work.
    if (a.isEmpty() || a[0].startsWith(u'-')) return uso(err);
    Proyecto_CDROM p;
    QString instalar = Carpeta_Instalar();
    QString paquete;
    bool conId = false, conTitulo = false, conPaquete = false;
    for (qsizetype i = 1; i < a.size(); ++i) {
        const QString& x = a[i];
        // One check covers all options that take a value, so each a[++i] below stays within the
        // list. The next word is taken as it is, even if it starts with a dash.
        const bool conValor = x == u"--id" || x == u"--title" || x == u"--instalar" || x == u"--instalar-deb";
        if (conValor && i + 1 >= a.size()) return fallo(err, QStringLiteral("falta el valor de %1").arg(x));
        if (x == u"--id") {
            p.identificador = a[++i];
            conId = true;
        } else if (x == u"--title") {
            p.titulo = a[++i];
            conTitulo = true;
        } else if (x == u"--instalar") {
            instalar = a[++i];
        } else if (x == u"--instalar-deb") {
            paquete = a[++i];
            conPaquete = true;
        } else if (x == u"--no-autorun") {
            p.autoejecucion = false;
        } else if (x == u"--no-icon") {
            p.poner_icono = false;
        } else if (x == u"--no-installer") {
            p.incluir_instalador = false;
        } else if (x.startsWith(u'-')) {
            return fallo(err, QStringLiteral("opción desconocida: %1").arg(x));
        } else {
            // Made absolute so that the path no longer depends on the current folder.
            p.trabajos << QFileInfo(x).absoluteFilePath();
        }
    }
    // The flags record that the option was given, not that its value has text, so an empty title
    // passes this check.
    if (!conId || !conTitulo) return fallo(err, QStringLiteral("faltan --id y --title"));
    if (p.trabajos.isEmpty()) return fallo(err, QStringLiteral("no se ha dado ningún trabajo (.trk)"));
    if (p.trabajos.size() > disco_cd::kMaxTrabajos)
        return fallo(err, QStringLiteral("un CD admite %1 trabajos como mucho").arg(disco_cd::kMaxTrabajos));
    if (!Identificador_CDROM_Valido(p.identificador))
        return fallo(err, QStringLiteral("identificador no válido: '%1' (un nombre sin barras de %2 caracteres como mucho)")
                              .arg(p.identificador)
                              .arg(disco_cd::kLargoIdentificador));
    Entorno_CDROM e;
    QString sinInstalador;
    if (p.incluir_instalador) {
        const Instalador_CDROM i =
            Buscar_Instalador_CDROM(instalar, conPaquete ? paquete : ajustes::Paquete_Instalador.leer());
        if (!i.disponible() && conPaquete) return fallo(err, i.motivo);
        if (i.disponible()) {
            e.paquete = i.paquete;
        } else {
            // The build goes on without the installer, and the reason is kept to be printed after
            // the success message.
            p.incluir_instalador = false;
            sinInstalador = i.motivo;
        }
    }
    // The folder is deleted with its contents when this object goes out of scope, so it has to
    // outlive the call to Construir_CDROM.
    QTemporaryDir programa;
    if (!programa.isValid()) return fallo(err, QStringLiteral("no se puede crear una carpeta temporal"));
    e.instalar = instalar;
    e.programa = programa.path();
    QString avisoLista;
    // Keeps the cause of a failure with the build list. If the construction then fails, this text
    // is shown in place of the general cause.
    e.avisoLista = [&](const Modulo_Trabajos::Aviso_Fallo& f) { avisoLista = f.causa.descripcion; };
    // The result is read the other way round from most here: a value means failure and carries its
    // cause, and an empty one means the folder was made.
    if (auto f = Construir_CDROM(a[0], p, e)) {
        const QString causa = avisoLista.isEmpty() ? f->causa.descripcion : avisoLista;
        return fallo(err, QStringLiteral("no se pudo crear la carpeta del CD '%1': %2").arg(a[0], causa));
    }
    out << QStringLiteral("Carpeta para CD-ROM creada: %1 (%2 trabajos)").arg(a[0]).arg(p.trabajos.size()) << Qt::endl;
    if (!sinInstalador.isEmpty())
        out << QStringLiteral("Sin instalador de Quizpilot: %1 Indíquelo con --instalar-deb PAQUETE.deb.").arg(sinInstalador)
            << Qt::endl;
    return kBien;
}

// The work on paper: its versions, keys and answer sheets as one PDF file.
int pdf(const QStringList& a, QTextStream& out, QTextStream& err)
{
    Opciones_Impresion o;
    // Stays empty unless --papel is given; Papel_Local() then supplies the size when printing.
    std::optional<QPageSize> papel;
    QStringList posicionales;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QString& x = a[i];
        const bool conValor = x == u"--versiones" || x == u"--semilla" || x == u"--papel";
        if (conValor && i + 1 >= a.size()) return fallo(err, QStringLiteral("falta el valor de %1").arg(x));
        if (x == u"--versiones") {
            bool ok = false;
            o.versiones = a[++i].toInt(&ok);
            // ok is false for text that is not a whole number, such as "2x"; 0 and negative
            // numbers fail the range check.
            if (!ok || o.versiones < 1 || o.versiones > versiones_impresion::kMaximo)
                return fallo(err, QStringLiteral("--versiones admite de 1 a %1").arg(versiones_impresion::kMaximo));
        } else if (x == u"--semilla") {
            bool ok = false;
            // An unsigned conversion, so "-1" is refused along with anything that is not a number.
            o.semilla = a[++i].toUInt(&ok);
            if (!ok) return fallo(err, QStringLiteral("--semilla necesita un número entero no negativo"));
        } else if (x == u"--papel") {
            // Lower case is used just for comparing, so "A4" works too. The error message quotes
            // a[i], which by now is the value as typed.
            const QString v = a[++i].toLower();
            if (v == u"a4") papel = QPageSize(QPageSize::A4);
            else if (v == u"carta" || v == u"letter") papel = QPageSize(QPageSize::Letter);
            else return fallo(err, QStringLiteral("papel desconocido: '%1' (a4 o carta)").arg(a[i]));
        } else if (x == u"--sin-clave") {
            o.clave = false;
        } else if (x == u"--hoja-respuestas") {
            o.hoja_respuestas = true;
        } else if (x == u"--explicaciones") {
            o.explicaciones = true;
        } else if (x.startsWith(u'-')) {
            return fallo(err, QStringLiteral("opción desconocida: %1").arg(x));
        } else {
            posicionales << x;
        }
    }
    // Counted after the loop, so options may come before, between or after the two paths.
    if (posicionales.size() != 2) return uso(err);
    if (!QFileInfo(posicionales[0]).isFile())
        return fallo(err, QStringLiteral("no existe el archivo '%1'").arg(posicionales[0]), kIlegible);
    Trabajo_Impresion t;
    if (const Resultado r = Leer_Trabajo_Impresion(posicionales[0], t); !r) return fallo(err, r.descripcion, kIlegible);
    // A work without questions is reported like an unreadable one, before any PDF is started.
    if (t.preguntas.empty()) return fallo(err, QStringLiteral("el trabajo no tiene preguntas"), kIlegible);
    Informe_Impresion informe;
    // The printing routine fills informe, and the message below takes its version and page counts
    // from there rather than from the options.
    if (const Resultado r = Imprimir_PDF(t, o, posicionales[1], papel.value_or(Papel_Local()), &informe); !r)
        return fallo(err, QStringLiteral("no se pudo escribir '%1': %2").arg(posicionales[1], r.descripcion));
    out << QStringLiteral("PDF creado: %1 (%2 %3, %4 páginas)")
               .arg(posicionales[1])
               .arg(informe.versiones)
               .arg(informe.versiones == 1 ? QStringLiteral("versión") : QStringLiteral("versiones"))
               .arg(informe.paginas)
        << Qt::endl;
    return kBien;
}

} // namespace

// Exact, case-sensitive names, as in Ejecutar_Herramienta. An order added there gets false here
// until its name is added too.
bool Necesita_Gui(const QString& orden) { return orden == u"pack" || orden == u"import" || orden == u"export" || orden == u"pdf"; }

// The list starts with the order, not with the program's name. An empty list and an unknown order
// both end in the usage text as an error, while asking for help prints the same text to the normal
// output and returns kBien.
int Ejecutar_Herramienta(const QStringList& argumentos, QTextStream& out, QTextStream& err)
{
    if (argumentos.isEmpty()) return uso(err);
    const QString orden = argumentos[0];
    const QStringList resto = argumentos.mid(1);
    if (orden == u"info") return info(resto, out, err);
    if (orden == u"verify") return verify(resto, out, err);
    if (orden == u"unpack") return unpack(resto, out, err);
    if (orden == u"pack") return pack(resto, out, err);
    if (orden == u"import") return importar(resto, out, err);
    if (orden == u"export") return exportar(resto, out, err);
    if (orden == u"setting") return setting(resto, out, err);
    if (orden == u"cd") return cd(resto, out, err);
    if (orden == u"pdf") return pdf(resto, out, err);
    if (orden == u"--help" || orden == u"-h" || orden == u"help") {
        out << kUso << Qt::endl;
        return kBien;
    }
    return uso(err);
}
