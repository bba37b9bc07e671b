#pragma once
// What the fuzzers run on each input, shared with the regression test that feeds
// every input a fuzzer once broke on (tests/fixtures/fuzz/) to the same readers.
// Each routine returns false when a property that must hold does not; the fuzzers
// abort on it and the test fails. A crash is a crash either way.

#include "fuzz/Fuzz_Comun.h"

#include "core/formatos/Archivo_Pregunta.h"
#include "core/formatos/Archivos_Texto.h"
#include "core/formatos/Cabecera_Test.h"
#include "core/formatos/Codec.h"
#include "core/aula/Modulo_Asistencias.h"
#include "core/aula/Modulo_Eventos.h"
#include "core/formatos/Modulo_Trabajos.h"
#include "core/formatos/Paquete.h"
#include "core/aula/Registro_Asistencia.h"
#include "core/aula/Registro_Evento.h"
#include "core/formatos/Registro_Pregunta.h"
#include "core/formatos/Registro_Texto.h"
#include "core/formatos/Registro_Trabajo.h"
#include "core/formatos/Registros_Json.h"
#include "core/formatos/Resumen_Pregunta.h"
#include "core/formatos/Verificar_Paquete.h"
#include "core/intercambio/Banco_Preguntas.h"
#include "core/intercambio/Conversion_Pregunta.h"

#include <QFileInfo>

