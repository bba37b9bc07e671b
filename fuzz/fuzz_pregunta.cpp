// A question file from an untrusted source: the full reader and the record reader,
// and the byte round trip of the two fixed records, which must give back exactly the
// bytes they were read from (cut or zero-filled to the record size).

#include "Archivo_Pregunta.h"
#include "Cabecera_Test.h"
#include "Codec.h"
#include "Fuzz_Comun.h"
#include "Registro_Pregunta.h"
#include "Resumen_Pregunta.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray entrada = fuzz::bytes(data, size);
    const QString archivo = fuzz::ruta(QStringLiteral("q.prk"));
    fuzz::escribir(archivo, entrada);

    Pregunta_Leida leida;
    if (Leer_Pregunta(archivo, leida)) {
        for (const QByteArray& parte : leida.partes)
            if (parte.size() > qsizetype(size)) std::abort(); // a part never outgrows its file
    }
    Registro_Pregunta r;
    if (!Leer_Registro_Pregunta(archivo, r)) std::abort();
    (void)Resumen_Pregunta::De_Archivo(archivo);

    if (Registro_Pregunta::desdeBytes(entrada).aBytes() != codec::registroDeTamano(entrada, Registro_Pregunta::kTamano))
        std::abort();
    if (Cabecera_Test::desdeBytes(entrada).aBytes() != codec::registroDeTamano(entrada, Cabecera_Test::kTamano))
        std::abort();
    return 0;
}
