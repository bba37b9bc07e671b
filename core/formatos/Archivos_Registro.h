#pragma once
// What the work, event, attendance and text-record files share: the record marker
// that makes a slot valid, the scan over marked slots, the student-number file
// names, the clock that stamps records, and the byte round trip of a record type.

#include "core/formatos/Archivo_Slots.h"
#include "core/formatos/Campos.h"
#include "core/rutinas/Fecha.h"

#include <QList>
#include <functional>

// First Long of every valid slot (on disk D0 82 76 00); any other value means empty.
inline constexpr qint32 kMarca = 7766736;

// How far the scans of work lists and events go, and record stay's last slot.
inline constexpr qint64 kLimiteLista = 9999;
inline constexpr qint64 kLimiteAsistencias = 10000;

// Midnight of the clock's day, as a Date.
double Hoy_De(const Reloj_Fecha& reloj);

bool Tiene_Marca(const QByteArray& slot);

enum class Recorrido {
    Hasta_Vacio, // the lists' rule: stop at the first slot without the marker
    Todos,       // every marked slot, empty ones in between skipped (text-record files)
};

// Calls `cada(n, bytes)` for the marked slots 1..limite in order, as `modo` says;
// `cada` returns false to stop. Slots beyond the end are empty, so a short file
// costs only its own slots. A read error stops the scan and is returned.
[[nodiscard]] Resultado Recorrer_Marcados(Archivo_Slots& archivo, qint64 limite, Recorrido modo,
                                          const std::function<bool(qint64, const QByteArray&)>& cada);
// The numbers of those slots.
[[nodiscard]] Resultado Slots_Marcados(Archivo_Slots& archivo, qint64 limite, Recorrido modo, QList<qint64>& encontrados);

// A student number in a file name: zero-padded to `cifras` digits, a larger number
// with all its digits (12 -> "00012" with 5).
QString Numero_Archivo(qint64 numero, int cifras);

// The byte round trip every slot record shares: decode from the slot (missing bytes
// read as zero) keeping the raw bytes, and encode over them, so fields a program
// does not know (reserved bytes, padding) are written back unchanged.
template <class R> R Registro_Desde_Bytes(const QByteArray& bytes)
{
    R r;
    r.crudo = codec::registroDeTamano(bytes, R::kTamano);
    campos::Decodificador d{r.crudo};
    R::visitar(r, d);
    return r;
}

template <class R> QByteArray Registro_A_Bytes(const R& r)
{
    QByteArray b = codec::registroDeTamano(r.crudo, R::kTamano);
    campos::Codificador e{b};
    R::visitar(r, e);
    return b;
}

// A record never written before: zero bytes, with its text fields as spaces (how a
// blank text is stored).
template <class R> R Registro_En_Blanco()
{
    QByteArray b(R::kTamano, '\0');
    R r = Registro_Desde_Bytes<R>(b);
    campos::Blanqueador blanco{r.crudo};
    R::visitar(r, blanco);
    return r;
}
