// A record file from an untrusted source (a shared classroom folder, a CD): the
// JSON listing under each of the five extensions, the work-list and event routines
// the player runs on a student's files, and the byte round trip of every slot record.

#include "Archivos_Texto.h"
#include "Fuzz_Comun.h"
#include "Modulo_Asistencias.h"
#include "Modulo_Eventos.h"
#include "Modulo_Trabajos.h"
#include "Registro_Asistencia.h"
#include "Registro_Evento.h"
#include "Registro_Texto.h"
#include "Registro_Trabajo.h"
#include "Registros_Json.h"

namespace {

constexpr double kAhora = 45500.5; // a fixed clock: the same input always takes the same path

template <class R> void idaYVuelta(const QByteArray& entrada)
{
    if (R::desdeBytes(entrada).aBytes() != codec::registroDeTamano(entrada, R::kTamano)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray entrada = fuzz::bytes(data, size);
    const Reloj_Fecha reloj = [] { return kAhora; };

    for (const char* ext : {"wrk", "ele", "dat", "dxt", "grk"}) {
        const QString archivo = fuzz::ruta(QStringLiteral("r.") + QLatin1String(ext));
        fuzz::escribir(archivo, entrada);
        QString error;
        (void)Registros_A_Json(archivo, &error);
    }

    Archivos_Texto::Descripcion_CD cd;
    (void)Archivos_Texto::Leer_Descripcion_CD(fuzz::ruta(QStringLiteral("r.dxt")), cd);
    Archivos_Texto::Grupo_Trabajos grupo;
    bool marca = false;
    (void)Archivos_Texto::Leer_Grupo(fuzz::ruta(QStringLiteral("r.grk")), grupo, marca);

    // The routines that also write work on copies laid out as the classroom folder is.
    const QString aula = fuzz::ruta(QStringLiteral("aula"));
    for (const char* sub : {"wrk", "evn", "asistencias"}) QDir(aula).mkpath(QLatin1String(sub));
    const QString lista = Modulo_Trabajos::Ruta_Lista(aula, 1);
    fuzz::escribir(lista, entrada);
    int cuenta = 0;
    (void)Modulo_Trabajos::Contar_Pendientes(lista, cuenta);
    (void)Modulo_Trabajos::Contar_No_Terminados(lista, cuenta);
    Registro_Trabajo pendiente = Modulo_Trabajos::Primer_Pendiente(lista);
    if (pendiente.Marca == kMarca) (void)Modulo_Trabajos::Guardar_Trabajo(lista, pendiente, reloj);

    fuzz::escribir(Modulo_Eventos::Ruta_Eventos(aula, 1), entrada);
    (void)Modulo_Eventos::Contar_No_Leidos(aula, 1, reloj);
    (void)Modulo_Eventos::Tomar_Siguiente(aula, 1, reloj);

    fuzz::escribir(Modulo_Asistencias::Ruta_Asistencias(aula, 1), entrada);
    (void)Modulo_Asistencias::Registrar_Estancia(aula, 1, 60, reloj);

    idaYVuelta<Registro_Trabajo>(entrada);
    idaYVuelta<Registro_Evento>(entrada);
    idaYVuelta<Registro_Asistencia>(entrada);
    idaYVuelta<Registro_Texto>(entrada);
    return 0;
}
