#pragma once
// What `quizarion info --json` prints for each kind of file.

#include <QJsonObject>
#include <QString>

// {"kind":"package","header":{...},"parts":[...],"questions":[...]}
bool Info_Paquete(const QString& ruta, QJsonObject& salida, QString& error);
// {"kind":"question","record":{...},"texts":{"question":…,"answers":[…],"explanation":…}}
bool Info_Pregunta(const QString& ruta, QJsonObject& salida, QString& error);
