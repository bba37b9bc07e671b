/*
 * Builds the menu of works from the disc's list and turns the selected row into something to run.
 * Abrir reads the description, picks the list, copies it to the player's folder when needed and
 * makes one row per marked entry. Until it has set lista_, selecting, starting and repeating yield
 * nothing. Seleccionar stores the slot that Iniciar and Repetir use later, and each of the three
 * reads the entry from the copy again, so they work on what the file holds at that moment.
 */
#include "player/logica/Logica_Menu_CDROM.h"

#include "core/formatos/Archivos_Registro.h"
#include "core/rutinas/Archivos_Seguros.h"
#include "core/formatos/Archivos_Texto.h"
#include "core/formatos/Paquete.h"
#include "core/rutinas/Fecha_Texto.h"
#include "core/rutinas/Nombres_Seguros.h"
#include "core/rutinas/Numeros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace menu_cdrom;

Cuentas_Trabajo Contar_Resultados(const Registro_Trabajo& t)
{
    Cuentas_Trabajo c;
    // The count comes from a file, so it is capped before it serves as an index; zero or a
    // negative count leaves every counter at 0.
    const int n = qMin(int(t.Num_Preguntas), parte_paquete::kPreguntas);
    for (int i = 0; i < n; ++i) {
        switch (t.Resultado[size_t(i)]) {
        case 0: ++c.sin_responder; break;
        case 1: ++c.aciertos; break;
        case 2: ++c.marcadas; break;
        // Marked overlaps the other counters, so the four need not add up to the number of
        // questions: codes 1, 3, 6 and 0 give 2 right, 1 wrong, 1 unanswered and 2 marked.
        case 3: ++c.aciertos; ++c.marcadas; break;
        case 4: ++c.errores; break;
        case 6: ++c.errores; ++c.marcadas; break;
        default: break;
        }
    }
    return c;
}

QString Tipo_Modo(int modo)
{
    switch (modo) {
    case 0: return QStringLiteral("Test");
    case 1: return QStringLiteral("T/C");
    case 2: return QStringLiteral("T Aut");
    case 4: return QStringLiteral("Curso");
    default: return {};
    }
}

int Icono_Modo(int modo)
{
    switch (modo) {
    case 1: return 2;
    case 2: return 3;
    default: return 1;
    }
}

// The letter ends the number for Slot_De_Clave, which turns the key back into the slot.
QString Fila_CDROM::clave() const { return QString::number(slot) + u'A'; }

Fila_CDROM Fila_De_Trabajo(int slot, const Registro_Trabajo& t, const QLocale& local)
{
    const Cuentas_Trabajo c = Contar_Resultados(t);
    Fila_CDROM f;
    f.slot = slot;
    f.icono = Icono_Modo(t.Modo_Test);
    // These texts must keep the order of Cabeceras_CDROM, whose empty third header stands over the
    // mode's word.
    f.columnas = QStringList{QString::number(slot),
                             t.Titulo.trimmed(),
                             Tipo_Modo(t.Modo_Test),
                             QString::number(t.Num_Preguntas),
                             QString::number(t.Dificultad),
                             QString::number(t.Tiempo),
                             QString::number(c.aciertos),
                             QString::number(c.sin_responder),
                             QString::number(c.errores),
                             QString::number(c.marcadas),
                             QString::number(t.Puntuacion),
                             fecha::Texto_General(t.Fecha_Realizado, local)};
    return f;
}

// "12A" goes 1, 12 and stops at the letter. "1234567" stops after six digits and gives 123456.
int Slot_De_Clave(const QString& clave)
{
    int n = 0;
    for (const QChar c : clave) {
        // isDigit also accepts the digits of other scripts, so the second test keeps the key to
        // ASCII.
        if (!c.isDigit() || c.unicode() > 127) break;
        if (n > 99999) break; // far beyond any list: no overflow from a long key
        n = n * 10 + c.digitValue();
    }
    return n;
}

