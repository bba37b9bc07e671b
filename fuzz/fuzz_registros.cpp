// An untrusted record file (work list, events, attendance, CD texts, work group).
// The readers and the properties checked are in Lectores_Fuzz.h.

#include "fuzz/Lectores_Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!fuzz::Leer_Como_Registros(fuzz::bytes(data, size))) std::abort();
    return 0;
}
