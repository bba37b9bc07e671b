#pragma once
// Starting another program without waiting for it: one seam for every program, so
// tests record what would have been started instead of starting it.

#include <QString>
#include <QStringList>
#include <functional>

using Lanzador = std::function<void(const QString& programa, const QStringList& argumentos)>;

// Starts the program detached from this one.
Lanzador Lanzador_Sistema();

// The same when the caller must know whether the program started: false, with the
// system's reason in `error`, when it could not be started.
using Arrancador = std::function<bool(const QString& programa, const QStringList& argumentos, QString* error)>;
Arrancador Arrancador_Sistema();