QStringList Cabeceras_CDROM()
{
    return {QStringLiteral("Nº"),        QStringLiteral("Título del trabajo"), QString(),
            QStringLiteral("Nº Preg"),   QStringLiteral("Dific."),             QStringLiteral("Tiempo"),
            QStringLiteral("Nº Aciertos"), QStringLiteral("Nº N.C."),          QStringLiteral("Nº Errores"),
            QStringLiteral("Nº Marcadas"), QStringLiteral("Puntuación"),       QStringLiteral("Realizado")};
}

namespace {

QString conBarra(const QString& carpeta)
{
    // An empty folder stays empty, since a lone slash would name the root of the file system.
    if (carpeta.isEmpty() || carpeta.endsWith(u'/') || carpeta.endsWith(u'\\')) return carpeta;
    return carpeta + u'/';
}

// A file of the disc or the player's copy, opened for reading only: nothing is ever
// created on the disc.
Resultado abrirLectura(const QString& ruta, QFile& f)
{
    f.setFileName(ruta);
    return Abrir_Archivo_Lectura(f);
}

} // namespace

Logica_Menu_CDROM::Logica_Menu_CDROM(const QString& carpeta_cd, const QString& ruta_aplicacion, Avisos& avisos)
    : carpeta_(carpeta_cd), aplicacion_(ruta_aplicacion), avisos_(avisos)
{
}

QString Logica_Menu_CDROM::carpetaTrabajos() const { return conBarra(carpeta_) + kTrabajos; }

QString Logica_Menu_CDROM::rutaCopia() const
{
    if (lista_.isEmpty()) return {};
    // Nothing is put between aplicacion_ and kCopias, so aplicacion_ has to end with a separator.
    // A list name that Ruta_Dentro_De refuses gives an empty path, which localizarLista treats as
    // no list.
    return Ruta_Dentro_De(aplicacion_ + kCopias, lista_).value_or(QString());
}

void Logica_Menu_CDROM::error(const Resultado& r)
{
    avisos_.mensaje(r.descripcion, QStringLiteral("Error nº: %1").arg(r.numero), Avisos::Icono::Critico);
}

void Logica_Menu_CDROM::Abrir()
{
    // Cleared first, so that a failure further down leaves no rows or selection from an earlier
    // opening.
    titulo_.clear();
    lista_.clear();
    filas_.clear();
    seleccionado_ = 0;
    leerDescripcion();
    if (localizarLista()) llenar();
}

void Logica_Menu_CDROM::leerDescripcion()
{
    Archivos_Texto::Descripcion_CD d;
    QFile f;
    const QString ruta = carpetaTrabajos() + kDescripcion;
    // A missing description reads as an empty one, as a file opened for its slots is.
    if (QFileInfo::exists(ruta)) {
        if (Resultado r = abrirLectura(ruta, f); !r) return error(r);
        // A read that fails halfway still leaves in the title whatever d received before the
        // failure.
        if (Resultado r = Archivos_Texto::Leer_Descripcion_CD(f, d); !r) {
            titulo_ = d.titulo;
            return error(r);
        }
    }
    titulo_ = d.titulo;
    // A missing mark only raises a notice: the title stays and the opening goes on.
    if (!d.marca)
        avisos_.mensaje(QString::fromUtf8(kErrorCRC), QStringLiteral("Atención"), Avisos::Icono::Informacion);
    // Slot 2 names the group, but the list actually found on the disc is the one used.
    lista_ = d.identificador;
}

