#pragma once
// A plain reading of RTF and a minimal RTF document from plain text. Stands in
// until the full rich-text reader and writer are wired in.

#include <QByteArray>
#include <QString>

namespace rtf_basico {
QString textoPlano(const QByteArray& rtf);
QByteArray desdeTextoPlano(const QString& texto);
} // namespace rtf_basico
