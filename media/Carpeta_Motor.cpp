#include "media/Carpeta_Motor.h"

#include <QFileInfo>

#include <dlfcn.h>

QString Carpeta_Motor_Multimedia()
{
    // This function lives in the library itself, so its address names the library.
    Dl_info info{};
    if (!::dladdr(reinterpret_cast<void*>(&Carpeta_Motor_Multimedia), &info) || !info.dli_fname) return {};
    const QFileInfo f(QString::fromLocal8Bit(info.dli_fname));
    return f.isAbsolute() ? f.absolutePath() : QString();
}