bool Logica_Menu_CDROM::localizarLista()
{
    const QString trabajos = carpetaTrabajos();
    QStringList nombres;
    // Without a disc folder, trabajos would be a relative path and the search would look under the
    // working directory.
    if (!carpeta_.isEmpty())
        nombres = QDir(trabajos).entryList({QStringLiteral("*.wrk")}, QDir::Files | QDir::Readable,
                                           QDir::Name | QDir::IgnoreCase);
    if (nombres.isEmpty()) {
        lista_.clear();
        avisos_.mensaje(QString::fromUtf8(kSinLista) + trabajos, QString::fromUtf8(kTituloSinLista),
                        Avisos::Icono::Critico);
        return false;
    }
    // The listing is sorted without regard to case, so of B.wrk and a.wrk the second is taken.
    lista_ = nombres.first();
    const QString copia = rutaCopia();
    if (copia.isEmpty()) return false; // a name from a directory listing is always plain

    // An existing copy holds the results: it is never replaced.
    Registro_Trabajo primero;
    if (QFileInfo::exists(copia)) {
        // Returning here skips the copying below, so a copy that cannot be read is reported but
        // not overwritten.
        if (Resultado r = leerEntrada(1, primero); !r) {
            error(r);
            return true;
        }
        // A copy whose first entry has no mark counts as empty and is made again from the disc.
        if (primero.Marca == kMarca) return true;
    }

    QFile origen;
    QByteArray bytes;
    Resultado r = abrirLectura(trabajos + lista_, origen);
    if (r) r = Leer_Inicio(origen, kLimiteLista * Registro_Trabajo::kTamano, bytes);
    if (r) {
        // Written whole or not at all: a half copy with its first entry in place would
        // never be refreshed, and the works after the break would be lost for good.
        (void)QDir().mkpath(aplicacion_ + kCopias);
        // QSaveFile writes to a temporary file that takes the copy's name only at commit(). After
        // a short write commit() is not reached, and the temporary is dropped with the object.
        QSaveFile destino(copia);
        if (!destino.open(QIODevice::WriteOnly)) r = Resultado::deArchivo(destino, true);
        else if (destino.write(bytes) != bytes.size() || !destino.commit()) r = Resultado::deArchivo(destino, true);
    }
    if (!r) error(r);
    // True even after a failed copy: the list was found, so lista_ stays set and llenar still
    // runs.
    return true;
}

void Logica_Menu_CDROM::llenar()
{
    QFile f;
    Resultado r = abrirLectura(rutaCopia(), f);
    if (!r) return error(r);
    Archivo_Slots archivo(f, Registro_Trabajo::kTamano);
    if (r = archivo.abrir(); !r) return error(r);
    for (int n = 1; n <= kMaxFilas; ++n) {
        QByteArray b;
        // A read error ends the filling but keeps the rows already made.
        if (r = archivo.leer(n, b); !r) return error(r);
        // The first entry without a mark ends the list, so entries after a gap are not shown.
        if (!Tiene_Marca(b)) break;
        filas_ << Fila_De_Trabajo(n, Registro_Trabajo::Desde_Bytes(b), local);
    }
}

Resultado Logica_Menu_CDROM::leerEntrada(int slot, Registro_Trabajo& t) const
{
    // Reset before anything can fail, so a caller that gets an error never holds the data of an
    // earlier entry.
    t = Registro_Trabajo::Desde_Bytes({});
    QFile f;
    if (Resultado r = abrirLectura(rutaCopia(), f); !r) return r;
    Archivo_Slots archivo(f, Registro_Trabajo::kTamano);
    if (Resultado r = archivo.abrir(); !r) return r;
    QByteArray b;
    if (Resultado r = archivo.leer(slot, b); !r) return r;
    t = Registro_Trabajo::Desde_Bytes(b);
    return Resultado::bien();
}

Botones_CDROM Logica_Menu_CDROM::Seleccionar(int slot)
{
    // Kept even when the entry proves unreadable; Iniciar and Repetir test the slot and the entry
    // again.
    seleccionado_ = slot;
    Botones_CDROM b;
    if (slot <= 0 || lista_.isEmpty()) return b;
    Registro_Trabajo t;
    if (!leerEntrada(slot, t) || t.Marca != kMarca) return b;
    b.repetir = !t.Titulo.trimmed().startsWith(kMarcaRepeticion);
    // Pending outranks the title test above: such a work gets iniciar alone.
    if (t.Estado == Registro_Trabajo::kPendiente) {
        b.iniciar = true;
        b.repetir = false;
    }
    return b;
}

