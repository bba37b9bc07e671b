/*
 * Finds the valid slots of a record file by their marker. A single scan walks the slots in order,
 * and listing their numbers is that scan with a callback that collects them.
 */
#include "core/formatos/Archivos_Registro.h"

#include "core/rutinas/Fecha.h"

#include <cmath>

double Hoy_De(const Reloj_Fecha& reloj) { return std::floor(reloj()); }

bool Tiene_Marca(const QByteArray& slot) { return slot.size() >= 4 && codec::leerLong(slot, 0) == kMarca; }

Resultado Recorrer_Marcados(Archivo_Slots& archivo, qint64 limite, Recorrido modo,
                            const std::function<bool(qint64, const QByteArray&)>& cada)
{
    // Past the end every slot is empty: no need to visit them.
    const qint64 ultimo = qMin(limite, archivo.cuenta());
    // One buffer serves the whole scan, so `cada` must copy the bytes it wants to keep after
    // returning.
    QByteArray slot;
    for (qint64 n = 1; n <= ultimo; ++n) {
        if (auto e = archivo.leer(n, slot); !e) return e;
        if (!Tiene_Marca(slot)) {
            if (modo == Recorrido::Hasta_Vacio) break;
            continue;
        }
        if (!cada(n, slot)) break;
    }
    return Resultado::bien();
}

Resultado Slots_Marcados(Archivo_Slots& archivo, qint64 limite, Recorrido modo, QList<qint64>& encontrados)
{
    encontrados.clear();
    return Recorrer_Marcados(archivo, limite, modo, [&](qint64 n, const QByteArray&) {
        encontrados.append(n);
        return true;
    });
}

QString Numero_Archivo(qint64 numero, int cifras)
{
    // Padding would put the zeros before the sign: -5 would become "000-5" with 5 digits.
    if (numero < 0) return QString::number(numero);
    return QString::number(numero).rightJustified(cifras, u'0');
}
