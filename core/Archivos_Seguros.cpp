/*
 * Opens, reads and creates files, checking first what stands at the name and telling the caller
 * how it went.
 */
#include "Archivos_Seguros.h"

#include <QFile>
#include <QFileInfo>

Resultado Abrir_Archivo_Lectura(QFile& f)
{
    const QFileInfo fi(f.fileName());
    // A missing path passes this test on purpose, so that open() fails and supplies the error.
    if (fi.exists() && !fi.isFile())
        return Resultado::error(errores::kArchivoIncorrecto,
                                QStringLiteral("'%1' no es un archivo normal").arg(fi.fileName()));
    if (!f.open(QIODevice::ReadOnly)) return Resultado::deArchivo(f, false);
    return Resultado::bien();
}

Resultado Leer_Inicio(QIODevice& d, qint64 tamano, QByteArray& bytes)
{
    bytes.clear();
    if (!d.isReadable() || !d.seek(0)) return Resultado::deDispositivo(d, false);
    bytes.resize(tamano);
    qint64 leidos = 0;
    while (leidos < tamano) {
        // One read may deliver less than was asked, so the loop goes on until the size is reached,
        // the data ends or the device fails.
        const qint64 n = d.read(bytes.data() + leidos, tamano - leidos);
        if (n < 0) {
            bytes.clear();
            return Resultado::deDispositivo(d, false);
        }
        if (n == 0) break; // the end of a short file
        leidos += n;
    }
    bytes.resize(leidos);
    return Resultado::bien();
}

bool Crear_Archivo_Nuevo(QFile& f)
{
    QFile::remove(f.fileName());
    return f.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}