std::optional<QString> Logica_Menu_CDROM::rutaPaquete(const Registro_Trabajo& t)
{
    const QString trabajos = carpetaTrabajos();
    std::optional<QString> ruta = Ruta_Dentro_De(trabajos, t.Archivo);
    // A package that does not exist keeps its path and is returned; the message and the empty
    // result are for a path that leads outside the folder.
    if (ruta && QFileInfo::exists(*ruta)) {
        // A link on the disc is followed only when it stays in the folder too.
        const QString dentro = QFileInfo(trabajos).canonicalFilePath() + u'/';
        // The slash at the end of dentro matters: without it, a target in /cd/trabajos2 would pass
        // as being inside /cd/trabajos.
        if (!QFileInfo(*ruta).canonicalFilePath().startsWith(dentro)) ruta.reset();
    }
    if (!ruta)
        avisos_.mensaje(QStringLiteral("El trabajo «%1» no está en la carpeta de trabajos del CD-ROM/DVD.")
                            .arg(t.Archivo.trimmed()),
                        QString::fromUtf8(kTituloSinLista), Avisos::Icono::Critico);
    return ruta;
}

std::optional<Eleccion_CDROM> Logica_Menu_CDROM::Iniciar()
{
    Registro_Trabajo t;
    // Estado is not tested here, so this call relies on being offered only when Seleccionar set
    // iniciar.
    if (seleccionado_ <= 0 || lista_.isEmpty() || !leerEntrada(seleccionado_, t) || t.Marca != kMarca) return std::nullopt;
    const auto ruta = rutaPaquete(t);
    if (!ruta) return std::nullopt;
    return Eleccion_CDROM{t, *ruta};
}

QSet<qint32> Logica_Menu_CDROM::idsUsados() const
{
    // The save takes the first empty slot or the first with the same Id: only the
    // entries before the first empty slot can be overwritten.
    QSet<qint32> ids;
    QFile f;
    // A copy that cannot be opened gives an empty set, and Repetir then keeps the plain seconds as
    // its Id.
    if (!abrirLectura(rutaCopia(), f)) return ids;
    Archivo_Slots archivo(f, Registro_Trabajo::kTamano);
    if (!archivo.abrir()) return ids;
    (void)Recorrer_Marcados(archivo, kLimiteLista, Recorrido::Hasta_Vacio, [&](qint64, const QByteArray& b) {
        ids.insert(Registro_Trabajo::Desde_Bytes(b).Id_Trabajo);
        return true;
    });
    return ids;
}

std::optional<Eleccion_CDROM> Logica_Menu_CDROM::Repetir()
{
    Registro_Trabajo t;
    if (seleccionado_ <= 0 || lista_.isEmpty() || !leerEntrada(seleccionado_, t) || t.Marca != kMarca) return std::nullopt;
    const QTime hora = fecha::deFecha(reloj()).time();
    // At 10:00:00 this gives 36000; if the list already holds 36000 and 36001, the loop below ends
    // at 36002.
    qint32 id = qint32(numeros::redondearPar(hora.msecsSinceStartOfDay() / 1000.0));
    // Just after midnight the seconds are the builder's Ids 1, 2, ...: a repeat that
    // took one would overwrite that work's results.
    const QSet<qint32> usados = idsUsados();
    while (usados.contains(id)) ++id;
    t.Id_Trabajo = id;
    // Only the record handed out changes; nothing is written to the copy here, so the first
    // attempt's entry stays as it was.
    t.Resultado.fill(0);
    // The prefix takes 4 of the 128 places, so a trimmed title of 126 characters keeps its first
    // 124. A title that already has the mark does not get a second one.
    if (!t.Titulo.trimmed().startsWith(kMarcaRepeticion))
        t.Titulo = (QString(kPrefijoRepeticion) + t.Titulo.trimmed()).left(kLargoTitulo);
    const auto ruta = rutaPaquete(t);
    if (!ruta) return std::nullopt;
    return Eleccion_CDROM{t, *ruta};
}
