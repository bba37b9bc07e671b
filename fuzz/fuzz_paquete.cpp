// A package from an untrusted source, read the way the programs read one: the
// header, the part bounds, the player's checks and verification, the player's
// extraction and the editor's opening with its question summaries.

#include "Fuzz_Comun.h"
#include "Paquete.h"
#include "Verificar_Paquete.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString paquete = fuzz::ruta(QStringLiteral("p.trk"));
    const QString partes = fuzz::ruta(QStringLiteral("partes"));
    const QString editor = fuzz::ruta(QStringLiteral("tmp_test"));
    fuzz::escribir(paquete, fuzz::bytes(data, size));

    Cabecera_Test c;
    if (!Leer_Cabecera(paquete, c)) std::abort(); // the file was just written
    QString error;
    (void)Partes_Dentro(c, qint64(size), &error);
    (void)Comprobar_Paquete(c, Modo_Comprobacion::Individual, QStringLiteral("web"));
    (void)Comprobar_Paquete(c, Modo_Comprobacion::Aula, QStringLiteral("web"));
    (void)Verificar_Paquete(paquete, Modo_Comprobacion::CDROM, QStringLiteral("web"));

    Tabla_Partes rutas;
    (void)Extraer_Partes(paquete, c, partes, QStringLiteral("R"), Nombres_Partes_Player(), rutas);
    fuzz::vaciar(partes);

    QDir().mkpath(editor);
    Paquete_Abierto p;
    (void)Abrir_Paquete(paquete, editor, p, true);
    fuzz::vaciar(editor);
    return 0;
}
