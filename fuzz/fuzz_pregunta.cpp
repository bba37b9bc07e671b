// An untrusted question file, and the byte round trip of the two fixed records.
// The readers and the properties checked are in Lectores_Fuzz.h.

#include "fuzz/Lectores_Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!fuzz::Leer_Como_Pregunta(fuzz::bytes(data, size))) std::abort();
    return 0;
}
