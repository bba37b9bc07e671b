/*
 * Stateless functions that word the menu's texts, bring a work's package to this computer and
 * record what the student did. Copia_Local() lets Comparar_Paquetes() decide whether the existing
 * copy must be replaced and leaves the replacement to copiar(). Cambio_Usuario() is the one
 * function here that changes the shared Estado_Aula; it and Guardar_Trabajo_Aula() check the
 * student number against 1..9999 before anything is recorded under it.
 */
#include "player/aula/logica/Logica_Menu_RED.h"

#include "core/rutinas/Archivos_Seguros.h"
#include "core/formatos/Cabecera_Test.h"
#include "core/aula/Modulo_Asistencias.h"
#include "core/formatos/Modulo_Trabajos.h"
#include "core/rutinas/Nombres_Seguros.h"
#include "core/formatos/Paquete.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

QString Texto_Resumen(int pendientes, int no_terminados)
{
    // The two halves are chosen independently: (2, 1) gives "Tiene 2 trabajos programados y un
    // trabajo no terminado."
    QString r = pendientes == 0 ? QStringLiteral("Sin trabajos programados")
        : pendientes == 1       ? QStringLiteral("Tiene un trabajo programado")
                                : QStringLiteral("Tiene %1 trabajos programados").arg(pendientes);
    r += no_terminados == 0 ? QStringLiteral(".")
        : no_terminados == 1 ? QStringLiteral(" y un trabajo no terminado.")
                             : QStringLiteral(" y %1 NO terminados.").arg(no_terminados);
    return r;
}

QString Texto_Mensajes(int no_leidos)
{
    if (no_leidos <= 0) return QStringLiteral("Sin mensajes por leer");
    return no_leidos == 1 ? QStringLiteral("1 mensaje por leer") : QStringLiteral("%1 mensajes por leer").arg(no_leidos);
}

bool Trabajo_Valido(const Registro_Trabajo& t)
{
    // A name starting with a null character counts as no name, although the QString is not empty.
    return t.Marca != 0 && !t.Archivo.isEmpty() && t.Archivo[0] != QChar(0);
}

QString Texto_Problemas_Servidor(qint16 numero, const QString& nombre)
{
    // The name goes in last, so a "%1" inside it is not taken for a marker.
    return QStringLiteral("Problemas al procesar sus tareas... Número[%1] %2").arg(numero).arg(nombre.trimmed());
}

QString Texto_Trabajo_Fallido(const QString& ordenador, qint16 numero, const QString& nombre, const QString& archivo)
{
    return QStringLiteral("No se puede abrir el trabajo %1 en el equipo %2, alumno Número[%3] %4")
        .arg(archivo.trimmed(), ordenador.trimmed())
        .arg(numero)
        .arg(nombre.trimmed());
}

qint16 Comparar_Paquetes(const QString& primero, const QString& segundo, Resultado* error)
{
    Cabecera_Test a, b;
    // When neither header can be read the answer is -1, with the first one's error. `error` is
    // written only on these two failures, so the caller's value survives a successful comparison.
    if (auto e = Leer_Cabecera(primero, a); !e) {
        if (error) *error = e;
        return -1;
    }
    if (auto e = Leer_Cabecera(segundo, b); !e) {
        if (error) *error = e;
        return -2;
    }
    if (a.Identidad.left(20).trimmed() != b.Identidad.left(20).trimmed()) return 3;
    if (!std::isfinite(a.Fecha) || !std::isfinite(b.Fecha)) return 100;
    // Only the stored times are compared, exactly and without tolerance: two packages with the
    // same identity and time count as equal even if their contents differ.
    if (a.Fecha == b.Fecha) return 0;
    return a.Fecha > b.Fecha ? 1 : 2;
}

namespace {

// Replaces whatever stands at `destino` (never writing through a link) with a copy of
// the regular file `origen`.
void copiar(const QString& origen, const QString& destino)
{
    // The source is opened before the destination is removed, so an unreachable server file leaves
    // the old local copy in place.
    QFile f(origen);
    if (!Abrir_Archivo_Lectura(f)) return;
    if (!Quitar_Sin_Seguir(destino)) return;
    (void)Copiar_A_Archivo_Nuevo(f, 1, f.size(), destino);
}

} // namespace

std::optional<QString> Copia_Local(const QString& ruta_servidor, const QString& ruta_aplicacion, const QString& archivo,
                                   Resultado* error_comparacion)
{
    // Trailing spaces do not count in file names; nothing but a plain name is taken.
    const QString nombre = archivo.trimmed();
    const auto servidor = Ruta_Dentro_De(QDir(ruta_servidor).filePath(QStringLiteral("tes")), nombre);
    const auto local = Ruta_Dentro_De(QDir(ruta_aplicacion).filePath(QStringLiteral("works")), nombre);
    // Both paths must be accepted before any file is touched.
    if (!servidor || !local) return std::nullopt;
    // exists() follows links and reports a dangling one as missing, so links are tested separately
    // and go through the comparison below.
    if (!QFileInfo(*local).isSymLink() && !QFileInfo::exists(*local)) {
        copiar(*servidor, *local);
        return local;
    }
    // Any difference refreshes the copy, a local one saved later than the server's
    // included: the teacher's package is the one to run.
    if (Comparar_Paquetes(*local, *servidor, error_comparacion) != 0) copiar(*servidor, *local);
    return local;
}

Resultado Cambio_Usuario(Estado_Aula& aula, const QString& ruta_servidor, const Reloj_Fecha& reloj)
{
    // One reading of the clock serves the stay, its record and the new Hora_Entrada, so one stay
    // ends exactly where the next period begins.
    const double ahora = reloj();
    Resultado r;
    if (aula.Numero_Alumno >= 1 && aula.Numero_Alumno <= 9999) {
        // A login the keypad never timed (only the server's) has no start: 0 seconds.
        const qint32 segundos = aula.Hora_Entrada != 0
            ? Modulo_Asistencias::Segundos_Entre(aula.Hora_Entrada, ahora).value_or(0) : 0;
        // A negative stay, as when the clock was set back, is recorded as 0 seconds.
        r = Modulo_Asistencias::Registrar_Estancia(ruta_servidor, aula.Numero_Alumno, qMax(0, segundos),
                                                   [ahora] { return ahora; });
    }
    // The user is logged out even when the attendance record failed; the caller learns of that
    // only through the result.
    aula.Hora_Entrada = ahora;
    aula.Numero_Alumno = 0;
    aula.Eleccion = Estado_Aula::kCambioUsuario;
    return r;
}

Resultado Guardar_Trabajo_Aula(const QString& ruta_servidor, qint16 numero, const Registro_Trabajo& trabajo,
                               const Reloj_Fecha& reloj)
{
    if (numero < 1 || numero > 9999)
        return Resultado::error(errores::kNumeroRegistro, QStringLiteral("Número de alumno incorrecto: %1").arg(numero));
    return Modulo_Trabajos::Guardar_Trabajo(ruta_servidor, numero, trabajo, reloj);
}
