#include "core/aula/Modulo_Asistencias.h"

#include "core/aula/Carpeta_Compartida.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <limits>

namespace Modulo_Asistencias {

QString Ruta_Asistencias(const QString& carpeta, qint64 numero)
{
    return QDir(carpeta).filePath(QStringLiteral("asistencias/") + Numero_Archivo(numero, 4) + QStringLiteral(".dat"));
}

Resultado Registrar_Estancia(const QString& carpeta, qint64 numero, qint32 segundos, const Reloj_Fecha& reloj)
{
    // A student may have planted a link at the file or at asistencias/.
    QFile dispositivo;
    if (auto e = Abrir_En_Carpeta_Compartida(carpeta, Ruta_Asistencias(carpeta, numero), dispositivo); !e) return e;
    Archivo_Slots archivo(dispositivo, Registro_Asistencia::kTamano);
    if (auto e = archivo.abrir(); !e) return e;
    // The same student may leave two computers at once: the scan for the first free
    // slot and its write go under the file's lock, as a work list's save does.
    (void)archivo.bloquear(kLimiteAsistencias);
    qint64 ocupados = 0;
    const Resultado r = Recorrer_Marcados(archivo, kLimiteAsistencias, Recorrido::Hasta_Vacio, [&](qint64 n, const QByteArray&) {
        ocupados = n;
        return true;
    });
    if (!r) return r;
    Registro_Asistencia a = Registro_Asistencia::Desde_Bytes({});
    a.Marca = kMarca;
    a.Fecha = reloj();
    a.Segundos = segundos;
    a.Reservado = 0;
    return archivo.escribir(qMin(ocupados + 1, kLimiteAsistencias), a.A_Bytes());
}

namespace {

constexpr double kMaxDias = 3.0e6; // beyond year 9999 either way: not a Date
constexpr qint64 kMsDia = 86400000;

// A Date as wall-clock milliseconds from the origin. The whole part counts days (back
// from the origin when negative); the fraction is always the time forward from that
// day's midnight.
std::optional<qint64> msDe(double d)
{
    if (!std::isfinite(d) || std::fabs(d) > kMaxDias) return std::nullopt;
    const double dias = std::trunc(d);
    return qint64(dias) * kMsDia + qint64(std::llround(std::fabs(d - dias) * double(kMsDia)));
}

qint64 segundoDe(qint64 ms) { return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000); }

} // namespace

std::optional<qint32> Segundos_Entre(double desde, double hasta)
{
    const auto a = msDe(desde), b = msDe(hasta);
    if (!a || !b) return std::nullopt;
    const qint64 s = segundoDe(*b) - segundoDe(*a);
    if (s < std::numeric_limits<qint32>::min() || s > std::numeric_limits<qint32>::max()) return std::nullopt;
    return qint32(s);
}

} // namespace Modulo_Asistencias
