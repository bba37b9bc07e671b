// An untrusted package, read the way the player and the editor read one.
// The readers and the properties checked are in Lectores_Fuzz.h.

#include "fuzz/Lectores_Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!fuzz::Leer_Como_Paquete(fuzz::bytes(data, size))) std::abort();
    return 0;
}