namespace fuzz {

// A record decoded and encoded again gives back the bytes it was read from, cut or
// zero-filled to its size.
template <class R> bool idaYVuelta(const QByteArray& entrada)
{
    return R::Desde_Bytes(entrada).A_Bytes() == codec::registroDeTamano(entrada, R::kTamano);
}

// A package read the way the programs read one: the header, the part bounds, the
// player's checks and verification, the player's extraction, the editor's opening
// with its question summaries and its export of the question parts.
inline bool Leer_Como_Paquete(const QByteArray& entrada)
{
    const QString paquete = ruta(QStringLiteral("p.trk"));
    const QString partes = ruta(QStringLiteral("partes"));
    const QString editor = ruta(QStringLiteral("editor"));
    const QString tmpTest = ruta(QStringLiteral("editor/tmp_test"));
    escribir(paquete, entrada);

    Cabecera_Test c;
    if (!Leer_Cabecera(paquete, c)) return false; // the file was just written
    QString error;
    (void)Partes_Dentro(c, entrada.size(), &error);
    (void)Comprobar_Paquete(c, Modo_Comprobacion::Individual, QStringLiteral("web"));
    (void)Comprobar_Paquete(c, Modo_Comprobacion::Aula, QStringLiteral("web"));
    (void)Verificar_Paquete(paquete, Modo_Comprobacion::CDROM, QStringLiteral("web"));

    Tabla_Partes rutas;
    const bool extraido = Extraer_Partes(paquete, c, partes, QStringLiteral("R"), Nombres_Partes_Player(), rutas).ok();
    // Parts never share bytes: everything extracted together is never more than the package.
    qint64 escritos = 0;
    for (const QString& r : rutas)
        if (!r.isEmpty()) escritos += QFileInfo(r).size();
    vaciar(partes);
    if (extraido && escritos > entrada.size()) return false;

    QDir().mkpath(tmpTest);
    Paquete_Abierto p;
    const bool abierto = Abrir_Paquete(paquete, tmpTest, p, true).ok();
    vaciar(tmpTest);

    (void)Exportar_Preguntas(paquete, editor);
    vaciar(editor + QStringLiteral("/exportacion"));
    // The editor opens exactly what the player's bounds check accepts, except a file cut
    // inside its header, which it refuses rather than open it as an empty work.
    return abierto == (Partes_Dentro(c, entrada.size()) && entrada.size() >= Cabecera_Test::kTamano);
}

// A question file: the full reader, the record reader and the summary, and the
// round trip of the two fixed records.
inline bool Leer_Como_Pregunta(const QByteArray& entrada)
{
    const QString archivo = ruta(QStringLiteral("q.prk"));
    escribir(archivo, entrada);

    Pregunta_Leida leida;
    QFile f(archivo);
    if (f.open(QIODevice::ReadOnly) && Leer_Pregunta(f, leida)) {
        // Every part the reader takes is read, one at a time; parts never share bytes,
        // so all of them together never outgrow their file.
        qint64 total = 0;
        for (int i = 0; i < parte_pregunta::kUsadas; ++i) {
            QByteArray parte;
            if (!Parte_Leida(leida.registro, i)) continue;
            if (!Leer_Parte_Pregunta(f, leida, i, parte)) return false;
            total += parte.size();
        }
        if (total > entrada.size()) return false;
    }
    Registro_Pregunta r;
    if (!Leer_Registro_Pregunta(archivo, r)) return false;
    (void)Resumen_Pregunta::De_Archivo(archivo);
    return idaYVuelta<Registro_Pregunta>(entrada) && idaYVuelta<Cabecera_Test>(entrada);
}

// A record file from a shared classroom folder or a CD: the JSON listing under each
// of the five extensions, the text files' readers, the work-list, event and
// attendance routines on copies laid out as the classroom folder is, and the round
// trip of every slot record.
inline bool Leer_Como_Registros(const QByteArray& entrada)
{
    // A fixed clock: the same input always takes the same path.
    const Reloj_Fecha reloj = [] { return 45500.5; };

    for (const char* ext : {"wrk", "ele", "dat", "dxt", "grk"}) {
        const QString archivo = ruta(QStringLiteral("r.") + QLatin1String(ext));
        escribir(archivo, entrada);
        QString error;
        (void)Registros_A_Json(archivo, &error);
    }
    Archivos_Texto::Descripcion_CD cd;
    (void)Archivos_Texto::Leer_Descripcion_CD(ruta(QStringLiteral("r.dxt")), cd);
    Archivos_Texto::Grupo_Trabajos grupo;
    bool marca = false;
    (void)Archivos_Texto::Leer_Grupo(ruta(QStringLiteral("r.grk")), grupo, marca);

    const QString aula = ruta(QStringLiteral("aula"));
    for (const char* sub : {"wrk", "evn", "asistencias"}) QDir(aula).mkpath(QLatin1String(sub));
    const QString lista = Modulo_Trabajos::Ruta_Lista(aula, 1);
    escribir(lista, entrada);
    int cuenta = 0;
    (void)Modulo_Trabajos::Contar_Pendientes(lista, cuenta);
    (void)Modulo_Trabajos::Contar_No_Terminados(lista, cuenta);
    const Registro_Trabajo pendiente = Modulo_Trabajos::Primer_Pendiente(lista);
    if (pendiente.Marca == kMarca) (void)Modulo_Trabajos::Guardar_Trabajo(lista, pendiente, reloj);

    escribir(Modulo_Eventos::Ruta_Eventos(aula, 1), entrada);
    (void)Modulo_Eventos::Contar_No_Leidos(aula, 1, reloj);
    (void)Modulo_Eventos::Tomar_Siguiente(aula, 1, reloj);

    escribir(Modulo_Asistencias::Ruta_Asistencias(aula, 1), entrada);
    (void)Modulo_Asistencias::Registrar_Estancia(aula, 1, 60, reloj);

    return idaYVuelta<Registro_Trabajo>(entrada) && idaYVuelta<Registro_Evento>(entrada)
        && idaYVuelta<Registro_Asistencia>(entrada) && idaYVuelta<Registro_Texto>(entrada);
}

// A question bank as the import reads one: the first byte picks the format (GIFT,
// Aiken, Moodle XML by its value modulo 3), the rest is the bank. Every question read
// is made a suite question through the import routine, as the tool and the editor
// do. Properties: a question made has 1 to 10 answers and a picture medium only in
// the scratch folder given, and the import's bound holds.
inline bool Leer_Como_Banco(const QByteArray& entrada)
{
    if (entrada.isEmpty()) return true;
    static const intercambio::Formato_Banco formatos[] = {intercambio::Formato_Banco::Gift, intercambio::Formato_Banco::Aiken,
                                                          intercambio::Formato_Banco::Moodle_Xml};
    intercambio::Banco banco;
    if (!intercambio::Leer_Banco(QByteArrayView(entrada).sliced(1), formatos[quint8(entrada[0]) % 3], banco)) return true;
    const QString medios = ruta(QStringLiteral("medios"));
    QDir().mkpath(medios);
    bool bien = true;
    int hechas = 0;
    QStringList avisos;
    (void)intercambio::Importar_Preguntas(banco, {}, medios, avisos,
                                          [&](const intercambio::Pregunta&, Registro_Pregunta& r, Contenido_Pregunta& c) {
        ++hechas;
        if (r.Num_Respuestas < 1 || r.Num_Respuestas > Registro_Pregunta::kMaxRespuestas) bien = false;
        if (!c.multimedia_pregunta.isEmpty() && QFileInfo(c.multimedia_pregunta).absolutePath() != QDir(medios).absolutePath())
            bien = false;
        return Resultado::bien();
    });
    vaciar(medios);
    return bien && hechas <= intercambio::kMaximoPreguntasImportadas;
}

} // namespace fuzz
