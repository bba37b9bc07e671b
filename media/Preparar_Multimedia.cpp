/*
 * Fills in the variable only when it is unset or empty.
 */
#include "media/Preparar_Multimedia.h"

#include <QByteArray>
#include <QtGlobal>

void Preparar_Multimedia()
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", QByteArray("gstreamer"));
}
