/*
 * Keeps lists of fixed-size work records in files: blank creation, saving an entry, counting
 * entries by state and finding the first pending one. The private routines do the work over an
 * Archivo_Slots, and the public overloads choose what it runs on: a path, an open device, or a
 * folder and number that must first pass abrirLista. A slot counts as filled when it carries the
 * marker, which guardarTrabajo sets and the later scans rely on. No state is kept here between
 * calls; it is all in the list.
 */
#include "core/formatos/Modulo_Trabajos.h"

#include "core/aula/Carpeta_Compartida.h"

#include <QDir>
#include <QFile>

namespace Modulo_Trabajos {

// Number 7 gives wrk/00007.wrk under the folder.
QString Ruta_Lista(const QString& carpeta, qint64 numero)
{
    return QDir(carpeta).filePath(QStringLiteral("wrk/") + Numero_Archivo(numero, 5) + QStringLiteral(".wrk"));
}

namespace {

// The (folder, number) forms always name the classroom's shared folder, where a
// student may have planted a link at the list or at wrk/.
Resultado abrirLista(const QString& carpeta, qint64 numero, QFile& lista)
{
    return Abrir_En_Carpeta_Compartida(carpeta, Ruta_Lista(carpeta, numero), lista);
}

std::optional<Aviso_Fallo> avisoLista(const Resultado& r)
{
    if (r) return std::nullopt;
    return Aviso_Fallo{QStringLiteral("Error en modulo borrado de trabajos (iniciado)\n") + r.descripcion,
                       QStringLiteral("Error nº: ") + QString::number(r.numero), r};
}

std::optional<Aviso_Fallo> crearLista(Archivo_Slots&& archivo, int cantidad)
{
    // Out-of-range counts become the full list instead of an error: 0 and 10000 both blank 9999
    // slots.
    if (cantidad < 1 || cantidad > kLimiteLista) cantidad = int(kLimiteLista);
    Resultado r = archivo.abrir();
    const QByteArray vacio(Registro_Trabajo::kTamano, '\0');
    // A failed open skips the loop and a failed write ends it, so r still holds the first error
    // for the notice. Slots blanked before that stay blank.
    for (int n = 1; r && n <= cantidad; ++n) r = archivo.escribir(n, vacio);
    return avisoLista(r);
}

} // namespace

std::optional<Aviso_Fallo> Crear_Lista(const QString& ruta, int cantidad)
{
    return crearLista(Archivo_Slots(ruta, Registro_Trabajo::kTamano), cantidad);
}

std::optional<Aviso_Fallo> Crear_Lista(const QString& carpeta, qint64 numero, int cantidad)
{
    QFile lista;
    if (const Resultado r = abrirLista(carpeta, numero, lista); !r) return avisoLista(r);
    return crearLista(Archivo_Slots(lista, Registro_Trabajo::kTamano), cantidad);
}

namespace {

Resultado guardarTrabajo(Archivo_Slots&& archivo, const Registro_Trabajo& entrada, const Reloj_Fecha& reloj)
{
    (void)archivo.abrir(); // a list that cannot be opened scans as empty; the write then fails
    // A student may sit at two computers, or be logged in at one by the teacher: two
    // saves into one list at once must not both take the same empty slot. The scan
    // and its write go under the list's lock (unlocked when it cannot be had: a
    // result is never dropped for it). Released when the file closes.
    (void)archivo.bloquear(kLimiteLista);

    // Used only when the scan finds no place: in a full list without this work, the entry in the
    // last slot is overwritten.
    qint64 destino = kLimiteLista;
    for (qint64 n = 1; n <= kLimiteLista; ++n) {
        const QByteArray slot = archivo.leerOCeros(n);
        // The scan ends at the first match of either kind. With works 5 and 8 in slots 1 and 2 and
        // slot 3 empty, saving 8 rewrites slot 2 and saving 9 fills slot 3. An entry with the same
        // Id_Trabajo behind an empty slot is not reached.
        if (!Tiene_Marca(slot) || Registro_Trabajo::Desde_Bytes(slot).Id_Trabajo == entrada.Id_Trabajo) {
            destino = n;
            break;
        }
    }

    // The date and marker of the caller's entry are ignored. Without the marker the slot would
    // still read as empty and the next save would take it.
    Registro_Trabajo r = entrada;
    r.Fecha_Realizado = reloj();
    r.Marca = kMarca;
    return archivo.escribir(destino, r.A_Bytes());
}

} // namespace

bool Guardar_Trabajo(const QString& ruta, const Registro_Trabajo& entrada, const Reloj_Fecha& reloj)
{
    return guardarTrabajo(Archivo_Slots(ruta, Registro_Trabajo::kTamano), entrada, reloj).ok();
}

bool Guardar_Trabajo(QIODevice& lista, const Registro_Trabajo& entrada, const Reloj_Fecha& reloj)
{
    return guardarTrabajo(Archivo_Slots(lista, Registro_Trabajo::kTamano), entrada, reloj).ok();
}

Resultado Guardar_Trabajo(const QString& carpeta, qint64 numero, const Registro_Trabajo& entrada, const Reloj_Fecha& reloj)
{
    QFile lista;
    if (Resultado r = abrirLista(carpeta, numero, lista); !r) return r;
    return guardarTrabajo(Archivo_Slots(lista, Registro_Trabajo::kTamano), entrada, reloj);
}

namespace {

Resultado contarEstado(Archivo_Slots&& archivo, quint8 estado, int& cuenta)
{
    // The total is handed over only after a complete walk, so on an error the caller gets 0, not a
    // partial count.
    cuenta = 0;
    if (auto e = archivo.abrir(); !e) return e;
    int hallados = 0;
    const Resultado r = Recorrer_Marcados(archivo, kLimiteLista, Recorrido::Hasta_Vacio, [&](qint64, const QByteArray& b) {
        if (Registro_Trabajo::Desde_Bytes(b).Estado == estado) ++hallados;
        return true;
    });
    if (r) cuenta = hallados;
    return r;
}

Registro_Trabajo primerPendiente(Archivo_Slots&& archivo)
{
    // The blank answer also has Estado 0, the pending value, so callers must tell it from a real
    // entry by Marca.
    Registro_Trabajo hallado = Registro_Trabajo::Desde_Bytes({});
    if (!archivo.abrir()) return hallado;
    (void)Recorrer_Marcados(archivo, kLimiteLista, Recorrido::Hasta_Vacio, [&](qint64, const QByteArray& b) {
        Registro_Trabajo r = Registro_Trabajo::Desde_Bytes(b);
        if (r.Estado != Registro_Trabajo::kPendiente) return true;
        hallado = r;
        return false;
    });
    return hallado;
}

} // namespace

Resultado Contar_Pendientes(QIODevice& lista, int& cuenta)
{
    return contarEstado(Archivo_Slots(lista, Registro_Trabajo::kTamano), Registro_Trabajo::kPendiente, cuenta);
}

Resultado Contar_No_Terminados(QIODevice& lista, int& cuenta)
{
    return contarEstado(Archivo_Slots(lista, Registro_Trabajo::kTamano), Registro_Trabajo::kNoTerminado, cuenta);
}

Resultado Contar_Pendientes(const QString& ruta, int& cuenta)
{
    return contarEstado(Archivo_Slots(ruta, Registro_Trabajo::kTamano), Registro_Trabajo::kPendiente, cuenta);
}

Resultado Contar_Pendientes(const QString& carpeta, qint64 numero, int& cuenta)
{
    // Cleared here too, because a refused open returns before contarEstado can do it.
    cuenta = 0;
    QFile lista;
    if (Resultado r = abrirLista(carpeta, numero, lista); !r) return r;
    return Contar_Pendientes(lista, cuenta);
}

Resultado Contar_No_Terminados(const QString& ruta, int& cuenta)
{
    return contarEstado(Archivo_Slots(ruta, Registro_Trabajo::kTamano), Registro_Trabajo::kNoTerminado, cuenta);
}

Resultado Contar_No_Terminados(const QString& carpeta, qint64 numero, int& cuenta)
{
    cuenta = 0;
    QFile lista;
    if (Resultado r = abrirLista(carpeta, numero, lista); !r) return r;
    return Contar_No_Terminados(lista, cuenta);
}

Registro_Trabajo Primer_Pendiente(QIODevice& lista)
{
    return primerPendiente(Archivo_Slots(lista, Registro_Trabajo::kTamano));
}

Registro_Trabajo Primer_Pendiente(const QString& ruta)
{
    return primerPendiente(Archivo_Slots(ruta, Registro_Trabajo::kTamano));
}

Registro_Trabajo Primer_Pendiente(const QString& carpeta, qint64 numero)
{
    QFile lista;
    if (!abrirLista(carpeta, numero, lista)) return Registro_Trabajo::Desde_Bytes({});
    return Primer_Pendiente(lista);
}

} // namespace Modulo_Trabajos
