// An untrusted question bank (GIFT, Aiken or Moodle XML, chosen by the first byte)
// read and made into suite questions the way the import does. The reader and the
// properties checked are in Lectores_Fuzz.h.

#include "fuzz/Lectores_Fuzz.h"

#include <QGuiApplication>

// The texts go through the rich-text layout, which needs the application's fonts:
// without one, HTML import reads defaults that do not exist.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!fuzz::Leer_Como_Banco(fuzz::bytes(data, size))) std::abort();
    return 0;
}
