#pragma once
// The record files as JSON, for inspecting them from the command line:
// {"kind": "worklist" | "events" | "attendance" | "texts",
//  "records": [{"slot": n, <every field by its name>}, ...]}
// Texts come trimmed, Dates as the stored number of days.

#include <QJsonObject>
#include <QString>

class QIODevice;

// The kind follows the extension: .wrk, .ele, .dat, .dxt / .grk (any case). Work
// lists, events and attendance list their slots up to the first without the marker,
// as the programs read them; text files list every marked slot (a group leaves
// slots 6..9 unwritten), up to 9999. The file is only read, never created. On an
// unknown extension or a file that cannot be read the result is empty and `error`
// (when given) says why.
QJsonObject Registros_A_Json(const QString& path, QString* error = nullptr);
// The same from an open, random-access device; `extension` ("wrk", ...) gives the kind.
QJsonObject Registros_A_Json(QIODevice& dispositivo, const QString& extension, QString* error = nullptr);
