/*
 * Reads and writes files made of text records at fixed slot numbers. For writing, the fields
 * become pairs of slot and text, which one shared routine lays out in memory before it replaces
 * the file. For reading, the path and device variants each make a local Archivo_Slots and hand it
 * to the same internal reader, which opens it and takes the texts one by one. The first error ends
 * either direction and is returned.
 */
#include "core/formatos/Archivos_Texto.h"

#include "core/rutinas/Numeros.h"

#include <QBuffer>
#include <QSaveFile>
#include <cmath>

namespace Archivos_Texto {

namespace {

constexpr qint64 kSlotTitulo = 1, kSlotIdentificador = 2;
constexpr qint64 kSlotGrupo = 1, kSlotAutoejecucion = 2, kSlotIcono = 3, kSlotInstalador = 4, kSlotTituloGrupo = 5;
constexpr qint64 kSlotCuenta = 10, kSlotPrimerTrabajo = 11;

struct Texto_En_Slot
{
    qint64 slot;
    QString texto;
};

// Builds the file in memory and replaces the old one only once it is whole.
Resultado guardar(const QString& ruta, const QList<Texto_En_Slot>& textos)
{
    QBuffer memoria;
    memoria.open(QIODevice::ReadWrite);
    Archivo_Slots archivo(memoria, Registro_Texto::kTamano);
    // The buffer is a device opened here, so this only checks it; nothing on disk has been touched
    // yet.
    if (auto e = archivo.abrir(); !e) return e;
    for (const auto& t : textos) {
        Registro_Texto r = Registro_En_Blanco<Registro_Texto>();
        r.Marca = kMarca;
        r.Texto = t.texto;
        // Jumps in slot number are filled by escribir: after slot 5 the data ends at 5 lengths, so
        // writing slot 10 first adds four lengths of zeros for slots 6 to 9.
        if (auto e = archivo.escribir(t.slot, r.A_Bytes()); !e) return e;
    }
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly)) return Resultado::deArchivo(f, true);
    if (f.write(memoria.data()) != memoria.size()) {
        // Captured before cancelWriting, which changes the state of `f`, so that the result
        // describes the failed write.
        const Resultado e = Resultado::deArchivo(f, true);
        f.cancelWriting();
        return e;
    }
    if (!f.commit()) return Resultado::deArchivo(f, true);
    return Resultado::bien();
}

QString unoOCero(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }

bool opcion(const QString& texto) { return numeros::Val(texto) != 0; }

Resultado leerDescripcion(Archivo_Slots& archivo, Descripcion_CD& descripcion)
{
    // Cleared first, so a failure leaves nothing from an earlier call; a title read before a later
    // error does stay.
    descripcion = {};
    if (auto e = archivo.abrir(); !e) return e;
    Registro_Texto r;
    if (auto e = Leer_Texto(archivo, kSlotTitulo, r); !e) return e;
    descripcion.titulo = r.Texto;
    descripcion.marca = r.Marca == kMarca;
    if (auto e = Leer_Texto(archivo, kSlotIdentificador, r); !e) return e;
    descripcion.identificador = r.Texto;
    return Resultado::bien();
}

Resultado leerGrupo(Archivo_Slots& archivo, Grupo_Trabajos& g, bool& marca)
{
    g = {};
    marca = false;
    if (auto e = archivo.abrir(); !e) return e;
    Registro_Texto r;
    // Each call overwrites the same `r`, so a field must be taken from it before the next slot is
    // read.
    auto leer = [&](qint64 n) { return Leer_Texto(archivo, n, r); };
    if (auto e = leer(kSlotGrupo); !e) return e;
    g.identificador = r.Texto;
    // Still a success: the caller learns from `marca` that the options, title and works are only
    // defaults.
    if (r.Marca != kMarca) return Resultado::bien();
    marca = true;
    if (auto e = leer(kSlotAutoejecucion); !e) return e;
    g.autoejecucion = opcion(r.Texto);
    if (auto e = leer(kSlotIcono); !e) return e;
    g.poner_icono = opcion(r.Texto);
    if (auto e = leer(kSlotInstalador); !e) return e;
    g.incluir_instalador = opcion(r.Texto);
    if (auto e = leer(kSlotTituloGrupo); !e) return e;
    g.titulo = r.Texto;
    if (auto e = leer(kSlotCuenta); !e) return e;
    // A damaged count must not make the reader run away: the group holds 200 at most.
    const double cuenta = numeros::Val(r.Texto);
    // Limited while still a double, because converting an out-of-range value to int is undefined.
    // A count of 5000 gives 200, -3 gives 0, and infinity or NaN gives 0.
    const int n = std::isfinite(cuenta) ? int(qBound(0.0, numeros::redondearPar(cuenta), double(kMaxTrabajosGrupo))) : 0;
    for (int i = 0; i < n; ++i) {
        // A count of 3 reads slots 11, 12 and 13. If the file ends sooner, the missing works are
        // added as empty texts, so the list still has `n` entries.
        if (auto e = leer(kSlotPrimerTrabajo + i); !e) return e;
        g.trabajos.append(r.Texto);
    }
    return Resultado::bien();
}

} // namespace

Resultado Leer_Texto(Archivo_Slots& archivo, qint64 n, Registro_Texto& registro)
{
    QByteArray b;
    const Resultado r = archivo.leer(n, b);
    // Decoded even after a failed read: leer then leaves zero bytes, so `registro` never keeps the
    // text of the slot before.
    registro = Registro_Texto::Desde_Bytes(b);
    return r;
}

Resultado Leer_Descripcion_CD(QIODevice& dispositivo, Descripcion_CD& descripcion)
{
    Archivo_Slots archivo(dispositivo, Registro_Texto::kTamano);
    return leerDescripcion(archivo, descripcion);
}

Resultado Leer_Descripcion_CD(const QString& ruta, Descripcion_CD& descripcion)
{
    Archivo_Slots archivo(ruta, Registro_Texto::kTamano);
    return leerDescripcion(archivo, descripcion);
}

Resultado Escribir_Descripcion_CD(const QString& ruta, const QString& titulo, const QString& identificador)
{
    return guardar(ruta, {{kSlotTitulo, titulo}, {kSlotIdentificador, identificador}});
}

Resultado Escribir_Grupo(const QString& ruta, const Grupo_Trabajos& g)
{
    // Checked before the old file is touched. The reader stops at the same limit, so a 201st work
    // would be lost on reading.
    if (g.trabajos.size() > kMaxTrabajosGrupo)
        return Resultado::error(errores::kDesbordamiento,
                                QStringLiteral("Un grupo admite %1 trabajos como mucho").arg(kMaxTrabajosGrupo));
    QList<Texto_En_Slot> textos{{kSlotGrupo, g.identificador},
                                {kSlotAutoejecucion, unoOCero(g.autoejecucion)},
                                {kSlotIcono, unoOCero(g.poner_icono)},
                                {kSlotInstalador, unoOCero(g.incluir_instalador)},
                                {kSlotTituloGrupo, g.titulo},
                                {kSlotCuenta, QString::number(g.trabajos.size())}};
    for (qsizetype i = 0; i < g.trabajos.size(); ++i) textos.append({kSlotPrimerTrabajo + i, g.trabajos[i]});
    return guardar(ruta, textos);
}

Resultado Leer_Grupo(QIODevice& dispositivo, Grupo_Trabajos& g, bool& marca)
{
    Archivo_Slots archivo(dispositivo, Registro_Texto::kTamano);
    return leerGrupo(archivo, g, marca);
}

Resultado Leer_Grupo(const QString& ruta, Grupo_Trabajos& g, bool& marca)
{
    Archivo_Slots archivo(ruta, Registro_Texto::kTamano);
    return leerGrupo(archivo, g, marca);
}

} // namespace Archivos_Texto
